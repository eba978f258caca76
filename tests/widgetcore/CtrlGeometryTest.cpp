// Positions and rectangles: the packed position word, one axis computed for every alignment, the
// special sizes, setting positions, geometry synchronisation and its force levels, mapping rectangles
// to the top control, hit tests and the screen rectangles clipped by ancestors.
#include "Probe.h"

#include "widgetcore/CtrlFrame.h"
#include "widgetcore/Screens.h"

#include "draw/LookVars.h"
#include "draw/StandardFont.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

typedef Ctrl::AxisPos AxisPos;

// The alignment sits in the top two bits, a in bits 15 to 29 and b in bits 0 to 14. CENTER is 0 in
// the top bits: the 0x20000000 in its case is the sign bit of a = -16384.
TEST(AxisPos, PacksAlignmentAndTwoSignedFifteenBitValues)
{
    struct PackCase {
        int   align, a, b;
        dword word;
        // What the getters give back, which differs from a and b once a value has wrapped: 40000
        // reads as 40000 - 32768 = 7232. MINSIZE reads as -16380, so a plain b of -16380 packs to
        // the same word and cannot be told from it.
        int   readA, readB;
    };
    const PackCase cases[] = {
        {AxisPos::LEADING, 0, 0, 0x40000000, 0, 0},
        {AxisPos::TRAILING, 3, 20, 0x80000000 | (3 << 15) | 20, 3, 20},
        {AxisPos::STRETCH, -1, -2, 0xC0000000 | 0x3FFF8000 | 0x7FFE, -1, -2},
        {AxisPos::CENTER, -16384, 16383, 0x20000000 | 0x3FFF, -16384, 16383},
        // Outside -16384..16383 a value wraps within its 15 bits.
        {AxisPos::LEADING, 16384, -16385, 0x40000000 | 0x20000000 | 0x3FFF, -16384, 16383},
        {AxisPos::LEADING, 40000, 70000, 0x40000000 | ((40000 << 15) & 0x3FFF8000) | (70000 & 0x7FFF),
         40000 - 32768, 70000 - 65536},
        {AxisPos::LEADING, 0, AxisPos::MINSIZE, 0x40000000 | (AxisPos::MINSIZE & 0x7FFF), 0, -16380},
    };
    for (const PackCase& pc : cases) {
        AxisPos p(pc.align, pc.a, pc.b);
        EXPECT_EQ(p.word, pc.word) << pc.a << " " << pc.b;
        EXPECT_EQ(p.GetAlign(), pc.align);
        EXPECT_EQ(p.GetA(), pc.readA);
        EXPECT_EQ(p.GetB(), pc.readB);
    }
}

TEST(AxisPos, BuildersPlaceTheirArgumentsAndEmptinessFollowsTheAlignment)
{
    // Center takes the size first and the offset second, yet stores the size in B and the offset
    // in A, so that B holds the size for the three alignments that have one.
    AxisPos center = AxisPos::Center(10, 3);
    EXPECT_EQ(center.GetAlign(), AxisPos::CENTER);
    EXPECT_EQ(center.GetA(), 3);
    EXPECT_EQ(center.GetB(), 10);
    EXPECT_EQ(AxisPos::Trailing(4, 9), AxisPos(AxisPos::TRAILING, 4, 9));

    // A stretched axis has no size of its own, so its two numbers are compared instead: it counts
    // as empty when A is not less than B. The other alignments are empty when the size in B is 0
    // or less.
    EXPECT_TRUE(AxisPos::Stretch(5, 5).IsEmpty());
    EXPECT_TRUE(AxisPos::Stretch(6, 5).IsEmpty());
    EXPECT_FALSE(AxisPos::Stretch(5, 6).IsEmpty());
    EXPECT_TRUE(AxisPos::Leading(10, 0).IsEmpty());
    EXPECT_TRUE(AxisPos::Center(-1, 0).IsEmpty());
    EXPECT_FALSE(AxisPos::Trailing(0, 1).IsEmpty());
}

TEST(CtrlGeometry, OneAxisForEveryAlignmentAndArea)
{
    struct AxisCase {
        const char* name;
        AxisPos     pos;
        int         area;
        int         start, end;
    };
    // Trailing counts back from the end: 100 - 5 - 20 = 75. Centring halves the difference and
    // adds the offset: (30 - 10) / 2 + 4 = 14, and (4 - 10) / 2 = -3 when the size exceeds the
    // area. An end that would fall before the start is pulled up to it, so margins of 60 and 50 in
    // 100 give 60 to 60. The 15-bit limit binds the position's numbers, not the area.
    const AxisCase cases[] = {
        {"leading", AxisPos::Leading(5, 20), 100, 5, 25},
        {"trailing", AxisPos::Trailing(5, 20), 100, 75, 95},
        {"centre, odd difference", AxisPos::Center(10, 0), 15, 2, 12},
        {"centre, negative difference", AxisPos::Center(10, 0), 4, -3, 7},
        {"centre with an offset", AxisPos::Center(10, 4), 30, 14, 24},
        {"stretch", AxisPos::Stretch(10, 20), 100, 10, 80},
        {"stretch margins over the area", AxisPos::Stretch(60, 50), 100, 60, 60},
        {"negative size", AxisPos::Leading(5, -8), 100, 5, 5},
        {"negative area", AxisPos::Trailing(2, 10), -30, -42, -32},
        {"stretch in a negative area", AxisPos::Stretch(3, 4), -30, 3, 3},
        {"area beyond 16 bits", AxisPos::Trailing(0, 100), 100000, 99900, 100000},
    };
    Ctrl c;
    for (const AxisCase& ac : cases) {
        // The same area is passed twice, so the result does not depend on whether the control
        // takes the frame area or the view.
        Rect area(0, 0, ac.area, ac.area);
        Rect r = c.ComputeRect(ac.pos, ac.pos, area, area);
        EXPECT_EQ(r, Rect(ac.start, ac.start, ac.end, ac.end)) << ac.name;
    }
}

namespace {

struct Sized : Probe {
    using Probe::Probe;
    // Differs from the standard size on both axes, so a result shows which size and which axis it
    // was taken from.
    Size GetMinSize() const override { return Size(30, 12); }
    Size GetStdSize() const override { return Size(70, 14); }
};

}

TEST(CtrlGeometry, SpecialValuesTakeTheSizesTheControlReports)
{
    Log log;
    Sized c(log, "c");
    Rect area(0, 0, 500, 400);
    // Each axis takes its own part of the reported size: the minimum width gives 1 + 30 = 31, the
    // standard height 2 + 14 = 16.
    EXPECT_EQ(c.ComputeRect(AxisPos::Leading(1, AxisPos::MINSIZE), AxisPos::Leading(2, AxisPos::STDSIZE),
                            area, area), Rect(1, 2, 31, 16));
    // A special value works as the margin too: the minimum width of 30 stands between the control
    // and the right edge, so it starts at 500 - 30 - 10 = 460.
    EXPECT_EQ(c.ComputeRect(AxisPos::Trailing(AxisPos::MINSIZE, 10), AxisPos::Leading(0, 5), area, area),
              Rect(460, 0, 470, 5));
    // Sized does not override GetMaxSize(), whose base answer is the size of the virtual work
    // area.
    Size max = Ctrl::GetVirtualWorkArea().GetSize();
    EXPECT_EQ(c.ComputeRect(AxisPos::Leading(0, AxisPos::MAXSIZE), AxisPos::Leading(0, AxisPos::MAXSIZE),
                            area, area), Rect(0, 0, max.cx, max.cy));
    // The frame area is used for a control in the frame area.
    c.SetFrameRect(0, 0, 1, 1);
    // The first of the two areas is the frame area. With 50 by 40 the trailing 10 pixels start at
    // 40 and 30; the 20 by 20 view area would have given 10 and 10.
    EXPECT_EQ(c.ComputeRect(AxisPos::Trailing(0, 10), AxisPos::Trailing(0, 10), Rect(0, 0, 50, 40),
                            Rect(0, 0, 20, 20)), Rect(40, 30, 50, 40));
}

namespace {

// A frame of the given thickness on each side.
struct Border : CtrlFrame {
    int l, t, r, b;
    Border(int l, int t, int r, int b) : l(l), t(t), r(r), b(b) {}
    // The parameter is called rc because r is the right thickness here. What is taken from an axis
    // must equal what FrameAddSize adds to it: l + r across, t + b down.
    void FrameLayout(Rect& rc) override  { rc.Deflate(l, t, r, b); }
    void FrameAddSize(Size& sz) override { sz.cx += l + r; sz.cy += t + b; }
};

// Moves the view without changing its size.
struct Shift : CtrlFrame {
    void FrameLayout(Rect& rc) override { rc.Offset(5, 0); }
    // Empty because FrameLayout keeps the size of the rectangle and so takes no room.
    void FrameAddSize(Size&) override {}
};

}

TEST(CtrlGeometry, SettingTheSamePositionsTwiceNotifiesOnce)
{
    Log log;
    Probe p(log, "P"), c(log, "c");
    p.AddChild(&c);
    log.clear();
    c.SetRect(1, 2, 30, 40);
    c.SetRect(1, 2, 30, 40);
    // A "State 100" entry marks a change of position. The second, identical SetRect compares equal
    // to the stored positions and stops before notifying.
    EXPECT_EQ(std::count(log.begin(), log.end(), "c State 100"), 1);
    c.SetFrameRect(1, 2, 30, 40);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c State 100"), 2) << "the frame flag counts";
    EXPECT_TRUE(c.InFrame());
    // Placing one axis in the ordinary way also takes the control out of the frame area, though
    // its vertical position is untouched.
    c.PlaceLeft(1, 30);
    EXPECT_FALSE(c.InFrame());
}

TEST(CtrlGeometry, ParentlessPositionsAreScreenCoordinates)
{
    Ctrl top;
    // The arguments are x, y, width and height, while Rect holds left, top, right and bottom: 100
    // + 200 = 300 and 50 + 80 = 130.
    top.SetRect(100, 50, 200, 80);
    EXPECT_EQ(top.GetRect(), Rect(100, 50, 300, 130));
    EXPECT_EQ(top.GetScreenRect(), Rect(100, 50, 300, 130));
    // Centred in an area of the work area's size starting at 0.
    Size work = top.GetWorkArea().GetSize();
    top.SetHorzPos(AxisPos::Center(200, 0));
    EXPECT_EQ(top.GetRect().left, (work.cx - 200) / 2);
}

TEST(CtrlGeometry, SyncGeometryForceLevels)
{
    Log log;
    Probe p(log, "P"), c(log, "c");
    p.AddChild(&c);
    c.FillParent();
    p.SetRect(0, 0, 100, 50);
    EXPECT_EQ(c.GetRect(), Rect(0, 0, 100, 50));

    struct ForceCase {
        const char* name;
        void      (*op)(Ctrl& p);
        Log         log;
    };
    // The cases run in order on the same two controls and build on each other. The frame added in
    // the fourth is static because it stays attached after the lambda returns, and it is still
    // there in the fifth. Children are laid out before their parent, so c's entries come first;
    // the position notices, State 100, follow once the layouts are done.
    const ForceCase cases[] = {
        {"force 0, nothing changed", [](Ctrl& p) { p.SyncLayout(); }, {}},
        {"force 1 lays out this control only", [](Ctrl& p) { p.Relayout(); },
         {"P State 101", "P Layout"}},
        {"force 2 goes down the tree", [](Ctrl& p) { p.SyncGeometryDeep(); },
         {"c State 101", "c Layout", "P State 101", "P Layout"}},
        {"a moved view of the same size lays out without touching children",
         [](Ctrl& p) { static Shift shift; p.AddFrame(shift); }, {"P State 101", "P Layout"}},
        {"a new view size resizes the children",
         [](Ctrl& p) { p.SetRect(0, 0, 60, 50); },
         {"c State 101", "c Layout", "P State 101", "P Layout", "P State 100", "c State 100"}},
    };
    for (const ForceCase& fc : cases) {
        log.clear();
        fc.op(p);
        EXPECT_EQ(log, fc.log) << fc.name;
    }
    // The frame from the fourth case still shifts the view by 5, so it reaches 5 pixels past p's
    // own width of 60. The child is measured from the view and so stays at 0.
    EXPECT_EQ(p.GetView(), Rect(5, 0, 65, 50));
    EXPECT_EQ(c.GetRect(), Rect(0, 0, 60, 50));
}

TEST(CtrlGeometry, ChildrenFollowTheirParentsView)
{
    Ctrl p, stretched, corner, inFrame;
    Border border(2, 3, 4, 5);
    p.AddFrame(border);
    p.AddChild(&stretched);
    p.AddChild(&corner);
    p.AddChild(&inFrame);
    stretched.StretchHorz(10, 10).StretchVert(0, 0);
    corner.PlaceRight(5, 20).PlaceBottom(0, 10);
    inFrame.SetPosInFrame(AxisPos::Trailing(0, 4), AxisPos::Leading(0, 3));
    p.SetRect(0, 0, 200, 100);
    // The border takes 2, 3, 4 and 5 from left, top, right and bottom: 200 - 4 = 196 and 100 - 5 =
    // 95, which leaves a view of 194 by 92.
    EXPECT_EQ(p.GetView(), Rect(2, 3, 196, 95));
    EXPECT_EQ(p.GetSize(), Size(194, 92));
    EXPECT_EQ(stretched.GetRect(), Rect(10, 0, 184, 92));
    // Counted from the view's size: 194 - 5 - 20 = 169 across and 92 - 10 = 82 down.
    EXPECT_EQ(corner.GetRect(), Rect(169, 82, 189, 92));
    // A child in the frame area is placed against p's whole width of 200, so it lies over the 4
    // pixels of the right border.
    EXPECT_EQ(inFrame.GetRect(), Rect(196, 0, 200, 3));
    p.SetRect(0, 0, 300, 100);
    EXPECT_EQ(stretched.GetRect(), Rect(10, 0, 284, 92));
    EXPECT_EQ(inFrame.GetRect(), Rect(296, 0, 300, 3));
}

TEST(CtrlGeometry, DefaultSizesComeFromTheStandardFontAndTheFrames)
{
    // Read at run time, so the expected sizes hold for whatever font the machine has.
    int h = GetStandardFontSize().cy;
    Ctrl c;
    EXPECT_EQ(c.GetMinSize(), Size(h / 2, h + 2));
    EXPECT_EQ(c.GetStdSize(), Size(10 * (h / 2), h + 2));
    EXPECT_EQ(c.GetMaxSize(), Ctrl::GetVirtualWorkArea().GetSize());
    Border border(1, 1, 1, 1);
    c.AddFrame(border);
    EXPECT_EQ(c.GetMinSize(), Size(h / 2 + 2, h + 4));
    SetLookMinHeightExtra(3);
    Size extra = c.GetMinSize();
    // The look's variables are global and outlive c, so they go back before the check; extra
    // already holds the measured size. It is h + 2 for the control, 2 * 3 for the margin and 2 for
    // the border.
    ResetLookVars();
    EXPECT_EQ(extra, Size(h / 2 + 2, h + 10)) << "the look's extra margin above and below";
}

TEST(CtrlGeometry, ClipByAncestorsMapsUpToTheTopControl)
{
    struct ClipCase {
        const char* name;
        int         which;    // 0 the view child, 1 the frame-area child
        Rect        r;
        // False: r is in the child's view and is cut to it. True: r is in the child's whole
        // rectangle and is not cut by the child itself, which is why a corner at -5 survives.
        bool        inctrl;
        Rect        mapped;
    };
    // The view of p starts at (2, 3) and c at (10, 10) inside it, so c's origin maps to (12, 13).
    // The results stay in p's coordinates; its screen position of 100, 100 is not added.
    const ClipCase cases[] = {
        {"inside the view", 0, Rect(0, 0, 40, 20), false, Rect(12, 13, 52, 33)},
        {"cut to the child's view", 0, Rect(0, 0, 1000, 1000), false, Rect(12, 13, 62, 43)},
        {"in the child's own coordinates", 0, Rect(-5, -5, 5, 5), true, Rect(7, 8, 17, 18)},
        {"a frame-area child is not cut by the view", 1, Rect(0, 0, 10, 10), false,
         Rect(190, 0, 200, 10)},
    };
    Ctrl p, c, f;
    Border border(2, 3, 4, 5);
    p.AddFrame(border);
    p.SetRect(100, 100, 200, 100);
    p.AddChild(&c);
    p.AddChild(&f);
    c.SetRect(10, 10, 50, 30);
    f.SetFrameRect(190, 0, 10, 10);
    for (const ClipCase& cc : cases) {
        // ClipByAncestors rewrites the rectangle in place, so it gets a copy of the table's entry.
        Rect r = cc.r;
        EXPECT_EQ((cc.which ? f : c).ClipByAncestors(r, cc.inctrl), &p) << cc.name;
        EXPECT_EQ(r, cc.mapped) << cc.name;
    }
}

TEST(CtrlGeometry, FindChildAtTakesTheTopmostVisibleChildUnderThePoint)
{
    struct HitCase {
        const char* name;
        Point       p;
        // False: the point is in p's view, and frame-area children are left out. True: it is in
        // p's whole rectangle, border included.
        bool        inctrl;
        const char* found;
        Point       local;
    };
    // The point comes back in the coordinates of the control found. For the grandchild, 17 - 10 =
    // 7 inside a and 7 - 5 = 2 inside g; when no child is hit it is unchanged.
    const HitCase cases[] = {
        {"the later of two overlapping children", Point(45, 25), false, "b", Point(5, 5)},
        {"a grandchild", Point(17, 17), false, "g", Point(2, 2)},
        {"a hidden child is skipped", Point(105, 15), false, "P", Point(105, 15)},
        {"a disabled child is found", Point(135, 15), false, "d", Point(5, 5)},
        {"a frame-area child outside the view", Point(197, 50), true, "f", Point(1, 50)},
        {"the frame area with no child there", Point(0, 0), true, "P", Point(0, 0)},
    };
    Log log;
    Probe p(log, "P"), a(log, "a"), b(log, "b"), g(log, "g"), h(log, "h"), d(log, "d"), f(log, "f");
    Border border(2, 3, 4, 5);
    p.AddFrame(border);
    p.SetRect(0, 0, 200, 100);
    // The order of adding is the stacking order: b comes after a and so wins where they overlap,
    // from 40 to 50 across and 20 to 30 down.
    for (Probe* c : {&a, &b, &h, &d, &f})
        p.AddChild(c);
    a.AddChild(&g);
    a.SetRect(10, 10, 40, 20);
    b.SetRect(40, 20, 20, 20);
    g.SetRect(5, 5, 5, 5);
    h.SetRect(100, 10, 20, 20);
    h.Hide();
    d.SetRect(130, 10, 20, 20);
    d.Disable();
    f.SetFrameRect(196, 0, 4, 100);
    for (const HitCase& hc : cases) {
        Point q = hc.p;
        EXPECT_EQ(Probe::NameOf(p.FindChildAt(q, hc.inctrl)), hc.found) << hc.name;
        EXPECT_EQ(q, hc.local) << hc.name;
    }
    Point q(45, 25);
    EXPECT_EQ(p.ChildAtPoint(q), nullptr) << "no child is a mouse target before its window is open";
}

// An ancestor that cuts a child's top-left corner leaves the view where it is: the clipped view
// is the screen view cut to the clipped rectangle.
TEST(CtrlGeometry, ScreenRectanglesClippedByAncestorsKeepTheViewInPlace)
{
    Ctrl p, c;
    Border border(1, 1, 1, 1);
    p.SetRect(100, 100, 200, 100);
    p.AddChild(&c);
    c.AddFrame(border);
    c.SetRect(-10, -10, 50, 50);
    EXPECT_EQ(c.GetScreenRect(), Rect(90, 90, 140, 140));
    EXPECT_EQ(c.GetScreenView(), Rect(91, 91, 139, 139));
    EXPECT_EQ(c.GetScreenRectNoFrame(), Rect(100, 100, 140, 140));
    // The cut edge is p's at 100. The border of c stays with the hidden edge at 90, so the view is
    // not inset again to 101.
    EXPECT_EQ(c.GetScreenViewNoFrame(), Rect(100, 100, 139, 139));
    // Measured from the corner of c, border included, not from its view: 100 - 90 = 10 and 139 -
    // 90 = 49.
    EXPECT_EQ(c.GetVisibleView(), Rect(10, 10, 49, 49));
}

// Every ancestor and the screen cut the rectangle, in any order to the same result: a child cut away
// entirely keeps an empty rectangle where the cuts leave it.
TEST(CtrlGeometry, ScreenRectanglesAreCutByEveryAncestorAndByTheScreen)
{
    Rect s = GetVirtualScreenRect();
    Ctrl p, a, g, f, q, k;
    Border border(2, 3, 4, 5);
    p.AddFrame(border);
    p.SetRect(100, 100, 200, 100);
    p.AddChild(&a);
    a.SetRect(10, 10, 300, 20);
    a.AddChild(&g);
    g.SetRect(250, 5, 100, 10);
    p.AddChild(&f);
    f.SetFrameRect(190, -10, 20, 50);
    // Built from the screen's own edges, so the corner case holds for any desktop size and origin.
    q.SetRect(s.left - 50, s.bottom - 24, 100, 100);
    q.AddChild(&k);
    k.SetRect(0, 20, 10, 10);
    struct NoFrameCase {
        const char* what;
        Ctrl*       c;
        Rect        expected;
    };
    // The view of p is 102 to 296 on the screen, so a, from 112 to 412, ends at 296. Its child g
    // starts at 112 + 250 = 362, beyond that edge, and keeps its left side with no width. The
    // frame child f is cut by p's rectangle instead, which ends at 300. For k, from 50 to 40
    // pixels left of the screen, the left side moves to the screen edge and the width becomes 0.
    const NoFrameCase cases[] = {
        {"cut by the parent's view", &a, Rect(112, 113, 296, 133)},
        {"right of what its parent keeps", &g, Rect(362, 118, 362, 128)},
        {"in the frame, cut by the parent's rectangle", &f, Rect(290, 100, 300, 140)},
        {"reaching past the screen's corner", &q, Rect(s.left, s.bottom - 24, s.left + 50, s.bottom)},
        {"left of the screen, below the parent", &k, Rect(s.left, s.bottom - 4, s.left, s.bottom)},
    };
    for (const NoFrameCase& c : cases)
        EXPECT_EQ(c.c->GetScreenRectNoFrame(), c.expected) << c.what;
}
