// Pixel: one image pixel of 4 bytes b, g, r, a (read as a little-endian word: 0xAARRGGBB), the element
// of every image, raster row and encoder row. Unlike a straight RGBA quad its colour channels are
// already multiplied by alpha, so a channel never exceeds its alpha, compositing needs no division and
// the all-zero pixel is the transparent one.
#pragma once

#include "foundation/Types.h"

namespace Jov {

struct Pixel {
    byte b, g, r, a;
};

inline Pixel ZeroPixel()                  { return Pixel{ 0, 0, 0, 0 }; }

inline bool operator==(Pixel p, Pixel q)  { return p.b == q.b && p.g == q.g && p.r == q.r && p.a == q.a; }
inline bool operator!=(Pixel p, Pixel q)  { return !(p == q); }

// The largest absolute difference over the four bytes, alpha included.
int ColorChannelDistance(Pixel p, Pixel q);

#if !defined(_WIN64)
static_assert(sizeof(Pixel) == 4, "a pixel is 4 bytes");
#endif

}
