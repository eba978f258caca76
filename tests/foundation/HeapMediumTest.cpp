/*
 * Exercises the heap's medium tier, which cuts 64 KB chunks into blocks with 16-byte headers, and
 * the huge tier above it. The class tables are checked first, then block splitting and merging on
 * a private MemoryHeap that is shut down after each test. Chunks are followed as they pass between
 * a heap, the free chunk pool and the shared heap, and blocks as they wait on an owner's remote
 * list. Requests that must end in a panic run in child processes, because the panic ends the
 * process that makes them.
 */
#include "foundation/HeapInternal.h"
#include "foundation/HeapStatistics.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

using namespace Jov;

namespace {

// The first steps are 32 bytes wide, so entry 33 is 32 + 33 * 32 = 1,088. Eight steps of 64 then
// reach 1,600 at entry 41, and the first step of 96 gives 1,696 at entry 42. Sizes must grow
// strictly, or a size would have no single nearest class.
TEST(MediumClasses, SizesGrowByTheirStepsUpToAWholeChunk)
{
    BuildMediumTables();
    const word* k = mediumTables.size;
    EXPECT_EQ(k[0], 32);
    EXPECT_EQ(k[1], 64);
    EXPECT_EQ(k[33], 1088);
    EXPECT_EQ(k[34], 1152);      // steps of 64 from 1,088
    EXPECT_EQ(k[42], 1696);      // steps of 96 from 1,600
    EXPECT_EQ(k[111], 64416);
    EXPECT_EQ(k[112], 65480);
    for (int i = 1; i < MediumClassCount; i++)
        ASSERT_GT(k[i], k[i - 1]) << i;
}

// Up gives the smallest class that holds n, down the largest class no bigger than s. For 1,100
// bytes, up gives entry 34 (1,152) and down gives entry 33 (1,088). An exact class size gives the
// same entry both ways.
TEST(MediumClasses, LookupsFindTheNearestClassOnEachSide)
{
    BuildMediumTables();
    const word* k = mediumTables.size;
    for (int n = 1; n <= MediumMax; n++) {
        int c = MediumClassUp(n);
        ASSERT_GE(k[c], n) << n;
        ASSERT_TRUE(c == 0 || k[c - 1] < n) << n;
    }
    for (int s = 32; s <= ChunkWholePayload; s++) {
        int c = MediumClassDown(s);
        ASSERT_LE(k[c], s) << s;
        ASSERT_TRUE(c == MediumClassCount - 1 || k[c + 1] > s) << s;
    }
}

// The payload of a chunk's first block starts after the chunk's own fields and one 16-byte block
// header. On 32 bits that is 24 + 16 = 40, and 40 + 65,480 reaches the end header at 65,520.
// Medium and huge payloads must have the same remainder modulo 16.
TEST(MediumChunk, LayoutKeepsPayloadsAlignedAndEndsAtTheEndHeader)
{
    EXPECT_EQ(ChunkEndHeader, 65520);
    EXPECT_EQ(ChunkFirstHeader + 16 + ChunkWholePayload, ChunkEndHeader);
    EXPECT_GE(ChunkWholePayload, MediumMax);
    EXPECT_EQ((ChunkFirstHeader + 16) % 16, (int)(HugeHeaderSize % 16));
#if !defined(_WIN64)
    EXPECT_EQ(ChunkFirstHeader, 24);
    EXPECT_EQ(ChunkWholePayload, 65480);
#endif
}

class MediumHeap : public testing::Test {
protected:
    static MemoryHeap heap;
    void TearDown() override { heap.Shutdown(); }

    void* Alloc(size_t n) { return heap.AllocLarge(n); }
};

MemoryHeap MediumHeap::heap;

// Steps from a payload to the payload of the block behind it: over this block's size and the next
// header, so 1,024 + 16 bytes for a 1,024-byte block. The result is a block only while p is not
// the last one in its chunk.
byte* After(void* p) { return (byte*)p + HeaderOf(p)->size + sizeof(MediumBlockHeader); }

// Order 0 merges b backward into the free a, order 1 merges a forward into the free b. Both must
// leave one block at a's header of 1,024 + 16 + 1,024 = 2,064 bytes, the middle header having
// become payload. The guard stays in use so that b cannot also merge with the free rest of the
// chunk.
TEST_F(MediumHeap, AdjacentReleasesCoalesceInEitherOrder)
{
    for (int order = 0; order < 2; order++) {
        void* a = Alloc(1000);
        void* b = Alloc(1000);
        void* guard = Alloc(1000);
        ASSERT_EQ(After(a), (byte*)b);
        ASSERT_EQ(After(b), (byte*)guard);
        heap.FreeLarge(order ? b : a);
        heap.FreeLarge(order ? a : b);
        MediumBlockHeader* h = HeaderOf(a);
        EXPECT_EQ(h->free, 1) << order;
        EXPECT_EQ(h->size, 1024 + 1024 + 16) << order;
        EXPECT_EQ(HeaderOf(guard)->prevSize, h->size) << order;
        heap.Check();
        heap.FreeLarge(guard);
        EXPECT_EQ(HeaderOf(a)->size, ChunkWholePayload) << order;
    }
}

TEST_F(MediumHeap, RemainderUnder32BytesIsHandedOutWithTheBlock)
{
    void* x = Alloc(1088);
    void* guard = Alloc(1000);
    heap.FreeLarge(x);

    size_t n = 1056;                  // 1,088 - 1,056 - 16 leaves 16: no room for a block
    void* whole = heap.AllocLarge(n);
    EXPECT_EQ(whole, x);
    EXPECT_EQ(n, 1056u);
    EXPECT_EQ(HeaderOf(whole)->size, 1088);
    heap.FreeLarge(whole);

    n = 1024;                         // leaves 48: split into a 1,024 block and a 48-byte one
    void* part = heap.AllocLarge(n);
    EXPECT_EQ(part, x);
    EXPECT_EQ(HeaderOf(part)->size, 1024);
    // The new 48-byte block has to be linked from both sides: its prevSize names the block cut off
    // before it, and the guard's prevSize changes from 1,088 to 48. A stale prevSize would send a
    // later backward merge to the wrong header.
    MediumBlockHeader* rest = HeaderOf(After(part));
    EXPECT_EQ(rest->free, 1);
    EXPECT_EQ(rest->size, 48);
    EXPECT_EQ(rest->prevSize, 1024);
    EXPECT_EQ(HeaderOf(guard)->prevSize, 48);
    heap.Check();
    heap.FreeLarge(part);
    heap.FreeLarge(guard);
}

TEST_F(MediumHeap, WhollyFreeSecondChunkGoesToThePoolAndComesBackFirst)
{
    void* x = Alloc(MediumMax);
    void* y = Alloc(MediumMax);
    EXPECT_EQ(heap.chunkCount, 2);
    // A block of MediumMax fills its chunk, so y's header is the chunk's first, and stepping back
    // by ChunkFirstHeader gives the chunk's start.
    ChunkLink* chunk = (ChunkLink*)((byte*)HeaderOf(y) - ChunkFirstHeader);
    heap.FreeLarge(y);
    EXPECT_EQ(heap.chunkCount, 1);
    EXPECT_EQ(FreeChunkPool.next, chunk);
    EXPECT_EQ(sharedHeap.chunkCount, 10000);

    // A pooled chunk still counts in the heap's kilobytes, so taking it back must leave the figure
    // unchanged.
    int kb = GetHeapKilobytes();
    void* z = Alloc(MediumMax);
    EXPECT_EQ(z, y);
    EXPECT_EQ(GetHeapKilobytes(), kb);
    EXPECT_EQ(heap.chunkCount, 2);
    heap.FreeLarge(x);
    heap.FreeLarge(z);
    EXPECT_EQ(heap.chunkCount, 1);    // the last chunk stays with the heap
    heap.Check();
}

TEST_F(MediumHeap, BlockReleasedIntoAnotherHeapWaitsOnItsRemoteList)
{
    void* x = Alloc(MediumMax);       // the heap's only chunk, used whole
    ReleaseMemory(x);                 // released through the main heap
    EXPECT_EQ(heap.remoteList, x);
    EXPECT_EQ(HeaderOf(x)->free, 0);

    int kb = GetHeapKilobytes();
    void* again = Alloc(MediumMax);   // frees the remote list before asking for a chunk
    EXPECT_EQ(again, x);
    EXPECT_EQ(heap.remoteList, nullptr);
    EXPECT_EQ(GetHeapKilobytes(), kb);
    heap.FreeLarge(again);
    heap.Check();
}

TEST_F(MediumHeap, ChunksOfAShutDownHeapAreAdoptedByTheNextHeapInNeed)
{
    static MemoryHeap first;
    size_t n = 2000;
    // This block stays in use across the shutdown, so its chunk cannot be given up as wholly free
    // and goes to the shared heap instead. The owner in the block's header must change with each
    // move, because releases are routed by it.
    void* kept = first.AllocLarge(n);
    first.Shutdown();
    EXPECT_EQ(HeaderOf(kept)->owner, &sharedHeap);
    EXPECT_FALSE(ListEmpty(&sharedHeap.chunkList));

    void* p = Alloc(2000);            // finds no free block and adopts the shared heap's chunks
    EXPECT_TRUE(ListEmpty(&sharedHeap.chunkList));
    EXPECT_EQ(HeaderOf(kept)->owner, &heap);
    heap.Check();
    heap.FreeLarge(kept);
    heap.FreeLarge(p);
    heap.Check();
}

TEST(HugeBlock, ReleaseGivesBackWhatTheAllocationTook)
{
    const size_t n = 1 << 20;
    int before = GetHeapKilobytes();
    int count = hugeBlockCount;
    size_t usable = n;
    void* p = AllocMemoryRounded(usable);
    EXPECT_EQ(usable, RoundUpPage(n + HugeHeaderSize) - HugeHeaderSize);
    EXPECT_EQ(GetHeapKilobytes() - before, (int)(RoundUpPage(n + HugeHeaderSize) / 1024));
    EXPECT_EQ(hugeBlockCount, count + 1);
    // Medium sizes start at 32, so a size of 0 in the header in front of the payload tells a huge
    // block from a medium one.
    EXPECT_EQ(HeaderOf(p)->size, 0);
    EXPECT_EQ(HugeBlockList.next, (HugeBlockHeader*)p - 1);
    memset(p, 0x33, usable);
    ReleaseMemory(p);
    EXPECT_EQ(GetHeapKilobytes(), before);
    EXPECT_EQ(hugeBlockCount, count);
}

struct alignas(64) Wide64 { byte bytes[100]; };
struct alignas(4096) WidePage { byte bytes[10]; };

TEST(GlobalNew, OverAlignedTypesGetTheirAlignment)
{
    Wide64* one = new Wide64;
    Wide64* many = new Wide64[300];
    WidePage* page = new WidePage;
    EXPECT_EQ((uintptr_t)one % 64, 0u);
    EXPECT_EQ((uintptr_t)many % 64, 0u);
    EXPECT_EQ((uintptr_t)page % 4096, 0u);
    // Wide64 is padded to 128 bytes, so this fills 38,400 bytes. Writing the array to its end lets
    // the closing heap check notice a block that was too short for its alignment.
    memset(many, 7, sizeof(Wide64) * 300);
    delete one;
    delete[] many;
    delete page;
    CheckMainHeap();
}

TEST(GlobalNew, NothrowFormsReturnBlocks)
{
    int* p = new (std::nothrow) int[10];
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(IsSmallBlock(p));
    delete[] p;
}

// The sizes pass through a volatile so that the compiler does not reject them up front.
volatile size_t hugeRequest;

TEST_CHILD(HeapHugeSizeThatWraps) { hugeRequest = SIZE_MAX - 8; AllocMemory(hugeRequest); }
// Adding HugeHeaderSize to this n gives SIZE_MAX + 1, which wraps to exactly 0.
TEST_CHILD(HeapRoundedHugeSizeThatWraps) { size_t n = SIZE_MAX - HugeHeaderSize + 1; AllocMemoryRounded(n); }
// Half the address range does not wrap when the header is added, so here the refusal has to come
// from the system.
TEST_CHILD(HeapSizeTheSystemRefuses) { hugeRequest = SIZE_MAX / 2; AllocMemory(hugeRequest); }
TEST_CHILD(HeapAlignedSizeThatWraps)
{
    hugeRequest = SIZE_MAX - 16;
    ReleaseMemory(operator new(hugeRequest, std::align_val_t(64)));
}

TEST(HeapOutOfMemory, WrappingOrRefusedSizesPanic)
{
    for (const char* child : { "HeapHugeSizeThatWraps", "HeapRoundedHugeSizeThatWraps",
                               "HeapSizeTheSystemRefuses", "HeapAlignedSizeThatWraps" }) {
        JovTest::ChildResult r = JovTest::RunChild(child);
        std::string text = JovTest::ChildText(r);
        EXPECT_EQ(r.exitCode, 3u) << child;
        // rfind with position 0 matches only at the start, so the message must come first but may
        // be followed by more text.
        EXPECT_EQ(text.rfind("Out of memory!\n", 0), 0u) << child << ": " << text;
    }
}

}
