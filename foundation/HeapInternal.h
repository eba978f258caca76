// Private structures of the heap: the page and block headers, the size-class tables, MemoryHeap (one
// allocator instance), the locks and thread heaps, and the system memory sources. Shared by the
// Heap*.cpp files and the heap tests. Small blocks live in 4 KB pages (header first, blocks carved from
// the page end downwards); medium blocks live in 64 KB chunks with a 16-byte header each; huge blocks
// are single system allocations.
//
// Threads: every heap serves one thread. The main heap serves the thread that allocated first (the
// GUI thread); any other thread gets a heap of its own on its first allocation, which is handed over
// to the shared heap when the thread ends and then serves the next new thread. Only a heap's own
// thread touches its cache, pages and chunks; a block released on another thread goes into that
// thread's cache, and from there (or directly, for a medium block) onto the remote list of the heap
// that owns its page or chunk, the one field other threads write (without a lock). The shared heap,
// the chunk pool, the huge-block list and the system batches are used under the shared lock.
#pragma once

#include "Heap.h"

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace Jov {

struct MemoryHeap;
struct HeapStatistics;

// ---- Small tier ---------------------------------------------------------------------------------

constexpr int SmallClassCount = 18;
constexpr int SmallMax        = 576;
constexpr int PageBytes       = 4096;

// Block size of each small class: steps of 16 up to 224, then four wider classes.
constexpr int SmallClassSize[SmallClassCount] = {
    16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 288, 368, 448, 576
};

// Class of a request n <= 576, indexed by (n + 15) / 16.
constexpr byte SmallClassOfIndex[37] = {
    0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,   // n = 0 and 1..224
    14, 14, 14, 14,                                     // 225..288
    15, 15, 15, 15, 15,                                 // 289..368
    16, 16, 16, 16, 16,                                 // 369..448
    17, 17, 17, 17, 17, 17, 17, 17                      // 449..576
};

inline int SmallClass(size_t n) { return SmallClassOfIndex[(n + 15) >> 4]; }

// Header at the start of every small-block page; also the shape of the list sentinels in MemoryHeap.
struct HeapPage {
    byte        sizeClass;
    byte        usedCount;     // blocks handed out, cached ones included
    byte        unused[2];
    // Owner. Changed only by the owner itself (handing the page to the shared heap) and under the
    // shared lock (a heap taking the page from the shared heap), so an owner that reads itself here
    // may trust it; another thread may read an owner that has just given the page up, and its
    // release then travels on from that heap's remote list.
    MemoryHeap* heap;
    void*       freeList;      // first free block; each free block's first word links the next
    HeapPage*   next;
    HeapPage*   prev;
};

#if !defined(_WIN64)
static_assert(sizeof(HeapPage) == 20, "HeapPage is 20 bytes");
#endif

// Blocks fill the page from its end down to the header, so the count depends on the header size.
inline int BlocksPerPage(int c) { return (PageBytes - (int)sizeof(HeapPage)) / SmallClassSize[c]; }
inline int InitialCacheRoom(int c) { return 3500 / SmallClassSize[c]; }

// Carves a page into blocks of class c (none handed out); its free list runs from the lowest block up.
void FormatPage(HeapPage* page, int c);

inline HeapPage* PageOf(const void* p) { return (HeapPage*)((uintptr_t)p & ~(uintptr_t)(PageBytes - 1)); }

// ---- Tier by address ------------------------------------------------------------------------------
// i686: small blocks lie on 16-byte boundaries, medium and huge payloads 8 bytes past one (bit 3).
// x86_64: every block is 16-byte aligned, so small pages come from one reserved address range and
// a block is small when its address lies inside that range.

#ifdef _WIN64
constexpr uintptr_t SmallRangeBytes = uintptr_t(64) << 30;
// Start of the small-page range; until the range is reserved it names addresses no user block has.
extern uintptr_t smallRangeBase;
inline bool IsSmallBlock(const void* p) { return (uintptr_t)p - smallRangeBase < SmallRangeBytes; }
#else
inline bool IsSmallBlock(const void* p) { return ((uintptr_t)p & 8) == 0; }
#endif

// ---- Medium and huge tiers ------------------------------------------------------------------------

constexpr int MediumClassCount = 113;
constexpr int MediumMax        = 65480;     // largest medium request; above it a block is huge
constexpr int ChunkBytes       = 65536;

// 16 bytes before every medium payload (and at the end of a huge block's header, with size 0).
struct MediumBlockHeader {
    byte        free;
    byte        unused[3];
    word        size;          // payload bytes; 0 marks a chunk end or a huge block
    word        prevSize;      // payload bytes of the block before it in the chunk; 0 for the first
    MemoryHeap* owner;
#if !defined(_WIN64)
    byte        unused2[4];
#endif
};

static_assert(sizeof(MediumBlockHeader) == 16, "MediumBlockHeader is 16 bytes");

// A free medium payload starts with the links of its free list; the lists' heads have the same shape.
struct MediumFreeLink {
    MediumFreeLink* next;
    MediumFreeLink* prev;
};

// The first bytes of a chunk: the links of the list it is on (a heap's chunk list or the pool).
struct ChunkLink {
    ChunkLink* next;
    ChunkLink* prev;
};

// Where the first block header of a chunk sits: far enough for the payloads to get their alignment
// (8 past a 16-byte boundary on i686, 16-byte aligned on x86_64).
#ifdef _WIN64
constexpr int ChunkFirstHeader = 16;
#else
constexpr int ChunkFirstHeader = 24;
#endif
constexpr int ChunkEndHeader    = ChunkBytes - 16;
constexpr int ChunkWholePayload = ChunkEndHeader - ChunkFirstHeader - (int)sizeof(MediumBlockHeader);

struct HugeBlockHeader {
    HugeBlockHeader*  next;
    HugeBlockHeader*  prev;
    size_t            size;    // usable payload bytes
#ifdef _WIN64
    byte              unused[24];
#else
    byte              unused[28];
#endif
    MediumBlockHeader block;   // free 0, size 0: tells a release that the block is huge
};

#if !defined(_WIN64)
static_assert(sizeof(HugeBlockHeader) == 56, "HugeBlockHeader is 56 bytes");
#else
static_assert(sizeof(HugeBlockHeader) == 64, "HugeBlockHeader keeps payloads 16-byte aligned");
#endif

constexpr size_t HugeHeaderSize = sizeof(HugeBlockHeader);

inline MediumBlockHeader* HeaderOf(void* payload) { return (MediumBlockHeader*)payload - 1; }
inline MediumFreeLink* PayloadOf(MediumBlockHeader* h) { return (MediumFreeLink*)(h + 1); }
inline MediumBlockHeader* NextHeader(MediumBlockHeader* h) { return (MediumBlockHeader*)((byte*)(h + 1) + h->size); }
inline MediumBlockHeader* FirstHeader(ChunkLink* chunk) { return (MediumBlockHeader*)((byte*)chunk + ChunkFirstHeader); }

// Medium size classes: payload sizes and the two constant-time lookups.
struct MediumTables {
    word size[MediumClassCount];
    byte up[(MediumMax - 1) / 8 + 1];          // (n - 1) / 8 -> smallest class with size >= n
    byte down[ChunkWholePayload / 8 + 1];      // S / 8 -> largest class with size <= S
};

extern MediumTables mediumTables;
void BuildMediumTables();

inline int MediumClassUp(size_t n) { return mediumTables.up[(n - 1) >> 3]; }
inline int MediumClassDown(size_t s) { return mediumTables.down[s >> 3]; }

// ---- Locks ---------------------------------------------------------------------------------------------

// A word, 0 when free and 1 when held (zero-filled memory holds a free lock). Taking a free lock is one
// atomic exchange and letting it go one plain store, so that moving a page between heaps costs about
// what it did with one thread; a thread that finds the lock held spins a little, then gives up its
// turn until the holder lets go (WaitForHeapLock). Held only for a few list steps or one call for
// memory of the system.
struct HeapLock {
    std::atomic<int> word;
};

void WaitForHeapLock(HeapLock& lock);

inline void LockHeap(HeapLock& lock)
{
    if (lock.word.exchange(1, std::memory_order_acquire) != 0)
        WaitForHeapLock(lock);
}

inline bool TryLockHeap(HeapLock& lock)
{
    return lock.word.load(std::memory_order_relaxed) == 0 &&
           lock.word.exchange(1, std::memory_order_acquire) == 0;
}

inline void UnlockHeap(HeapLock& lock) { lock.word.store(0, std::memory_order_release); }

// The shared lock: the shared heap, the chunk pool, the huge-block list, the system batches, the
// permanent page and the list of thread heaps. A thread may take it again while it holds it. Order:
// a thread heap's own lock before the shared lock, never the other way round.
void LockShared();
void UnlockShared();

struct SharedLocked {
    SharedLocked() { LockShared(); }
    ~SharedLocked() { UnlockShared(); }
    SharedLocked(const SharedLocked&) = delete;
    SharedLocked& operator=(const SharedLocked&) = delete;
};

// ---- The allocator instance -------------------------------------------------------------------------

// Lives in zero-filled static storage (or zero-filled system memory, for a thread heap) and initialises
// itself on first use; Shutdown zeroes it again up to its remote list, which other threads may still
// be writing.
struct MemoryHeap {
    HeapPage        partial[SmallClassCount];    // sentinels: pages with a free block (when last looked at)
    HeapPage        full[SmallClassCount];       // sentinels: pages without one
    // Ordinary heap: the one wholly free page kept per class. Shared heap: a list (through next) of
    // wholly free pages given up by other heaps.
    HeapPage*       spare[SmallClassCount];
    void*           cache[SmallClassCount];      // freed blocks kept for quick reuse
    int32_t         cacheRoom[SmallClassCount];  // how many more blocks each cache may take
    byte            initialised;
    ChunkLink       chunkList;
    int32_t         chunkCount;
    MediumFreeLink  freeLists[MediumClassCount];
    std::atomic<void*> remoteList;               // blocks of this heap released on other threads

    // Thread heaps only (made by ThreadHeapOfCaller): the lock the owner holds while it changes its
    // pages and chunks, so that the checks and statistics may walk them from another thread; the
    // thread served (0 while the heap waits for a new thread); the next thread heap ever made.
    HeapLock        walkLock;
    uint32_t        thread;
    MemoryHeap*     nextThreadHeap;

    void  Init();
    void* AllocSmall(int c);
    void  Free(void* p);
    void  FreeSmall(void* p);
    void* AllocLarge(size_t& n);
    void  FreeLarge(void* p);
    HeapPage* GetPage(int c);
    void* AddChunk();
    void  MoveChunk(MemoryHeap* to, ChunkLink* chunk);
    void  ReleaseChunk(ChunkLink* chunk, MediumFreeLink* block);
    void  FreeRemoteList();
    void  PushRemoteFree(void* p);
    bool  HasRemoteBlocks() const { return remoteList.load(std::memory_order_relaxed) != nullptr; }
    void  Shutdown();
    void  Check();
    void  CollectStatistics(HeapStatistics& stats);

    // Internal steps shared by the files of the heap.
    void  FreeToPage(HeapPage* page, void* p);
    void  GiveUpPage(HeapPage* page);
    void  FileBlock(MediumBlockHeader* h);
    MediumFreeLink* FindFree(int c);
    void* Carve(MediumFreeLink* b, int sz);
    void* AllocHuge(size_t& n);
    void  LinkNewPage(HeapPage* page, int c);
};

extern MemoryHeap mainHeap;
extern MemoryHeap sharedHeap;

HeapPage* GetMainHeapPage(int c);

// ---- Thread heaps -------------------------------------------------------------------------------------

// Id of the thread the main heap serves: 0 until the process's first allocation claims it.
extern uint32_t mainHeapThread;

// The calling thread's id as GetCurrentThreadId reads it, without the call: the thread's environment
// block (at the segment base the system keeps for each thread) holds it after its exception list
// header (seven words), its environment pointer and the process id.
inline uint32_t ThreadIdFromEnvironmentBlock()
{
    uint32_t id;
#ifdef _WIN64
    __asm__("movl %%gs:0x48, %0" : "=r"(id));
#else
    __asm__("movl %%fs:0x24, %0" : "=r"(id));
#endif
    return id;
}

// The calling thread's heap: the main heap for the thread that claims it, else a thread heap (made,
// or taken from an ended thread, on the thread's first allocation).
MemoryHeap& ThreadHeapOfCaller();
// Whether the calling thread is the main heap's; the calling thread's heap, or null when it has none.
bool        CallerServesMainHeap();
MemoryHeap* CallerThreadHeap();

// The first thread heap ever made (newest first through nextThreadHeap); read without a lock, since
// heaps are only ever added at the head and never freed.
MemoryHeap* FirstThreadHeap();

// Under the shared lock: sends every block on the remote lists of heaps that own nothing (thread heaps
// waiting for a thread, and the main heap when its thread has shut it down) on to the heap that owns
// it now, then frees the shared heap's remote list.
void ForwardStrandedRemoteBlocks();

// ---- Process-wide lists -------------------------------------------------------------------------------

extern ChunkLink       FreeChunkPool;    // wholly free chunks that belong to no heap
extern HugeBlockHeader HugeBlockList;    // every huge block in use
extern int             hugeBlockCount;

// Sets up the huge list and the chunk pool once per process.
void InitHeapGlobals();

// A field another thread may be changing at the same moment (a page's or chunk's owner), read whole.
template <class T>
inline T ReadShared(const T& field) { return __atomic_load_n(&field, __ATOMIC_RELAXED); }

// ---- List helpers -----------------------------------------------------------------------------------

template <class T>
inline void ListInit(T* head) { head->next = head->prev = head; }

template <class T>
inline void ListUnlink(T* node) { node->prev->next = node->next; node->next->prev = node->prev; }

template <class T>
inline void ListLinkAfter(T* head, T* node)
{
    node->next = head->next;
    node->prev = head;
    head->next->prev = node;
    head->next = node;
}

template <class T>
inline bool ListEmpty(const T* head) { return head->next == head; }

// ---- System sources (the only code that asks the system for memory) ------------------------------

// The batch sources are called under the shared lock; the huge ones take it for their counter.
void* AllocPage4K();
void* AllocChunk64K();
void* SystemAllocHuge(size_t size);
void  SystemFreeHuge(void* p, size_t size);
// Zero-filled system memory for one thread heap; never given back.
MemoryHeap* AllocThreadHeapRecord();

// Panics with the text; ends the process itself when a panic is already on its way, so that no
// allocation ever returns null and no check walks on through a damaged heap.
[[noreturn]] void HeapFatal(const char* text);

inline size_t RoundUpPage(size_t n) { return (n + PageBytes - 1) & ~(size_t)(PageBytes - 1); }

// ---- Checks -----------------------------------------------------------------------------------------

void AssertHeapIntact(bool ok);
void AssertNoLeaks(bool ok);
// Length of a list linked through the blocks' first words; stops counting past limit.
int  CountFreeList(void* first, int limit = INT_MAX);

// True when every node of the circular list has next->prev == node and prev->next == node.
template <class T>
bool CheckListLinks(T* head)
{
    T* node = head;
    do {
        if (!node->next || !node->prev || node->next->prev != node || node->prev->next != node)
            return false;
        node = node->next;
    } while (node != head);
    return true;
}

}
