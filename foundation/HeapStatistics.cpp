// Collection of the heap usage record and the peak record.
#include "HeapStatistics.h"
#include "HeapInternal.h"

#include <cstdlib>
#include <cstring>

namespace Jov {

static HeapStatistics* peakStatistics;

// Counts wrap like the 32-bit counters they are instead of overflowing.
static void AddTo(int32_t& counter, size_t value)
{
    counter = (int32_t)((uint32_t)counter + (uint32_t)value);
}

static void AddLarge(HeapStatistics& s, size_t size)
{
    if (s.largeCount < 1024)
        s.largeSizes[s.largeCount] = (int32_t)size;
    s.largeCount++;
    AddTo(s.largeTotal, size);
}

static void AddLargeFree(HeapStatistics& s, size_t size)
{
    if (s.largeFreeCount < 1024)
        s.largeFreeSizes[s.largeFreeCount] = (int32_t)size;
    s.largeFreeCount++;
    AddTo(s.largeFreeTotal, size);
}

static int CountFreePages(const MemoryHeap& h)
{
    int count = 0;
    for (int c = 0; c < SmallClassCount; c++) {
        if (&h != &sharedHeap) {
            count += h.spare[c] != nullptr;
            continue;
        }
        for (HeapPage* page = h.spare[c]; page; page = page->next)
            count++;
    }
    return count;
}

void MemoryHeap::CollectStatistics(HeapStatistics& s)
{
    if (!initialised)
        Init();
    memset((void*)&s, 0, sizeof(s));
    for (int c = 0; c < SmallClassCount; c++) {
        int index = SmallClassSize[c] / 4;
        for (HeapPage* page = partial[c].next; page != &partial[c]; page = page->next) {
            s.allocated[index] += page->usedCount;
            s.fragmented[index] += BlocksPerPage(c) - page->usedCount;
        }
        for (HeapPage* page = full[c].next; page != &full[c]; page = page->next)
            s.allocated[index] += page->usedCount;
    }
    for (HugeBlockHeader* block = hugeBlockList.next; block != &hugeBlockList; block = block->next)
        AddLarge(s, block->size);
    for (ChunkLink* chunk = chunkList.next; chunk != &chunkList; chunk = chunk->next)
        for (MediumBlockHeader* h = FirstHeader(chunk); h->size; h = NextHeader(h)) {
            if (h->free)
                AddLargeFree(s, h->size);
            else
                AddLarge(s, h->size);
        }
    s.freePages = CountFreePages(*this);
    if (this != &sharedHeap)
        s.freePages += CountFreePages(sharedHeap);
}

void CollectMainHeapStatistics(HeapStatistics& stats)
{
    mainHeap.CollectStatistics(stats);
}

HeapStatistics::HeapStatistics()
{
    CollectMainHeapStatistics(*this);
}

HeapStatistics* PeakHeapStatistics()
{
    if (peakStatistics)
        return peakStatistics;
    // Taken from the run time, not from the heap it describes.
    peakStatistics = (HeapStatistics*)calloc(1, sizeof(HeapStatistics));
    if (!peakStatistics)
        HeapFatal("Out of memory!");
    return nullptr;
}

void RefreshPeakStatistics()
{
    if (peakStatistics)
        CollectMainHeapStatistics(*peakStatistics);
}

}
