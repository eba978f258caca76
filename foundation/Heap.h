// The framework heap: every dynamic allocation of the system, global new and delete included.
// Three tiers by size (small classes in 4 KB pages, medium blocks in 64 KB chunks, huge blocks
// straight from the system). It never throws and never returns null: exhaustion panics.
//
// Threads: any thread may allocate and release, a block another thread allocated included, and after
// that thread has ended. Each thread has a heap of its own: the main heap serves the thread that
// allocated first (the GUI thread), any other thread gets one on its first allocation, handed over to
// the shared heap when the thread ends (its blocks stay valid, its pages serve other threads). A block
// released on another thread than its heap's goes back to its page through that heap's remote list.
// The heap is thread-safe; the objects built on it are not: the reference counts of String, WString,
// Value, Callback and the containers are plain integers, so an object belongs to one thread at a time.
// A worker builds its own Strings and Vectors and hands a whole object over (moved, or copied deeply
// by one thread before the other sees it), never copies that share one body between threads.
#pragma once

#include "Types.h"

namespace Jov {

void* AllocMemory(size_t n);
// Like AllocMemory, and replaces n with the size the caller may really use.
void* AllocMemoryRounded(size_t& n);
void  ReleaseMemory(void* p);

// Pool blocks of exactly 32 and 48 bytes for the text types; release only blocks of that class.
void* AllocSmall32();
void* AllocSmall48();
void  ReleaseSmall32(void* p);
void  ReleaseSmall48(void* p);

// Memory that lives until the process ends; never pass it to ReleaseMemory.
void* AllocPermanent(size_t n);
char* DuplicatePermanent(const char* s);

// Kilobytes obtained from the system and not given back.
int GetHeapKilobytes();

// Hands everything of the main heap (pages, chunks, cached blocks) to the shared heap and zeroes it;
// it starts afresh on its next use. Called on the main heap's thread. FinalHeapCheck
// (HeapStatistics.h) then finds what is still in use.
void ShutdownMainHeap();

}
