// Grey levels, contrast, tints, level stretching, colour keys, glyph removal, the row and column
// queries and the edge frame, pixel by pixel.
#include "ImageFixtures.h"
#include "RasterTestSupport.h"

#include "draw/ImageColorOps.h"
#include "draw/ImageCompose.h"
#include "draw/ImageEdgeFrame.h"
#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using JovTest::Pixels;
using JovTest::Words;

namespace {

// An opaque colour and a half-transparent one (premultiplied), with a hot spot.
Image Two()
{
    // The words read alpha, red, green, blue. The second pixel has half the alpha and half of each
    // channel, so it is the same straight colour as the first.
    return Pixels(2, 1, { 0xFF804020, 0x80402010 }, Point(1, 0));
}

}

TEST(ImageColorOps, EachOperationGivesItsPixelsAndKeepsAlphaAndSpots)
{
    struct Case { const char* name; std::function<Image(const Image&)> op; const char* result; };
    // The grey of (128, 64, 32) is 79, or 4F, and that of the halved pixel is 39, or 27. An amount
    // of 128 goes half way and truncates: red (128 + 79) / 2 = 103.5 gives 67. Contrast moves
    // channels away from 128, so at 512 green becomes 128 + (64 - 128) * 2 = 0 while red stays at
    // 128.
    const Case cases[] = {
        { "Grayscale", Grayscale, "2x1: FF4F4F4F 80272727" },
        { "GrayscaleAmount 0", [](const Image& i) { return GrayscaleAmount(i, 0); }, "2x1: FF804020 80402010" },
        { "GrayscaleAmount 128", [](const Image& i) { return GrayscaleAmount(i, 128); }, "2x1: FF674737 8033231B" },
        { "GrayscaleAmount 256", [](const Image& i) { return GrayscaleAmount(i, 256); }, "2x1: FF4F4F4F 80272727" },
        // Contrast works on straight colours: 256 keeps both pixels, 0 greys them, 512 doubles.
        { "Contrast 256", [](const Image& i) { return Contrast(i, 256); }, "2x1: FF804020 80402010" },
        { "Contrast 0", [](const Image& i) { return Contrast(i, 0); }, "2x1: FF808080 80404040" },
        { "Contrast 512", [](const Image& i) { return Contrast(i, 512); }, "2x1: FF800000 80400000" },
        { "Colorize 0", [](const Image& i) { return Colorize(i, Red(), 0); }, "2x1: FF804020 80402010" },
        { "Colorize 255", [](const Image& i) { return Colorize(i, Red(), 255); }, "2x1: FF4E0000 80270000" },
        { "SetColorKeepAlpha", [](const Image& i) { return SetColorKeepAlpha(i, Red()); }, "2x1: FFFF0000 80800000" },
        { "ColorToTransparent", [](const Image& i) { return ColorToTransparent(i, Color(0x80, 0x40, 0x20)); },
          "2x1: 00000000 80402010" },
    };
    for (const Case& c : cases) {
        Image r = c.op(Two());
        EXPECT_EQ(Words(r), c.result) << c.name;
        EXPECT_EQ(r.GetHotSpot(), Point(1, 0)) << c.name;
        // An empty image has no pixels to read, and each operation must hand back an empty one.
        EXPECT_TRUE(c.op(Image()).IsEmpty()) << c.name;
    }
}

TEST(ImageColorOps, EqualightStretchesTheLevelsLeftInsideTheBudget)
{
    // One pixel of each grey level: k = 64 leaves 64 pixels out, 32 from each end.
    Image ramp = JovTest::MakeImage(256, 1, [](int x, int) { return JovTest::Opaque(x, x, x); });
    // The levels left are 32 to 223. A level x becomes (x - 32) * 255 / 191 + 32, cut to the range
    // of a byte.
    Image e = Equalight(ramp, 64);
    auto level = [&](int x) { return int(e[0][x].r); };
    EXPECT_EQ(level(32), 32);
    // 96 * 255 / 191 truncates to 128, and adding the low level back gives 160.
    EXPECT_EQ(level(128), (128 - 32) * 255 / (223 - 32) + 32);
    // The formula gives 255 + 32 = 287 here, which is capped.
    EXPECT_EQ(level(223), 255);
    // Levels below the low end are not clamped to it: -22 * 255 / 191 truncates towards zero to
    // -29, giving 3.
    EXPECT_EQ(level(10), (10 - 32) * 255 / (223 - 32) + 32);
    // A budget that reaches the middle level leaves the image as it is.
    EXPECT_TRUE(Equalight(ramp, 300).SharesData(ramp));
    // With nothing left out the range is 0 to 255 and the formula returns each level unchanged.
    EXPECT_EQ(Words(Equalight(ramp, 0)), Words(ramp));
    // With a single level there is no range to stretch: the divisor would be 9 - 9.
    Image flat = JovTest::MakeImage(4, 4, [](int, int) { return JovTest::Opaque(9, 9, 9); });
    EXPECT_TRUE(Equalight(flat, 256).SharesData(flat));
}

TEST(Unglyph, InterpolatesTheRowsInsideTheMarginAndReportsTheMostDifferentPixel)
{
    // The look variables are shared by the process, and the ink reported for an image without a
    // glyph is one of them.
    ResetLookVars();
    // A 10 x 10 grey ramp across; the margin is 2, so rows and columns 2 to 7 are interpolated from
    // columns 1 and 8. Two glyph pixels inside, two in the margin rows.
    auto background = [](int x, int) { return JovTest::Opaque(x * 20, x * 20, x * 20); };
    // A linear ramp is what interpolation reproduces exactly. Column 4 lies 3/7 of the way from
    // column 1 (20) to column 8 (160), which is 80, the value it had before the glyph.
    Image face = JovTest::MakeImage(10, 10, background);
    PixelBuffer b(10, 10);
    CopyImageRect(b, Point(0, 0), face, Rect(0, 0, 10, 10));
    b[4][4] = JovTest::Opaque(255, 0, 0);
    b[5][5] = JovTest::Opaque(200, 0, 0);
    // These two lie in rows 1 and 8, outside the interpolated rows, so they must still be there
    // afterwards and count neither for the ink nor for the factor.
    b[1][4] = JovTest::Opaque(0, 255, 0);
    b[8][4] = JovTest::Opaque(0, 255, 0);
    b.SetHotSpot(Point(3, 3));
    Image glyph(b);

    Color ink;
    double factor;
    Image cleaned = Unglyph(glyph, ink, factor);
    PixelBuffer want(10, 10);
    CopyImageRect(want, Point(0, 0), face, Rect(0, 0, 10, 10));
    want[1][4] = JovTest::Opaque(0, 255, 0);
    want[8][4] = JovTest::Opaque(0, 255, 0);
    EXPECT_EQ(Words(cleaned), Words(Image(want)));
    // The pixel at (4, 4) differs from its background of 80 by up to 175, the one at (5, 5) from
    // 100 by only 100, so the first gives the ink.
    EXPECT_EQ(ink, Color(255, 0, 0));
    // The factor is the mean, over the pixels that changed, of the largest channel difference.
    EXPECT_DOUBLE_EQ(factor, (175 + 100) / 2.0);
    EXPECT_EQ(cleaned.GetHotSpot(), Point(3, 3));

    // Interpolating the bare ramp changes no pixel, so both outputs, still holding the values of
    // the call above, must be overwritten with their defaults.
    Image plain = JovTest::MakeImage(10, 10, background);
    EXPECT_EQ(Words(Unglyph(plain, ink, factor)), Words(plain));
    EXPECT_EQ(ink, LookDisabledText());
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(Words(Unglyph(glyph, ink)), Words(cleaned));
    EXPECT_EQ(Words(Unglyph(glyph)), Words(cleaned));
}

// Below 5 pixels a side the margin is 0 and no pixel lies outside the span to interpolate from.
TEST(Unglyph, AnImageTooSmallForAMarginComesBackAsItIs)
{
    // One short side is enough to lose the margin, whichever side it is.
    for (Size sz : { Size(4, 20), Size(20, 4), Size(1, 1) }) {
        Image small = JovTest::MakeImage(sz.cx, sz.cy, [](int x, int y) { return JovTest::Opaque(x, y, 3); });
        // Both outputs start with values they must not keep, which shows that they are set on the
        // early return too.
        Color ink = Red();
        double factor = 7;
        EXPECT_TRUE(Unglyph(small, ink, factor).SharesData(small));
        EXPECT_EQ(ink, LookDisabledText());
        EXPECT_EQ(factor, 0);
    }
    EXPECT_TRUE(Unglyph(Image()).IsEmpty());
}

TEST(ImageQueries, RowsAndColumnsCompareTheirBytesInsideTheImage)
{
    // Rows 0 and 2 are the same, and row 1 differs from them only in column 2. The end of a column
    // range is exclusive, so 0 to 2 leaves that column out.
    Image img = Pixels(3, 3, { 0xFFFFFFFF, 1, 2,   0xFFFFFFFF, 1, 9,   0xFFFFFFFF, 1, 2 });
    struct Case { bool got, want; const char* what; };
    const Case cases[] = {
        { RowsEqual(img, 0, 2), true, "equal rows" },
        { RowsEqual(img, 0, 1), false, "rows differing in the last column" },
        { RowsEqual(img, 0, 1, 0, 2), true, "the columns before it" },
        { RowsEqual(img, 0, 1, -5, 2), true, "a column range cut to the image" },
        { RowsEqual(img, 0, 1, 2, 2), true, "no columns" },
        { RowsEqual(img, 0, 3), false, "a row below the image" },
        { RowsEqual(img, -1, 0), false, "a row above the image" },
        { IsColumnWhite(img, 0), true, "white from row 1 down" },
        { IsColumnWhite(Pixels(1, 2, { 0xFF000000, 0xFFFFFFFF }), 0), true, "row 0 is not asked" },
        { IsColumnWhite(img, 1), false, "not white" },
        { IsColumnWhite(img, 3), false, "a column outside the image" },
        { IsColumnWhite(img, -1), false, "a negative column" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ImageEdgeFrame, PaintsTheFlaggedEdgesWithTheirCornersAndSetsTheSpots)
{
    ImageEdgeFrame f;
    f.image = Pixels(5, 4, {});
    f.inner = Blue();
    f.corner = Red();
    f.top = f.bottom = f.left = f.right = true;
    // A corner of n colours n pixels along each of its two edges. With 2, the pixel diagonally
    // inside the corner gets the inner colour, as at (1, 1) and (3, 2); with 0 the edge colour
    // runs to the end.
    f.topLeft = 2;
    f.topRight = 1;
    f.bottomLeft = 0;
    f.bottomRight = 2;
    Image framed = f.Apply();
    // Each piece carries its own leading space so that joined pieces match the format of Words.
    const char* C = " FFFF0000";
    const char* I = " FF0000FF";
    const char* O = " 00000000";
    std::string want = std::string("5x4:") + C + C + I + I + C + " /" + C + I + O + O + I + " /" + I + O + O + I + C +
                       " /" + I + I + I + C + C;
    EXPECT_EQ(Words(framed), want);
    // The hot spot is the first column and row clear of the left and top corners, both 2 deep.
    EXPECT_EQ(framed.GetHotSpot(), Point(2, 2));
    // The second spot is the last column and row clear of the right and bottom corners: 5 - 1 - 2
    // = 2 and 4 - 1 - 2 = 1.
    EXPECT_EQ(framed.GetSecondSpot(), Point(2, 1));

    // Only the top edge is flagged, so the second row keeps its pixels. With no right or bottom
    // edge, the second spot is the last pixel of the image.
    ImageEdgeFrame top;
    top.image = Pixels(3, 2, { 1, 2, 3, 4, 5, 6 });
    top.inner = Blue();
    top.corner = Red();
    top.top = true;
    EXPECT_EQ(Words(top.Apply()), "3x2: FF0000FF FF0000FF FF0000FF / 00000004 00000005 00000006");
    EXPECT_EQ(top.Apply().GetSecondSpot(), Point(2, 1));
}
