// The decoded-block cache that every image list shares, for the list code, its tests and benchmarks.
#pragma once

#include "draw/Image.h"
#include "foundation/Vector.h"

namespace Jov {

// The last block inflated, by its data pointer, with its images as decoded (before any
// premultiplication). One block for the whole process: using images of two blocks alternately
// inflates each again every time.
struct DecodedBlockCache {
    const byte*   data = nullptr;
    Vector<Image> images;
    int           inflations = 0;   // blocks inflated since the process started
};

DecodedBlockCache& GetDecodedBlockCache();

// The block's images, inflating it unless it is the one the cache holds.
const Vector<Image>& DecodeCachedBlock(const byte* data, int length);

// Empties the cache (the count stays); the next use of any block inflates it.
void ClearDecodedBlockCache();

}
