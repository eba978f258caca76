// Where the tab control puts things: each tab's picture, text and control from the style font, the
// strip, page area and scroll buttons, the horizontal scroll of a row wider than the control, the
// size for a page, and which tab lies under a point.
#include "widgets/TabCtrl.h"

#include "widgetcore/ParentCtrl.h"

#include "draw/ImageDisplays.h"
#include "draw/PixelBuffer.h"
#include "richtext/PlainOrRichText.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// Recomputes the tab control's layout from its style and font and compares it with what the
// control reports, so the expected positions follow whatever font is in use. The helpers supply
// the inputs: pictures and header controls of a given size, the width of an M as the spacing unit,
// and the measured text. The fixture gives each test a fresh 400 x 200 control, already laid out
// without a window. Tabs lie side by side from the style's margin, and scrolling shifts their x,
// which is why the scroll tests compare tab edges with TabsRight() and the margin.
Image Picture(int cx, int cy)
{
    PixelBuffer b(cx, cy);
    return Image(b);
}

const TabCtrlStyle& Style()
{
    return TabCtrl::DefaultStyle();
}

int M()
{
    return Style().font.CharWidth('M');
}

// INT_MAX as the width limit keeps the text from being wrapped, so this is its full width on one
// line.
Size TextSize(const char* text)
{
    return MeasurePlainOrRichText(text, Style().font, INT_MAX);
}

// A bare control with a size, enough to serve as a tab's header control.
struct Sized : ParentCtrl {
    Sized(int cx, int cy) { SetRect(0, 0, cx, cy); }
};

class TabGeometry : public testing::Test {
protected:
    TabCtrl tabs;

    void SetUp() override
    {
        tabs.SetRect(0, 0, 400, 200);
        tabs.Layout();
    }
};

TEST_F(TabGeometry, TabPartsFollowTheFontPictureAndControl)
{
    struct Case {
        const char* text;
        Size        picture;   // 0 x 0: none
        Size        header;    // 0 x 0: none
    };
    const Case cases[] = {
        {"Plain", Size(0, 0), Size(0, 0)},
        {"Picture", Size(16, 12), Size(0, 0)},
        {"\1[* Rich] text", Size(0, 0), Size(0, 0)},
        {"Control", Size(0, 0), Size(14, 10)},
        {"All", Size(9, 7), Size(12, 8)},
        {"", Size(0, 0), Size(0, 0)},
    };
    int u = M();
    // Both passes use the same tabs with the tested one at index 1, so its x must follow from the
    // first tab's right edge, whether it is selected or not.
    for (bool selectedCase : {false, true}) {
        for (const Case& c : cases) {
            tabs.Clear();
            tabs.AddTab("First");
            TabCtrl::Tab& t = tabs.AddTab(c.text);
            if (c.picture.cx)
                t.SetPicture(Picture(c.picture.cx, c.picture.cy));
            // The header lives for one pass of the loop while the tab control outlives it, so
            // Clear() below has to detach it before it is destroyed.
            Sized header(c.header.cx, c.header.cy);
            if (c.header.cx)
                t.SetHeaderCtrl(&header);
            tabs.Select(selectedCase ? 1 : 0);
            // A selected tab grows upwards: it starts at 0 and is taller by the extension's top,
            // while the others start below that extension. Both end on the same line, and the
            // parts are centred in the tab's own height.
            int y = selectedCase ? 0 : Style().selExtension.top;
            int cy = selectedCase ? Style().tabHeight + Style().selExtension.top : Style().tabHeight;
            SCOPED_TRACE(std::string(c.text) + (selectedCase ? " selected" : ""));
            int x = tabs.GetTab(0).Right();
            EXPECT_EQ(t.x, x);
            // Walks along the tab as the layout does. With u = 10, a 16 wide picture sits at x + 5
            // and the text at x + 26; a header starts 5 after the text and leaves 5 behind it. A
            // side without picture or header gets a whole u. For an odd u the halves round down,
            // so 9 gives 4 + 4 around a picture but 9 without one.
            int w = x;
            if (c.picture.cx) {
                EXPECT_EQ(t.picturePos, Point(x + u / 2, y + (cy - c.picture.cy) / 2));
                w += u / 2 + c.picture.cx + u / 2;
            }
            else
                w += u;
            Size ts = TextSize(c.text);
            if (ts.cx) {
                EXPECT_EQ(t.textPos, Point(w, y + (cy - ts.cy) / 2));
                w += ts.cx;
            }
            if (c.header.cx) {
                EXPECT_EQ(header.GetRect(), Rect(Point(w + u / 2, y + (cy - c.header.cy) / 2), c.header));
                EXPECT_EQ(header.GetParent(), &tabs);
                w += u / 2 + c.header.cx + u / 2;
            }
            else
                w += u;
            EXPECT_EQ(t.cx, w - x);
            tabs.Clear();
            EXPECT_EQ(header.GetParent(), nullptr) << "Clear detaches the header controls";
        }
    }
}

TEST_F(TabGeometry, StripPaneAndButtonsFromTheStyle)
{
    const TabCtrlStyle& st = Style();
    const Rect& e = st.paneEdge;
    const Rect& x = st.selExtension;
    // The bottom line of the tabs, where the 16 x 16 scroll buttons end as well.
    int c = x.top + st.tabHeight;
    EXPECT_EQ(tabs.GetStrip().GetRect(), Rect(0, 0, 400 - x.left - x.right, c + x.bottom));
    EXPECT_EQ(tabs.GetPane().GetRect(),
              Rect(e.left, st.tabHeight + e.top, 400 - e.right, 200 - e.bottom));
    EXPECT_EQ(tabs.GetOpaqueRect(), tabs.GetPane().GetRect());
    EXPECT_EQ(tabs.GetLeftButton().GetRect(), Rect(0, c - 16, 16, c));
    EXPECT_EQ(tabs.GetRightButton().GetRect(), Rect(400 - 16, c - 16, 400, c));
    EXPECT_FALSE(tabs.GetLeftButton().IsShown());
    EXPECT_FALSE(tabs.GetRightButton().IsShown()) << "no tabs, nothing to scroll";
    // The reverse of the pane rectangle above: adding the edges and the tab height to the pane's
    // own size gives back 400 x 200.
    EXPECT_EQ(tabs.SizeForPane(Size(100, 50)),
              Size(100 + e.left + e.right, 50 + st.tabHeight + e.top + e.bottom));
}

TEST_F(TabGeometry, RowWiderThanTheControlScrolls)
{
    for (int i = 0; i < 12; i++)
        tabs.AddTab("A rather long tab text");
    // The rest of the test needs a row that passes the end; it also guarantees that the search for
    // such a tab below stops by tab 11.
    ASSERT_GT(tabs.GetTab(11).Right(), tabs.TabsRight());
    EXPECT_EQ(tabs.GetScrollX(), 0);
    EXPECT_FALSE(tabs.GetLeftButton().IsShown());
    EXPECT_TRUE(tabs.GetRightButton().IsShown());

    tabs.ScrollTabIntoView(11);
    EXPECT_EQ(tabs.GetTab(11).Right(), tabs.TabsRight()) << "the last tab ends at the strip's end";
    EXPECT_GT(tabs.GetScrollX(), 0);
    EXPECT_TRUE(tabs.GetLeftButton().IsShown());
    EXPECT_FALSE(tabs.GetRightButton().IsShown());

    tabs.ScrollTabIntoView(0);
    EXPECT_EQ(tabs.GetScrollX(), 0);
    EXPECT_EQ(tabs.GetTab(0).x, Style().margin);

    // ScrollRight brings in the first tab that passes the end, ScrollLeft the last that starts
    // before the margin, one at a time.
    int first = 0;
    while (tabs.GetTab(first).Right() <= tabs.TabsRight())
        first++;
    tabs.ScrollRight();
    EXPECT_EQ(tabs.GetTab(first).Right(), tabs.TabsRight());
    // Remembers the offset after one step, so that a second step right followed by one left must
    // return to exactly this position.
    int after = tabs.GetScrollX();
    tabs.ScrollRight();
    EXPECT_GT(tabs.GetScrollX(), after);
    tabs.ScrollLeft();
    EXPECT_EQ(tabs.GetScrollX(), after);
    // Ends only because each ScrollLeft reduces the offset until it reaches 0.
    while (tabs.GetScrollX() > 0)
        tabs.ScrollLeft();
    EXPECT_EQ(tabs.GetTab(0).x, Style().margin);
    tabs.ScrollLeft();
    EXPECT_EQ(tabs.GetScrollX(), 0) << "nothing left to scroll";

    tabs.Select(8);
    EXPECT_LE(tabs.GetTab(8).Right(), tabs.TabsRight()) << "selecting scrolls the tab into view";
    EXPECT_GE(tabs.GetTab(8).x, Style().margin);

    // The widening comes after tab 8 was scrolled into view, so the layout must drop an offset
    // that the wider control no longer needs.
    tabs.SetRect(0, 0, 6000, 200);
    tabs.Layout();
    EXPECT_EQ(tabs.GetScrollX(), 0) << "a control wide enough for every tab does not scroll";
    EXPECT_FALSE(tabs.GetRightButton().IsShown());
}

TEST_F(TabGeometry, TabAtFindsTheTabUnderAPoint)
{
    tabs.AddTab("One");
    tabs.AddTab("Two");
    const TabCtrl::Tab& a = tabs.GetTab(0);
    const TabCtrl::Tab& b = tabs.GetTab(1);
    int h = Style().tabHeight;
    // Tabs are half open: x runs from the tab's left edge to Right() - 1, and y from 0 to
    // tabHeight - 1. A point outside every tab gives -1.
    struct Case {
        Point p;
        int   tab;
    } cases[] = {
        {Point(a.x, 5), 0},
        {Point(0, 5), 0},                 // left of the first tab still hits it
        {Point(a.Right() - 1, 5), 0},
        {Point(a.Right(), 5), 1},         // the boundary belongs to the next tab
        {Point(b.Right() - 1, h - 1), 1},
        {Point(b.Right(), 5), -1},        // right of the last tab
        {Point(a.x + 2, -1), -1},         // above the strip
        {Point(a.x + 2, h), -1},          // below the tab height
    };
    for (const Case& c : cases)
        EXPECT_EQ(tabs.TabAt(c.p), c.tab) << c.p.x << "," << c.p.y;
}

}
