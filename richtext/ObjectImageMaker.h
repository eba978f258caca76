// Embedded objects in the image cache: which zoomed sizes are rendered into a cached image at all, and
// RichObjectImageMaker, an object rendered at one size and context as the cache keeps it. Its key is
// the object's serial, the size and the context in their in-memory bytes, so two copies of one object
// share a rendering and any change of the object (a new serial) misses.
#pragma once

#include "richtext/RichObject.h"

#include "draw/ImageCache.h"

namespace Jov {

// An object whose zoomed size exceeds this on a side is painted directly, never rendered into an
// image for the image cache: sizes come from outside text.
enum { MAX_CACHED_OBJECT_SIDE = 4096 };

// Whether an object of this zoomed size goes through the image cache: neither side above the limit.
bool CachesObjectImage(Size zoomed);

struct RichObjectImageMaker : ImageMaker {
    RichEmbed object;
    Size      size;
    intptr_t  context = 0;

    // serial (8 bytes), size.cx, size.cy (4 each) and context (4 bytes in the 32-bit build, 8 in the
    // 64-bit one), little-endian.
    String CacheKey() const override;
    Image  Produce() const override;
};

}
