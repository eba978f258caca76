/*
 * Small requests advance next_ towards end_ within the current block, and both vectors record what
 * Clear must free.
 */
#include "SmallArena.h"

namespace Jov {

#if !defined(_WIN64)
static_assert(sizeof(SmallArena) == 32, "two block vectors, next and end");
#endif

enum { ArenaBlockSize = 4096, ArenaBigRequest = 1024 };

void* SmallArena::Alloc(int n)
{
    if (n < 0)
        n = 0;   // a negative size must not move next back over pieces handed out before
    if (n >= ArenaBigRequest) {
        void* block = AllocMemory(size_t(n));
        bigBlocks_.Add(block);
        return block;
    }
    // The comparison includes equality: with 100 bytes left, a request for 100 opens a new block
    // and leaves those bytes unused. It also makes the first call allocate, even for n = 0.
    if (end_ - next_ <= n) {
        char* block = static_cast<char*>(AllocMemory(ArenaBlockSize));
        blocks_.Add(block);
        next_ = block;
        end_ = block + ArenaBlockSize;
    }
    void* p = next_;
    next_ += n;
    return p;
}

void SmallArena::Clear()
{
    for (void* block : blocks_)
        ReleaseMemory(block);
    for (void* block : bigBlocks_)
        ReleaseMemory(block);
    blocks_.Clear();
    bigBlocks_.Clear();
    next_ = nullptr;
    end_ = nullptr;
}

}
