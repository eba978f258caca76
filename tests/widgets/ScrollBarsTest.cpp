// The two-bar frame: where the bars and the corner box go for each combination of shown bars and box
// mode, the room it asks for, the corner it paints itself when no box covers it, a box that lives
// elsewhere, and which bar a key reaches.
#include "ScrollBarSupport.h"
#include "Pixels.h"

#include "draw/DrawInterface.h"
#include "widgets/ScrollBars.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Outer size of the view in pixels; the expected rectangles below are worked out from it and the
// bar thickness.
const int W = 200, H = 150;

// One row of the layout table: which bars are shown, the box mode as SetMode takes it, and the
// expected result in multiples of the bar thickness, so the table holds whatever that thickness
// is.
struct BarsCase {
    bool xs, ys;
    int mode;
    // In thickness units: the box side (0 or 1), the corner left out of x (0 or 1).
    int box, corner;
};

// Mode 0 has no box, mode 1 has one just when both bars are shown, and mode 2 has one whatever is
// shown. With both bars in mode 0 the box is 0 but the corner is 1: the x bar still stops short of
// the corner while the y bar runs the full height.
const BarsCase barsCases[] = {
    { false, false, 0, 0, 0 }, { false, false, 1, 0, 0 }, { false, false, 2, 1, 0 },
    { true, false, 0, 0, 0 },  { true, false, 1, 0, 0 },  { true, false, 2, 1, 0 },
    { false, true, 0, 0, 0 },  { false, true, 1, 0, 0 },  { false, true, 2, 1, 0 },
    { true, true, 0, 0, 1 },   { true, true, 1, 1, 1 },   { true, true, 2, 1, 1 },
};

void SetMode(ScrollBars& sb, int mode)
{
    if (mode == 0)
        sb.SetNoBox();
    else if (mode == 1)
        sb.SetAutoBox();
    else
        sb.SetFixedBox();
}

TEST(ScrollBarsFrame, BarsAndBoxForEachModeAndShownPair)
{
    int s = ScrollBarThickness();
    for (const BarsCase& c : barsCases) {
        Ctrl view;
        view.SetRect(0, 0, W, H);
        ScrollBars sb;
        // With auto-hide on, the bars' ranges would decide which are visible; here the Show calls
        // have to decide alone.
        sb.SetAutoHide(false);
        sb.x.Show(c.xs);
        sb.y.Show(c.ys);
        view.AddFrame(sb);
        SetMode(sb, c.mode);
        view.Relayout();
        std::string what = std::string(c.xs ? "x " : "") + (c.ys ? "y " : "") + "mode " +
                           std::to_string(c.mode);
        // With both bars, mode 1 and a thickness of 17, say, d and corner are both 17: the y bar
        // is 17 by 133 at x 183, the x bar 183 by 17 at y 133, and the box fills the 17 by 17
        // square left over. In mode 2 without bars the box lies over the view, whose size stays
        // 200 by 150.
        int d = c.box * s, corner = c.corner * s;
        int yw = c.ys ? s : 0, xh = c.xs ? s : 0;
        EXPECT_EQ(sb.y.GetRect(), RectC(W - yw, 0, yw, H - d)) << what;
        EXPECT_EQ(sb.x.GetRect(), RectC(0, H - xh, W - corner, xh)) << what;
        EXPECT_EQ(sb.GetBox()->GetRect(), RectC(W - d, H - d, d, d)) << what;
        EXPECT_EQ(view.GetSize(), Size(W - yw, H - xh)) << what;
        // Starting from zero leaves just the room the frame adds. A box adds none of its own, so
        // mode 2 without bars still gives 0 by 0.
        Size sz(0, 0);
        sb.FrameAddSize(sz);
        EXPECT_EQ(sz, Size(yw, xh)) << what;
    }
}

TEST(ScrollBarsFrame, CornerPaintedWithFaceOnlyWithoutABox)
{
    DistinctLookColors colors;
    int s = ScrollBarThickness();
    // In mode 0 no control covers the corner, so the frame paints it with the face colour. In mode
    // 1 the box is there to cover it, and FramePaint must leave those pixels at the marker colour.
    for (int mode : { 0, 1 }) {
        ScrollBars sb;
        sb.SetAutoHide(false);
        SetMode(sb, mode);
        Image m = PaintImage(Size(W, H), [&](Draw& w) { sb.FramePaint(w, Rect(0, 0, W, H)); });
        Color corner = mode == 0 ? LookFace() : Marker();
        // The first two probes are opposite ends of the corner square; the third is one pixel to
        // its left, where the x bar belongs and the frame must not paint.
        EXPECT_EQ(PixelAt(m, W - 1, H - 1), corner) << mode;
        EXPECT_EQ(PixelAt(m, W - s, H - s), corner) << mode;
        EXPECT_EQ(PixelAt(m, W - s - 1, H - 1), Marker()) << mode;
        sb.y.Hide();
        m = PaintImage(Size(W, H), [&](Draw& w) { sb.FramePaint(w, Rect(0, 0, W, H)); });
        EXPECT_EQ(PixelAt(m, W - 1, H - 1), Marker()) << "one bar leaves no corner";
    }
}

TEST(ScrollBarsFrame, BoxFromElsewhereJoinsTheBarsParent)
{
    Ctrl view, elsewhere, box;
    view.SetRect(0, 0, W, H);
    // The box starts under another parent, so SetBox has to move it and not merely add it.
    elsewhere.AddChild(&box);
    ScrollBars sb;
    view.AddFrame(sb);
    Ctrl* standard = sb.GetBox();
    EXPECT_EQ(standard->GetParent(), &view);
    sb.SetBox(box);
    EXPECT_EQ(box.GetParent(), &view);
    EXPECT_EQ(standard->GetParent(), nullptr);
    EXPECT_EQ(sb.GetBox(), &box);
    view.RemoveFrame(sb);
    EXPECT_EQ(box.GetParent(), nullptr);
    EXPECT_EQ(sb.x.GetParent(), nullptr);
    EXPECT_EQ(sb.y.GetParent(), nullptr);
}

TEST(ScrollBarsFrame, BoxAlreadyThereStaysWhereItIs)
{
    Ctrl view, box;
    view.SetRect(0, 0, W, H);
    ScrollBars sb;
    // The box is chosen while the frame has no parent yet, and the test itself then makes it a
    // child of the view before the frame is added.
    sb.SetBox(box);
    view.AddChild(&box);
    Ctrl other;
    view.AddChild(&other);
    view.AddFrame(sb);
    // A box added again after the bars would be the last child in place of the y bar.
    EXPECT_EQ(view.GetLastChild(), &sb.y) << "the box was not added a second time";
    EXPECT_EQ(box.GetParent(), &view);
}

TEST(ScrollBarsFrame, KeysGoToTheHorizontalBarFirst)
{
    Ctrl view;
    view.SetRect(0, 0, W, H);
    ScrollBars sb;
    view.AddFrame(sb);
    // Position, page and total per direction: a page of 10 in a total of 100 makes 90 the largest
    // position.
    sb.Set(Point(50, 50), Size(10, 10), Size(100, 100));
    view.Relayout();
    int calls = 0;
    sb.OnScroll = Fn([&] { calls++; });
    EXPECT_TRUE(sb.Key(0x10027));
    EXPECT_EQ(sb.GetPos(), Point(51, 50));
    EXPECT_TRUE(sb.Key(0x10028));
    EXPECT_EQ(sb.GetPos(), Point(51, 51));
    EXPECT_TRUE(sb.Key(0x10024)) << "Home: the horizontal bar takes it";
    EXPECT_EQ(sb.GetPos(), Point(0, 51));
    // The same code as the line before plus 0x20000: the horizontal bar leaves this one alone, so
    // it gets through to the vertical bar.
    EXPECT_TRUE(sb.Key(0x30024));
    EXPECT_EQ(sb.GetPos(), Point(0, 0));
    EXPECT_FALSE(sb.Key('x'));
    // One scroll callback for each of the four keys taken; the refused key adds none.
    EXPECT_EQ(calls, 4);
    // The area ends at 95 + 5 = 100, so the least scroll that shows it with a page of 10 is 100 -
    // 10 = 90.
    EXPECT_TRUE(sb.ScrollInto(Point(95, 95), Size(5, 5)));
    EXPECT_EQ(sb.GetPos(), Point(90, 90));
    // From 90 the page reaches to 100, so 92 is already in view, nothing moves and the result is
    // false.
    EXPECT_FALSE(sb.ScrollInto(Point(92, 92)));
    EXPECT_TRUE(sb.Set(10, 20));
    EXPECT_FALSE(sb.Set(10, 20));
}

TEST(ScrollBarsFrame, AutoHideShowsOnlyUsefulBars)
{
    Ctrl view;
    view.SetRect(0, 0, W, H);
    ScrollBars sb;
    view.AddFrame(sb);
    // Across, the total of 50 fits into the page of 100, so the x bar is of no use; down, 500 does
    // not fit.
    sb.Set(Point(0, 0), Size(100, 100), Size(50, 500));
    EXPECT_FALSE(sb.x.IsShown());
    EXPECT_TRUE(sb.y.IsShown());
    view.Relayout();
    int s = ScrollBarThickness();
    EXPECT_EQ(view.GetSize(), Size(W - s, H));
    // The view size is the room without bars, and the reduced size takes off both thicknesses,
    // although just the y bar is shown at this point.
    EXPECT_EQ(sb.GetViewSize(), Size(W, H));
    EXPECT_EQ(sb.GetReducedViewSize(), Size(W - s, H - s));
}

}
