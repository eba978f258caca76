// Mouse input as a person gives it: real presses, moves and wheel turns injected into a window under
// the test display, and what reaches the controls: clicks, double and triple clicks, drags, holds
// and repeats, enter and leave, capture, hooks, the wheel and cursors. Each test clicks at a place of
// its own, so that no click of an earlier test makes a double click of it.
#include "Input.h"
#include "SlowTicks.h"

#include "widgetcore/CtrlFrame.h"
#include "widgetcore/InputState.h"
#include "widgetcore/Keys.h"
#include "widgetcore/Mouse.h"

#include "draw/LookVars.h"
#include "draw/PixelBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

int CountPrefix(const Log& log, const std::string& prefix)
{
    return int(std::count_if(log.begin(), log.end(), [&](const std::string& e) {
        return e.compare(0, prefix.size(), prefix) == 0;
    }));
}

// The entries of one control's mouse events, in order.
Log EventsOf(const Log& log, const std::string& name)
{
    Log out;
    for (const std::string& e : log)
        if (e.compare(0, name.size() + 2, name + " M") == 0 || e.compare(0, name.size() + 2, name + " F") == 0)
            out.push_back(e);
    return out;
}

void Click(int button = 1)
{
    MouseButton(button, true);
    MouseButton(button, false);
}

// Takes 5 pixels on every side.
class InsetFrame : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override { r.Deflate(5, 5); }
    void FrameAddSize(Size& sz) override { sz.cx += 10; sz.cy += 10; }
};

// A modifier a press can come with: its key, its flag in the press's flags and its query.
struct HeldKey {
    WORD  vk;
    dword flag;
    bool  (*down)();
};

const HeldKey heldKeys[] = {{VK_SHIFT, 0x40000, IsShiftDown}, {VK_CONTROL, 0x20000, IsCtrlDown}};

// A window whose client area lies at (100, 100) - (400, 300), with a child at (20, 30) of size
// 100 x 60 in its view: the child's point (x, y) lies at (120 + x, 130 + y) on the screen.
class MouseWindow : public testing::Test {
protected:
    Log        log;
    InputProbe top{log, "top"};
    InputProbe child{log, "child"};
    HWND       hwnd = nullptr;

    // The pointer is away from the window before it opens, so that the window starts with no enter
    // or leave of its own to come.
    void SetUp() override
    {
        MouseTo(50, 50);
        ASSERT_TRUE(PumpUntil([] {
            POINT p;
            return GetCursorPos(&p) && p.x == 50 && p.y == 50 && !Ctrl::GetMouseCtrl();
        }));
        top.AddChild(&child);
        child.SetRect(20, 30, 100, 60);
        hwnd = OpenWindow(top, Rect(100, 100, 400, 300));
        ASSERT_TRUE(hwnd);
        log.clear();
    }

    void TearDown() override
    {
        static const int keys[3] = {VK_MBUTTON, VK_LBUTTON, VK_RBUTTON};
        for (int b = 0; b < 3; b++)
            if (GetAsyncKeyState(keys[b]) < 0)
                MouseButton(b, false);
        EXPECT_TRUE(MouseToTaken(50, 50)) << "the move away was not taken";
    }

    void ToChild(int x, int y) { MouseTo(120 + x, 130 + y); }

    bool Await(const std::string& entry, int count = 1)
    {
        return PumpUntil([&] { return Count(log, entry) >= count; });
    }

    // Makes the window the foreground one with the top control focused; false when that was not
    // seen within the wait limit.
    bool FocusTop()
    {
        top.SetFocus();
        SetForegroundWindow(hwnd);
        if (!PumpUntil([&] { return GetForegroundWindow() == hwnd && GetFocus() == hwnd; }))
            return false;
        TakeInDisplayAnswers();
        return true;
    }

    // Clicks the child's point (x, y), with the key held from before the press until after it when
    // `held` says so, and gives back the press's flags and the key's query during the press. False
    // when the press or the release was not seen within the wait limit.
    bool ClickHolding(const HeldKey& key, bool held, int x, int y, dword& flags, bool& asked)
    {
        child.onEvent = [&](int event, dword keyflags) {
            if (event != 0x81)
                return;
            flags = keyflags;
            asked = key.down();
        };
        if (held)
            KeyInput(key.vk, true);
        ToChild(x, y);
        MouseButton(1, true);
        std::string at = std::to_string(x) + "," + std::to_string(y);
        bool pressed = Await("child M81 " + at);
        MouseButton(1, false);
        if (held)
            KeyInput(key.vk, false);
        child.onEvent = nullptr;
        return pressed && Await("child M91 " + at);
    }
};

}

TEST_F(MouseWindow, SecondClickIsADoubleAndAThirdNearItATriple)
{
    dword tripleFlags = 0;
    child.onEvent = [&](int event, dword keyflags) {
        if (event == 0xE1)
            tripleFlags = keyflags;
    };
    ToChild(10, 5);
    Click();
    Click();
    Click();
    ASSERT_TRUE(Await("child M91 10,5", 3)) << Join(log);
    Log expected = {"child M81 10,5", "child M91 10,5", "child MA1 10,5", "child M91 10,5",
                    "child ME1 10,5", "child M91 10,5"};
    Log events = EventsOf(log, "child");
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.find("M10") != std::string::npos ||
                                                                  e.find("F10") != std::string::npos; }),
                 events.end());
    EXPECT_EQ(events, expected) << Join(log);
    EXPECT_EQ(tripleFlags & 0x3000000, 0x2000000u);
    EXPECT_EQ(tripleFlags & 0x800000, 0x800000u) << "the left button is down";
}

TEST_F(MouseWindow, ThirdPressAtTheDragDistanceStaysAPlainPress)
{
    int d = LookDragDistance();
    ToChild(40, 20);
    Click();
    Click();
    ASSERT_TRUE(Await("child MA1 40,20")) << Join(log);
    ToChild(40 + d, 20);
    Click();
    ASSERT_TRUE(Await("child M91 " + std::to_string(40 + d) + ",20")) << Join(log);
    EXPECT_EQ(Count(log, "child M81 " + std::to_string(40 + d) + ",20"), 1) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child ME1"), 0) << Join(log);
}

// A press after a double click is a triple only within the look's double-click time.
TEST_F(MouseWindow, NoTripleClickOnceTheLooksDoubleClickTimeHasPassed)
{
    SetLookDoubleClickTime(0);
    ToChild(30, 5);
    Click();
    Click();
    ASSERT_TRUE(Await("child MA1 30,5")) << Join(log);
    Click();
    bool third = Await("child M81 30,5", 2);
    ResetLookVars();
    ASSERT_TRUE(third) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child ME1"), 0) << Join(log);
}

TEST_F(MouseWindow, DoubleClickArmsNoRepeatHoldOrDrag)
{
    ToChild(60, 10);
    Click();
    MouseButton(1, true);
    ASSERT_TRUE(Await("child MA1 60,10")) << Join(log);
    child.logMoves = true;
    ToChild(60 + LookDragDistance() + 5, 10);
    ASSERT_TRUE(Await("child M20 " + std::to_string(60 + LookDragDistance() + 5) + ",10")) << Join(log);
    ASSERT_TRUE(PumpPastTimedCallbacks(2 * GetKeyboardDelay() + 3 * GetKeyboardRepeatPeriod()));
    EXPECT_EQ(CountPrefix(log, "child MC1"), 0) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child MD1"), 0) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child MB1"), 0) << Join(log);
    MouseButton(1, false);
}

TEST_F(MouseWindow, DragStartsOnePixelBeyondTheDistanceWithThePressPointOncePerPress)
{
    int d = LookDragDistance();
    ToChild(10, 40);
    MouseButton(1, true);
    ASSERT_TRUE(Await("child M81 10,40")) << Join(log);
    child.logMoves = true;
    ToChild(10 + d, 40 - d);
    ASSERT_TRUE(Await("child M20 " + std::to_string(10 + d) + "," + std::to_string(40 - d))) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child MC1"), 0) << "exactly the distance is no drag\n" << Join(log);
    ToChild(10 + d + 1, 40);
    ASSERT_TRUE(Await("child MC1 10,40")) << Join(log);
    ToChild(10 + d + 20, 45);
    MouseButton(1, false);
    ASSERT_TRUE(Await("child M91 " + std::to_string(10 + d + 20) + ",45")) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child MC1"), 1) << Join(log);
}

// A control that takes the capture on its press keeps getting every move: the used press point must
// not start a drag again on each of them.
TEST_F(MouseWindow, ADragIsReportedOncePerPressAlsoToTheCaptureHolder)
{
    child.onEvent = [&](int event, dword) {
        if (event == 0x81)
            child.SetCapture();
    };
    int d = LookDragDistance();
    ToChild(10, 40);
    MouseButton(1, true);
    ASSERT_TRUE(Await("child M81 10,40")) << Join(log);
    child.logMoves = true;
    for (int step = 1; step <= 4; step++) {
        ToChild(10 + d + 10 * step, 40);
        ASSERT_TRUE(Await("child M20 " + std::to_string(10 + d + 10 * step) + ",40")) << Join(log);
    }
    MouseButton(1, false);
    ASSERT_TRUE(Await("child M91 " + std::to_string(10 + d + 40) + ",40")) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child MC1"), 1) << Join(log);
}

TEST_F(MouseWindow, TheDragDistanceIsTheLooksDragDistance)
{
    SetLookDragDistance(12);
    ToChild(10, 40);
    MouseButton(1, true);
    bool pressed = Await("child M81 10,40");
    child.logMoves = true;
    ToChild(22, 40);
    bool moved = Await("child M20 22,40");
    int atTheDistance = CountPrefix(log, "child MC1");
    ToChild(23, 40);
    bool dragged = Await("child MC1 10,40");
    MouseButton(1, false);
    ResetLookVars();
    ASSERT_TRUE(pressed && moved) << Join(log);
    EXPECT_EQ(atTheDistance, 0) << Join(log);
    EXPECT_TRUE(dragged) << Join(log);
}

TEST_F(MouseWindow, HeldButtonHoldsOnceAndRepeatsUntilAnyButtonIsReleased)
{
    int delay = GetKeyboardDelay();
    int period = GetKeyboardRepeatPeriod();
    // Counted from before the press is given, on the clock of the timers: the repeat is armed
    // later, however long the machine takes to handle the press.
    DWORD firstRepeat = 0;
    child.onEvent = [&](int event, dword) {
        if (event == 0xB1 && !firstRepeat)
            firstRepeat = Ctrl::LastTimerTick();
    };
    ToChild(30, 30);
    DWORD pressed = TimedCallbackClock();
    MouseButton(1, true);
    ASSERT_TRUE(Await("child M81 30,30")) << Join(log);
    ASSERT_TRUE(top.HasFocusDeep()) << "the press activated the window";
    EXPECT_TRUE(PumpUntil([&] { return Count(log, "child MD1 30,30") > 0 && Count(log, "child MB1 30,30") >= 3; }))
        << Join(log);
    EXPECT_EQ(Count(log, "child MD1 30,30"), 1) << Join(log);
    EXPECT_GE(int(firstRepeat - pressed), delay);

    Click(2);
    ASSERT_TRUE(Await("child M92 30,30")) << Join(log);
    int repeats = Count(log, "child MB1 30,30");
    ASSERT_TRUE(PumpPastTimedCallbacks(4 * period));
    EXPECT_EQ(Count(log, "child MB1 30,30"), repeats) << "releasing the right button stops the left's repeat";
    EXPECT_EQ(CountPrefix(log, "child MB2"), 0);
    MouseButton(1, false);
}

TEST_F(MouseWindow, EnterAndLeaveFollowThePointerBetweenControlAndChildAndOutOfTheWindow)
{
    MouseTo(110, 110);
    ASSERT_TRUE(Await("top M10 10,10")) << Join(log);
    ToChild(10, 5);
    ASSERT_TRUE(Await("child M10 10,5")) << Join(log);
    MouseTo(50, 50);
    ASSERT_TRUE(Await("child F30 -70,-80")) << Join(log);
    Log expected = {"top F10 10,10", "top M10 10,10", "top M30 0,0", "top F30 0,0",
                    "child F10 10,5", "child M10 10,5", "child M30 -70,-80", "child F30 -70,-80"};
    Log events = EventsOf(log, "top");
    Log childEvents = EventsOf(log, "child");
    events.insert(events.end(), childEvents.begin(), childEvents.end());
    EXPECT_EQ(events, expected) << Join(log);
    EXPECT_EQ(Ctrl::GetMouseCtrl(), nullptr);
}

TEST_F(MouseWindow, CaptureTakesEveryEventInItsOwnViewCoordinates)
{
    InsetFrame frame;
    child.SetFrame(frame);
    ToChild(50, 30);
    MouseButton(1, true);
    ASSERT_TRUE(Await("child M81 45,25")) << Join(log);
    ASSERT_TRUE(child.SetCapture());
    EXPECT_TRUE(child.HasCapture());
    EXPECT_TRUE(top.HasWndCapture());
    child.logMoves = true;
    top.logMoves = true;
    MouseTo(110, 110);
    ASSERT_TRUE(Await("child M20 -15,-25")) << Join(log);
    ToChild(2, 2);
    ASSERT_TRUE(Await("child M20 -3,-3")) << "its own frame\n" << Join(log);
    MouseTo(50, 50);
    ASSERT_TRUE(Await("child M20 -75,-85")) << "outside the window\n" << Join(log);
    MouseButton(1, false);
    ASSERT_TRUE(Await("child M91 -75,-85")) << Join(log);
    EXPECT_EQ(CountPrefix(log, "top M"), 0) << Join(log);
    EXPECT_EQ(CountPrefix(log, "top F"), 0) << Join(log);
    EXPECT_FALSE(child.HasCapture()) << "no button is down any more";
    EXPECT_EQ(Count(log, "child CancelInteraction"), 1) << Join(log);
    child.ClearFrames();
}

// A click on another window, made after the one on the disabled window, shows when the system has
// handed both over.
TEST_F(MouseWindow, DisabledWindowGetsNoMouseEvent)
{
    InputProbe other(log, "other");
    ASSERT_TRUE(OpenWindow(other, Rect(500, 100, 600, 200)));
    top.Disable();
    ToChild(70, 40);
    Click();
    MouseTo(510, 110);
    Click();
    ASSERT_TRUE(Await("other M91 10,10")) << Join(log);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 70));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(90, 70));
    EXPECT_EQ(CountPrefix(log, "child M"), 0) << Join(log);
    EXPECT_EQ(CountPrefix(log, "top M"), 0) << Join(log);
    EXPECT_EQ(SendMessageW(hwnd, WM_MOUSEACTIVATE, WPARAM(hwnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATEANDEAT);
}

namespace {

Log* hookLog;

bool ConsumePresses(Ctrl* c, bool inframe, int event, Point p, int, dword)
{
    if (event == 0x20 || event == 0x40)
        return false;
    hookLog->push_back(InputProbe::NameOf(c) + (inframe ? " hookF" : " hookM") + InputProbe::Hex(dword(event)) +
                       " " + std::to_string(p.x) + "," + std::to_string(p.y));
    return event == 0x81;
}

}

TEST_F(MouseWindow, HookThatConsumesStopsTheEventBeforeTheParentAndTheHandler)
{
    hookLog = &log;
    Ctrl::AddMouseHook(ConsumePresses);
    ToChild(80, 50);
    Click();
    ASSERT_TRUE(Await("child M91 80,50")) << Join(log);
    Ctrl::RemoveMouseHook(ConsumePresses);
    EXPECT_EQ(Count(log, "child hookM81 80,50"), 1) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child M81"), 0) << Join(log);
    EXPECT_EQ(Count(log, "top ChildMouse 81"), 0) << Join(log);
    EXPECT_EQ(Count(log, "child hookM91 80,50"), 1) << Join(log);
    EXPECT_EQ(Count(log, "top ChildMouse 91"), 1) << Join(log);
    log.clear();
    Click();
    ASSERT_TRUE(Await("child M91 80,50")) << "the hook is gone\n" << Join(log);
    EXPECT_EQ(CountPrefix(log, "child hook"), 0) << Join(log);
}

TEST_F(MouseWindow, WheelGoesToTheWindowWithTheFocusAtThePointer)
{
    Log otherLog;
    InputProbe other(otherLog, "other");
    ASSERT_TRUE(OpenWindow(other, Rect(500, 100, 700, 300)));
    ASSERT_TRUE(child.SetFocus());
    ToChild(10, 5);
    ASSERT_TRUE(Await("child M10 10,5")) << Join(log);
    Wheel(120);
    ASSERT_TRUE(Await("child M50 10,5 120")) << Join(log);
    SendMessageW(other.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(130, 135));
    EXPECT_EQ(Count(log, "child M50 10,5 -120"), 1) << "the message came to the other window\n" << Join(log);
    EXPECT_TRUE(otherLog.empty() || CountPrefix(otherLog, "other M50") == 0);
}

TEST_F(MouseWindow, WheelWithoutAFocusControlIsHitTestedAtThePointerInClientCoordinates)
{
    SendMessageW(hwnd, WM_KILLFOCUS, WPARAM(GetDesktopWindow()), 0);
    ASSERT_EQ(Ctrl::FocusCtrl(), nullptr);
    ToChild(15, 25);
    ASSERT_TRUE(Await("child M10 15,25")) << Join(log);
    log.clear();
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(135, 155));
    EXPECT_EQ(Count(log, "child M50 15,25 240"), 1) << Join(log);
}

TEST_F(MouseWindow, PressOnTheFrameMakesTheClientIgnoreTheMouseUntilAllButtonsAreUp)
{
    ToChild(90, 10);
    MouseButton(1, true);
    ASSERT_TRUE(Await("child M81 90,10")) << Join(log);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTNOWHERE, MAKELPARAM(210, 140));
    ToChild(95, 15);
    MouseButton(1, false);
    // The next click, whose release shows that the first release has been handled before it.
    Click();
    ASSERT_TRUE(Await("child M91 95,15")) << Join(log);
    EXPECT_EQ(CountPrefix(log, "child M91"), 1) << "the first release is ignored\n" << Join(log);
    EXPECT_EQ(Count(log, "child M81 95,15") + Count(log, "child MA1 95,15"), 1) << Join(log);
}

// A double click on the caption maximizes the window while the button is still down: its release
// then comes to the client area, which must not take it for the end of a click of its own.
TEST_F(MouseWindow, ReleaseAfterACaptionDoubleClickThatMaximizesIsIgnored)
{
    RECT wr;
    GetWindowRect(hwnd, &wr);
    MouseTo((wr.left + wr.right) / 2, (wr.top + 100) / 2);
    ASSERT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM((wr.left + wr.right) / 2, (wr.top + 100) / 2)),
              HTCAPTION);
    Click();
    MouseButton(1, true);
    bool maximized = PumpUntil([&] { return IsZoomed(hwnd) != 0; });
    MouseButton(1, false);
    ASSERT_TRUE(maximized);
    // A click of the client's own, after the release, shows when the release has been handled.
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    MouseTo(origin.x + 250, origin.y + 150);
    Click();
    ASSERT_TRUE(Await("top M91 250,150")) << Join(log);
    EXPECT_EQ(Count(log, "top M81 250,150"), 1) << Join(log);
    EXPECT_EQ(CountPrefix(log, "top M91") + CountPrefix(log, "child M91"), 1) << Join(log);
}

namespace {

Image SolidImage(int cx, int cy, byte level)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            b[y][x] = Pixel{level, level, level, 255};
    return Image(b);
}

}

TEST_F(MouseWindow, CursorImagesMakeAHandleOnlyWhenTheSerialChanges)
{
    Image a = SolidImage(16, 16, 10);
    Image same = a;
    Image b = SolidImage(16, 16, 10);
    Ctrl::SetCursorImage(a);
    HCURSOR first = GetCursor();
    ASSERT_TRUE(first);
    Ctrl::SetCursorImage(same);
    EXPECT_EQ(GetCursor(), first) << "an equal serial makes nothing new";
    Ctrl::SetCursorImage(b);
    EXPECT_NE(GetCursor(), first) << "equal pixels, another serial";
    EXPECT_EQ(GetMouseState().cursor.GetSerialId(), b.GetSerialId());
}

TEST_F(MouseWindow, OverrideCursorWinsOverTheControlsCursorUntilRestored)
{
    child.cursor = SolidImage(16, 16, 50);
    Image busy = SolidImage(16, 16, 200);
    ToChild(20, 20);
    ASSERT_TRUE(PumpUntil([&] { return GetMouseState().cursor.GetSerialId() == child.cursor.GetSerialId(); }))
        << "the control under the pointer gives the cursor";
    EXPECT_TRUE(Ctrl::OverrideCursor(busy).IsEmpty());
    EXPECT_EQ(GetMouseState().cursor.GetSerialId(), busy.GetSerialId());
    child.logMoves = true;
    ToChild(25, 20);
    ASSERT_TRUE(Await("child M20 25,20")) << Join(log);
    EXPECT_EQ(GetMouseState().cursor.GetSerialId(), busy.GetSerialId()) << "moves keep the override";
    EXPECT_EQ(Ctrl::OverrideCursor(Image()).GetSerialId(), busy.GetSerialId());
    EXPECT_EQ(GetMouseState().cursor.GetSerialId(), child.cursor.GetSerialId());
}

TEST_F(MouseWindow, SetCursorShowsTheCurrentCursorOverTheClientAreaOnly)
{
    Image shown = SolidImage(16, 16, 90);
    Ctrl::SetCursorImage(shown);
    SetCursor(nullptr);
    EXPECT_EQ(SendMessageW(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(GetCursor(), GetMouseState().cursorHandle);
    SetCursor(nullptr);
    SendMessageW(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(HTCAPTION, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), GetMouseState().cursorHandle) << "the caption gets the system's cursor";
    Ctrl::SetCursorImage(Image());
}

TEST(MouseCursor, PlainControlsShowTheSystemArrow)
{
    Ctrl top;
    Ctrl child;
    top.AddChild(&child);
    child.SetRect(10, 10, 50, 30);
    ASSERT_TRUE(OpenWindow(top, Rect(500, 100, 700, 200)));
    for (Point p : {Point(530, 120), Point(650, 180)}) {
        Ctrl::SetCursorImage(Image());
        MouseTo(p);
        ASSERT_TRUE(PumpUntil([] { return GetMouseState().cursor.GetCursorId() == 32512; }));
        EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    }
    EXPECT_TRUE(MouseToTaken(50, 50)) << "the move away was not taken";
}

TEST_F(MouseWindow, CancelModeEndsTheCaptureOfAControlOfTheWindow)
{
    ToChild(5, 50);
    MouseButton(1, true);
    ASSERT_TRUE(Await("child M81 5,50")) << Join(log);
    ASSERT_TRUE(child.SetCapture());
    Log otherLog;
    InputProbe other(otherLog, "other");
    ASSERT_TRUE(OpenWindow(other, Rect(500, 100, 600, 200)));
    SendMessageW(other.GetHWND(), WM_CANCELMODE, 0, 0);
    EXPECT_TRUE(child.HasCapture()) << "another window's cancel";
    SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(child.HasCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Count(log, "child CancelInteraction"), 1) << Join(log);
    MouseButton(1, false);
}

// A modifier held during a press comes with the press's flags and from the query of the same key, and
// is gone from both at the next press once released.
TEST_F(MouseWindow, KeysHeldDuringAPressComeWithItsFlagsAndTheirQueries)
{
    ASSERT_TRUE(FocusTop());
    int place = 0;
    for (const HeldKey& key : heldKeys)
        for (bool held : {true, false}) {
            dword flags = 0;
            bool asked = !held;
            ASSERT_TRUE(ClickHolding(key, held, 10 + 25 * place++, 40, flags, asked)) << Join(log);
            EXPECT_EQ(flags & key.flag, held ? key.flag : 0) << key.vk << " held " << held;
            EXPECT_EQ(asked, held) << key.vk << " held " << held;
        }
}

// A batch that ends at a tick of the utility window, the tick's handling having outlasted its period as
// on a busy machine, still lets the system take in the input it has pending, as a batch that ends at
// an empty queue does. Under Wine that is the X server's events: the pointer's entering a window
// comes with the keymap the X server knows, and taken in amid the messages of a key and a press given
// after the batch, that keymap releases a modifier which only the input calls pressed.
TEST_F(MouseWindow, AKeyHeldAfterABatchEndedByASlowTickComesWithThePressAndItsQuery)
{
    ASSERT_TRUE(FocusTop());
    int x = 45;
    for (const HeldKey& key : heldKeys) {
        {
            SlowUtilityTicks slow(2);
            ASSERT_TRUE(SlowUtilityTicks::AwaitTick());
            Ctrl::ProcessEvents();
        }
        dword flags = 0;
        bool asked = false;
        ASSERT_TRUE(ClickHolding(key, true, x, 50, flags, asked)) << Join(log);
        EXPECT_EQ(flags & key.flag, key.flag) << key.vk;
        EXPECT_TRUE(asked) << key.vk;
        x += 25;
    }
}

// A handler that sets the key state and takes a message in a loop of its own sees the new state from
// then on, whether the framework's loop or one of the system's took the message. (The system keeps a
// key that arrives while a press is being handled out of the thread's key state, so the state is set
// here as a program may set it.)
TEST_F(MouseWindow, ANestedLoopThatTakesAMessageShowsTheKeyStateSetBeforeIt)
{
    for (bool systemLoop : {false, true}) {
        bool ran = false, before = true, after = false;
        child.onEvent = [&](int event, dword) {
            if (event != 0x81 || ran)
                return;
            ran = true;
            before = IsShiftDown();
            BYTE state[256];
            GetKeyboardState(state);
            state[VK_SHIFT] = 0x80;
            SetKeyboardState(state);
            PostMessageW(hwnd, WM_NULL, 0, 0);
            if (!systemLoop)
                Ctrl::ProcessEvents();
            MSG msg;
            while (systemLoop && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            after = IsShiftDown();
            state[VK_SHIFT] = 0;
            SetKeyboardState(state);
        };
        int x = systemLoop ? 65 : 35;
        ToChild(x, 55);
        MouseButton(1, true);
        ASSERT_TRUE(PumpUntil([&] { return ran; })) << Join(log);
        MouseButton(1, false);
        ASSERT_TRUE(Await("child M91 " + std::to_string(x) + ",55")) << Join(log);
        EXPECT_FALSE(before) << "the system's loop " << systemLoop;
        EXPECT_TRUE(after) << "the system's loop " << systemLoop;
    }
    child.onEvent = nullptr;
}

// A loop of the program's own takes two messages posted together, within one millisecond and at one
// pointer place: the handler of each sees the key state the one before it left.
TEST_F(MouseWindow, EachMessageOfARawLoopSeesTheKeyStateLeftBeforeIt)
{
    std::string seen;
    top.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_APP)
            return false;
        seen += IsShiftDown() ? 'S' : '-';
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] ^= 0x80;
        SetKeyboardState(state);
        result = 0;
        return true;
    };
    std::string expected;
    for (int round = 0; round < 20; round++) {
        PostMessageW(hwnd, WM_APP, 0, 0);
        PostMessageW(hwnd, WM_APP, 0, 0);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        expected += "-S";
    }
    top.onMessage = nullptr;
    BYTE state[256] = {};
    SetKeyboardState(state);
    EXPECT_EQ(seen, expected);
}

// Shift pressed and released by one input call reaches a loop of the program's own as two messages
// with one time and one pointer place: the release is handled with Shift up.
TEST_F(MouseWindow, ShiftPressedAndReleasedInOneInputIsUpAtItsReleaseInARawLoop)
{
    ASSERT_TRUE(FocusTop());
    std::string seen;
    top.takeKeys = [&](dword key) {
        if ((key & ~dword(0x100000)) == 0x10010)
            seen += std::string(key & 0x100000 ? "up:" : "down:") + (IsShiftDown() ? "held " : "free ");
        return false;
    };
    std::string expected;
    for (int pair = 0; pair < 10; pair++) {
        ASSERT_EQ(PressInOneInput(VK_SHIFT), 2u);
        bool released = false;
        DWORD end = GetTickCount() + WAIT_LIMIT_MS;
        while (!released && int(GetTickCount() - end) < 0) {
            MSG msg;
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            released = msg.message == WM_KEYUP && msg.wParam == VK_SHIFT;
        }
        ASSERT_TRUE(released) << seen;
        // The release of the key that activated the window is swallowed before any control sees it.
        if (pair > 0)
            expected += "down:held up:free ";
        else
            seen.clear();
    }
    top.takeKeys = nullptr;
    EXPECT_EQ(seen, expected);
}

// The events of a mouse message carry Ctrl, Shift and the buttons as the message gives them, and Alt,
// which no mouse message carries, as the key state gives it.
TEST_F(MouseWindow, EventsCarryTheKeysOfTheirMessageAndAltFromTheKeyState)
{
    struct FlagsCase {
        WPARAM mk;
        BYTE   alt;
        dword  flags;
    };
    const FlagsCase cases[] = {
        {MK_LBUTTON | MK_SHIFT, 0x80, 0x8C0000},
        {MK_LBUTTON | MK_CONTROL, 0, 0x820000},
        {MK_LBUTTON | MK_RBUTTON | MK_MBUTTON, 0x80, 0xE80000},
        {0, 0, 0},
    };
    dword pressed = 0, moved = 0;
    child.logMoves = true;
    child.onEvent = [&](int event, dword keyflags) {
        (event == 0x20 ? moved : pressed) = keyflags;
    };
    int x = 40;
    for (const FlagsCase& c : cases) {
        // Ctrl and Shift held in the key state too, opposite to the message where it has none.
        BYTE state[256] = {};
        state[VK_MENU] = c.alt;
        state[VK_CONTROL] = c.mk & MK_CONTROL ? 0 : 0x80;
        state[VK_SHIFT] = c.mk & MK_SHIFT ? 0 : 0x80;
        SetKeyboardState(state);
        pressed = moved = 0xFFFFFFFF;
        LPARAM at = MAKELPARAM(20 + x, 30 + 45);
        SendMessageW(hwnd, WM_MOUSEMOVE, c.mk, at);
        SendMessageW(hwnd, WM_LBUTTONDOWN, c.mk, at);
        EXPECT_EQ(pressed & 0xEE0000, c.flags) << std::hex << c.mk;
        EXPECT_EQ(moved & 0xEE0000, c.flags) << std::hex << c.mk;
        SendMessageW(hwnd, WM_LBUTTONUP, 0, at);
        x += 10;
    }
    child.onEvent = nullptr;
    BYTE state[256] = {};
    SetKeyboardState(state);
}
