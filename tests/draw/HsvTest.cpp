/*
 * Checks the conversions between RGB and HSV, with hue, saturation, value and channels on a scale
 * where 1 is full. Each direction is first compared with known values, then the two are chained so
 * that a hue must survive the way to RGB and back. The last test covers the step to 8-bit colours.
 */
#include "draw/Hsv.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

struct HsvCase { double h, s, v; double r, g, b; };
const HsvCase hsvCases[] = {
    { 0,       1, 1,   1, 0, 0 },        // sector 0: red
    { 1.0 / 6, 1, 1,   1, 1, 0 },        // sector 1 starts at yellow
    { 2.0 / 6, 1, 1,   0, 1, 0 },
    { 3.0 / 6, 1, 1,   0, 1, 1 },
    { 4.0 / 6, 1, 1,   0, 0, 1 },
    { 5.0 / 6, 1, 1,   1, 0, 1 },
    { 1,       1, 1,   1, 0, 0 },        // sector 6 reads as red again
    { -1.0 / 12, 1, 1, 1, 0, 1.5 },      // sector -1 as sector 5, f keeping x's sign (-0.5)
    { 0.25,    0, 0.4, 0.4, 0.4, 0.4 },  // no saturation: grey of v
    { 0.5,     0.5, 0.8, 0.4, 0.8, 0.8 },
};

TEST(Hsv, HsvToRgbAtTheSectorEdges)
{
    for (const HsvCase& c : hsvCases) {
        double r, g, b;
        HsvToRgb(c.h, c.s, c.v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-9) << c.h;
        EXPECT_NEAR(g, c.g, 1e-9) << c.h;
        EXPECT_NEAR(b, c.b, 1e-9) << c.h;
    }
}

TEST(Hsv, RgbToHsvTestsGreenThenBlueThenRed)
{
    double h, s, v;
    RgbToHsv(0, 1, 0, h, s, v);
    EXPECT_NEAR(h, 1.0 / 3, 1e-12);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(v, 1);
    RgbToHsv(1, 0, 1, h, s, v);       // red and blue tie: blue is tested first
    EXPECT_NEAR(h, 5.0 / 6, 1e-12);
    // Red is the largest, so the hue is (0 - 0.5) / 6 = -1/12, and adding 1 gives 11/12.
    RgbToHsv(1, 0, 0.5, h, s, v);     // red: a negative hue wraps by 1
    EXPECT_NEAR(h, 11.0 / 12, 1e-12);
    RgbToHsv(0.3, 0.3, 0.3, h, s, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 0.3);
    RgbToHsv(0, 0, 0, h, s, v);
    EXPECT_EQ(h + s + v, 0);
}

TEST(Hsv, RoundTripsAtTheSectorEdges)
{
    // The hue stops at 5.999 / 6, because a hue of 1 is red again and would come back as 0.
    // Saturation is kept above 0, since a grey has no hue to recover.
    for (int sector = 0; sector < 6; sector++)
        for (double f : { 0.0, 0.5, 0.999 }) {
            double h0 = (sector + f) / 6, r, g, b, h, s, v;
            HsvToRgb(h0, 0.75, 0.5, r, g, b);
            RgbToHsv(r, g, b, h, s, v);
            EXPECT_NEAR(h, h0, 1e-9) << sector << " " << f;
            EXPECT_NEAR(s, 0.75, 1e-9);
            EXPECT_NEAR(v, 0.5, 1e-9);
        }
}

TEST(Hsv, HsvColorTruncatesAndCaps)
{
    EXPECT_EQ(HsvColor(0, 0, 1), White());
    EXPECT_EQ(HsvColor(2.0 / 3, 1, 1), Color(0, 0, 255));
    // 254.99 is cut to 254, where rounding would give 255.
    EXPECT_EQ(HsvColor(0, 0, 254.99 / 255), Color(254, 254, 254));
    EXPECT_EQ(HsvColor(0, 0, 2), White());
}

}
