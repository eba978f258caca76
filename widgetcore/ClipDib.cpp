// Reading a "dib" block: a BITMAPINFOHEADER, an optional colour table or bit-field masks, and the
// pixel rows. The block comes from another program, so every size and offset of the header is
// checked against the block before GDI draws it: GDI trusts the header and would read past the end.
#include "Clip.h"

#include "draw/ImageDraw.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace Jov {

namespace {

struct DibLayout {
    int width;
    int height;       // rows, whatever their order
    int bitsOffset;   // where the pixel rows start in the block
};

bool IsKnownBitCount(int bits)
{
    static const int known[] = {1, 4, 8, 16, 24, 32};
    for (int k : known)
        if (bits == k)
            return true;
    return false;
}

// The colour table of 8 bits or less holds biClrUsed entries, 2^bits when that is 0. Bit-field masks
// follow a header that has no room for them; V4 and V5 headers (108 bytes and more) hold them, and
// GDI reads them from there.
int64 ColorTableBytes(const BITMAPINFOHEADER& h)
{
    int64 used = h.biClrUsed;
    if (h.biBitCount <= 8)
        return 4 * (used ? used : int64(1) << h.biBitCount);
    int64 masks = h.biCompression == BI_BITFIELDS && h.biSize < sizeof(BITMAPV4HEADER) ? 12 : 0;
    return 4 * used + masks;
}

bool GetDibLayout(const String& dib, BITMAPINFOHEADER& h, DibLayout& layout)
{
    int64 length = dib.GetLength();
    if (length < int64(sizeof(BITMAPINFOHEADER)))
        return false;
    memcpy(&h, dib.Begin(), sizeof(h));
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > length)
        return false;
    bool bitfields = h.biCompression == BI_BITFIELDS;
    if (h.biCompression != BI_RGB && !bitfields)
        return false;
    if (!IsKnownBitCount(h.biBitCount) || (bitfields && h.biBitCount != 16 && h.biBitCount != 32))
        return false;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT_MIN)
        return false;
    int64 rows = h.biHeight < 0 ? -int64(h.biHeight) : h.biHeight;
    int64 offset = int64(h.biSize) + ColorTableBytes(h);
    int64 stride = (int64(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    if (offset > length || stride * rows > length - offset)
        return false;
    // The image target holds 4 bytes a pixel in one int-sized block.
    if (int64(h.biWidth) * rows > INT_MAX / 4)
        return false;
    layout.width = h.biWidth;
    layout.height = int(rows);
    layout.bitsOffset = int(offset);
    return true;
}

}

// The block's own header describes its rows to GDI, which converts any of the accepted formats while
// it draws them on the image.
Image ReadDibImage(const String& dib)
{
    BITMAPINFOHEADER h;
    DibLayout layout;
    if (!GetDibLayout(dib, h, layout))
        return Image();
    int cx = layout.width;
    int cy = layout.height;
    ImageDraw draw(cx, cy);
    const char* block = dib.Begin();
    StretchDIBits(draw.GetHandle(), 0, 0, cx, cy, 0, 0, cx, cy, block + layout.bitsOffset,
                  reinterpret_cast<const BITMAPINFO*>(block), DIB_RGB_COLORS, SRCCOPY);
    return draw;
}

}
