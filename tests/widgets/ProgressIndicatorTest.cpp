// The progress bar: the painted length from pos and total (large, negative and out-of-range values
// included) and the animation phase from the tick, the bar size of each look, and the pixels of the
// filled part horizontal and vertical, classic and themed, with the percentage in its two inks.
#include "Pixels.h"

#include "widgets/EditField.h"
#include "widgets/ProgressIndicator.h"

#include "draw/Look.h"
#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using namespace JovTest;

namespace {

dword fakeTick;
dword FakeTick() { return fakeTick; }

// Installs the test's tick for one scope. Declared before the bar, it is destroyed after it, so
// the bar never outlives the fake source.
struct TickSeam {
    TickSeam() { SetProgressTickSource(FakeTick); }
    ~TickSeam() { SetProgressTickSource(nullptr); }
};

Rect Margins(const Value& look)
{
    return LookMargins(look);
}

// Here the Rect holds four margin widths, not a place, so the size shrinks by both sides in each
// direction.
Size Less(Size s, Rect m)
{
    return Size(s.cx - m.left - m.right, s.cy - m.top - m.bottom);
}

// The pixel checks find areas by exact colour, so these must differ from whatever else is painted
// on a scanned row or column.
Color Fill() { return Color(0, 0, 230); }
Color Chunk() { return Color(230, 120, 0); }

// A classic bar without a colour of its own fills with the look's highlight, so this makes the
// filled part searchable as Fill().
struct ClassicLook : DistinctLookColors {
    ClassicLook() { SetLookHighlight(Fill()); }
};

// One look from the default record, whichever the running skin made it.
ProgressIndicatorStyle StyleOfLook(bool classic)
{
    ProgressIndicatorStyle style;
    // Works on a copy, so switching the look or a chunk in a test leaves the shared default record
    // as it was.
    CopyLookStyle<ProgressIndicatorStyle>(style, ProgressIndicator::DefaultStyle());
    style.classic = classic;
    return style;
}

TEST(ProgressIndicatorTest, BarSizeOfEachLook)
{
    ProgressIndicator bar;
    ProgressIndicatorStyle themed = StyleOfLook(false), classic = StyleOfLook(true);
    Rect edge = Margins(EditField::DefaultStyle().edge[0]);
    // The margins tell which face was used. The last row is the tie: 20 by 20 takes the vertical
    // margins, so a bar is horizontal only when it is wider than high.
    struct Row {
        bool  classic;
        bool  percent;
        Color color;
        Size  size;
        Rect  margins;
    } rows[] = {
        {true, false, Null, Size(200, 20), edge},
        {false, true, Null, Size(200, 20), edge},       // the percentage needs the classic look
        {false, false, Fill(), Size(200, 20), edge},    // and so does an own colour
        {false, false, Null, Size(200, 20), Margins(themed.horzFace)},
        {false, false, Null, Size(20, 200), Margins(themed.vertFace)},
        {false, false, Null, Size(20, 20), Margins(themed.vertFace)},
    };
    for (const Row& r : rows) {
        // One bar serves the whole table, so style, percentage and colour are set for each row; a
        // leftover percentage or colour would force the classic margins on the next.
        bar.SetStyle(r.classic ? classic : themed);
        bar.SetShowPercent(r.percent).SetColor(r.color);
        bar.SetRect(0, 0, r.size.cx, r.size.cy);
        EXPECT_EQ(bar.BarSize(), Less(r.size, r.margins)) << r.classic << r.percent << r.size.cx;
    }
}

TEST(ProgressIndicatorTest, SetProgressGivesThePaintedLength)
{
    TickSeam seam;
    ProgressIndicator bar;
    bar.SetRect(0, 0, 200, 20);
    int l = bar.BarSize().cx;
    // The animation uses the length rounded down to a multiple of 8, and its cycle is a quarter
    // longer. A length of 196 would give 192 and a cycle of 240 steps.
    int c = l / 8 * 8;
    // Products are taken in 64 bits and the division truncates toward zero: INT_MIN times l over
    // INT_MAX is slightly beyond -l and comes back to -l. Totals of 0 and below both mean unknown,
    // and then pos has no effect on the length.
    struct Row {
        int   pos;
        int   total;
        dword tick;
        int   drawn;
    } rows[] = {
        {0, 100, 0, 0},
        {50, 100, 0, l / 2},
        {100, 100, 0, l},
        {150, 100, 0, l},                     // above the total: the whole bar
        {-10, 100, 0, -l / 10},               // no lower clamp; it paints as nothing
        {100000000, 200000000, 0, l / 2},     // pos times the length needs 64 bits
        {INT_MAX, INT_MAX, 0, l},
        {INT_MAX, 1, 0, l},
        {INT_MIN, INT_MAX, 0, -l},
        {7, 0, 15 * 9, 9},                    // unknown total: the phase is tick / 15
        {7, 0, dword(15 * (c + c / 4 + 3)), 3},      // and wraps after the bar and a quarter
        {7, -5, 15 * 4, 4},
        {7, 0, 0xFFFFFFFF, int((0xFFFFFFFFu / 15) % dword(c + c / 4))},
    };
    for (const Row& r : rows) {
        // The tick goes first, because SetProgress works out the drawn position from the tick of
        // that moment.
        fakeTick = r.tick;
        bar.SetProgress(r.pos, r.total);
        EXPECT_EQ(bar.GetDrawnPos(), r.drawn) << r.pos << " of " << r.total;
        EXPECT_EQ(bar.GetPos(), r.pos);
        EXPECT_EQ(bar.GetTotal(), r.total);
    }
    // The bar still holds 7 of 0 and the tick 0xFFFFFFFF from the last row. For a multiple of 8,
    // times 5 / 4 is the same cycle as c + c / 4.
    bar.SetRect(0, 0, 100, 20);
    bar.Layout();
    EXPECT_EQ(bar.GetDrawnPos(), int((0xFFFFFFFFu / 15) % dword((bar.BarSize().cx & ~7) * 5 / 4)))
        << "Layout sets the stored values again for the new size";
}

// The first and last x of colour c on row y, -1 when none.
std::pair<int, int> Span(const Image& m, int y, Color c)
{
    // Only the two ends are kept, so pixels of another colour between them go unnoticed.
    int first = -1, last = -1;
    for (int x = 0; x < m.GetWidth(); x++)
        if (PixelAt(m, x, y) == c) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

std::pair<int, int> ColumnSpan(const Image& m, int x, Color c)
{
    // As Span does along a row, but down column x, giving the first and last y.
    int first = -1, last = -1;
    for (int y = 0; y < m.GetHeight(); y++)
        if (PixelAt(m, x, y) == c) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

Image PaintBar(ProgressIndicator& bar)
{
    // The image has the bar's own size, so a pixel's place in it is its place in the bar, margins
    // included.
    return PaintImage(bar.GetSize(), [&](Draw& w) { bar.Paint(w); });
}

TEST(ProgressIndicatorTest, ClassicFillHorizontalAndVertical)
{
    ClassicLook look;
    ProgressIndicator bar;
    bar.SetColor(Null);
    Rect m = Margins(EditField::DefaultStyle().edge[0]);
    // The expected places below are built on the edit field's edge, which gives the margins only
    // in the classic look.
    ASSERT_TRUE(ProgressIndicator::DefaultStyle().classic) << "the classic look is the default";

    bar.SetRect(0, 0, 200, 20);
    bar.SetProgress(25, 100);
    Image h = PaintBar(bar);
    int l = bar.BarSize().cx;
    // Span ends are inclusive, hence the - 1. With margins of 2 and a length of 196, the fill
    // would run from 2 to 50 and the paper from 51 to 197.
    EXPECT_EQ(Span(h, 10, Fill()), std::make_pair(m.left, m.left + l / 4 - 1));
    EXPECT_EQ(Span(h, 10, LookPaper()), std::make_pair(m.left + l / 4, 200 - m.right - 1));

    bar.SetProgress(-30, 100);
    EXPECT_EQ(Span(PaintBar(bar), 10, Fill()).first, -1) << "a negative length fills nothing";
    bar.SetProgress(500, 100);
    EXPECT_EQ(Span(PaintBar(bar), 10, LookPaper()).first, -1) << "above the total: all filled";

    bar.SetRect(0, 0, 20, 200);
    bar.SetProgress(1, 2);
    Image v = PaintBar(bar);
    int lv = bar.BarSize().cy;
    // Rows count downward, so half of the length begins lv / 2 above the bottom margin and ends on
    // the last row before it.
    EXPECT_EQ(ColumnSpan(v, 10, Fill()), std::make_pair(200 - m.bottom - lv / 2, 200 - m.bottom - 1))
        << "vertical bars fill from the bottom";

    // Back to the first size, so l, measured for the horizontal bar, is valid again.
    bar.SetRect(0, 0, 200, 20);
    bar.SetColor(Color(0, 150, 0));
    bar.SetProgress(1, 2);
    EXPECT_EQ(Span(PaintBar(bar), 10, Color(0, 150, 0)).second, m.left + l / 2 - 1) << "own colour";
}

TEST(ProgressIndicatorTest, AnimatedChunkMovesWithTheTick)
{
    TickSeam seam;
    ClassicLook look;
    ProgressIndicator bar;
    ASSERT_TRUE(ProgressIndicator::DefaultStyle().classic) << "the classic look is the default";
    bar.SetRect(0, 0, 200, 20);
    Rect m = Margins(EditField::DefaultStyle().edge[0]);
    int l = bar.BarSize().cx;
    // The moving chunk is a quarter of the rounded length, and its right end stands at the phase.
    // A phase of k + 10 thus fills k pixels from 10 on.
    int k = (l & ~7) / 4;
    fakeTick = 15 * (k + 10);
    bar.SetProgress(0, 0);
    EXPECT_EQ(Span(PaintBar(bar), 10, Fill()), std::make_pair(m.left + 10, m.left + 10 + k - 1));
    // With a phase of 5 the chunk would start at 5 - k, before the bar, so only its last five
    // pixels show.
    fakeTick = 15 * 5;
    bar.SetProgress(0, 0);
    EXPECT_EQ(Span(PaintBar(bar), 10, Fill()), std::make_pair(m.left, m.left + 5 - 1))
        << "the chunk enters from before the bar";
}

TEST(ProgressIndicatorTest, PercentageInTwoInks)
{
    ClassicLook look;
    ProgressIndicator bar;
    bar.SetShowPercent();
    bar.SetRect(0, 0, 300, 30);
    // Half of the bar puts the end of the fill in the middle, under the centred text, so the text
    // has parts on both sides.
    bar.SetProgress(50, 100);
    Image m = PaintBar(bar);
    // The first x after the fill. Pixels left of it count as before, this one and the rest as
    // after.
    int split = Margins(EditField::DefaultStyle().edge[0]).left + bar.BarSize().cx / 2;
    bool lightBefore = false, textBefore = false, lightAfter = false, textAfter = false;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 300; x++) {
            Color c = PixelAt(m, x, y);
            (x < split ? lightBefore : lightAfter) |= c == LookLight();
            (x < split ? textBefore : textAfter) |= c == LookText();
        }
    EXPECT_TRUE(lightBefore) << "the text over the fill in the light ink";
    EXPECT_FALSE(textBefore);
    EXPECT_TRUE(textAfter) << "after it in the text ink";
    EXPECT_FALSE(lightAfter);

    bar.SetProgress(3, 0);
    bar.SetShowPercent();
    EXPECT_NO_FATAL_FAILURE(PaintBar(bar)) << "a total of 0 divides by 1";
}

TEST(ProgressIndicatorTest, ThemedChunkInsideTheFaceMargins)
{
    ProgressIndicatorStyle themed = StyleOfLook(false);
    // Plain colours in place of the theme's chunks let Span find the fill by exact colour,
    // whichever skin is running.
    themed.horzChunk = Chunk();
    themed.vertChunk = Chunk();
    ProgressIndicator bar;
    bar.SetStyle(themed);

    bar.SetRect(0, 0, 200, 20);
    bar.SetProgress(1, 4);
    Rect mh = Margins(themed.horzFace);
    int l = bar.BarSize().cx;
    Image h = PaintBar(bar);
    EXPECT_EQ(Span(h, 10, Chunk()), std::make_pair(mh.left, mh.left + l / 4 - 1));
    // The chunk also fills the full height between the face's top and bottom margins.
    EXPECT_EQ(ColumnSpan(h, mh.left, Chunk()), std::make_pair(mh.top, 20 - mh.bottom - 1));

    bar.SetRect(0, 0, 20, 200);
    // Set again after the turn to vertical, so the drawn length is a quarter of the new, upright
    // bar.
    bar.SetProgress(1, 4);
    Rect mv = Margins(themed.vertFace);
    int lv = bar.BarSize().cy;
    Image v = PaintBar(bar);
    EXPECT_EQ(ColumnSpan(v, 10, Chunk()), std::make_pair(200 - mv.bottom - lv / 4, 200 - mv.bottom - 1));
    EXPECT_EQ(Span(v, 200 - mv.bottom - 1, Chunk()), std::make_pair(mv.left, 20 - mv.right - 1));

    bar.SetProgress(-5, 4);
    // A negative length paints nothing in the themed look either.
    EXPECT_EQ(ColumnSpan(PaintBar(bar), 10, Chunk()).first, -1);
}

}
