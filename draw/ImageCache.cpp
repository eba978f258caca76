// The made-image cache and its adapting limit.
#include "ImageCache.h"
#include "ImageData.h"

#include "services/ProcessHooks.h"

#include <algorithm>

namespace Jov {

namespace {

// Zero until the first request. MakeCachedImage only raises it; SetImageCacheLimit is the one way
// to lower it.
int imageCacheLimit;

}

String scImageMaker::Key() const
{
    return maker->CacheKey();
}

int scImageMaker::Make(Image& object) const
{
    object = maker->Produce();
    if (!paint_only)
        return object.GetPixelCount() + 100;
    // The mark takes effect only while object is the sole holder of its pixels, so it is set here,
    // before the image is handed to anyone else. An image the maker also keeps stays unmarked but
    // still gets the higher weight.
    SetPaintOnly(object);
    return object.GetPixelCount() + 20000;
}

LRUCache<Image, String>& ImageCache()
{
    static LRUCache<Image, String> cache;
    return cache;
}

Image MakeCachedImage(const ImageMaker& m, bool paint_only)
{
    LRUCache<Image, String>& cache = ImageCache();
    // A copy: the entry may be evicted below, one made image alone can pass the limit.
    Image result = cache.Get(scImageMaker(m, paint_only));
    int64 used = int64(cache.GetFoundSize()) + cache.GetNewSize();
    // With a limit of 5000, 12000 used and a maximum of 10000, the limit becomes 10000. Capping in
    // int64 first keeps the cast to int in range.
    imageCacheLimit = std::max(imageCacheLimit, int(std::min(used, int64(GetImageCacheMax()))));
    cache.EvictTo(imageCacheLimit);
    return result;
}

Image MakeCachedImage(const ImageMaker& m)
{
    return MakeCachedImage(m, false);
}

Image MakeCachedImagePaintOnly(const ImageMaker& m)
{
    return MakeCachedImage(m, true);
}

void SetPaintOnly(Image& img)
{
    ImageData* data = ImageData::Of(img);
    if (data && data->refCount == 1)
        data->paintOnly = true;
}

void NewImageCacheGeneration()
{
    ImageCache().NewGeneration();
}

void ClearImageCache()
{
    ImageCache().Clear();
}

void SetImageCacheLimit(int limit)
{
    imageCacheLimit = limit;
}

}
