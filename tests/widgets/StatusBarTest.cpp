// The status bar in its window's frame: its height from the font, no room while hidden, the grip at
// its right end, the two-pixel top edge, and the bar's look under its fields; and a real window with
// a scrolled view (both bars and the corner box) above a status bar.
#include "Pixels.h"
#include "PushDialog.h"
#include "ScrollBarSupport.h"
#include "SkinSupport.h"

#include "draw/DrawInterface.h"
#include "widgets/ScrollBars.h"
#include "widgets/StatusBar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// Checks the status bar at two levels: as a frame of a plain Ctrl without a window, where
// rectangles and sizes are compared, and in a real dialog, where pixels are read back. As a frame
// the bar takes its height from the bottom of its parent, and it carries two frames of its own,
// the top edge and the grip, which reduce its view in turn. The dialog fixture puts scrolled
// content above the bar, so that each part can be told by its colour.
TEST(StatusBarFrame, HeightFromTheFontAndNoRoomWhileHidden)
{
    Ctrl window;
    window.SetRect(0, 0, 300, 200);
    StatusBar bar;
    int h = std::max(Draw::StandardFontHeight() + 5, 21);
    EXPECT_EQ(bar.GetHeight(), h);
    window.AddFrame(bar);
    EXPECT_EQ(bar.GetRect(), RectC(0, 200 - h, 300, h));
    EXPECT_EQ(window.GetSize(), Size(300, 200 - h));
    bar.Hide();
    window.Relayout();
    EXPECT_EQ(window.GetSize(), Size(300, 200));
    // FrameAddSize adds to the size passed in. The same variable goes through both calls, so the
    // final 30 shows that the hidden bar added nothing and the visible one its height once.
    Size sz(0, 0);
    bar.FrameAddSize(sz);
    EXPECT_EQ(sz, Size(0, 0));
    bar.Show();
    // The new height has to reach the window's layout without a Relayout() from here: the top
    // moves to 200 - 30 = 170.
    bar.SetHeight(30);
    EXPECT_EQ(bar.GetRect(), RectC(0, 170, 300, 30));
    bar.FrameAddSize(sz);
    EXPECT_EQ(sz, Size(0, 30));
}

TEST(StatusBarFrame, GripAtTheRightEndBelowTheTopEdge)
{
    Ctrl window;
    window.SetRect(0, 0, 300, 200);
    StatusBar bar;
    window.AddFrame(bar);
    int h = bar.GetHeight();
    // The order of the frames decides the geometry. The top edge comes first and takes two rows
    // over the full width, so the grip gets only the h - 2 rows below it, and the view loses 14
    // columns to the grip.
    ASSERT_EQ(bar.GetFrameCount(), 2);
    EXPECT_EQ(&bar.GetFrame(0), static_cast<CtrlFrame*>(&bar.GetTopFrame()));
    EXPECT_EQ(&bar.GetFrame(1), static_cast<CtrlFrame*>(&bar.Grip()));
    EXPECT_EQ(bar.Grip().GetParent(), &bar);
    EXPECT_EQ(bar.Grip().GetRect(), RectC(300 - 14, 2, 14, h - 2));
    EXPECT_EQ(bar.GetSize(), Size(300 - 14, h - 2));
    Size sz(0, 0);
    bar.GetTopFrame().FrameAddSize(sz);
    EXPECT_EQ(sz, Size(0, 2));
}

TEST(StatusBarFrame, TopEdgeAndBackgroundInTheBarsLook)
{
    DistinctLookColors colors;
    StatusBar bar;
    bar.SetRect(0, 0, 300, bar.GetHeight());
    bar.Set("");
    ASSERT_EQ(StatusBar::DefaultStyle().look, Value(LookFace()));
    // DrawCtrl is used rather than Paint because the top edge is a frame of the bar, outside what
    // its Paint covers. Column 100 is well left of the grip, which starts at 286.
    Image m = PaintImage(Size(300, bar.GetHeight()), [&](Draw& w) { bar.DrawCtrl(w); });
    EXPECT_EQ(PixelAt(m, 100, 0), LookFace());
    EXPECT_EQ(PixelAt(m, 100, 1), LookFace());
    EXPECT_EQ(PixelAt(m, 100, bar.GetHeight() / 2), LookFace()) << "the view under the fields";
}

}

namespace {

// Fills just its view with the paper colour, so a face-coloured pixel inside its rectangle comes
// from the scroll bars or their corner box.
class ScrolledContent : public Ctrl {
public:
    ScrollBars bars;

    ScrolledContent() { AddFrame(bars); }
    void Paint(Draw& w) override { w.FillRect(Rect(Point(0, 0), GetSize()), LookPaper()); }
};

class BarsAndStatusWindow : public PushDialogTest {
protected:
    // The standard skin's plain faces, whatever skin the process or an earlier test applied.
    SkinRun         skin{ApplyStandardSkin};
    ScrolledContent content;
    StatusBar       status;

    void SetUp() override
    {
        content.SetRect(0, 0, 320, 200);
        // An extent of 400 x 400 is larger than the 320 x 200 control both ways, so both bars
        // show, and with them the corner box.
        content.bars.Set(Point(0, 0), Size(100, 100), Size(400, 400));
        w.AddChild(&content);
        w.AddFrame(status);
        w.SetSizeable();
        status.Set("Ready");
        // The bar's height is added so that the content's 200 rows stay clear of it.
        OpenDialog(320, 200 + status.GetHeight());
    }
};

TEST_F(BarsAndStatusWindow, BarsBoxAndStatusBarEachPaintTheirPart)
{
    // The probes below distinguish the parts only by face and paper, so equal colours would prove
    // nothing.
    ASSERT_NE(LookFace(), LookPaper());
    Settle();
    ASSERT_TRUE(content.bars.x.IsShown());
    ASSERT_TRUE(content.bars.y.IsShown());
    Image m = WindowPixels(w.GetHWND());
    // Subtracting the view's screen position turns screen rectangles into positions in the
    // captured image.
    Point origin = w.GetScreenView().TopLeft();
    Rect box = content.bars.GetBox()->GetScreenRect() - origin;
    EXPECT_EQ(PixelAt(m, box.CenterPos(0, 0).x, box.CenterPos(0, 0).y), LookFace()) << "the corner box";
    Rect bar = status.GetScreenRect() - origin;
    EXPECT_EQ(PixelAt(m, bar.left + 40, bar.top), LookFace()) << "the status bar's top edge";
    Rect grip = status.Grip().GetScreenRect() - origin;
    // The grip's picture is not compared; one pixel that differs from the face is enough to show
    // that it was painted.
    int gripInk = 0;
    for (int y = grip.top; y < grip.bottom; y++)
        for (int x = grip.left; x < grip.right; x++)
            gripInk += PixelAt(m, x, y) != LookFace();
    EXPECT_GT(gripInk, 0) << "the grip image";
    Rect content_ = content.GetScreenView() - origin;
    EXPECT_EQ(PixelAt(m, content_.left + 5, content_.top + 5), LookPaper()) << "the view";
}

}
