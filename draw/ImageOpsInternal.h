// Shared by the image operations: the working copy every operation starts from, the size check of
// results whose size the caller chooses, and the byte keys of the image makers.
#pragma once

#include "draw/Image.h"

#include <cstring>

namespace Jov {

// b becomes a copy of the image's pixels with its hot spot and second spot; dots 0, kind unknown.
void CopyImageToBuffer(PixelBuffer& b, const Image& img);
// Both sides not negative and the pixels within the 2 GB an image may take.
bool FitsImage(int64 cx, int64 cy);

// The raw little-endian bytes of a maker's key, gathered first so that the String is made in one
// piece: a key is made on every request of the cache.
class KeyBytes {
public:
    template <class T>
    KeyBytes& operator<<(T v)
    {
        static_assert(sizeof(T) <= 8, "keys are made of scalars");
        if (length_ + int(sizeof(T)) <= int(sizeof(bytes_))) {
            memcpy(bytes_ + length_, &v, sizeof(T));
            length_ += int(sizeof(T));
        }
        return *this;
    }
    operator String() const                 { return String(bytes_, length_); }

private:
    char bytes_[32];
    int  length_ = 0;
};

}
