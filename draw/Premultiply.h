// The premultiplication kernels: straight pixels to premultiplied ones and back, over a row or over a
// whole buffer. Premultiplying takes c * m >> 8 with m = a + (a >> 7), which maps alpha 0..255 onto
// 0..256 without division; unmultiplying takes min(255, T[a] * c >> 8) with T the reciprocal table.
#pragma once

#include "draw/Image.h"

namespace Jov {

// 256 ints, T[a] = 65536 / a for a = 1..255 (T[0] = 0), filled on first use.
const int* ReciprocalTable();

// Each returns the kind it saw: IMAGE_OPAQUE when every alpha was 255, IMAGE_MASK when every alpha was
// 0 or 255, else IMAGE_ALPHA. dst may equal src.
ImageKind PremultiplyPixels(Pixel* dst, const Pixel* src, int n);
// Alpha 0 gives zero channels; alpha 255 leaves the pixel as it is.
ImageKind UnpremultiplyPixels(Pixel* dst, const Pixel* src, int n);

// The kernel over the whole buffer unless its kind is IMAGE_OPAQUE or IMAGE_EMPTY; the kind is kept.
void PremultiplyInPlace(PixelBuffer& b);
void UnpremultiplyInPlace(PixelBuffer& b);

// The image itself when its kind is IMAGE_EMPTY or IMAGE_OPAQUE; otherwise a new image of the same
// size and spots through the kernel, whose kind is the one the kernel saw.
Image Premultiplied(const Image& img);
Image Unpremultiplied(const Image& img);

}
