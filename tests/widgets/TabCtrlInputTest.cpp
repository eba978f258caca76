// The tab control and the tabbed dialog as a person meets them: real clicks on tabs (enabled,
// disabled, beside the row), Ctrl+Tab and Ctrl+Shift+Tab from inside a page and from elsewhere in the
// window, hot tracking under the pointer, and each button of a TabDlg ending its modal loop.
#include "PushDialog.h"

#include "widgets/EditValue.h"
#include "widgets/TabDlg.h"

#include "widgetcore/ParentCtrl.h"
#include "widgetcore/TopWindows.h"
#include "widgetcore/Windows.h"

using namespace Jov;
using namespace JovTest;

namespace {

// Plays real mouse and keyboard input into a tab control and a tabbed dialog and reads the outcome
// back from their state. The TabInput fixture builds three tabs and a button beside them before it
// opens the window; its tests aim at screen points worked out from the tab geometry, and let the
// window settle before they check. The TabDlg tests check size, button order and return codes on
// dialogs they build themselves. The modal test has to schedule its click before it calls Run,
// because Run does not return until a button ends the loop.
struct Page : ParentCtrl {
    EditString field;

    Page()
    {
        field.SetRect(10, 10, 120, 20);
        AddChild(&field);
    }
};

class TabInput : public PushDialogTest {
protected:
    TabCtrl tabs;
    Page    pages[3];
    Button  outside;
    int     actions = 0;

    void SetUp() override
    {
        tabs.SetRect(10, 10, 300, 180);
        tabs.AddTab(pages[0], "One");
        tabs.AddTab(pages[1], "Two");
        tabs.AddTab(pages[2], "Three");
        // The third tab starts disabled so that a click on it can be refused; the Ctrl+Tab test
        // enables it again.
        tabs.GetTab(2).Enable(false);
        tabs.OnAction = Fn([this] { actions++; });
        outside.SetLabel("Outside");
        outside.SetRect(10, 200, 90, 24);
        w.AddChild(&tabs);
        w.AddChild(&outside);
        // The pointer is parked off the window before it opens, so no tab starts out hot.
        MouseTo(Outside());
        OpenDialog(340, 240);
    }

    Point TabCenter(int i) const
    {
        // A tab's x and cx are relative to the control, so the control's screen corner is added.
        // With x 50 and cx 40 the point lies 70 from the left edge. Unselected tabs begin
        // selExtension.top below the control's top, hence that offset before half the tab height.
        const TabCtrl::Tab& t = tabs.GetTab(i);
        return tabs.GetScreenRect().TopLeft() +
               Point(t.x + t.cx / 2, tabs.GetStyle().selExtension.top + tabs.GetStyle().tabHeight / 2);
    }

    void Click(Point p)
    {
        // The move is settled before the press, so the control has already seen the pointer over
        // the tab when the button goes down.
        MouseTo(p);
        Settle();
        MouseButton(1, true);
        MouseButton(1, false);
        Settle();
    }

    void CtrlTab(bool shift)
    {
        // The modifiers go down before Tab and are released afterwards in reverse order, so none
        // stays held for the input that follows.
        KeyInput(VK_CONTROL, true);
        if (shift)
            KeyInput(VK_SHIFT, true);
        Tap(VK_TAB);
        if (shift)
            KeyInput(VK_SHIFT, false);
        KeyInput(VK_CONTROL, false);
        Settle();
    }
};

TEST_F(TabInput, ClickOnATabSelectsItAndRunsTheAction)
{
    Click(TabCenter(1));
    EXPECT_EQ(tabs.GetSelected(), 1);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(pages[1].IsShown());
    EXPECT_FALSE(pages[0].IsShown());

    Click(TabCenter(2));
    EXPECT_EQ(tabs.GetSelected(), 1) << "a disabled tab";
    Point beside = tabs.GetScreenRect().TopLeft() + Point(tabs.GetTab(2).Right() + 10, 8);
    Click(beside);
    EXPECT_EQ(tabs.GetSelected(), 1) << "right of the last tab";
    Click(tabs.GetScreenRect().TopLeft() + tabs.GetPane().GetRect().CenterPos(0, 0));
    EXPECT_EQ(tabs.GetSelected(), 1) << "in the page area";
    // Still 1 from the first click: a refused click must not run the action either.
    EXPECT_EQ(actions, 1);

    tabs.SetEditable(false);
    Click(TabCenter(0));
    EXPECT_EQ(tabs.GetSelected(), 1) << "read-only";
}

TEST_F(TabInput, CtrlTabCyclesAndTakesTheFocusAlongOnlyFromInside)
{
    // With the third tab disabled the cycle would skip it, and the wrap below would end elsewhere.
    tabs.GetTab(2).Enable(true);
    pages[0].field.SetFocus();
    Settle();
    CtrlTab(false);
    EXPECT_EQ(tabs.GetSelected(), 1);
    EXPECT_TRUE(pages[1].field.HasFocus()) << "the focus follows into the new page";
    EXPECT_EQ(actions, 1);
    // From tab 1 the first step back reaches tab 0 and the second wraps to tab 2.
    CtrlTab(true);
    CtrlTab(true);
    EXPECT_EQ(tabs.GetSelected(), 2) << "backwards, wrapping";
    EXPECT_TRUE(pages[2].field.HasFocus());

    outside.SetFocus();
    Settle();
    CtrlTab(false);
    EXPECT_EQ(tabs.GetSelected(), 0) << "a key the window left over still reaches the tabs";
    EXPECT_TRUE(outside.HasFocus()) << "the focus was not inside, so it stays";
}

TEST_F(TabInput, HotTabFollowsThePointer)
{
    MouseTo(TabCenter(1));
    Settle();
    EXPECT_EQ(tabs.GetHot(), 1);
    MouseTo(TabCenter(0));
    Settle();
    EXPECT_EQ(tabs.GetHot(), 0);
    MouseTo(Outside());
    Settle();
    EXPECT_EQ(tabs.GetHot(), -1);

    tabs.SetEditable(false);
    MouseTo(TabCenter(1));
    Settle();
    EXPECT_EQ(tabs.GetHot(), -1) << "read-only";
}

class TabDlgTest : public TopWindowTest {
protected:
    // One page is the widest and the other the tallest, so neither alone gives the dialog's size:
    // the larger of 260 and 90 by the larger of 60 and 140 is 260 x 140.
    Page small, large;

    void SetUp() override
    {
        TopWindowTest::SetUp();
        small.SetRect(0, 0, 260, 60);
        large.SetRect(0, 0, 90, 140);
    }
};

TEST_F(TabDlgTest, SizesItselfToItsLargestPage)
{
    TabDlg d;
    d.AddPage(small, "Small");
    d.AddPage(large, "Large");
    EXPECT_EQ(d.GetPageSize(), Size(260, 140));
    EXPECT_EQ(d.GetRect().GetSize(), d.tabCtrl.SizeForPane(Size(260, 140)) + Ctrl::LayoutZoom(8, 40));
    EXPECT_EQ(d.tabCtrl.GetCount(), 2);
    EXPECT_EQ(small.GetHorzPos(), Ctrl::AxisPos::Stretch(0, 0)) << "pages fill the page area";
}

TEST_F(TabDlgTest, CloseAloneUntilTheFirstAddedButton)
{
    TabDlg d;
    EXPECT_EQ(d.closeButton.GetParent(), &d);
    EXPECT_EQ(d.okButton.GetParent(), nullptr);
    d.AddButton(d.applyButton);
    d.AddButton(d.okButton);
    d.AddButton(d.cancelButton);
    EXPECT_EQ(d.closeButton.GetParent(), nullptr);
    // Each button goes just after the tab control, so the last one placed comes first.
    std::vector<Ctrl*> order;
    for (Ctrl* c = d.GetFirstChild(); c; c = c->GetNext())
        order.push_back(c);
    std::vector<Ctrl*> expected = {&d.tabCtrl, &d.okButton, &d.cancelButton, &d.applyButton};
    EXPECT_EQ(order, expected);
    // Trailing offsets follow the order of adding: Apply at 4, Cancel at 76, OK at 148, each 64
    // wide with a gap of 8, all before zooming.
    int x = 4;
    for (Button* b : {&d.applyButton, &d.cancelButton, &d.okButton}) {
        EXPECT_EQ(b->GetHorzPos(), Ctrl::AxisPos::Trailing(Ctrl::HorzLayoutZoom(x), Ctrl::HorzLayoutZoom(64)));
        x += 72;
    }
}

TEST_F(TabDlgTest, EachButtonEndsTheLoopWithItsCode)
{
    struct Row {
        const char* name;
        int         code;
    } rows[] = {{"OK", 1}, {"Cancel", 2}, {"Apply", 6}, {"Close", 9999}};
    for (const Row& r : rows) {
        TabDlg d;
        d.AddPage(small, "Small");
        Button* target = &d.closeButton;
        // The Close row adds no buttons, since the first one added would take closeButton out of
        // the dialog.
        if (r.code != 9999) {
            Button* b[] = {&d.okButton, &d.cancelButton, &d.applyButton};
            for (Button* x : b)
                d.AddButton(*x);
            target = r.code == 1 ? &d.okButton : r.code == 2 ? &d.cancelButton : &d.applyButton;
        }
        EXPECT_EQ(target->GetLabel(), r.name);
        LoopGuard guard;
        After(150, [&] {
            MouseTo(CenterOf(*target));
            // Handles the pointer move inside the modal loop before the press arrives.
            Drain();
            MouseButton(1, true);
            MouseButton(1, false);
        });
        EXPECT_EQ(d.Run(), r.code) << r.name;
        EXPECT_FALSE(guard.fired);
        d.Close();
    }
}

}
