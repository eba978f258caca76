// The global operator new and delete in all their forms, forwarded to the heap. They never throw:
// the heap never returns null. Alignments beyond what every heap block has are served by
// over-allocating and keeping the block's start just before the aligned address.
#include "Heap.h"
#include "HeapInternal.h"

#include <new>

namespace Jov {

// Every block is 16-byte aligned on x86_64; on i686 medium and huge payloads are 8 past 16.
#ifdef _WIN64
constexpr size_t HeapAlignment = 16;
#else
constexpr size_t HeapAlignment = 8;
#endif

static void* AllocAligned(size_t n, std::align_val_t alignment)
{
    size_t a = (size_t)alignment;
    if (a <= HeapAlignment)
        return AllocMemory(n);
    if (n > SIZE_MAX - a)
        HeapFatal("Out of memory!");
    // The block is at least 8-byte aligned, so the aligned address leaves room for the start pointer.
    uintptr_t block = (uintptr_t)AllocMemory(n + a);
    uintptr_t aligned = (block + a) & ~(uintptr_t)(a - 1);
    ((void**)aligned)[-1] = (void*)block;
    return (void*)aligned;
}

static void ReleaseAligned(void* p, std::align_val_t alignment)
{
    if (!p)
        return;
    if ((size_t)alignment <= HeapAlignment)
        ReleaseMemory(p);
    else
        ReleaseMemory(((void**)p)[-1]);
}

}

using Jov::AllocMemory;
using Jov::ReleaseMemory;

void* operator new(size_t n) { return AllocMemory(n); }
void* operator new[](size_t n) { return AllocMemory(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return AllocMemory(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return AllocMemory(n); }

void operator delete(void* p) noexcept { ReleaseMemory(p); }
void operator delete[](void* p) noexcept { ReleaseMemory(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { ReleaseMemory(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { ReleaseMemory(p); }
void operator delete(void* p, size_t) noexcept { ReleaseMemory(p); }
void operator delete[](void* p, size_t) noexcept { ReleaseMemory(p); }

void* operator new(size_t n, std::align_val_t a) { return Jov::AllocAligned(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return Jov::AllocAligned(n, a); }
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Jov::AllocAligned(n, a); }
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Jov::AllocAligned(n, a); }

void operator delete(void* p, std::align_val_t a) noexcept { Jov::ReleaseAligned(p, a); }
void operator delete[](void* p, std::align_val_t a) noexcept { Jov::ReleaseAligned(p, a); }
void operator delete(void* p, std::align_val_t a, const std::nothrow_t&) noexcept { Jov::ReleaseAligned(p, a); }
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept { Jov::ReleaseAligned(p, a); }
void operator delete(void* p, size_t, std::align_val_t a) noexcept { Jov::ReleaseAligned(p, a); }
void operator delete[](void* p, size_t, std::align_val_t a) noexcept { Jov::ReleaseAligned(p, a); }
