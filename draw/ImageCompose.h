// Rectangles of images: copying and compositing a source rectangle onto a buffer or an image,
// cropping and extending, an image's colours with another's alpha, and cross-fades. Every operation
// makes a new image (the arguments never change); results keep the first argument's hot spot and
// second spot unless a line says otherwise.
#pragma once

#include "draw/Image.h"
#include "draw/RasterEncoder.h"

namespace Jov {

// A row kernel of PixelKernels.h taking (dst, src, n).
typedef void (*PixelRowKernel)(Pixel* dst, const Pixel* src, int n);

// Fits a copy of srect of src to the buffer at p: a negative p.x or p.y moves srect's left or top on
// by as much and becomes 0, srect is cut to the source image, and the size is the smaller of what the
// buffer has right of and below p and srect's size, per axis (not positive: nothing to copy).
Size ClipCopyRect(const PixelBuffer& dst, Point& p, const Image& src, Rect& srect);
// The kernel on every row of the fitted copy.
void DstSrcOp(PixelBuffer& dst, Point p, const Image& src, const Rect& srect, PixelRowKernel kernel);

void CopyImageRect(PixelBuffer& dst, Point p, const Image& src, const Rect& srect);
// Premultiplied over: the source covers the destination by its alpha.
void OverImageRect(PixelBuffer& dst, Point p, const Image& src, const Rect& srect);
// Straight over an opaque straight destination.
void OverStraightImageRect(PixelBuffer& dst, Point p, const Image& src, const Rect& srect);
// The same on an image: dst is replaced by the result.
void CopyImageRect(Image& dst, Point p, const Image& src, const Rect& srect);
void OverImageRect(Image& dst, Point p, const Image& src, const Rect& srect);
void OverStraightImageRect(Image& dst, Point p, const Image& src, const Rect& srect);

// The part of the image inside r: the image itself for the whole image, the empty image when r misses
// it. The result has no spots.
Image Crop(const Image& img, const Rect& r);
Image Crop(const Image& img, int x, int y, int cx, int cy);
// The rows of the raster's part inside r, cut to the raster, into the encoder.
void  CropRaster(RasterEncoder& target, Raster& src, const Rect& r);
// A cx x cy image with the source at its top-left corner, cut to it; transparent elsewhere. The empty
// image for a negative side or a size beyond 2 GB.
Image ExtendImage(const Image& img, int cx, int cy);
// Over the common size: the colour bytes of colours with the alpha byte of alpha.
Image MaskFromAlpha(const Image& colours, const Image& alpha);
// Over the common size: rows above from come from a, rows from to on from b, and the rows between
// blend linearly from a to b (from >= to: a above to, b from there on).
Image CrossFadeVert(const Image& a, const Image& b, int from, int to);
// The same across columns: what fading both images turned clockwise and turning the result back
// gives, so of two images of different heights the taller one gives its bottom rows.
Image CrossFadeHorz(const Image& a, const Image& b, int from, int to);

}
