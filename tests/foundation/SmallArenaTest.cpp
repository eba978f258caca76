#include "foundation/SmallArena.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Jov;

TEST(SmallArena, CutsSmallRequestsFromOneBlockAndGivesBigOnesTheirOwn)
{
    SmallArena arena;
    char* a = static_cast<char*>(arena.Alloc(1023));
    char* big = static_cast<char*>(arena.Alloc(1024));
    char* b = static_cast<char*>(arena.Alloc(1023));
    EXPECT_EQ(b, a + 1023);                          // the big block did not take arena room
    EXPECT_TRUE(big + 1024 <= a || big >= a + 4096);
    char* c = static_cast<char*>(arena.Alloc(1));
    EXPECT_EQ(c, b + 1023);                          // byte granularity, no alignment
    char* d = static_cast<char*>(arena.Alloc(-8));   // taken as 0: earlier pieces stay intact
    EXPECT_EQ(d, c + 1);
    EXPECT_EQ(arena.Alloc(1), static_cast<void*>(c + 1));
    memset(big, 1, 1024);
    memset(a, 2, 2047);
}

TEST(SmallArena, RequestReachingTheBlockEndStartsANewBlock)
{
    SmallArena arena;
    char* first = static_cast<char*>(arena.Alloc(1000));
    for (int i = 0; i < 3; i++)
        arena.Alloc(1000);
    char* fits = static_cast<char*>(arena.Alloc(95));     // ends one byte before the block end
    EXPECT_EQ(fits, first + 4000);
    char* next = static_cast<char*>(arena.Alloc(1));      // would end exactly at the block end
    EXPECT_TRUE(next < first || next >= first + 4096);
    char* after = static_cast<char*>(arena.Alloc(10));
    EXPECT_EQ(after, next + 1);
}

TEST(SmallArena, ClearReleasesEverythingAndArenaStaysUsable)
{
    int before = GetHeapKilobytes();
    SmallArena arena;
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 100; i++) {
            memset(arena.Alloc(300), i, 300);
            memset(arena.Alloc(70000), i, 70000);
        }
        arena.Clear();
    }
    // Huge blocks go back to the system when released, so nothing of them stays counted.
    EXPECT_LT(GetHeapKilobytes() - before, 70000 / 1024 * 10);
    char* p = static_cast<char*>(arena.Alloc(5));
    char* q = static_cast<char*>(arena.Alloc(5));
    EXPECT_EQ(q, p + 5);
}
