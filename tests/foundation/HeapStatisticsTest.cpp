/*
 * Checks the figures a heap reports about itself, the text made from them, and the checks that end
 * the process on damage or leaks. Counts come from a private heap whose blocks are known, while
 * the text tests fill a zeroed record by hand. Small blocks are counted in slots indexed by block
 * size divided by 4, and large ones in lists with running totals. Huge blocks and the shared
 * heap's free pages are process-wide and show up in a private heap's record too, so the tests
 * allow for them. Damage, leaks and the peak record are tried in child processes.
 */
#include "foundation/HeapInternal.h"
#include "foundation/HeapStatistics.h"

#include "support/Child.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Jov;

namespace {

class StatisticsHeap : public testing::Test {
protected:
    static MemoryHeap heap;
    std::unique_ptr<HeapStatistics> stats;

    StatisticsHeap() : stats(new HeapStatistics) {}
    void TearDown() override { heap.Shutdown(); }

    // Refills the same record on each call, so a reference from an earlier call shows the new
    // figures.
    HeapStatistics& Collect()
    {
        heap.CollectStatistics(*stats);
        return *stats;
    }
};

MemoryHeap StatisticsHeap::heap;

int Sum(const int32_t* counts)
{
    int sum = 0;
    for (int i = 0; i < 1024; i++)
        sum += counts[i];
    return sum;
}

TEST_F(StatisticsHeap, EmptyHeapCountsNoBlocks)
{
    HeapStatistics& s = Collect();
    EXPECT_EQ(Sum(s.allocated), 0);
    EXPECT_EQ(Sum(s.fragmented), 0);
    // Huge blocks belong to the process rather than to one heap, so even an empty heap reports
    // those that exist.
    EXPECT_EQ(s.largeCount, hugeBlockCount);
    EXPECT_EQ(s.largeFreeCount, 0);
    EXPECT_EQ(s.largeFreeTotal, 0);
}

TEST_F(StatisticsHeap, CachedBlocksCountAsAllocated)
{
    void* blocks[10];
    for (void*& p : blocks)
        p = heap.AllocSmall(0);
    // Free puts these blocks in the cache without touching the page, whose usedCount therefore
    // stays at 10. The statistics follow the page, so on 32 bits, with 254 blocks to a page, they
    // show 10 allocated and 244 fragmented.
    HeapPage* page = PageOf(blocks[0]);
    for (void* p : blocks)
        heap.Free(p);
    EXPECT_EQ(CountFreeList(heap.cache[0]), 10);
    HeapStatistics& s = Collect();
    EXPECT_EQ(s.allocated[16 / 4], page->usedCount);
    EXPECT_EQ(s.allocated[16 / 4], 10);
    EXPECT_EQ(s.fragmented[16 / 4], BlocksPerPage(0) - 10);
    // The blocks stay in the cache: the shutdown in TearDown returns them to their page.
}

TEST_F(StatisticsHeap, FullPagesAndMediumBlocksAreCounted)
{
    const int c = 17;
    std::vector<void*> small = { heap.AllocSmall(c) };
    while (PageOf(small[0])->freeList)
        small.push_back(heap.AllocSmall(c));
    small.push_back(heap.AllocSmall(c));              // files the first page as full
    size_t n = 1000;
    void* a = heap.AllocLarge(n);
    void* b = heap.AllocLarge(n);
    void* guard = heap.AllocLarge(n);
    heap.FreeLarge(b);
    HeapStatistics& s = Collect();
    EXPECT_EQ(s.allocated[576 / 4], (int)small.size());
    // The full page has nothing free, and the second page has one block in use. With 7 blocks to a
    // page that makes 8 allocated and 6 fragmented.
    EXPECT_EQ(s.fragmented[576 / 4], BlocksPerPage(c) - 1);
    EXPECT_EQ(s.largeCount, 2 + hugeBlockCount);
    EXPECT_EQ(s.largeFreeCount, 2);                    // the released block and the chunk's rest
    // The chunk holds four blocks, but the first header lies before the whole payload, so three
    // headers count here. Taking 48 bytes of headers and 2,048 in use from 65,480 leaves 63,384:
    // the released 1,024 and a rest of 62,360.
    EXPECT_EQ(s.largeFreeSizes[0] + s.largeFreeSizes[1] + 16 * 3 + 1024 * 2, ChunkWholePayload);
    EXPECT_EQ(s.largeFreeTotal, s.largeFreeSizes[0] + s.largeFreeSizes[1]);
    for (void* p : small)
        heap.FreeSmall(p);
    heap.FreeLarge(a);
    heap.FreeLarge(guard);
}

TEST_F(StatisticsHeap, MoreThan1024LargeBlocksAreCountedButListedOnlyUpTo1024)
{
    // A huge block would be added to largeCount and take up one of the listed sizes, so the exact
    // figures below need a process without any.
    ASSERT_EQ(hugeBlockCount, 0);
    std::vector<void*> blocks;
    for (int i = 0; i < 1100; i++) {
        size_t n = 600;
        blocks.push_back(heap.AllocLarge(n));
    }
    HeapStatistics& s = Collect();
    EXPECT_EQ(s.largeCount, 1100);
    // A request of 600 rounds up to the 608 class. Count and total must go on past the 1,024
    // listed sizes, to 1,100 * 608 = 668,800 bytes.
    EXPECT_EQ(s.largeTotal, 1100 * 608);
    for (int i = 0; i < 1024; i++)
        ASSERT_EQ(s.largeSizes[i], 608) << i;
    for (void* p : blocks)
        heap.FreeLarge(p);
    heap.Check();
}

TEST_F(StatisticsHeap, FreePagesCountSparePagesAndTheSharedFreePages)
{
    void* p = heap.AllocSmall(8);
    heap.FreeSmall(p);
    ASSERT_NE(heap.spare[8], nullptr);
    // One free page is this heap's own spare of class 8. The others lie in the shared heap, where
    // earlier tests may have left some, so they are counted from its lists instead of being
    // compared with a constant.
    int shared = Collect().freePages - 1;
    int pooled = 0;
    for (int c = 0; c < SmallClassCount; c++)
        for (HeapPage* page = sharedHeap.spare[c]; page; page = page->next)
            pooled++;
    EXPECT_EQ(shared, pooled);
}

// A record with every counter zero, not collected from any heap.
std::unique_ptr<HeapStatistics> ZeroStatistics()
{
    std::unique_ptr<HeapStatistics> s(new HeapStatistics);
    // A newly constructed record already holds live figures, as HeapPeakRecord relies on for its
    // own comparison, so all of it has to be cleared.
    memset((void*)s.get(), 0, sizeof(HeapStatistics));
    return s;
}

TEST(HeapStatisticsText, EmptyRecordGivesTheTotalAndSummaryLinesOnly)
{
    EXPECT_EQ(JovTest::StdString(HeapStatisticsToText(*ZeroStatistics())),
              " TOTAL,      0 allocated (    0 KB),      0 fragmented (    0 KB)\n"
              "Free pages 0 (0 KB)\n"
              "Large block count 0, total size 0 KB\n"
              "Large fragments count 0, total size 0 KB\n");
}

TEST(HeapStatisticsText, SizesInUseGetALineAndTheTotalsSumThem)
{
    std::unique_ptr<HeapStatistics> s = ZeroStatistics();
    s->allocated[16 / 4] = 10;
    s->fragmented[16 / 4] = 244;
    s->fragmented[32 / 4] = 99;          // no block of this size in use: no line, not in the total
    s->allocated[576 / 4] = 2000;
    s->fragmented[576 / 4] = 5;
    s->freePages = 3;
    s->largeCount = 2;
    s->largeTotal = 70000;
    s->largeFreeCount = 1;
    s->largeFreeTotal = 2048;
    // Kilobytes are cut down, not rounded: 244 * 16 = 3,904 bytes shows as 3 KB and 5 * 576 =
    // 2,880 as 2 KB. The total adds the bytes before dividing, so 6,784 bytes shows as 6 KB and
    // not as 3 + 2.
    EXPECT_EQ(JovTest::StdString(HeapStatisticsToText(*s)),
              "  16 B,     10 allocated (    0 KB),    244 fragmented (    3 KB)\n"
              " 576 B,   2000 allocated ( 1125 KB),      5 fragmented (    2 KB)\n"
              " TOTAL,   2010 allocated ( 1125 KB),    249 fragmented (    6 KB)\n"
              "Free pages 3 (12 KB)\n"
              "Large block count 2, total size 68 KB\n"
              "Large fragments count 1, total size 2 KB\n");
    EXPECT_EQ(s->ToString(), HeapStatisticsToText(*s));
}

TEST(HeapCheck, HealthyMainHeapPassesTheCheck)
{
    std::vector<void*> blocks;
    // The 7 gets the sequence away from 0. It runs 0, 7, 17, 32 and on to 67,238, which is more
    // than a chunk holds, so small, medium and huge blocks are all live during the first check.
    for (size_t n = 0; n < 70000; n = n * 3 / 2 + 7)
        blocks.push_back(AllocMemory(n));
    CheckMainHeap();
    for (void* p : blocks)
        ReleaseMemory(p);
    CheckMainHeap();
}

// Needs a new process, since the first call differs from later ones. Each failed step has its own
// exit code, and reaching the end gives the 0 that the parent expects.
TEST_CHILD(HeapPeakRecord)
{
    if (PeakHeapStatistics() != nullptr)
        exit(10);
    HeapStatistics* peak = PeakHeapStatistics();
    if (!peak)
        exit(11);
    if (PeakHeapStatistics() != peak)
        exit(12);
    // The system source refills the record as it hands out the huge block, before the heap links
    // it: the record then shows every other large block, whatever the process holds besides.
    peak->largeCount = -1;
    size_t n = 1 << 20;
    void* huge = AllocMemoryRounded(n);
    HeapStatistics now;
    // The record was refilled before the huge block was linked and now is collected after, so they
    // differ by one block and its usable size, which the call wrote back into n. A missed refill
    // would leave the -1.
    if (peak->largeCount != now.largeCount - 1 || peak->largeTotal != now.largeTotal - (int)n)
        exit(13);
    ReleaseMemory(huge);
}

TEST(PeakStatistics, FirstCallMakesTheRecordAndReturnsNull)
{
    EXPECT_EQ(JovTest::RunChild("HeapPeakRecord").exitCode, 0u);
}

MemoryHeap damagedHeap;

TEST_CHILD(HeapDamagedPageList)
{
    damagedHeap.AllocSmall(3);
    // The forward link stays right and only the link back to the list head is broken, so the check
    // has to compare both directions.
    damagedHeap.partial[3].next->prev = nullptr;
    damagedHeap.Check();
}

TEST_CHILD(HeapDamagedChunk)
{
    size_t n = 1000;
    void* p = damagedHeap.AllocLarge(n);
    // The next header is found by adding the size. With 65,000 in place of 1,024 the walk lands
    // inside the chunk's free rest, where no header was written.
    HeaderOf(p)->size = 65000;
    damagedHeap.Check();
}

TEST_CHILD(HeapDamagedFreeListCount)
{
    void* p = damagedHeap.AllocSmall(2);
    // A class 2 page holds 84 blocks. With 83 on the free list and a used count of 0, the sum no
    // longer matches.
    PageOf(p)->usedCount = 0;
    CheckMainHeap();
    damagedHeap.Check();
}

TEST_CHILD(HeapLeakAtFinalCheck)
{
    AllocMemory(100);
    ShutdownMainHeap();
    FinalHeapCheck();
}

TEST_CHILD(HeapHugeLeakAtFinalCheck)
{
    damagedHeap.Shutdown();
    // A megabyte is beyond the medium tier, so this leak sits on the process-wide huge list and
    // not in a heap's pages or chunks.
    AllocMemory(1 << 20);
    FinalHeapCheck();
}

// A heap used and emptied, then handed over, leaves nothing for the final check to find.
TEST_CHILD(HeapCleanFinalCheck)
{
    std::vector<void*> small, medium;
    for (int i = 0; i < 500; i++) {
        small.push_back(damagedHeap.AllocSmall(i % SmallClassCount));
        size_t n = 600 + 37 * i;
        medium.push_back(damagedHeap.AllocLarge(n));
    }
    for (void* p : small)
        damagedHeap.Free(p);
    for (void* p : medium)
        damagedHeap.Free(p);
    damagedHeap.Shutdown();
    FinalHeapCheck();
}

struct CheckCase { const char* child; unsigned exitCode; const char* text; };

// The names must match the TEST_CHILD bodies above, because RunChild finds a body by its name.
const CheckCase checkCases[] = {
    { "HeapDamagedPageList",      3, "Heap is corrupted!\n" },
    { "HeapDamagedChunk",         3, "Heap is corrupted!\n" },
    { "HeapDamagedFreeListCount", 3, "Heap is corrupted!\n" },
    { "HeapLeakAtFinalCheck",     3, "Memory leaks detected! (final check)\n" },
    { "HeapHugeLeakAtFinalCheck", 3, "Memory leaks detected! (final check)\n" },
    { "HeapCleanFinalCheck",      0, "" },
};

TEST(HeapCheck, DamageAndLeaksEndTheProcessWithTheirText)
{
    for (const CheckCase& c : checkCases) {
        JovTest::ChildResult r = JovTest::RunChild(c.child);
        std::string text = JovTest::ChildText(r);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.child << ": " << text;
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << c.child << ": " << text;
    }
}

}
