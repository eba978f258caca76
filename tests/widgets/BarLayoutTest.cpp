// Bar layout: entries of given sizes wrapped into rows or columns, the measure checked against the
// arrangement in every case, the bar at the four edges of a control's frame, the wrap rule, the
// pooled controls of a rebuild, and the pane's painting read back by colour.
#include "Pixels.h"

#include "widgets/BarCtrl.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// A control whose minimum and standard sizes are given.
class Block : public Ctrl {
public:
    explicit Block(Size sz) : size_(sz) {}
    Size GetMinSize() const override { return size_; }
    Size GetStdSize() const override { return size_; }

private:
    Size size_;
};

// The layout half alone: every entry of these tests is a control, a gap, a separator or a sizer.
class LayoutBar : public BarCtrl {
public:
    Item& AddActionItem(Callback) override           { return NilItem(); }
    Item& AddSubBarItem(Callback1<Bar&>) override     { return NilItem(); }
};

enum { BRK = INT_MIN, FILL = INT_MAX };

// One entry of a table: a control of size sz when gap is 0, else a gap (BRK a row break, FILL a fill
// gap).
struct E {
    int  gap;
    Size sz;
};

E C(int cx, int cy) { return E{0, Size(cx, cy)}; }
E Gap(int g)        { return E{g, Size(0, 0)}; }

Rect RectOf(Ctrl::AxisPos h, Ctrl::AxisPos v)
{
    return Rect(h.GetA(), v.GetA(), h.GetA() + h.GetB(), v.GetA() + v.GetB());
}

struct Case {
    const char*       name;
    bool              horizontal;
    int               max_length;
    int               margin_v, margin_h;
    std::vector<E>    entries;
    Size              size;
    std::vector<int>  breaks;
    std::vector<Rect> rects;   // of the control entries, in order
};

}

TEST(BarPane, ArrangesRowsAsTheMeasureSays)
{
    const Case cases[] = {
        {"exact fit", true, 30, 0, 0, {C(10, 5), C(20, 7)}, Size(30, 7), {},
         {Rect(0, 0, 10, 7), Rect(10, 0, 30, 7)}},
        {"one pixel more wraps", true, 30, 0, 0, {C(10, 5), C(21, 7)}, Size(21, 14), {5},
         {Rect(0, 0, 10, 5), Rect(0, 7, 21, 14)}},
        {"two breaks give an empty row", true, INT_MAX, 0, 0, {C(10, 5), Gap(BRK), Gap(BRK), C(10, 5)},
         Size(10, 14), {5, 7}, {Rect(0, 0, 10, 5), Rect(0, 9, 10, 14)}},
        {"gaps at a row end are dropped", true, 30, 0, 0, {C(20, 5), Gap(15), Gap(3), C(10, 5)},
         Size(20, 12), {5}, {Rect(0, 0, 20, 5), Rect(0, 7, 10, 12)}},
        {"a dropped gap keeps the break after it", true, 30, 0, 0, {C(20, 5), Gap(15), Gap(BRK), C(10, 5)},
         Size(20, 14), {5, 7}, {Rect(0, 0, 20, 5), Rect(0, 9, 10, 14)}},
        {"a control that does not fit starts a row", true, 30, 0, 0, {C(20, 5), Gap(5), C(10, 6)},
         Size(25, 13), {5}, {Rect(0, 0, 20, 5), Rect(0, 7, 10, 13)}},
        {"fill gap pushes the rest to the end", true, 40, 0, 0, {C(10, 5), Gap(FILL), C(5, 5), C(6, 5)},
         Size(40, 5), {}, {Rect(0, 0, 10, 5), Rect(29, 0, 34, 5), Rect(34, 0, 40, 5)}},
        {"fill gap pushes as far as they fit", true, 40, 0, 0, {C(10, 5), Gap(FILL), C(25, 5), C(10, 5)},
         Size(40, 12), {5}, {Rect(0, 0, 10, 5), Rect(15, 0, 40, 5), Rect(0, 7, 10, 12)}},
        {"unbounded fill gap starts a row", true, INT_MAX, 0, 0, {C(10, 5), Gap(FILL), C(5, 5)},
         Size(10, 12), {5}, {Rect(0, 0, 10, 5), Rect(0, 7, 5, 12)}},
        {"INT_MAX along takes the rest", true, 50, 0, 0, {C(10, 5), C(INT_MAX, 6), C(5, 5)},
         Size(50, 13), {6}, {Rect(0, 0, 10, 6), Rect(10, 0, 50, 6), Rect(0, 8, 5, 13)}},
        {"INT_MAX along after a fill gap", true, 50, 0, 0, {C(10, 5), Gap(FILL), C(INT_MAX, 5)},
         Size(50, 5), {}, {Rect(0, 0, 10, 5), Rect(50, 0, 50, 5)}},
        {"oversized first entry sticks out", true, 30, 0, 0, {C(50, 5), C(10, 5)}, Size(50, 12), {5},
         {Rect(0, 0, 50, 5), Rect(0, 7, 10, 12)}},
        {"fill gap after an oversized entry", true, 30, 0, 0, {C(50, 5), Gap(FILL), C(10, 5)},
         Size(50, 12), {5}, {Rect(0, 0, 50, 5), Rect(0, 7, 10, 12)}},
        {"margins and a break", true, INT_MAX, 2, 3, {C(10, 5), Gap(BRK), C(10, 5)}, Size(16, 20), {9},
         {Rect(3, 2, 13, 7), Rect(3, 13, 13, 18)}},
        {"wrapping with margins", true, 30, 2, 3, {C(12, 5), C(12, 5), C(1, 5)}, Size(30, 20), {9},
         {Rect(3, 2, 15, 7), Rect(15, 2, 27, 7), Rect(3, 13, 4, 18)}},
        {"vertical exact fit", false, 30, 0, 0, {C(5, 10), C(7, 20)}, Size(7, 30), {},
         {Rect(0, 0, 7, 10), Rect(0, 10, 7, 30)}},
        {"vertical wraps into columns", false, 30, 0, 0, {C(5, 10), C(7, 21)}, Size(14, 21), {5},
         {Rect(0, 0, 5, 10), Rect(7, 0, 14, 21)}},
        {"vertical margins", false, INT_MAX, 2, 3, {C(5, 10), Gap(BRK), C(5, 10)}, Size(24, 14), {11},
         {Rect(3, 2, 8, 12), Rect(16, 2, 21, 12)}},
        {"empty pane", true, 30, 2, 3, {}, Size(6, 4), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarPane pane;
        pane.SetMargins(c.margin_v, c.margin_h);
        std::vector<std::unique_ptr<Block>> blocks;
        for (const E& e : c.entries) {
            if (e.gap == 0) {
                blocks.emplace_back(new Block(e.sz));
                pane.AddEntry(blocks.back().get(), 0);
            }
            else
                pane.AddEntry(nullptr, e.gap == BRK ? int(Null) : e.gap);
        }
        Size measured = pane.Measure(c.horizontal, c.max_length);
        Size arranged = pane.Arrange(c.horizontal, c.max_length);
        EXPECT_EQ(measured, arranged);
        EXPECT_EQ(arranged, c.size);
        std::vector<int> breaks(pane.GetBreaks().begin(), pane.GetBreaks().end());
        EXPECT_EQ(breaks, c.breaks);
        ASSERT_EQ(blocks.size(), c.rects.size());
        for (size_t i = 0; i < blocks.size(); i++)
            EXPECT_EQ(RectOf(blocks[i]->GetHorzPos(), blocks[i]->GetVertPos()), c.rects[i]) << i;
    }
}

TEST(BarCtrl, SizedControlsTakeTheirSizeOrTheChildsStandardSize)
{
    LayoutBar bar;
    Block narrow(Size(11, 9)), wide(Size(13, 4)), across(Size(6, 17));
    bar.AddCtrlSized(narrow, Size(20, 0));
    bar.AddCtrlSized(wide, Size(INT_MAX, 8));
    EXPECT_EQ(bar.GetSizersUsed(), 2);
    EXPECT_EQ(narrow.GetHorzPos(), Ctrl::AxisPos::Center(20, 0));
    EXPECT_EQ(narrow.GetVertPos(), Ctrl::AxisPos::Center(Ctrl::AxisPos::MINSIZE, 0));
    EXPECT_EQ(wide.GetHorzPos(), Ctrl::AxisPos::Stretch(0, 0));
    EXPECT_EQ(narrow.GetParent()->GetMinSize(), Size(20, 9));
    // The second takes the rest of the row; its height is its own.
    Size sz = bar.GetPane().Arrange(true, 100);
    EXPECT_EQ(sz, Size(100, 9));
    EXPECT_EQ(wide.GetParent()->GetHorzPos(), Ctrl::AxisPos::Leading(20, 80));

    // INT_MAX across counts with the child's standard height in the row's thickness, and the
    // control then gets the row's thickness like every other entry.
    LayoutBar row;
    Block small(Size(7, 9));
    row.AddCtrlSized(small, Size(0, 0));
    row.AddCtrlSized(across, Size(5, INT_MAX));
    EXPECT_EQ(row.GetPane().Measure(true, 200), Size(12, 17));
    EXPECT_EQ(row.GetPane().Arrange(true, 200), Size(12, 17));
    EXPECT_EQ(across.GetParent()->GetVertPos(), Ctrl::AxisPos::Leading(0, 17));
    EXPECT_EQ(small.GetParent()->GetVertPos(), Ctrl::AxisPos::Leading(0, 17));

    // A position set before adding is kept; a sizer without a child asks 8.
    Block placed(Size(5, 5));
    placed.PlaceLeft(1, 3);
    bar.AddCtrlSized(placed, Size(INT_MAX, 0));
    EXPECT_EQ(placed.GetHorzPos(), Ctrl::AxisPos::Leading(1, 3));
    BarCtrl::SizeCtrl empty;
    EXPECT_EQ(empty.GetMinSize(), Size(8, 8));
}

TEST(BarCtrl, ReuseKeepsPooledControlsAndFollowsTheNewOrder)
{
    LayoutBar bar;
    Block a(Size(5, 5)), b(Size(6, 6));
    bar.AddSeparator();
    bar.Add(a);
    bar.Add(b);
    bar.AddSeparator();
    ASSERT_EQ(bar.GetSeparatorCount(), 2);
    ASSERT_EQ(bar.GetSizerCount(), 2);
    Ctrl* sep0 = bar.GetPane().GetFirstChild();

    bar.BeginReuse();
    EXPECT_TRUE(bar.HasNoItems());
    EXPECT_EQ(bar.GetPane().GetChildCount(), 4);   // children stay attached
    bar.Add(b);
    bar.AddSeparator();
    bar.EndReuse();
    EXPECT_EQ(bar.GetSeparatorCount(), 1);
    EXPECT_EQ(bar.GetSizerCount(), 1);
    // The pooled sizer now holds b alone; the pooled separator is the first one, re-added last.
    Ctrl* first = bar.GetPane().GetFirstChild();
    ASSERT_EQ(bar.GetPane().GetChildCount(), 2);
    EXPECT_EQ(first->GetFirstChild(), &b);
    EXPECT_EQ(first->GetChildCount(), 1);
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_EQ(first->GetNext(), sep0);
    EXPECT_EQ(bar.GetPane().GetEntryCount(), 2);

    bar.Clear();
    EXPECT_TRUE(bar.HasNoItems());
    EXPECT_EQ(bar.GetPane().GetChildCount(), 0);
    EXPECT_EQ(b.GetParent(), nullptr);
}

TEST(BarCtrl, SeparatorsTakeTheBarsSizeMarginsAndStyle)
{
    LayoutBar bar;
    bar.SetSeparatorSize(11).SetSeparatorMargins(4, 5);
    bar.AddSeparator();
    Ctrl* sep = bar.GetPane().GetFirstChild();
    EXPECT_EQ(sep->GetMinSize(), Size(11, 11));
    EXPECT_EQ(bar.GetPane().Measure(true, INT_MAX), Size(11, 11));
}

TEST(BarCtrl, AtEachEdgeOfAFrameTakesItsMeasuredRoom)
{
    struct EdgeCase { int align; Rect bar; Rect view; Size added; };
    // Entries 30 x 10 and 40 x 12 in an 80 x 50 host: they fit one row across, and a vertical bar
    // stacks them in one column of 40 x 22.
    const EdgeCase cases[] = {
        {BarCtrl::TOP, Rect(0, 0, 80, 12), Rect(0, 12, 80, 50), Size(100, 80 + 12)},
        {BarCtrl::BOTTOM, Rect(0, 38, 80, 50), Rect(0, 0, 80, 38), Size(100, 80 + 12)},
        {BarCtrl::LEFT, Rect(0, 0, 40, 50), Rect(40, 0, 80, 50), Size(100 + 40, 80)},
        {BarCtrl::RIGHT, Rect(40, 0, 80, 50), Rect(0, 0, 40, 50), Size(100 + 40, 80)},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.align);
        Ctrl host;
        host.SetRect(0, 0, 80, 50);
        LayoutBar bar;
        Block a(Size(30, 10)), b(Size(40, 12));
        bar.AddCtrlGap(&a, 0);
        bar.AddCtrlGap(&b, 0);
        bar.SetAlign(c.align);
        host.AddFrame(bar);
        host.Relayout();
        EXPECT_EQ(bar.GetRect(), c.bar);
        EXPECT_EQ(host.GetView(), c.view);
        Size sz(100, 80);
        bar.FrameAddSize(sz);
        EXPECT_EQ(sz, c.added);
    }
}

TEST(BarCtrl, WrapsAsItsWrapSettingAndItsPlaceSay)
{
    struct WrapCase { int wrap; bool inframe; bool wraps; };
    const WrapCase cases[] = {
        {-1, false, false}, {0, false, false}, {1, false, true}, {0, true, true}, {1, true, true},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.wrap * 10 + c.inframe);
        Ctrl host;
        host.SetRect(0, 0, 50, 100);
        LayoutBar bar;
        Block a(Size(30, 10)), b(Size(30, 10));
        bar.AddCtrlGap(&a, 0);
        bar.AddCtrlGap(&b, 0);
        bar.SetWrap(c.wrap);
        if (c.inframe)
            host.AddFrame(bar);
        else {
            host.AddChild(&bar);
            bar.PlaceLeft(0, 50).PlaceTop(0, 40);
        }
        host.Relayout();
        bar.Layout();
        EXPECT_EQ(b.GetVertPos().GetA() > 0, c.wraps);
    }
    // A bar of its own (no parent) leaves its entries as they are.
    LayoutBar lone;
    Block a(Size(30, 10));
    lone.AddCtrlGap(&a, 0);
    lone.Layout();
    EXPECT_TRUE(a.GetHorzPos().IsEmpty() || a.GetHorzPos().GetA() == 0);
}

TEST(BarPane, PaintsRowsGutterAndSeparatorLines)
{
    SeparatorCtrlStyle lines;
    lines.l1 = Color(0, 0, 255);
    lines.l2 = Color(0, 255, 0);
    const Color look(255, 0, 0), gutter(0, 128, 128);

    BarPane pane;
    Block a(Size(20, 6)), b(Size(20, 6));
    pane.AddEntry(&a, 0);
    pane.AddEntry(nullptr, Null);
    pane.AddEntry(&b, 0);
    Size sz = pane.Arrange(true, INT_MAX);
    pane.SetRect(0, 0, sz.cx, sz.cy);
    ASSERT_EQ(pane.GetBreaks().GetCount(), 1);
    int brk = pane.GetBreaks()[0];
    Image m = PaintImage(sz, [&](Draw& w) { pane.PaintBar(w, lines, look, gutter, 4); });
    EXPECT_EQ(PixelAt(m, 1, brk - 1), look);
    EXPECT_EQ(PixelAt(m, 1, brk), lines.l1);
    EXPECT_EQ(PixelAt(m, sz.cx - 1, brk + 1), lines.l2);
    EXPECT_EQ(PixelAt(m, 1, brk + 2), look);   // the horizontal pane has no gutter

    // A vertical pane: columns with their gutter strips, a Null second line leaves its pixel.
    lines.l2 = Null;
    sz = pane.Arrange(false, INT_MAX);
    pane.SetRect(0, 0, sz.cx, sz.cy);
    brk = pane.GetBreaks()[0];
    m = PaintImage(sz, [&](Draw& w) { pane.PaintBar(w, lines, look, gutter, 4); });
    EXPECT_EQ(PixelAt(m, 3, 1), gutter);
    EXPECT_EQ(PixelAt(m, 4, 1), look);
    EXPECT_EQ(PixelAt(m, brk, 1), lines.l1);
    EXPECT_EQ(PixelAt(m, brk + 1, 1), Marker());
    EXPECT_EQ(PixelAt(m, brk + 2, 1), gutter);
    EXPECT_EQ(PixelAt(m, brk + 6, 1), look);
}
