/*
 * Follows pixel memory as it passes between PixelBuffer and Image. The tests remember a pixel
 * address and compare it afterwards: the same address means the pixels were handed over, another
 * one means they were copied, and the source must be empty after a hand-over but not after
 * CopyFrom. The rest checks how the alpha scan classes a buffer, how resolution and physical size
 * are converted, and that an allocation too large to serve ends the process.
 */
#include "draw/Image.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Jov;

namespace {

// Writes from Begin to End in one run, which relies on the rows having no padding between them.
void Fill(PixelBuffer& b, Pixel p)
{
    for (Pixel* q = b.Begin(); q != b.End(); q++)
        *q = p;
}

bool AllZero(const Pixel* p, int n)
{
    for (int i = 0; i < n; i++)
        if (p[i] != ZeroPixel())
            return false;
    return true;
}

// A block filled and freed first, so that the new buffer may well get the same dirty memory.
TEST(PixelBuffer, NewBufferIsZeroedWhateverTheMemoryHeld)
{
    for (Size size : { Size(13, 7), Size(1, 1), Size(300, 200) }) {
        {
            // The inner block frees this buffer before b is allocated with the same size.
            PixelBuffer dirty(size);
            Fill(dirty, Pixel{ 1, 2, 3, 4 });
        }
        PixelBuffer b(size);
        EXPECT_EQ(b.GetSize(), size);
        EXPECT_TRUE(AllZero(b, b.GetPixelCount()));
        EXPECT_EQ(b.GetKind(), IMAGE_UNKNOWN);
        EXPECT_EQ(b.GetHotSpot(), Point(0, 0));
        EXPECT_EQ(b.GetSecondSpot(), Point(0, 0));
        EXPECT_EQ(b.GetPhysicalSize(), Size(0, 0));
        b.Create(size);
        EXPECT_TRUE(AllZero(b, b.GetPixelCount()));
    }
    PixelBuffer empty;
    EXPECT_EQ(empty.GetSize(), Size(0, 0));
    EXPECT_EQ(empty.Pixels(), nullptr);
}

TEST(PixelBuffer, RowsFollowEachOtherWithoutPadding)
{
    PixelBuffer b(3, 4);
    // Code that walks from Begin to End or copies a whole image at once depends on this layout.
    EXPECT_EQ(b[1], b.Pixels() + 3);
    EXPECT_EQ(b[3] + 3, b.End());
}

TEST(PixelBuffer, BufferWithAZeroSideGivesTheEmptyImage)
{
    for (Size size : { Size(0, 5), Size(5, 0), Size(0, 0) }) {
        PixelBuffer b(size);
        Image img(b);
        EXPECT_TRUE(img.IsEmpty());
        EXPECT_EQ(img.GetSize(), Size(0, 0));
        // Empty images have no identity of their own: their serial id is 0.
        EXPECT_EQ(img.GetSerialId(), 0);
    }
}

TEST(PixelBuffer, ImageTakesTheSoleBuffersPixelsWithoutCopying)
{
    PixelBuffer b(4, 3);
    b[2][1] = Pixel{ 9, 8, 7, 255 };
    b.SetHotSpot(Point(1, 2));
    b.SetSecondSpot(Point(3, 0));
    b.SetPhysicalSize(Size(40, 30));
    // Taken before the image is made, because b gives up its pixels there and afterwards returns
    // null.
    const Pixel* pixels = b.Pixels();
    Image img(b);
    EXPECT_EQ(img.Pixels(), pixels);
    EXPECT_EQ(b.Pixels(), nullptr);
    EXPECT_EQ(b.GetSize(), Size(0, 0));
    EXPECT_EQ(img.GetSize(), Size(4, 3));
    EXPECT_EQ(img.GetHotSpot(), Point(1, 2));
    EXPECT_EQ(img.GetSecondSpot(), Point(3, 0));
    EXPECT_EQ(img.GetPhysicalSize(), Size(40, 30));

    // The sole holder hands the same pixels back, and is left empty.
    PixelBuffer back(img);
    EXPECT_TRUE(img.IsEmpty());
    EXPECT_EQ(back.Pixels(), pixels);
    EXPECT_EQ(back[2][1], (Pixel{ 9, 8, 7, 255 }));
    EXPECT_EQ(back.GetHotSpot(), Point(1, 2));
    EXPECT_EQ(back.GetSecondSpot(), Point(3, 0));
    EXPECT_EQ(back.GetPhysicalSize(), Size(40, 30));
}

TEST(PixelBuffer, SharedImageIsCopiedAndTheOtherHoldersKeepIt)
{
    PixelBuffer b(2, 2);
    Fill(b, Pixel{ 1, 1, 1, 255 });
    b.SetHotSpot(Point(1, 1));
    Image img(b);
    // Scans now and stores the kind in the image, which the second holder shares. That lets the
    // last check on other find IMAGE_OPAQUE without a scan.
    img.GetAlphaKind();
    // With a second holder the pixels may no longer be handed over, so the buffer made from img
    // has to copy them.
    Image other = img;
    PixelBuffer copy(img);
    EXPECT_TRUE(img.IsEmpty());
    EXPECT_EQ(other.GetSize(), Size(2, 2));
    EXPECT_NE(copy.Pixels(), other.Pixels());
    EXPECT_EQ(memcmp(copy.Pixels(), other.Pixels(), 4 * sizeof(Pixel)), 0);
    EXPECT_EQ(copy.GetHotSpot(), Point(1, 1));
    EXPECT_EQ(copy.GetKind(), IMAGE_UNKNOWN);   // the image's scanned kind is not carried over
    // Writing to the copy must not show in the image that the other holder still has.
    copy[0][0] = ZeroPixel();
    EXPECT_EQ(other[0][0], (Pixel{ 1, 1, 1, 255 }));
    EXPECT_EQ(other.GetKindNoScan(), IMAGE_OPAQUE);

    // img was emptied by the first buffer although its pixels were only copied, so a second buffer
    // made from it gets nothing.
    PixelBuffer none(img);
    EXPECT_EQ(none.GetSize(), Size(0, 0));
}

TEST(PixelBuffer, AssignmentHandsOverAndLeavesTheSourceEmpty)
{
    PixelBuffer a(3, 3);
    // Set so that the hand-over has a known kind to drop: the target reports IMAGE_UNKNOWN
    // afterwards.
    a.SetKind(IMAGE_OPAQUE);
    a.SetHotSpot(Point(2, 2));
    const Pixel* pixels = a.Pixels();
    // The target owns a pixel already, so the assignment also has to replace existing content.
    PixelBuffer b(1, 1);
    b = a;
    EXPECT_EQ(b.Pixels(), pixels);
    EXPECT_EQ(b.GetSize(), Size(3, 3));
    EXPECT_EQ(b.GetHotSpot(), Point(2, 2));
    EXPECT_EQ(b.GetKind(), IMAGE_UNKNOWN);
    EXPECT_EQ(a.GetSize(), Size(0, 0));
    EXPECT_EQ(a.Pixels(), nullptr);

    Image img(b);
    PixelBuffer c(5, 5);
    // The address is still the one taken from a: the pixels went through b and img to c without a
    // copy.
    c = img;
    EXPECT_EQ(c.GetSize(), Size(3, 3));
    EXPECT_EQ(c.Pixels(), pixels);
    EXPECT_TRUE(img.IsEmpty());

    PixelBuffer d;
    d.CopyFrom(c);
    EXPECT_NE(d.Pixels(), c.Pixels());
    EXPECT_EQ(d.GetSize(), c.GetSize());
    EXPECT_EQ(d.GetHotSpot(), c.GetHotSpot());
}

// The pattern in alphas is repeated to fill a single row, so { "FF", 400 } means 800 opaque
// pixels. Long rows and odd lengths reach different parts of the scan.
struct KindCase { const char* alphas; int repeat; ImageKind kind; };
// Each character is one pixel's alpha: '0' 0, 'F' 255, 'h' 128, '1' 1, 'e' 254.
const KindCase kindCases[] = {
    { "",     1,   IMAGE_EMPTY },
    { "0",    1,   IMAGE_EMPTY },
    { "00",   400, IMAGE_EMPTY },
    { "F",    1,   IMAGE_OPAQUE },
    { "FF",   400, IMAGE_OPAQUE },
    { "F0",   1,   IMAGE_MASK },
    { "0F",   300, IMAGE_MASK },
    { "h",    1,   IMAGE_ALPHA },
    { "F1",   1,   IMAGE_ALPHA },
    { "0e",   1,   IMAGE_ALPHA },
    { "FFFh", 100, IMAGE_ALPHA },
    { "FFh",  1,   IMAGE_ALPHA },   // an odd count: the last pixel is read on its own
    { "FF0",  1,   IMAGE_MASK },
    { "F0F",  33,  IMAGE_MASK },
};

byte AlphaOf(char c)
{
    switch (c) {
    case 'F': return 255;
    case 'h': return 128;
    case '1': return 1;
    case 'e': return 254;
    default:  return 0;
    }
}

TEST(PixelBuffer, ScanKindReadsEveryAlpha)
{
    for (const KindCase& c : kindCases) {
        // The empty pattern gives n = 0, so the loop below does not run and never divides by the
        // zero length.
        int n = int(strlen(c.alphas)) * c.repeat;
        PixelBuffer b(n, 1);
        for (int i = 0; i < n; i++)
            b[0][i].a = AlphaOf(c.alphas[i % strlen(c.alphas)]);
        EXPECT_EQ(b.ScanKind(), c.kind) << c.alphas << " x " << c.repeat;
    }
}

TEST(PixelBuffer, PartialAlphaFoundAfterABlockOfOpaquePixels)
{
    // The only differing pixel is the last of 1000, so a scan that stopped early would report
    // IMAGE_OPAQUE.
    PixelBuffer b(1000, 1);
    Fill(b, Pixel{ 0, 0, 0, 255 });
    b[0][999].a = 0;
    EXPECT_EQ(b.ScanKind(), IMAGE_MASK);
    // One partial alpha outweighs everything else: the pixel with alpha 0 is still there, yet the
    // kind changes from mask to alpha.
    b[0][517].a = 77;
    EXPECT_EQ(b.ScanKind(), IMAGE_ALPHA);
}

TEST(PixelBuffer, ResolutionFromDotsAndBack)
{
    PixelBuffer b(300, 150);
    EXPECT_EQ(b.GetResolution(), Size(0, 0));   // dots unknown
    // Physical size counts 600 dots to the inch: 300 pixels at 96 per inch are 300 * 600 / 96 =
    // 1875 dots, and 150 pixels at 300 per inch are 300.
    b.SetResolution(Size(96, 300));
    EXPECT_EQ(b.GetPhysicalSize(), Size(1875, 300));
    EXPECT_EQ(b.GetResolution(), Size(96, 300));
    b.SetPhysicalSize(Size(7, 0));
    EXPECT_EQ(b.GetResolution(), Size(25714, 0));   // 300 * 600 / 7 truncated
    // A resolution of zero or less is stored as an unknown size of 0 and is not used as a divisor.
    b.SetResolution(Size(0, -5));
    EXPECT_EQ(b.GetPhysicalSize(), Size(0, 0));
}

TEST_CHILD(PixelBufferBeyondTwoGigabytes)
{
    // 32768 * 16384 pixels of 4 bytes are 2^31 bytes, one more than a signed 32-bit int can hold.
    PixelBuffer b(32768, 16384);
}

TEST(PixelBuffer, SizeBeyondTwoGigabytesIsOutOfMemory)
{
    // Run as a child because running out of memory ends the process; the parent can then check the
    // exit code and the message.
    JovTest::ChildResult r = JovTest::RunChild("PixelBufferBeyondTwoGigabytes");
    EXPECT_NE(r.exitCode, 0u);
    EXPECT_NE(r.output.find("Out of memory!"), std::string::npos) << r.output;
}

}
