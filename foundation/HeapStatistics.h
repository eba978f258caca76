// Diagnostics of the heap: a usage record of blocks in use and free per size, the huge blocks and
// the medium fragments; a peak record refreshed whenever the heap takes memory from the system;
// and consistency checks that panic when a list is damaged or, at exit, memory is still in use.
// Threads: every thread has a heap of its own (Heap.h). The record, the check and the leak check walk
// every heap: the heaps of running threads under their locks, the shared heap (which holds what ended
// threads left) under the shared lock, and the main heap, which only its own thread may walk: called
// on any other thread they leave the main heap out. Call them on the GUI thread for the whole picture.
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

    // Fills the record from every heap (CollectMainHeapStatistics).
    HeapStatistics();

    // The text report, as HeapStatisticsToText gives it.
    String ToString() const;
};

static_assert(sizeof(HeapStatistics) == 4101 * 4, "HeapStatistics is 4,101 32-bit counters");

// Counts every heap's blocks: the main heap's (on its own thread), every running thread's, and the
// shared heap's, which holds the pages and chunks of ended threads with the blocks still in use in
// them; the huge blocks of every thread once. Blocks in a thread's cache count as allocated. Free
// pages: every heap's spare pages and the shared heap's free-page lists.
void CollectMainHeapStatistics(HeapStatistics& stats);

// One line per block size in use (count and kilobytes allocated and fragmented), a TOTAL line, then
// the free pages, the large blocks and the large fragments.
String HeapStatisticsToText(const HeapStatistics& stats);

// The peak record, made (zero-filled, with malloc) by the first call, which returns null; later
// calls return it. RefreshPeakStatistics refills it as CollectMainHeapStatistics does once it exists,
// when called on the main heap's thread (the system sources call it whenever they hand that thread
// memory); a running thread's heap that is busy at that moment is left out of that refresh.
HeapStatistics* PeakHeapStatistics();
void RefreshPeakStatistics();

// Walk every list of every heap (the main heap on its own thread only; a cache only on the thread it
// belongs to) and panic with "Heap is corrupted!" on damage.
void CheckMainHeap();
// The leak check at exit, after ShutdownMainHeap on the main heap's thread: panics with
// "Memory leaks detected! (final check)" when pages, chunks or huge blocks are still in use, in the
// shared heap (what the main heap and every ended thread left) or in the heap of a thread still
// running, whose cached blocks count as in use: make it once the program's other threads have ended.
void FinalHeapCheck();

}
