// Small images written out pixel by pixel, and their pixels printed back, for tests that compare
// exact pixels: a pixel is the word 0xAARRGGBB (premultiplied, as images hold them).
#pragma once

#include "draw/Image.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace JovTest {

inline Jov::Pixel Word(Jov::dword w)
{
    return Jov::Pixel{ Jov::byte(w), Jov::byte(w >> 8), Jov::byte(w >> 16), Jov::byte(w >> 24) };
}

// cx x cy pixels given row by row; missing pixels stay transparent.
inline Jov::Image Pixels(int cx, int cy, std::initializer_list<Jov::dword> words,
                         Jov::Point hot = Jov::Point(0, 0), Jov::Point second = Jov::Point(0, 0))
{
    Jov::PixelBuffer b(cx, cy);
    int i = 0;
    for (Jov::dword w : words)
        if (i < cx * cy)
            b.Begin()[i++] = Word(w);
    b.SetHotSpot(hot);
    b.SetSecondSpot(second);
    return Jov::Image(b);
}

// "WxH: AARRGGBB ... / ..." with the rows separated by " / "; "empty" for the empty image.
inline std::string Words(const Jov::Image& img)
{
    if (img.IsEmpty())
        return "empty";
    std::string s = std::to_string(img.GetWidth()) + "x" + std::to_string(img.GetHeight()) + ":";
    for (int y = 0; y < img.GetHeight(); y++) {
        if (y)
            s += " /";
        for (int x = 0; x < img.GetWidth(); x++) {
            Jov::Pixel p = img[y][x];
            char w[16];
            std::snprintf(w, sizeof(w), " %02X%02X%02X%02X", p.a, p.r, p.g, p.b);
            s += w;
        }
    }
    return s;
}

}
