// The allocators the heap benchmarks compare, behind one face so that a pattern is written once for
// all of them: the framework's heap and the C run time's malloc (msvcrt's, Wine's heap under Wine).
// Callable from any thread.
#pragma once

#include "foundation/Heap.h"

#include <cstdlib>

namespace JovBench {

struct JovHeap {
    static void* Alloc(size_t n) { return Jov::AllocMemory(n); }
    static void  Free(void* p) { Jov::ReleaseMemory(p); }
};

struct Malloc {
    static void* Alloc(size_t n) { return malloc(n); }
    static void  Free(void* p) { free(p); }
};

}
