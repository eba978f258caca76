// BitSet: a growable set of bits stored in 32-bit words (bit i is bit i & 31 of word i >> 5).
// Unlike std::vector<bool> it grows on Set alone, and reading past its words gives false without
// allocating.
#pragma once

#include "Types.h"

namespace Jov {

class BitSet : public Moveable<BitSet> {
public:
    BitSet() : capacity_(0), words_(nullptr) {}
    BitSet(BitSet&& src) : capacity_(src.capacity_), words_(src.words_) { src.capacity_ = 0; src.words_ = nullptr; }
    BitSet(const BitSet&) = delete;
    ~BitSet()                              { Clear(); }

    BitSet& operator=(BitSet&& src);
    BitSet& operator=(const BitSet&) = delete;

    // Grows to 2 x (i >> 5) + 1 words when word i >> 5 is missing; a negative i does nothing.
    void Set(int i, bool b);
    void Set(int i, bool b, int n)         { for (int k = 0; k < n; k++) Set(i + k, b); }
    bool Get(int i) const
    {
        int w = i >> 5;
        return i >= 0 && w < capacity_ && (words_[w] >> (i & 31)) & 1;
    }
    bool operator[](int i) const           { return Get(i); }
    void Clear();

    int  GetWordCount() const              { return capacity_; }

private:
    int    capacity_;   // in 32-bit words
    dword* words_;
};

}
