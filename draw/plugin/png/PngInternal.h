// The PNG reader's and writer's state and the libpng glue. Every function here that calls libpng sets
// its own setjmp point and keeps only plain C data in its frame: libpng reports errors by a longjmp,
// which on x86_64 would skip the destructors of any C++ object alive between setjmp and the jump.
#pragma once

#include "draw/plugin/png/Png.h"
#include "foundation/Holders.h"

#include <png.h>

namespace Jov {

struct PngDecoder {
    png_structp        png = nullptr;
    png_infop          info = nullptr;
    Raster::Properties properties;
    int                width = 0, height = 0;
    int                depth = 0, colorType = 0;
    bool               keyColor = false;    // a grey or RGB image whose tRNS colour becomes alpha 0
    PixelLayout        layout;
    Pixel              palette[256] = {};
    int                bits = 0;             // per raw pixel after the transforms
    int                rowBytes = 0;
    HeapBuffer<byte>   image;                // interlaced images, decoded whole
    HeapBuffer<png_bytep> rows;
    bool               interlaced = false;
    bool               imageRead = false;
    int                rowsRead = 0;
    int64              dataStart = 0;

    ~PngDecoder()      { Close(); }
    void Close();
};

struct PngWriter {
    png_structp      png = nullptr;
    png_infop        info = nullptr;
    int              height = 0;
    int              rowBytes = 0;
    int              rawRowBytes = 0;
    HeapBuffer<byte> row;
    HeapBuffer<byte> image;                  // interlaced images: every pass writes all rows again
    int              rowsWritten = 0;
    int              passes = 1;
    bool             failed = false;

    ~PngWriter();
};

// What the writer's header holds, prepared before libpng is called.
struct PngHeader {
    int        width, height, depth, colorType;
    bool       interlace;
    png_color  palette[256];
    int        paletteCount;                  // 0: no PLTE
    png_byte   transparency[256];
    int        transparencyCount;             // 0: no tRNS
    png_uint_32 xres, yres;                   // pixels per metre
};

// Creates the read struct on the stream and reads the header. False on any error.
bool PngOpen(PngDecoder& d, Stream& s);
// The transforms of the decoder's image, then the row size after them. False on a libpng error.
bool PngApplyTransforms(PngDecoder& d);
// count rows into the same buffer; the last one stays there.
bool PngReadRows(PngDecoder& d, byte* row, int count);
bool PngReadImage(PngDecoder& d);

// Creates the write struct on the stream and writes the header; sets the passes.
bool PngWriteHeader(PngWriter& w, Stream& s, const PngHeader& h);
// One row; after the last row of the first pass the other passes and the end.
bool PngWriteRow(PngWriter& w, const byte* row);

// floor(23622.047... / divisor * pixels), held to [0, INT_MAX]: dots (1/600 inch per metre) from pixels
// per metre when reading, pixels per metre from dots when writing.
int PngPhysicalProduct(double divisor, int pixels);

}
