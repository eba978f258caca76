// Test support for the GDI targets. Output is read back only from pixels: the DIB sections of an
// ImageDraw (its image), of a DIB memory context a test makes for the printer target, or of a test
// window on the display. Text is
// found by its ink, and its extent compared with widths measured through the font. The scoped seams
// put the device facts and the document and text calls of a test in place and take them out again.
#pragma once

#include "draw/GdiInternal.h"
#include "draw/ImageDraw.h"
#include "draw/ImagePaint.h"

#include <gtest/gtest.h>

#include <string>

namespace JovTest {

inline Jov::Pixel Opaque(Jov::Color c)
{
    return c.ToPixel();
}

inline std::string PixelText(Jov::Pixel p)
{
    char s[40];
    snprintf(s, sizeof(s), "{b %d g %d r %d a %d}", p.b, p.g, p.r, p.a);
    return s;
}

// The pixel at (x, y) of an image.
inline Jov::Pixel At(const Jov::Image& img, int x, int y)
{
    return img[y][x];
}

// How many pixels of the rectangle equal p.
inline int CountPixels(const Jov::Image& img, const Jov::Rect& r, Jov::Pixel p)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += img[y][x] == p;
    return n;
}

// The bounding box of the pixels that differ from the background; empty when there are none.
inline Jov::Rect InkBox(const Jov::Image& img, Jov::Pixel background)
{
    Jov::Rect box(img.GetWidth(), img.GetHeight(), 0, 0);
    for (int y = 0; y < img.GetHeight(); y++)
        for (int x = 0; x < img.GetWidth(); x++)
            if (img[y][x] != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.IsEmpty() ? Jov::Rect() : box;
}

// An image of one colour (with its alpha) over the whole size.
inline Jov::Image SolidImage(int cx, int cy, Jov::Pixel p)
{
    Jov::PixelBuffer b(cx, cy);
    for (Jov::Pixel* q = b.Begin(); q != b.End(); q++)
        *q = p;
    return Jov::Image(b);
}

// Empty when the images are the same; else how many pixels differ and the first of them.
inline std::string PixelDifference(const Jov::Image& a, const Jov::Image& b)
{
    if (a.GetSize() != b.GetSize())
        return "the sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++)
            if (a[y][x] != b[y][x] && differing++ == 0)
                first = " pixels differ, the first at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                        PixelText(a[y][x]) + " instead of " + PixelText(b[y][x]);
    return differing ? std::to_string(differing) + first : std::string();
}

// A memory context with a 32-bit DIB section of its own, for targets that take a device context
// over (the printer) or draw on one given. The context is not deleted here when taken.
struct DibContext {
    HDC          dc;
    HBITMAP      bitmap;
    HGDIOBJ      old;
    Jov::Pixel*  bits;
    int          cx, cy;

    DibContext(int w, int h) : cx(w), cy(h)
    {
        dc = CreateCompatibleDC(nullptr);
        bitmap = Jov::CreateDib32(dc, w, h, bits);
        old = SelectObject(dc, bitmap);
    }
    // The context was handed to a target that deletes it; only the bitmap is left.
    void ContextTaken()   { dc = nullptr; }
    ~DibContext()
    {
        if (dc) {
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        DeleteObject(bitmap);
    }
    Jov::Pixel At(int x, int y) const
    {
        GdiFlush();
        Jov::Pixel p = bits[y * cx + x];
        p.a = 255;
        return p;
    }
    void Fill(Jov::Color c)
    {
        for (int i = 0; i < cx * cy; i++)
            bits[i] = Opaque(c);
    }
};

// The device facts of a printer or a palette screen, imposed on every target initialised meanwhile.
class ScopedDeviceCaps {
public:
    ScopedDeviceCaps(Jov::Size page, Jov::Size dpi, Jov::byte flags) : caps_{ page, dpi, flags }
    {
        Jov::SetDeviceCapsOverride(&caps_);
    }
    ~ScopedDeviceCaps() { Jov::SetDeviceCapsOverride(nullptr); }

private:
    Jov::DeviceCaps caps_;
};

// The GDI call table as a test sets it, restored afterwards.
class ScopedGdiCalls {
public:
    ScopedGdiCalls() : saved_(Jov::GetGdiCalls()) {}
    ~ScopedGdiCalls() { Jov::GetGdiCalls() = saved_; }
    Jov::GdiCalls& operator*() { return Jov::GetGdiCalls(); }
    Jov::GdiCalls* operator->() { return &Jov::GetGdiCalls(); }

private:
    Jov::GdiCalls saved_;
};

// A plain popup window at the top-left corner of the screen, shown and painted once.
class TestWindow {
public:
    TestWindow(int cx, int cy)
    {
        static ATOM atom = [] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
            wc.lpszClassName = L"JovGdiTestWindow";
            return RegisterClassW(&wc);
        }();
        hwnd = CreateWindowExW(WS_EX_TOPMOST, LPCWSTR(uintptr_t(atom)), L"GdiTest", WS_POPUP | WS_VISIBLE, 0, 0, cx,
                               cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        UpdateWindow(hwnd);
        Pump();
        dc = GetDC(hwnd);
    }
    ~TestWindow()
    {
        ReleaseDC(hwnd, dc);
        DestroyWindow(hwnd);
    }
    static void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // The window's pixels as they are now.
    Jov::Image Pixels(int cx, int cy)
    {
        Jov::ImageDraw copy(cx, cy);
        BitBlt(copy.GetHandle(), 0, 0, cx, cy, dc, 0, 0, SRCCOPY);
        return copy;
    }

    HWND hwnd;
    HDC  dc;
};

}
