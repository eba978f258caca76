// Mirrors, quarter turns, turns by any angle and magnification, pixel by pixel.
#include "ImageFixtures.h"
#include "RasterTestSupport.h"

#include "draw/ImageGeometry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using JovTest::Pixels;
using JovTest::Words;

namespace {

// 1 2 3 over 4 5 6, with both spots set.
Image Six()
{
    return Pixels(3, 2, { 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006 }, Point(2, 1),
                  Point(1, 0));
}

}

TEST(ImageGeometry, MirrorsAndQuarterTurnsMovePixelsAndOnlyMirrorsKeepTheSpots)
{
    struct Case { const char* name; std::function<Image(const Image&)> op; const char* result; bool spots; };
    const Case cases[] = {
        { "MirrorHorz", MirrorHorz, "3x2: FF000003 FF000002 FF000001 / FF000006 FF000005 FF000004", true },
        { "MirrorVert", MirrorVert, "3x2: FF000004 FF000005 FF000006 / FF000001 FF000002 FF000003", true },
        { "RotateClockwise", RotateClockwise, "2x3: FF000004 FF000001 / FF000005 FF000002 / FF000006 FF000003",
          false },
        { "RotateAntiClockwise", RotateAntiClockwise,
          "2x3: FF000003 FF000006 / FF000002 FF000005 / FF000001 FF000004", false },
        { "Rotate180", Rotate180, "3x2: FF000006 FF000005 FF000004 / FF000003 FF000002 FF000001", false },
    };
    for (const Case& c : cases) {
        Image r = c.op(Six());
        EXPECT_EQ(Words(r), c.result) << c.name;
        EXPECT_EQ(r.GetHotSpot(), c.spots ? Point(2, 1) : Point(0, 0)) << c.name;
        EXPECT_EQ(r.GetSecondSpot(), c.spots ? Point(1, 0) : Point(0, 0)) << c.name;
        EXPECT_TRUE(c.op(Image()).IsEmpty()) << c.name;
    }
    EXPECT_EQ(Words(RotateClockwise(RotateClockwise(RotateClockwise(RotateClockwise(Six()))))), Words(Six()));
}

TEST(ImageGeometry, RotateSamplesTheNearestSourcePixelOnACanvasOfTheTurnedTopCorners)
{
    Image four = Pixels(4, 2, { 1, 2, 3, 4, 5, 6, 7, 8 });
    // By 0 an image with even sides stays; an odd side loses its last pixel (the half is truncated).
    EXPECT_EQ(Words(Rotate(four, 0)), Words(four));
    EXPECT_EQ(Words(Rotate(four, 3600)), Words(four));
    // Opaque pixels numbered 0xYX.
    auto numbered = [](int side) {
        return JovTest::MakeImage(side, side, [](int x, int y) { return JovTest::Word(0xFF000000 | (y << 4) | x); });
    };
    EXPECT_EQ(Words(Rotate(numbered(5), 0)), "4x4: FF000000 FF000001 FF000002 FF000003 / "
                                             "FF000010 FF000011 FF000012 FF000013 / "
                                             "FF000020 FF000021 FF000022 FF000023 / "
                                             "FF000030 FF000031 FF000032 FF000033");
    // A positive quarter turn goes clockwise on the screen: the top row would land right of the 2 x 4
    // canvas, which the sampling's half-pixel offset cuts off; the bottom row fills the right column.
    EXPECT_EQ(Words(Rotate(four, 900)), "2x4: 00000000 00000005 / 00000000 00000006 / 00000000 00000007 / "
                                        "00000000 00000008");
    Image half = Rotate(numbered(4), 1800);
    EXPECT_EQ(Words(half), "4x4: 00000000 00000000 00000000 00000000 / 00000000 FF000033 FF000032 FF000031 / "
                           "00000000 FF000023 FF000022 FF000021 / 00000000 FF000013 FF000012 FF000011");
    EXPECT_TRUE(Rotate(Image(), 450).IsEmpty());
    EXPECT_EQ(Rotate(Pixels(10, 10, {}, Point(3, 3)), 450).GetHotSpot(), Point(0, 0));
    // A long thin image turned by 45 degrees would need a canvas beyond 2 GB.
    EXPECT_TRUE(Rotate(Pixels(1, 40000, {}), 450).IsEmpty());
}

TEST(ImageGeometry, MagnifyRepeatsPixelsAndRowsAndGivesTheEmptyImageForNoFactor)
{
    Image two = Pixels(2, 1, { 0xFF0000AA, 0xFF0000BB }, Point(1, 0));
    Image big = Magnify(two, 2, 3);
    std::string row = " FF0000AA FF0000AA FF0000BB FF0000BB";
    EXPECT_EQ(Words(big), "4x3:" + row + " /" + row + " /" + row);
    EXPECT_EQ(big.GetHotSpot(), Point(1, 0));
    EXPECT_TRUE(Magnify(two, 1, 1).SharesData(two));
    struct Case { int nx, ny; };
    const Case empty[] = { { 0, 2 }, { 2, 0 }, { -1, 2 }, { 2, -3 }, { -2, -2 }, { 100000, 100000 } };
    for (const Case& c : empty)
        EXPECT_TRUE(Magnify(two, c.nx, c.ny).IsEmpty()) << c.nx << " " << c.ny;
}
