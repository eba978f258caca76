// The public allocation entry points. Each serves the calling thread from its own heap: the main heap
// when the caller is the thread it serves (one comparison of thread ids, then the heap at its static
// address, as cheap as a heap with one thread), any other thread's heap through its thread-local slot.
// The common path touches only the heap's class cache; a thread heap holds its walk lock for the rest.
#include "HeapInternal.h"

namespace Jov {

// Defined here, beside the entry points, so that their common path reaches both at a fixed address
// rather than through an indirection for data of another unit.
MemoryHeap mainHeap;
uint32_t   mainHeapThread;

static inline bool OnMainHeapThread()
{
    return ThreadIdFromEnvironmentBlock() == ReadShared(mainHeapThread);
}

static inline void* PopCache(MemoryHeap& h, int c)
{
    void* p = h.cache[c];
    if (!p)
        return nullptr;
    h.cache[c] = *(void**)p;
    h.cacheRoom[c]++;
    return p;
}

static inline bool PushCache(MemoryHeap& h, void* p, int c)
{
    if (h.cacheRoom[c] <= 0)
        return false;
    h.cacheRoom[c]--;
    *(void**)p = h.cache[c];
    h.cache[c] = p;
    return true;
}

// Holds a thread heap's walk lock (Locked) for as long as its pages or chunks change; the main heap
// is walked only by its own thread and takes none.
template <bool Locked>
struct WalkLocked {
    MemoryHeap& h;
    explicit WalkLocked(MemoryHeap& heap) : h(heap) { if (Locked) LockHeap(h.walkLock); }
    ~WalkLocked() { if (Locked) UnlockHeap(h.walkLock); }
    WalkLocked(const WalkLocked&) = delete;
    WalkLocked& operator=(const WalkLocked&) = delete;
};

template <bool Locked>
static inline void* AllocSmallFrom(MemoryHeap& h, int c)
{
    if (void* p = PopCache(h, c))
        return p;
    WalkLocked<Locked> locked(h);
    return h.AllocSmall(c);
}

// Replaces n with the size the caller may use.
template <bool Locked>
static inline void* AllocFrom(MemoryHeap& h, size_t& n)
{
    if (n <= SmallMax) {
        int c = SmallClass(n);
        n = SmallClassSize[c];
        return AllocSmallFrom<Locked>(h, c);
    }
    WalkLocked<Locked> locked(h);
    return h.AllocLarge(n);
}

template <bool Locked>
static inline void ReleaseSmallTo(MemoryHeap& h, void* p, int c)
{
    if (PushCache(h, p, c))
        return;
    WalkLocked<Locked> locked(h);
    h.FreeSmall(p);
}

template <bool Locked>
static inline void ReleaseTo(MemoryHeap& h, void* p)
{
    if (!IsSmallBlock(p)) {
        WalkLocked<Locked> locked(h);
        h.FreeLarge(p);
        return;
    }
    ReleaseSmallTo<Locked>(h, p, PageOf(p)->sizeClass);
}

// The paths of every thread but the main heap's, kept out of line so that the main heap's stay small.
// The first allocation of the process claims the main heap for its thread and takes the main paths.

[[gnu::noinline]] static void* AllocOnThreadHeap(size_t& n)
{
    MemoryHeap& h = ThreadHeapOfCaller();
    return &h == &mainHeap ? AllocFrom<false>(mainHeap, n) : AllocFrom<true>(h, n);
}

[[gnu::noinline]] static void* AllocSmallOnThreadHeap(int c)
{
    MemoryHeap& h = ThreadHeapOfCaller();
    return &h == &mainHeap ? AllocSmallFrom<false>(mainHeap, c) : AllocSmallFrom<true>(h, c);
}

[[gnu::noinline]] static void ReleaseOnThreadHeap(void* p)
{
    MemoryHeap& h = ThreadHeapOfCaller();
    if (&h == &mainHeap)
        ReleaseTo<false>(mainHeap, p);
    else
        ReleaseTo<true>(h, p);
}

[[gnu::noinline]] static void ReleaseSmallOnThreadHeap(void* p, int c)
{
    MemoryHeap& h = ThreadHeapOfCaller();
    if (&h == &mainHeap)
        ReleaseSmallTo<false>(mainHeap, p, c);
    else
        ReleaseSmallTo<true>(h, p, c);
}

void* AllocMemory(size_t n)
{
    if (OnMainHeapThread())
        return AllocFrom<false>(mainHeap, n);
    return AllocOnThreadHeap(n);
}

void* AllocMemoryRounded(size_t& n)
{
    if (OnMainHeapThread())
        return AllocFrom<false>(mainHeap, n);
    return AllocOnThreadHeap(n);
}

void ReleaseMemory(void* p)
{
    if (!p)
        return;
    if (OnMainHeapThread())
        ReleaseTo<false>(mainHeap, p);
    else
        ReleaseOnThreadHeap(p);
}

static inline void* AllocPoolBlock(int c)
{
    if (OnMainHeapThread())
        return AllocSmallFrom<false>(mainHeap, c);
    return AllocSmallOnThreadHeap(c);
}

static inline void ReleasePoolBlock(void* p, int c)
{
    if (OnMainHeapThread())
        ReleaseSmallTo<false>(mainHeap, p, c);
    else
        ReleaseSmallOnThreadHeap(p, c);
}

void* AllocSmall32() { return AllocPoolBlock(1); }
void* AllocSmall48() { return AllocPoolBlock(2); }
void  ReleaseSmall32(void* p) { ReleasePoolBlock(p, 1); }
void  ReleaseSmall48(void* p) { ReleasePoolBlock(p, 2); }

void ShutdownMainHeap() { mainHeap.Shutdown(); }

}
