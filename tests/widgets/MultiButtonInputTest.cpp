// MultiButton as a person meets it: real clicks on side buttons and on the value area (the push
// after a pressed paint that reached the screen, the click on release), disabled buttons, tips
// following the pointer, presses by program, a trivial control, a push callback that clears the
// buttons under the mouse, and the frame form around an edit field.
#include "PushDialog.h"

#include "widgets/EditField.h"
#include "widgets/MultiButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// Records the state of part 0 and of the value area at every paint.
class PaintedMultiButton : public MultiButton {
public:
    // Both lists grow by one entry at every paint, oldest first, so a test can ask what was on the
    // screen when a callback ran, and not just what state the control reports now.
    std::vector<int> states, mainStates;

    void Paint(Draw& w) override
    {
        // The states are read before the base class paints. -1 marks a paint with no buttons,
        // where there is no part 0 to ask; LastState gives the same -1 when nothing has been
        // painted yet.
        states.push_back(GetButtonCount() ? PartState(0) : -1);
        mainStates.push_back(PartState(-1));
        MultiButton::Paint(w);
    }
    int LastState() const { return states.empty() ? -1 : states.back(); }
};

// Button 0 carries the push and click callbacks and a tip, button 1 has just a label, and the
// value area has no callbacks until a test calls MainCallbacks. That call changes what a click on
// the value area does, so tests make it after checking the silent case.
class MultiButtonInput : public PushDialogTest {
protected:
    PaintedMultiButton mb;
    Button             other;
    int                pushes = 0, clicks = 0, mainPushes = 0, mainClicks = 0;
    int                stateAtPush = -1;
    Rect               rectAtPush;

    void SetUp() override
    {
        mb.SetRect(20, 20, 200, 24);
        other.SetRect(20, 100, 80, 24);
        w.AddChild(&mb);
        w.AddChild(&other);
        MultiButton::SideButton& b = mb.AddButton().SetWidth(24);
        b.SetTip("drop");
        b.OnPush = Fn([this] {
            pushes++;
            // This takes the last painted state, not the current one, so a 2 here proves that the
            // pressed look was painted before the push callback ran.
            stateAtPush = mb.LastState();
            rectAtPush = mb.GetPushRect();
        });
        b.OnClick = Fn([this] { clicks++; });
        mb.AddButton().SetWidth(24).SetLabel("...");
        mb.SetOwnTip("value");
        // The pointer is moved away before the dialog opens, so that the window does not appear
        // under it and start with a hot part.
        MouseTo(Outside());
        OpenDialog();
    }

    void MainCallbacks()
    {
        mb.OnPush = Fn([this] { mainPushes++; });
        mb.OnClick = Fn([this] { mainClicks++; });
    }

    Point ButtonCenter(int i)
    {
        // ButtonSpan fills x and cx relative to the control's view, so the view's screen position
        // is added to get a point for the mouse.
        int x, cx;
        mb.ButtonSpan(i, x, cx);
        return mb.GetScreenView().TopLeft() + Point(x + cx / 2, mb.GetSize().cy / 2);
    }

    // From outside the control, so that the move reports the part under the pointer afresh.
    void ClickAt(Point p)
    {
        MouseTo(Outside());
        Settle();
        MouseTo(p);
        Settle();
        MouseButton(1, true);
        Settle();
        MouseButton(1, false);
        Settle();
    }
};

TEST_F(MultiButtonInput, APressPaintsThePressedLookThenPushesAndTheReleaseClicks)
{
    MouseTo(ButtonCenter(0));
    Settle();
    MouseButton(1, true);
    Settle();
    // The button is still held down here: the push has run and the click has to wait for the
    // release.
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stateAtPush, 2);
    int x, cx;
    mb.ButtonSpan(0, x, cx);
    int border = MultiButton::DefaultStyle().border;
    Point org = mb.GetScreenView().TopLeft();
    // The push rectangle has the button's full width but leaves out the border above and below.
    // With a border of 1 and a height of 24 it runs from y 1 to y 23, then moves to screen
    // coordinates.
    EXPECT_EQ(rectAtPush, Rect(x, border, x + cx, mb.GetSize().cy - border) + org);
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(clicks, 1);
    // The pointer still rests on the button after the release, so the last paint shows the hot
    // state 1 and not the normal state 0.
    EXPECT_EQ(mb.LastState(), 1);
}

TEST_F(MultiButtonInput, DisabledButtonsAndPlacesWithoutAPartRunNothing)
{
    mb.GetButton(0).Enable(false);
    ClickAt(ButtonCenter(0));
    ClickAt(mb.GetScreenView().TopLeft() + Point(40, 10));   // the value area, no callbacks, no main
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(IsNull(mb.GetPushRect()));

    // The value area with its own callbacks reports the whole control as pushed.
    MainCallbacks();
    ClickAt(mb.GetScreenView().TopLeft() + Point(40, 10));
    EXPECT_EQ(mainPushes, 1);
    EXPECT_EQ(mainClicks, 1);
    EXPECT_EQ(mb.GetPushRect(), mb.GetScreenRect());
}

TEST_F(MultiButtonInput, TheTipFollowsTheButtonUnderThePointer)
{
    MouseTo(ButtonCenter(0));
    Settle();
    EXPECT_EQ(mb.GetTip(), "drop");
    MouseTo(ButtonCenter(1));      // a button without a tip: the control's own
    Settle();
    EXPECT_EQ(mb.GetTip(), "value");
    MouseTo(mb.GetScreenView().TopLeft() + Point(40, 10));
    Settle();
    EXPECT_EQ(mb.GetTip(), "value");
}

TEST_F(MultiButtonInput, PressButtonShowsThePressedLookBetweenPushAndClick)
{
    int clickState = -1;
    std::chrono::steady_clock::time_point pushTime, clickTime;
    // The new callbacks replace those of SetUp but keep counting in the same members. They may
    // capture locals by reference because PressButton runs both before it returns.
    mb.GetButton(0).OnPush = Fn([&] { pushTime = std::chrono::steady_clock::now(); pushes++; });
    mb.GetButton(0).OnClick = Fn([&] {
        clickTime = std::chrono::steady_clock::now();
        clickState = mb.LastState();
        clicks++;
    });
    mb.PressButton(0);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickState, 2);
    // The push and the click must lie at least 45 ms apart, which keeps the pressed look on the
    // screen for a moment. The steady clock is used because it does not jump when the system time
    // is set.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(clickTime - pushTime).count(), 45);
    // No Settle comes before this check, so PressButton itself must have painted the normal look
    // again. INT_MIN means that no part is hot.
    EXPECT_EQ(mb.LastState(), 0);
    EXPECT_EQ(mb.GetHot(), INT_MIN);

    MainCallbacks();
    // Earlier paints are dropped, so that front is the first paint PressMain causes (pressed, 2)
    // and back the last one (normal, 0). The size check below keeps both calls off an empty
    // vector.
    mb.mainStates.clear();
    mb.PressMain();
    EXPECT_EQ(mainPushes, 1);
    EXPECT_EQ(mainClicks, 1);
    ASSERT_GE(mb.mainStates.size(), 2u);
    EXPECT_EQ(mb.mainStates.front(), 2);
    EXPECT_EQ(mb.mainStates.back(), 0);
}

TEST_F(MultiButtonInput, ATrivialControlPushesItsOneButtonFromAnywhere)
{
    mb.RemoveButton(1);
    ASSERT_TRUE(mb.IsTrivial());
    // The point lies near the left end, far from the 24 pixel button at the right, and still
    // reaches button 0.
    ClickAt(mb.GetScreenView().TopLeft() + Point(10, 10));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MultiButtonInput, APushCallbackThatClearsTheButtonsRunsNoClick)
{
    int secondClicks = 0;
    mb.GetButton(1).OnClick = Fn([&] { secondClicks++; });
    mb.GetButton(0).OnPush = Fn([&] {
        // The count comes before the removal, because the removal takes away the button that holds
        // this running callback.
        pushes++;
        mb.RemoveButton(0);    // button 1 becomes button 0
    });
    ClickAt(ButtonCenter(0));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_EQ(mb.GetButtonCount(), 1);

    mb.GetButton(0).OnPush = Fn([&] { mb.ClearButtons(); });
    // The remaining button is the former button 1, whose OnClick counts in secondClicks. Its push
    // empties the list, so the release must find nothing to click.
    ClickAt(ButtonCenter(0));
    EXPECT_EQ(secondClicks, 0);
    EXPECT_EQ(mb.GetButtonCount(), 0);

    // The push inserts another button in front, so index 0 now names a button that was not
    // pressed. Going by the index alone would run its click.
    mb.AddButton().OnPush = Fn([&] { mb.InsertButton(0).OnClick = Fn([&] { secondClicks++; }); });
    mb.PressButton(0);
    EXPECT_EQ(secondClicks, 0);
}

// --- The frame form around an edit field ---

class MultiButtonFrameInput : public PushDialogTest {
protected:
    EditField        field;
    MultiButtonFrame frame;
    MultiButtonStyle active;
    Button           other;

    void SetUp() override
    {
        // The frame style is copied before activeEdge is changed, so the shared record stays as it
        // was for other tests.
        CopyLookStyle<MultiButtonStyle>(active, MultiButton::FrameStyle());
        active.activeEdge = true;
        frame.SetStyle(active);
        frame.AddButton().SetWidth(20);
        frame.AddButton().SetWidth(16).SetLeft();
        frame.AddTo(field);
        field.SetRect(20, 20, 200, EditField::StandardHeight());
        other.SetRect(20, 100, 80, 24);
        w.AddChild(&field);
        w.AddChild(&other);
        MouseTo(Outside());
        OpenDialog();
    }
};

TEST_F(MultiButtonFrameInput, TheFieldsViewIsTheValueRectangle)
{
    // r starts as the field's whole area, and ValueRect cuts it in place to what the frame leaves
    // over.
    Rect r(0, 0, 200, EditField::StandardHeight());
    frame.ValueRect(r);
    EXPECT_EQ(field.GetView(), r);
    EXPECT_EQ(frame.GetParent(), &field);
    EXPECT_TRUE(frame.IsFrame());
    EXPECT_FALSE(frame.HasForeignFrame());
    // FrameAddSize must add exactly what ValueRect takes away. If the model shrinks from 100 to 62
    // in width, a width of 10 must grow to 48.
    Rect model(0, 0, 100, 100);
    frame.ValueRect(model);
    Size sz(10, 10);
    frame.FrameAddSize(sz);
    EXPECT_EQ(sz, Size(10 + 100 - model.GetWidth(), 10 + 100 - model.GetHeight()));
}

TEST_F(MultiButtonFrameInput, ThePartNeverTakesTheFocusAndItsEdgeFollowsTheField)
{
    EXPECT_FALSE(frame.IsWantFocus());
    // The focus goes to the other button first, so that the field has neither focus nor pointer
    // and its edge starts at state 0.
    other.SetFocus();
    Settle();
    EXPECT_EQ(frame.PartState(-1), 0);
    int x, cx;
    frame.ButtonSpan(0, x, cx);
    MouseTo(frame.GetScreenView().TopLeft() + Point(x + cx / 2, 5));
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    EXPECT_TRUE(other.HasFocus());
    MouseTo(field.GetScreenView().CenterPos(0, 0));
    Settle();
    EXPECT_EQ(frame.PartState(-1), 1);
    field.SetFocus();
    Settle();
    // The pointer is still over the field, so this also shows that the focus (2) wins over
    // hovering (1).
    EXPECT_EQ(frame.PartState(-1), 2);
    field.Disable();
    EXPECT_EQ(frame.PartState(-1), 3);
}

}
