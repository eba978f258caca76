// 3 x 3 neighbourhood filters: every output pixel is computed from the nine pixels around the same
// input position, edges repeating their outermost pixel. Filters run row by row from a Raster into a
// RasterEncoder, holding three input rows, so a picture of any height passes through once. The etch
// filter gives disabled icons of the classic look their embossed grey; the sharpen filter stresses
// edges.
#pragma once

#include "draw/RasterEncoder.h"

namespace Jov {

class ImageFilter9 {
public:
    // rows[0], rows[1] and rows[2] each point at three pixels (left, centre, right) of the row above,
    // the row itself and the row below; the result is the new centre pixel.
    virtual Pixel operator()(const Pixel* rows[3]) = 0;
    virtual ~ImageFilter9() {}
};

// On straight colours: a dark opaque centre turns grey (128, 128, 128); otherwise a dark opaque pixel
// above-left casts white, and everything else becomes transparent. Dark is b + g + r < 500, opaque an
// alpha above 128.
class sEtchFilter : public ImageFilter9 {
public:
    Pixel operator()(const Pixel* rows[3]) override;
};

// Each channel, alpha included: (64 * (256 + amount) * centre - amount * s) >> 14 held to 0..255, s
// the neighbours weighted 7 at the corners and 9 at the sides (64 in all). Amount 0 keeps the image.
class sSharpenFilter : public ImageFilter9 {
public:
    explicit sSharpenFilter(int amount) : amount(amount) {}

    Pixel operator()(const Pixel* rows[3]) override;

    int amount;
};

// One output row of cx pixels from the rows above, at and below it (cx of 0 writes nothing).
void  FilterRow(Pixel* out, int cx, const Pixel* const rows[3], ImageFilter9& filter);
// Starts the encoder with the raster's size and writes one row per raster row, each as soon as it is
// made; the first row takes row 0 as the row above it and the last its own as the row below.
void  Filter(RasterEncoder& target, Raster& src, ImageFilter9& filter);
Image Filter(const Image& img, ImageFilter9& filter);

// The etch filter on the image's straight colours, premultiplied again.
Image EtchedImage(const Image& img);
Image Sharpen(const Image& img, int amount);

}
