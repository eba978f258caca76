// A themed look painted through ThemeLookFunction, whose margin and opacity are cached, against
// DrawThemeBackground called directly on the same DC; and RecolorToLook of a 256 x 256 skin image
// against a plain per-pixel loop that makes an image of the same size.
#include "Bench.h"
#include "PaintedPixels.h"

#include "draw/ImageDraw.h"
#include "draw/SkinImages.h"
#include "draw/Theme.h"

using namespace Jov;
using namespace JovBench;

namespace {

const int PAINTS = 20000;
const int RECOLORS = 200;

// Greys across, with rows of blue-only, red-only and yellow markers and a transparent band: what the
// skin images are drawn in.
Image SkinLikeImage()
{
    PixelBuffer b(256, 256);
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++) {
            byte v = byte(x);
            Pixel p = Pixel{ v, v, v, 255 };
            switch (y % 8) {
            case 5: p = Pixel{ v, 0, 0, 255 }; break;
            case 6: p = Pixel{ 0, v, v, 255 }; break;
            case 7: p = Pixel{ 0, 0, 0, 0 }; break;
            }
            b[y][x] = p;
        }
    return Image(b);
}

}

JOV_BENCH(theme_look)
{
    if (!ThemeClassAvailable(0)) {
        Note("theme_look: no visual-style theme, nothing measured");
        return;
    }
    RegisterLookFunction(ThemeLookFunction);
    Value look = WrapAsValue(XpElement(0, 1, 1));
    Rect r(10, 10, 110, 40);
    ImageDraw w(128, 64);
    PaintLookEdge(w, r, look);
    auto ours = [&] {
        for (int i = 0; i < PAINTS; i++)
            PaintLook(w, r, look);
    };
    HTHEME theme = ThemeHandle(0);
    HDC dc = w.GetHandle();
    RECT rect = { r.left, r.top, r.right, r.bottom };
    ThemeFunctions& f = GetThemeFunctions();
    auto plain = [&] {
        for (int i = 0; i < PAINTS; i++)
            f.DrawThemeBackground(theme, dc, 1, 1, &rect, nullptr);
    };
    Timing t = NsPerOpPair(PAINTS, ours, plain);
    RequirePainted(dc, rect, ours, "PaintLook of a themed button");
    RequirePainted(dc, rect, plain, "DrawThemeBackground");
    Report("PaintLook of a themed push button, 100 x 30", t.ns, "DrawThemeBackground", t.baselineNs);
}

JOV_BENCH(recolor_to_look)
{
    Image skin = SkinLikeImage();
    Image recolored, looped;
    Timing t = NsPerOpPair(RECOLORS, [&] {
        for (int i = 0; i < RECOLORS; i++)
            recolored = RecolorToLook(skin);
    }, [&] {
        for (int i = 0; i < RECOLORS; i++) {
            PixelBuffer b(skin.GetSize());
            const Pixel* s = skin.Pixels();
            for (Pixel* d = b.Begin(); d != b.End(); d++, s++)
                *d = Pixel{ s->r, s->g, s->b, s->a };
            looped = Image(b);
        }
    });
    RequireWork(recolored.GetSize() == skin.GetSize() && looped.GetSize() == skin.GetSize(), "RecolorToLook");
    Report("RecolorToLook of a 256 x 256 skin image", t.ns, "a per-pixel loop into a new image", t.baselineNs);
}
