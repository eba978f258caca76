// Mirrors, turns and magnification, each one pass over the pixels.
#include "DrawInterface.h"
#include "ImageGeometry.h"
#include "ImageOpsInternal.h"
#include "PixelKernels.h"

#include "foundation/Sort.h"

#include <algorithm>
#include <cmath>

namespace Jov {

namespace {

// A cy x cx buffer without spots, filled through at(x, y), which gives the source pixel of target
// pixel (x, y).
template <class At>
Image Turned(const Image& img, At at)
{
    Size sz = img.GetSize();
    PixelBuffer b;
    // Sides are swapped, and the loops write every pixel, so the buffer can start unfilled.
    b.CreateUnfilled(sz.cy, sz.cx);
    for (int y = 0; y < sz.cx; y++) {
        Pixel* t = b[y];
        for (int x = 0; x < sz.cy; x++)
            t[x] = at(x, y);
    }
    return Image(b);
}

}

// Swaps pixels in place on a copy, from both ends inward: with a width of 5, columns 0 and 4, then
// 1 and 3, while column 2 stays.
Image MirrorHorz(const Image& img)
{
    PixelBuffer b;
    CopyImageToBuffer(b, img);
    int cx = b.GetWidth();
    for (int y = 0; y < b.GetHeight(); y++) {
        Pixel* row = b[y];
        for (int x = 0; x < cx / 2; x++)
            SwapBytes4(row + x, row + cx - 1 - x);
    }
    return Image(b);
}

Image MirrorVert(const Image& img)
{
    PixelBuffer b;
    CopyImageToBuffer(b, img);
    int cy = b.GetHeight();
    for (int y = 0; y < cy / 2; y++) {
        Pixel* a = b[y];
        Pixel* c = b[cy - 1 - y];
        for (int x = 0; x < b.GetWidth(); x++)
            SwapBytes4(a + x, c + x);
    }
    return Image(b);
}

Image RotateClockwise(const Image& img)
{
    int cy = img.GetHeight();
    // For a 3 x 2 source, target (0, 0) reads row 1, column 0: the bottom left corner moves to the
    // top left.
    return Turned(img, [&](int x, int y) { return img[cy - 1 - x][y]; });
}

Image RotateAntiClockwise(const Image& img)
{
    int cx = img.GetWidth();
    return Turned(img, [&](int x, int y) { return img[x][cx - 1 - y]; });
}

Image Rotate180(const Image& img)
{
    Size sz = img.GetSize();
    PixelBuffer b;
    b.CreateUnfilled(sz.cx, sz.cy);
    for (int y = 0; y < sz.cy; y++) {
        const Pixel* s = img[sz.cy - 1 - y];
        Pixel* t = b[y];
        for (int x = 0; x < sz.cx; x++)
            t[x] = s[sz.cx - 1 - x];
    }
    return Image(b);
}

Image Rotate(const Image& img, int angle)
{
    angle %= 3600;
    Size sz = img.GetSize();
    double s, c;
    TenthDegreeSinCos(-angle, s, c);
    // The two top corners about the centre, turned; the canvas reaches the farther of them each way.
    double ax = -sz.cx / 2.0, bx = sz.cx / 2.0, top = -sz.cy / 2.0;
    // Two corners are enough, since the bottom ones are their negatives and the extents below use
    // absolute values.
    double x1 = ax * c + top * s, y1 = top * c - ax * s;
    double x2 = bx * c + top * s, y2 = top * c - bx * s;
    int hw = int(std::max(std::fabs(x1), std::fabs(x2)));
    int hh = int(std::max(std::fabs(y1), std::fabs(y2)));
    if (!FitsImage(2 * int64(hw), 2 * int64(hh)))
        return Image();
    PixelBuffer b(2 * hw, 2 * hh);
    // The corners used the opposite angle; the pixel loop needs the sine and cosine of the angle
    // itself, so both are replaced here.
    TenthDegreeSinCos(angle, s, c);
    // Truncated to whole 1/128 steps: a cosine of 0.7071 gives 90, so v advances 180/256 of a
    // pixel per target pixel.
    int64 S = int64(s * 128), C = int64(c * 128);
    // Source positions in 1/256 pixel, v across and u down: each target pixel steps them by twice the
    // 1/128 sine and cosine.
    const Pixel* src = img.Pixels();
    for (int y = 0; y < 2 * hh; y++) {
        Pixel* t = b[y];
        // The row's start is set so that target (hw, hh) lands on the source centre, (128 * cx,
        // 128 * cy).
        int64 v = 128 * int64(sz.cx) - 2 * C * hw + 2 * S * (y - hh);
        int64 u = 128 * int64(sz.cy) + 2 * S * hw + 2 * C * (y - hh);
        // Positions outside the source are skipped, which leaves the target pixel as the buffer
        // was created.
        for (int j = 0; j < 2 * hw; j++, v += 2 * C, u -= 2 * S)
            if (v >= 0 && u >= 0 && (v >> 8) < sz.cx && (u >> 8) < sz.cy)
                t[j] = src[(u >> 8) * sz.cx + (v >> 8)];
    }
    return Image(b);
}

Image Magnify(const Image& img, int nx, int ny)
{
    if (nx == 1 && ny == 1)
        return img;
    Size sz = img.GetSize();
    // The sizes are multiplied in 64 bits and checked first, so the int products below cannot
    // overflow.
    if (nx <= 0 || ny <= 0 || !FitsImage(int64(nx) * sz.cx, int64(ny) * sz.cy))
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(nx * sz.cx, ny * sz.cy);
    b.CopySpots(img);
    for (int y = 0; y < sz.cy; y++) {
        const Pixel* s = img[y];
        // Only the first of each ny rows is built from the source; the others copy it. With ny =
        // 2, source row 3 fills rows 6 and 7.
        Pixel* first = b[y * ny];
        for (int x = 0; x < sz.cx; x++)
            FillPixels(first + x * nx, s[x], nx);
        for (int i = 1; i < ny; i++)
            CopyPixels(b[y * ny + i], first, b.GetWidth());
    }
    return Image(b);
}

}
