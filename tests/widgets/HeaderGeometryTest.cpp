// The header's width arithmetic without a window: rectangles per mode and width, the ratios brought
// within the width limits, resizing a column against its neighbours' limits, and the border hit test.
#include "HeaderSupport.h"
#include "widgetcore/Probe.h"

#include "draw/CtrlsImg.h"

using namespace Jov;
using namespace JovTest;

namespace {

typedef HeaderCtrl H;

// One header to lay out and the left and right edge expected for each column. A column's spec
// reads ratio, minimum width, maximum width, visible; the right edge is exclusive and equals the
// next column's left edge.
struct RectCase {
    const char*          name;
    H::Mode              mode;
    int                  width;
    std::vector<ColSpec> cols;
    Spans                expect;
};

// The limits are the defaults, so only the last field sets this column apart from a plain {1}.
const ColSpec hidden1 = {1, 0, INT_MAX, false};

}

TEST(HeaderGeometry, RectanglesFollowTheModeAndTheWidth)
{
    // Edges are the running sum of ratios scaled to the width and truncated: 1, 2, 1 over 100
    // gives 25, 75, 100, and three equal columns over 2 pixels give 0, 1, 2. For the maximum, 60
    // of 300 pixels is a ratio of 0.6 in a total of 3; the other two take 0.2 each and become 1.2,
    // or 120 pixels. A hidden column keeps its place in the list with both edges equal.
    const RectCase cases[] = {
        {"proportional", H::PROPORTIONAL_MODE, 100, {{1}, {2}, {1}}, {{0, 25}, {25, 75}, {75, 100}}},
        {"zero width", H::PROPORTIONAL_MODE, 0, {{1}, {2}, {1}}, {{0, 0}, {0, 0}, {0, 0}}},
        {"width below one pixel per column", H::PROPORTIONAL_MODE, 2, {{1}, {1}, {1}},
         {{0, 0}, {0, 1}, {1, 2}}},
        // 1 is below 4 x 30 / 100: raised to 1.2, the other two give up 0.2 in proportion.
        {"minimum width kept", H::PROPORTIONAL_MODE, 100, {{1, 30}, {2}, {1}},
         {{0, 30}, {30, 76}, {76, 100}}},
        {"minima that do not fit are ignored", H::PROPORTIONAL_MODE, 100, {{1, 60}, {1, 60}},
         {{0, 50}, {50, 100}}},
        {"maximum width kept", H::PROPORTIONAL_MODE, 300, {{1, 0, 60}, {1}, {1}},
         {{0, 60}, {60, 180}, {180, 300}}},
        {"hidden middle column", H::PROPORTIONAL_MODE, 100, {{1}, hidden1, {1}},
         {{0, 50}, {50, 50}, {50, 100}}},
        {"hidden columns after the last visible", H::PROPORTIONAL_MODE, 90, {{1}, {1}, hidden1, hidden1},
         {{0, 45}, {45, 90}, {90, 90}, {90, 90}}},
        {"shrink-next uses the same rectangles", H::SHRINK_NEXT_MODE, 100, {{1}, {2}, {1}},
         {{0, 25}, {25, 75}, {75, 100}}},
        {"shrink-last uses the same rectangles", H::SHRINK_LAST_MODE, 40, {{1}, {3}}, {{0, 10}, {10, 40}}},
        {"fixed uses the same rectangles", H::FIXED_MODE, 60, {{1}, {1}, {1}}, {{0, 20}, {20, 40}, {40, 60}}},
        {"absolute widths are truncated pixels", H::ABSOLUTE_MODE, 60, {{50}, {30.7}, {20}},
         {{0, 50}, {50, 80}, {80, 100}}},
        {"absolute widths are clamped to the limits", H::ABSOLUTE_MODE, 60, {{10, 20}, {90, 0, 40}},
         {{0, 20}, {20, 60}}},
        {"absolute hidden column", H::ABSOLUTE_MODE, 60, {{10}, {15, 0, INT_MAX, false}, {5}},
         {{0, 10}, {10, 10}, {10, 15}}},
        {"no visible column", H::PROPORTIONAL_MODE, 80, {hidden1, hidden1}, {{0, 0}, {0, 0}}},
    };
    for (const RectCase& c : cases) {
        // A new header for each case, because laying out can rewrite the stored ratios.
        H h;
        BuildHeader(h, c.mode, c.width, c.cols);
        EXPECT_EQ(SpansOf(h), c.expect) << c.name;
    }
}

TEST(HeaderGeometry, AllRatiosZeroShareTheWidthEqually)
{
    H h;
    BuildHeader(h, H::PROPORTIONAL_MODE, 90, {{0}, {0}, {0}});
    // Checked before and after the layout: the equal shares of 30 pixels are worked out without
    // writing anything back, so the stored ratios and their total stay 0.
    EXPECT_EQ(h.GetColumn(0).ratio, 0);
    EXPECT_EQ(SpansOf(h), (Spans{{0, 30}, {30, 60}, {60, 90}}));
    EXPECT_EQ(h.TotalRatio(), 0);
}

TEST(HeaderGeometry, AddingARatioOfZeroStoresOne)
{
    H h;
    EXPECT_EQ(h.AddColumn("a", 0).ratio, 1);
    EXPECT_EQ(h.AddColumn("b", 2.5).ratio, 2.5);
    // Asking for a position past the end creates the columns up to it: with two columns present,
    // position 3 adds two, and the one between, at position 2, gets its own index.
    EXPECT_EQ(h.ColumnAt(3).index, 3);
    EXPECT_EQ(h.GetCount(), 4);
    EXPECT_EQ(h.GetColumn(2).index, 2);
}

TEST(HeaderGeometry, SumsOfLimitsCountVisibleColumnsIn64Bits)
{
    H h;
    // The first sum is INT_MAX + 8, which a 32 bit int cannot hold. The third column is hidden, so
    // its 7 and 20 count nowhere: the minima from position 1 are 10 + 3. A maximum of INT_MAX
    // means no limit and makes the whole sum INT_MAX instead of adding up, and a start past the
    // last column gives 0.
    BuildHeader(h, H::PROPORTIONAL_MODE, 100,
                {{1, INT_MAX - 5, INT_MAX}, {1, 10, INT_MAX}, {1, 7, 20, false}, {1, 3, 30}});
    EXPECT_EQ(h.MinWidthSum(0), int64(INT_MAX) - 5 + 10 + 3);
    EXPECT_EQ(h.MinWidthSum(1), 13);
    EXPECT_EQ(h.MaxWidthSum(0), INT_MAX);
    EXPECT_EQ(h.MaxWidthSum(3), 30);
    EXPECT_EQ(h.MaxWidthSum(4), 0);
    EXPECT_EQ(h.LastVisibleColumn(), 3);
    EXPECT_EQ(h.VisibleColumnsFrom(1), 2);
}

namespace {

// Counts the ratio reconciliations through a column whose minimum pulls its ratio up each time.
int Reconciled(H& h)
{
    // Writes the ratio behind the layout's back, then asks for a rectangle. The answer is 1 if
    // that call raised the 0.1 to meet the minimum and 0 if it left it alone; it concerns this
    // call only and is no running count.
    h.ColumnAt(0).ratio = 0.1;
    h.ColumnRect(0);
    // Comparing doubles exactly is right here, as an untouched ratio is still the very same 0.1.
    return h.GetColumn(0).ratio != 0.1;
}

}

TEST(HeaderGeometry, RatiosAreReconciledOnlyWhenTheWidthChangesExceptInAbsoluteMode)
{
    H h;
    BuildHeader(h, H::PROPORTIONAL_MODE, 100, {{1, 40}, {1}});
    // Lets the header take in its width of 100, so that the next call finds the width unchanged
    // and leaves the ratio too small.
    h.ColumnRect(0);
    EXPECT_EQ(Reconciled(h), 0);
    h.SetRect(0, 0, 120, 20);
    EXPECT_EQ(Reconciled(h), 1);
    EXPECT_EQ(Reconciled(h), 0);

    // In absolute mode the ratio is the width in pixels, so 0.1 is brought up to the minimum of 40
    // on each call, with no change of the header's width between them.
    BuildHeader(h, H::ABSOLUTE_MODE, 100, {{1, 40}, {1}});
    EXPECT_EQ(Reconciled(h), 1);
    EXPECT_EQ(Reconciled(h), 1);
}

namespace {

// A header, the column to resize with the width asked for in pixels, and the widths all columns
// should have afterwards.
struct ResizeCase {
    const char*          name;
    H::Mode              mode;
    int                  width;
    std::vector<ColSpec> cols;
    int                  column;
    int                  cx;
    std::vector<int>     widths;
};

std::vector<int> WidthsOf(H& h)
{
    std::vector<int> v;
    for (int i = 0; i < h.GetCount(); i++)
        v.push_back(h.ColumnWidth(i));
    return v;
}

}

TEST(HeaderGeometry, ResizingAColumnMovesTheWidthAsTheModeSays)
{
    // The first case leaves 250 pixels for three columns; the edges 150, 233.3, 316.7 and 400 are
    // truncated, so the last column shows 84 and not 83. In shrink-next mode, growing from 100 to
    // 180 needs 80 pixels: the second column gives 20 and stops at its minimum of 80, the third
    // gives 50, the last the remaining 10. Shrink-last goes the other way: of 120 pixels the last
    // column gives 60 down to its 40, and the middle one the other 60.
    const ResizeCase cases[] = {
        {"proportional spreads over the later columns", H::PROPORTIONAL_MODE, 400,
         {{1}, {1}, {1}, {1}}, 0, 150, {150, 83, 83, 84}},
        // The later columns take 0.6 more. Their limits are reckoned in the total of the moment
        // (3.4 after the first column gave up 0.6), so the first stops at 0.935, the rest share.
        {"proportional keeps a later column within its maximum", H::PROPORTIONAL_MODE, 400,
         {{1}, {1, 0, 110}, {1}, {1}}, 0, 40, {40, 93, 133, 134}},
        {"own limits clamp the width", H::PROPORTIONAL_MODE, 300, {{1, 80, 120}, {1}, {1}}, 0, 10,
         {80, 110, 110}},
        {"own maximum clamps when the minima do not fit", H::PROPORTIONAL_MODE, 100,
         {{1, 90, 120}, {1, 90}}, 0, 10, {10, 90}},
        {"shrink-next takes from the following columns in order", H::SHRINK_NEXT_MODE, 400,
         {{1}, {1, 80}, {1, 50}, {1}}, 0, 180, {180, 80, 50, 90}},
        {"shrink-next keeps the later minima", H::SHRINK_NEXT_MODE, 300, {{1}, {1, 90}, {1, 90}}, 0,
         250, {120, 90, 90}},
        {"shrink-next narrows only as far as the later maxima allow", H::SHRINK_NEXT_MODE, 300,
         {{1}, {1, 0, 120}, {1, 0, 130}}, 0, 10, {50, 120, 130}},
        {"shrink-next with a default maximum later narrows freely", H::SHRINK_NEXT_MODE, 300,
         {{1}, {1, 0, 120}, {1}}, 0, 10, {10, 120, 170}},
        {"shrink-last takes from the last column first", H::SHRINK_LAST_MODE, 300,
         {{1}, {1}, {1, 40}}, 0, 220, {220, 40, 40}},
        {"shrink-last gives to the last column", H::SHRINK_LAST_MODE, 300, {{1}, {1}, {1}}, 0, 50,
         {50, 100, 150}},
        {"absolute resizes the last column too", H::ABSOLUTE_MODE, 150, {{100}, {100}}, 1, 180,
         {100, 180}},
        {"absolute ignores the header width", H::ABSOLUTE_MODE, 150, {{100}, {100}}, 0, 400,
         {400, 100}},
        // Only the resized column changes; the total grows, so the others narrow on screen.
        {"fixed changes the column alone", H::FIXED_MODE, 200, {{1}, {1}}, 0, 150, {120, 80}},
        {"zero width changes nothing", H::PROPORTIONAL_MODE, 0, {{1}, {1}}, 0, 150, {0, 0}},
    };
    for (const ResizeCase& c : cases) {
        H h;
        BuildHeader(h, c.mode, c.width, c.cols);
        h.ResizeColumn(c.column, c.cx);
        EXPECT_EQ(WidthsOf(h), c.widths) << c.name;
    }
}

TEST(HeaderGeometry, ShrinkColumnSkipsHiddenColumnsAndStopsAtTheLimits)
{
    H h;
    BuildHeader(h, H::SHRINK_NEXT_MODE, 300, {{1}, {1, 0, INT_MAX, false}, {1, 60}});
    // Brings the ratios in line with the width first, so that the changes checked below come from
    // ShrinkColumn alone.
    h.ColumnRect(0);
    // The amount to take away, as a ratio and not in pixels. ShrinkColumn lowers it by what the
    // column really gave up, so that a caller can pass the rest on to the next column.
    double d = 0.7;
    h.ShrinkColumn(1, d);
    EXPECT_EQ(d, 0.7);
    EXPECT_EQ(h.GetColumn(1).ratio, 1);
    // The total is 2 over 300 pixels: the minimum of 60 is a ratio of 0.4.
    h.ShrinkColumn(2, d);
    // The column goes from 1 to 0.4 and gives 0.6, so 0.1 of the 0.7 is left over.
    EXPECT_DOUBLE_EQ(h.GetColumn(2).ratio, 0.4);
    EXPECT_DOUBLE_EQ(d, 0.1);
}

TEST(HeaderGeometry, SpreadDeltaStopsOnZeroWidthAndOnAnEmptySet)
{
    H h;
    BuildHeader(h, H::PROPORTIONAL_MODE, 0, {{1}, {2}});
    Vector<int> both;
    both.Add(0);
    both.Add(1);
    // With a width of 0 the limits in pixels cannot be turned into ratios, so the call must leave
    // the ratios as they are.
    h.SpreadDelta(both, 3);
    EXPECT_EQ(h.GetColumn(0).ratio, 1);
    h.SetRect(0, 0, 90, 20);
    // With no column to share among there is no sum of ratios to divide by, and nothing may
    // change.
    h.SpreadDelta(Vector<int>(), 3);
    EXPECT_EQ(h.GetColumn(1).ratio, 2);
    // The 3 is shared in proportion to the ratios 1 and 2: the first column gains 1, the second 2.
    h.SpreadDelta(both, 3);
    EXPECT_DOUBLE_EQ(h.GetColumn(0).ratio, 2);
    EXPECT_DOUBLE_EQ(h.GetColumn(1).ratio, 4);
}

namespace {

// A position and what HitBorder should answer: i for the border at the right of column i, ~i for
// the body of column i, Null for neither. The complement is negative even for column 0, which
// keeps ~0 apart from border 0.
struct HitCase {
    int x;
    int expect;
};

void CheckHits(H& h, const std::vector<HitCase>& cases, const char* name)
{
    for (const HitCase& c : cases) {
        int hit = h.HitBorder(c.x);
        if (IsNull(c.expect))
            EXPECT_TRUE(IsNull(hit)) << name << " x=" << c.x << " got " << hit;
        else
            EXPECT_EQ(hit, c.expect) << name << " x=" << c.x;
    }
}

const int N = Null;

}

TEST(HeaderGeometry, HitBorderFindsBordersInABandAroundEachEdge)
{
    H h;
    // Borders at 100 and 200; the last column's border is no border in proportional mode.
    BuildHeader(h, H::PROPORTIONAL_MODE, 300, {{1}, {1}, {1}});
    // The band around an edge runs from three pixels before it to two after it: 97 to 102 belong
    // to the border at 100, and 103 is already the next column. Left of the header still counts as
    // the first column, while 300, the first pixel past the right edge, hits nothing.
    CheckHits(h, {{-1, ~0}, {0, ~0}, {96, ~0}, {97, 0}, {100, 0}, {102, 0}, {103, ~1}, {197, 1},
                  {203, ~2}, {297, ~2}, {299, ~2}, {300, N}, {340, N}},
              "proportional");

    // In absolute mode the last column has a border to drag as well, and its band reaches to 302,
    // past the end of the columns at 300.
    BuildHeader(h, H::ABSOLUTE_MODE, 400, {{100}, {100}, {100}});
    CheckHits(h, {{97, 0}, {297, 2}, {302, 2}, {303, N}}, "absolute");

    BuildHeader(h, H::SHRINK_LAST_MODE, 300, {{1}, {1}, {1}});
    CheckHits(h, {{200, 1}, {298, ~2}}, "shrink-last");

    // Equal limits make a column's border fixed unless the next column can change.
    BuildHeader(h, H::PROPORTIONAL_MODE, 400, {{1, 100, 100}, {1}, {1, 100, 100}, {1}});
    CheckHits(h, {{75, ~0}, {99, ~0}, {100, ~1}, {200, 1}, {300, 2}, {397, ~3}}, "equal limits");

    // A collapsed column's border is taken over its left neighbour's.
    BuildHeader(h, H::PROPORTIONAL_MODE, 201, {{1}, {0.01}, {1}});
    // The hits below only make sense with edges at 100 and 101: the total of 2.01 over 201 pixels
    // is 100 pixels for each 1, which leaves one pixel for the 0.01.
    ASSERT_EQ(h.ColumnWidth(1), 1);
    CheckHits(h, {{99, 0}, {100, 1}, {101, 1}, {104, ~2}}, "collapsed neighbour");

    // At the right edge a collapsed last column gives way to the last column wider than 3 pixels.
    BuildHeader(h, H::PROPORTIONAL_MODE, 200, {{1}, {1}, {0.001}});
    ASSERT_LE(h.ColumnWidth(2), 3);
    // The border found is that of column 1, and its band runs on past the header's width of 200 up
    // to 204.
    CheckHits(h, {{196, 1}, {200, 1}, {204, 1}, {205, N}}, "collapsed last");
    // Both columns are 2 pixels wide, so no column is wide enough to take over the right edge.
    BuildHeader(h, H::PROPORTIONAL_MODE, 4, {{1}, {1}});
    CheckHits(h, {{2, N}, {4, N}}, "every column collapsed");

    BuildHeader(h, H::PROPORTIONAL_MODE, 80, {hidden1, hidden1});
    CheckHits(h, {{0, N}, {40, N}}, "no visible column");

    BuildHeader(h, H::PROPORTIONAL_MODE, 300, {{1}, {1}, {1}});
    // A disabled header reports neither borders nor columns, so the answer at 50 is Null and not
    // ~0.
    h.Disable();
    CheckHits(h, {{100, N}, {50, N}}, "disabled");
}

TEST(HeaderGeometry, TheCursorShowsWhatABorderDragWouldDo)
{
    H h;
    // The same layout as in the hit test: 99 falls on border 0 and 101 on the border of the one
    // pixel wide column, so two cursors two pixels apart show that the choice depends on the
    // border and its column.
    BuildHeader(h, H::PROPORTIONAL_MODE, 201, {{1}, {0.01}, {1}});
    EXPECT_EQ(h.CursorImage(Point(50, 5), 0), Image::ArrowCursor());
    EXPECT_EQ(h.CursorImage(Point(99, 5), 0), CtrlsImg::HorzPos());
    EXPECT_EQ(h.CursorImage(Point(101, 5), 0), CtrlsImg::HorzSplit());
    h.SetFixedMode();
    EXPECT_EQ(h.CursorImage(Point(99, 5), 0), Image::ArrowCursor());
}

TEST(HeaderGeometry, FindColumnChecksThePositionBeforeReadingIt)
{
    H h;
    BuildHeader(h, H::PROPORTIONAL_MODE, 300, {{1}, {2}, {3}});
    // A target equal to the count puts the column last.
    h.MoveColumn(0, 3);
    // Positions: index 1, 2, 0.
    const int cases[][2] = {{0, 2}, {1, 0}, {2, 1}, {3, -1}, {-1, -1}, {INT_MAX, -1}, {INT_MIN, -1}};
    for (auto& c : cases)
        EXPECT_EQ(h.FindColumn(c[0]), c[1]) << c[0];
}

TEST(HeaderGeometry, MoveAndExchangeReorderPositions)
{
    // The target is counted before the column is taken out, and the column lands in front of what
    // stood there. So 0 to 2 ends at position 1, while 1 to 1 and 1 to 2 both leave the order as
    // it was.
    struct {
        int from, to;
        std::vector<int> order;
    } moves[] = {
        {0, 2, {1, 0, 2, 3}}, {0, 4, {1, 2, 3, 0}}, {3, 0, {3, 0, 1, 2}}, {1, 1, {0, 1, 2, 3}},
        {1, 2, {0, 1, 2, 3}},
    };
    for (auto& m : moves) {
        H h;
        BuildHeader(h, H::PROPORTIONAL_MODE, 300, {{1}, {1}, {1}, {1}});
        int layouts = 0;
        // Attached after the header is built, so only the move itself is counted.
        h.OnLayout = Fn([&layouts] { layouts++; });
        h.MoveColumn(m.from, m.to);
        std::vector<int> order;
        for (int i = 0; i < h.GetCount(); i++)
            order.push_back(h.GetColumn(i).index);
        EXPECT_EQ(order, m.order) << m.from << "->" << m.to;
        // One notice for each move, including the two that change nothing.
        EXPECT_EQ(layouts, 1);
    }
    H h;
    BuildHeader(h, H::PROPORTIONAL_MODE, 300, {{1}, {2}, {3}});
    // Unlike a move, an exchange leaves the columns between the two where they are.
    h.ExchangeColumns(2, 0);
    EXPECT_EQ(h.GetColumn(0).index, 2);
    EXPECT_EQ(h.GetColumn(2).index, 0);
    EXPECT_EQ(h.GetColumn(1).index, 1);
}
