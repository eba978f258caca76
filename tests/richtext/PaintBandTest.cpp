// The band by which a paint leaves parts out: its three tests (across, above and past the band) must
// agree, near the origin and far from it, where the band is widened. A part the walk passes over as
// above the band, or stops at as past it, must be one the band does not meet; otherwise a part that
// shows would be left out by one road and painted by another.
#include "richtext/PaintBand.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace Jov;

namespace {

struct BandCase {
    ZoomRatio zoom;
    int       top;      // of the band, document units on page 0
    int       rows;     // its height, document units
    bool      marks;    // formatting marks shown: a wider slack
};

const BandCase bandCases[] = {
    { ZoomRatio(1, 1), 1000, 40, false },                      // near the origin: no widening
    { ZoomRatio(1, 1), 1 << 30, 40, false },                   // far down: widened
    { ZoomRatio(96, 600), 1 << 30, 300, true },                // the screen's zoom, marks on
    { ZoomRatio(2, 1), (1 << 29) + 7, 1, false },              // a band of one row, zoomed past 2^23
    { ZoomRatio(1, 3), INT_MAX - 2000, 1000, true },           // its foot near the range's end
};

}

TEST(PaintBand, ItsTestsAcrossAboveAndPastTheBandAgree)
{
    const unsigned seed = 75;
    std::mt19937 random(seed);
    for (const BandCase& c : bandCases) {
        RichPaintParams pi;
        pi.zoom = c.zoom;
        pi.top = PagePos(0, c.top);
        pi.bottom = PagePos(0, c.top + c.rows);
        if (c.marks)
            pi.codes_color = Black();
        const PaintBand band(pi);
        // Spans around either edge of the band, reaching up to a few hundred units past it.
        std::uniform_int_distribution<int> near(-600, 600), length(0, 400), reach(0, 200);
        for (int i = 0; i < 20000; i++) {
            const int64 edge = i % 2 ? int64(c.top) : int64(c.top) + c.rows;
            const int64 top = edge + near(random);
            const int64 bottom = top + length(random);
            const int64 r = reach(random);
            const bool meets = band.Meets(0, top, bottom, r);
            EXPECT_FALSE(meets && band.Above(0, bottom, r))
                << "seed " << seed << ": a span from " << top << " to " << bottom << " reaching " << r
                << " meets the band at " << c.top << " and is taken as above it";
            EXPECT_FALSE(band.Meets(0, top, bottom, 0) && band.Past(0, top))
                << "seed " << seed << ": a span from " << top << " to " << bottom << " meets the band at "
                << c.top << " and is taken as past it";
            EXPECT_TRUE(meets || band.Above(0, bottom, r) || band.Past(0, top - r))
                << "seed " << seed << ": a span from " << top << " to " << bottom << " reaching " << r
                << " is neither across, above nor past the band at " << c.top;
            if (HasFailure())
                return;
        }
    }
}
