// The layout zoom: measured from the default font, set explicitly, never below 1:1 when measured,
// and measured again after clearing. Glyph widths differ between systems, so the expected zoom is
// measured here the same way, never written as pixels.
#include "widgetcore/Ctrl.h"
#include "widgetcore/LayoutZoom.h"

#include "draw/TextMeasure.h"
#include "richtext/Zoom.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;

namespace {

class LayoutZoomTest : public testing::Test {
protected:
    void TearDown() override { Ctrl::SetLayoutZoom(Size(0, 0), Size(0, 0)); }

    static void Clear() { Ctrl::SetLayoutZoom(Size(0, 0), Size(0, 0)); }
};

}

TEST_F(LayoutZoomTest, MeasuredFromTheZoomTextAndNeverBelowOneToOne)
{
    Clear();
    Size text = MeasureText(Ctrl::GetZoomText(), DefaultFont());
    Size num, den;
    EXPECT_EQ(Ctrl::HorzLayoutZoom(100), 100 * std::max(text.cx, 99) / 99);
    Ctrl::GetLayoutZoom(num, den);
    EXPECT_EQ(den, Size(99, 13));
    EXPECT_EQ(num, Size(std::max(text.cx, 99), std::max(text.cy, 13)));
    EXPECT_EQ(Ctrl::VertLayoutZoom(20), 20 * num.cy / 13);
    EXPECT_STREQ(Ctrl::GetZoomText(), "OK Cancel Exit Retry");
    // Rich text on screen follows: 96 layout pixels for 600 dots.
    EXPECT_EQ(GetRichTextScreenZoom().m, Ctrl::HorzLayoutZoom(96));
    EXPECT_EQ(GetRichTextScreenZoom().d, 600);
}

// A denominator larger than any text: the measured numerator is raised to it, so nothing shrinks.
TEST_F(LayoutZoomTest, MeasuredZoomNeverScalesDown)
{
    Ctrl::SetLayoutZoom(Size(0, 0), Size(5000, 5000));
    EXPECT_EQ(Ctrl::LayoutZoom(100, 20), Size(100, 20));
    Size num, den;
    Ctrl::GetLayoutZoom(num, den);
    EXPECT_EQ(num, Size(5000, 5000));
}

// 120 x 16 over 99 x 13: a width of 100 becomes 121, a height of 20 becomes 24; the quotient is
// truncated toward zero.
TEST_F(LayoutZoomTest, ExplicitZoomScalesLayoutsAndFonts)
{
    Ctrl::SetLayoutZoom(Size(120, 16), Size(99, 13));
    EXPECT_EQ(Ctrl::HorzLayoutZoom(100), 121);
    EXPECT_EQ(Ctrl::VertLayoutZoom(20), 24);
    EXPECT_EQ(Ctrl::HorzLayoutZoom(-100), -121);
    EXPECT_EQ(Ctrl::LayoutZoom(Size(99, 13)), Size(120, 16));

    struct FontCase {
        Font (*make)(int height);
        int  face;
    };
    const FontCase fonts[] = {
        {FontWithHeight, 0}, {ZoomedSerifFont, 1}, {ZoomedSansFont, 2}, {ZoomedMonoFont, 3},
        {MakeFace2Font, 2},
    };
    for (const FontCase& fc : fonts) {
        Font f = fc.make(13);
        EXPECT_EQ(f.face, fc.face);
        EXPECT_EQ(f.flags, 0);
        EXPECT_EQ(f.height, 16);
        EXPECT_EQ(f.width, 0);
    }

    Ctrl c;
    c.PlaceLeftZoomed(99, 99).PlaceTopZoomed(13, 26);
    EXPECT_EQ(c.GetHorzPos(), Ctrl::AxisPos::Leading(120, 120));
    EXPECT_EQ(c.GetVertPos(), Ctrl::AxisPos::Leading(16, 32));
    c.StretchHorzZoomed(99, 198).PlaceVertCenterZoomed(13, 0);
    EXPECT_EQ(c.GetHorzPos(), Ctrl::AxisPos::Stretch(120, 240));
    EXPECT_EQ(c.GetVertPos(), Ctrl::AxisPos::Center(16, 0));
}

TEST_F(LayoutZoomTest, NoZoomAndClearing)
{
    Ctrl::NoLayoutZoom();
    EXPECT_EQ(Ctrl::LayoutZoom(123, 45), Size(123, 45));
    Size num, den;
    Ctrl::GetLayoutZoom(num, den);
    EXPECT_EQ(num, Size(1, 1));
    EXPECT_EQ(den, Size(1, 1));
    Clear();
    Ctrl::EnsureLayoutZoom();
    Ctrl::GetLayoutZoom(num, den);
    EXPECT_EQ(den, Size(99, 13));
    // A zero denominator height leaves heights unscaled instead of dividing by zero.
    Ctrl::SetLayoutZoom(Size(120, 16), Size(99, 0));
    EXPECT_EQ(Ctrl::VertLayoutZoom(20), 20);
}
