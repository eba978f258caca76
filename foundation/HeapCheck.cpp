// Consistency checks of the heap: every list, page and chunk of every heap is walked; damage and, at
// exit, memory still in use end the process through Panic. A thread heap is walked under its walk
// lock, the shared heap under the shared lock, the main heap only by its own thread.
#include "HeapStatistics.h"
#include "HeapInternal.h"

namespace Jov {

void AssertHeapIntact(bool ok)
{
    if (!ok)
        HeapFatal("Heap is corrupted!");
}

void AssertNoLeaks(bool ok)
{
    if (!ok)
        HeapFatal("Memory leaks detected! (final check)");
}

int CountFreeList(void* first, int limit)
{
    int count = 0;
    for (void* p = first; p && count <= limit; p = *(void**)p)
        count++;
    return count;
}

// A wholly free page of class c owned by h; a loop in its free list shows as a count past the page.
static void CheckFreePage(const MemoryHeap& h, const HeapPage* page, int c)
{
    int blocks = BlocksPerPage(c);
    AssertHeapIntact(page->heap == &h && page->usedCount == 0 && page->sizeClass == c &&
                     CountFreeList(page->freeList, blocks) == blocks);
}

// Walks a chunk's headers: each block must end inside the chunk, and the chain must end at the end
// header with every prev size matching.
static void CheckChunk(ChunkLink* chunk)
{
    int offset = ChunkFirstHeader;
    int prevSize = 0;
    for (;;) {
        MediumBlockHeader* h = (MediumBlockHeader*)((byte*)chunk + offset);
        AssertHeapIntact(h->prevSize == prevSize);
        if (h->size == 0)
            break;
        offset += (int)sizeof(MediumBlockHeader) + h->size;
        AssertHeapIntact(offset <= ChunkEndHeader);
        prevSize = h->size;
    }
    AssertHeapIntact(offset == ChunkEndHeader);
}

// A cache is walked only by the thread that uses it.
static void CheckHeap(MemoryHeap& h, bool ownCache)
{
    // No list holds more pages than the system ever gave.
    int pageLimit = GetHeapKilobytes() / 4;
    for (int c = 0; c < SmallClassCount; c++) {
        int blocks = BlocksPerPage(c);
        AssertHeapIntact(CheckListLinks(&h.partial[c]) && CheckListLinks(&h.full[c]));
        for (HeapPage* page = h.partial[c].next; page != &h.partial[c]; page = page->next)
            AssertHeapIntact(page->heap == &h && page->sizeClass == c &&
                             CountFreeList(page->freeList, blocks) == blocks - page->usedCount);
        for (HeapPage* page = h.full[c].next; page != &h.full[c]; page = page->next)
            AssertHeapIntact(page->heap == &h && page->sizeClass == c && page->usedCount == blocks);
        if (&h == &sharedHeap) {
            int pages = 0;
            for (HeapPage* page = h.spare[c]; page; page = page->next) {
                AssertHeapIntact(++pages <= pageLimit);
                CheckFreePage(h, page, c);
            }
        }
        else if (h.spare[c])
            CheckFreePage(h, h.spare[c], c);
        int room = InitialCacheRoom(c);
        if (ownCache)
            AssertHeapIntact(CountFreeList(h.cache[c], room) + h.cacheRoom[c] == room);
    }
    for (MediumFreeLink& list : h.freeLists)
        AssertHeapIntact(CheckListLinks(&list));
    AssertHeapIntact(CheckListLinks(&h.chunkList));
    for (ChunkLink* chunk = h.chunkList.next; chunk != &h.chunkList; chunk = chunk->next)
        CheckChunk(chunk);
}

static void CheckSharedHeap()
{
    SharedLocked shared;
    if (!sharedHeap.initialised)
        sharedHeap.Init();
    CheckHeap(sharedHeap, true);
}

void MemoryHeap::Check()
{
    if (!initialised)
        Init();
    if (this == &sharedHeap) {
        CheckSharedHeap();
        return;
    }
    CheckHeap(*this, true);
    CheckSharedHeap();
}

// Whether a heap holds no memory in use: no page on its lists (a page whose last block comes back
// leaves them) and no chunk with a block in use.
static bool HoldsNothing(MemoryHeap& h)
{
    for (int c = 0; c < SmallClassCount; c++)
        if (!ListEmpty(&h.partial[c]) || !ListEmpty(&h.full[c]))
            return false;
    for (ChunkLink* chunk = h.chunkList.next; chunk != &h.chunkList; chunk = chunk->next) {
        MediumBlockHeader* first = FirstHeader(chunk);
        if (!first->free || first->size != ChunkWholePayload)
            return false;
    }
    return true;
}

// Runs check on every thread heap that serves a thread, under its walk lock.
template <class F>
static void ForEachServingThreadHeap(F check)
{
    for (MemoryHeap* h = FirstThreadHeap(); h; h = h->nextThreadHeap) {
        if (ReadShared(h->thread) == 0)
            continue;
        LockHeap(h->walkLock);
        if (h->initialised)
            check(*h);
        UnlockHeap(h->walkLock);
    }
}

void CheckMainHeap()
{
    MemoryHeap* own = CallerThreadHeap();
    ForEachServingThreadHeap([&](MemoryHeap& h) { CheckHeap(h, &h == own); });
    if (own == &mainHeap) {
        if (!mainHeap.initialised)
            mainHeap.Init();
        CheckHeap(mainHeap, true);
    }
    CheckSharedHeap();
}

void FinalHeapCheck()
{
    ForEachServingThreadHeap([](MemoryHeap& h) {
        CheckHeap(h, false);
        AssertNoLeaks(HoldsNothing(h));
    });
    SharedLocked shared;
    MemoryHeap& s = sharedHeap;
    if (!s.initialised)
        s.Init();
    ForwardStrandedRemoteBlocks();
    s.Check();
    for (int c = 0; c < SmallClassCount; c++) {
        AssertHeapIntact(!s.cache[c]);
        AssertHeapIntact(CheckListLinks(&s.partial[c]) && CheckListLinks(&s.full[c]));
        AssertNoLeaks(ListEmpty(&s.partial[c]) && ListEmpty(&s.full[c]));
        for (HeapPage* page = s.spare[c]; page; page = page->next)
            CheckFreePage(s, page, c);
    }
    AssertNoLeaks(ListEmpty(&s.chunkList) && ListEmpty(&HugeBlockList));
}

}
