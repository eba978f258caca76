// SmallArena: cuts small requests from 4 KB heap blocks with byte granularity (no alignment) and
// frees everything at once with Clear; requests of 1 KB and more get blocks of their own. Unlike a
// pool, single pieces are never released.
#pragma once

#include "Vector.h"

namespace Jov {

class SmallArena : NoCopy {
public:
    SmallArena() : next_(nullptr), end_(nullptr) {}
    ~SmallArena() { Clear(); }

    // n bytes, not aligned; a negative n counts as 0.
    void* Alloc(int n);
    // Releases every block; pieces handed out before are invalid afterwards.
    void  Clear();

private:
    Vector<void*> blocks_;
    Vector<void*> bigBlocks_;
    char*         next_;
    char*         end_;
};

}
