// The encoder base: starting an image, palettes and the conversion of each row to the raw layout.
#include "RasterEncoder.h"

#include <cstring>

namespace Jov {

// Turns Pixel rows into raw rows of the subclass's layout and hands them on one by one. Start lets
// Begin choose the layout and then sizes the raw row. PutRow converts through the palette lookup,
// patches in the transparent index and calls PutRawRow; one raw buffer serves all converted rows
// of an image.
RasterEncoder::RasterEncoder() : size_(0, 0), currentRow_(nullptr), rawRowBytes_(0), transparentIndex_(-1)
{
    layout_.SetPremultipliedRgba();
}

RasterEncoder::~RasterEncoder()
{
}

void RasterEncoder::Start(Size size)
{
    size_ = Size(size.cx < 0 ? 0 : size.cx, size.cy < 0 ? 0 : size.cy);
    ownRow_.Alloc(size_.cx, ZeroPixel());
    currentRow_ = ownRow_.Get();
    // Begin runs after the own row exists, so that the subclass may redirect it with
    // SetCurrentRow, and before RowBytes, which needs the final layout.
    Begin(size_);
    rawRow_.Clear();
    rawRowBytes_ = layout_.RowBytes(size_.cx);
}

void RasterEncoder::MakePalette()
{
    if (!palette_.Get())
        palette_.Alloc(256, ZeroPixel());
}

void RasterEncoder::SetPaletteFrom(const Pixel* palette)
{
    int n = PaletteSize();
    if (n <= 0 || !palette)
        return;
    MakePalette();
    // memmove, because the caller may pass back what GreyPalette returned, which is this same
    // block.
    memmove(palette_.Get(), palette, size_t(n) * sizeof(Pixel));
    BuildPaletteLookup(palette_.Get(), n, lookup_.IsEmpty() ? lookup_.CreateNew() : *lookup_);
}

void RasterEncoder::SetPaletteFrom(Raster& raster)
{
    int n = PaletteSize();
    if (n <= 0)
        return;
    MakePalette();
    const Pixel* own = raster.PaletteData();
    if (own && raster.PaletteSize() == n)
        memcpy(palette_.Get(), own, size_t(n) * sizeof(Pixel));
    else
        BuildPalette(raster, palette_.Get(), n);
    BuildPaletteLookup(palette_.Get(), n, lookup_.IsEmpty() ? lookup_.CreateNew() : *lookup_);
}

const Pixel* RasterEncoder::GreyPalette()
{
    if (!palette_.Get()) {
        MakePalette();
        int n = PaletteSize();
        for (int i = 0; i < n && n > 1; i++) {
            // With n = 4 the levels are 0, 85, 170 and 255; the n > 1 test keeps the divisor from
            // being 0.
            byte level = byte(i * 255 / (n - 1));
            palette_[i] = Pixel{ level, level, level, level };
        }
    }
    return palette_.Get();
}

void RasterEncoder::SetCurrentRow(Pixel* row)
{
    currentRow_ = row;
    ownRow_.Clear();
}

void RasterEncoder::MarkTransparent(byte* raw, const Pixel* row) const
{
    int bits = layout_.BitsPerPixel();
    bool highFirst = layout_.type & PixelLayout::OTHER_ORDER;
    int mask = (1 << bits) - 1;
    int t = transparentIndex_;
    for (int i = 0; i < size_.cx; i++) {
        int64 bit = int64(i) * bits;
        byte& b = raw[bit >> 3];
        // At 4 bits, pixel 2 starts at bit 8, in byte 1: shift 4 when the high bits come first,
        // else 0.
        int shift = highFirst ? 8 - bits - int(bit & 7) : int(bit & 7);
        int index = b >> shift & mask;
        // With t = 15, a pixel of alpha 100 gets 15, and an opaque one that matched 15 gets 14.
        int want = row[i].a < 128 ? t : index == t ? t - 1 : index;
        b = byte((b & ~(mask << shift)) | want << shift);
    }
}

void RasterEncoder::PutRow(const Pixel* row)
{
    if (layout_.IsPixelIdentity()) {
        PutRawRow(reinterpret_cast<const byte*>(row));
        return;
    }
    if (!rawRow_.Get())
        rawRow_.Alloc(rawRowBytes_, 0);
    layout_.WriteRow(rawRow_.Get(), row, size_.cx, lookup_.Get());
    if (transparentIndex_ >= 0 && layout_.PaletteCount())
        MarkTransparent(rawRow_.Get(), row);
    PutRawRow(rawRow_.Get());
}

}
