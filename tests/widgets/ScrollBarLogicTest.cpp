// The scroll bar's arithmetic without a window: the thumb a position, page and total give, the
// position a thumb gives back, the steps, the three-value Set with auto-hide and auto-disable, the
// layout of arrows and track, and the keys an owner passes on.
#include "ScrollBarSupport.h"

#include "draw/DrawInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

// A row holds the owner's values and the two minimum thumb sizes, then the thumb and the position
// that must come out. The size is track * page / total, raised to the larger minimum and cut to
// the track; the place is position * (track - size) / (total - page). For track 100, position 100,
// page 50 and total 200 that gives size 25 and place 100 * 75 / 150 = 50. When the page or total
// is not positive, or the page covers the total, the thumb fills the track.
struct ThumbCase {
    int track, position, page, total, barMin, styleMin;
    int thumbPos, thumbSize, clamped;
    const char* what;
};

// The position is held within 0 and total - page even where the thumb fills the track, so a
// negative page widens the range: page -10 in total 100 leaves position 50 alone. In the last row
// total - page is 4294967295, more than an int holds, and the position may stay at INT_MAX.
const ThumbCase thumbCases[] = {
    { 100, 50, 10, 0, 16, 16,          0, 100, 0,   "total 0: the thumb fills the track" },
    { 100, 10, 50, 50, 16, 16,         0, 100, 0,   "page at total" },
    { 100, 10, 80, 50, 16, 16,         0, 100, 0,   "page above total" },
    { 100, 990, 10, 1000, 16, 16,      84, 16, 990, "minimum thumb, last position at the end" },
    { 100, 495, 10, 1000, 16, 16,      42, 16, 495, "minimum thumb, middle" },
    { 100, 100, 50, 200, 16, 16,       50, 25, 100, "proportional thumb" },
    { 100, 1000, 50, 200, 16, 16,      75, 25, 150, "position above total - page" },
    { 100, -5, 50, 200, 16, 16,        0, 25, 0,    "negative position" },
    { 100, 990, 10, 1000, 30, 16,      70, 30, 990, "the bar's own minimum above the style's" },
    { 100, 990, 10, 1000, 4, 30,       70, 30, 990, "the style's minimum above the bar's" },
    { 10, 990, 10, 1000, 16, 16,       0, 10, 990,  "track shorter than the minimum" },
    { 100, INT_MAX, 1, INT_MAX, 16, 16, 84, 16, INT_MAX - 1, "total at INT_MAX" },
    { 100, 50, -10, 100, 16, 16,       0, 100, 50,  "negative page" },
    { 100, 5, INT_MAX, INT_MIN, 16, 16, 0, 100, 0,  "total INT_MIN, page INT_MAX" },
    { 100, INT_MAX, INT_MIN, INT_MAX, 16, 16, 0, 100, INT_MAX, "total INT_MAX, page INT_MIN" },
};

TEST(ScrollBarThumb, PositionPageAndTotalGiveTheThumb)
{
    for (const ThumbCase& c : thumbCases) {
        BarUnderTest<> t(c.track, 0, c.styleMin);
        t.bar.SetMinThumb(c.barMin);
        // The bar starts at 0 with the page and total already in place, so the next Set alone
        // decides whether anything moved; that is why a clamped position other than 0 means moved.
        t.bar.Set(0, c.page, c.total);
        t.counts = ScrollCounts();
        t.counts.Attach(t.bar);
        bool moved = t.bar.Set(c.position);
        EXPECT_EQ(t.bar.GetThumbPos(), c.thumbPos) << c.what;
        EXPECT_EQ(t.bar.GetThumbSize(), c.thumbSize) << c.what;
        EXPECT_EQ(t.bar.GetPos(), c.clamped) << c.what;
        EXPECT_EQ(moved, c.clamped != 0) << c.what;
        // A move made by the owner through Set reports a scroll but no action; actions stand for
        // steps and drags.
        EXPECT_EQ(t.counts.scrolls, moved ? 1 : 0) << c.what;
        EXPECT_EQ(t.counts.actions, 0) << c.what;
        EXPECT_GE(t.bar.GetThumbPos(), 0) << c.what;
        EXPECT_LE(t.bar.GetThumbPos() + t.bar.GetThumbSize(), c.track) << c.what;
    }
}

// This is the way back from a thumb to a position: thumbPos * (total - page) / (track - size). A
// proportional thumb of 25 placed at 37 gives 37 * 150 / 75 = 74.
struct BackCase {
    int track, page, total, thumbPos;
    int position;
    const char* what;
};

// In the rows for nothing to scroll and for the short track the thumb fills the track, so track -
// size is 0 and the conversion must give 0 without dividing by it.
const BackCase backCases[] = {
    { 100, 10, 1000, 84, 990, "minimum thumb at the end gives total - page" },
    { 100, 10, 1000, 42, 495, "minimum thumb in the middle" },
    { 100, 10, 1000, 0, 0,    "minimum thumb at the start" },
    { 100, 50, 200, 75, 150,  "proportional thumb at the end" },
    { 100, 50, 200, 37, 74,   "proportional thumb inside" },
    { 100, 50, 200, 0, 0,     "proportional thumb at the start" },
    { 100, 50, 50, 0, 0,      "nothing to scroll" },
    { 10, 10, 1000, 0, 0,     "track shorter than the minimum" },
    { 100, 1, INT_MAX, 84, INT_MAX - 1, "total at INT_MAX, thumb at the end" },
    { 100, 1, INT_MAX, 42, MulDiv(42, INT_MAX - 1, 84), "total at INT_MAX, thumb inside" },
};

TEST(ScrollBarThumb, ThumbGivesThePositionBack)
{
    for (const BackCase& c : backCases) {
        BarUnderTest<> t(c.track);
        t.bar.Set(0, c.page, c.total);
        // The thumb is placed directly, as a drag would leave it, and ThumbToPosition then has to
        // derive the position from it.
        t.bar.SetThumb(c.thumbPos, t.bar.GetThumbSize());
        t.counts = ScrollCounts();
        t.counts.Attach(t.bar);
        t.bar.ThumbToPosition();
        EXPECT_EQ(t.bar.GetPos(), c.position) << c.what;
        // Deriving the position must not send the thumb back through the forward calculation to
        // another pixel, or it would slip away from the pointer holding it.
        EXPECT_EQ(t.bar.GetThumbPos(), c.thumbPos) << c.what << ": the thumb stays put";
        // The action and the scroll are reported even in the rows where the position was 0 and
        // stays 0.
        EXPECT_EQ(t.counts.actions, 1) << c.what;
        EXPECT_EQ(t.counts.scrolls, 1) << c.what;
    }
}

// The two flags tell who caused a move. Line, page, begin, end and wheel steps report both an
// action and a scroll, ScrollInto reports a scroll without an action, and a step that moves
// nothing reports neither.
struct StepCase {
    int start, page, total, line;
    std::function<void(ScrollBar&)> step;
    int position;
    bool action, scroll;
    const char* what;
};

const StepCase stepCases[] = {
    { 50, 10, 100, 3, [](ScrollBar& b) { b.PrevLine(); },    47, true, true,  "PrevLine" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.NextLine(); },    53, true, true,  "NextLine" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.PrevPage(); },    43, true, true,  "PrevPage keeps a line" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.NextPage(); },    57, true, true,  "NextPage keeps a line" },
    { 50, 2, 100, 3, [](ScrollBar& b) { b.NextPage(); },     51, true, true,  "a page below a line moves 1" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.MoveToBegin(); }, 0, true, true,   "MoveToBegin" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.MoveToEnd(); },   90, true, true,  "MoveToEnd" },
    { 0, 10, 100, 3, [](ScrollBar& b) { b.PrevLine(); },     0, false, false, "PrevLine at the start" },
    { 90, 10, 100, 3, [](ScrollBar& b) { b.NextLine(); },    90, false, false, "NextLine at the end" },
    { 50, 10, 100, 1, [](ScrollBar& b) { b.Wheel(120, 3); },  47, true, true, "a notch up moves back" },
    { 50, 10, 100, 1, [](ScrollBar& b) { b.Wheel(-120, 3); }, 53, true, true, "a notch down moves on" },
    { 50, 10, 100, 1, [](ScrollBar& b) { b.Wheel(60, 1); },   50, false, false, "half a line truncates" },
    { 50, 10, 100, 2, [](ScrollBar& b) { b.Wheel(-180, 1); }, 53, true, true, "a notch and a half" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.ScrollInto(55, 3); }, 50, false, false, "inside the page" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.ScrollInto(70, 5); }, 65, false, true, "below the page" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.ScrollInto(20, 5); }, 20, false, true, "above the page" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.ScrollInto(70); },    63, false, true, "one line" },
    { 50, 10, 100, 3, [](ScrollBar& b) { b.ScrollInto(200, 5); }, 90, false, true, "past the total" },
};

TEST(ScrollBarSteps, EachStepMovesAndReports)
{
    for (const StepCase& c : stepCases) {
        BarUnderTest<> t(100);
        // The counters are cleared after the set-up calls, so what they hold afterwards comes from
        // the single step.
        t.bar.Set(c.start, c.page, c.total);
        t.bar.SetLine(c.line);
        t.counts = ScrollCounts();
        t.counts.Attach(t.bar);
        c.step(t.bar);
        EXPECT_EQ(t.bar.GetPos(), c.position) << c.what;
        EXPECT_EQ(t.counts.actions, c.action ? 1 : 0) << c.what;
        EXPECT_EQ(t.counts.scrolls, c.scroll ? 1 : 0) << c.what;
    }
}

// A bar is useful when 0 < page < total. Auto-hide ties being shown to that, auto-disable ties the
// arrows to it, and the two work independently: page 150 of 100 with auto-hide alone gives a
// hidden bar whose arrows are still enabled.
struct UsefulCase {
    bool autohide, autodisable;
    int page, total;
    bool shown;
    int visibility;
    bool enabled;
};

const UsefulCase usefulCases[] = {
    { true, true, 10, 100, true, 0, true },
    { true, true, 100, 100, false, 1, false },
    { true, true, 0, 100, false, 1, false },
    { true, false, 150, 100, false, 1, true },
    { false, true, 100, 50, true, 0, false },
    { false, true, -5, 50, true, 0, false },
    { false, false, 100, 50, true, 0, true },
};

TEST(ScrollBarSet, AutoHideAndAutoDisableFollowUsefulness)
{
    for (const UsefulCase& c : usefulCases) {
        BarUnderTest<> t(100);
        t.bar.SetAutoHide(c.autohide).SetAutoDisable(c.autodisable);
        // Every case starts from a useful bar, shown and enabled, so the Set under test can change
        // the visibility at most once, and that change is what gets counted.
        t.bar.Set(0, 10, 100);
        t.counts = ScrollCounts();
        t.counts.Attach(t.bar);
        t.bar.Set(0, c.page, c.total);
        std::string what = std::to_string(c.page) + "/" + std::to_string(c.total) +
                           (c.autohide ? " autohide" : "") + (c.autodisable ? " autodisable" : "");
        EXPECT_EQ(t.bar.IsShown(), c.shown) << what;
        EXPECT_EQ(t.counts.visibility, c.visibility) << what;
        // The second pair of arrows must follow along too, whether or not the style shows it.
        for (Button* b : { &t.bar.PrevButton(), &t.bar.Prev2Button(), &t.bar.NextButton(),
                           &t.bar.Next2Button() })
            EXPECT_EQ(b->IsEnabled(), c.enabled) << what;
    }
}

TEST(ScrollBarSet, AutoHideOffShowsAndAutoDisableOffEnables)
{
    BarUnderTest<> t(100);
    t.bar.SetAutoHide();
    t.bar.Set(0, 100, 50);
    ASSERT_FALSE(t.bar.IsShown());
    t.counts = ScrollCounts();
    t.counts.Attach(t.bar);
    // Turning auto-hide off shows the bar at once, without another Set. The arrows stay disabled,
    // because a page of 100 in a total of 50 is still of no use; they come back when auto-disable
    // is turned off as well.
    t.bar.SetAutoHide(false);
    EXPECT_TRUE(t.bar.IsShown());
    EXPECT_EQ(t.counts.visibility, 1);
    EXPECT_FALSE(t.bar.NextButton().IsEnabled());
    t.bar.SetAutoDisable(false);
    EXPECT_TRUE(t.bar.NextButton().IsEnabled());
    EXPECT_TRUE(t.bar.Prev2Button().IsEnabled());
}

TEST(ScrollBarSet, PageAndTotalAloneKeepTheOtherValues)
{
    BarUnderTest<> t(100);
    t.bar.Set(40, 10, 100);
    t.bar.SetPage(20);
    EXPECT_EQ(t.bar.GetTotal(), 100);
    EXPECT_EQ(t.bar.GetPos(), 40);
    // The new total lowers the last position to 50 - 20 = 30, so 40 is pulled back. The page
    // change before it left 40 alone, since 100 - 20 = 80 still allowed it.
    t.bar.SetTotal(50);
    EXPECT_EQ(t.bar.GetPage(), 20);
    EXPECT_EQ(t.bar.GetPos(), 30);
}

// The arrows keep their length while the bar is longer than all its arrows plus one more arrow
// length; at exactly that length or below they collapse to nothing. Two arrows need more than 3
// lengths, three more than 4, four more than 5, hence the rows with 1 and 0 extra pixels.
struct LayoutCase {
    bool horz;
    int alongInArrows;   // the bar's length in arrow lengths, plus extra pixels
    int extra;
    bool back2, forward2;
    bool collapsed;
};

const LayoutCase layoutCases[] = {
    { false, 3, 1, false, false, false },
    { false, 3, 0, false, false, true },
    { false, 4, 1, true, false, false },
    { false, 4, 1, false, true, false },
    { false, 5, 1, true, true, false },
    { false, 5, 0, true, true, true },
    { true, 3, 1, false, false, false },
    { true, 3, 0, false, false, true },
    { true, 4, 1, true, false, false },
    { true, 4, 1, false, true, false },
    { true, 4, 0, false, true, true },
};

// One body checks both directions by describing everything as spans along the bar. With arrows of
// 16 and all four shown, a length of 5 * 16 + 1 = 81 gives Prev at 0, Next2 at 16, the track from
// 32 to 49, Prev2 at 49 and Next at 65.
template <class Bar>
void CheckLayout(const LayoutCase& c)
{
    int a = LookScrollArrowLength();
    int along = a * c.alongInArrows + c.extra;
    ScrollBarStyle style = StyleWith(a, 16);
    (c.horz ? style.left2Shown : style.up2Shown) = c.back2;
    (c.horz ? style.right2Shown : style.down2Shown) = c.forward2;
    Ctrl parent;
    parent.SetRect(0, 0, 400, 400);
    Bar bar;
    parent.AddChild(&bar);
    bar.SetStyle(style);
    int W = style.barSize;
    if (c.horz)
        bar.SetRect(0, 0, along, W);
    else
        bar.SetRect(0, 0, W, along);
    // On a collapsed bar every arrow length below becomes 0, so the same formulas hand the full
    // length to the track.
    int b = c.collapsed ? 0 : a;
    std::string what = std::string(c.horz ? "horizontal " : "vertical ") + std::to_string(along);
    EXPECT_EQ(bar.GetArrowLength(), b) << what;
    // Along-the-bar spans, turned into rectangles for the orientation.
    auto span = [&](int from, int len) {
        return c.horz ? RectC(from, 0, len, W) : RectC(0, from, W, len);
    };
    EXPECT_EQ(bar.PrevButton().GetRect(), span(0, b)) << what;
    EXPECT_EQ(bar.NextButton().GetRect(), span(along - b, b)) << what;
    // Shown follows the style alone: on a collapsed bar a second arrow still counts as shown, with
    // an empty rectangle.
    EXPECT_EQ(bar.Prev2Button().IsShown(), c.back2) << what;
    EXPECT_EQ(bar.Next2Button().IsShown(), c.forward2) << what;
    if (c.back2) {
        // The second back arrow sits at the far end beside Next, and the second forward arrow at
        // the near end beside Prev.
        EXPECT_EQ(bar.Prev2Button().GetRect(), span(along - 2 * b, b)) << what;
    }
    if (c.forward2) {
        EXPECT_EQ(bar.Next2Button().GetRect(), span(b, b)) << what;
    }
    int start = b + (c.forward2 ? b : 0);
    int end = along - b - (c.back2 ? b : 0);
    EXPECT_EQ(bar.GetSliderRect(), span(start, end - start)) << what;
}

TEST(ScrollBarLayout, ArrowsAndTrackCollapseWhenTooShort)
{
    for (const LayoutCase& c : layoutCases) {
        if (c.horz)
            CheckLayout<HScrollBar>(c);
        else
            CheckLayout<VScrollBar>(c);
    }
}

TEST(ScrollBarLayout, FrameTakesTheStyleThicknessWhenShown)
{
    Ctrl view;
    view.SetRect(0, 0, 200, 100);
    VScrollBar v;
    HScrollBar h;
    // The order decides the corner: the bar added first keeps the full height, and the second gets
    // the width that remains.
    view.AddFrame(v).AddFrame(h);
    int s = ScrollBarThickness();
    EXPECT_EQ(v.GetRect(), RectC(200 - s, 0, s, 100));
    EXPECT_EQ(h.GetRect(), RectC(0, 100 - s, 200 - s, s));
    EXPECT_EQ(view.GetSize(), Size(200 - s, 100 - s));
    // GetViewSize gives the room as it would be without this bar, GetReducedViewSize the room with
    // it. Both heed the other bar, which lets an owner weigh whether a bar is needed.
    EXPECT_EQ(v.GetViewSize(), Size(200, 100 - s));
    EXPECT_EQ(v.GetReducedViewSize(), Size(200 - s, 100 - s));
    h.Hide();
    view.Relayout();
    EXPECT_EQ(view.GetSize(), Size(200 - s, 100));
    EXPECT_EQ(h.GetViewSize(), Size(200 - s, 100));
    // The reduced size still subtracts the thickness of the hidden bar, so it answers what showing
    // it would leave.
    EXPECT_EQ(h.GetReducedViewSize(), Size(200 - s, 100 - s));
    Size sz(0, 0);
    h.FrameAddSize(sz);
    v.FrameAddSize(sz);
    EXPECT_EQ(sz, Size(s, s)) << "a hidden bar still asks for its room";
    int n = Draw::StandardFontHeight() + 4;
    EXPECT_EQ(v.GetStdSize(), Size(n, n));
    // HV picks its first argument for a horizontal bar and its second for a vertical one.
    EXPECT_EQ(v.HV(1, 2), 2);
    EXPECT_EQ(h.HV(1, 2), 1);
    VScrollBar loose;
    // A bar that belongs to no view reports an empty size.
    EXPECT_EQ(loose.GetViewSize(), Size(0, 0));
}

// CTRL is a bit that none of the key codes uses, so it can be OR-ed on and told apart again: CTRL
// | LEFT is 0x30025.
enum : dword {
    CTRL = 0x20000, PGUP = 0x10021, PGDN = 0x10022, END = 0x10023, HOME = 0x10024,
    LEFT = 0x10025, UP = 0x10026, RIGHT = 0x10027, DOWN = 0x10028,
};

// The home_end flag is passed to VertKey alone; HorzKey takes no such choice, so the flag has no
// effect in horizontal rows.
struct KeyCase {
    bool horz;
    dword key;
    bool home_end;
    bool handled;
    int position;
};

// From 50 a line moves 1 and a page 10 - 1 = 9, hence 41 and 59. For a vertical bar home_end
// decides whether plain HOME and END are taken, while CTRL with HOME, END, PGUP or PGDN goes to an
// end regardless. A key of the other direction is reported as not handled and leaves the position,
// so the owner can use it elsewhere.
const KeyCase keyCases[] = {
    { true, LEFT, true, true, 49 },
    { true, RIGHT, true, true, 51 },
    { true, CTRL | LEFT, true, true, 41 },
    { true, CTRL | RIGHT, true, true, 59 },
    { true, HOME, true, true, 0 },
    { true, END, true, true, 90 },
    { true, UP, true, false, 50 },
    { true, PGDN, true, false, 50 },
    { false, UP, true, true, 49 },
    { false, DOWN, false, true, 51 },
    { false, PGUP, true, true, 41 },
    { false, PGDN, true, true, 59 },
    { false, HOME, true, true, 0 },
    { false, END, true, true, 90 },
    { false, HOME, false, false, 50 },
    { false, END, false, false, 50 },
    { false, CTRL | HOME, false, true, 0 },
    { false, CTRL | PGUP, false, true, 0 },
    { false, CTRL | END, false, true, 90 },
    { false, CTRL | PGDN, false, true, 90 },
    { false, LEFT, true, false, 50 },
    { false, 'a', true, false, 50 },
};

TEST(ScrollBarKeys, KeysStepTheBar)
{
    for (const KeyCase& c : keyCases) {
        BarUnderTest<> t(100);
        t.bar.Set(50, 10, 100);
        bool handled = c.horz ? t.bar.HorzKey(c.key) : t.bar.VertKey(c.key, c.home_end);
        EXPECT_EQ(handled, c.handled) << std::hex << c.key << (c.horz ? " horz" : " vert");
        EXPECT_EQ(t.bar.GetPos(), c.position) << std::hex << c.key << (c.horz ? " horz" : " vert");
    }
}

TEST(ScrollBarKeys, HiddenDisabledOrEmptyBarLeavesKeys)
{
    // Each entry makes the bar unusable in one way. In the last, the bar itself is not hidden but
    // its parent is, so the check has to look further than the bar's own state.
    const std::function<void(ScrollBar&)> spoil[] = {
        [](ScrollBar& b) { b.Hide(); },
        [](ScrollBar& b) { b.Disable(); },
        [](ScrollBar& b) { b.SetRect(0, 0, 0, 0); },
        [](ScrollBar& b) { b.GetParent()->Hide(); },
    };
    for (const auto& s : spoil) {
        BarUnderTest<> t(100);
        t.bar.Set(50, 10, 100);
        s(t.bar);
        // Both keys would move a usable bar from 50, so an unchanged position shows that they were
        // really refused.
        EXPECT_FALSE(t.bar.VertKey(DOWN, true));
        EXPECT_FALSE(t.bar.HorzKey(RIGHT));
        EXPECT_EQ(t.bar.GetPos(), 50);
    }
}

}

namespace {

// Owner values at the ends of the int range, steps with huge lines and wheel deltas, and drags to
// points far outside: the position stays in 0 .. max(total - page, 0) and the thumb inside the track.
TEST(ScrollBarExtremes, PositionAndThumbStayInRange)
{
    const int values[] = { INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 10, 1000, INT_MAX - 1, INT_MAX };
    // The steps aim at overflow. In a wheel turn the delta, the lines and the line size multiply
    // to about 2^15 * 2^31 * 2^31 = 2^77, which does not fit even 64 bits. The last entry feeds a
    // position derived from the thumb back through Set.
    const std::function<void(ScrollBar&)> steps[] = {
        [](ScrollBar& b) { b.NextLine(); },
        [](ScrollBar& b) { b.PrevLine(); },
        [](ScrollBar& b) { b.NextPage(); },
        [](ScrollBar& b) { b.PrevPage(); },
        [](ScrollBar& b) { b.MoveToEnd(); },
        [](ScrollBar& b) { b.Wheel(32767, INT_MAX); },
        [](ScrollBar& b) { b.Wheel(-32767, INT_MAX); },
        [](ScrollBar& b) { b.Wheel(-32767, 3); },
        [](ScrollBar& b) { b.ScrollInto(INT_MAX, INT_MAX); },
        [](ScrollBar& b) { b.ScrollInto(INT_MIN, INT_MAX); },
        [](ScrollBar& b) { b.Drag(Point(INT_MAX, INT_MAX)); },
        [](ScrollBar& b) { b.Drag(Point(INT_MIN, INT_MIN)); },
        [](ScrollBar& b) { b.ThumbToPosition(); b.Set(b.GetPos()); },
    };
    // One bar serves all combinations, and within a combination each step starts where the
    // previous one ended, so states left by extreme steps are put to use too.
    BarUnderTest<> t(100);
    for (int total : values)
        for (int page : values)
            for (int line : { 1, INT_MAX, INT_MIN }) {
                t.bar.SetLine(line);
                for (int position : { INT_MIN, 0, INT_MAX }) {
                    t.bar.Set(position, page, total);
                    for (const auto& step : steps) {
                        step(t.bar);
                        // The limit is calculated in 64 bits because total - page can leave the
                        // int range: INT_MAX less INT_MIN is 4294967295.
                        int64 top = std::max<int64>(int64(total) - page, 0);
                        int pos = t.bar.GetPos();
                        // A failed check ends the test at once; the loops make 10 * 10 * 3 * 3 *
                        // 13 = 11700 rounds and would otherwise repeat one fault many times.
                        ASSERT_GE(pos, 0) << total << " " << page << " " << line;
                        ASSERT_LE(int64(pos), top) << total << " " << page << " " << line;
                        ASSERT_GE(t.bar.GetThumbPos(), 0);
                        ASSERT_GE(t.bar.GetThumbSize(), 0);
                        // The 100 is the track length the bar was made with and has to change
                        // along with it.
                        ASSERT_LE(t.bar.GetThumbPos() + t.bar.GetThumbSize(), 100);
                    }
                }
            }
}

}
