// A Win32 icon or cursor as a premultiplied image. A colour icon gives its colour bitmap, with alpha
// from its own alpha channel when it has one, else from the mask; a monochrome one holds the AND plane
// in the top half of its mask and the XOR plane in the bottom half.
#include "ImageWin32.h"

#include "GdiInternal.h"
#include "ImagePaint.h"
#include "Premultiply.h"

#include "foundation/Vector.h"

#include <climits>

namespace Jov {

namespace {

bool HasPartialAlpha(const PixelBuffer& b)
{
    for (const Pixel* p = b.Pixels(); p != b.Pixels() + b.GetPixelCount(); p++)
        if (p->a > 0 && p->a < 255)
            return true;
    return false;
}

// Pixels that leave the screen as it is become transparent; pixels that invert it opaque black.
void MonochromePlanes(PixelBuffer& b, const Pixel* mask)
{
    int w = b.GetWidth(), h = b.GetHeight();
    for (int y = 0; y < h; y++) {
        const Pixel* andRow = mask + intptr_t(y) * w;
        const Pixel* xorRow = mask + intptr_t(y + h) * w;
        Pixel* out = b[y];
        for (int x = 0; x < w; x++) {
            byte a = andRow[x].r, o = xorRow[x].r;
            byte white = byte(~a & o) ? 255 : 0;
            out[x] = Pixel{ white, white, white, byte((a & byte(~o)) ? 0 : 255) };
        }
    }
}

// The rows of the buffer from the bitmap; false when GDI gives fewer.
bool ReadBits(HDC dc, HBITMAP bitmap, int w, int h, Pixel* out)
{
    BitmapInfo32 info = MakeBitmapInfo32(w, h);
    return GetDIBits(dc, bitmap, 0, UINT(h), out, info.Get(), DIB_RGB_COLORS) == h;
}

// The sizes count in 64 bits: a bitmap's sides are any LONG, and a damaged one must not wrap.
Image ConvertIcon(HDC dc, const ICONINFO& info)
{
    BITMAP bm = {};
    if (!GetObjectA(info.hbmMask, sizeof(bm), &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return Image();
    int w = bm.bmWidth, h = bm.bmHeight;
    int rows = info.hbmColor ? h : h / 2;
    if (rows <= 0 || int64(w) * h > INT_MAX / int(sizeof(Pixel)))
        return Image();
    Vector<Pixel> mask;
    mask.Resize(w * h);
    if (!ReadBits(dc, info.hbmMask, w, h, mask.Begin()))
        return Image();
    PixelBuffer b(w, rows);
    b.SetHotSpot(Point(int(info.xHotspot), int(info.yHotspot)));
    if (!info.hbmColor) {
        MonochromePlanes(b, mask.Begin());
        return Image(b);
    }
    if (!ReadBits(dc, info.hbmColor, w, h, b.Pixels()))
        return Image();
    if (HasPartialAlpha(b)) {
        PremultiplyPixels(b.Pixels(), b.Pixels(), b.GetPixelCount());
        return Image(b);
    }
    Pixel* p = b.Pixels();
    for (int i = 0; i < b.GetPixelCount(); i++)
        p[i].a = mask[i].r ? 0 : 255;
    return Image(b);
}

}

Image HIconToImage(HICON icon)
{
    ICONINFO info;
    if (!icon || !GetIconInfo(icon, &info))
        return Image();
    HDC dc = CreateCompatibleDC(nullptr);
    Image img = ConvertIcon(dc, info);
    DeleteDC(dc);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return img;
}

}
