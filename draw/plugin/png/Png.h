// PNG, the one image file format of the system, through libpng. PNGRaster decodes row by row and is the
// format registered for "load any image" (StreamRaster::ReadImage); PNGEncoder writes any image as a
// paletted, RGB or RGBA file. libpng's own types stay out of this header.
#pragma once

#include "draw/RasterEncoder.h"
#include "draw/StreamRaster.h"

namespace Jov {

struct PngDecoder;
struct PngWriter;

class PNGRaster : public StreamRaster {
public:
    PNGRaster();
    ~PNGRaster() override;

    // Reads the header. Refuses data that is not PNG, images whose pixels would pass 2 GB, and images
    // that declare more data than the rest of a stream of known size could inflate to.
    bool         Prepare() override;
    // (0, 0) before Prepare.
    Size         GetSize() override;
    Properties   GetProperties() override;
    // A damaged file fails the raster at the row where libpng finds it; that row and every later one
    // are zero rows, fetched without libpng. A row before the last one read starts decoding again;
    // an interlaced image is decoded whole on the first fetch.
    Row          FetchRow(int y) override;
    const Pixel*       PaletteData() override;
    const PixelLayout* PixelLayoutOf() override;

private:
    PngDecoder* decoder_;

    Row ZeroRow();
};

class PNGEncoder : public StreamRasterEncoder {
public:
    // bits per pixel 1, 2, 4 or 8 write a palette, more write RGB (kind IMAGE_OPAQUE) or RGBA. A mask
    // image (IMAGE_MASK) in a palette reserves the last index for its transparent pixels.
    PNGEncoder(int bitsPerPixel = 32, int kind = IMAGE_ALPHA, bool interlace = false);
    ~PNGEncoder() override;

    // 0 above 8 bits; else 2^bits, less the reserved entry unless the image is opaque or 1 bit deep.
    int  PaletteSize() override;
    // A libpng error (a width above its limit of 1,000,000, say) puts the stream in its error state.
    void Begin(Size size) override;
    void PutRawRow(const byte* row) override;

private:
    int        bitsPerPixel_;
    int        kind_;
    bool       interlace_;
    PngWriter* writer_;

    void Fail();
};

}
