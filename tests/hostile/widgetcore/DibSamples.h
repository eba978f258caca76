// "dib" blocks as other programs write them: every bit depth, colour tables with and without a count,
// bit-field masks after a 40-byte header or inside a V4/V5 one, rows in either order. The pixel bytes
// are a fixed pseudo-random pattern, so every palette entry and mask bit shows.
#pragma once

#include "foundation/String.h"

#include <windows.h>

namespace JovHostile {

struct DibSpec {
    int   bits;
    int   width;
    int   height;        // negative: rows top-down
    int   headerSize;    // 40, sizeof(BITMAPV4HEADER) or sizeof(BITMAPV5HEADER)
    DWORD compression;   // BI_RGB or BI_BITFIELDS
    int   colorsUsed;    // biClrUsed
};

struct DibBlock {
    Jov::String block;
    int         bitsOffset;   // where the pixel rows start
};

// Masks, when asked, are 5-6-5 for 16 bits and blue-green-red swapped for 32 bits.
DibBlock MakeDib(const DibSpec& spec);

extern const DibSpec dibSpecs[];
extern const int dibSpecCount;

}
