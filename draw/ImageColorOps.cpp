// The colour operations, each one pass over the pixels. Those that work on straight colours unmultiply
// into their buffer, change it and premultiply it again, keeping the kind the last pass saw.
#include "ImageColorOps.h"
#include "ImageOpsInternal.h"
#include "LookVars.h"
#include "PixelKernels.h"
#include "Premultiply.h"

#include <algorithm>
#include <cstring>

namespace Jov {

namespace {

// f(Pixel&) on a copy of every pixel as stored.
template <class F>
Image EachPixel(const Image& img, F f)
{
    PixelBuffer b;
    CopyImageToBuffer(b, img);
    // f changes the buffer's pixels in place, so img keeps its own.
    for (Pixel* p = b.Begin(); p != b.End(); p++)
        f(*p);
    return Image(b);
}

// f(Pixel&) on every pixel unmultiplied; the result premultiplied.
template <class F>
Image EachStraightPixel(const Image& img, F f)
{
    PixelBuffer b;
    b.CreateUnfilled(img.GetWidth(), img.GetHeight());
    // The buffer is made from a size alone, so the spots must be brought over separately. Its
    // pixels start unfilled, and the unmultiplying pass below writes all n of them before f reads
    // any.
    b.CopySpots(img);
    int n = b.GetPixelCount();
    UnpremultiplyPixels(b.Pixels(), img.Pixels(), n);
    for (Pixel* p = b.Begin(); p != b.End(); p++)
        f(*p);
    b.SetKind(PremultiplyPixels(b.Pixels(), b.Pixels(), n));
    return Image(b);
}

inline int LumaOf(Pixel p)
{
    return Luma(p.r, p.g, p.b);
}

}

Image Grayscale(const Image& img)
{
    return EachPixel(img, [](Pixel& p) {
        // The luma is taken before any channel is written, since the pixel is overwritten in
        // place.
        byte l = byte(LumaOf(p));
        p.b = p.g = p.r = l;
    });
}

Image GrayscaleAmount(const Image& img, int k)
{
    return EachPixel(img, [k](Pixel& p) {
        // l already carries the weight k, so each channel is a mean weighted k to 256 - k. With k
        // = 64, luma 100 and a channel of 200: (6400 + 38400) >> 8 = 175.
        int l = k * LumaOf(p);
        p.b = byte(Saturate255((l + (256 - k) * p.b) >> 8));
        p.g = byte(Saturate255((l + (256 - k) * p.g) >> 8));
        p.r = byte(Saturate255((l + (256 - k) * p.r) >> 8));
    });
}

Image Contrast(const Image& img, int k)
{
    // Straight colours are needed because the pivot of 128 is a straight level; a premultiplied
    // channel of a translucent pixel would be pushed from the wrong middle.
    return EachStraightPixel(img, [k](Pixel& p) {
        p.b = byte(ContrastChannel(k, p.b));
        p.g = byte(ContrastChannel(k, p.g));
        p.r = byte(ContrastChannel(k, p.r));
    });
}

Image Colorize(const Image& img, Color c, int k)
{
    // Turns k = 255 into 256, a full step to the target, and leaves values below 128 unchanged.
    int m = k + (k >> 7);
    int cb = c.GetBlue(), cg = c.GetGreen(), cr = c.GetRed();
    return EachStraightPixel(img, [=](Pixel& p) {
        int l = LumaOf(p);
        // The same widening for luma: 255 becomes 256, so a white pixel's target is exactly c, and
        // with k = 255 it lands on c without a rounding loss.
        l += l >> 7;
        p.b = byte(Saturate255(p.b + ((((l * cb) >> 8) - p.b) * m >> 8)));
        p.g = byte(Saturate255(p.g + ((((l * cg) >> 8) - p.g) * m >> 8)));
        p.r = byte(Saturate255(p.r + ((((l * cr) >> 8) - p.r) * m >> 8)));
    });
}

Image Equalight(const Image& img, int k)
{
    int64 histogram[256] = {};
    const Pixel* s = img.Pixels();
    int n = img.GetPixelCount();
    for (int i = 0; i < n; i++)
        histogram[LumaOf(s[i])]++;
    // Computed in 64 bits, as k times the pixel count can pass the int range. For k = 16 and 1000
    // pixels the budget is 62.
    int64 budget = (int64(k) * n) >> 8;
    int lo = 0, hi = 255;
    // Each step pays for a whole level before dropping it, so the level that overdraws the budget
    // stays inside the range. With a budget of 10 and 4 pixels at level 0, 3 at 255 and 5 at 1,
    // the loop ends with lo = 1 and hi = 254. Empty levels cost nothing, so they are dropped even
    // when k is 0, until either end meets a level it cannot pay for.
    while (lo <= 127) {
        if ((budget -= histogram[lo]) < 0)
            break;
        lo++;
        if ((budget -= histogram[hi]) < 0)
            break;
        hi--;
    }
    // lo reaches 128 only when the budget paid for every level, as for an image without pixels; no
    // range is left to stretch then.
    if (lo > 127 || lo >= hi)
        return img;
    return EachPixel(img, [lo, hi](Pixel& p) {
        p.b = byte(LevelStretchChannel(p.b, lo, hi));
        p.g = byte(LevelStretchChannel(p.g, lo, hi));
        p.r = byte(LevelStretchChannel(p.r, lo, hi));
    });
}

Image SetColorKeepAlpha(const Image& img, Color c)
{
    Pixel opaque = c.ToPixel();
    PixelBuffer b;
    CopyImageToBuffer(b, img);
    FillColorKeepAlphaPixels(b.Pixels(), opaque, b.GetPixelCount());
    // The fill puts c at full strength beside each pixel's alpha, so the colours must be
    // multiplied down before the buffer becomes an image.
    b.SetKind(PremultiplyPixels(b.Pixels(), b.Pixels(), b.GetPixelCount()));
    return Image(b);
}

Image ColorToTransparent(const Image& img, Color c)
{
    Pixel key = c.ToPixel();
    return EachPixel(img, [key](Pixel& p) {
        // The stored bytes are compared and alpha is ignored: a white key misses a
        // half-transparent white, whose stored channels are about 128.
        if (p.b == key.b && p.g == key.g && p.r == key.r)
            p = ZeroPixel();
    });
}

Image Unglyph(const Image& img, Color& ink, double& factor)
{
    // Both results are set before the early return, so a caller gets defined values for a tiny
    // image too.
    ink = LookDisabledText();
    factor = 0;
    Size sz = img.GetSize();
    // A 20 by 16 image gets a margin of 3; from 25 pixels on the shorter side it stays at 5.
    int m = std::min(std::min(sz.cx, sz.cy) / 5, 5);
    // Below 5 pixels a side there is no margin, so no pixel outside the span to interpolate from.
    if (m <= 0)
        return img;
    PixelBuffer b;
    b.CreateUnfilled(sz.cx, sz.cy);
    b.CopySpots(img);
    UnpremultiplyPixels(b.Pixels(), img.Pixels(), b.GetPixelCount());
    int span = sz.cx - 2 * m;
    int64 sum = 0;
    int count = 0, most = -1;
    for (int y = m; y < sz.cy - m; y++) {
        Pixel* row = b[y];
        // These two columns lie just outside the span being rewritten, so they still hold the
        // original face.
        Pixel l = row[m - 1], r = row[sz.cx - m];
        for (int i = 1; i <= span; i++) {
            // Positions 0 and span + 1 stand for the two edge pixels, hence the divisor. Between
            // 100 and 200 with a span of 9, i = 5 gives 150.
            auto between = [&](int a, int c) { return byte(a + (c - a) * i / (span + 1)); };
            Pixel q = { between(l.b, r.b), between(l.g, r.g), between(l.r, r.r), between(l.a, r.a) };
            Pixel& p = row[m - 1 + i];
            int d = ColorChannelDistance(p, q);
            if (d > 30) {
                count++;
                sum += d;
                // Among equally distant pixels the last one in row order gives the ink. It must be
                // read before p is overwritten below.
                if (d >= most) {
                    most = d;
                    ink = Color(p.r, p.g, p.b);
                }
            }
            p = q;
        }
    }
    if (count)
        factor = double(sum) / count;
    b.SetKind(PremultiplyPixels(b.Pixels(), b.Pixels(), b.GetPixelCount()));
    return Image(b);
}

Image Unglyph(const Image& img, Color& ink)
{
    double factor;
    return Unglyph(img, ink, factor);
}

Image Unglyph(const Image& img)
{
    Color ink;
    double factor;
    return Unglyph(img, ink, factor);
}

bool RowsEqual(const Image& img, int y1, int y2)
{
    return RowsEqual(img, y1, y2, 0, img.GetWidth());
}

bool RowsEqual(const Image& img, int y1, int y2, int x1, int x2)
{
    Size sz = img.GetSize();
    if (y1 < 0 || y1 >= sz.cy || y2 < 0 || y2 >= sz.cy)
        return false;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, sz.cx);
    // An empty column range counts as equal, but only for valid rows, which are checked first.
    // Alpha bytes are compared as well.
    return x2 <= x1 || memcmp(img[y1] + x1, img[y2] + x1, size_t(x2 - x1) * sizeof(Pixel)) == 0;
}

bool IsColumnWhite(const Image& img, int x)
{
    Size sz = img.GetSize();
    if (x < 0 || x >= sz.cx)
        return false;
    // Row 0 is not looked at, so an image one row high gives true for each of its columns.
    for (int y = 1; y < sz.cy; y++) {
        Pixel p = img[y][x];
        if (p.b != 255 || p.g != 255 || p.r != 255 || p.a != 255)
            return false;
    }
    return true;
}

}
