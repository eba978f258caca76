// Test helpers for painting: an image target filled with a colour no look uses, the colour of a pixel
// read back, and look colours set apart from each other for the length of a test, so that every line
// a widget draws can be told by its colour.
#pragma once

#include "draw/ImageDraw.h"
#include "draw/LookVars.h"

#include <functional>

namespace JovTest {

// The background of every painting test: no look colour below is this.
inline Jov::Color Marker() { return Jov::Color(255, 0, 255); }

// Runs paint into a size x size image first filled with Marker() and returns the image.
inline Jov::Image PaintImage(Jov::Size size, const std::function<void(Jov::Draw&)>& paint)
{
    Jov::ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, Marker());
    paint(w);
    return w;
}

// The colour at (x, y), Null outside the image.
inline Jov::Color PixelAt(const Jov::Image& m, int x, int y)
{
    if (x < 0 || y < 0 || x >= m.GetWidth() || y >= m.GetHeight())
        return Jov::Color();
    const Jov::Pixel& p = m[y][x];
    return Jov::Color(p.r, p.g, p.b);
}

// Every look colour that frames and labels use, each its own, from reset look variables (so style
// records take their defaults from these); the defaults come back when the test ends.
struct DistinctLookColors {
    DistinctLookColors()
    {
        using namespace Jov;
        ResetLookVars();
        SetLookText(Color(10, 10, 10));
        SetLookShadow(Color(128, 0, 0));
        SetLookLight(Color(0, 160, 0));
        SetLookFace(Color(0, 0, 128));
        SetLookLightFace(Color(128, 128, 0));
        SetLookMenu(Color(0, 128, 128));
        SetLookPaper(Color(250, 250, 240));
        SetLookFieldFrame(Color(96, 0, 96));
        SetLookLabelText(Color(20, 40, 60));
        SetLookDisabledText(Color(100, 100, 100));
        SetLookLabelBoxLine(Color(200, 100, 0));
        SetLookTopSeparatorShadow(Color(70, 0, 0));
        SetLookTopSeparatorLight(Color(0, 70, 0));
    }
    ~DistinctLookColors() { Jov::ResetLookVars(); }
};

}

namespace JovTest {

// The client area of a window as the screen shows it, read back through the window's DC.
inline Jov::Image WindowPixels(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    Jov::ImageDraw image(rc.right, rc.bottom);
    HDC dc = GetDC(hwnd);
    BitBlt(image.GetHandle(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, dc);
    return image;
}

}
