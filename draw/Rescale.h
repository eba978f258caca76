// Image rescaling: a source rectangle of a Raster to any target size, row by row, so that it can feed an
// encoder or be drawn in bands. Separable and integer only: every target pixel comes from at most four
// pixels of at most four source rows, with weights totalling 256 per axis. Shrinking averages the
// covered area (equally weighted spaced samples for large ratios); enlarging interpolates between two
// neighbours along an S-shaped curve that keeps edges sharper than linear interpolation.
#pragma once

#include "draw/RasterEncoder.h"

namespace Jov {

// The target image, or the image itself when the size and the rectangle are the whole image.
Image ResizeImage(const Image& img, Size size, const Rect& src, Gate2<int, int> progress = Gate2<int, int>());
Image ResizeImage(const Image& img, Size size, Gate2<int, int> progress = Gate2<int, int>());
Image ResizeImage(const Image& img, int cx, int cy, Gate2<int, int> progress = Gate2<int, int>());

// The part (a rectangle within the target) of what ResizeImage(img, size, src) makes, pixel for pixel
// as the whole has it, made without the rest.
Image ResizeImagePart(const Image& img, Size size, const Rect& src, const Rect& part);

// Starts the encoder and puts every target row; false when the gate (row, rows) answered true.
bool ResizeRaster(RasterEncoder& target, Size size, Raster& src, const Rect& srcRect,
                  Gate2<int, int> progress = Gate2<int, int>());

// The sampling map of one axis: {n target pixels, taps t (1-4), ints per entry, spacing of the
// four-sample mode times step}, then per target pixel the advance of the source position from the
// previous entry (the first from position 0) and t weights totalling `total`; in the four-sample mode
// (t = 4) only the advance, the four samples weighing the same. A target span given backwards mirrors
// the source. dstLo and dstHi come back as the target pixels the map covers; empty when there are none.
// Positions are kept in 64 bits: source extent times target extent passes the int range.
Vector<int> BuildSampleMap(int& dstLo, int& dstHi, int dstClipLo, int dstClipHi, int srcLo, int srcHi,
                           int srcClipLo, int srcClipHi, int step, int total);

// 1024 entries of the enlargement weight (0-255) by the position between two source pixels.
const byte* EnlargeCurve();

// One rescaling pass: target rows strictly top to bottom.
class Rescaler : NoCopy {
public:
    Rescaler();
    ~Rescaler();

    // Nothing for a target with a side of 0; the rectangle is clipped to the source.
    void Create(Size target, Raster& src, const Rect& srcRect);
    // Only the part of the target inside clip (a rectangle within the target): rows of its width,
    // from its top row on, each pixel as the whole target would have it.
    void Create(Size target, Raster& src, const Rect& srcRect, const Rect& clip);
    // The next target row; zero pixels after the last one, and outside the part the source covers.
    void GetRow(Pixel* out);

private:
    struct CachedRow {
        int         y;
        Raster::Row row;
    };

    Raster*           src_;
    Rect              clip_;                   // the part of the target made
    Vector<int>       horz_;
    Vector<int>       vert_;
    int               horzLo_, horzCount_;     // target pixels the horizontal map covers
    int               vertLo_, vertCount_;     // target rows the vertical map covers
    int               vertTaps_, vertEntry_, vertSpacing_;
    Vector<int>       ring_;                   // vertTaps_ rows of 4 ints per covered target pixel
    int               ringRows_[4];            // the source row in each ring slot, -1 for none
    int               y_;                      // the next target row
    int               vertAt_;                 // the next entry of the vertical map
    int               srcRow_;                 // the source row of the current entry
    CachedRow         cache_[4];
    int               cacheNext_;

    const Pixel* FetchSourceRow(int y);
    // The accumulated row in a ring slot, sampled from source row y unless the slot holds it already.
    int*         RingRow(int slot, int y);
};

}
