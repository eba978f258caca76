// Themed parts rendered into images, and what is measured from the renderings: the alpha recovered
// from a white and a black rendering, the content margin and the opacity, and the image-list
// replacement the host skin makes from them.
#include "CtrlsImg.h"
#include "ImageAnalysis.h"
#include "ImageDraw.h"
#include "Premultiply.h"
#include "ScreenContext.h"
#include "Theme.h"

#include <algorithm>

namespace Jov {

namespace {

// The side of the renderings the margin and the opacity are measured on.
const int MEASURE_SIDE = 30;

Image RenderOnPaper(HTHEME theme, int part, int state, Color paper, Size size)
{
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, paper);
    RECT rect = { 0, 0, size.cx, size.cy };
    HDC hdc = w.BeginGdiAccess();
    GetThemeFunctions().DrawThemeBackground(theme, hdc, part, state, &rect, nullptr);
    w.EndGdiAccess();
    return w;
}

Image RenderMeasured(const XpElement& e, Color paper)
{
    Size size(MEASURE_SIDE, MEASURE_SIDE);
    return RenderThemeElement(e.widget, e.part, e.state, paper, size);
}

}

Image RenderThemeElement(int widget, int part, int state, Color paper, Size& size)
{
    HTHEME theme = ThemeHandle(widget);
    if (!theme)
        return Image();
    if (IsNull(size.cx)) {
        // uxtheme may leave a size behind when it fails: a part it does not know renders nothing.
        SIZE natural = { 0, 0 };
        if (FAILED(GetThemeFunctions().GetThemePartSize(theme, ScreenDC(), part, state, nullptr, 1, &natural)))
            natural = SIZE{ 0, 0 };
        size = Size(natural.cx, natural.cy);
    }
    if (size.cx <= 0 || size.cy <= 0)
        return Image();
    if (!IsNull(paper))
        return RenderOnPaper(theme, part, state, paper, size);
    Image on_white = RenderOnPaper(theme, part, state, White(), size);
    Image on_black = RenderOnPaper(theme, part, state, Black(), size);
    return RecoverAlpha(on_white, on_black);
}

Image RecoverAlpha(const Image& w, const Image& b)
{
    if (w.IsEmpty() || w.GetSize() != b.GetSize())
        return Image();
    PixelBuffer out;
    out.CreateUnfilled(w.GetWidth(), w.GetHeight());
    const Pixel* on_white = w.Pixels();
    const Pixel* on_black = b.Pixels();
    for (Pixel* d = out.Begin(); d != out.End(); d++, on_white++, on_black++) {
        int alpha = byte(on_black->r - on_white->r - 1);
        if (alpha == 0) {
            *d = ZeroPixel();
            continue;
        }
        // A channel above alpha (the two renderings disagree with any one colour) is held at 255
        // rather than wrapped round to a dark value.
        auto channel = [alpha](int c) { return byte(std::min(255, c * 255 / alpha)); };
        *d = Pixel{ channel(on_black->b), channel(on_black->g), channel(on_black->r), byte(alpha) };
    }
    PremultiplyInPlace(out);
    return Image(out);
}

int ThemeContentMargin(const XpElement& e)
{
    ThemeElementCaches& caches = GetThemeElementCaches();
    if (const int* margin = caches.margins.Lookup(e))
        return *margin;
    int margin = CornerDiagonalDepth(RenderMeasured(e, White()), 4, 10);
    caches.margins.Add(e, margin);
    return margin;
}

bool IsThemeElementOpaque(const XpElement& e)
{
    ThemeElementCaches& caches = GetThemeElementCaches();
    if (const bool* opaque = caches.opaque.Lookup(e))
        return *opaque;
    Image on_black = RenderMeasured(e, Black());
    Image on_white = RenderMeasured(e, White());
    // Two empty renderings are equal too, but nothing was painted.
    bool opaque = !on_black.IsEmpty() && on_black == on_white;
    caches.opaque.Add(e, opaque);
    return opaque;
}

int SetImagesFromTheme(int index, int count, int widget, int part, int state0)
{
    for (int i = 0; i < count; i++) {
        Size size(Null, Null);
        Image img = RenderThemeElement(widget, part, state0 + i, Null, size);
        if (!img.IsEmpty())
            CtrlsImg::Set(index++, img);
    }
    return state0 + count;
}

}
