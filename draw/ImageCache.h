// The made-image cache: images derived from other images (rescaled look pieces, disabled icons, fades)
// are described by an ImageMaker, made on the first request and kept in one process-wide
// least-recently-used cache under the maker's key. Unlike a plain memo map its size limit adapts: it
// grows to what one generation (one batch of messages, one window paint) asked for, up to the maximum
// of SetImageCacheMax (services/ProcessHooks.h), and the widget core starts a new generation after
// each batch.
#pragma once

#include "draw/Image.h"
#include "foundation/LruCache.h"

namespace Jov {

// One derived image: its key (short raw bytes, the source image by its serial number, never its
// pixels) and how to make it. Makers that hold an image release it with themselves.
class ImageMaker {
public:
    virtual String CacheKey() const = 0;
    virtual Image  Produce() const = 0;
    virtual ~ImageMaker() {}
};

// The adapter through which every maker enters the cache, so the cache tells entries apart by the key
// string alone: makers of two classes with equal keys share an entry. An entry weighs its pixel count
// plus 100, or plus 20000 for a paint-only image.
struct scImageMaker : LRUCache<Image, String>::Maker {
    scImageMaker(const ImageMaker& maker, bool paint_only) : maker(&maker), paint_only(paint_only) {}

    String Key() const override;
    int    Make(Image& object) const override;

    const ImageMaker* maker;
    bool              paint_only;
};

// The cache, built on first use.
LRUCache<Image, String>& ImageCache();

// The cached image of the maker's key, made now when missing; then the cache is trimmed to its limit,
// which first grows to what this generation found and made (at most the maximum). The image is taken
// before the trimming, which may drop its entry.
Image MakeCachedImage(const ImageMaker& m, bool paint_only);
Image MakeCachedImage(const ImageMaker& m);
// For painting only: the image's pixels are dropped at its first GDI paint when the cache holds it
// alone.
Image MakeCachedImagePaintOnly(const ImageMaker& m);
// fn(image), through a SimpleImageMaker.
Image MakeCachedImage(const Image& image, Image (*fn)(const Image&));

// Marks the image paint-only when it is the only holder of its pixels; a shared image is left alone.
void SetPaintOnly(Image& img);
// A new generation: the found and made counters start from 0.
void NewImageCacheGeneration();
// Drops every cached image.
void ClearImageCache();
// The size the cache is trimmed to after the next request, unless that request raises it.
void SetImageCacheLimit(int limit);

}
