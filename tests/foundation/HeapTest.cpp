/*
 * Tests the small tier of the heap, in which 4 KB pages are cut into blocks of one class, together
 * with the public calls that choose a tier by size. A release goes to the heap's cache while that
 * has room and to the block's page after that. Pages move between the partial, full and spare
 * lists as they fill and empty, and pass to the shared heap when their heap shuts down or has a
 * newer spare. The page tests use a private heap, so list heads and counts can be compared
 * exactly. A long random mix then covers all tiers through the public calls.
 */
#include "foundation/HeapInternal.h"
#include "foundation/HeapStatistics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace Jov;

namespace {

struct RoundCase { size_t n; size_t rounded; bool small; };

// Most rows come in pairs, the last size of a class and the first of the next, because that is
// where a wrong table or comparison shows. For example, 224 fits its class exactly, while 225
// moves to the 288-byte class.
const RoundCase roundCases[] = {
    { 0,     16,    true  },   // an empty request still gets a block
    { 1,     16,    true  },
    { 16,    16,    true  },
    { 17,    32,    true  },
    { 224,   224,   true  },   // last class of the 16-byte steps
    { 225,   288,   true  },
    { 288,   288,   true  },
    { 289,   368,   true  },
    { 448,   448,   true  },
    { 449,   576,   true  },
    { 576,   576,   true  },   // largest small request
    { 577,   608,   false },   // smallest medium request
    { 1089,  1152,  false },   // medium steps widen past 1,088
    { 65480, 65480, false },   // a whole chunk
};

bool HasTierAlignment(void* p)
{
#ifdef _WIN64
    return ((uintptr_t)p & 15) == 0;
#else
    // On 32 bits a medium or huge payload lies 8 past a multiple of 16; in a chunk the first one
    // starts at 24 + 16 = 40. Small blocks are multiples of 16 in size and end at the page end, so
    // their remainder is 0.
    return ((uintptr_t)p & 15) == (IsSmallBlock(p) ? 0u : 8u);
#endif
}

TEST(HeapAlloc, RoundedSizesFollowTheClassTables)
{
    for (const RoundCase& c : roundCases) {
        size_t n = c.n;
        void* p = AllocMemoryRounded(n);
        EXPECT_EQ(n, c.rounded) << c.n;
        EXPECT_EQ(IsSmallBlock(p), c.small) << c.n;
        EXPECT_TRUE(HasTierAlignment(p)) << c.n;
        // Writes the rounded size and not the requested one, since the caller may use all of what
        // was reported.
        memset(p, 0x5A, n);
        ReleaseMemory(p);
    }
}

TEST(HeapAlloc, HugeRequestReportsWholePagesLessHeader)
{
    size_t n = 65481;
    void* p = AllocMemoryRounded(n);
    // On 32 bits the header takes 56 bytes, and 65,481 + 56 = 65,537 is one byte more than 16
    // pages. The block therefore takes 17 pages, 69,632 bytes, and 69,576 of them are usable.
    EXPECT_EQ(n, RoundUpPage(65481 + HugeHeaderSize) - HugeHeaderSize);
#if !defined(_WIN64)
    EXPECT_EQ(n, 69576u);
#endif
    EXPECT_FALSE(IsSmallBlock(p));
    EXPECT_TRUE(HasTierAlignment(p));
    memset(p, 1, n);
    ReleaseMemory(p);
}

TEST(HeapAlloc, SmallClassesSplitAtTheirBounds)
{
    const size_t sizes[] = { 0, 16, 17, 224, 225, 288, 289, 368, 369, 448, 449, 576 };
    const int classes[]  = { 0, 0,  1,  13,  14,  14,  15,  15,  16,  16,  17,  17 };
    for (int i = 0; i < (int)(sizeof(sizes) / sizeof(sizes[0])); i++)
        EXPECT_EQ(SmallClass(sizes[i]), classes[i]) << sizes[i];
}

// Blocks fill a page after its header: 4076 bytes on i686 (20-byte header), 4056 on x86_64
// (40 bytes, its four pointers being twice as wide).
TEST(HeapAlloc, BlocksPerPageAndCacheRoomOfTheClasses)
{
    struct PageCase { int sizeClass, blocks32, blocks64, cacheRoom; };
    // The counts are the room after the header divided by the block size, cut down: 4,076 / 16
    // gives 254 and 4,056 / 16 gives 253. The cache room is the same on both platforms and stays
    // below a page's block count in each row.
    const PageCase cases[] = {
        { 0,  254, 253, 218 },   // 16 bytes
        { 1,  127, 126, 109 },   // 32
        { 2,  84,  84,  72  },   // 48
        { 13, 18,  18,  15  },   // 224
        { 14, 14,  14,  12  },   // 288
        { 15, 11,  11,  9   },   // 368
        { 16, 9,   9,   7   },   // 448
        { 17, 7,   7,   6   },   // 576
    };
    for (const PageCase& c : cases) {
#if defined(_WIN64)
        EXPECT_EQ(BlocksPerPage(c.sizeClass), c.blocks64) << c.sizeClass;
#else
        EXPECT_EQ(BlocksPerPage(c.sizeClass), c.blocks32) << c.sizeClass;
#endif
        EXPECT_EQ(InitialCacheRoom(c.sizeClass), c.cacheRoom) << c.sizeClass;
    }
}

TEST(HeapAlloc, PoolBlocksHaveTheirClass)
{
    void* a = AllocSmall32();
    void* b = AllocSmall48();
    EXPECT_TRUE(IsSmallBlock(a));
    EXPECT_EQ(PageOf(a)->sizeClass, 1);
    EXPECT_EQ(PageOf(b)->sizeClass, 2);
    ReleaseSmall32(a);
    ReleaseSmall48(b);
}

TEST(HeapAlloc, ReleaseOfNullDoesNothing)
{
    int kb = GetHeapKilobytes();
    ReleaseMemory(nullptr);
    EXPECT_EQ(GetHeapKilobytes(), kb);
    CheckMainHeap();
}

// Random allocations of every tier stay intact while others come and go.
TEST(HeapAlloc, RandomMixKeepsContentsAndHeapIntact)
{
    unsigned seed = 20261212;
    printf("seed %u\n", seed);
    unsigned s = seed;
    // A xorshift generator: from a seed other than 0 it never reaches 0, and a fixed seed repeats
    // the same sequence, so a failing round can be run again.
    auto next = [&] { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; };
    struct Block { byte* p; size_t n; byte fill; };
    std::vector<Block> live;
    for (int round = 0; round < 60000; round++) {
        unsigned r = next();
        // Bit 0 chooses between allocating and releasing. At 3,000 live blocks a release is
        // forced, which keeps memory use bounded.
        if (live.size() < 3000 && (r & 1)) {
            size_t n = (r >> 8) % ((r & 2) ? 700 : 70000);
            // Six set bits, about one allocation in 64, replace the size with one from 65,000 to
            // 264,999, on both sides of the largest medium block.
            if ((r & 0x3F0) == 0x3F0)
                n = 65000 + (r >> 12) % 200000;
            Block b = { (byte*)AllocMemory(n), n, (byte)(r >> 24) };
            memset(b.p, b.fill, n);
            live.push_back(b);
            continue;
        }
        if (live.empty())
            continue;
        size_t i = (r >> 4) % live.size();
        Block& b = live[i];
        // Sampling each 97th byte keeps the loop quick on big blocks, and the odd step reaches
        // varying offsets within a word. A block of size 0 has nothing to compare.
        for (size_t k = 0; k < b.n; k += 97)
            ASSERT_EQ(b.p[k], b.fill) << "round " << round;
        // b refers to the slot in live, so the block must be released before the last entry is
        // copied over that slot.
        ReleaseMemory(b.p);
        live[i] = live.back();
        live.pop_back();
        if (round % 10000 == 0)
            CheckMainHeap();
    }
    for (Block& b : live)
        ReleaseMemory(b.p);
    CheckMainHeap();
}

// A heap of its own for each test, so cache and page states start known; its blocks are all
// released before the test ends, and Shutdown hands the empty pages to the shared heap.
class SmallHeap : public testing::Test {
protected:
    static MemoryHeap heap;
    void TearDown() override { heap.Shutdown(); }
};

MemoryHeap SmallHeap::heap;

TEST_F(SmallHeap, CacheTakesReleasesUntilItsRoomIsUsedThenThePageDoes)
{
    // Class 0 has room for 218 blocks, so 219 are taken: the first 218 releases fill the cache and
    // the last one has to go to its page.
    const int room = InitialCacheRoom(0);
    std::vector<void*> blocks;
    for (int i = 0; i < room + 1; i++)
        blocks.push_back(heap.AllocSmall(0));
    for (int i = 0; i < room; i++)
        heap.Free(blocks[i]);
    EXPECT_EQ(CountFreeList(heap.cache[0]), room);
    EXPECT_EQ(heap.cacheRoom[0], 0);
    void* last = blocks[room];
    HeapPage* page = PageOf(last);
    // Read after the cache has filled, because cached blocks still count as used. Only the last
    // release may lower it.
    int used = page->usedCount;
    heap.Free(last);
    EXPECT_EQ(page->freeList, last);
    EXPECT_EQ(page->usedCount, used - 1);
    EXPECT_EQ(CountFreeList(heap.cache[0]), room);
    heap.Check();
}

TEST_F(SmallHeap, FullPageMovesToFullListAndBackOnRelease)
{
    const int c = 17;
    std::vector<void*> blocks = { heap.AllocSmall(c) };
    HeapPage* page = PageOf(blocks[0]);
    // Taking the last block does not move the page. It stays on the partial list until the next
    // allocation finds it empty, which is why the extra block is needed.
    while (page->freeList)
        blocks.push_back(heap.AllocSmall(c));
    EXPECT_EQ(page->usedCount, BlocksPerPage(c));
    void* extra = heap.AllocSmall(c);           // finds the page empty and files it as full
    EXPECT_NE(PageOf(extra), page);
    EXPECT_EQ(heap.full[c].next, page);
    heap.FreeSmall(blocks[0]);
    EXPECT_EQ(heap.partial[c].next, page);
    EXPECT_EQ(page->freeList, blocks[0]);
    heap.Check();
    // Starts at 1 because block 0 has already gone back to the page.
    for (size_t i = 1; i < blocks.size(); i++)
        heap.FreeSmall(blocks[i]);
    heap.FreeSmall(extra);
    heap.Check();
}

TEST_F(SmallHeap, EmptiedPageBecomesSpareAndTheOlderSpareGoesToTheSharedHeap)
{
    const int c = 9;
    const int perPage = BlocksPerPage(c);
    std::vector<void*> blocks;
    // Two pages' worth of blocks, handed out page by page, so the first half of the vector lies on
    // one page and the second half on the other. The loops below rely on this to empty one page at
    // a time.
    for (int i = 0; i < 2 * perPage; i++)
        blocks.push_back(heap.AllocSmall(c));
    HeapPage* first = PageOf(blocks[0]);
    HeapPage* second = PageOf(blocks[perPage]);
    ASSERT_NE(first, second);
    for (int i = 0; i < perPage; i++)
        heap.FreeSmall(blocks[i]);
    EXPECT_EQ(heap.spare[c], first);
    EXPECT_EQ(first->usedCount, 0);
    for (int i = perPage; i < 2 * perPage; i++)
        heap.FreeSmall(blocks[i]);
    EXPECT_EQ(heap.spare[c], second);
    EXPECT_EQ(sharedHeap.spare[c], first);
    EXPECT_EQ(first->heap, &sharedHeap);
    heap.Check();

    // The spare page serves the next page request of another class, carved afresh.
    HeapPage* page = heap.GetPage(3);
    EXPECT_EQ(page, second);
    EXPECT_EQ(page->sizeClass, 3);
    EXPECT_EQ(page->usedCount, 0);
    // The page last held class 9 blocks. Its free list must be rebuilt for class 3, or it would
    // give out blocks of the old size and spacing.
    EXPECT_EQ(CountFreeList(page->freeList), BlocksPerPage(3));
    EXPECT_EQ(page->heap, &heap);
    EXPECT_EQ(heap.partial[3].next, page);
    heap.Check();
}

TEST(HeapPageFormat, BlocksFillThePageFromItsEndAndTheFreeListRunsUpward)
{
    alignas(4096) static byte memory[PageBytes];
    HeapPage* page = (HeapPage*)memory;
    for (int c = 0; c < SmallClassCount; c++) {
        FormatPage(page, c);
        EXPECT_EQ(page->sizeClass, c);
        EXPECT_EQ(page->usedCount, 0);
        int size = SmallClassSize[c];
        // Blocks are laid back from the page end, and the unused bytes lie between header and
        // first block. Seven blocks of 576 start at 4,096 - 4,032 = 64, and one more would not fit
        // above the header.
        byte* lowest = memory + PageBytes - BlocksPerPage(c) * size;
        EXPECT_GE(lowest, (byte*)(page + 1)) << c;
        EXPECT_LT(lowest - size, (byte*)(page + 1)) << c;
        byte* expected = lowest;
        // The first word of a free block holds the address of the next, so following the list must
        // visit the blocks in rising order and stop exactly at the page end.
        for (void* p = page->freeList; p; p = *(void**)p, expected += size)
            ASSERT_EQ((byte*)p, expected) << c;
        EXPECT_EQ(expected, memory + PageBytes) << c;
    }
}

TEST_F(SmallHeap, ShutdownHandsPagesToTheSharedHeapAndAnotherHeapAdoptsThem)
{
    const int c = 5;
    void* kept[3];
    for (void*& p : kept)
        p = heap.AllocSmall(c);
    void* cached = heap.AllocSmall(c);
    heap.Free(cached);                       // sits in the cache until the shutdown frees it
    HeapPage* page = PageOf(kept[0]);
    heap.Shutdown();
    EXPECT_FALSE(heap.initialised);
    EXPECT_EQ(page->heap, &sharedHeap);
    // Four blocks were taken from the page. The shutdown emptied the cache first, which brought
    // the count down to the three still held.
    EXPECT_EQ(page->usedCount, 3);
    EXPECT_EQ(sharedHeap.partial[c].next, page);

    static MemoryHeap other;
    EXPECT_EQ(other.GetPage(c), page);       // taken as it is, blocks in use included
    EXPECT_EQ(page->heap, &other);
    EXPECT_EQ(page->usedCount, 3);
    for (void* p : kept)
        other.FreeSmall(p);
    EXPECT_EQ(other.spare[c], page);
    other.Check();
    // TearDown shuts down only the fixture's heap, so this one has to give up its spare page
    // itself.
    other.Shutdown();
}

// Only a page's owner changes it: a heap releasing a block of a page it gave up sends the block on.
TEST_F(SmallHeap, ReleaseAfterShutdownGoesToThePagesNewOwner)
{
    const int c = 4;
    void* p = heap.AllocSmall(c);
    HeapPage* page = PageOf(p);
    heap.Shutdown();
    // The page now names the shared heap as its owner. The block is therefore queued there, the
    // page's count stays at 1, and the heap that was shut down must not start up again.
    heap.FreeSmall(p);
    EXPECT_FALSE(heap.initialised);
    EXPECT_EQ(sharedHeap.remoteList, p);
    EXPECT_EQ(page->usedCount, 1);
    {
        SharedLocked shared;
        // The queued block reaches its page only here. It was the last one in use, so the page
        // becomes a spare of the shared heap.
        sharedHeap.FreeRemoteList();
    }
    EXPECT_EQ(page->usedCount, 0);
    EXPECT_EQ(sharedHeap.spare[c], page);
    heap.Check();
}

TEST_F(SmallHeap, RemoteBlocksAreFreedWhenTheHeapNeedsAPage)
{
    const int c = 6;
    void* p = heap.AllocSmall(c);
    HeapPage* page = PageOf(p);
    // Queues the block on the owner's list without touching the page, so usedCount drops only once
    // the owner runs FreeRemoteList.
    heap.PushRemoteFree(p);
    EXPECT_EQ(heap.remoteList, p);
    EXPECT_EQ(page->usedCount, 1);
    heap.FreeRemoteList();
    EXPECT_EQ(heap.remoteList, nullptr);
    EXPECT_EQ(page->usedCount, 0);
    EXPECT_EQ(heap.spare[c], page);
}

TEST(SharedHeap, PageEmptiedInTheSharedHeapGoesToItsOwnFreePageList)
{
    const int c = 12;
    void* p = sharedHeap.AllocSmall(c);
    HeapPage* page = PageOf(p);
    EXPECT_EQ(page->heap, &sharedHeap);
    // Holds only if no earlier test left a class 12 block in use in the shared heap. With another
    // block on the page, the release below would not empty it.
    ASSERT_EQ(page->usedCount, 1);
    sharedHeap.FreeSmall(p);
    EXPECT_EQ(sharedHeap.spare[c], page);
    EXPECT_EQ(page->usedCount, 0);
    sharedHeap.Check();
}

}
