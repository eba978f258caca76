/*
 * Decides which object sizes are cached as images, and builds the key and the image for them.
 */
#include "ObjectImageMaker.h"

#include <cstring>

namespace Jov {

bool CachesObjectImage(Size zoomed)
{
    return zoomed.cx <= MAX_CACHED_OBJECT_SIDE && zoomed.cy <= MAX_CACHED_OBJECT_SIDE;
}

String RichObjectImageMaker::CacheKey() const
{
    // Fields are copied one by one into a packed array, so no struct padding with undefined
    // content can make equal keys differ.
    char key[sizeof(uint64) + 2 * sizeof(int) + sizeof(intptr_t)];
    char* p = key;
    memcpy(p, &object.serial, sizeof(uint64));
    p += sizeof(uint64);
    memcpy(p, &size.cx, sizeof(int));
    p += sizeof(int);
    memcpy(p, &size.cy, sizeof(int));
    p += sizeof(int);
    memcpy(p, &context, sizeof(intptr_t));
#if !defined(_WIN64)
    static_assert(sizeof(key) == 20, "the key of an object image is 20 bytes");
#endif
    return String(key, int(sizeof(key)));
}

Image RichObjectImageMaker::Produce() const
{
    return object.ToImage(size, context);
}

}
