// The size grip at a window's corner: its cursor and image only while the window can be sized (not
// fixed, not maximized), and its room as a frame. A real drag is not driven here: under Wine on a
// display without a window manager the system sizing loop the press starts never returns, neither
// for queued input nor for input from the X server.
#include "Pixels.h"
#include "PushDialog.h"

#include "draw/CtrlsImg.h"
#include "draw/DrawInterface.h"
#include "widgets/SizeGrip.h"
#include "widgets/StatusBar.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

class SizeGripWindow : public PushDialogTest {
protected:
    StatusBar status;

    void SetUp() override
    {
        w.AddFrame(status);
        w.SetSizeable();
        OpenDialog(300, 200);
    }

    SizeGrip& grip() { return status.Grip(); }
    Image GripPaint()
    {
        return PaintImage(grip().GetSize(), [&](Draw& d) { grip().Paint(d); });
    }
    Image ExpectedImage(bool shown)
    {
        Size sz = grip().GetSize();
        return PaintImage(sz, [&](Draw& d) {
            if (shown) {
                Image m = CtrlsImg::SizeGrip();
                d.PutImage(sz.cx - m.GetWidth(), sz.cy - m.GetHeight(), m);
            }
        });
    }
};

bool SameImage(const Image& a, const Image& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++)
            if (PixelAt(a, x, y) != PixelAt(b, x, y))
                return false;
    return true;
}

TEST_F(SizeGripWindow, CursorAndImageOnlyWhileSizeable)
{
    struct GripCase {
        const char* what;
        std::function<void(TopWindow&)> set;
        bool active;
    };
    const GripCase cases[] = {
        { "sizeable", [](TopWindow& t) { t.SetSizeable(); }, true },
        { "fixed", [](TopWindow& t) { t.SetSizeable(false); }, false },
        { "maximized", [](TopWindow& t) { t.SetSizeable(); t.Maximize(); }, false },
    };
    for (const GripCase& c : cases) {
        c.set(w);
        Settle();
        EXPECT_EQ(grip().IsActive(), c.active) << c.what;
        Image cursor = grip().CursorImage(Point(1, 1), 0);
        EXPECT_TRUE(cursor == (c.active ? Image::ResizeBottomRightCursor() : Image::ArrowCursor()))
            << c.what;
        EXPECT_TRUE(SameImage(GripPaint(), ExpectedImage(c.active))) << c.what;
    }
}

TEST_F(SizeGripWindow, FrameWidthAndPlace)
{
    EXPECT_EQ(grip().GetWidth(), 14);
    EXPECT_TRUE(grip().IsTransparent());
    EXPECT_FALSE(grip().IsWantFocus());
    Rect bar = status.GetScreenRect();
    Rect g = grip().GetScreenRect();
    EXPECT_EQ(g.right, bar.right);
    EXPECT_EQ(g.GetWidth(), 14);
}

}
