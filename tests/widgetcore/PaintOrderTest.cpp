// The order in which a window area is painted and where each control paints: frames from the
// outermost in, the children of the frame area, the view, the children of the view from the lowest;
// each with its own origin and clip; and the control painting starts at.
#include "Painting.h"

#include "draw/ImageCache.h"
#include "draw/ImageColorOps.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Builds small trees of recording controls and frames, paints them and compares the order of the
// records, the clip each paint had and the resulting pixels. Except where pending refreshes are
// tested, no window is opened: a control is given a rectangle and painted straight into an image,
// whose grey ground marks what was left untouched. Positions in the log are window coordinates, so
// a child's rectangle has to be shifted by its parent's view before it is compared.
typedef std::vector<std::string> Order;

// Paints the area r of top's window into an image of top's size, directly (no buffers), the image
// clipped to the area as a paint message's device context is.
Image PaintDirect(Ctrl& top, const Rect& r)
{
    // With buffering on, a control could paint into a buffer with a clip of its own, and the log
    // would not show the clip of this image. The old setting returns when the function ends.
    BufferingSwitch off(false);
    // The image takes its size from the control's rectangle, so SetRect must be called on top
    // beforehand.
    Size sz = top.GetRect().GetSize();
    ImageDraw image(sz.cx, sz.cy);
    image.FillRect(0, 0, sz.cx, sz.cy, Color(128, 128, 128));
    // Clipped only after the grey fill; the other way round, pixels outside the area would never
    // get the grey that tests look for.
    image.ClipTo(r);
    top.PaintWindowArea(image, r);
    return image;
}

}

TEST(PaintOrder, FramesOutermostFirstThenFrameChildrenViewAndChildrenLowestFirst)
{
    PaintLog log;
    PaintFrame outer(log, "outer", Color(0, 0, 0), 2);
    PaintFrame inner(log, "inner", Color(0, 0, 128), 3);
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe side(log, "side", Color(255, 255, 0));
    PaintProbe a(log, "a", Color(255, 0, 0));
    PaintProbe b(log, "b", Color(0, 255, 0));
    top.BackPaint(0);
    top.AddFrame(outer);
    // The frame added first is the outermost: outer takes 2 pixels and inner the next 3, so the
    // view starts at (5, 5).
    top.AddFrame(inner);
    top.AddChild(&a);
    top.AddChild(&side);
    top.AddChild(&b);
    top.SetRect(300, 300, 120, 80);
    // SetFrameRect makes side a frame child, placed in window coordinates over both left borders.
    // It is therefore painted before the view, although it was added between a and b.
    side.SetFrameRect(0, 20, 5, 10);
    a.SetRect(10, 10, 40, 30);
    b.SetRect(30, 20, 40, 30);

    Image image = PaintDirect(top, Rect(0, 0, 120, 80));
    EXPECT_EQ(log.Order(), (Order{"outer FramePaint", "inner FramePaint", "side Paint", "top Paint", "a Paint",
                                  "b Paint"}));
    // Each paints at its own place, the later over the earlier.
    struct PixelCase { int x, y; Color c; const char* what; };
    const PixelCase pixels[] = {
        {0, 0, Color(0, 0, 0), "outer frame"},        {3, 3, Color(0, 0, 128), "inner frame"},
        {2, 25, Color(255, 255, 0), "side over both frames"}, {6, 6, Color(255, 255, 255), "view"},
        {15, 15, Color(255, 0, 0), "a"},              {40, 30, Color(0, 255, 0), "b over a"},
        {119, 79, Color(0, 0, 0), "outer frame's far corner"},
    };
    for (const PixelCase& p : pixels)
        EXPECT_EQ(PixelAt(image, p.x, p.y), p.c) << p.what;
    // Clips: each view, the children cut by the parent's view.
    EXPECT_EQ(log.Box("top Paint"), Rect(5, 5, 115, 75));
    // The view's offset of 5 is added to a's rectangle: (10, 10, 40 x 30) becomes 15 to 55 across
    // and 15 to 45 down.
    EXPECT_EQ(log.Box("a Paint"), Rect(15, 15, 55, 45));
    EXPECT_EQ(log.Box("b Paint"), Rect(35, 25, 75, 55));
    EXPECT_EQ(log.Box("side Paint"), Rect(0, 20, 5, 30));
}

TEST(PaintOrder, ChildrenArePaintedOnlyWhereTheAreaAndTheParentsViewReach)
{
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe a(log, "a", Color(255, 0, 0));
    PaintProbe out(log, "out", Color(0, 0, 255));
    PaintProbe hidden(log, "hidden", Color(0, 255, 0));
    top.BackPaint(0);
    top.AddChild(&a);
    top.AddChild(&out);
    top.AddChild(&hidden);
    top.SetRect(300, 300, 100, 60);
    a.SetRect(10, 10, 30, 30);
    // Reaches 30 pixels past the view on the right and 50 - 20 = 30 below, so its clip is cut to
    // (80, 40) - (100, 60).
    out.SetRect(80, 40, 50, 50);
    hidden.SetRect(0, 0, 100, 60);
    hidden.Hide();

    // The area starts at x 50 and a ends at x 40, so a is skipped altogether.
    Image image = PaintDirect(top, Rect(50, 0, 100, 60));
    EXPECT_EQ(log.Order(), (Order{"top Paint", "out Paint"}));
    EXPECT_EQ(log.Box("top Paint"), Rect(50, 0, 100, 60));
    EXPECT_EQ(log.Box("out Paint"), Rect(80, 40, 100, 60));
    EXPECT_EQ(PixelAt(image, 20, 20), Color(128, 128, 128)) << "outside the area nothing is painted";
}

TEST(PaintOrder, ATransparentParentKeepsFrameChildrenOutOfItsView)
{
    for (bool transparent : {false, true}) {
        PaintLog log;
        PaintFrame border(log, "border", Color(0, 0, 0), 10);
        PaintProbe top(log, "top", Color(255, 255, 255));
        PaintProbe corner(log, "corner", Color(255, 0, 0));
        top.BackPaint(0);
        top.Transparent(transparent);
        top.AddFrame(border);
        top.AddChild(&corner);
        top.SetRect(300, 300, 100, 60);
        // The border is 10 wide and corner 30 x 30, so corner reaches 20 pixels into the view from
        // its top-left. An opaque view paints over that part afterwards; a transparent one might
        // let it show through.
        corner.SetFrameRect(0, 0, 30, 30);

        PaintDirect(top, Rect(0, 0, 100, 60));
        HRGN view = CreateRectRgn(10, 10, 90, 50);
        // CombineRgn needs an existing region as its destination; the empty one here is only a
        // holder for the result.
        HRGN both = CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(log.Count("corner Paint"), 1);
        // Record 0 is the border's FramePaint and record 1 is corner, which as a frame child comes
        // before the view.
        int kind = CombineRgn(both, log.records[1].area, view, RGN_AND);
        EXPECT_EQ(kind == NULLREGION, transparent) << "transparent " << transparent;
        DeleteObject(view);
        DeleteObject(both);
    }
}

TEST(PaintOrder, OverflowWidensTheViewsClipAndHiddenFrameChildrenAreSkipped)
{
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe wide(log, "wide", Color(255, 0, 0));
    PaintProbe gone(log, "gone", Color(0, 0, 255));
    wide.overflow = 4;
    top.BackPaint(0);
    top.AddChild(&wide);
    top.AddChild(&gone);
    top.SetRect(300, 300, 100, 60);
    wide.SetRect(20, 20, 30, 20);
    gone.SetFrameRect(0, 0, 10, 10);
    gone.Hide();

    PaintDirect(top, Rect(0, 0, 100, 60));
    EXPECT_EQ(log.Order(), (Order{"top Paint", "wide Paint"}));
    // The overflow of 4 is added on each side: 20 to 50 across becomes 16 to 54, and 20 to 40 down
    // becomes 16 to 44.
    EXPECT_EQ(log.Box("wide Paint"), Rect(16, 16, 54, 44));
}

TEST(PaintOrder, PaintingStartsAtTheDeepestOpaqueControlCoveringTheArea)
{
    // a (opaque) holds a1; b (transparent) holds b1; c is overlapped by the later transparent d; e
    // reaches out of the view's left edge over c.
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe a(log, "a", Color(255, 0, 0)), a1(log, "a1", Color(128, 0, 0));
    PaintProbe b(log, "b", Color(0, 255, 0)), b1(log, "b1", Color(0, 128, 0));
    PaintProbe c(log, "c", Color(0, 0, 255)), d(log, "d", Color(0, 0, 128));
    PaintProbe e(log, "e", Color(255, 0, 255));
    b.Transparent();
    d.Transparent();
    top.BackPaint(0);
    // The order of adding is the order from lowest to highest, which puts d and e above c.
    for (Ctrl* q : {&a, &b, &c, &d, &e})
        top.AddChild(q);
    a.AddChild(&a1);
    b.AddChild(&b1);
    top.SetRect(300, 300, 300, 200);
    a.SetRect(10, 10, 100, 100);
    a1.SetRect(10, 10, 50, 50);
    b.SetRect(150, 10, 100, 100);
    b1.SetRect(10, 10, 40, 40);
    c.SetRect(10, 150, 100, 40);
    d.SetRect(60, 150, 100, 40);
    // Spans x -20 to 30 and y 160 to 180, so it covers the area (15, 165) - (25, 175) and is
    // opaque. It is still not chosen, because it sticks out of the view, and c beneath it is not
    // chosen either, so painting starts at top.
    e.SetRect(-20, 160, 50, 20);

    struct FindCase {
        const char* what;
        Rect        area;        // window coordinates
        Ctrl*       found;
        const char* first;       // the first control painted
    };
    // An area must lie wholly within one control to start there. a1 spans 20 to 70 in the window
    // and holds 25 to 35; the area from x 100 to 160 leaves a at 110, so it falls back to top.
    const FindCase cases[] = {
        {"inside a1", Rect(25, 25, 35, 35), &a1, "a1 Paint"},
        {"inside a beside a1", Rect(80, 80, 90, 90), &a, "a Paint"},
        {"inside b1 of the transparent b", Rect(165, 25, 175, 35), &b1, "b1 Paint"},
        {"inside b beside b1", Rect(220, 80, 230, 90), nullptr, "top Paint"},
        {"inside c alone", Rect(35, 155, 55, 185), &c, "c Paint"},
        {"c under the later transparent d", Rect(70, 155, 90, 165), nullptr, "top Paint"},
        {"c under e reaching out of the view", Rect(15, 165, 25, 175), nullptr, "top Paint"},
        {"across a and b", Rect(100, 20, 160, 30), nullptr, "top Paint"},
        {"nothing but the view", Rect(260, 120, 290, 140), nullptr, "top Paint"},
    };
    // FindOpaqueChild takes screen coordinates and PaintWindowArea window coordinates, so the same
    // area is shifted for the search only.
    Point screen = top.GetScreenRect().TopLeft();
    for (const FindCase& k : cases) {
        EXPECT_EQ(top.FindOpaqueChild(k.area + screen), k.found) << k.what;
        log.Clear();
        PaintDirect(top, k.area);
        ASSERT_FALSE(log.records.empty()) << k.what;
        // The first record has to be the control found, which shows that nothing beneath it was
        // painted needlessly.
        EXPECT_EQ(log.records[0].what, k.first) << k.what;
    }
}

TEST(PaintOrder, PaintingClearsEveryPendingWholeViewRefresh)
{
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe child(log, "child", Color(255, 0, 0));
    top.AddChild(&child);
    child.SetRect(10, 10, 30, 30);
    HWND hwnd = OpenWindow(top, Rect(300, 300, 400, 360));
    ASSERT_TRUE(hwnd);
    ASSERT_TRUE(PaintedWithin(hwnd));
    // Installed after the first paint, so that invalidations from opening the window are not
    // counted.
    NativeSpies spies;
    child.Refresh();
    child.Refresh();
    // The second Refresh adds nothing while the first is still pending.
    EXPECT_EQ(spies.Count("invalidate"), 1);
    // A paint of only part of the window still ends every pending whole-view refresh.
    ImageDraw image(100, 60);
    // The area ends at 5 and child starts at 10, so child itself is not painted. Its pending mark
    // must go all the same, or the next Refresh would be dropped.
    top.PaintWindowArea(image, Rect(0, 0, 5, 5));
    child.Refresh();
    EXPECT_EQ(spies.Count("invalidate"), 2);
}

TEST(PaintOrder, APaintEndsAGenerationOfTheMadeImageCache)
{
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    top.SetRect(0, 0, 20, 20);
    PixelBuffer b(4, 4);
    // The returned image is not needed; the call is made for the entry it leaves in the cache.
    MakeCachedImage(Image(b), Grayscale);
    ASSERT_GT(ImageCache().GetNewSize(), 0);
    PaintDirect(top, Rect(0, 0, 20, 20));
    // Only the size of the new generation is checked; whether the image can still be found in the
    // cache is left open.
    EXPECT_EQ(ImageCache().GetNewSize(), 0);
}
