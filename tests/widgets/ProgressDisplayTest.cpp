// The status-bar progress display: the sunken rings, the light-edged blue fill of a per-mille value
// and the paper after it, with values beyond either end, a Null and NaN painted as the nearest end.
#include "Pixels.h"

#include "widgets/ProgressDisplay.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Jov;
using namespace JovTest;

namespace {

TEST(ProgressDisplayTest, FillsThePerMilleOfTheWidth)
{
    DistinctLookColors look;
    const Rect r(0, 0, 108, 20);
    // Inside the rings: one row off top and bottom, then two pixels of rings.
    const Rect in(2, 3, 106, 17);
    int w = in.GetWidth();
    const Color blue(0, 0, 255);
    struct Row {
        Value v;
        int   filled;
    } rows[] = {
        {0.0, 0},
        {500.0, w / 2},
        {1000.0, w},
        {2500.0, w},
        {-3.0, 0},
        {Value(Null), 0},
        {std::numeric_limits<double>::infinity(), w},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
        {1e300, w},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.v.ToString().Begin());
        Image m = PaintImage(r.GetSize(), [&](Draw& d) {
            ProgressBarDisplay().PaintValue(d, r, row.v, Null, Null, 0);
        });
        EXPECT_EQ(PixelAt(m, 5, 0), Marker()) << "the top row stays";
        EXPECT_EQ(PixelAt(m, 0, 10), LookShadow()) << "outer ring";
        EXPECT_EQ(PixelAt(m, 1, 10), LookText()) << "inner ring";
        EXPECT_EQ(PixelAt(m, 107, 10), LookLight());
        int p = row.filled;
        if (p > 0) {
            EXPECT_EQ(PixelAt(m, in.left, 10), LookLight()) << "left edge of the fill";
            // The fill, painted after the right edge line, covers it but for the bottom row.
            EXPECT_EQ(PixelAt(m, in.left + p - 1, 10), blue);
            EXPECT_EQ(PixelAt(m, in.left + p - 1, in.bottom - 1), LookLight());
            EXPECT_EQ(PixelAt(m, in.left + 1, in.top), LookLight());
            EXPECT_EQ(PixelAt(m, in.left + 1, in.bottom - 1), LookLight());
            EXPECT_EQ(PixelAt(m, in.left + 1, in.top + 1), blue);
        }
        if (p < w) {
            EXPECT_EQ(PixelAt(m, in.left + p, 10), LookPaper());
            EXPECT_EQ(PixelAt(m, in.right - 1, 10), LookPaper());
        }
    }
}

}
