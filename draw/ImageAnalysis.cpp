// Corner and middle-row depths. Only the pixels compared are unmultiplied, which gives what
// unmultiplying the whole image first would.
#include "ImageAnalysis.h"

#include "ColorMix.h"
#include "Premultiply.h"

namespace Jov {

namespace {

// Images without partial or transparent pixels are read as they are.
Pixel StraightPixel(const Image& img, int kind, int x, int y)
{
    Pixel p = img[y][x];
    if (kind != IMAGE_EMPTY && kind != IMAGE_OPAQUE)
        UnpremultiplyPixels(&p, &p, 1);
    return p;
}

// The reference is the straight colour of the unmultiplied pixel, as an opaque pixel.
Pixel OpaqueOf(Pixel p)
{
    return Color(p.r, p.g, p.b).ToPixel();
}

}

int CornerDiagonalDepth(const Image& img, int n, int tolerance)
{
    int cx = img.GetWidth();
    int cy = img.GetHeight();
    if (n < 0 || n >= cx || n >= cy)
        return 0;
    int kind = img.GetAlphaKind();
    Pixel c = OpaqueOf(StraightPixel(img, kind, n, n));
    for (int i = n; i >= 0; i--)
        if (ColorChannelDistance(c, StraightPixel(img, kind, i, i)) > tolerance ||
            ColorChannelDistance(c, StraightPixel(img, kind, cx - 1 - i, cy - 1 - i)) > tolerance)
            return i + 1;
    return 0;
}

int MiddleRowDepth(const Image& img, int n, int tolerance)
{
    int cx = img.GetWidth();
    if (n < 0 || n >= cx)
        return 0;
    int kind = img.GetAlphaKind();
    int y = img.GetHeight() / 2;
    Pixel c = OpaqueOf(StraightPixel(img, kind, n, y));
    for (int i = n; i >= 0; i--)
        if (ColorChannelDistance(c, StraightPixel(img, kind, i, y)) > tolerance ||
            ColorChannelDistance(c, StraightPixel(img, kind, cx - 1 - i, y)) > tolerance)
            return i + 1;
    return 0;
}

}
