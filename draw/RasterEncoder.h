// RasterEncoder: the sink side of rasters. It is given an image size, then one Pixel row at a time,
// converts each row to its own PixelLayout (choosing palette indexes for paletted layouts) and hands the
// raw row to the subclass. ImageEncoder collects the rows into an Image, in place when the caller
// fills CurrentRow(); StreamRasterEncoder writes an image file to a Stream.
#pragma once

#include "draw/Palette.h"
#include "draw/Raster.h"
#include "foundation/Holders.h"

namespace Jov {

class Stream;

class RasterEncoder : NoCopy {
public:
    RasterEncoder();

    // Palette entries the layout wants; 0 for none.
    virtual int  PaletteSize()                  { return 0; }
    // An image of this size starts; the subclass sets its layout here.
    virtual void Begin(Size size) = 0;
    // One row in the encoder's layout.
    virtual void PutRawRow(const byte* row) = 0;
    virtual ~RasterEncoder();

    void Start(Size size);
    void Start(int cx, int cy)                  { Start(Size(cx, cy)); }
    void Start(Size size, const Pixel* palette) { SetPaletteFrom(palette); Start(size); }
    void Start(Size size, Raster& paletteSource) { SetPaletteFrom(paletteSource); Start(size); }

    // PaletteSize() entries and their lookup. From a raster: its own palette when it has exactly that
    // many entries, else one built from its pixels.
    void SetPaletteFrom(const Pixel* palette);
    void SetPaletteFrom(Raster& raster);
    // The palette; a grey ramp of PaletteSize() entries when none was set.
    const Pixel* GreyPalette();

    // The row the caller fills before PutCurrentRow; it may be pointed elsewhere.
    Pixel* CurrentRow()                         { return currentRow_; }
    void   SetCurrentRow(Pixel* row);
    // Rows go unchanged to PutRawRow when the layout is the Pixel layout itself.
    void   PutRow(const Pixel* row);
    void   PutCurrentRow()                      { PutRow(currentRow_); }

    Size               GetSize() const          { return size_; }
    const PixelLayout& GetLayout() const        { return layout_; }

protected:
    void SetLayout(const PixelLayout& layout)   { layout_ = layout; }
    // Pixels with alpha below 128 are written as this palette index, and no other pixel is (those
    // that would be take the index below); -1 for none.
    void SetTransparentIndex(int index)         { transparentIndex_ = index; }

private:
    Size                size_;
    Pixel*              currentRow_;
    HeapBuffer<byte>    rawRow_;
    int                 rawRowBytes_;
    HeapBuffer<Pixel>   ownRow_;
    HeapBuffer<Pixel>   palette_;          // 256 entries once made
    One<PaletteLookup>  lookup_;
    PixelLayout         layout_;
    int                 transparentIndex_;

    void MakePalette();
    void MarkTransparent(byte* raw, const Pixel* row) const;
};

// The rows as an Image.
class ImageEncoder : public RasterEncoder {
public:
    ImageEncoder() : rows_(0) {}

    void Begin(Size size) override;
    void PutRawRow(const byte* row) override;

    // The image of the rows put, zero in the rows never put; the buffer is handed over, so a second
    // call gives the empty image.
    operator Image();

private:
    PixelBuffer buffer_;
    int         rows_;
};

// An image file written to a stream; the subclass is the file format.
class StreamRasterEncoder : public RasterEncoder {
public:
    StreamRasterEncoder() : stream_(nullptr), dots_(0, 0), hotSpot_(0, 0) {}

    // Every row of the raster, with its dots and hot spot; nothing for a raster with a side of 0.
    void   Encode(Stream& s, Raster& raster);
    void   Encode(Stream& s, const Image& img);
    String EncodeToString(Raster& raster);
    String EncodeToString(const Image& img);
    // False when the file cannot be created or written.
    bool   EncodeToFile(const String& path, Raster& raster);
    bool   EncodeToFile(const String& path, const Image& img);

    // The stream of the image being encoded; none before Encode.
    bool    HasStream() const                   { return stream_; }
    Stream& GetStream()                         { return *stream_; }
    Size    GetDots() const                     { return dots_; }
    Point   GetHotSpot() const                  { return hotSpot_; }

private:
    Stream* stream_;
    Size    dots_;
    Point   hotSpot_;
};

}
