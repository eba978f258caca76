// The heap's only contact with the system's virtual memory: pages and chunks in growing batches,
// huge blocks one by one, the thread heaps' records, and the count of kilobytes taken. The batches,
// the counter and the small-page range are kept under the shared lock.
#include "HeapInternal.h"
#include "HeapStatistics.h"
#include "Panic.h"

#include <windows.h>

namespace Jov {

static int heapKilobytes;

// A batch of pages or chunks: the next unit to hand out, how many are left, how many were handed
// out, and the counter whose 1/32 is the size of the next batch.
struct Batch {
    byte* next;
    int   left;
    int   handedOut;
    int   counter;
};

static Batch pageBatch  = { nullptr, 0, 0, 32 };
static Batch chunkBatch = { nullptr, 0, 0, 32 };

void HeapFatal(const char* text)
{
    Panic(text);
    TerminateProcess(GetCurrentProcess(), 3);
    for (;;)
        ;
}

static void* ReserveAndCommit(size_t bytes)
{
    void* p = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!p)
        HeapFatal("Out of memory!");
    return p;
}

#ifdef _WIN64
uintptr_t smallRangeBase = uintptr_t(0) - SmallRangeBytes;
static size_t smallRangeCommitted;

// Small pages are committed in batches from one range reserved once, so that a block's tier is
// known from its address while every block stays 16-byte aligned.
static byte* CommitPages(int pages)
{
    static bool reserved;
    if (!reserved) {
        void* base = VirtualAlloc(nullptr, SmallRangeBytes, MEM_RESERVE, PAGE_NOACCESS);
        if (!base)
            HeapFatal("Out of memory!");
        smallRangeBase = (uintptr_t)base;
        reserved = true;
    }
    size_t bytes = (size_t)pages * PageBytes;
    if (bytes > SmallRangeBytes - smallRangeCommitted)
        HeapFatal("Out of memory!");
    void* p = VirtualAlloc((void*)(smallRangeBase + smallRangeCommitted), bytes, MEM_COMMIT, PAGE_READWRITE);
    if (!p)
        HeapFatal("Out of memory!");
    smallRangeCommitted += bytes;
    return (byte*)p;
}
#else
static byte* CommitPages(int pages)
{
    return (byte*)ReserveAndCommit((size_t)pages * PageBytes);
}
#endif

void* AllocPage4K()
{
    SharedLocked shared;
    Batch& b = pageBatch;
    if (b.left == 0) {
        int pages = b.counter / 32;
        b.next = CommitPages(pages);
        b.left = pages;
        heapKilobytes += pages * 4;
    }
    void* page = b.next;
    b.next += PageBytes;
    b.left--;
    b.handedOut++;
    if (b.counter < 4096)
        b.counter++;
    RefreshPeakStatistics();
    return page;
}

void* AllocChunk64K()
{
    SharedLocked shared;
    Batch& b = chunkBatch;
    if (b.left == 0) {
        int chunks = b.counter / 32;
        b.next = (byte*)ReserveAndCommit((size_t)chunks * ChunkBytes);
        b.left = chunks;
        heapKilobytes += chunks * 64;
    }
    void* chunk = b.next;
    b.next += ChunkBytes;
    b.left--;
    b.handedOut++;
    if (b.counter < 256)
        b.counter++;
    RefreshPeakStatistics();
    return chunk;
}

void* SystemAllocHuge(size_t size)
{
    void* p = ReserveAndCommit(size);
    SharedLocked shared;
    heapKilobytes += (int)(RoundUpPage(size) / 1024);
    RefreshPeakStatistics();
    return p;
}

void SystemFreeHuge(void* p, size_t size)
{
    {
        SharedLocked shared;
        heapKilobytes -= (int)(RoundUpPage(size) / 1024);
    }
    VirtualFree(p, 0, MEM_RELEASE);
}

MemoryHeap* AllocThreadHeapRecord()
{
    size_t bytes = RoundUpPage(sizeof(MemoryHeap));
    void* p = ReserveAndCommit(bytes);
    SharedLocked shared;
    heapKilobytes += (int)(bytes / 1024);
    return (MemoryHeap*)p;
}

int GetHeapKilobytes()
{
    return ReadShared(heapKilobytes);
}

}
