// Pop-up animation: the rectangles of a slide step by step under a stepped clock, the edges that
// move and those that stay, the fade's opacity and its end fully opaque and not layered, and the
// target rectangle at the end whatever the effect.
#include "Windows.h"

#include "widgetcore/AnimateCtrl.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Records its rectangle at every change of its position.
class Moving : public Ctrl {
public:
    std::vector<Rect> rects;

    void StateChanged(int reason) override
    {
        if (reason == POSITION)
            rects.push_back(GetRect());
    }
};

dword now;
std::function<void()> onClockRead;

// Every reading is 30 ms after the previous one: the animation's steps fall at 30, 60, 90, 120 and
// 150 ms, and the reading at 180 ms ends it.
dword SteppedClock()
{
    if (onClockRead)
        onClockRead();
    dword t = now;
    now += 30;
    return t;
}

class AnimateCtrlSteps : public testing::Test {
protected:
    void SetUp() override
    {
        now = 1000;
        SetTimedCallbackClock(SteppedClock);
    }
    void TearDown() override
    {
        SetTimedCallbackClock(nullptr);
        onClockRead = nullptr;
    }
};

struct SlideCase {
    const char*       what;
    Rect              from, target;
    int               effect;
    std::vector<Rect> steps;
};

const SlideCase slideCases[] = {
    {"no effect: at the target at once", Rect(100, 100, 200, 101), Rect(100, 100, 200, 250), 0,
     {Rect(100, 100, 200, 250)}},
    {"an effect of no kind: at the target at once", Rect(100, 100, 200, 101), Rect(100, 100, 200, 250), 3,
     {Rect(100, 100, 200, 250)}},
    {"a fade does not move", Rect(100, 100, 200, 101), Rect(100, 100, 200, 250), 2,
     {Rect(100, 100, 200, 250)}},
    {"down: only the bottom moves", Rect(100, 100, 200, 101), Rect(100, 100, 200, 251), 1,
     {Rect(100, 100, 200, 131), Rect(100, 100, 200, 161), Rect(100, 100, 200, 191),
      Rect(100, 100, 200, 221), Rect(100, 100, 200, 251)}},
    {"up: only the top moves", Rect(100, 250, 200, 251), Rect(100, 100, 200, 251), 1,
     {Rect(100, 220, 200, 251), Rect(100, 190, 200, 251), Rect(100, 160, 200, 251),
      Rect(100, 130, 200, 251), Rect(100, 100, 200, 251)}},
    {"from a point: left, right and bottom move", Rect(150, 100, 151, 101), Rect(100, 100, 200, 200), 1,
     {Rect(140, 100, 160, 120), Rect(130, 100, 170, 140), Rect(120, 100, 180, 160),
      Rect(110, 100, 190, 180), Rect(100, 100, 200, 200)}},
    {"narrower target: the width runs up to the difference, then the target", Rect(100, 100, 200, 200),
     Rect(100, 100, 140, 200), 1,
     {Rect(100, 100, 112, 200), Rect(100, 100, 124, 200), Rect(100, 100, 136, 200),
      Rect(100, 100, 148, 200), Rect(100, 100, 160, 200), Rect(100, 100, 140, 200)}},
};

}

TEST_F(AnimateCtrlSteps, SlideMovesOnlyTheEdgesOutsideTheStartAndEndsAtTheTarget)
{
    for (const SlideCase& c : slideCases) {
        Moving m;
        m.SetRect(c.from);
        m.rects.clear();
        AnimateCtrl(m, c.target, c.effect);
        EXPECT_EQ(m.rects, c.steps) << c.what;
        EXPECT_EQ(m.GetRect(), c.target) << c.what;
    }
}

TEST_F(AnimateCtrlSteps, FormWithCoordinatesTakesTheSameTarget)
{
    Moving m;
    m.SetRect(10, 10, 20, 1);
    AnimateCtrl(m, 10, 10, 20, 50, 1);
    EXPECT_EQ(m.GetRect(), Rect(10, 10, 30, 60));
}

// A negative effect asks the look: sliding by default, nothing once the look turns the effect off.
TEST_F(AnimateCtrlSteps, ANegativeEffectIsTheLooksPopUpEffect)
{
    for (int look : {1, 0}) {
        SetLookPopUpEffect(look);
        Moving m;
        m.SetRect(100, 100, 100, 1);
        m.rects.clear();
        AnimateCtrl(m, Rect(100, 100, 200, 251), -1);
        ResetLookVars();
        EXPECT_EQ(m.rects.size(), look ? 5u : 1u) << look;
        EXPECT_EQ(m.GetRect(), Rect(100, 100, 200, 251)) << look;
    }
}

// What the window shows is read at every clock reading: the opacity set in the step before.
TEST_F(AnimateCtrlSteps, FadeRisesToOpaqueAndLeavesTheWindowUnlayered)
{
    Ctrl popup;
    popup.SetRect(300, 300, 120, 80);
    popup.OpenPopup(nullptr, true, false);
    HWND hwnd = popup.GetHWND();
    ASSERT_TRUE(hwnd);
    std::vector<int> seen;
    onClockRead = [&] {
        BYTE alpha = 0;
        DWORD flags = 0;
        bool layered = GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED;
        seen.push_back(layered && GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags) ? alpha : -1);
    };
    AnimateCtrl(popup, Rect(300, 300, 420, 380), 2);
    onClockRead = nullptr;
    std::vector<int> expected = {-1, -1, 51, 102, 153, 204, -1};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(Ctrl::ClientScreenRect(hwnd), Rect(300, 300, 420, 380));
    popup.DestroyNativeWindow();
}

// At real time: whatever steps the machine manages, the top stays, the bottom only grows, and the
// window stands at the target at the end.
TEST(AnimateCtrl, SlidingWindowGrowsDownToItsTarget)
{
    Moving popup;
    popup.SetRect(300, 300, 120, 1);
    popup.OpenPopup(nullptr, true, false);
    ASSERT_TRUE(popup.GetHWND());
    popup.rects.clear();
    AnimateCtrl(popup, Rect(300, 300, 420, 380), 1);
    int bottom = 301;
    for (const Rect& r : popup.rects) {
        EXPECT_EQ(r.TopLeft(), Point(300, 300));
        EXPECT_EQ(r.right, 420);
        EXPECT_GE(r.bottom, bottom);
        bottom = r.bottom;
    }
    EXPECT_EQ(popup.GetRect(), Rect(300, 300, 420, 380));
    EXPECT_EQ(Ctrl::ClientScreenRect(popup.GetHWND()), Rect(300, 300, 420, 380));
    popup.DestroyNativeWindow();
}

namespace {

DWORD standingSince;
bool  clockMoved;

// A clock of the timed callbacks that stands still, as a program's own may: it moves past any
// animation's end only once the test has waited its limit, so that a loop that waits for it ends and
// says so.
dword StandingClock()
{
    if (int(GetTickCount() - standingSince) < WAIT_LIMIT_MS)
        return 5000;
    clockMoved = true;
    return 5000 + WAIT_LIMIT_MS;
}

}

TEST(AnimateCtrl, AClockOfTheTimedCallbacksThatStandsStillDoesNotHoldTheAnimation)
{
    Moving m;
    m.SetRect(100, 100, 100, 1);
    standingSince = GetTickCount();
    clockMoved = false;
    SetTimedCallbackClock(StandingClock);
    AnimateCtrl(m, Rect(100, 100, 200, 251), 1);
    SetTimedCallbackClock(nullptr);
    EXPECT_FALSE(clockMoved) << "the animation ended only once its clock moved, " << WAIT_LIMIT_MS << " ms on";
    EXPECT_EQ(m.GetRect(), Rect(100, 100, 200, 251));
}
