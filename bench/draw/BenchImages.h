// Pictures for the raster benchmarks: photo-like content (smooth gradients, soft shapes and a little
// noise), so that compression, palettes and rescaling meet what they meet in real images.
#pragma once

#include "draw/Image.h"

namespace JovBench {

// Opaque when alpha is false; otherwise alpha varies in bands across the picture.
inline Jov::Image PhotoImage(int cx, int cy, bool alpha = false)
{
    using namespace Jov;
    PixelBuffer b(cx, cy);
    unsigned noise = 2463534242u;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            int dx = x - cx / 3, dy = y - cy / 2;
            bool disc = dx * dx + dy * dy < cx * cy / 12;
            int r = disc ? 200 + (noise & 15) : x * 255 / cx;
            int g = disc ? 120 + (y * 60 / cy) : y * 255 / cy;
            int bl = (x + y) * 255 / (cx + cy) + (noise >> 28);
            int a = alpha ? 128 + 127 * ((x / 97 + y / 89) & 1) - (x * 64 / cx) : 255;
            b[y][x] = a * Color(r > 255 ? 255 : r, g, bl > 255 ? 255 : bl);
        }
    return Image(b);
}

}
