// Copies and composites of image rectangles, crops, extensions, masks and cross-fades.
#include "ImageCompose.h"
#include "ImageOpsInternal.h"
#include "PixelKernels.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Jov {

namespace {

// a + b held to the int range: rectangles come from callers and from stored images.
int AddClamped(int a, int64 b)
{
    // The sum is formed in 64 bits, so INT_MAX plus 1 gives INT_MAX instead of wrapping to a
    // negative edge.
    int64 v = a + b;
    return int(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
}

void ImageRectOp(Image& dst, Point p, const Image& src, const Rect& srect, PixelRowKernel kernel)
{
    // A local copy keeps the source alive and unchanged when it is dst itself.
    Image source = src;
    PixelBuffer b(dst);
    DstSrcOp(b, p, source, srect, kernel);
    dst = b;
}

Size CommonSize(const Image& a, const Image& b)
{
    return Size(std::min(a.GetWidth(), b.GetWidth()), std::min(a.GetHeight(), b.GetHeight()));
}

inline byte Fade(int a, int b, int f)
{
    // f runs from 0 to 256, and both ends are exact: 0 gives a, 256 gives b. From 200 to 100 with
    // f = 64 the step is -25, giving 175.
    return byte(a + (((b - a) * f) >> 8));
}

inline Pixel Fade(Pixel a, Pixel b, int f)
{
    // Alpha fades by the same share as the colours, so two premultiplied pixels blend into one
    // whose channels still do not exceed its alpha.
    return Pixel{ Fade(a.b, b.b, f), Fade(a.g, b.g, f), Fade(a.r, b.r, f), Fade(a.a, b.a, f) };
}

// The share of b (0..256) at position i of a fade from `from` to `to`; -1 for a alone.
int FadeShare(int i, int from, int to)
{
    // An empty or reversed range becomes a hard switch at `to`, which also keeps the division
    // below from a zero divisor.
    if (from >= to)
        return i < to ? -1 : 256;
    if (i < from)
        return -1;
    if (i >= to)
        return 256;
    // For a fade from 10 to 20, position 10 gives 0, 15 gives 128 and 19 gives 230; 256 is first
    // reached at 20.
    return int((int64(i) - from) * 256 / (int64(to) - from));
}

}

Size ClipCopyRect(const PixelBuffer& dst, Point& p, const Image& src, Rect& srect)
{
    // What hangs over the left edge is skipped in the source as well, so the remaining pixels keep
    // their places: p.x = -3 with srect.left = 5 becomes 0 and 8. Widening before the negation
    // matters for INT_MIN, which has no int counterpart.
    if (p.x < 0) {
        srect.left = AddClamped(srect.left, -int64(p.x));
        p.x = 0;
    }
    if (p.y < 0) {
        srect.top = AddClamped(srect.top, -int64(p.y));
        p.y = 0;
    }
    srect.Intersect(Rect(Point(0, 0), src.GetSize()));
    // The size can be zero or negative, for instance when p lies past the target's far edge, so
    // callers must test it. srect is cut to the source only; the returned size, not srect's, is
    // what fits both.
    return Size(std::min(dst.GetWidth() - p.x, srect.GetWidth()), std::min(dst.GetHeight() - p.y, srect.GetHeight()));
}

void DstSrcOp(PixelBuffer& dst, Point p, const Image& src, const Rect& srect, PixelRowKernel kernel)
{
    // ClipCopyRect moves the rectangle it is given, so it works on a copy.
    Rect s = srect;
    Size sz = ClipCopyRect(dst, p, src, s);
    if (sz.cx <= 0 || sz.cy <= 0)
        return;
    // The clipping above is the only bounds check; the kernel gets bare row pointers and a count.
    for (int i = 0; i < sz.cy; i++)
        kernel(dst[p.y + i] + p.x, src[s.top + i] + s.left, sz.cx);
}

void CopyImageRect(PixelBuffer& dst, Point p, const Image& src, const Rect& srect)
{
    DstSrcOp(dst, p, src, srect, CopyPixels);
}

void OverImageRect(PixelBuffer& dst, Point p, const Image& src, const Rect& srect)
{
    DstSrcOp(dst, p, src, srect, OverPixels);
}

void OverStraightImageRect(PixelBuffer& dst, Point p, const Image& src, const Rect& srect)
{
    DstSrcOp(dst, p, src, srect, OverStraightPixels);
}

void CopyImageRect(Image& dst, Point p, const Image& src, const Rect& srect)
{
    ImageRectOp(dst, p, src, srect, CopyPixels);
}

void OverImageRect(Image& dst, Point p, const Image& src, const Rect& srect)
{
    ImageRectOp(dst, p, src, srect, OverPixels);
}

void OverStraightImageRect(Image& dst, Point p, const Image& src, const Rect& srect)
{
    ImageRectOp(dst, p, src, srect, OverStraightPixels);
}

Image Crop(const Image& img, const Rect& r)
{
    Rect whole(Point(0, 0), img.GetSize());
    if (r == whole)
        return img;
    // Must come before the encoder is started, as CropRaster would otherwise start it with an
    // empty size. A rectangle only partly inside passes and is cut there.
    if ((r & whole).IsEmpty())
        return Image();
    ImageRaster raster(img);
    ImageEncoder encoder;
    CropRaster(encoder, raster, r);
    return encoder;
}

Image Crop(const Image& img, int x, int y, int cx, int cy)
{
    // Lets a caller pass a huge cx to mean "up to the edge": x = 10 with cx = INT_MAX ends at
    // INT_MAX, which the crop then cuts to the image.
    return Crop(img, Rect(x, y, AddClamped(x, cx), AddClamped(y, cy)));
}

void CropRaster(RasterEncoder& target, Raster& src, const Rect& r)
{
    Rect part = r & Rect(Point(0, 0), src.GetSize());
    target.Start(part.GetSize(), src);
    for (int y = part.top; y < part.bottom; y++) {
        Raster::Row row = src.FetchRow(y);
        // The encoder was started with the part's width, so the row is passed from its left column
        // on.
        target.PutRow(row.Pixels() + part.left);
    }
}

Image ExtendImage(const Image& img, int cx, int cy)
{
    if (!FitsImage(cx, cy))
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(cx, cy);
    if (b.IsEmpty())
        return Image();
    b.CopySpots(img);
    CopyImageRect(b, Point(0, 0), img, Rect(Point(0, 0), img.GetSize()));
    // The copy covers the top-left corner the two sizes share; the rest becomes transparent.
    Size copied(std::min(cx, img.GetWidth()), std::min(cy, img.GetHeight()));
    for (int y = 0; y < cy; y++) {
        // Growing 4 by 4 to 6 by 5 clears columns 4 and 5 of rows 0 to 3 and all of row 4. When
        // the new width is not larger, copied rows clear zero bytes. The buffer was created
        // unfilled, so skipping this would leave undefined pixels.
        int from = y < copied.cy ? copied.cx : 0;
        memset(b[y] + from, 0, size_t(cx - from) * sizeof(Pixel));
    }
    return Image(b);
}

Image MaskFromAlpha(const Image& colours, const Image& alpha)
{
    Size sz = CommonSize(colours, alpha);
    if (sz.cx <= 0 || sz.cy <= 0)
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(sz.cx, sz.cy);
    b.CopySpots(colours);
    for (int y = 0; y < sz.cy; y++) {
        const Pixel* c = colours[y];
        const Pixel* a = alpha[y];
        Pixel* t = b[y];
        // The colour bytes are not scaled to the alpha they are joined with, so a channel may
        // exceed it, as in straight pixels.
        for (int x = 0; x < sz.cx; x++)
            t[x] = Pixel{ c[x].b, c[x].g, c[x].r, a[x].a };
    }
    return Image(b);
}

Image CrossFadeVert(const Image& a, const Image& b, int from, int to)
{
    Size sz = CommonSize(a, b);
    if (sz.cx <= 0 || sz.cy <= 0)
        return Image();
    PixelBuffer r;
    r.CreateUnfilled(sz.cx, sz.cy);
    r.CopySpots(a);
    for (int y = 0; y < sz.cy; y++) {
        int f = FadeShare(y, from, to);
        const Pixel* pa = a[y];
        const Pixel* pb = b[y];
        Pixel* t = r[y];
        // A share of 0 would give the same pixels; the negative value just lets rows before the
        // fade be copied whole.
        if (f < 0)
            CopyPixels(t, pa, sz.cx);
        else
            for (int x = 0; x < sz.cx; x++)
                t[x] = Fade(pa[x], pb[x], f);
    }
    return Image(r);
}

Image CrossFadeHorz(const Image& a, const Image& b, int from, int to)
{
    Size sz = CommonSize(a, b);
    if (sz.cx <= 0 || sz.cy <= 0)
        return Image();
    PixelBuffer r;
    r.CreateUnfilled(sz.cx, sz.cy);
    r.CopySpots(a);
    // Images of different heights are aligned at the bottom here, while CrossFadeVert pairs them
    // from the top. With heights 30 and 20, rows 10 to 29 of a meet rows 0 to 19 of b.
    int da = a.GetHeight() - sz.cy;
    int db = b.GetHeight() - sz.cy;
    for (int y = 0; y < sz.cy; y++) {
        const Pixel* pa = a[y + da];
        const Pixel* pb = b[y + db];
        Pixel* t = r[y];
        for (int x = 0; x < sz.cx; x++) {
            int f = FadeShare(x, from, to);
            t[x] = f < 0 ? pa[x] : Fade(pa[x], pb[x], f);
        }
    }
    return Image(r);
}

}
