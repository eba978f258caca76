// BitSet growth.
#include "BitSet.h"

#include "Heap.h"

#include <cstring>

namespace Jov {

// Bits live in one heap block that Set replaces with a larger copy, Clear frees and move
// assignment hands over, leaving the source empty and still usable.
BitSet& BitSet::operator=(BitSet&& src)
{
    if (&src != this) {
        Clear();
        capacity_ = src.capacity_;
        words_ = src.words_;
        src.capacity_ = 0;
        src.words_ = nullptr;
    }
    return *this;
}

void BitSet::Set(int i, bool b)
{
    if (i < 0)
        return;
    int w = i >> 5;
    if (w >= capacity_) {
        // Allocating about twice the need keeps repeated growth rare: bit 100 in an empty set
        // gives w = 3 and 7 words.
        int n = 2 * w + 1;
        dword* words = static_cast<dword*>(AllocMemory(size_t(n) * sizeof(dword)));
        if (words_)
            memcpy(words, words_, size_t(capacity_) * sizeof(dword));
        memset(words + capacity_, 0, size_t(n - capacity_) * sizeof(dword));
        if (words_)
            ReleaseMemory(words_);
        words_ = words;
        capacity_ = n;
    }
    dword bit = dword(1) << (i & 31);
    if (b)
        words_[w] |= bit;
    else
        words_[w] &= ~bit;
}

void BitSet::Clear()
{
    if (words_)
        ReleaseMemory(words_);
    words_ = nullptr;
    capacity_ = 0;
}

}
