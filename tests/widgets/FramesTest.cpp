// The stock frames: the room each takes and gives back below, at and above the size it needs, and the
// lines it paints there; the choosers that follow the look; and controls as frame strips.
#include "Pixels.h"
#include "widgetcore/Input.h"

#include "draw/Look.h"
#include "draw/StandardFont.h"
#include "widgets/BorderFrame.h"
#include "widgets/FieldFrames.h"
#include "widgets/FrameCtrls.h"
#include "widgets/LookFrame.h"
#include "widgets/MenuBar.h"
#include "widgets/SeparatorFrames.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/RectHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// Checks frames for the room they take and the pixels they paint: FrameLayout shrinks a rectangle
// to the view, FrameAddSize grows a size, and FramePaint draws into an image whose untouched
// pixels still read as Marker(). Tables pair each frame with its expected rectangles, sizes and
// colours. Many expected colours are stored as functions, so they are read at comparison time,
// after DistinctLookColors has been created. Look variables are shared state, so several tests
// reset them when done.
struct RingCase {
    const char*         name;
    CtrlFrame&        (*frame)();
    const BorderColors* (*table)();
};

// Only function addresses are stored, so no frame or border table is asked for before a test runs.
const RingCase ringCases[] = {
    { "DarkOutlineFrame",  DarkOutlineFrame,  DarkOutlineBorder },
    { "SunkenFrame",       SunkenFrame,       SunkenBorder },
    { "RaisedFrame",       RaisedFrame,       RaisedBorder },
    { "RaisedButtonFrame", RaisedButtonFrame, RaisedButtonBorder },
    { "ThinSunkenFrame",   ThinSunkenFrame,   ThinSunkenBorder },
    { "ThinRaisedFrame",   ThinRaisedFrame,   ThinRaisedBorder },
    { "FlatMenuFrame",     FlatMenuFrame,     FlatMenuBorder },
};

}

TEST(BorderFrame, SharedFramesTakeOnePixelPerRingAndPaintTheRingsOutsideIn)
{
    DistinctLookColors looks;
    for (const RingCase& c : ringCases) {
        int n = c.table()->count;
        CtrlFrame& f = c.frame();
        // Two calls must give the same object, because other code compares stock frames by
        // address, as the chooser test does.
        EXPECT_EQ(&f, &c.frame()) << c.name;
        // For two rings these sizes are 3x3, 4x4, 4x3 and 20x12: too small both ways, an exact
        // fit, too low only, and roomy.
        for (Size size : { Size(2 * n - 1, 2 * n - 1), Size(2 * n, 2 * n), Size(2 * n, 2 * n - 1), Size(20, 12) }) {
            bool fits = size.cx >= 2 * n && size.cy >= 2 * n;
            Rect r = SizeRect(size);
            f.FrameLayout(r);
            // A frame that does not fit leaves the rectangle as it was. An exact fit gives an
            // empty view: 4x4 with two rings ends as (2, 2, 2, 2).
            EXPECT_EQ(r, fits ? Rect(n, n, size.cx - n, size.cy - n) : SizeRect(size)) << c.name << " " << size.cx;
            Size grown(size);
            // Growing has no such limit: the room for the rings is added on both sides even to a
            // size the frame would refuse to lay out in.
            f.FrameAddSize(grown);
            EXPECT_EQ(grown, Size(size.cx + 2 * n, size.cy + 2 * n)) << c.name;

            Image m = PaintImage(size, [&](Draw& w) { f.FramePaint(w, SizeRect(size)); });
            // Too little room in one direction alone is enough to suppress the whole frame, so
            // every pixel has to be untouched.
            if (!fits) {
                for (int y = 0; y < size.cy; y++)
                    for (int x = 0; x < size.cx; x++)
                        EXPECT_EQ(PixelAt(m, x, y), Marker()) << c.name << " painted at " << x << "," << y;
                continue;
            }
            int W = size.cx, H = size.cy;
            for (int i = 0; i < n; i++) {
                // Ring 0 is the outermost, and the four entries of a ring are its left, top, right
                // and bottom colours.
                const BorderColorFn* ring = c.table()->rings[i];
                // The middle of each side; the right and bottom lines cover the corners.
                if (H - 2 * i > 2) {
                    // The guard skips rings with no side pixel between their corners. In a 4x4
                    // image ring 1 covers rows 1 and 2 only, and row 2, the middle one, already
                    // belongs to its bottom line.
                    EXPECT_EQ(PixelAt(m, i, H / 2), ring[0]()) << c.name << " ring " << i << " left";
                    EXPECT_EQ(PixelAt(m, W - 1 - i, H / 2), ring[2]()) << c.name << " ring " << i << " right";
                }
                if (W - 2 * i > 2) {
                    EXPECT_EQ(PixelAt(m, W / 2, i), ring[1]()) << c.name << " ring " << i << " top";
                    EXPECT_EQ(PixelAt(m, W / 2, H - 1 - i), ring[3]()) << c.name << " ring " << i << " bottom";
                }
            }
            // At an exact fit the middle pixel belongs to a ring, so the inside can be probed only
            // when something is left over.
            if (W > 2 * n && H > 2 * n) {
                EXPECT_EQ(PixelAt(m, W / 2, H / 2), Marker()) << c.name << " painted inside";
            }
        }
    }
}

TEST(BorderFrame, TablesWithoutASharedFrameListTheirRings)
{
    struct Case { const BorderColors* table; int count; BorderColorFn inner_right; };
    const Case cases[] = {
        { OutlinedButtonBorder(),  3, LookShadow },
        { OutlinedPressedBorder(), 2, LookText },
        { SoftRaisedBorder(),      2, LookShadow },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table->count, c.count);
        // Entry 2 of the last ring is the right side of the innermost ring, a spot where these
        // tables can be told apart from a shifted or shortened list.
        EXPECT_EQ(c.table->rings[c.count - 1][2], c.inner_right);
    }
}

namespace {

// A pixel a frame paints, or Marker() where it must leave the area alone.
struct FrameProbe { int x, y; Color (*color)(); };

// Lets a probe demand an untouched pixel in the same column that otherwise names a look colour.
Color Background() { return Marker(); }

// The frame is held by reference because the frames are long-lived shared objects, and one of them
// can serve several rows at different sizes.
struct FrameCase {
    const char* name;
    CtrlFrame&  frame;
    Size        size;
    Rect        view;           // after FrameLayout of SizeRect(size)
    Size        added;          // Size(10, 10) after FrameAddSize
    std::vector<FrameProbe> probes;
};

// The frame is static so that the references in the table stay valid. A second call sets an equal
// look again, which leaves the earlier row's expectations intact.
LookFrame& MarginLookFrame()
{
    // Two rings of the sunken border around a red face: margins of 2 on every side.
    static LookFrame f;
    f.Set(LookBorder(SunkenBorder(), Red()));
    return f;
}

// The conversion to Color gives the top separator's looks the signature a probe needs.
Color TopShadow() { return Color(LookTopSeparatorShadow()); }
Color TopLight()  { return Color(LookTopSeparatorLight()); }

}

TEST(Frames, TakeTheirRoomAndPaintTheirLines)
{
    DistinctLookColors looks;
    // What the text leaves of the 8 pixels is split between top and bottom, and never goes below
    // zero. A text height of 5 gives (8 - 5) / 2 = 1, and a height of 13 gives -2, which is raised
    // to 0.
    int low = std::max(0, (8 - StandardTextHeight()) / 2);   // the look's margins fitted to a low field
    // Unlike the ring frames above, these deduct their room even where it is missing: a 3x3 area
    // leaves XPFieldFrame a view of (2, 2, 1, 1), with its right edge left of its left edge. The
    // info frames are lopsided, with one pixel on one side and three on the other, so a width of
    // 20 leaves a view from 1 to 17 or from 3 to 19, and a width of 10 grows to 14.
    const FrameCase cases[] = {
        { "XPFieldFrame", XPFieldFrame(), Size(10, 10), Rect(2, 2, 8, 8), Size(14, 14),
          { { 0, 5, LookFieldFrame }, { 9, 5, LookFieldFrame }, { 1, 5, LookPaper }, { 5, 8, LookPaper },
            { 5, 5, Background } } },
        { "XPFieldFrame, too small", XPFieldFrame(), Size(3, 3), Rect(2, 2, 1, 1), Size(14, 14), {} },
        { "XPEditFieldFrame", XPEditFieldFrame(), Size(10, 10), Rect(1, 1, 9, 9), Size(12, 12),
          { { 0, 5, LookFieldFrame }, { 5, 9, LookFieldFrame }, { 1, 5, Background } } },
        { "TopSeparatorFrame", TopSeparatorFrame(), Size(20, 10), Rect(0, 2, 20, 10), Size(10, 12),
          { { 5, 0, TopShadow }, { 5, 1, TopLight }, { 5, 2, Background } } },
        { "LeftSeparatorFrame", LeftSeparatorFrame(), Size(20, 10), Rect(2, 0, 20, 10), Size(12, 10),
          { { 0, 5, LookShadow }, { 1, 5, LookLight }, { 2, 5, Background } } },
        { "RightSeparatorFrame", RightSeparatorFrame(), Size(20, 10), Rect(0, 0, 18, 10), Size(12, 10),
          { { 18, 5, LookShadow }, { 19, 5, LookLight }, { 17, 5, Background } } },
        { "BottomSeparatorFrame", BottomSeparatorFrame(), Size(20, 10), Rect(0, 0, 20, 8), Size(10, 12),
          { { 5, 8, LookShadow }, { 5, 9, LookLight }, { 5, 7, Background } } },
        { "BottomSeparatorFrame, one pixel high", BottomSeparatorFrame(), Size(20, 1), Rect(0, 0, 20, -1),
          Size(10, 12), { { 5, 0, LookLight } } },
        { "LeftInfoFrame", LeftInfoFrame(), Size(20, 10), Rect(1, 1, 17, 9), Size(14, 12),
          { { 0, 5, LookShadow }, { 5, 0, LookShadow }, { 17, 5, LookLight }, { 5, 9, LookLight },
            { 18, 5, LookFace }, { 19, 5, LookFace }, { 5, 5, Background } } },
        { "RightInfoFrame", RightInfoFrame(), Size(20, 10), Rect(3, 1, 19, 9), Size(14, 12),
          { { 0, 5, LookFace }, { 1, 5, LookFace }, { 2, 5, LookShadow }, { 5, 0, LookShadow },
            { 19, 5, LookLight }, { 5, 9, LookLight }, { 5, 5, Background } } },
        // A look frame paints its look's edge bands, the rings here, and leaves the face to the view.
        { "LookFrame with margins", MarginLookFrame(), Size(30, 40), Rect(2, 2, 28, 38), Size(14, 14),
          { { 0, 20, LookShadow }, { 1, 20, LookText }, { 15, 0, LookShadow }, { 15, 1, LookText },
            { 29, 20, LookLight }, { 28, 20, LookFace }, { 15, 39, LookLight }, { 15, 38, LookFace },
            { 2, 20, Background }, { 15, 20, Background } } },
        { "LookFrame lower than its margins and a line of text", MarginLookFrame(), Size(30, 8),
          Rect(2, low, 28, 8 - low), Size(14, 14),
          { { 0, 4, LookShadow }, { 1, 4, LookText }, { 29, 4, LookLight }, { 15, 4, Background } } },
    };
    for (const FrameCase& c : cases) {
        Rect r = SizeRect(c.size);
        c.frame.FrameLayout(r);
        EXPECT_EQ(r, c.view) << c.name;
        Size sz(10, 10);
        c.frame.FrameAddSize(sz);
        EXPECT_EQ(sz, c.added) << c.name;
        // Painting gets the full outer rectangle, not the view that FrameLayout left in r.
        Image m = PaintImage(c.size, [&](Draw& w) { c.frame.FramePaint(w, SizeRect(c.size)); });
        for (const FrameProbe& p : c.probes)
            EXPECT_EQ(PixelAt(m, p.x, p.y), p.color()) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Frames, ViewEdgeFrameFollowsTheLookVariable)
{
    DistinctLookColors looks;
    // One ring first and two rings next: the view's inset moves from 1 to 2 only if the shared
    // frame reads the look variable at each call.
    SetLookViewEdge(LookBorder(ThinSunkenBorder(), Null));
    Rect r(0, 0, 20, 20);
    ViewEdgeFrame().FrameLayout(r);
    EXPECT_EQ(r, Rect(1, 1, 19, 19));
    SetLookViewEdge(LookBorder(SunkenBorder(), Blue()));
    r = Rect(0, 0, 20, 20);
    ViewEdgeFrame().FrameLayout(r);
    EXPECT_EQ(r, Rect(2, 2, 18, 18));
    Image m = PaintImage(Size(20, 20), [](Draw& w) { ViewEdgeFrame().FramePaint(w, Rect(0, 0, 20, 20)); });
    EXPECT_EQ(PixelAt(m, 0, 10), LookShadow());
    EXPECT_EQ(PixelAt(m, 1, 10), LookText());
    EXPECT_EQ(PixelAt(m, 10, 10), Marker()) << "the face is the view's";
}

// The pop-up menu's frame in the themed look is the style's own look: a ring of the shadow colour with
// two rows of the menu colour inside it, around the room the entries take.
TEST(Frames, PopUpMenuFrameShowsItsShadowRing)
{
    DistinctLookColors looks;
    LookFrame f;
    f.Set(MenuBar::DefaultStyle().popup_frame_look);
    // The narrow and the low shape catch bands that are stretched or tiled wrongly. At a width of
    // 7 the view is a single pixel wide, from 3 to 4.
    for (Size size : { Size(40, 30), Size(7, 200), Size(300, 41) }) {
        Rect view = SizeRect(size);
        f.FrameLayout(view);
        EXPECT_EQ(view, Rect(3, 3, size.cx - 3, size.cy - 3)) << size.cx;
        Image m = PaintImage(size, [&](Draw& w) { f.FramePaint(w, SizeRect(size)); });
        int wrong = 0;
        for (int y = 0; y < size.cy; y++)
            for (int x = 0; x < size.cx; x++) {
                // The distance to the nearest edge is the ring number. In the 40x30 image the
                // pixel (1, 20) has distances 1, 20, 38 and 9, so it is in ring 1 and has the menu
                // colour; from ring 3 on the pixel has to be untouched.
                int ring = std::min(std::min(x, y), std::min(size.cx - 1 - x, size.cy - 1 - y));
                Color expected = ring == 0 ? LookShadow() : ring < 3 ? LookMenu() : Marker();
                // The count goes up for each mismatch, but only the first three are reported one
                // by one, so a broken frame does not flood the output.
                if (PixelAt(m, x, y) != expected && wrong++ < 3)
                    ADD_FAILURE() << size.cx << "x" << size.cy << ": wrong pixel at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << size.cx << "x" << size.cy;
    }
}

TEST(Frames, LookFrameSetForgetsItsLookFunction)
{
    LookFrame f(LookViewEdge);
    EXPECT_EQ(f.GetLook(), LookViewEdge());
    // The fixed look has to replace the function given to the constructor, or the frame would go
    // on following the variable.
    f.Set(Red());
    EXPECT_EQ(f.GetLook(), Value(Red()));
}

TEST(Frames, ChoosersFollowTheGuiStyleAtEachCall)
{
    struct Case { int style; CtrlFrame& field; CtrlFrame& menu; };
    // Style 1 comes back in the last row to show that the choice is made anew at each call and not
    // kept from the first one. The frames are compared by address.
    const Case cases[] = {
        { 1, SunkenFrame(),  RaisedFrame() },
        { 2, XPFieldFrame(), FlatMenuFrame() },
        { 1, SunkenFrame(),  RaisedFrame() },
    };
    for (const Case& c : cases) {
        SetLookGuiStyle(c.style);
        EXPECT_EQ(&DefaultFieldFrame(), &c.field) << c.style;
        EXPECT_EQ(&MenuPopupFrame(), &c.menu) << c.style;
    }
    // The style is shared with other tests. After the reset the field chooser is back at the
    // sunken frame.
    ResetLookVars();
    EXPECT_EQ(&DefaultFieldFrame(), &SunkenFrame());
}

TEST(ActiveEdgeFrame, PaintsTheLookOfTheControlsState)
{
    DistinctLookColors looks;
    // Colour looks: a one-pixel line each, in the colour of its state.
    const Value edge[4] = { Red(), Green(), Blue(), Gray() };
    Ctrl c;
    struct Case { bool control, enabled, mouseover; int index; Color line; };
    const Case cases[] = {
        { false, false, true,  0, Red() },     // no control: always the normal look
        { true,  true,  false, 0, Red() },
        { true,  true,  true,  1, Green() },
        { true,  false, false, 3, Gray() },
        { true,  false, true,  3, Gray() },    // disabled wins over the mouse
    };
    for (const Case& k : cases) {
        ActiveEdgeFrame f;
        f.Set(c, edge, k.control);
        // The state changes after Set, so the frame has to ask the control when the look is
        // needed. The same control serves all the rows, which is why each one sets its enabled
        // state explicitly.
        c.Enable(k.enabled);
        f.SetMouseOver(k.mouseover);
        EXPECT_EQ(f.GetLookIndex(), k.index) << k.control << k.enabled << k.mouseover;
        Image m = PaintImage(Size(10, 10), [&](Draw& w) { f.FramePaint(w, Rect(0, 0, 10, 10)); });
        EXPECT_EQ(PixelAt(m, 0, 5), k.line) << k.index;
        // The corner shows that the line runs all the way round, and the centre that nothing is
        // filled in.
        EXPECT_EQ(PixelAt(m, 9, 9), k.line) << k.index;
        EXPECT_EQ(PixelAt(m, 5, 5), Marker()) << k.index;
        Rect r(0, 0, 40, 40);
        // The room taken is one pixel on each side in every state, so a change of state does not
        // move the control's contents.
        f.FrameLayout(r);
        EXPECT_EQ(r, Rect(1, 1, 39, 39));
        Size sz(10, 10);
        f.FrameAddSize(sz);
        EXPECT_EQ(sz, Size(12, 12));
    }
}

// A frame that was never given looks must leave both the rectangle and the image as they are.
TEST(ActiveEdgeFrame, WithoutLooksTakesNoRoomAndPaintsNothing)
{
    ActiveEdgeFrame f;
    Rect r(0, 0, 10, 10);
    f.FrameLayout(r);
    EXPECT_EQ(r, Rect(0, 0, 10, 10));
    Image m = PaintImage(Size(10, 10), [&](Draw& w) { f.FramePaint(w, Rect(0, 0, 10, 10)); });
    EXPECT_EQ(PixelAt(m, 0, 0), Marker());
}

namespace {

// Adds nothing to Ctrl, so the results come from the strip templates alone.
struct StripCtrl : Ctrl {};

}

TEST(FrameCtrls, StripsTakeTheirThicknessOrASquareEndAndNothingHidden)
{
    // A fixed width makes the first row's numbers independent of the system's own setting.
    SetLookEdgeButtonWidth(17);
    Ctrl host;
    host.SetRect(0, 0, 200, 300);
    FrameRight<StripCtrl> right;
    FrameBottom<StripCtrl> bottom;
    EXPECT_FALSE(right.IsWantFocus());
    EXPECT_FALSE(bottom.IsWantFocus());
    // The order decides who owns the corner: the right strip is laid out first over the full
    // height, and the bottom strip gets only the width that is left.
    host.AddFrame(right).AddFrame(bottom);
    EXPECT_EQ(right.GetParent(), &host);

    // In the first row the right strip takes 17 of 200, leaving 183, and the bottom strip is then
    // 183 high, from 117 to 300. Growing a size treats 0 differently: the right strip adds the
    // height, so 40x30 becomes 70x30, and the bottom strip adds that new width, giving 70x100.
    // Hidden strips shrink to nothing at their edge and add nothing.
    struct Case { int width, height; bool shown; Rect right, bottom, view; Size added; };
    const Case cases[] = {
        // Width 0 lays out at the edge-button width; height 0 is as tall as the area is wide.
        { 0, 0, true, Rect(183, 0, 200, 300), Rect(0, 117, 183, 300), Rect(0, 0, 183, 117), Size(40 + 30, 30 + 70) },
        { 30, 10, true, Rect(170, 0, 200, 300), Rect(0, 290, 170, 300), Rect(0, 0, 170, 290), Size(70, 40) },
        { 30, 10, false, Rect(200, 0, 200, 300), Rect(0, 300, 200, 300), Rect(0, 0, 200, 300), Size(40, 30) },
    };
    for (const Case& c : cases) {
        right.SetWidth(c.width);
        bottom.SetHeight(c.height);
        right.Show(c.shown);
        bottom.Show(c.shown);
        // Lays the host out again once all four settings are in place, so the rectangles below
        // belong to this row.
        host.Relayout();
        EXPECT_EQ(right.GetRect(), c.right) << c.width;
        EXPECT_EQ(bottom.GetRect(), c.bottom) << c.height;
        EXPECT_EQ(host.GetView(), c.view) << c.width;
        Size sz(40, 30);
        // The same order as in the layout, since the bottom strip with height 0 works from the
        // width the right strip has already enlarged.
        right.FrameAddSize(sz);
        bottom.FrameAddSize(sz);
        EXPECT_EQ(sz, c.added) << c.width << " " << c.shown;
    }
    host.RemoveFrame(right);
    EXPECT_EQ(right.GetParent(), nullptr);
    ResetLookVars();
}

TEST(ActiveEdgeFrame, FocusedControlPaintsLookTwoWhateverTheMouse)
{
    DistinctLookColors looks;
    const Value edge[4] = { Red(), Green(), Blue(), Gray() };
    Ctrl top, field;
    top.AddChild(&field);
    field.WantFocus();
    field.SetRect(10, 10, 50, 20);
    top.SetRect(300, 300, 100, 60);
    // Real focus needs a native window. It is shown without being activated, so the next step
    // brings it to the foreground before the field asks for the focus.
    top.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
    ASSERT_TRUE(top.GetHWND());
    SetForegroundWindow(top.GetHWND());
    field.SetFocus();
    // The focus may arrive only through messages, so they are pumped until the field has it;
    // without it the rows would test the wrong state.
    ASSERT_TRUE(PumpUntil([&] { return field.HasFocus(); }));
    ActiveEdgeFrame f;
    f.Set(field, edge, true);
    struct Case { bool mouseover, enabled; int index; };
    // Focus wins over the mouse, and disabled wins over both. The disabled row stands last, so
    // whatever it does to the focus cannot reach the other rows.
    const Case cases[] = { { false, true, 2 }, { true, true, 2 }, { true, false, 3 } };
    for (const Case& c : cases) {
        f.SetMouseOver(c.mouseover);
        field.Enable(c.enabled);
        EXPECT_EQ(f.GetLookIndex(), c.index) << c.mouseover << c.enabled;
    }
    top.Close();
}
