// Image looks: an image painted into a rectangle of any size as nine pieces cut by its hot spots. The
// four corners keep their size, the four edges stretch along their edge and the centre stretches, is
// tiled, or is filled when it is one opaque colour. Stretched pieces come from the made-image cache,
// so repainting at a size already seen rescales nothing; a piece larger than the target's visible
// rectangle is made only where the target shows it.
#pragma once

#include "draw/ImageCache.h"
#include "draw/Look.h"

namespace Jov {

// ResizeImage(image, size, src); key: the serial, then size.cx, size.cy, src.left, src.right, src.top
// and src.bottom (32 bytes).
struct ChImageMaker : ImageMaker {
    ChImageMaker(Size size, const Rect& src, const Image& image) : size(size), src(src), image(image) {}

    String CacheKey() const override;
    Image  Produce() const override;

    Size  size;
    Rect  src;
    Image image;
};

// The image branch of StandardLookFunction: margins from the hot spots, opacity, painting.
Value ImageLookOp(Draw& w, const Rect& r, const Image& img, int op);

// src of the image stretched to cx x cy at (x, y), through the cache; nothing for a side of 0 or below.
// Of a piece larger than the target's visible rectangle only the part shown is made (when the target
// confirms that the rest does not show), keyed by that part too.
void PaintStretchedImagePart(Draw& w, int x, int y, int cx, int cy, const Image& img, const Rect& src);
void PaintStretchedImagePart(Draw& w, const Rect& r, const Image& img, const Rect& src);

// 0 when a.left is Null; else bit 0 when every row of a (cut to the image) equals its first row, bit 1
// when every column equals its first column. 3: the whole area is one pixel value.
int  ClassifyImageArea(const Image& img, const Rect& a);
// Pixels (x1, y + i) and (x2, y + i) equal for i in [0, count); false when a pixel lies outside.
bool ImageColumnsEqual(const Image& img, int x1, int x2, int y, int count);
bool ImageColumnsEqual(const Image& img, int x1, int x2);

}
