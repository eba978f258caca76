// Diagnostics of the heap: a usage record of blocks in use and free per size, the huge blocks and
// the medium fragments; a peak record refreshed whenever the heap takes memory from the system;
// and consistency checks that panic when a list is damaged or, at exit, memory is still in use.
#pragma once

#include "String.h"
#include "Types.h"

namespace Jov {

// 4,101 counters; indexes of the per-size tables are block size / 4.
struct HeapStatistics {
    int32_t allocated[1024];        // small blocks in use (cached ones included)
    int32_t fragmented[1024];       // free blocks in partially used pages
    int32_t freePages;              // wholly free pages: spare pages and the shared free-page lists
    int32_t largeCount;             // huge blocks and medium blocks in use
    int32_t largeSizes[1024];       // the sizes of the first 1,024 of them
    int32_t largeTotal;
    int32_t largeFreeCount;         // free medium blocks
    int32_t largeFreeSizes[1024];
    int32_t largeFreeTotal;

    // Fills the record from the main heap.
    HeapStatistics();

    // The text report, as HeapStatisticsToText gives it.
    String ToString() const;
};

static_assert(sizeof(HeapStatistics) == 4101 * 4, "HeapStatistics is 4,101 32-bit counters");

void CollectMainHeapStatistics(HeapStatistics& stats);

// One line per block size in use (count and kilobytes allocated and fragmented), a TOTAL line, then
// the free pages, the large blocks and the large fragments.
String HeapStatisticsToText(const HeapStatistics& stats);

// The peak record, made (zero-filled, with malloc) by the first call, which returns null; later
// calls return it. RefreshPeakStatistics refills it from the main heap once it exists.
HeapStatistics* PeakHeapStatistics();
void RefreshPeakStatistics();

// Walk every list of the main heap (and the shared heap) and panic with "Heap is corrupted!" on damage.
void CheckMainHeap();
// The leak check at exit, on the shared heap after ShutdownMainHeap: panics with
// "Memory leaks detected! (final check)" when pages, chunks or huge blocks are still in use.
void FinalHeapCheck();

}
