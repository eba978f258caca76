#include "richtext/Paragraph.h"

#include "ParagraphText.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Jov;

namespace {

struct CacheTest : ::testing::Test {
    void SetUp() override    { UnpackedParagraphCache().Clear(); }
    void TearDown() override { UnpackedParagraphCache().Clear(); }
};

// A paragraph unpacked under a stored serial, as the body unpacks for layout and paint.
RichParagraph* UnpackKeyed(const WString& text, int serial)
{
    RichParagraph stored;
    stored.AddText(text, RichCharFormat());
    OwningVector<RichEmbed> objects;
    String content = stored.Pack(RichParaFormat(), objects);
    RichParagraph* p = new RichParagraph;
    p->SetCacheKey(serial, 0);
    p->Unpack(content, objects, RichParaFormat());
    return p;
}

}

TEST_F(CacheTest, AReleasedParagraphIsTakenBackByItsKeyAndLeavesTheCache)
{
    delete UnpackKeyed(L"first", 1);
    delete UnpackKeyed(L"second", 2);
    OwningVector<RichParagraph>& cache = UnpackedParagraphCache();
    ASSERT_EQ(cache.GetCount(), 2);
    EXPECT_EQ(cache[0].cacheKey, 2u);   // newest first

    // The content given is not read on a hit: the cached runs come back.
    RichParagraph p;
    p.SetCacheKey(1, 0);
    p.cacheTaken = true;
    p.Unpack(RichTest::Bytes({ 0, 0, 0, 0, 'x' }), OwningVector<RichEmbed>(), RichParaFormat());
    ASSERT_EQ(p.runs.GetCount(), 1);
    EXPECT_TRUE(p.runs[0].text == WString(L"first"));
    EXPECT_FALSE(p.cacheTaken);
    ASSERT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(cache[0].cacheKey, 2u);
    p.cacheKey = 0;
}

TEST_F(CacheTest, OnlyUnchangedKeyedParagraphsEnterTheCache)
{
    delete UnpackKeyed(L"no key", 0);
    RichParagraph* edited = UnpackKeyed(L"edited", 3);
    edited->AddText(WString(L"!"), RichCharFormat());
    delete edited;
    RichParagraph* taken = UnpackKeyed(L"taken", 4);
    taken->cacheTaken = true;
    delete taken;
    RichParagraph* moved = UnpackKeyed(L"moved", 5);
    RichParagraph target;
    target.Pick(*moved);
    target.cacheKey = 0;
    delete moved;
    EXPECT_EQ(UnpackedParagraphCache().GetCount(), 0);
}

TEST_F(CacheTest, TheCacheKeepsAtMost65Entries)
{
    for (int i = 1; i <= 70; i++)
        delete UnpackKeyed(L"short", i);
    OwningVector<RichParagraph>& cache = UnpackedParagraphCache();
    EXPECT_EQ(cache.GetCount(), 65);
    EXPECT_EQ(cache[0].cacheKey, 70u);
    EXPECT_EQ(cache[64].cacheKey, 6u);
}

TEST_F(CacheTest, TheCacheIsCutWhereEverySecondEntrysLengthsPass10000)
{
    WString long3000(L'x', 3000);
    for (int i = 1; i <= 12; i++)
        delete UnpackKeyed(long3000, i);
    // Entries 1, 3, 5 add up to 9000; entry 7 passes 10000 and the cut keeps 0-6. The entries cut off
    // do not come back into the cache.
    OwningVector<RichParagraph>& cache = UnpackedParagraphCache();
    EXPECT_EQ(cache.GetCount(), 7);
    EXPECT_EQ(cache[0].cacheKey, 12u);
    for (const RichParagraph& p : cache)
        EXPECT_TRUE(p.cacheTaken);
}

// The cut reads the length of each entry; an entry taken from the middle takes its length along.
TEST_F(CacheTest, AnEntryTakenFromTheMiddleLeavesTheOthersLengthsInPlace)
{
    const int lengths[] = { 5000, 10, 3000, 10, 10, 3000 };
    for (int key = 1; key <= 6; key++)
        delete UnpackKeyed(WString(L'x', lengths[key - 1]), key);
    OwningVector<RichParagraph>& cache = UnpackedParagraphCache();
    ASSERT_EQ(cache.GetCount(), 6);
    RichParagraph taken;
    taken.SetCacheKey(4, 0);
    taken.Unpack(String(), OwningVector<RichEmbed>(), RichParaFormat());
    taken.cacheKey = 0;
    ASSERT_EQ(cache.GetCount(), 5);
    // Now 7, 6, 5, 3, 2, 1: entries 1, 3 and 5 (keys 6, 3 and 1) pass 10000 at 5.
    delete UnpackKeyed(L"seven", 7);
    ASSERT_EQ(cache.GetCount(), 5);
    EXPECT_EQ(cache[4].cacheKey, 2u);
}

namespace {

// Built before the cache and so destroyed after it at exit, holding a key.
RichParagraph& LateParagraph()
{
    static RichParagraph p;
    return p;
}

}

TEST_CHILD(UnpackCacheAtExit)
{
    LateParagraph().AddText(WString(L"late"), RichCharFormat());
    LateParagraph().SetCacheKey(99, 0);
    for (int i = 1; i <= 5; i++)
        delete UnpackKeyed(L"entry", i);
    printf("cache %d\n", UnpackedParagraphCache().GetCount());
    fflush(stdout);
}

TEST(UnpackCache, IsDestroyedAtExitWithoutTakingItsEntriesOrLaterParagraphsBack)
{
    JovTest::ChildResult r = JovTest::RunChild("UnpackCacheAtExit");
    EXPECT_NE(r.output.find("cache 5"), std::string::npos) << r.output;
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}
