// ViewScroller in a real window: a view of coloured rows scrolled through a sequence of positions
// shows, at the end, exactly what a fresh paint of the final position shows.
#include "Pixels.h"
#include "PushDialog.h"

#include "draw/DrawInterface.h"
#include "widgets/ViewScroller.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

const int ROW = 7;

// Row r of the content in its own colour; the view shows the rows from `top` on.
class RowsView : public Ctrl {
public:
    int top = 0;
    int paints = 0;

    void Paint(Draw& w) override
    {
        paints++;
        Size sz = GetSize();
        for (int y = 0; y < sz.cy; y += ROW) {
            int r = top + y / ROW;
            w.FillRect(0, y, sz.cx, ROW, Color(r * 37 & 255, r * 91 & 255, r * 13 & 255));
        }
    }
};

class ViewScrollerWindow : public PushDialogTest {
protected:
    RowsView view;
    ViewScroller scroller;

    void SetUp() override
    {
        view.SetRect(10, 10, 120, 20 * ROW);
        w.AddChild(&view);
        OpenDialog(200, 200);
    }

    Image ViewPixels()
    {
        Image all = WindowPixels(w.GetHWND());
        Rect r = view.GetScreenView() - w.GetScreenView().TopLeft();
        ImageDraw d(r.GetSize());
        d.PutImage(0, 0, all, r);
        return d;
    }
};

TEST_F(ViewScrollerWindow, ScrolledPixelsEqualAFreshPaint)
{
    EXPECT_TRUE(IsNull(scroller.GetPos()));
    Rect area(Point(0, 0), view.GetSize());
    view.paints = 0;
    scroller.Scroll(view, area, 0, ROW);
    Settle();
    EXPECT_GE(view.paints, 1) << "the first call repaints the view";
    EXPECT_EQ(scroller.GetPos(), Point(0, 0));
    for (int top : { 1, 3, 2, 8, 5, 40, 39 }) {
        view.top = top;
        scroller.Scroll(view, area, top, ROW);
        Settle();
    }
    Image scrolled = ViewPixels();
    view.Refresh();
    Settle();
    Image fresh = ViewPixels();
    ASSERT_EQ(scrolled.GetSize(), fresh.GetSize());
    int differ = 0;
    for (int y = 0; y < fresh.GetHeight(); y++)
        for (int x = 0; x < fresh.GetWidth(); x++)
            differ += PixelAt(scrolled, x, y) != PixelAt(fresh, x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(scroller.GetPos(), Point(0, 39));
}

}
