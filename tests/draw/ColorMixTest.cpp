/*
 * Checks the colour arithmetic of draw/ColorMix.h against values worked out by hand. Blending,
 * mixing and luma each run through a table of cases, while channel distance and grey levels are
 * checked directly. The cases pin down rounding and edge input: blending rounds toward minus
 * infinity, mixing toward zero, and a Null colour counts as black.
 */
#include "draw/ColorMix.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

struct BlendCase { Color a, b; int alpha; Color result; };
// Swapping the two colours doesn't mirror the result: at 128, black to white gives 128 but white
// to black gives 126, because 129 * -255 / 256 = -128.5 is rounded down to -129.
const BlendCase blendCases[] = {
    { Color(10, 200, 30), Color(250, 0, 30), 0,   Color(10, 200, 30) },    // 0 gives a
    { Color(10, 200, 30), Color(250, 0, 30), 255, Color(250, 0, 30) },     // 255 gives b exactly (m = 256)
    // m = 129: 10 + (129 * 240 >> 8) = 130; 200 + (129 * -200 >> 8) = 200 - 101 (rounding down) = 99.
    { Color(10, 200, 30), Color(250, 0, 30), 128, Color(130, 99, 30) },
    { Color(0, 0, 1),     Color(0, 0, 0),   1,    Color(0, 0, 0) },        // 1 + (1 * -1 >> 8) = 0
    { Color(),            White(),          128,  Color(128, 128, 128) },  // Null counts as black
    { White(),            Color(),          128,  Color(126, 126, 126) },  // 255 + (129 * -255 >> 8) = 126
    { Color(),            Color(),          200,  Black() },
    { Color(255, 255, 255), Color(255, 255, 255), 128, White() },
};

TEST(ColorMix, BlendColorsShiftsTowardMinusInfinity)
{
    for (const BlendCase& c : blendCases)
        EXPECT_EQ(BlendColors(c.a, c.b, c.alpha), c.result)
            << ToTextOf(c.a) << " " << ToTextOf(c.b) << " " << c.alpha << " gives "
            << ToTextOf(BlendColors(c.a, c.b, c.alpha));
}

struct MixCase { Color a, b; int num, den; Color result; };
// The step from 100 to 0 by 1/3 tells the two roundings apart: -33.3 becomes -33 and gives 67,
// where rounding down would give 66.
const MixCase mixCases[] = {
    { Color(0, 100, 200), Color(100, 0, 200), 1, 2, Color(50, 50, 200) },
    { Color(0, 100, 0),   Color(0, 0, 0),     1, 3, Color(0, 67, 0) },     // 100 - 33 (toward zero)
    { Color(),            Color(90, 90, 90),  1, 3, Color(30, 30, 30) },   // Null as black
    { Color(0, 0, 0),     Color(100, 0, 0),   3, 1, Color(44, 0, 0) },     // 300 masked to 8 bits
    { Color(10, 20, 30),  Color(100, 0, 0),   1, 0, Color(10, 20, 30) },   // no division by zero
};

TEST(ColorMix, MixColorsTruncatesTowardZeroAndMasks)
{
    for (const MixCase& c : mixCases)
        EXPECT_EQ(MixColors(c.a, c.b, c.num, c.den), c.result) << ToTextOf(MixColors(c.a, c.b, c.num, c.den));
}

TEST(ColorMix, ChannelDistanceIsTheLargestByteDifference)
{
    EXPECT_EQ(ColorChannelDistance(Pixel{ 1, 2, 3, 250 }, Pixel{ 1, 2, 3, 50 }), 200);   // alpha alone
    // The bytes differ by 3, 5, 0 and 0: the largest counts, not the sum of 8.
    EXPECT_EQ(ColorChannelDistance(Pixel{ 10, 20, 30, 40 }, Pixel{ 13, 15, 30, 40 }), 5);
    EXPECT_EQ(ColorChannelDistance(ZeroPixel(), ZeroPixel()), 0);
    EXPECT_EQ(ColorChannelDistance(Color(10, 20, 30), Color(12, 0, 30)), 20);
    EXPECT_EQ(ColorChannelDistance(Color(), White()), 255);     // Null as black
    EXPECT_EQ(ColorChannelDistance(Color(), Black()), 0);
}

struct LumaCase { Color c; int luma; bool dark; };
// The two greens fix the limit from both sides: 151 * 136 >> 8 = 80 is no longer dark, while 79
// is. Full red, at 76, falls on the dark side.
const LumaCase lumaCases[] = {
    { Color(),            0,   true },    // Null is dark
    { Black(),            0,   true },
    { White(),            255, false },
    { Gray(),             128, false },
    { Color(0, 135, 0),   79,  true },    // 151 * 135 >> 8 = 79: just below the threshold
    { Color(0, 136, 0),   80,  false },
    { Color(255, 0, 0),   76,  true },
    { Color(0, 0, 255),   27,  true },
};

TEST(ColorMix, LumaAndDarkThreshold)
{
    for (const LumaCase& c : lumaCases) {
        EXPECT_EQ(ColorLuma(c.c), c.luma) << ToTextOf(c.c);
        EXPECT_EQ(IsDarkColor(c.c), c.dark) << ToTextOf(c.c);
    }
}

TEST(ColorMix, GrayLevelTakesTheLowByte)
{
    EXPECT_EQ(GrayLevelColor(0x80), Gray());
    // Only the 0xFF of 0x1FF may count; comparing the raw value shows that the ninth bit spills
    // into no other channel.
    EXPECT_EQ(GrayLevelColor(0x1FF).GetRaw(), 0xFFFFFFu);
    EXPECT_EQ(GrayLevelColor(0), Black());
}

}
