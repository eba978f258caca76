// The push state machine as a person drives it: real presses, moves, keys and access keys sent to a
// dialog, and what comes of each sequence: the actions run, the pushes and repeats reported, and the
// look the last paint showed. The click focus rule of the dialog's road is checked beside it.
#include "PushDialog.h"

#include "widgetcore/Mouse.h"

#include <chrono>
#include <optional>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

class PushSteps : public PushDialogTest {
protected:
    PaintedButton btn;
    Button        other;
    PushCounts    count;
    std::chrono::steady_clock::time_point pushTime, actionTime;
    std::vector<int> statesAtAction;

    void SetUp() override
    {
        btn.SetLabel("&Go");
        btn.SetRect(60, 40, 90, 26);
        other.SetLabel("Other");
        other.SetRect(180, 40, 90, 26);
        w.AddChild(&btn);
        w.AddChild(&other);
        Count();
        MouseTo(Outside());
        OpenDialog();
    }

    // Counts afresh; an action also notes its time and the states painted before it.
    void Count()
    {
        count = PushCounts();
        btn.OnAction = Fn([this] {
            count.actions++;
            actionTime = std::chrono::steady_clock::now();
            statesAtAction = btn.states;
            onAction();
        });
        btn.OnPush = Fn([this] {
            count.pushes++;
            pushTime = std::chrono::steady_clock::now();
        });
        btn.OnRepeat = Fn([this] { count.repeats++; });
    }

    std::function<void()> onAction = [] {};

    // Presses alternate a few pixels left and right of the button's centre, beyond the system's
    // double-click rectangle: a press soon after the one before, at its place, would reach the
    // button as a double click, which arms no auto-repeat.
    int   side = 1;
    Point PressPoint() const
    {
        return CenterOf(btn) + Point(side * (GetSystemMetrics(SM_CXDOUBLECLK) + 2), 0);
    }

    // The clock of the timers stands still through the steps but a hold, so that no auto-repeat
    // comes between two steps however slowly the machine runs them.
    void Run(const char* steps)
    {
        std::optional<HeldTimerClock> held;
        for (const char* s = steps; *s; s++) {
            if (*s == 'h')
                held.reset();
            else if (!held)
                held.emplace();
            Step(*s);
            EXPECT_TRUE(Drain());
        }
        held.reset();
        Settle();
    }

    // d press on the button, u release, o move off it, b move back, r make it read-only, x disable
    // it, c take away a capture it holds, F focus it, f move the focus to the other button, S and s
    // Space down and up, E and e Enter down and up, a Alt+G, h hold the left button until it repeats.
    void Step(char step)
    {
        switch (step) {
        case 'd':
            side = -side;
            MouseTo(PressPoint());
            EXPECT_TRUE(Drain());
            MouseButton(1, true);
            break;
        case 'u': MouseButton(1, false); break;
        case 'o': MouseTo(Outside()); break;
        case 'b': MouseTo(PressPoint()); break;
        case 'r': btn.SetEditable(false); break;
        case 'x': btn.Disable(); break;
        case 'c':
            btn.SetCapture();
            SendMessageW(w.GetHWND(), WM_CANCELMODE, 0, 0);
            break;
        case 'F': btn.SetFocus(); break;
        case 'f': other.SetFocus(); break;
        case 'S': KeyInput(VK_SPACE, true); break;
        case 's': KeyInput(VK_SPACE, false); break;
        case 'E': KeyInput(VK_RETURN, true); break;
        case 'e': KeyInput(VK_RETURN, false); break;
        case 'a':
            KeyInput(VK_MENU, true);
            Tap('G');
            KeyInput(VK_MENU, false);
            break;
        case 'h':
            EXPECT_TRUE(PumpUntil([&] { return count.repeats > 0; }, GetKeyboardDelay() + WAIT_LIMIT_MS));
            break;
        }
    }
};

struct StepCase {
    const char* steps;
    int         actions;
    int         pushes;
    bool        repeated;
    int         lastState;   // the visual state of the last paint: 0 normal, 1 hot, 2 pressed, 3 disabled
};

const StepCase stepCases[] = {
    {"du", 1, 1, false, 1},      // press and release inside
    {"dou", 0, 1, false, 0},     // leaving cancels; the release outside does nothing
    {"dobu", 1, 1, false, 1},    // coming back with the button held pushes again without a new push
    {"dru", 0, 1, false, 1},     // made read-only in between: no action, still drawn hot
    {"dxu", 0, 1, false, 3},     // disabled in between
    {"dcu", 0, 1, false, 1},     // a capture taken away cancels
    {"dhu", 1, 1, true, 1},      // held: the mouse auto-repeat reports repeats
    {"FSs", 1, 1, false, 0},     // Space
    {"FSSs", 1, 1, true, 0},     // Space auto-repeat
    {"FEe", 1, 1, false, 0},     // Enter on a focused Button
    {"a", 1, 1, false, 0},       // the access key
    {"FSfs", 0, 1, false, 0},    // the focus lost while key-pushed
    {"rFSsdu", 0, 0, false, 1},  // a read-only button ignores keys and presses
};

}

TEST_F(PushSteps, EachSequenceRunsTheActionOnlyWhenThePushEndsOverTheButton)
{
    for (const StepCase& c : stepCases) {
        SCOPED_TRACE(c.steps);
        Count();
        btn.SetEditable(true);
        btn.Enable();
        MouseTo(Outside());
        other.SetFocus();
        Settle();
        btn.states.clear();
        Run(c.steps);
        EXPECT_EQ(count.actions, c.actions);
        EXPECT_EQ(count.pushes, c.pushes);
        EXPECT_EQ(count.repeats > 0, c.repeated) << count.repeats;
        EXPECT_EQ(btn.LastState(), c.lastState);
        EXPECT_FALSE(btn.IsPushed());
        MouseButton(1, false);
    }
}

TEST_F(PushSteps, TheActionRunsWhenTheUnpushedRepaintIsAlreadyRequested)
{
    bool pushedAtAction = true;
    bool invalidAtAction = false;
    onAction = [&] {
        pushedAtAction = btn.IsPushed();
        RECT r;
        invalidAtAction = GetUpdateRect(w.GetHWND(), &r, FALSE) &&
                          Rect(r.left, r.top, r.right, r.bottom).Contains(btn.GetRect());
    };
    Run("d");
    ASSERT_EQ(btn.LastState(), 2);
    Run("u");
    EXPECT_EQ(count.actions, 1);
    EXPECT_FALSE(pushedAtAction);
    EXPECT_TRUE(invalidAtAction);
    EXPECT_EQ(btn.LastState(), 1);
}

TEST_F(PushSteps, TheAccessKeyShowsThePressedLookForAMomentBeforeTheAction)
{
    Run("a");
    ASSERT_EQ(count.actions, 1);
    ASSERT_FALSE(statesAtAction.empty());
    EXPECT_EQ(statesAtAction.back(), 2);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(actionTime - pushTime).count(), 45);
}

TEST_F(PushSteps, APressTakesTheFocusOnlyWithClickFocus)
{
    other.SetFocus();
    Run("du");
    EXPECT_TRUE(other.HasFocus());
    EXPECT_EQ(count.actions, 1);

    btn.SetClickFocus();
    Run("du");
    EXPECT_TRUE(btn.HasFocus());
    btn.SetClickFocus(false);

    other.SetFocus();
    Ctrl::SetClickFocus(true);
    Run("du");
    Ctrl::SetClickFocus(false);
    EXPECT_TRUE(btn.HasFocus());
    EXPECT_EQ(count.actions, 3);
}
