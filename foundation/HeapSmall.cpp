// The small tier (pages, caches, spare pages), heap start-up, the remote lists and the hand-over of a
// heap to the shared heap.
#include "HeapInternal.h"

#include <cstring>

namespace Jov {

// Zero-filled static storage, as the main heap is: it initialises itself on first use.
MemoryHeap sharedHeap;

HeapPage* GetMainHeapPage(int c) { return mainHeap.GetPage(c); }

void MemoryHeap::Init()
{
    for (int c = 0; c < SmallClassCount; c++) {
        ListInit(&partial[c]);
        partial[c].sizeClass = (byte)c;
        partial[c].freeList = nullptr;
        ListInit(&full[c]);
        full[c].sizeClass = (byte)c;
        full[c].freeList = nullptr;
        spare[c] = nullptr;
        cache[c] = nullptr;
        cacheRoom[c] = InitialCacheRoom(c);
    }
    for (MediumFreeLink& list : freeLists)
        ListInit(&list);
    ListInit(&chunkList);
    chunkCount = 0;
    {
        SharedLocked shared;
        BuildMediumTables();
        if (this != &sharedHeap && !sharedHeap.initialised)
            sharedHeap.Init();
        InitHeapGlobals();
    }
    initialised = 1;
}

// Carves a page into blocks of class c from its end downwards; the free list runs upwards.
void FormatPage(HeapPage* page, int c)
{
    int size = SmallClassSize[c];
    page->sizeClass = (byte)c;
    page->usedCount = 0;
    byte* lowest = (byte*)page + PageBytes - BlocksPerPage(c) * size;
    void* list = nullptr;
    for (byte* block = (byte*)page + PageBytes - size; block >= lowest; block -= size) {
        *(void**)block = list;
        list = block;
    }
    page->freeList = list;
}

void MemoryHeap::LinkNewPage(HeapPage* page, int c)
{
    page->heap = this;
    ListLinkAfter(&partial[c], page);
}

// Takes the spare page of class c (the head of the free-page list in the shared heap).
static HeapPage* TakeSpare(MemoryHeap& h, int c)
{
    HeapPage* page = h.spare[c];
    if (!page)
        return nullptr;
    h.spare[c] = &h == &sharedHeap ? page->next : nullptr;
    return page;
}

static HeapPage* TakeAnySpare(MemoryHeap& h, int c)
{
    for (int k = 0; k < SmallClassCount; k++)
        if (HeapPage* page = TakeSpare(h, k)) {
            FormatPage(page, c);
            return page;
        }
    return nullptr;
}

// A page from the shared heap (a partly used page another heap gave up, then a free page of the class,
// then any free page), or a new one from the system. Its owner becomes h before the shared lock is let
// go: the shared heap frees blocks released into its remote list only into pages it still owns.
static HeapPage* TakeSharedPage(MemoryHeap& h, int c)
{
    SharedLocked shared;
    ForwardStrandedRemoteBlocks();
    HeapPage* page = nullptr;
    if (!ListEmpty(&sharedHeap.partial[c])) {
        page = sharedHeap.partial[c].next;
        ListUnlink(page);
    }
    if (!page)
        page = TakeSpare(sharedHeap, c);
    if (!page)
        page = TakeAnySpare(sharedHeap, c);
    if (!page) {
        page = (HeapPage*)AllocPage4K();
        FormatPage(page, c);
    }
    page->heap = &h;
    return page;
}

HeapPage* MemoryHeap::GetPage(int c)
{
    if (!initialised)
        Init();
    HeapPage* page = TakeSpare(*this, c);
    if (!page && HasRemoteBlocks()) {
        FreeRemoteList();
        page = TakeSpare(*this, c);
    }
    if (!page)
        page = TakeAnySpare(*this, c);
    if (!page)
        page = TakeSharedPage(*this, c);
    LinkNewPage(page, c);
    return page;
}

void* MemoryHeap::AllocSmall(int c)
{
    if (!initialised)
        Init();
    HeapPage* head = &partial[c];
    bool remoteFreed = false;
    for (;;) {
        HeapPage* page = head->next;
        // Blocks that other threads gave back may refill a page of this class before a new one is taken.
        if (page == head && !remoteFreed && HasRemoteBlocks()) {
            FreeRemoteList();
            remoteFreed = true;
            continue;
        }
        if (page == head)
            page = GetPage(c);
        if (void* p = page->freeList) {
            page->freeList = *(void**)p;
            page->usedCount++;
            return p;
        }
        ListUnlink(page);
        ListLinkAfter(&full[c], page);
    }
}

// Hands a wholly free page to the shared heap's free-page list of its class.
void MemoryHeap::GiveUpPage(HeapPage* page)
{
    SharedLocked shared;
    int c = page->sizeClass;
    page->heap = &sharedHeap;
    page->next = sharedHeap.spare[c];
    sharedHeap.spare[c] = page;
}

// Puts a block back on its page, which this heap owns; a page that empties becomes the spare page of
// its class.
void MemoryHeap::FreeToPage(HeapPage* page, void* p)
{
    int c = page->sizeClass;
    if (!page->freeList) {
        ListUnlink(page);
        ListLinkAfter(&partial[c], page);
    }
    *(void**)p = page->freeList;
    page->freeList = p;
    if (--page->usedCount != 0)
        return;
    ListUnlink(page);
    if (this == &sharedHeap) {
        GiveUpPage(page);
        return;
    }
    if (spare[c])
        GiveUpPage(spare[c]);
    spare[c] = page;
}

// A block whose page another heap owns goes to that heap's remote list: only the owner changes a page.
void MemoryHeap::FreeSmall(void* p)
{
    HeapPage* page = PageOf(p);
    MemoryHeap* owner = ReadShared(page->heap);
    if (owner != this) {
        owner->PushRemoteFree(p);
        return;
    }
    FreeToPage(page, p);
}

void MemoryHeap::Free(void* p)
{
    if (!p)
        return;
    if (!IsSmallBlock(p)) {
        FreeLarge(p);
        return;
    }
    if (!initialised)
        Init();
    int c = PageOf(p)->sizeClass;
    if (cacheRoom[c] > 0) {
        cacheRoom[c]--;
        *(void**)p = cache[c];
        cache[c] = p;
        return;
    }
    FreeSmall(p);
}

// Any thread may push; only the heap's own thread (or, for a heap that owns nothing, the holder of the
// shared lock) takes the whole list at once, so no block is ever taken from the middle of the list.
void MemoryHeap::PushRemoteFree(void* p)
{
    void* head = remoteList.load(std::memory_order_relaxed);
    do
        *(void**)p = head;
    while (!remoteList.compare_exchange_weak(head, p, std::memory_order_release, std::memory_order_relaxed));
}

// Each block goes back to its page or chunk, or on to the heap that owns it now.
void MemoryHeap::FreeRemoteList()
{
    void* p = remoteList.exchange(nullptr, std::memory_order_acquire);
    while (p) {
        void* next = *(void**)p;
        if (IsSmallBlock(p))
            FreeSmall(p);
        else
            FreeLarge(p);
        p = next;
    }
}

// Moves every page of one list of this heap to a list of the shared heap.
static void MovePages(HeapPage* from, int c)
{
    while (!ListEmpty(from)) {
        HeapPage* page = from->next;
        ListUnlink(page);
        page->heap = &sharedHeap;
        ListLinkAfter(page->freeList ? &sharedHeap.partial[c] : &sharedHeap.full[c], page);
    }
}

void MemoryHeap::Shutdown()
{
    if (this == &sharedHeap)
        return;
    if (!initialised)
        Init();
    FreeRemoteList();
    for (int c = 0; c < SmallClassCount; c++)
        while (cache[c]) {
            void* p = cache[c];
            cache[c] = *(void**)p;
            FreeSmall(p);
        }
    SharedLocked shared;
    for (int c = 0; c < SmallClassCount; c++) {
        MovePages(&full[c], c);
        MovePages(&partial[c], c);
        if (spare[c])
            GiveUpPage(spare[c]);
        spare[c] = nullptr;
    }
    while (!ListEmpty(&chunkList)) {
        ChunkLink* chunk = chunkList.next;
        MediumBlockHeader* first = FirstHeader(chunk);
        if (first->free && first->size == ChunkWholePayload)
            ReleaseChunk(chunk, PayloadOf(first));
        else
            MoveChunk(&sharedHeap, chunk);
    }
    memset((void*)this, 0, offsetof(MemoryHeap, remoteList));
}

}
