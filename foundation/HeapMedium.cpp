// Medium blocks (segregated fit inside 64 KB chunks, split on allocation, coalesced on release) and
// huge blocks (one system allocation each), with the process-wide chunk pool and huge-block list.
#include "HeapInternal.h"

#include <cstdint>

namespace Jov {

// Serves a request by rounding it up to a size class, taking the first free block from that
// class's list or a larger one's, and splitting off what is left. AllocLarge tries the heap's own
// lists, then blocks other threads gave back, then the shared heap's chunks, and adds a chunk
// last. FreeLarge merges a block with its free neighbours and may pass an emptied chunk to the
// pool. The shared lock guards the pool, the huge-block list and the passing of chunks between
// heaps.
MediumTables    mediumTables;
ChunkLink       FreeChunkPool;
HugeBlockHeader HugeBlockList;
int             hugeBlockCount;

static bool mediumTablesBuilt;
static bool heapGlobalsReady;

// Payload sizes grow by 32 bytes up to about 1 KB, then by steps proportional to the size (at most
// 2 KB), so the waste of rounding up stays a few percent; the last class is a whole chunk.
void BuildMediumTables()
{
    if (mediumTablesBuilt)
        return;
    MediumTables& t = mediumTables;
    int k = 32;
    int count = 0;
    while (k <= MediumMax - 1) {
        t.size[count++] = (word)k;
        // The step is about 6% of k, in units of 32 bytes: k = 1088 gives 6528 / 3200 = 2, so the
        // next size is 1152.
        int step = 6 * k / 3200;
        k += 32 * (step < 1 ? 1 : step > 64 ? 64 : step);
    }
    t.size[count] = (word)MediumMax;
    int c = 0;
    for (int i = 0; i < (int)sizeof(t.up); i++) {
        // Entry i is the smallest class that holds 8i + 1 bytes: i = 4 needs 33, so it passes size
        // 32 and takes class 1, 64 bytes.
        int n = 8 * i + 1;
        while (t.size[c] < n)
            c++;
        t.up[i] = (byte)c;
    }
    c = 0;
    for (int i = 0; i < (int)sizeof(t.down); i++) {
        // Rounds down instead: i = 7 (56 bytes) stays in class 0, i = 8 reaches class 1. A block
        // is thus at least as large as its list's size, and FindFree need not compare sizes.
        int s = 8 * i;
        while (c + 1 < MediumClassCount && t.size[c + 1] <= s)
            c++;
        t.down[i] = (byte)c;
    }
    mediumTablesBuilt = true;
}

void InitHeapGlobals()
{
    // Each heap's Init comes here; emptying the lists again would lose pooled chunks and live huge
    // blocks.
    if (heapGlobalsReady)
        return;
    ListInit(&FreeChunkPool);
    ListInit(&HugeBlockList);
    heapGlobalsReady = true;
}

void MemoryHeap::FileBlock(MediumBlockHeader* h)
{
    ListLinkAfter(&freeLists[MediumClassDown(h->size)], PayloadOf(h));
}

// The block found stays linked until Carve takes it out.
MediumFreeLink* MemoryHeap::FindFree(int c)
{
    for (; c < MediumClassCount; c++)
        if (!ListEmpty(&freeLists[c]))
            return freeLists[c].next;
    return nullptr;
}

void* MemoryHeap::Carve(MediumFreeLink* b, int sz)
{
    MediumBlockHeader* h = HeaderOf(b);
    ListUnlink(b);
    h->free = 0;
    int rest = h->size - sz - (int)sizeof(MediumBlockHeader);
    // A remainder below the smallest class stays with the block, which keeps its larger size.
    if (rest < 32)
        return b;
    // Must come before NextHeader, which steps by this size to the place of the new header.
    h->size = (word)sz;
    MediumBlockHeader* split = NextHeader(h);
    split->free = 1;
    split->size = (word)rest;
    split->prevSize = (word)sz;
    split->owner = this;
    // Without this, FreeLarge would step back from the following block to the wrong header.
    NextHeader(split)->prevSize = (word)rest;
    FileBlock(split);
    return b;
}

void* MemoryHeap::AddChunk()
{
    SharedLocked shared;
    ChunkLink* chunk;
    if (!ListEmpty(&FreeChunkPool)) {
        chunk = FreeChunkPool.next;
        ListUnlink(chunk);
    }
    else
        chunk = (ChunkLink*)AllocChunk64K();
    chunkCount++;
    if (!chunk)
        return nullptr;
    ListLinkAfter(&chunkList, chunk);
    MediumBlockHeader* h = FirstHeader(chunk);
    h->free = 1;
    h->size = ChunkWholePayload;
    h->prevSize = 0;
    h->owner = this;
    // The end marker is not free and has size 0, which stops forward merging and MoveChunk's walk.
    MediumBlockHeader* end = (MediumBlockHeader*)((byte*)chunk + ChunkEndHeader);
    end->free = 0;
    end->size = 0;
    end->prevSize = ChunkWholePayload;
    end->owner = this;
    FileBlock(h);
    return PayloadOf(h);
}

void* MemoryHeap::AllocHuge(size_t& n)
{
    // A size whose header or page rounding wraps around cannot be had.
    if (n > SIZE_MAX - HugeHeaderSize - (PageBytes - 1))
        HeapFatal("Out of memory!");
    size_t total = n + HugeHeaderSize;
    HugeBlockHeader* block = (HugeBlockHeader*)SystemAllocHuge(total);
    block->size = RoundUpPage(total) - HugeHeaderSize;
    block->block.free = 0;
    // Size 0 is how FreeLarge recognises a huge block.
    block->block.size = 0;
    block->block.owner = this;
    {
        SharedLocked shared;
        ListLinkAfter(&HugeBlockList, block);
        hugeBlockCount++;
    }
    n = block->size;
    return block + 1;
}

void* MemoryHeap::AllocLarge(size_t& n)
{
    if (!initialised)
        Init();
    if (n > MediumMax)
        return AllocHuge(n);
    int c = MediumClassUp(n);
    int sz = mediumTables.size[c];
    n = sz;
    MediumFreeLink* b = FindFree(c);
    if (!b && HasRemoteBlocks()) {
        FreeRemoteList();
        b = FindFree(c);
    }
    if (!b) {
        SharedLocked shared;
        ForwardStrandedRemoteBlocks();
        // The shared heap must not do this: moving a chunk to itself relinks it, so the loop would
        // not end.
        if (this != &sharedHeap)
            while (!ListEmpty(&sharedHeap.chunkList))
                sharedHeap.MoveChunk(this, sharedHeap.chunkList.next);
        b = FindFree(c);
    }
    if (!b) {
        b = (MediumFreeLink*)AddChunk();
        if (!b)
            HeapFatal("Out of memory!");
    }
    return Carve(b, sz);
}

void MemoryHeap::FreeLarge(void* p)
{
    MediumBlockHeader* h = HeaderOf(p);
    if (h->size == 0) {
        HugeBlockHeader* block = (HugeBlockHeader*)p - 1;
        {
            SharedLocked shared;
            ListUnlink(block);
            hugeBlockCount--;
        }
        SystemFreeHuge(block, block->size + HugeHeaderSize);
        return;
    }
    // Only the owner changes a chunk; like a page's, the owner changes only by the owner's own hand-over
    // or under the shared lock.
    MemoryHeap* owner = ReadShared(h->owner);
    if (owner != this) {
        owner->PushRemoteFree(p);
        return;
    }
    if (h->prevSize) {
        MediumBlockHeader* before = (MediumBlockHeader*)((byte*)h - h->prevSize - sizeof(MediumBlockHeader));
        if (before->free) {
            // The merged size may belong to another list, so the neighbour is unlinked here and
            // filed again below.
            ListUnlink(PayloadOf(before));
            before->size += h->size + sizeof(MediumBlockHeader);
            NextHeader(before)->prevSize = before->size;
            h = before;
        }
    }
    MediumBlockHeader* after = NextHeader(h);
    if (after->free) {
        ListUnlink(PayloadOf(after));
        h->size += after->size + sizeof(MediumBlockHeader);
        NextHeader(h)->prevSize = h->size;
    }
    h->free = 1;
    FileBlock(h);
    // The last chunk stays even when empty, ready for the next request.
    if (h->size != ChunkWholePayload || chunkCount <= 1)
        return;
    chunkCount--;
    ReleaseChunk((ChunkLink*)((byte*)h - ChunkFirstHeader), PayloadOf(h));
}

void MemoryHeap::ReleaseChunk(ChunkLink* chunk, MediumFreeLink* block)
{
    SharedLocked shared;
    ListUnlink(block);
    ListUnlink(chunk);
    ListLinkAfter(&FreeChunkPool, chunk);
    // Not a real count: it stays above 1 so that FreeLarge gives up the shared heap's emptied
    // chunks.
    sharedHeap.chunkCount = 10000;
}

void MemoryHeap::MoveChunk(MemoryHeap* to, ChunkLink* chunk)
{
    SharedLocked shared;
    to->chunkCount++;
    ListUnlink(chunk);
    ListLinkAfter(&to->chunkList, chunk);
    for (MediumBlockHeader* h = FirstHeader(chunk);; h = NextHeader(h)) {
        h->owner = to;
        if (h->size == 0)
            break;
        // Used blocks only change owner; free ones must also leave the old heap's lists.
        if (h->free) {
            ListUnlink(PayloadOf(h));
            to->FileBlock(h);
        }
    }
    sharedHeap.chunkCount = 10000;
}

}
