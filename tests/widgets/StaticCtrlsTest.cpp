// The passive controls: a separator line across either side, a filled rectangle that repaints only
// on a new look, an image centred at its size, and a drawing fitted with or without its aspect.
#include "Pixels.h"

#include "draw/DrawingDraw.h"
#include "widgets/ImageCtrl.h"
#include "widgets/SeparatorCtrl.h"
#include "widgets/StaticRect.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using namespace JovTest;

namespace {

// Paints the passive controls into off-screen images and compares single pixels with the colour
// expected there, Marker() being what shows where a control left the image alone. PaintCtrl is the
// common path: it takes the control's current size, so a test has to call SetRect before it. The
// separator's default style is shared by the whole process, so the tests that change look
// variables begin with a reset. The test of repainting needs a real window, because it asks
// Windows for the pending update region, while the test of the picture's target is plain
// arithmetic and paints nothing.
Image PaintCtrl(Ctrl& c)
{
    return PaintImage(c.GetSize(), [&](Draw& w) { c.Paint(w); });
}

}

TEST(SeparatorCtrl, IsADisabledTransparentNonFocusLine)
{
    SeparatorCtrl s;
    EXPECT_FALSE(s.IsEnabled());
    EXPECT_TRUE(s.IsTransparent());
    EXPECT_FALSE(s.IsWantFocus());
    EXPECT_EQ(s.GetMinSize(), Size(7, 7));
    s.SetSpace(11);
    EXPECT_EQ(s.GetMinSize(), Size(11, 11));
}

TEST(SeparatorCtrl, DrawsItsLinesAcrossTheLongerSideBetweenTheMargins)
{
    // The probes can tell shadow, light and face apart only while those look colours differ, so
    // this object has to live for the whole test.
    DistinctLookColors looks;
    SeparatorCtrlStyle both;
    both.l1 = LookShadow();
    both.l2 = LookLight();
    struct Probe { int x, y; Color color; };
    struct Case { Size size; int leading, trailing; const SeparatorCtrlStyle* style; std::vector<Probe> probes; };
    // Each first line lies at half the shorter side less one, and the second follows it: a side of
    // 10 gives 4 and 5, a side of 9 gives 3 and 4. Along the longer side the trailing margin is
    // excluded: 40 wide with margins 5 and 10 is painted from 5 through 29, so 30 is still
    // Marker().
    const Case cases[] = {
        // The default style: one shadow line, the second look Null.
        { Size(40, 10), 2, 2, nullptr,
          { { 2, 4, LookShadow() }, { 37, 4, LookShadow() }, { 1, 4, Marker() }, { 38, 4, Marker() },
            { 20, 5, Marker() }, { 20, 3, Marker() } } },
        { Size(40, 10), 5, 10, &both,
          { { 5, 4, LookShadow() }, { 5, 5, LookLight() }, { 29, 4, LookShadow() }, { 30, 4, Marker() },
            { 4, 4, Marker() } } },
        // Square counts as vertical.
        { Size(10, 10), 1, 1, &both, { { 4, 1, LookShadow() }, { 5, 8, LookLight() }, { 4, 9, Marker() } } },
        { Size(9, 30), 3, 4, &both,
          { { 3, 3, LookShadow() }, { 4, 3, LookLight() }, { 3, 25, LookShadow() }, { 3, 26, Marker() },
            { 3, 2, Marker() } } },
    };
    for (const Case& c : cases) {
        SeparatorCtrl s;
        s.SetRect(0, 0, c.size.cx, c.size.cy);
        s.SetMargins(c.leading, c.trailing);
        // Without a style of its own the separator paints with the shared default, whose second
        // look is Null. That is why row 5 of the first case stays unpainted.
        if (c.style)
            s.SetStyle(*c.style);
        Image m = PaintCtrl(s);
        for (const Probe& p : c.probes)
            EXPECT_EQ(PixelAt(m, p.x, p.y), p.color) << c.size.cx << "x" << c.size.cy << " at " << p.x << "," << p.y;
    }
}

TEST(SeparatorCtrl, DefaultStyleFollowsTheLookUnlessASkinWroteIt)
{
    ResetLookVars();
    SetLookShadow(Color(1, 2, 3));
    // A reference to the one shared style, so the loop sees what each step did to it without
    // calling DefaultStyle() again.
    const SeparatorCtrlStyle& s = SeparatorCtrl::DefaultStyle();
    struct Step { void (*run)(); int state; Color l1; Color standard; };
    // The steps build on each other and must run in this order. The state goes from 1 (look
    // defaults) to 2 (written by a skin), then to 0 after the reset. In state 0 the old colours
    // can still be read, 9,9,9 here, until ReinitLookVars() replaces them and brings the state
    // back to 1.
    const Step steps[] = {
        { [] {}, 1, Color(1, 2, 3), Color(1, 2, 3) },
        { [] { SeparatorCtrl::DefaultStyle().Write().l1 = Color(9, 9, 9); }, 2, Color(9, 9, 9), Color(1, 2, 3) },
        // A look change: the reset and the re-initialisation bring the new look's defaults.
        { [] { ResetLookVars(); SetLookShadow(Color(4, 5, 6)); }, 0, Color(9, 9, 9), Color(1, 2, 3) },
        { [] { ReinitLookVars(); }, 1, Color(4, 5, 6), Color(4, 5, 6) },
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(s.state, step.state);
        EXPECT_EQ(Color(s.l1), step.l1);
        // Standard() holds the look's own value beside the written one: after the skin's write l1
        // is 9,9,9 while the standard stays 1,2,3.
        EXPECT_EQ(Color(s.Standard().l1), step.standard);
    }
    // A skin after the reset keeps its value through the re-initialisation.
    ResetLookVars();
    // Writing between the reset and the re-initialisation marks the style as a skin's, state 2, so
    // ReinitLookVars() renews only the standard values and leaves l1 alone.
    SeparatorCtrl::DefaultStyle().Write().l1 = Color(7, 7, 7);
    ReinitLookVars();
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(Color(s.l1), Color(7, 7, 7));
    EXPECT_EQ(Color(s.Standard().l1), LookShadow());
    // Drops the 7,7,7 written above, which would otherwise stay in the shared style for later
    // tests.
    ResetLookVars();
}

TEST(SeparatorCtrl, MadeBeforeAnyLookSetUpPaintsWithTheDefaults)
{
    // The reset leaves the shared style uninitialised and nothing here sets it up again, so making
    // or painting the separator has to bring in the defaults by itself.
    ResetLookVars();
    SeparatorCtrl s;
    s.SetRect(0, 0, 20, 6);
    Image m = PaintCtrl(s);
    // A height of 6 puts the first line at 6 / 2 - 1 = 2.
    EXPECT_EQ(PixelAt(m, 10, 2), LookShadow());
}

TEST(StaticRect, FillsItselfWithItsLook)
{
    DistinctLookColors looks;
    StaticRect r;
    EXPECT_FALSE(r.IsWantFocus());
    EXPECT_EQ(r.GetBackground(), Value(LookFace()));
    r.SetRect(0, 0, 10, 10);
    EXPECT_EQ(PixelAt(PaintCtrl(r), 5, 5), LookFace());
    r.SetBackground(Red());
    // The bottom left corner shows that the fill reaches the edges, not just the middle.
    EXPECT_EQ(PixelAt(PaintCtrl(r), 0, 9), Red());
}

TEST(StaticRect, RepaintsOnlyWhenTheBackgroundChanges)
{
    StaticRect r;
    r.SetRect(100, 100, 60, 40);
    r.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
    HWND hwnd = r.GetHWND();
    ASSERT_TRUE(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    struct Case { Value look; bool repaint; };
    // Each look is compared with the one before it, so the order matters: the second Red and the
    // second Null are the cases that must leave the window alone.
    const Case cases[] = {
        { Red(), true },
        { Red(), false },
        { Blue(), true },
        { Value(Null), true },
        { Value(Null), false },
    };
    for (const Case& c : cases) {
        // UpdateWindow paints whatever is pending and so empties the update region. Without it the
        // region left by one case would make the next one look like a repaint.
        UpdateWindow(hwnd);
        r.SetBackground(c.look);
        // GetUpdateRect returns nonzero while some part of the window waits to be painted; the
        // last argument keeps it from erasing the background.
        EXPECT_EQ(GetUpdateRect(hwnd, nullptr, FALSE) != FALSE, c.repaint) << c.look.ToString().Begin();
    }
    r.Close();
}

TEST(ImageCtrl, CentresTheImageAtItsOwnSize)
{
    ImageDraw d(10, 6);
    d.FillRect(0, 0, 10, 6, Red());
    ImageCtrl c;
    c.SetImage(d);
    EXPECT_EQ(c.GetMinSize(), Size(10, 6));
    EXPECT_EQ(c.GetStdSize(), Size(10, 6));
    c.SetRect(0, 0, 30, 21);
    Image m = PaintCtrl(c);
    // A 10 x 6 image in 30 x 21 starts at (30 - 10) / 2 = 10 across and (21 - 6) / 2 = 7 down, the
    // odd pixel going below. It covers 10 to 19 and 7 to 12, and the four Marker() probes lie just
    // outside each side.
    EXPECT_EQ(PixelAt(m, 10, 7), Red());
    EXPECT_EQ(PixelAt(m, 19, 12), Red());
    EXPECT_EQ(PixelAt(m, 9, 7), Marker());
    EXPECT_EQ(PixelAt(m, 20, 12), Marker());
    EXPECT_EQ(PixelAt(m, 10, 6), Marker());
    EXPECT_EQ(PixelAt(m, 10, 13), Marker());

    ImageCtrl empty;
    empty.SetRect(0, 0, 5, 5);
    EXPECT_EQ(PixelAt(PaintCtrl(empty), 2, 2), Marker());
}

TEST(Picture, TargetKeepsTheDrawingsAspectInEitherDirection)
{
    struct Case { Size drawing; bool keep; Size view; Rect target; };
    // For 2000000000 x 500000000 in a 100 x 100 view the height is 100 * 500000000 / 2000000000 =
    // 25 and the top (100 - 25) / 2 = 37, so the bottom is 62. The product is 50000000000, far
    // past an int, so the calculation needs a wider type.
    const Case cases[] = {
        { Size(20, 10), true,  Size(100, 100), Rect(0, 25, 100, 75) },     // wider: full width, centred vertically
        { Size(10, 20), true,  Size(100, 100), Rect(25, 0, 75, 100) },     // taller: full height, centred across
        { Size(10, 20), false, Size(100, 100), Rect(0, 0, 100, 100) },
        { Size(0, 0),   true,  Size(100, 60),  Rect(0, 0, 100, 60) },      // zero size: the whole view
        { Size(0, 10),  true,  Size(100, 60),  Rect(50, 0, 50, 60) },      // zero width: a zero-width target
        { Size(10, 0),  true,  Size(100, 60),  Rect(0, 30, 100, 30) },
        // Sides whose products with the view overflow an int.
        { Size(2000000000, 500000000), true, Size(100, 100), Rect(0, 37, 100, 62) },
        { Size(INT_MAX, INT_MAX),      true, Size(100, 60),  Rect(20, 0, 80, 60) },
        // Mixed signs, which only a damaged stream gives: kept inside the view.
        { Size(-1, INT_MIN),           true, Size(100, 60),  Rect(0, 0, 100, 60) },
    };
    for (const Case& c : cases) {
        Picture p;
        // Only the size is filled in, with no drawing content, because the target depends on the
        // size, keep_ratio and the view.
        p.drawing.size = c.drawing;
        p.keep_ratio = c.keep;
        Rect r = p.GetTargetRect(c.view);
        EXPECT_TRUE(r == c.target) << c.drawing.cx << "x" << c.drawing.cy << ": " << r.left << " " << r.top << " "
                                   << r.right << " " << r.bottom;
        // This holds for every case, the zero and negative sizes included: the target may shrink
        // to nothing but does not leave the view.
        EXPECT_TRUE(r.left >= 0 && r.right <= c.view.cx && r.top >= 0 && r.bottom <= c.view.cy);
    }
}

TEST(Picture, PaintsTheBackgroundThenTheDrawingInItsTarget)
{
    DrawingDraw rec(20, 10);
    rec.FillRect(0, 0, 20, 10, Red());
    Picture p;
    p.SetRect(0, 0, 40, 40);
    p.background = Blue();
    // With no drawing set yet the background alone has to cover the control.
    Image empty = PaintCtrl(p);
    EXPECT_EQ(PixelAt(empty, 20, 20), Blue());

    p.drawing = rec.GetResult();
    // The 20 x 10 drawing in a 40 x 40 control becomes 40 x 20 at top 10, so rows 10 to 29 are red
    // and rows 9 and 30 still show the background. keep_ratio is not set here, so these bands also
    // need the aspect to be kept by default.
    Image m = PaintCtrl(p);
    EXPECT_EQ(PixelAt(m, 20, 9), Blue());
    EXPECT_EQ(PixelAt(m, 20, 10), Red());
    EXPECT_EQ(PixelAt(m, 0, 29), Red());
    EXPECT_EQ(PixelAt(m, 20, 30), Blue());
}
