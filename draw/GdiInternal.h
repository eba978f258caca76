// What the GDI target's files share and the tests reach: the few GDI calls a test can replace (the
// printer's document calls, which need a printer, and text output, whose calls a test counts), the
// device facts a test can impose (a memory DC is never a palette device nor a 600-dpi printer), and
// the list of image blocks that hold GDI objects.
#pragma once

#include "draw/ImageData.h"
#include "foundation/Rect.h"

#include <windows.h>

namespace Jov {

// Starts with the real functions; a test swaps one and puts it back.
struct GdiCalls {
    int  (WINAPI* startDoc)(HDC, const DOCINFOA*);
    int  (WINAPI* startPage)(HDC);
    int  (WINAPI* endPage)(HDC);
    int  (WINAPI* endDoc)(HDC);
    int  (WINAPI* abortDoc)(HDC);
    BOOL (WINAPI* extTextOut)(HDC, int, int, UINT, const RECT*, LPCWSTR, UINT, const INT*);
};

GdiCalls& GetGdiCalls();

// The facts SystemDraw::ReadDeviceCaps reads from a device.
struct DeviceCaps {
    Size page;     // (HORZRES, VERTRES)
    Size dpi;      // (LOGPIXELSX, LOGPIXELSY)
    byte flags;    // the device_flags bits of SystemDraw
};

// While set, every ReadDeviceCaps takes these instead of asking the device; null ends it.
void SetDeviceCapsOverride(const DeviceCaps* caps);
const DeviceCaps* GetDeviceCapsOverride();

// The head of the circular list of blocks that hold GDI objects, least recently painted first.
ImageData& GdiImageList();

// A 32-bit top-down DIB section of cx x cy made on dc, or null (bits null too) when GDI refuses.
HBITMAP CreateDib32(HDC dc, int cx, int cy, Pixel*& bits);

}
