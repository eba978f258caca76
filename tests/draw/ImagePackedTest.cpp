#include "draw/ImageStream.h"

#include "services/Compress.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

Image Pattern(int cx, int cy, bool opaque)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            byte a = opaque ? 255 : byte(x * 40 + y);
            b[y][x] = a * Color(x * 30, y * 50, 200);
        }
    b.SetHotSpot(Point(cx - 1, 1));
    b.SetSecondSpot(Point(1, 1));
    b.SetPhysicalSize(Size(600, 1200));
    return Image(b);
}

// The header of the packed form with the given fields, then the given zlib data.
String Packed(int n, int cx, int cy, const String& zlib)
{
    StringStream s;
    s.PutByte(n);
    for (int x : { cx, cy, 0, 0, 0, 0 })
        s.Put16LE(x);
    s.PutString(zlib);
    return s.GetText();
}

TEST(ImagePacked, OpaqueImagePacksThreeBytesPerPixelOthersFour)
{
    struct { bool opaque; int n; } cases[] = { { true, 3 }, { false, 4 } };
    for (auto c : cases) {
        Image img = Pattern(6, 4, c.opaque);
        String packed = ImageToPackedString(img);
        ASSERT_GT(packed.GetLength(), 13);
        EXPECT_EQ(byte(packed[0]), c.n);
        MemReadStream header(packed.Begin(), 13);
        header.GetByte();
        const int fields[] = { 6, 4, 5, 1, 600, 1200 };
        for (int f : fields)
            EXPECT_EQ(header.Get16LE(), f);
        String bytes = ZlibDecompress(packed.Mid(13));
        ASSERT_EQ(bytes.GetLength(), 6 * 4 * c.n);
        const Pixel& p = img[1][2];
        const char* q = bytes.Begin() + (1 * 6 + 2) * c.n;
        EXPECT_EQ(byte(q[0]), p.r);   // r, g, b (, a) in memory order of the pixels
        EXPECT_EQ(byte(q[1]), p.g);
        EXPECT_EQ(byte(q[2]), p.b);

        Image back = ImageFromPackedString(packed);
        EXPECT_TRUE(back == img);
        EXPECT_EQ(back.GetSize(), img.GetSize());
        EXPECT_EQ(back.GetHotSpot(), img.GetHotSpot());
        EXPECT_EQ(back.GetPhysicalSize(), img.GetPhysicalSize());
        EXPECT_EQ(back.GetSecondSpot(), Point(0, 0));   // not stored
        EXPECT_EQ(back.GetKindNoScan(), IMAGE_UNKNOWN);
    }
}

TEST(ImagePacked, MaskImagePacksFourBytesPerPixel)
{
    PixelBuffer b(2, 1);
    b[0][0] = Pixel{ 1, 2, 3, 255 };
    Image img(b);
    ASSERT_EQ(img.GetAlphaKind(), IMAGE_MASK);
    EXPECT_EQ(byte(ImageToPackedString(img)[0]), 4);
    EXPECT_TRUE(ImageFromPackedString(ImageToPackedString(img)) == img);
}

TEST(ImagePacked, EmptyKindGivesTheEmptyString)
{
    EXPECT_TRUE(ImageToPackedString(Image()).IsEmpty());
    PixelBuffer transparent(4, 4);
    EXPECT_TRUE(ImageToPackedString(Image(transparent)).IsEmpty());
    EXPECT_TRUE(ImageFromPackedString(String()).IsEmpty());
}

TEST(ImagePacked, ThePixelsFormKeepsAWhollyTransparentImage)
{
    PixelBuffer b(5, 3);
    b.SetPhysicalSize(Size(50, 30));
    Image transparent(b);
    ASSERT_EQ(transparent.GetAlphaKind(), IMAGE_EMPTY);
    String packed = ImagePixelsToPackedString(transparent);
    ASSERT_EQ(byte(packed[0]), 4);
    Image back = ImageFromPackedString(packed);
    EXPECT_EQ(back.GetSize(), Size(5, 3));
    EXPECT_EQ(back.GetPhysicalSize(), Size(50, 30));
    EXPECT_EQ(back.GetAlphaKind(), IMAGE_EMPTY);
    // Every other image packs as ImageToPackedString packs it; the empty image is still nothing.
    for (bool opaque : { true, false }) {
        Image img = Pattern(4, 3, opaque);
        EXPECT_EQ(ImagePixelsToPackedString(img), ImageToPackedString(img)) << opaque;
    }
    EXPECT_TRUE(ImagePixelsToPackedString(Image()).IsEmpty());
}

TEST(ImagePacked, DamagedStringsGiveTheEmptyImage)
{
    String good = ImageToPackedString(Pattern(3, 2, false));
    String zlib = good.Mid(13);
    const String cases[] = {
        good.Left(12),                                   // 12 bytes or less
        good.Left(1),
        Packed(2, 3, 2, zlib),                           // n is neither 3 nor 4
        Packed(5, 3, 2, zlib),
        Packed(3, 3, 2, zlib),                           // 24 bytes where 18 are due
        Packed(4, 3, 3, zlib),                           // 24 bytes where 36 are due
        Packed(4, 3, 2, ZlibCompress(String('x', 23))),  // one byte short
        Packed(4, 3, 2, ZlibCompress(String('x', 25))),  // one byte over
        Packed(4, 3, 2, zlib.Left(zlib.GetLength() / 2)),// cut zlib stream
        Packed(4, 3, 2, String("not zlib data")),
    };
    for (const String& s : cases)
        EXPECT_TRUE(ImageFromPackedString(s).IsEmpty()) << s.GetLength();
}

TEST(ImagePacked, HostileSizesGiveTheEmptyImageWithoutReadingPastTheData)
{
    // 32768 x 32768 x 4 is 0 in 32-bit arithmetic: an empty zlib stream would have matched it.
    EXPECT_TRUE(ImageFromPackedString(Packed(4, 32768, 32768, ZlibCompress(String()))).IsEmpty());
    // 65535 x 65535 x 4 is 17 GB: never made, whatever the data.
    EXPECT_TRUE(ImageFromPackedString(Packed(4, 65535, 65535, ZlibCompress(String('x', 1000)))).IsEmpty());
    // 23170 x 23170 x 4 fits 2 GB: the inflated data is bounded by the claimed length, and 1000 bytes
    // are not it.
    EXPECT_TRUE(ImageFromPackedString(Packed(4, 23170, 23170, ZlibCompress(String('x', 1000)))).IsEmpty());
    // Data that inflates beyond the claimed length is cut off at the limit.
    EXPECT_TRUE(ImageFromPackedString(Packed(3, 2, 2, ZlibCompress(String('x', 1 << 20)))).IsEmpty());
}

TEST(ImagePacked, SidesAndSpotsKeepTheirLowSixteenBits)
{
    PixelBuffer b(2, 1);
    b[0][0] = Pixel{ 1, 1, 1, 255 };
    b[0][1] = Pixel{ 1, 1, 1, 255 };
    b.SetHotSpot(Point(-1, 65537));
    Image back = ImageFromPackedString(ImageToPackedString(Image(b)));
    EXPECT_EQ(back.GetHotSpot(), Point(65535, 1));
}

}
