// Images as Win32 icons and cursors, and icons of resources and files as images. From Windows XP on
// an icon carries its alpha channel in a 32-bit colour bitmap and the mask is unused; older systems
// get a colour bitmap with a 1-bit mask where alpha above 128 counts as opaque.
#include "PlatformHelpers.h"

#include "draw/ImagePaint.h"
#include "draw/ImageWin32.h"
#include "foundation/Vector.h"
#include "services/SystemInfo.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>

namespace Jov {

// Before Windows 2000 a cursor must have the system's cursor size.
static Size SystemCursorSize()
{
    static Size size(GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR));
    return size;
}

// The premultiplied pixels go into the section unchanged; the mask is all zero, so the alpha channel
// alone decides.
static void MakeAlphaBitmaps(const Image& image, Size bitmapSize, Size copySize, ICONINFO& info)
{
    BitmapInfo32 bi = MakeBitmapInfo32(bitmapSize.cx, bitmapSize.cy);
    HDC dc = GetDC(nullptr);
    void* bits = nullptr;
    info.hbmColor = CreateDIBSection(dc, bi.Get(), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, dc);
    if (info.hbmColor && bits) {
        Pixel* out = static_cast<Pixel*>(bits);
        memset(out, 0, size_t(bitmapSize.cx) * bitmapSize.cy * sizeof(Pixel));
        for (int y = 0; y < copySize.cy; y++)
            memcpy(out + intptr_t(y) * bitmapSize.cx, image[y], size_t(copySize.cx) * sizeof(Pixel));
    }
    Vector<byte> zeros;
    zeros.Resize(((bitmapSize.cx + 15) >> 4) * 2 * bitmapSize.cy, 0);
    info.hbmMask = CreateBitmap(bitmapSize.cx, bitmapSize.cy, 1, 1, zeros.begin());
}

// A pixel is opaque when its alpha is above 128; the colours of the others are black.
static void MakeMaskBitmaps(const Image& image, Size bitmapSize, Size copySize, ICONINFO& info)
{
    Vector<Pixel> colours;
    colours.Resize(bitmapSize.cx * bitmapSize.cy);
    info.hbmMask = CreateMaskBitmap(image.Pixels(), image.GetSize(), bitmapSize, copySize, colours.begin());
    BitmapInfo32 bi = MakeBitmapInfo32(bitmapSize.cx, bitmapSize.cy);
    HDC dc = GetDC(nullptr);
    info.hbmColor = CreateDIBitmap(dc, &bi.header, CBM_INIT, colours.begin(), bi.Get(), DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
}

HICON ImageToHICON(const Image& image, bool cursor)
{
    if (image.IsEmpty())
        return nullptr;
    if (cursor && image.GetCursorId())
        return LoadCursorA(nullptr, MAKEINTRESOURCEA(image.GetCursorId()));
    ICONINFO info = {};
    info.fIcon = !cursor;
    info.xHotspot = DWORD(image.GetHotSpot().x);
    info.yHotspot = DWORD(image.GetHotSpot().y);
    Size size = image.GetSize();
    Size bitmapSize = cursor && !IsWindows2000OrLater() ? SystemCursorSize() : size;
    Size copySize(std::min(size.cx, bitmapSize.cx), std::min(size.cy, bitmapSize.cy));
    if (IsWindowsXpOrLater())
        MakeAlphaBitmaps(image, bitmapSize, copySize, info);
    else
        MakeMaskBitmaps(image, bitmapSize, copySize, info);
    HICON icon = CreateIconIndirect(&info);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return icon;
}

Image IconImageFromResource(const char* name, int size)
{
    return Win32IconCursorImage(name, size, false);
}

Image IconImageFromResource(int id, int size)
{
    return IconImageFromResource(MAKEINTRESOURCEA(id), size);
}

Image IconImageFromFile(const char* file, int index, bool large)
{
    HICON icon = nullptr;
    UINT n = large ? ExtractIconExA(file, index, &icon, nullptr, 1)
                   : ExtractIconExA(file, index, nullptr, &icon, 1);
    if (n != 1 || !icon)
        return Image();
    return HIconToImage(icon);
}

}
