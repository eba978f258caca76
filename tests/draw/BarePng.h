// libpng called directly, as a program without this library would: the reference the PNG reader is
// checked and timed against, and the baseline of the writer's benchmark. Plain C data throughout, as
// libpng's error jumps require.
#pragma once

#include <cstddef>

namespace JovTest {

// The whole image as straight r, g, b, a bytes (malloc'ed; free it), through the transforms the reader
// uses: 16 bits stripped, no gamma, palettes and grey expanded, tRNS expanded to alpha. Null on any
// libpng error.
unsigned char* BareDecodeRgba(const unsigned char* data, size_t size, int* width, int* height);

// Straight r, g, b, a rows (width * 4 bytes each) as an 8-bit RGBA PNG (malloc'ed; free it); null on
// an error.
unsigned char* BareEncodeRgba(const unsigned char* rgba, int width, int height, size_t* size);
// 8-bit palette indexes (width bytes per row) with a palette of 256 r, g, b triples, likewise.
unsigned char* BareEncodeIndexed(const unsigned char* indexes, const unsigned char* palette, int width, int height,
                                 size_t* size);

}
