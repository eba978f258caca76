// Test support for XOR frames: a background whose every 4 x 4 block has its own colour, the pixels a
// frame difference must show (worked out from the frames' geometry and the pattern's bits, not from
// GDI), and the pixels of a window's client area read back through its device context.
#pragma once

#include "draw/ImageDraw.h"
#include "draw/LookVars.h"

#include <string>

namespace JovTest {

inline Jov::Color BlockColor(int x, int y)
{
    int bx = x / 4, by = y / 4;
    return Jov::Color(20 + bx * 37 % 220, 30 + by * 53 % 200, (bx * 11 + by * 29) % 256);
}

// Covers (0, 0, size) of the drawing with the blocks.
inline void PaintBlocks(Jov::Draw& w, Jov::Size size)
{
    for (int y = 0; y < size.cy; y += 4)
        for (int x = 0; x < size.cx; x += 4)
            w.FillRect(x, y, 4, 4, BlockColor(x, y));
}

inline bool OnFrame(const Jov::Rect& r, int width, int x, int y)
{
    if (!r.Contains(x, y))
        return false;
    Jov::Rect inner = r.Deflated(width);
    return inner.IsEmpty() || !inner.Contains(x, y);
}

// The brush's bit at a device pixel: row y & 7 is byte 7 - (y & 7), its most significant bit left.
inline int PatternBit(Jov::uint64 pattern, int x, int y)
{
    int row = Jov::byte(pattern >> (8 * (7 - (y & 7))));
    return (row >> (7 - (x & 7))) & 1;
}

// The background with the difference of the frames r1 and r2 inverted inside clip: 0 bits against
// color, 1 bits against the look's text colour. Everything in device coordinates.
inline Jov::Color ExpectedPixel(int x, int y, const Jov::Rect& r1, const Jov::Rect& r2, const Jov::Rect& clip,
                                int width, Jov::Color color, Jov::uint64 pattern)
{
    Jov::dword bg = BlockColor(x, y).Packed();
    if (!clip.Contains(x, y) || OnFrame(r1, width, x, y) == OnFrame(r2, width, x, y))
        return Jov::Color::FromRaw(bg);
    Jov::dword against = PatternBit(pattern, x, y) ? Jov::LookText().Packed() : color.Packed();
    return Jov::Color::FromRaw(bg ^ against);
}

inline std::string ColorText(Jov::Color c)
{
    char s[16];
    snprintf(s, sizeof(s), "%06X", unsigned(c.Packed()));
    return s;
}

inline Jov::Color PixelColor(const Jov::Image& img, int x, int y)
{
    Jov::Pixel p = img[y][x];
    return Jov::Color(p.r, p.g, p.b);
}

// The client area r of a window as the screen shows it.
inline Jov::Image CaptureClient(HWND hwnd, const Jov::Rect& r)
{
    Jov::ImageDraw w(r.GetSize());
    HDC hdc = GetDC(hwnd);
    BitBlt(w.GetHandle(), 0, 0, r.GetWidth(), r.GetHeight(), hdc, r.left, r.top, SRCCOPY);
    ReleaseDC(hwnd, hdc);
    return w;
}

// Paints the blocks over the whole client area of a window, outside any paint message.
inline void PaintWindowBlocks(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC hdc = GetDC(hwnd);
    {
        Jov::SystemDraw w(hdc);
        PaintBlocks(w, Jov::Size(rc.right, rc.bottom));
    }
    ReleaseDC(hwnd, hdc);
}

// The number of pixels of the image that differ from the background, and the first of them.
inline int CountChanged(const Jov::Image& img, std::string& first, Jov::Point origin = Jov::Point(0, 0))
{
    int n = 0;
    for (int y = 0; y < img.GetHeight(); y++)
        for (int x = 0; x < img.GetWidth(); x++)
            if (PixelColor(img, x, y).Packed() != BlockColor(origin.x + x, origin.y + y).Packed()
                && n++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
    return n;
}

}
