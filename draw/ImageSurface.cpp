// Pixel rows straight to a device (SetSurface), and the DIB copy of a target area that software
// blending writes into (DIBSurface).
#include "ImagePaint.h"

#include "GdiInternal.h"
#include "SystemDraw.h"

#include "services/SystemInfo.h"

#include <algorithm>
#include <cstring>

namespace Jov {

// SetDIBitsToDevice counts the source's rows from the bottom even for a top-down DIB.
void SetSurface(HDC dc, const Rect& dest, const Pixel* pixels, Size src_size, Point src_pos)
{
    BitmapInfo32 info = MakeBitmapInfo32(src_size.cx, src_size.cy);
    SetDIBitsToDevice(dc, dest.left, dest.top, dest.GetWidth(), dest.GetHeight(), src_pos.x,
                      src_size.cy - src_pos.y - dest.GetHeight(), 0, src_size.cy, pixels, info.Get(),
                      DIB_RGB_COLORS);
}

void SetSurface(HDC dc, int x, int y, int cx, int cy, const Pixel* pixels)
{
    SetSurface(dc, Rect(x, y, x + cx, y + cy), pixels, Size(cx, cy), Point(0, 0));
}

void SetSurface(SystemDraw& w, const Rect& dest, const Pixel* pixels, Size src_size, Point src_pos)
{
    SetSurface(w.GetHandle(), dest, pixels, src_size, src_pos);
}

void SetSurface(SystemDraw& w, int x, int y, int cx, int cy, const Pixel* pixels)
{
    SetSurface(w.GetHandle(), x, y, cx, cy, pixels);
}

// Pixels of dest that the source does not reach stay zero (transparent).
void SetSurface(Draw& w, const Rect& dest, const Pixel* pixels, Size src_size, Point src_pos)
{
    SystemDraw* sw = dynamic_cast<SystemDraw*>(&w);
    if (sw && (w.GetTargetFlags() & TargetScreen) && IsWindowsNT()) {
        SetSurface(sw->GetHandle(), dest, pixels, src_size, src_pos);
        return;
    }
    if (dest.IsEmpty())
        return;
    PixelBuffer b(dest.GetSize());
    int n = std::min(std::max(src_size.cx - src_pos.x, 0), dest.GetWidth());
    for (int y = 0; y < b.GetHeight() && y + src_pos.y < src_size.cy; y++)
        if (y + src_pos.y >= 0 && src_pos.x >= 0)
            memcpy(b[y], pixels + intptr_t(y + src_pos.y) * src_size.cx + src_pos.x, size_t(n) * sizeof(Pixel));
    w.PutImage(dest.left, dest.top, Image(b));
}

void SetSurface(Draw& w, int x, int y, int cx, int cy, const Pixel* pixels)
{
    SetSurface(w, Rect(x, y, x + cx, y + cy), pixels, Size(cx, cy), Point(0, 0));
}

DIBSurface::DIBSurface(SystemDraw& w, int x, int y, int cx, int cy)
{
    Create(w, x, y, cx, cy);
}

DIBSurface::DIBSurface(SystemDraw& w, const Rect& r)
{
    Create(w, r.left, r.top, r.GetWidth(), r.GetHeight());
}

void DIBSurface::Create(SystemDraw& w, int x, int y, int cx, int cy)
{
    x_ = x;
    y_ = y;
    cx_ = cx;
    cy_ = cy;
    hdc_ = w.GetHandle();
    mem_ = CreateCompatibleDC(hdc_);
    dib_ = CreateDib32(mem_, cx, cy, pixels_);
    old_bitmap_ = nullptr;
    if (!dib_) {
        DeleteDC(mem_);
        return;
    }
    old_bitmap_ = SelectObject(mem_, dib_);
    BitBlt(mem_, 0, 0, cx, cy, hdc_, x, y, SRCCOPY);
    // The rows are read and written directly: GDI must have finished with them.
    GdiFlush();
}

DIBSurface::~DIBSurface()
{
    if (!dib_)
        return;
    BitBlt(hdc_, x_, y_, cx_, cy_, mem_, 0, 0, SRCCOPY);
    SelectObject(mem_, old_bitmap_);
    DeleteObject(dib_);
    DeleteDC(mem_);
}

}
