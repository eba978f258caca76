// The made-image cache: made once per key, counted per generation, trimmed to a limit that grows with
// what a generation needs but never past the maximum; the makers' keys; the cached forms; paint-only
// marking.
#include "ImageFixtures.h"
#include "RasterTestSupport.h"

#include "draw/ImageColorOps.h"
#include "draw/ImageData.h"
#include "draw/ImageFilter.h"
#include "draw/ImageMakers.h"
#include "draw/LookVars.h"
#include "draw/Rescale.h"
#include "services/ProcessHooks.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Jov;
using JovTest::Pixels;
using JovTest::Words;

namespace {

// A cx x cy image of one colour under the key "id"; counts what it makes.
struct CountingMaker : ImageMaker {
    int         id;
    Size        size;
    mutable int made = 0;

    CountingMaker(int id, Size size = Size(10, 10)) : id(id), size(size) {}
    String CacheKey() const override { return String("k") + String(std::to_string(id).c_str()); }
    Image  Produce() const override
    {
        made++;
        return JovTest::MakeImage(size.cx, size.cy, [this](int, int) { return JovTest::Opaque(id, 1, 2); });
    }
};

// Another class with the same keys.
struct OtherMaker : CountingMaker {
    using CountingMaker::CountingMaker;
};

// Returns an image it keeps itself.
struct HoldingMaker : ImageMaker {
    Image held = Pixels(2, 2, {});
    String CacheKey() const override { return "held"; }
    Image  Produce() const override  { return held; }
};

// Starts each test from an empty cache in a new generation, with the limit at 0 and the maximum as at
// start, and puts the maximum back afterwards.
class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetImageCacheMax(1000000);
        ClearImageCache();
        SetImageCacheLimit(0);
        NewImageCacheGeneration();
    }
    void TearDown() override
    {
        SetImageCacheMax(1000000);
        ClearImageCache();
    }
};

}

TEST_F(ImageCacheTest, MakesOncePerKeyAndCountsAHitOfAnOlderGenerationAsFound)
{
    CountingMaker m(1);
    Image a = MakeCachedImage(m);
    Image b = MakeCachedImage(m);
    EXPECT_EQ(m.made, 1);
    EXPECT_TRUE(a.SharesData(b));
    EXPECT_EQ(ImageCache().GetNewSize(), 100 + 100);
    EXPECT_EQ(ImageCache().GetFoundSize(), 0);

    NewImageCacheGeneration();
    EXPECT_EQ(ImageCache().GetNewSize(), 0);
    Image c = MakeCachedImage(m);
    EXPECT_EQ(m.made, 1);
    EXPECT_TRUE(c.SharesData(a));
    EXPECT_EQ(ImageCache().GetFoundSize(), 200);
    MakeCachedImage(m);
    EXPECT_EQ(ImageCache().GetFoundSize(), 200);
}

TEST_F(ImageCacheTest, MakersOfDifferentClassesWithEqualKeysShareAnEntry)
{
    CountingMaker m(7);
    OtherMaker other(7);
    Image a = MakeCachedImage(m);
    Image b = MakeCachedImage(other);
    EXPECT_EQ(other.made, 0);
    EXPECT_TRUE(a.SharesData(b));
}

TEST_F(ImageCacheTest, TheLimitGrowsToWhatAGenerationNeededAndStaysUnderTheMaximum)
{
    SetImageCacheMax(10000);
    std::vector<CountingMaker> makers;
    for (int i = 0; i < 81; i++)
        makers.emplace_back(i);
    // One generation's twenty images (200 each) all stay: the limit grows to 4000.
    for (int i = 0; i < 20; i++)
        MakeCachedImage(makers[i]);
    EXPECT_EQ(ImageCache().GetCount(), 20);
    EXPECT_EQ(ImageCache().GetSize(), 4000);

    // The next generation needs less, but the limit does not shrink: one new image pushes out the
    // oldest.
    NewImageCacheGeneration();
    MakeCachedImage(makers[20]);
    EXPECT_EQ(ImageCache().GetSize(), 4000);
    MakeCachedImage(makers[1]);
    EXPECT_EQ(makers[1].made, 1);
    MakeCachedImage(makers[0]);
    EXPECT_EQ(makers[0].made, 2);

    // A generation that needs more than the maximum keeps the cache at the maximum.
    NewImageCacheGeneration();
    for (int i = 21; i < 81; i++) {
        MakeCachedImage(makers[i]);
        EXPECT_LE(ImageCache().GetSize(), 10000) << i;
    }
    EXPECT_EQ(ImageCache().GetSize(), 10000);
}

TEST_F(ImageCacheTest, SetImageCacheLimitTrimsTheNextRequestUnlessTheGenerationNeedsMore)
{
    std::vector<CountingMaker> makers;
    for (int i = 0; i < 10; i++)
        makers.emplace_back(i);
    for (int i = 0; i < 10; i++)
        MakeCachedImage(makers[i]);
    NewImageCacheGeneration();
    SetImageCacheLimit(600);
    MakeCachedImage(makers[9]);
    EXPECT_EQ(ImageCache().GetSize(), 600);
    EXPECT_EQ(ImageCache().GetCount(), 3);
}

// Eviction runs after the image is taken: an image larger than the maximum is given whole and dropped.
TEST_F(ImageCacheTest, AnImageLargerThanTheMaximumIsReturnedThoughItIsNotKept)
{
    SetImageCacheMax(10000);
    CountingMaker big(3, Size(200, 100));
    Image img = MakeCachedImage(big);
    ASSERT_EQ(img.GetSize(), Size(200, 100));
    EXPECT_EQ(img[99][199], JovTest::Opaque(3, 1, 2));
    EXPECT_EQ(ImageCache().GetCount(), 0);
    MakeCachedImage(big);
    EXPECT_EQ(big.made, 2);
}

TEST_F(ImageCacheTest, ClearImageCacheDropsEveryEntry)
{
    CountingMaker m(5);
    MakeCachedImage(m);
    ClearImageCache();
    EXPECT_EQ(ImageCache().GetCount(), 0);
    EXPECT_EQ(ImageCache().GetSize(), 0);
    MakeCachedImage(m);
    EXPECT_EQ(m.made, 2);
}

TEST_F(ImageCacheTest, PaintOnlyMarksOnlyImagesTheCacheHoldsAlone)
{
    CountingMaker fresh(4);
    Image made = MakeCachedImagePaintOnly(fresh);
    EXPECT_TRUE(ImageData::Of(made)->paintOnly);
    EXPECT_EQ(ImageCache().GetSize(), 100 + 20000);

    HoldingMaker holding;
    Image shared = MakeCachedImagePaintOnly(holding);
    EXPECT_TRUE(shared.SharesData(holding.held));
    EXPECT_FALSE(ImageData::Of(shared)->paintOnly);

    Image alone = Pixels(1, 1, {});
    Image other = alone;
    SetPaintOnly(alone);
    EXPECT_FALSE(ImageData::Of(alone)->paintOnly);
    other.Clear();
    SetPaintOnly(alone);
    EXPECT_TRUE(ImageData::Of(alone)->paintOnly);
    Image empty;
    SetPaintOnly(empty);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(ImageCacheTest, TheMakersKeysAreTheirFieldsAsRawLittleEndianBytes)
{
    Image img = Pixels(3, 2, {});
    int64 serial = img.GetSerialId();
    String rescale = sCachedRescale(Rect(1, 2, 3, 4), Size(5, 6), img).CacheKey();
    ASSERT_EQ(rescale.GetLength(), 32);
    int fields[6];
    memcpy(fields, rescale.Begin(), 24);
    EXPECT_EQ(std::vector<int>(fields, fields + 6), std::vector<int>({ 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(memcmp(rescale.Begin() + 24, &serial, 8), 0);

    String contrast = sCachedContrast(-7, img).CacheKey();
    ASSERT_EQ(contrast.GetLength(), 12);
    EXPECT_EQ(memcmp(contrast.Begin(), "\xF9\xFF\xFF\xFF", 4), 0);
    EXPECT_EQ(memcmp(contrast.Begin() + 4, &serial, 8), 0);

    String fade = FadeOutMaker(Size(9, 8), Color(1, 2, 3)).CacheKey();
    EXPECT_EQ(fade, String("\x09\0\0\0\x08\0\0\0\x01\x02\x03\0", 12));

    String simple = SimpleImageMaker(Grayscale, img).CacheKey();
    EXPECT_EQ(simple.GetLength(), 8 + int(sizeof(void*)));
    EXPECT_EQ(memcmp(simple.Begin(), &serial, 8), 0);
    EXPECT_NE(simple, SimpleImageMaker(EtchedImage, img).CacheKey());
    EXPECT_EQ(memcmp(SimpleImageMaker(Grayscale, Image()).CacheKey().Begin(), "\0\0\0\0\0\0\0\0", 8), 0);
}

TEST_F(ImageCacheTest, CachedResizeAndContrastGiveTheImageItselfWhenNothingChanges)
{
    Image img = JovTest::MakeImage(4, 2, [](int x, int y) { return JovTest::Opaque(x * 60, y * 200, 9); });
    EXPECT_TRUE(CachedResize(img, Size(4, 2)).SharesData(img));
    EXPECT_TRUE(CachedResizePaintOnly(img, Size(4, 2)).SharesData(img));
    EXPECT_TRUE(CachedContrast(img, 0).SharesData(img));
    EXPECT_TRUE(ImageForState(img, false).SharesData(img));
    EXPECT_EQ(ImageCache().GetCount(), 0);

    Image big = CachedResize(img, Size(8, 4));
    EXPECT_EQ(Words(big), Words(ResizeImage(img, Size(8, 4))));
    EXPECT_TRUE(CachedResize(img, Size(8, 4)).SharesData(big));
    // A part of the image at the image's own size is still a rescaling.
    Image part = CachedResize(img, Size(4, 2), Rect(0, 0, 2, 1));
    EXPECT_EQ(Words(part), Words(ResizeImage(img, Size(4, 2), Rect(0, 0, 2, 1))));
    EXPECT_EQ(Words(CachedContrast(img, 100)), Words(Contrast(img, 356)));
    EXPECT_EQ(ImageCache().GetCount(), 3);
}

TEST_F(ImageCacheTest, DisabledImagesAreEtchedInTheClassicLookAndFadedOtherwise)
{
    Image img = Pixels(3, 3, { 0, 0, 0, 0, 0xFF804020, 0, 0, 0, 0 });
    int style = LookGuiStyle();
    SetLookGuiStyle(1);
    Image etched = ImageForState(img, true);
    EXPECT_EQ(Words(etched), Words(EtchedImage(img)));
    EXPECT_TRUE(ImageForState(img, true).SharesData(etched));
    SetLookGuiStyle(2);
    EXPECT_EQ(Words(ImageForState(img, true)), Words(FadedImage(img)));
    EXPECT_EQ(Words(FadedImage(img)).substr(43, 8), "551D1816");
    SetLookGuiStyle(style);
}

TEST_F(ImageCacheTest, FadesRunFromTransparentToNearlyOpaqueAcross)
{
    EXPECT_EQ(Words(MakeFadeImage(Size(4, 2), Red())), "4x2: 00000000 3F3E0000 7F7E0000 BFBF0000 / "
                                                        "00000000 3F3E0000 7F7E0000 BFBF0000");
    EXPECT_TRUE(MakeFadeImage(Size(0, 5), Red()).IsEmpty());
    EXPECT_TRUE(MakeFadeImage(Size(-3, 5), Red()).IsEmpty());
    Image fade = FadeImage(4, 2, Red());
    EXPECT_TRUE(FadeImage(Size(4, 2), Red()).SharesData(fade));
    EXPECT_FALSE(FadeImage(Size(4, 2), Blue()).SharesData(fade));
}
