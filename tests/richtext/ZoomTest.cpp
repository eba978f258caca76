/*
 * Checks the integer arithmetic of scaling by a ratio m/d and back, mostly where it truncates,
 * meets a zero or leaves the int range. A table drives the forward scale, and the rounded-up
 * inverse is verified by feeding its answer back through that scale. The last test changes a
 * shared screen zoom, so it has to put the starting value back.
 */
#include "richtext/Zoom.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;

namespace {

struct ApplyCase { int m, d, v, result; };
const ApplyCase applyCases[] = {
    { 96, 600, 600, 96 },
    { 96, 600, 7, 1 },
    { 96, 600, 6, 0 },
    { 96, 600, -7, -1 },                          // truncation toward zero on both sides
    { 600, 600, INT_MAX, INT_MAX },               // the product does not overflow
    { 3, 2, INT_MAX / 3 * 2, INT_MAX / 3 * 3 },   // the product passes 32 bits
    { 1, 0, 12345, 0 },                           // a zero divisor gives 0
    { 0, 0, -5, 0 },
    { -1, 2, 9, -4 },
    { 2, 1, INT_MAX / 2, INT_MAX - 1 },           // the largest doubled value that fits
    { 2, 1, INT_MAX / 2 + 1, INT_MAX },           // past the range the result saturates
    { 2, 1, -1500000000, INT_MIN },
    { 2, 1, INT_MIN, INT_MIN },
    { -1, 1, INT_MIN, INT_MAX },
};

}

TEST(ZoomRatio, ApplyScalesThroughA64BitProductTruncatedTowardZeroAndSaturates)
{
    for (const ApplyCase& c : applyCases)
        EXPECT_EQ(ZoomRatio(c.m, c.d).Apply(c.v), c.result) << c.m << "/" << c.d << " of " << c.v;
    EXPECT_EQ(ZoomRatio().Apply(-31), -31);
}

TEST(ZoomRatio, DivideByZoomIsTheInverseScaleSaturatedAndZeroForAZeroMultiplier)
{
    EXPECT_EQ(DivideByZoom(96, ZoomRatio(96, 600)), 600);
    // -97 * 600 / 96 is -606.25: the inverse also truncates toward zero, where rounding down would
    // give -607.
    EXPECT_EQ(DivideByZoom(-97, ZoomRatio(96, 600)), -606);
    EXPECT_EQ(DivideByZoom(INT_MAX, ZoomRatio(600, 600)), INT_MAX);
    EXPECT_EQ(DivideByZoom(500, ZoomRatio(0, 600)), 0);
    EXPECT_EQ(DivideByZoom(INT_MAX, ZoomRatio(96, 600)), INT_MAX);
    EXPECT_EQ(DivideByZoom(-400000000, ZoomRatio(96, 600)), INT_MIN);
}

TEST(ZoomRatio, DivideByZoomUpGivesTheFirstPlaceThatZoomsToTheValue)
{
    // At 7/10 the places 457 and 458 zoom to 319 and 320: 320 is first reached from 458.
    const ZoomRatio z(7, 10);
    EXPECT_EQ(DivideByZoom(320, z), 457);
    EXPECT_EQ(DivideByZoomUp(320, z), 458);
    // Zero and negatives are the subtle cases: at 96/600 the places -6 to 6 all truncate to 0, so
    // the first place for 0 is -6.
    for (int v : { -301, -7, 0, 1, 6, 7, 96, 319, 320, 100000 })
        for (ZoomRatio r : { z, ZoomRatio(96, 600), ZoomRatio(2, 1), ZoomRatio(1, 1) }) {
            const int up = DivideByZoomUp(v, r);
            EXPECT_GE(r.Apply(up), v) << v << " at " << r.m << "/" << r.d;
            EXPECT_LT(r.Apply(up - 1), v) << v << " at " << r.m << "/" << r.d;
        }
    EXPECT_EQ(DivideByZoomUp(INT_MAX, ZoomRatio(96, 600)), INT_MAX);
    EXPECT_EQ(DivideByZoomUp(5, ZoomRatio(0, 600)), DivideByZoom(5, ZoomRatio(0, 600)));
}

TEST(ZoomRatio, LineWidthIsZeroOnlyForNoLine)
{
    const ZoomRatio screen(96, 600);
    // Widths 1 to 6 scale to less than 1 (6 gives 0.96) and must be raised to it; 7 to 12 truncate
    // to 1 by themselves.
    for (int w = 1; w <= 12; w++)
        EXPECT_EQ(ZoomLineWidth(screen, w), 1) << w;
    EXPECT_EQ(ZoomLineWidth(screen, -40), 1);
    EXPECT_EQ(ZoomLineWidth(screen, 0), 0);
    EXPECT_EQ(ZoomLineWidth(screen, 600), 96);
    EXPECT_EQ(ZoomLineWidth(ZoomRatio(1, 0), 30), 1);
}

TEST(ZoomRatio, ScreenZoomIsDotsTo96DpiUntilSet)
{
    ZoomRatio z = GetRichTextScreenZoom();
    EXPECT_EQ(z.m, 96);
    EXPECT_EQ(z.d, 600);
    SetRichTextScreenZoom(120, 600);
    z = GetRichTextScreenZoom();
    EXPECT_EQ(z.m, 120);
    EXPECT_EQ(z.d, 600);
    // The setting outlives this test, and the first checks above fail in a repeated run unless
    // 96/600 is restored.
    SetRichTextScreenZoom(96, 600);
}
