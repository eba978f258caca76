// Premultiplied copies, crops, compositing of rectangles at the buffer's edges, extension, masks from
// alpha and cross-fades, pixel by pixel.
#include "ImageFixtures.h"
#include "RasterTestSupport.h"

#include "draw/ImageCompose.h"
#include "draw/ImageGeometry.h"
#include "draw/Premultiply.h"

#include <gtest/gtest.h>

using namespace Jov;
using JovTest::Pixels;
using JovTest::Words;

namespace {

// Every pixel a different opaque colour.
Image Numbered(int cx, int cy, Point hot = Point(0, 0))
{
    PixelBuffer b(cx, cy);
    // Colours stay distinct while x * 40 and y * 70 fit a byte. The largest fixture here, 5 x 4,
    // reaches 160 and 210.
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            b[y][x] = JovTest::Opaque(x * 40, y * 70, 5);
    b.SetHotSpot(hot);
    return Image(b);
}

// The opaque background word for the destinations. Its small blue value, 16, shows how much of the
// background a blend lets through.
const dword D = 0xFF000010;

// Premultiplied: half red, transparent, opaque green, a quarter green.
Image OverSource()
{
    return Pixels(2, 2, { 0x80800000, 0x00000000, 0xFF00FF00, 0x40004000 });
}

}

TEST(Premultiplied, OpaqueImagesComeBackAsThemselvesAndMasksLoseTheirTransparentColours)
{
    // SharesData asks for more than equal pixels: with nothing to multiply, both directions must
    // hand back the same data without a copy.
    Image opaque = Numbered(3, 2);
    EXPECT_TRUE(Premultiplied(opaque).SharesData(opaque));
    EXPECT_TRUE(Unpremultiplied(opaque).SharesData(opaque));

    // The first pixel has alpha 0 but a red colour, which multiplying has to clear. The kind must
    // still be a mask, and both spots must survive.
    Image mask = Pixels(2, 1, { 0x00FF0000, 0xFF102030 }, Point(1, 0), Point(0, 1));
    Image m = Premultiplied(mask);
    EXPECT_EQ(Words(m), "2x1: 00000000 FF102030");
    EXPECT_EQ(m.GetKindNoScan(), IMAGE_MASK);
    EXPECT_EQ(m.GetHotSpot(), Point(1, 0));
    EXPECT_EQ(m.GetSecondSpot(), Point(0, 1));
}

TEST(Premultiplied, UnmultiplyingCapsAtTheAlphaAndRoundTrips)
{
    // At alpha 0x80 the channel 0x80 is the largest possible and becomes FF, while 0x40 is half of
    // that and becomes 80. The way back is not exact at alpha 1: FF scaled by so small an alpha
    // truncates to 0, so 01010001 returns as 01000000.
    Image img = Pixels(3, 1, { 0x80808080, 0x01010001, 0x80404040 });
    Image straight = Unpremultiplied(img);
    EXPECT_EQ(Words(straight), "3x1: 80FFFFFF 01FF00FF 80808080");
    EXPECT_EQ(straight.GetKindNoScan(), IMAGE_ALPHA);
    EXPECT_EQ(Words(Premultiplied(straight)), "3x1: 80808080 01000000 80404040");
}

TEST(Crop, GivesThePartInsideTheImageWithoutSpots)
{
    Image img = Numbered(4, 3, Point(2, 1));
    // r is the rectangle asked for and part what remains of it inside the 4 x 3 image. For example
    // (-2, 1, 2, 5) has its left raised to 0 and its bottom lowered to 3. An empty part stands for
    // an empty result.
    struct Case { Rect r; Rect part; };
    const Case cases[] = {
        { Rect(1, 1, 3, 3), Rect(1, 1, 3, 3) },     // inside
        { Rect(-2, 1, 2, 5), Rect(0, 1, 2, 3) },    // across the left and bottom edges
        { Rect(3, -4, 9, 1), Rect(3, 0, 4, 1) },    // across the top-right corner
        { Rect(5, 0, 8, 2), Rect() },               // outside
        { Rect(2, 2, 1, 1), Rect() },               // inverted
    };
    for (const Case& c : cases) {
        Image part = Crop(img, c.r);
        // The expected image is read straight from the source pixels, so it doesn't depend on the
        // clipping in Crop. Words prints "empty" for an empty image, which lets the outside and
        // inverted cases go through the same comparison.
        Image want = c.part.IsEmpty() ? Image() :
                     JovTest::MakeImage(c.part.GetWidth(), c.part.GetHeight(), [&](int x, int y) {
                         return img[c.part.top + y][c.part.left + x];
                     });
        EXPECT_EQ(Words(part), Words(want)) << c.r.ToString().Begin();
        // The source has its hot spot at (2, 1), so a spot carried over or shifted would show
        // here.
        EXPECT_EQ(part.GetHotSpot(), Point(0, 0));
    }
    // A rectangle covering the whole image must give back the same data, not a copy.
    EXPECT_TRUE(Crop(img, Rect(0, 0, 4, 3)).SharesData(img));
    // The four-number form takes a position and a size: 1, 2, 2, 5 spans the edges 1, 2, 3, 7.
    EXPECT_EQ(Words(Crop(img, 1, 2, 2, 5)), Words(Crop(img, Rect(1, 2, 3, 7))));
    // 0x7FFFFFF0 + 100 doesn't fit an int. The right edge must not wrap round to a negative number
    // and still has to count as outside.
    EXPECT_TRUE(Crop(img, 0x7FFFFFF0, 0, 100, 100).IsEmpty());
}

TEST(OverImageRect, ClipsTheSourceAtTheEdgesOfTheBufferAndTheImage)
{
    // p is where the top left of srect lands in the 3 x 2 destination. The blended words follow
    // from the source alpha: 0x80 leaves 127/256 of the background, so blue 16 becomes 7 and alpha
    // is 126 + 128 = 0xFE. Alpha 0x40 leaves 192/256, so blue becomes 12 (0x0C) and alpha 191 + 64
    // = 0xFF. INT_MIN is among the points because its negation doesn't fit an int.
    struct Case { Point p; Rect srect; const char* result; };
    const Case cases[] = {
        { Point(0, 0), Rect(0, 0, 2, 2), "3x2: FE800007 FF000010 FF000010 / FF00FF00 FF00400C FF000010" },
        // A negative point moves the source on; only its right column fits at the left.
        { Point(-1, 0), Rect(0, 0, 2, 2), "3x2: FF000010 FF000010 FF000010 / FF00400C FF000010 FF000010" },
        { Point(2, 1), Rect(0, 0, 2, 2), "3x2: FF000010 FF000010 FF000010 / FF000010 FF000010 FE800007" },
        { Point(3, 0), Rect(0, 0, 2, 2), "3x2: FF000010 FF000010 FF000010 / FF000010 FF000010 FF000010" },
        // A source rectangle reaching out of the image is cut to it; the point stays.
        { Point(1, 0), Rect(-1, -1, 1, 1), "3x2: FF000010 FE800007 FF000010 / FF000010 FF000010 FF000010" },
        { Point(-5, -5), Rect(0, 0, 2, 2), "3x2: FF000010 FF000010 FF000010 / FF000010 FF000010 FF000010" },
        { Point(INT_MIN, 0), Rect(0, 0, 2, 2), "3x2: FF000010 FF000010 FF000010 / FF000010 FF000010 FF000010" },
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh background, since the call blends into the buffer in
        // place.
        PixelBuffer b(3, 2);
        for (Pixel* p = b.Begin(); p != b.End(); p++)
            *p = JovTest::Word(D);
        OverImageRect(b, c.p, OverSource(), c.srect);
        EXPECT_EQ(Words(Image(b)), c.result) << c.p.x << "," << c.p.y;

        // The image overload must give the same words as the buffer overload for the same
        // arguments.
        Image dst = Pixels(3, 2, { D, D, D, D, D, D });
        OverImageRect(dst, c.p, OverSource(), c.srect);
        EXPECT_EQ(Words(dst), c.result) << "image form " << c.p.x << "," << c.p.y;
    }
}

TEST(OverImageRect, TheImageFormMayTakeItsOwnDestinationAsTheSource)
{
    Image img = OverSource();
    // Column 0 is drawn over column 1 of the same image. The source pixels have to stay readable
    // while the destination is being changed, and column 0 itself must come out untouched.
    OverImageRect(img, Point(1, 0), img, Rect(0, 0, 1, 2));
    EXPECT_EQ(Words(img), "2x2: 80800000 80800000 / FF00FF00 FF00FF00");
}

TEST(ImageRect, CopyReplacesAndStraightOverBlendsAnOpaqueDestination)
{
    Image copied = Pixels(3, 1, { D, D, D });
    // The second source pixel is transparent and still replaces the background with 00000000,
    // where compositing would have left FF000010.
    CopyImageRect(copied, Point(1, 0), OverSource(), Rect(0, 0, 2, 1));
    EXPECT_EQ(Words(copied), "3x1: FF000010 80800000 00000000");

    Image straight = Pixels(2, 1, { D, D });
    // The source isn't premultiplied, so its red FF is scaled by alpha 0x80 during the blend and
    // gives 80. The destination's alpha stays FF, unlike the FE of the premultiplied blend.
    OverStraightImageRect(straight, Point(0, 0), Pixels(1, 1, { 0x80FF0000 }), Rect(0, 0, 1, 1));
    EXPECT_EQ(Words(straight), "2x1: FF800007 FF000010");
}

TEST(ExtendImage, PutsTheImageTopLeftOnATransparentCanvas)
{
    Image img = Pixels(2, 1, { 0xFF0000AA, 0xFF0000BB }, Point(1, 0));
    Image wider = ExtendImage(img, 3, 2);
    EXPECT_EQ(Words(wider), "3x2: FF0000AA FF0000BB 00000000 / 00000000 00000000 00000000");
    EXPECT_EQ(wider.GetHotSpot(), Point(1, 0));
    // A canvas smaller than the image cuts it, keeping the top left pixel.
    EXPECT_EQ(Words(ExtendImage(img, 1, 1)), "1x1: FF0000AA");
    EXPECT_TRUE(ExtendImage(img, -1, 4).IsEmpty());
    // At four bytes a pixel, 100000 x 100000 would need 40 GB. Such a size gives the empty image,
    // as a negative one does.
    EXPECT_TRUE(ExtendImage(img, 100000, 100000).IsEmpty());
}

// Whichever sides grow or shrink, every pixel outside the image is transparent, also in memory that
// held other pixels before.
TEST(ExtendImage, EveryPixelOutsideTheImageIsTransparent)
{
    Image img = Numbered(5, 4);
    // Against 5 x 4 these grow both sides, shrink one while the other grows, keep the size, and
    // shrink both. The empty source makes the whole canvas padding.
    const Size sizes[] = { Size(9, 7), Size(3, 7), Size(9, 2), Size(5, 4), Size(2, 2), Size(1, 9) };
    for (Size sz : sizes)
        for (const Image& from : { img, Image() }) {
            // This has to run just before ExtendImage, so that a canvas left partly unwritten is
            // likely to show old pixels instead of zeros.
            JovTest::SoilHeap(sz.cx, sz.cy);
            Image e = ExtendImage(from, sz.cx, sz.cy);
            // ASSERT ends the test here, because the loops below index e by sz and would read
            // outside an image of another size.
            ASSERT_EQ(e.GetSize(), sz);
            for (int y = 0; y < sz.cy; y++)
                for (int x = 0; x < sz.cx; x++) {
                    // The size test comes before from[y][x], so the empty source is never indexed.
                    Pixel want = x < from.GetWidth() && y < from.GetHeight() ? from[y][x] : ZeroPixel();
                    ASSERT_EQ(e[y][x], want) << sz.cx << "x" << sz.cy << " at " << x << "," << y;
                }
        }
}

TEST(MaskFromAlpha, TakesColoursFromTheFirstAndAlphaFromTheSecondOverTheCommonSize)
{
    Image colours = Pixels(2, 2, { 0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC }, Point(1, 1));
    // The common size of 2 x 2 and 3 x 1 is 2 x 1. The white in the second word must be ignored,
    // since only its alpha 0x20 counts. Colours are taken unscaled: 10112233 keeps red 0x11
    // although its alpha is only 0x10.
    Image alpha = Pixels(3, 1, { 0x10000000, 0x20FFFFFF, 0x30000000 });
    Image m = MaskFromAlpha(colours, alpha);
    EXPECT_EQ(Words(m), "2x1: 10112233 20445566");
    EXPECT_EQ(m.GetHotSpot(), Point(1, 1));
    EXPECT_TRUE(MaskFromAlpha(colours, Image()).IsEmpty());
}

TEST(CrossFade, RowsBlendLinearlyBetweenFromAndTo)
{
    // The widths 1 and 2 differ on purpose: the result takes the narrower one. The hot spot is set
    // on the first image only, and every fade must carry it.
    Image black = Pixels(1, 4, { 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000 }, Point(0, 3));
    Image white = Pixels(2, 4, { 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                 0xFFFFFFFF, 0xFFFFFFFF });
    // Rows before from show the first image and rows at or after to the second. Between them the
    // share of white is (y - from) / (to - from): with 0 and 4, row 1 gives 255 / 4 = 63 (3F) and
    // row 3 gives 191 (BF). With -9 and -1 the fade ends above the image, so all rows are white.
    struct Case { int from, to; const char* result; };
    const Case cases[] = {
        { 1, 3, "1x4: FF000000 / FF000000 / FF7F7F7F / FFFFFFFF" },
        { 0, 4, "1x4: FF000000 / FF3F3F3F / FF7F7F7F / FFBFBFBF" },
        { 3, 1, "1x4: FF000000 / FFFFFFFF / FFFFFFFF / FFFFFFFF" },   // from >= to: a above to
        { -9, -1, "1x4: FFFFFFFF / FFFFFFFF / FFFFFFFF / FFFFFFFF" },
    };
    for (const Case& c : cases) {
        Image f = CrossFadeVert(black, white, c.from, c.to);
        EXPECT_EQ(Words(f), c.result) << c.from << " " << c.to;
        EXPECT_EQ(f.GetHotSpot(), Point(0, 3));
    }
}

TEST(CrossFade, AcrossColumnsIsTheFadeOfBothImagesTurnedClockwiseAndTurnedBack)
{
    Image a = JovTest::MakeImage(4, 3, [](int x, int y) { return JovTest::Opaque(x * 60, y * 90, 7); });
    Image b = JovTest::MakeImage(5, 2, [](int x, int y) { return JovTest::Opaque(250 - x * 50, 3, y * 200); });
    a = CopyWithHotSpots(a, Point(2, 2), Point(1, 0));
    // The pairs include from equal to to, from beyond to, and a to of 5, past the common width of
    // 4.
    for (int from : { 0, 1, 3 })
        for (int to : { 1, 3, 5 }) {
            Image f = CrossFadeHorz(a, b, from, to);
            // A clockwise turn makes column x into row x, so from and to serve both fades
            // unchanged. It also makes the bottom row the first column, so the unequal heights 3
            // and 2 check which rows of the two images are paired.
            Image turned = RotateAntiClockwise(CrossFadeVert(RotateClockwise(a), RotateClockwise(b), from, to));
            EXPECT_EQ(Words(f), Words(turned)) << from << " " << to;
            // Quarter turns drop the spots, so they are checked against those given to a, not
            // against turned.
            EXPECT_EQ(f.GetHotSpot(), Point(2, 2));
            EXPECT_EQ(f.GetSecondSpot(), Point(1, 0));
        }
}
