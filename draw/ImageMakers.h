// The image makers of the made-image cache and the cached forms built on them: rescaled images,
// contrast variants, fades, and the images of disabled widgets. Keys are raw little-endian bytes
// without separators; an image stands in them by its 64-bit serial number (0 for the empty image).
#pragma once

#include "draw/ImageCache.h"

namespace Jov {

// fn(image); key: the serial, then fn's address in the bytes of a pointer (keys live in memory only).
struct SimpleImageMaker : ImageMaker {
    SimpleImageMaker(Image (*fn)(const Image&), const Image& image) : fn(fn), image(image) {}

    String CacheKey() const override;
    Image  Produce() const override;

    Image (*fn)(const Image&);
    Image image;
};

// MakeFadeImage(size, colour); key: size.cx, size.cy and the colour word (12 bytes).
struct FadeOutMaker : ImageMaker {
    FadeOutMaker(Size size, Color colour) : size(size), colour(colour) {}

    String CacheKey() const override;
    Image  Produce() const override;

    Size  size;
    Color colour;
};

// ResizeImage(image, size, src); key: src's left, top, right, bottom, size.cx, size.cy, then the
// serial (32 bytes).
struct sCachedRescale : ImageMaker {
    sCachedRescale(const Rect& src, Size size, const Image& image) : src(src), size(size), image(image) {}

    String CacheKey() const override;
    Image  Produce() const override;

    Rect  src;
    Size  size;
    Image image;
};

// Contrast(image, amount + 256); key: amount, then the serial (12 bytes).
struct sCachedContrast : ImageMaker {
    sCachedContrast(int amount, const Image& image) : amount(amount), image(image) {}

    String CacheKey() const override;
    Image  Produce() const override;

    int   amount;
    Image image;
};

// The whole image, or its part src, rescaled to size through the cache; the image itself when size is
// its own size and src the whole image.
Image CachedResize(const Image& img, Size size);
Image CachedResize(const Image& img, Size size, const Rect& src);
Image CachedResizePaintOnly(const Image& img, Size size);
Image CachedResizePaintOnly(const Image& img, Size size, const Rect& src);
// The image itself for amount 0.
Image CachedContrast(const Image& img, int amount);
// A fade of the colour from transparent at the left to nearly opaque at the right, cached.
Image FadeImage(Size size, Color c);
Image FadeImage(int cx, int cy, Color c);
// Column x of a cx-wide fade has alpha x * 255 / cx; the empty image for a side of 0 or below.
Image MakeFadeImage(Size size, Color c);
// Enabled: the image itself; disabled: etched in the classic look (LookGuiStyle 1), else faded, cached.
Image ImageForState(const Image& image, bool disabled);
// Greyed most of the way (GrayscaleAmount 200) at a third of its alpha.
Image FadedImage(const Image& img);

}
