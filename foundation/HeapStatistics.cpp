// Collection of the heap usage record and the peak record.
#include "HeapStatistics.h"
#include "HeapInternal.h"

#include <cstdio>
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

// A thread heap's spare pages, or the shared heap's free-page lists.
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

// Adds what one heap holds: its pages' blocks, its chunks' blocks and its wholly free pages.
static void CountHeap(const MemoryHeap& h, HeapStatistics& s)
{
    for (int c = 0; c < SmallClassCount; c++) {
        int index = SmallClassSize[c] / 4;
        for (HeapPage* page = h.partial[c].next; page != &h.partial[c]; page = page->next) {
            s.allocated[index] += page->usedCount;
            s.fragmented[index] += BlocksPerPage(c) - page->usedCount;
        }
        for (HeapPage* page = h.full[c].next; page != &h.full[c]; page = page->next)
            s.allocated[index] += page->usedCount;
    }
    for (ChunkLink* chunk = h.chunkList.next; chunk != &h.chunkList; chunk = chunk->next)
        for (MediumBlockHeader* b = FirstHeader(chunk); b->size; b = NextHeader(b)) {
            if (b->free)
                AddLargeFree(s, b->size);
            else
                AddLarge(s, b->size);
        }
    s.freePages += CountFreePages(h);
}

// Under the shared lock.
static void CountHugeBlocks(HeapStatistics& s)
{
    for (HugeBlockHeader* block = HugeBlockList.next; block != &HugeBlockList; block = block->next)
        AddLarge(s, block->size);
}

void MemoryHeap::CollectStatistics(HeapStatistics& s)
{
    if (!initialised)
        Init();
    memset((void*)&s, 0, sizeof(s));
    CountHeap(*this, s);
    SharedLocked shared;
    CountHugeBlocks(s);
    if (this != &sharedHeap)
        s.freePages += CountFreePages(sharedHeap);
}

// Every heap the caller may walk: the thread heaps (under their walk locks; with wait false, only
// those whose lock is free at once), the main heap when the caller is its thread, and the shared heap.
static void CollectEveryHeap(HeapStatistics& s, bool wait)
{
    memset((void*)&s, 0, sizeof(s));
    for (MemoryHeap* h = FirstThreadHeap(); h; h = h->nextThreadHeap) {
        if (ReadShared(h->thread) == 0)
            continue;
        if (wait)
            LockHeap(h->walkLock);
        else if (!TryLockHeap(h->walkLock))
            continue;
        if (h->initialised)
            CountHeap(*h, s);
        UnlockHeap(h->walkLock);
    }
    if (CallerServesMainHeap()) {
        if (!mainHeap.initialised)
            mainHeap.Init();
        CountHeap(mainHeap, s);
    }
    SharedLocked shared;
    if (sharedHeap.initialised)
        CountHeap(sharedHeap, s);
    CountHugeBlocks(s);
}

void CollectMainHeapStatistics(HeapStatistics& stats)
{
    CollectEveryHeap(stats, true);
}

HeapStatistics::HeapStatistics()
{
    CollectMainHeapStatistics(*this);
}

// The report's lines are formatted by the platform run time's printf conversions.
static void AppendFormat(String& text, const char* format, int a, int b, int c, int d, int e)
{
    char line[128];
    int n = _snprintf(line, sizeof(line), format, a, b, c, d, e);
    text.Append(line, n < 0 || n >= (int)sizeof(line) ? (int)sizeof(line) - 1 : n);
}

static int Kilobytes(int64_t bytes) { return (int)(bytes / 1024); }

String HeapStatisticsToText(const HeapStatistics& s)
{
    String text;
    int allocated = 0, fragmented = 0;
    int64_t allocatedBytes = 0, fragmentedBytes = 0;
    for (int i = 0; i < 1024; i++) {
        if (!s.allocated[i])
            continue;
        int size = 4 * i;
        int64_t a = (int64_t)s.allocated[i] * size;
        int64_t f = (int64_t)s.fragmented[i] * size;
        AppendFormat(text, "%4d B, %6d allocated (%5d KB), %6d fragmented (%5d KB)\n",
                     size, s.allocated[i], Kilobytes(a), s.fragmented[i], Kilobytes(f));
        allocated += s.allocated[i];
        fragmented += s.fragmented[i];
        allocatedBytes += a;
        fragmentedBytes += f;
    }
    AppendFormat(text, " TOTAL, %6d allocated (%5d KB), %6d fragmented (%5d KB)\n",
                 allocated, Kilobytes(allocatedBytes), fragmented, Kilobytes(fragmentedBytes), 0);
    AppendFormat(text, "Free pages %d (%d KB)\n", s.freePages, s.freePages * 4, 0, 0, 0);
    AppendFormat(text, "Large block count %d, total size %d KB\n", s.largeCount, s.largeTotal / 1024, 0, 0, 0);
    AppendFormat(text, "Large fragments count %d, total size %d KB\n", s.largeFreeCount,
                 s.largeFreeTotal / 1024, 0, 0, 0);
    return text;
}

String HeapStatistics::ToString() const
{
    return HeapStatisticsToText(*this);
}

HeapStatistics* PeakHeapStatistics()
{
    SharedLocked shared;
    if (peakStatistics)
        return peakStatistics;
    // Taken from the run time, not from the heap it describes.
    peakStatistics = (HeapStatistics*)calloc(1, sizeof(HeapStatistics));
    if (!peakStatistics)
        HeapFatal("Out of memory!");
    return nullptr;
}

// The system sources call this under the shared lock, so the thread heaps whose lock another thread
// holds (it may be waiting for the shared lock) are left out of that refresh.
void RefreshPeakStatistics()
{
    if (peakStatistics && CallerServesMainHeap())
        CollectEveryHeap(*peakStatistics, false);
}

}
