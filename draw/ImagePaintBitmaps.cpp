// The bitmaps images are painted from: 32-bit top-down DIB headers and sections, and the monochrome
// mask of a mask image with the colours that go with it.
#include "ImagePaint.h"

#include "GdiInternal.h"

#include "foundation/Vector.h"

#include <cstring>

namespace Jov {

#if !defined(_WIN64)
static_assert(sizeof(BITMAPINFO) == 44, "the header and one colour entry");
#endif

BitmapInfo32 MakeBitmapInfo32(int cx, int cy)
{
    BitmapInfo32 info;
    memset(&info.header, 0, sizeof(info.header));
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = cx;
    info.header.biHeight = -cy;
    info.header.biPlanes = 1;
    info.header.biBitCount = 32;
    return info;
}

HBITMAP CreateDib32(HDC dc, int cx, int cy, Pixel*& bits)
{
    BitmapInfo32 info = MakeBitmapInfo32(cx, cy);
    void* p = nullptr;
    HBITMAP dib = CreateDIBSection(dc, info.Get(), DIB_RGB_COLORS, &p, nullptr, 0);
    if (dib && !p) {
        DeleteObject(dib);
        dib = nullptr;
    }
    bits = dib ? static_cast<Pixel*>(p) : nullptr;
    return dib;
}

HBITMAP CreateMaskBitmap(const Pixel* src, Size src_size, Size bitmap_size, Size copy_size, Pixel* colour_out)
{
    memset(colour_out, 0, size_t(bitmap_size.cx) * bitmap_size.cy * sizeof(Pixel));
    // Rows of a monochrome bitmap are padded to 16 bits.
    int rowBytes = ((bitmap_size.cx + 15) >> 4) * 2;
    Vector<byte> bits;
    bits.Resize(rowBytes * bitmap_size.cy, 0xFF);
    for (int y = 0; y < copy_size.cy; y++) {
        const Pixel* s = src + intptr_t(y) * src_size.cx;
        Pixel* out = colour_out + intptr_t(y) * bitmap_size.cx;
        byte* mask = bits.Begin() + y * rowBytes;
        for (int x = 0; x < copy_size.cx; x++) {
            if (s[x].a > 128) {
                out[x] = s[x];
                mask[x >> 3] &= ~(0x80 >> (x & 7));
            }
            else
                out[x].b = out[x].g = out[x].r = 0;
            out[x].a = 0;
        }
    }
    return CreateBitmap(bitmap_size.cx, bitmap_size.cy, 1, 1, bits.Begin());
}

}
