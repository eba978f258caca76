// Shared by the text types and their builders: the largest capacity they may ask for and the
// checked capacity arithmetic that panics instead of wrapping round.
#pragma once

#include "Panic.h"
#include "Types.h"

namespace Jov {

// Keeps capacity + header + terminator (and twice that for 16-bit text) inside a signed int and
// a 32-bit size_t.
const int MaxTextCapacity = 0x7FFFFFFF - 64;

// length + n as a capacity; panics when it leaves the range.
inline int CheckedTextSize(int length, int n)
{
    int64 total = int64(length) + int64(n);
    if (n < 0 || total > MaxTextCapacity)
        PanicOutOfMemory();
    return int(total);
}

// The capacity after growth: the larger of the wanted size and twice the old length, never beyond the
// range (the wanted size itself has already been checked).
inline int GrownTextCapacity(int length, int wanted)
{
    int64 c = int64(length) * 2;
    if (c < wanted)
        c = wanted;
    return c > MaxTextCapacity ? MaxTextCapacity : int(c);
}

}
