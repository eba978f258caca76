#include "foundation/HeapInternal.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Jov;

namespace {

// Runs the permanent allocator to the start of a fresh page and returns that page.
char* StartFreshPermanentPage()
{
    for (;;) {
        char* p = (char*)AllocPermanent(255);
        if (((uintptr_t)p & (PageBytes - 1)) == 0)
            return p;
    }
}

TEST(PermanentMemory, SmallRequestsAreCutFromAPageByteByByte)
{
    char* page = StartFreshPermanentPage();
    EXPECT_EQ((char*)AllocPermanent(255), page + 255);
    EXPECT_EQ((char*)AllocPermanent(1), page + 510);
    EXPECT_EQ((char*)AllocPermanent(3), page + 511);
    memset(page, 'x', 514);
}

TEST(PermanentMemory, RequestEndingAtThePageEndStartsANewPage)
{
    char* page = StartFreshPermanentPage();
    for (int i = 0; i < 15; i++)
        AllocPermanent(255);                          // next is now page + 4,080
    EXPECT_EQ((char*)AllocPermanent(15), page + 4080);
    char* fresh = (char*)AllocPermanent(1);           // would end exactly at the page end
    EXPECT_NE(fresh, page + 4095);
    EXPECT_EQ((uintptr_t)fresh & (PageBytes - 1), 0u);
    EXPECT_EQ((char*)AllocPermanent(10), fresh + 1);
}

TEST(PermanentMemory, LargeRequestsComeFromTheRunTime)
{
    char* page = StartFreshPermanentPage();
    char* big = (char*)AllocPermanent(256);
    EXPECT_TRUE(big < page || big >= page + PageBytes);
    memset(big, 1, 256);
    EXPECT_EQ((char*)AllocPermanent(1), page + 255); // the page was not touched
}

TEST(PermanentMemory, DuplicateCopiesTheTextWithItsTerminator)
{
    const char* text = "Aborted by user.";
    char* copy = DuplicatePermanent(text);
    EXPECT_NE(copy, text);
    EXPECT_STREQ(copy, text);
    EXPECT_STREQ(DuplicatePermanent(""), "");
}

}
