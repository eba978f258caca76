/*
 * Checks process-wide hooks and a painting flag: how they start, how they are set and how they are
 * cleared. That state outlives a single test, so the tests that set something clear it again; the
 * first test relies on null hooks and a clear flag.
 */
#include "services/ProcessHooks.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {
void SkinLook() {}
}

TEST(ProcessHooks, StartWithoutHooksAndWithMillionImageCacheMax)
{
    EXPECT_EQ(GetSystemLookRefreshHook(), nullptr);
    EXPECT_EQ(GetSkinLookRefreshHook(), nullptr);
    EXPECT_EQ(GetImageAnyDrawMaker(), nullptr);
    EXPECT_EQ(GetImageAnyDrawGetter(), nullptr);
    EXPECT_EQ(GetImageCacheMax(), 1000000);
    EXPECT_FALSE(IsPainting());
}

TEST(ProcessHooks, LookRefreshHooksAreKeptApartAndEitherMayBeNull)
{
    SetLookRefreshHooks(nullptr, SkinLook);
    EXPECT_EQ(GetSystemLookRefreshHook(), nullptr);
    EXPECT_EQ(GetSkinLookRefreshHook(), &SkinLook);
    SetLookRefreshHooks(nullptr, nullptr);
    EXPECT_EQ(GetSkinLookRefreshHook(), nullptr);
}

TEST(ProcessHooks, PaintingFlagFollowsSetAndClear)
{
    SetPaintingFlag();
    EXPECT_TRUE(IsPainting());
    ClearPaintingFlag();
    EXPECT_FALSE(IsPainting());
}
