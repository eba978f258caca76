// Reading back what a benchmark painted, so that a row whose paint never happened (a window that was
// never shown, a buffer left as it was made) stops with an error instead of printing a ratio.
#pragma once

#include "Bench.h"

#include <windows.h>

#include <vector>

// The header of a 32-bit bitmap of the size whose rows run from the top down.
inline BITMAPINFO TopDownBitmap32(int cx, int cy)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return info;
}

// The pixels of an area of a device context (a memory DC, a window's DC or the screen's) as
// 0x00RRGGBB words, row by row from the top; empty when they cannot be read.
inline std::vector<DWORD> ReadPixels(HDC dc, int x, int y, int cx, int cy)
{
    std::vector<DWORD> pixels;
    if (cx <= 0 || cy <= 0)
        return pixels;
    BITMAPINFO info = TopDownBitmap32(cx, cy);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC copy = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(copy, dib);
    if (dib && BitBlt(copy, 0, 0, cx, cy, dc, x, y, SRCCOPY)) {
        GdiFlush();
        const DWORD* p = static_cast<const DWORD*>(bits);
        pixels.assign(p, p + size_t(cx) * size_t(cy));
        for (DWORD& c : pixels)
            c &= 0xFFFFFF;
    }
    SelectObject(copy, old);
    DeleteDC(copy);
    DeleteObject(dib);
    return pixels;
}

// The pixels of the client area of a window, read through the window's own device context; empty
// when the window is gone.
inline std::vector<DWORD> ReadWindowPixels(HWND hwnd)
{
    RECT r;
    if (!IsWindow(hwnd) || !GetClientRect(hwnd, &r))
        return {};
    HDC dc = GetDC(hwnd);
    std::vector<DWORD> pixels = ReadPixels(dc, 0, 0, r.right, r.bottom);
    ReleaseDC(hwnd, dc);
    return pixels;
}

// True when the pixels hold more than one colour: something was drawn over their background.
inline bool HoldsDrawing(const std::vector<DWORD>& pixels)
{
    for (DWORD c : pixels)
        if (c != pixels[0])
            return true;
    return false;
}

// The same for an area of a device context.
inline bool ShowsDrawing(HDC dc, int x, int y, int cx, int cy)
{
    return HoldsDrawing(ReadPixels(dc, x, y, cx, cy));
}

// The same for the client area of a window.
inline bool WindowShowsDrawing(HWND hwnd)
{
    return HoldsDrawing(ReadWindowPixels(hwnd));
}

namespace JovBench {

const COLORREF UnpaintedColor = RGB(1, 2, 3);

// Fills the area with the colour that none of the benchmarks paints.
inline void FillUnpainted(HDC dc, const RECT& area)
{
    HBRUSH brush = CreateSolidBrush(UnpaintedColor);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

// True when some of the pixels read back differ from that colour.
inline bool AnyPainted(const std::vector<DWORD>& pixels)
{
    const DWORD unpainted = DWORD(GetRValue(UnpaintedColor)) << 16 | GetGValue(UnpaintedColor) << 8 |
                            GetBValue(UnpaintedColor);
    for (DWORD c : pixels)
        if (c != unpainted)
            return true;
    return false;
}

// The client area of the window filled with the unpainted colour, without invalidating it: what the
// window paints afterwards shows in WindowRepainted.
inline void FillWindowUnpainted(HWND hwnd)
{
    RECT r;
    GetClientRect(hwnd, &r);
    HDC dc = GetDC(hwnd);
    FillUnpainted(dc, r);
    ReleaseDC(hwnd, dc);
}

inline bool WindowRepainted(HWND hwnd)
{
    return AnyPainted(ReadWindowPixels(hwnd));
}

// Fills the area with the unpainted colour, times body over the operations into ns and gives the
// pixels of the area it left.
template <class F>
std::vector<DWORD> TimedPaint(HDC dc, const RECT& area, long long operations, F body, double& ns)
{
    FillUnpainted(dc, area);
    ns = NsPerOp(operations, body);
    return ReadPixels(dc, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

// For a painting benchmark: the area is filled with the unpainted colour, one more pass of a side
// runs, and some pixel of the area must differ.
template <class F>
void RequirePainted(HDC dc, const RECT& area, F pass, const char* what)
{
    FillUnpainted(dc, area);
    pass();
    RequireWork(AnyPainted(ReadPixels(dc, area.left, area.top, area.right - area.left, area.bottom - area.top)),
                what);
}

}
