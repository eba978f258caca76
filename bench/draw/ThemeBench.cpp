// A themed look painted through ThemeLookFunction against DrawThemeBackground called directly on the
// same DC: repainted at one size from the part's image, and at a new width each time, when the image
// is rendered first; and RecolorToLook of a 256 x 256 skin image against a plain per-pixel loop that
// makes an image of the same size.
#include "Bench.h"
#include "PaintedPixels.h"

#include "draw/ImageDraw.h"
#include "draw/SkinImages.h"
#include "draw/Theme.h"
#include "draw/ThemePartImages.h"

using namespace Jov;
using namespace JovBench;

namespace {

const int PAINTS = 20000;
const int RESIZES = 200;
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
    Value look = WrapAsValue(XpElement(0, 1, 1));
    Rect r(10, 10, 110, 40);
    ImageDraw w(360, 64);
    ThemeLookFunction(w, r, look, LookOpPaintEdge);
    auto ours = [&] {
        for (int i = 0; i < PAINTS; i++)
            ThemeLookFunction(w, r, look, LookOpPaint);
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
    RequirePainted(dc, rect, ours, "ThemeLookFunction painting a themed button");
    RequirePainted(dc, rect, plain, "DrawThemeBackground");
    Report("themed push button 100 x 30, from its image", t.ns, "Wine's DrawThemeBackground", t.baselineNs);

    // A width the part images do not hold yet: rendered on white and on black, then painted.
    auto resized = [&] {
        ForgetThemePartImages();
        for (int i = 0; i < RESIZES; i++)
            ThemeLookFunction(w, Rect(10, 10, 110 + i, 40), look, LookOpPaint);
    };
    auto plainResized = [&] {
        for (int i = 0; i < RESIZES; i++) {
            RECT wider = { 10, 10, 110 + i, 40 };
            f.DrawThemeBackground(theme, dc, 1, 1, &wider, nullptr);
        }
    };
    t = NsPerOpPair(RESIZES, resized, plainResized);
    RequirePainted(dc, rect, resized, "ThemeLookFunction painting a themed button at new widths");
    Report("themed push button, a new width each paint", t.ns, "Wine's DrawThemeBackground", t.baselineNs);
    ForgetThemePartImages();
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
