/*
 * Checks how images behave as shared handles: pixels are written into a PixelBuffer, an Image made
 * from it holds them in a block with its own serial, and copies of that image refer to the same
 * block. Equality looks at the pixel bytes and SharesData at the block, so the two together tell a
 * copy from a picture that merely looks alike. The last tests swap in their own ImageData hooks,
 * which are global, so their fixture saves and restores them.
 */
#include "draw/Image.h"
#include "draw/ImageData.h"

#include "foundation/Hash.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// Each call with non-zero sides builds a new block, so two calls with the same arguments give
// images that are equal but do not share data.
Image Solid(int cx, int cy, Pixel p)
{
    PixelBuffer b(cx, cy);
    for (Pixel* q = b.Begin(); q != b.End(); q++)
        *q = p;
    return Image(b);
}

TEST(Image, EqualityComparesPixelBytesOnly)
{
    Pixel p{ 1, 2, 3, 255 };
    PixelBuffer b(2, 3);
    for (Pixel* q = b.Begin(); q != b.End(); q++)
        *q = p;
    b.SetHotSpot(Point(1, 1));
    b.SetPhysicalSize(Size(20, 30));
    Image withSpots(b);
    Image plain = Solid(2, 3, p);
    EXPECT_TRUE(withSpots == plain);            // spots and dots are not compared
    EXPECT_TRUE(Solid(3, 2, p) == plain);       // nor the shape: same count, same bytes
    EXPECT_FALSE(Solid(2, 2, p) == plain);
    EXPECT_TRUE(Solid(2, 3, Pixel{ 1, 2, 4, 255 }) != plain);
    EXPECT_TRUE(Image() == Image());
    EXPECT_FALSE(Image() == plain);
}

TEST(Image, CopiesShareTheBlockAndSeparateBuffersDoNot)
{
    Image a = Solid(4, 4, Pixel{ 5, 5, 5, 255 });
    Image b = Solid(4, 4, Pixel{ 5, 5, 5, 255 });
    Image copy = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.SharesData(b));
    EXPECT_TRUE(a.SharesData(copy));
    EXPECT_EQ(a.Pixels(), copy.Pixels());
    EXPECT_TRUE(Image().SharesData(Image()));
    EXPECT_FALSE(Image().SharesData(a));
}

TEST(Image, SerialsAreUniqueAndGrowingAndZeroWhenEmpty)
{
    EXPECT_EQ(Image().GetSerialId(), 0);
    Image a = Solid(1, 1, ZeroPixel());
    // The declaration order matters: b must be made after a for the check that its serial is
    // greater.
    Image b = Solid(1, 1, ZeroPixel());
    EXPECT_GT(a.GetSerialId(), 0);
    EXPECT_GT(b.GetSerialId(), a.GetSerialId());
    Image copy = b;
    EXPECT_EQ(copy.GetSerialId(), b.GetSerialId());
    // Handing the pixels back and forth makes a new picture.
    PixelBuffer buffer(copy);
    Image again(buffer);
    EXPECT_GT(again.GetSerialId(), b.GetSerialId());
}

TEST(Image, AlphaKindIsScannedOnceAndKept)
{
    Image img = Solid(3, 3, Pixel{ 0, 0, 0, 255 });
    // This has to come before GetAlphaKind, whose scan replaces the unknown kind and stays with
    // the image.
    EXPECT_EQ(img.GetKindNoScan(), IMAGE_UNKNOWN);
    EXPECT_EQ(img.GetAlphaKind(), IMAGE_OPAQUE);
    EXPECT_EQ(img.GetKindNoScan(), IMAGE_OPAQUE);
    EXPECT_EQ(Solid(3, 3, ZeroPixel()).GetAlphaKind(), IMAGE_EMPTY);
    EXPECT_EQ(Solid(3, 3, Pixel{ 1, 1, 1, 2 }).GetAlphaKind(), IMAGE_ALPHA);
    EXPECT_EQ(Image().GetAlphaKind(), IMAGE_EMPTY);
    EXPECT_EQ(Image().GetKindNoScan(), IMAGE_EMPTY);

    // A kind the producer set is kept without a scan.
    PixelBuffer b(2, 2);
    b.SetKind(IMAGE_MASK);
    Image told(b);
    EXPECT_EQ(told.GetKindNoScan(), IMAGE_MASK);
    EXPECT_EQ(told.GetAlphaKind(), IMAGE_MASK);
}

TEST(Image, EmptyImageAnswersEveryQuery)
{
    Image img;
    EXPECT_TRUE(img.IsEmpty());
    EXPECT_EQ(img.GetSize(), Size(0, 0));
    EXPECT_EQ(img.GetWidth() + img.GetHeight() + img.GetPixelCount(), 0);
    EXPECT_EQ(img.GetHotSpot(), Point(0, 0));
    EXPECT_EQ(img.GetSecondSpot(), Point(0, 0));
    EXPECT_EQ(img.GetPhysicalSize(), Size(0, 0));
    EXPECT_EQ(img.GetResolution(), Size(0, 0));
    EXPECT_EQ(img.Pixels(), nullptr);
    EXPECT_EQ(img.GetCursorId(), 0);
    EXPECT_EQ(img.GetHashValue(), HashBytes(nullptr, 0));
    EXPECT_STREQ(ToTextOf(img), "Image (0, 0)");
}

TEST(Image, RowsAndText)
{
    PixelBuffer b(16, 2);
    b[1][3] = Pixel{ 7, 7, 7, 7 };
    b.SetPhysicalSize(Size(160, 20));
    Image img(b);
    EXPECT_EQ(img[1][3], (Pixel{ 7, 7, 7, 7 }));
    EXPECT_EQ(img[1], img.Pixels() + 16);
    // 16 pixels over 160 dots and 2 over 20 are the same tenth of a pixel per dot, so both axes
    // give the same resolution.
    EXPECT_EQ(img.GetResolution(), Size(60, 60));
    EXPECT_STREQ(ToTextOf(img), "Image (16, 2)");
    EXPECT_STREQ(AsString(img), "Image (16, 2)");
}

TEST(Image, AssignmentToItselfAndFromABuffer)
{
    Image img = Solid(2, 2, ZeroPixel());
    int64 serial = img.GetSerialId();
    const Image& same = img;
    // img holds the only reference here. An assignment that let go of the old block before taking
    // the new one would lose the pixels; the unchanged serial shows that the block was kept.
    img = same;
    EXPECT_EQ(img.GetSerialId(), serial);
    PixelBuffer b(5, 1);
    img = b;
    EXPECT_EQ(img.GetSize(), Size(5, 1));
    PixelBuffer none(0, 3);
    img = none;
    EXPECT_TRUE(img.IsEmpty());
    img = Solid(1, 1, ZeroPixel());
    img.Clear();
    EXPECT_TRUE(img.IsEmpty());
}

Image MakeDot()
{
    return Solid(1, 1, Pixel{ 1, 2, 3, 255 });
}

TEST(Image, ValueOfTypeOneHundredFifty)
{
    Image img = Solid(3, 2, Pixel{ 4, 4, 4, 255 });
    Value v = img;
    EXPECT_EQ(v.TypeNumber(), 150u);
    EXPECT_FALSE(v.IsNull());
    EXPECT_TRUE(Image(v).SharesData(img));
    EXPECT_EQ(v.Hash(), img.GetHashValue());
    EXPECT_EQ(img.GetHashValue(), HashBytes(img.Pixels(), 3 * 2 * 4));
    EXPECT_STREQ(v.ToText(), "Image (3, 2)");
    EXPECT_EQ(v, Value(Solid(3, 2, Pixel{ 4, 4, 4, 255 })));   // equal by pixels
    EXPECT_NE(v, Value(Solid(3, 2, Pixel{ 4, 4, 5, 255 })));

    // An empty image in a Value counts as null but keeps the image type number, so type and
    // nullness have to be asked separately.
    Value empty = Image();
    EXPECT_EQ(empty.TypeNumber(), 150u);
    EXPECT_TRUE(empty.IsNull());
    EXPECT_TRUE(Image(Value()).IsEmpty());
    EXPECT_TRUE(Image(Value(Null)).IsEmpty());
    EXPECT_TRUE(Image(Value("not an image")).IsEmpty());

    Image made(MakeDot);
    EXPECT_TRUE(made == MakeDot());
}

TEST(Image, CopyWithHotSpotsMakesANewPictureWithTheSamePixels)
{
    PixelBuffer b(3, 3);
    b[1][1] = Pixel{ 0, 0, 0, 255 };
    // Set so that CopyWithHotSpot, which is given only the first spot, can be seen to carry the
    // second one over.
    b.SetSecondSpot(Point(2, 2));
    Image img(b);
    Image hot = CopyWithHotSpot(img, 1, 2);
    EXPECT_TRUE(hot == img);
    EXPECT_FALSE(hot.SharesData(img));
    EXPECT_EQ(hot.GetHotSpot(), Point(1, 2));
    EXPECT_EQ(hot.GetSecondSpot(), Point(2, 2));
    EXPECT_EQ(img.GetHotSpot(), Point(0, 0));
    Image both = CopyWithHotSpots(img, Point(0, 1), Point(1, 0));
    EXPECT_EQ(both.GetHotSpot(), Point(0, 1));
    EXPECT_EQ(both.GetSecondSpot(), Point(1, 0));
    EXPECT_TRUE(CopyWithHotSpot(Image(), 1, 1).IsEmpty());
}

TEST(Image, CursorIdIsKeptWithThePicture)
{
    Image img = Solid(1, 1, ZeroPixel());
    EXPECT_EQ(img.GetCursorId(), 0);
    img.SetCursorId(32512);
    Image copy = img;
    EXPECT_EQ(copy.GetCursorId(), 32512);
}

// The back end's hooks: init after every block's construction, release before its destruction.
struct HookLog {
    int inits = 0;
    int releases = 0;
    int64 lastSerial = 0;
};
// The hooks are lambdas without captures, so they report through this object; SetUp resets it, and
// the counts start at 0 in each test.
HookLog hookLog;

// The hooks the back end installed at start-up are put back afterwards.
class ImageDataHooksTest : public testing::Test {
protected:
    ImageDataHooks saved;

    void SetUp() override
    {
        // Must run before the install below, or TearDown would put the test's own hooks back.
        saved = GetImageDataHooks();
        hookLog = HookLog();
        ImageDataHooks hooks = {};
        // The 7 is a mark: GetCursorId and the objectCount hook read it back to show that init
        // reached this very block.
        hooks.init = [](ImageData& d) { hookLog.inits++; hookLog.lastSerial = d.serial; d.platform.cursorId = 7; };
        hooks.release = [](ImageData& d) { hookLog.releases++; EXPECT_NE(d.buffer.Pixels(), nullptr); };
        hooks.objectCount = [](const ImageData& d) { return d.platform.cursorId == 7 ? 2 : 0; };
        InstallImageDataHooks(hooks);
    }
    void TearDown() override { InstallImageDataHooks(saved); }
};

TEST_F(ImageDataHooksTest, InitRunsAtCreationAndReleaseAtTheLastReference)
{
    {
        Image img = Solid(2, 2, ZeroPixel());
        EXPECT_EQ(hookLog.inits, 1);
        EXPECT_EQ(hookLog.lastSerial, img.GetSerialId());
        EXPECT_EQ(img.GetCursorId(), 7);
        Image copy = img;
        // Only one of two references goes, since copy still holds the block, so release must wait
        // until the inner scope ends.
        img.Clear();
        EXPECT_EQ(hookLog.releases, 0);
        PixelBuffer none(0, 1);
        // A buffer with a zero side yields the empty image, for which init is not called.
        Image empty(none);
        EXPECT_EQ(hookLog.inits, 1);
    }
    EXPECT_EQ(hookLog.releases, 1);
}

TEST_F(ImageDataHooksTest, ObjectCountComesFromTheHook)
{
    // Made directly rather than through an Image, so the init hook has not marked it and the count
    // is 0 until the test sets the 7 itself.
    ImageData anchor;
    EXPECT_EQ(anchor.GetPlatformObjectCount(), 0);
    anchor.platform.cursorId = 7;
    EXPECT_EQ(anchor.GetPlatformObjectCount(), 2);
    // Without an objectCount hook the answer falls back to 0, even though the mark is still there.
    InstallImageDataHooks(ImageDataHooks());
    EXPECT_EQ(anchor.GetPlatformObjectCount(), 0);
}

}
