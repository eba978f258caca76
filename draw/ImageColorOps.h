// Colour operations on whole images: grey levels, contrast, tinting, level stretching, one colour with
// the image's alpha, a colour key, and taking a glyph off a button face. Each keeps the image's size,
// alpha, hot spot and second spot and makes a new image. Also the row and column queries the theme
// analysis asks.
#pragma once

#include "draw/Image.h"

namespace Jov {

// Every channel the luma of the pixel, on the premultiplied values.
Image Grayscale(const Image& img);
// The channels k / 256 of the way towards the luma (k 0..256).
Image GrayscaleAmount(const Image& img, int k);
// The straight channels pushed away from 128 by k / 256; 256 keeps an opaque image.
Image Contrast(const Image& img, int k);
// The straight channels k / 256 of the way towards c scaled by the pixel's luma.
Image Colorize(const Image& img, Color c, int k);
// The luma levels stretched so that k / 256 of the pixels, taken alternately from the darkest and the
// lightest, fall outside; the image itself when nothing is to stretch.
Image Equalight(const Image& img, int k);
// c in every pixel, with the pixel's alpha.
Image SetColorKeepAlpha(const Image& img, Color c);
// Pixels whose colour bytes are c's become transparent.
Image ColorToTransparent(const Image& img, Color c);
// The background of a face with a glyph on it: inside a margin of min(cx, cy) / 5 (at most 5) each row
// is interpolated between the pixels just outside the margin. ink gets the colour of the pixel that
// differed most (LookDisabledText when none differed by more than 30), factor the mean difference of
// those that did (0 when none). An image too small for a margin comes back as it is.
Image Unglyph(const Image& img, Color& ink, double& factor);
Image Unglyph(const Image& img, Color& ink);
Image Unglyph(const Image& img);

// Rows y1 and y2 have the same bytes, over all columns or over [x1, x2) cut to the image; false for a
// row outside the image.
bool RowsEqual(const Image& img, int y1, int y2);
bool RowsEqual(const Image& img, int y1, int y2, int x1, int x2);
// Every pixel of column x from row 1 down is opaque white; false for a column outside the image.
bool IsColumnWhite(const Image& img, int x);

}
