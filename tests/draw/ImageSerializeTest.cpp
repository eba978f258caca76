/*
 * Pins down the binary form of an image: its exact bytes, round trips through four ways of storing
 * it, and loads that have to fail. Stored and Loaded both run Image::Serialize on a StringStream,
 * which SetLoading turns to reading, while Header builds streams whose claimed sides need not
 * match the bytes that follow. The direct failure tests copy the image beforehand and ask
 * SharesData afterwards, which shows that the block itself was kept, not just that the pixels are
 * equal.
 */
#include "draw/ImageStream.h"

#include "services/Framed.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// One image of each alpha kind, with spots and dots, and the empty image.
Vector<Image> KindSamples()
{
    const Pixel ofKind[][2] = {
        { { 10, 20, 30, 255 }, { 1, 2, 3, 255 } },   // opaque
        { { 10, 20, 30, 255 }, { 0, 0, 0, 0 } },     // mask
        { { 10, 20, 30, 128 }, { 0, 0, 0, 0 } },     // alpha
        { { 0, 0, 0, 0 },      { 0, 0, 0, 0 } },     // empty kind, with pixels
    };
    Vector<Image> v;
    for (const auto& pair : ofKind) {
        PixelBuffer b(5, 3);
        // Fifteen pixels in rows of five: the odd width turns the alternation into a checkerboard,
        // with the first pixel of the pair eight times and the second seven.
        for (int i = 0; i < 15; i++)
            b.Pixels()[i] = pair[i % 2];
        b.SetHotSpot(Point(4, 2));
        b.SetSecondSpot(Point(1, 1));
        b.SetPhysicalSize(Size(50, 30));
        v.Add(Image(b));
    }
    // Other tests pick samples by index, 0 opaque, 1 mask and 2 alpha, so a new sample must not
    // shift these.
    v.Add(Image());
    return v;
}

// Image equality covers pixel bytes only, so the size, the hot spot and the dots need checks of
// their own.
void ExpectSameStoredImage(const Image& loaded, const Image& img)
{
    EXPECT_TRUE(loaded == img);
    EXPECT_EQ(loaded.GetSize(), img.GetSize());
    EXPECT_EQ(loaded.GetHotSpot(), img.GetHotSpot());
    EXPECT_EQ(loaded.GetPhysicalSize(), img.GetPhysicalSize());
    EXPECT_EQ(loaded.GetSecondSpot(), Point(0, 0));   // not stored
    EXPECT_EQ(loaded.GetAlphaKind(), img.GetAlphaKind());
}

String Stored(Image img)
{
    StringStream s;
    img.Serialize(s);
    return s.GetText();
}

Image Loaded(const String& data, bool& ok)
{
    Image img;
    StringStream s(data);
    s.SetLoading();
    img.Serialize(s);
    ok = s.IsOK();
    return img;
}

TEST(ImageSerialize, StoredFormIsVersionSizeSpotDotsThenPixels)
{
    PixelBuffer b(1, 1);
    b[0][0] = Pixel{ 0xA1, 0xB2, 0xC3, 0xD4 };
    b.SetHotSpot(Point(-1, 2));
    b.SetPhysicalSize(Size(3, 4));
    const char expected[] =
        "\x01"                                    // packed version 0 (stored as 0 + 1)
        "\x01\x00\x00\x00" "\x01\x00\x00\x00"     // size
        "\xFF\xFF\xFF\xFF" "\x02\x00\x00\x00"     // hot spot
        "\x03\x00\x00\x00" "\x04\x00\x00\x00"     // dots
        "\xA1\xB2\xC3\xD4";                       // b, g, r, a
    // The length is passed because the bytes contain zeros, less one for the literal's own
    // terminator: 1 + 24 + 4 = 29 bytes.
    EXPECT_EQ(Stored(Image(b)), String(expected, sizeof(expected) - 1));
    EXPECT_EQ(Stored(Image()), String(expected, 1) + String('\0', 24));
}

TEST(ImageSerialize, RoundTripOfEachKindDirectlyInAValueAndInACheckedBlock)
{
    for (const Image& img : KindSamples()) {
        SCOPED_TRACE(ToTextOf(img));
        bool ok;
        ExpectSameStoredImage(Loaded(Stored(img), ok), img);
        EXPECT_TRUE(ok);

        Value v = img;
        StringStream out;
        v.Serialize(out);
        StringStream in(out.GetText());
        in.SetLoading();
        Value back;
        back.Serialize(in);
        EXPECT_TRUE(in.IsOK());
        EXPECT_EQ(back.TypeNumber(), 150u);
        ExpectSameStoredImage(Image(back), img);

        Image source = img;
        String block = StoreToString(source);
        // The target starts with pixels, so in the last round the load has to replace them with
        // the empty image.
        Image target = KindSamples()[0];
        EXPECT_TRUE(LoadFromString(target, block));
        ExpectSameStoredImage(target, img);

        Image through = KindSamples()[1];
        StringStream s;
        EXPECT_TRUE(Store(ImageSerializeCallback(&source), s));
        s.Seek(0);
        EXPECT_TRUE(Load(ImageSerializeCallback(&through), s));
        ExpectSameStoredImage(through, img);
    }
}

TEST(ImageSerialize, EveryTruncationFailsAndLeavesTheImage)
{
    String data = Stored(KindSamples()[2]);
    // The stored form is 1 + 24 + 15 * 4 = 85 bytes, so the cuts run from an empty stream to one
    // lacking a single byte.
    for (int n = 0; n < data.GetLength(); n++) {
        Image img = KindSamples()[0];
        Image before = img;
        StringStream s(data.Left(n));
        s.SetLoading();
        img.Serialize(s);
        EXPECT_TRUE(s.IsError()) << n;
        EXPECT_TRUE(img.SharesData(before)) << n;
    }
}

TEST(ImageSerialize, FailedCheckedLoadLeavesTheTargetAsItWas)
{
    Image source = KindSamples()[2];
    String block = StoreToString(source);
    for (int cut : { 1, 20, block.GetLength() - 1 }) {
        Image target = KindSamples()[0];
        EXPECT_FALSE(LoadFromString(target, block.Left(cut))) << cut;
        ExpectSameStoredImage(target, KindSamples()[0]);
    }
}

// A stream holding only the header of the binary form, with the given sides, and extra bytes after it.
String Header(int cx, int cy, int extra)
{
    StringStream s;
    int version = 0;
    s.SerializePackedInt(version);
    // Hot spot (1, 2) and dots (3, 4) follow the sides, which completes the header of 25 bytes.
    for (int x : { cx, cy, 1, 2, 3, 4 })
        s.Put32LE(x);
    s.PutRepeated(0x55, extra);
    return s.GetText();
}

// extra counts the bytes after the header, and empty is looked at only when ok is true. In the
// last row the sides multiply to about 3.72e18 pixels; at four bytes each that is about 1.49e19,
// past the signed 64-bit limit of about 9.22e18.
struct SideCase { int cx, cy, extra; bool ok; bool empty; };
const SideCase sideCases[] = {
    { 0, 5, 0, true, true },                   // a side of 0: the empty image, as stored
    { 7, 0, 0, true, true },
    { 0, -1, 0, false, false },                // a negative side is a load error
    { -3, 2, 100, false, false },
    { INT_MIN, INT_MIN, 0, false, false },
    { 2, 2, 16, true, false },
    { 2, 2, 15, false, false },                // one byte short
    { 16000, 16000, 64, false, false },        // 1 GB claimed by a short stream
    { 65536, 65536, 64, false, false },        // 16 GB: beyond any buffer
    { 0x40000000, 4, 64, false, false },       // the product wraps in 32 bits
    { 0x67A1D400, 0x7F977688, 64, false, false },  // the byte count wraps in 64 bits
};

TEST(ImageSerialize, SidesAreCheckedAgainstTheStreamBeforeAnyAllocation)
{
    for (const SideCase& c : sideCases) {
        Image img = KindSamples()[1];
        Image before = img;
        StringStream s(Header(c.cx, c.cy, c.extra));
        s.SetLoading();
        img.Serialize(s);
        EXPECT_EQ(s.IsOK(), c.ok) << c.cx << " x " << c.cy;
        if (c.ok)
            EXPECT_EQ(img.IsEmpty(), c.empty) << c.cx << " x " << c.cy;
        else
            EXPECT_TRUE(img.SharesData(before)) << c.cx << " x " << c.cy;
    }
}

TEST(ImageSerialize, ThrowingStreamThrowsAndKeepsTheImage)
{
    Image img = KindSamples()[0];
    Image before = img;
    // 100 x 100 pixels need 40000 bytes and only 10 follow, so the load must fail.
    StringStream s(Header(100, 100, 10));
    s.SetLoading();
    s.SetThrowing();
    EXPECT_THROW(img.Serialize(s), LoadingError);
    EXPECT_TRUE(img.SharesData(before));
}

TEST(ImageSerialize, LoadedVersionIsNotChecked)
{
    String data = Stored(KindSamples()[0]);
    // Byte 0 holds the packed version plus one, so 0x08 reads as version 7. It is still a single
    // byte, so the fields behind it keep their places.
    data.SetChar(0, 0x08);
    bool ok;
    EXPECT_TRUE(Loaded(data, ok) == KindSamples()[0]);
    EXPECT_TRUE(ok);
}

}
