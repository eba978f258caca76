// A dialog layout declared as a program declares one: its class holds the members, ApplyLayout places
// them (with one control that a class derived from the layout class holds) under a set zoom and under
// the measured one, in layout order with their layout ids, and sizes the window to the zoomed layout.
#include "TopWindows.h"

#include "widgetcore/Layout.h"
#include "widgetcore/ParentCtrl.h"

using namespace Jov;
using namespace JovTest;

namespace {

// Declares one layout of four items and checks it in two ways: as the base class of a window, and
// through its init function on a parent of another type. MEMBER items become members of the
// generated class, while the PLACED item must be supplied by name by whatever uses the layout.
// Placements are turned into pixels when the layout is applied, so the zoom, which is static state
// shared by the tests, has to be set before a panel is built.
#define TEST_PANEL_LAYOUT(ITEM)                                                              \
    ITEM(MEMBER, Ctrl, first, PlaceLeftZoomed(4, 100), PlaceTopZoomed(8, 20),                 \
         item.SetTip("first tip"); item.Disable();)                                          \
    ITEM(MEMBER, Ctrl, second, StretchHorzZoomed(110, 6), PlaceBottomZoomed(4, 22), )         \
    ITEM(PLACED, Ctrl, extra, PlaceHorzCenterZoomed(60, 10), PlaceTopZoomed(40, 12), )        \
    ITEM(MEMBER, ParentCtrl, third, PlaceRightZoomed(8, 30), StretchVertZoomed(64, 2), )

JOV_LAYOUT(TestPanelLayout, 220, 84, TEST_PANEL_LAYOUT)

class TestPanel : public WithTestPanelLayout<TopWindow> {
public:
    Ctrl extra;

    // The member extra is constructed before this body runs, so ApplyLayout finds it ready to be
    // placed among the others.
    TestPanel() { ApplyLayout(*this, "Panel"); }
};

// Each member's two placements, in layout units, as the layout gives them.
struct Placed {
    const char* id;
    int         align[2];
    int         a[2];
    int         b[2];
};

// Rows stand in child order. In each axis a is the offset, or the first margin of a stretch, and b
// the size, or the second margin: extra is declared with size 60 and offset 10, so it appears here
// as a = 10, b = 60.
const Placed placed[] = {
    {"first", {Ctrl::AxisPos::LEADING, Ctrl::AxisPos::LEADING}, {4, 8}, {100, 20}},
    {"second", {Ctrl::AxisPos::STRETCH, Ctrl::AxisPos::TRAILING}, {110, 4}, {6, 22}},
    {"extra", {Ctrl::AxisPos::CENTER, Ctrl::AxisPos::LEADING}, {10, 40}, {60, 12}},
    {"third", {Ctrl::AxisPos::TRAILING, Ctrl::AxisPos::STRETCH}, {8, 64}, {30, 2}},
};

int Zoom(int v, bool horz)
{
    return horz ? Ctrl::HorzLayoutZoom(v) : Ctrl::VertLayoutZoom(v);
}

class LayoutTest : public TopWindowTest {
protected:
    void TearDown() override
    {
        // A zero numerator makes the zoom be measured again, so that a zoom set by one test does
        // not reach the next.
        Ctrl::SetLayoutZoom(Size(0, 0), Size(0, 0));
        TopWindowTest::TearDown();
    }

    void CheckPanel(const char* zoom)
    {
        TestPanel panel;
        Size size = Ctrl::LayoutZoom(220, 84);
        EXPECT_EQ(WithTestPanelLayout<TopWindow>::GetLayoutSize(), size) << zoom;
        EXPECT_EQ(panel.GetMinSize(), size) << zoom;
        EXPECT_EQ(panel.GetRect(), Rect(0, 0, size.cx, size.cy)) << zoom;
        EXPECT_EQ(panel.GetTitle(), WString("Panel"));
        EXPECT_EQ(panel.GetLayoutId(), "TestPanelLayout");
        EXPECT_EQ(panel.first.GetTip(), "first tip") << "the item's statements ran";
        EXPECT_FALSE(panel.first.IsEnabled());
        Ctrl* c = panel.GetFirstChild();
        for (const Placed& p : placed) {
            ASSERT_TRUE(c) << p.id;
            EXPECT_EQ(c->GetLayoutId(), p.id) << zoom;
            Ctrl::AxisPos pos[2] = {c->GetHorzPos(), c->GetVertPos()};
            for (int axis = 0; axis < 2; axis++) {
                bool horz = axis == 0;
                EXPECT_EQ(pos[axis], Ctrl::AxisPos(p.align[axis], Zoom(p.a[axis], horz), Zoom(p.b[axis], horz)))
                    << p.id << " " << axis << " " << zoom;
            }
            c = c->GetNext();
        }
        // Null after the four rows shows that the layout added no further child.
        EXPECT_EQ(c, nullptr);
        EXPECT_EQ(&panel.extra, panel.first.GetNext()->GetNext()) << "the derived class's control in its place";

        panel.OpenMain();
        Size view = panel.GetRect().GetSize();
        EXPECT_EQ(view, size) << zoom;
        EXPECT_EQ(panel.first.GetRect(), Rect(Point(Zoom(4, true), Zoom(8, false)), Size(Zoom(100, true), Zoom(20, false))));
        // Each value is zoomed alone and then combined, because truncation makes a zoomed sum
        // differ: at 16/13, 4 and 22 give 4 + 27 = 31, but 26 gives 32. Under the set zoom this
        // rectangle is (133, 72) - (259, 99).
        EXPECT_EQ(panel.second.GetRect(),
                  Rect(Zoom(110, true), view.cy - Zoom(4, false) - Zoom(22, false), view.cx - Zoom(6, true),
                       view.cy - Zoom(4, false)));
        EXPECT_EQ(panel.extra.GetRect().left, Zoom(10, true) + (view.cx - Zoom(60, true)) / 2);
        EXPECT_EQ(panel.third.GetRect(),
                  Rect(view.cx - Zoom(8, true) - Zoom(30, true), Zoom(64, false), view.cx - Zoom(8, true),
                       view.cy - Zoom(2, false)));
    }
};

}

TEST_F(LayoutTest, AppliedUnderASetZoom)
{
    Ctrl::SetLayoutZoom(Size(120, 16), Size(99, 13));
    // Both quotients are truncated: 220 * 120 / 99 = 266 and 84 * 16 / 13 = 103.
    EXPECT_EQ(Ctrl::LayoutZoom(220, 84), Size(266, 103));
    CheckPanel("set zoom");
}

TEST_F(LayoutTest, AppliedUnderTheMeasuredZoom)
{
    Ctrl::SetLayoutZoom(Size(0, 0), Size(0, 0));
    CheckPanel("measured zoom");
}

// The init function alone, on a parent of another kind: the members are placed into it.
TEST_F(LayoutTest, InitFunctionPlacesTheMembersIntoAnyParent)
{
    WithTestPanelLayout<ParentCtrl> members;
    Ctrl extra;
    // The placed item is found by its member name, so a reference called extra serves as well as a
    // control.
    struct Holder {
        Ctrl& extra;
    } holder = {extra};
    ParentCtrl parent;
    InitTestPanelLayout(parent, members, holder);
    EXPECT_EQ(parent.GetLayoutId(), "TestPanelLayout");
    EXPECT_EQ(parent.GetChildCount(), 4);
    EXPECT_EQ(parent.GetFirstChild(), &members.first);
    EXPECT_EQ(parent.GetLastChild(), &members.third);
    EXPECT_EQ(extra.GetParent(), &parent);
}
