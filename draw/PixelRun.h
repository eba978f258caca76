// The run-length form of opaque-or-transparent pixel rows and the packed image-list entry built on
// it. A row is a sequence of codes: literal opaque pixels (3 bytes each, blue, green, red), a repeated
// opaque pixel, a run of transparent pixels, or the end of the row. Unlike the zlib blocks of an image
// list it keeps no partial alpha: it suits masks, icons and cursors with hard edges.
#pragma once

#include "draw/Pixel.h"
#include "foundation/String.h"

namespace Jov {

// Code bytes: 0x00 and 0x80 end the row (the rest is transparent); 0x01-0x7F: that many literal
// pixels follow; 0x81-0xBF: (code & 0x3F) copies of the pixel that follows; 0xC0-0xFF: (code & 0x3F)
// transparent pixels.
enum {
    PIXEL_RUN_END         = 0x00,
    PIXEL_RUN_REPEAT      = 0x80,
    PIXEL_RUN_TRANSPARENT = 0xC0,
    PIXEL_RUN_MAX         = 0x3F,   // the longest run the packer writes
};

// Decodes one row of cx pixels into dst, never writing past dst[cx - 1] (a run is cut to the pixels
// left); opaque pixels get alpha 255. Returns the position after the row's codes: a cut literal run
// still counts all of its bytes.
const byte* UnpackPixelRun(Pixel* dst, const byte* src, int cx);

// Codes n pixels: alpha 0 gives transparent runs, a pixel equal to the next one (all four bytes) a
// repeat run, any other a literal run; runs are at most 63 pixels and no end code is written. Alpha
// values other than 0 are not kept.
String PackPixelRun(const Pixel* src, int n);

// The packed entry of one image of a list without blocks: fields in this order and unaligned (23
// bytes in the 32-bit build), as the compiled-in tables lay them out. Rows beyond storedRows are
// transparent.
#pragma pack(push, 1)
struct ImageListEntry {
    const byte* const* rows;        // one run-length row per stored row
    short              storedRows;
    byte               unused;
    int                cx;
    int                cy;
    int                hotSpot[2];      // x, y
};
#pragma pack(pop)

#if !defined(_WIN64)
static_assert(sizeof(ImageListEntry) == 23, "the packed entry is 23 bytes");
#endif

}
