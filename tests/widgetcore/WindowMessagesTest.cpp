// The base message table, row by row, through real messages sent to a framework window, with the
// parameters other processes may send: foreign handles, negative points, missing records.
#include "Windows.h"

#include "widgetcore/Screens.h"
#include "widgetcore/WndProc.h"

#include "draw/LookVars.h"
#include "draw/TextMeasure.h"

#include "services/Exc.h"
#include "services/ProcessHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Messages go through SendMessageW to a real window, and the tests compare the answer, the
// control's state and the notifications it logged. The fixture opens one logging control and
// empties the log, so a count in a test covers what that test's messages caused. Later tests reach
// the same code without the fixture: the track size arithmetic, the look refresh hooks, an
// exception in the message slot and a control with no window. The look hooks are shared by the
// whole process, so tests that replace them save the old pair first and put it back last.
class MessageRows : public testing::Test {
protected:
    Log         log;
    // Declared after the log it writes to, so the log is built first and destroyed last.
    WindowProbe top{log, "top"};
    HWND        hwnd = nullptr;

    void SetUp() override
    {
        hwnd = OpenWindow(top, Rect(100, 100, 300, 250));
        // A fatal failure in SetUp keeps the test body from running with a null handle.
        ASSERT_TRUE(hwnd);
        log.clear();
    }
};

}

TEST_F(MessageRows, EraseAndHelpAreAnsweredWithoutDoingAnything)
{
    EXPECT_EQ(SendMessageW(hwnd, WM_ERASEBKGND, WPARAM(GetDC(nullptr)), 0), 1);
    HELPINFO help = {};
    help.cbSize = sizeof(help);
    EXPECT_EQ(SendMessageW(hwnd, WM_HELP, 0, LPARAM(&help)), 1);
    // A null record gets the same answer as a filled one, so the handler must not depend on
    // lParam.
    EXPECT_EQ(SendMessageW(hwnd, WM_HELP, 0, 0), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(MessageRows, HitTestLetsTheMouseThroughAControlThatIgnoresIt)
{
    // The point is in screen coordinates and lies inside the client area, which spans 100 to 300
    // across and 100 to 250 down.
    LPARAM inside = MAKELPARAM(150, 150);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, inside), HTCLIENT);
    top.IgnoreMouse();
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, inside), HTTRANSPARENT);
    // Negative coordinates travel as 16-bit words and have to be read back as signed. The point is
    // outside the window, yet the answer is still HTTRANSPARENT, so ignoring the mouse takes
    // precedence over the position.
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(-5, -7)), HTTRANSPARENT);
    top.IgnoreMouse(false);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(-5, -7)), HTNOWHERE);
}

TEST_F(MessageRows, EnableFollowsTheMessageAndNotifiesOnChange)
{
    EXPECT_EQ(SendMessageW(hwnd, WM_ENABLE, TRUE, 0), 0);
    EXPECT_TRUE(log.empty()) << "no change, no notification";
    SendMessageW(hwnd, WM_ENABLE, FALSE, 0);
    EXPECT_FALSE(top.IsEnabled());
    EXPECT_EQ(Count(log, "top State 14"), 1);
    // Any nonzero wParam means enabled, not just TRUE. This is the second real change, so the
    // count goes from 1 to 2.
    SendMessageW(hwnd, WM_ENABLE, 7, 0);
    EXPECT_TRUE(top.IsEnabled());
    EXPECT_EQ(Count(log, "top State 14"), 2);
    EXPECT_TRUE(IsWindowEnabled(hwnd)) << "the native window is never disabled";
}

TEST_F(MessageRows, ShowWindowSetsTheVisibleFlagAndNotifies)
{
    SendMessageW(hwnd, WM_SHOWWINDOW, FALSE, 0);
    EXPECT_FALSE(top.IsShown());
    EXPECT_EQ(Count(log, "top State 13"), 1);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "the message reports, it does not hide";
    SendMessageW(hwnd, WM_SHOWWINDOW, TRUE, 0);
    EXPECT_TRUE(top.IsShown());
    EXPECT_EQ(Count(log, "top State 13"), 2);

    log.clear();
    // Here the window really is hidden, and Windows itself sends WM_SHOWWINDOW. The flag was set
    // again just above, so this is a change and gives one notification.
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_FALSE(top.IsShown());
    EXPECT_EQ(Count(log, "top State 13"), 1);
}

TEST_F(MessageRows, MinMaxInfoWritesOnlyTheTwoTrackSizes)
{
    MINMAXINFO info;
    // The record is filled with a known pattern and copied, so a write to a field that should stay
    // untouched shows up in the memcmp checks below.
    memset(&info, 0x5A, sizeof(info));
    MINMAXINFO sentinel = info;
    EXPECT_EQ(SendMessageW(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&info)), 0);

    // AdjustWindowRect grows a 200 by 200 client area to its window size. Taking the 200 off again
    // leaves the thickness of an overlapped frame, which is then deducted from the work area.
    RECT probe = {0, 0, 200, 200};
    AdjustWindowRect(&probe, WS_OVERLAPPEDWINDOW, FALSE);
    Rect work = top.GetWorkArea();
    Size area(work.GetWidth() - (probe.right - probe.left - 200),
              work.GetHeight() - (probe.bottom - probe.top - 200));
    // Starting from an empty rectangle, the result is the frame alone, this time for the styles
    // the window really has. The limits are bounded by the overlapped frame, but this border is
    // what gets added.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, GetWindowLongW(hwnd, GWL_STYLE), FALSE, GetWindowLongW(hwnd, GWL_EXSTYLE));
    Size border(frame.right - frame.left, frame.bottom - frame.top);
    Size minSize = top.GetMinSize();
    Size maxSize = top.GetMaxSize();
    EXPECT_EQ(info.ptMinTrackSize.x, std::min(area.cx, minSize.cx) + border.cx);
    EXPECT_EQ(info.ptMinTrackSize.y, std::min(area.cy, minSize.cy) + border.cy);
    EXPECT_EQ(info.ptMaxTrackSize.x, std::min(area.cx, maxSize.cx) + border.cx);
    EXPECT_EQ(info.ptMaxTrackSize.y, std::min(area.cy, maxSize.cy) + border.cy);
    EXPECT_EQ(memcmp(&info.ptReserved, &sentinel.ptReserved, sizeof(POINT)), 0);
    EXPECT_EQ(memcmp(&info.ptMaxSize, &sentinel.ptMaxSize, sizeof(POINT)), 0);
    EXPECT_EQ(memcmp(&info.ptMaxPosition, &sentinel.ptMaxPosition, sizeof(POINT)), 0);

    EXPECT_EQ(SendMessageW(hwnd, WM_GETMINMAXINFO, 0, 0), 0) << "no record to fill";
}

TEST(TrackSizes, AreBoundByTheWorkAreaLessAnOverlappedFrame)
{
    Size minTrack, maxTrack;
    // The first frame takes 8 by 34 from the work area, leaving 992 by 766; the second adds 6 by
    // 23. The minimum 50 by 20 fits and becomes 56 by 43. The maximum width 5000 is cut to 992 and
    // becomes 998, while the height 300 fits and becomes 323.
    ComputeTrackSizes(Rect(0, 0, 1000, 800), Rect(-4, -30, 4, 4), Rect(-3, -20, 3, 3), Size(50, 20),
                      Size(5000, 300), minTrack, maxTrack);
    EXPECT_EQ(minTrack, Size(56, 43));
    EXPECT_EQ(maxTrack, Size(998, 323));
    // The area left is 100 - 8 = 92 by 80 - 34 = 46, and the empty second frame adds nothing. The
    // minimum is cut as well as the maximum, so both end up equal.
    ComputeTrackSizes(Rect(0, 0, 100, 80), Rect(-4, -30, 4, 4), Rect(), Size(500, 500), Size(500, 500),
                      minTrack, maxTrack);
    EXPECT_EQ(minTrack, Size(92, 46));
    EXPECT_EQ(maxTrack, Size(92, 46));
}

namespace {

int systemHookRuns;
int skinHookRuns;
// The hooks are plain function pointers and can carry no state, so they record their order here. A
// test must clear it before the step it checks.
std::string hookOrder;

void SystemHook() { systemHookRuns++; hookOrder += "system "; }
void SkinHook()   { skinHookRuns++; hookOrder += "skin "; }

}

TEST_F(MessageRows, ChangedSettingsApplyTheLookAndMeasureTheZoomAgain)
{
    void (*oldSystem)() = GetSystemLookRefreshHook();
    void (*oldSkin)() = GetSkinLookRefreshHook();
    SetLookRefreshHooks(SystemHook, SkinHook);
    Size measured = MeasureText(Ctrl::GetZoomText(), DefaultFont());
    for (UINT message : {UINT(WM_SETTINGCHANGE), UINT(WM_THEMECHANGED)}) {
        // A known zoom with a nonzero denominator is set in each pass, so the zero read afterwards
        // proves that the message cleared it.
        Ctrl::SetLayoutZoom(Size(3, 3), Size(1, 1));
        hookOrder.clear();
        log.clear();
        SendMessageW(hwnd, message, 0, 0);
        EXPECT_EQ(hookOrder, "system skin ") << message;
        Size num, den;
        Ctrl::GetLayoutZoom(num, den);
        EXPECT_EQ(den, Size(0, 0)) << "cleared; measured again when next used";
        // Asking for a zoomed length triggers the measuring. With a denominator of 99 the result
        // for 99 is the numerator itself: a measured width of 120 gives 120, and one of 80 gives
        // 99, so the zoom never goes below one to one.
        EXPECT_EQ(Ctrl::HorzLayoutZoom(99), std::max(measured.cx, 99));
        Ctrl::GetLayoutZoom(num, den);
        EXPECT_EQ(den, Size(99, 13));
        EXPECT_EQ(Count(log, "top Layout"), 1) << "the whole window is laid out again";
    }
    SetLookRefreshHooks(oldSystem, oldSkin);
}

// The defaults of look variables left unwritten are computed during the reapply, from the values in
// force then: a later change of the text colour does not reach the label text any more.
TEST(Look, ReapplyWithoutHooksStillClearsTheZoomAndComputesTheLookDefaults)
{
    void (*oldSystem)() = GetSystemLookRefreshHook();
    void (*oldSkin)() = GetSkinLookRefreshHook();
    SetLookRefreshHooks(nullptr, nullptr);
    Ctrl::SetLayoutZoom(Size(3, 3), Size(1, 1));
    LookLabelText();
    ResetLookVars();
    SetLookText(Red());
    Ctrl::ReapplyLook();
    SetLookText(Blue());
    // Read before the look variables are reset, so the check sees the value computed while the
    // text was still red.
    Color label = LookLabelText();
    ResetLookVars();
    Size num, den;
    Ctrl::GetLayoutZoom(num, den);
    EXPECT_EQ(den, Size(0, 0));
    EXPECT_EQ(label, Red());
    SetLookRefreshHooks(oldSystem, oldSkin);
}

TEST(Look, InstallLookSetupReplacesTheSkinAndRelaysEveryWindow)
{
    void (*oldSystem)() = GetSystemLookRefreshHook();
    void (*oldSkin)() = GetSkinLookRefreshHook();
    // Only the system hook is set, so the checks can tell that installing a skin fills the other
    // place, keeps this one and runs both at once, system first.
    SetLookRefreshHooks(SystemHook, nullptr);
    Log log;
    Probe a(log, "a"), b(log, "b");
    OpenWindow(a, Rect(100, 100, 150, 150));
    OpenWindow(b, Rect(200, 100, 250, 150));
    log.clear();
    hookOrder.clear();
    Ctrl::InstallLookSetup(SkinHook);
    EXPECT_EQ(GetSkinLookRefreshHook(), SkinHook);
    EXPECT_EQ(GetSystemLookRefreshHook(), SystemHook);
    EXPECT_EQ(hookOrder, "system skin ");
    EXPECT_EQ(Count(log, "a Layout"), 1);
    EXPECT_EQ(Count(log, "b Layout"), 1);
    SetLookRefreshHooks(oldSystem, oldSkin);
}

namespace {

class ThrowingCtrl : public Ctrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // One private message throws out of the virtual slot; the rest behave as in the base
        // class.
        if (message == WM_USER + 1)
            throw Exc("refused");
        return Ctrl::WindowProc(message, wParam, lParam);
    }
};

}

TEST(WindowProc, ExcThrownInTheSlotAnswersZeroAndTheWindowGoesOn)
{
    ThrowingCtrl c;
    HWND hwnd = OpenWindow(c, Rect(100, 100, 200, 200));
    // The exception must be stopped before it crosses the system's message dispatch, and the
    // sender gets 0. The next message checks that the window still answers normally.
    EXPECT_EQ(SendMessageW(hwnd, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(SendMessageW(hwnd, WM_ERASEBKGND, 0, 0), 1);
    EXPECT_TRUE(c.IsOpen());
}

TEST_F(MessageRows, StrayCreationMessagesLeaveTheBindingAlone)
{
    Ctrl other;
    CREATESTRUCTW cs = {};
    // Three forms are tried on a window that is already bound: a record naming no control, one
    // naming another control, and no record at all. The binding made at creation must survive in
    // both directions, and the other control must not gain a handle.
    SendMessageW(hwnd, WM_NCCREATE, 0, LPARAM(&cs));
    cs.lpCreateParams = &other;
    SendMessageW(hwnd, WM_NCCREATE, 0, LPARAM(&cs));
    SendMessageW(hwnd, WM_NCCREATE, 0, 0);
    EXPECT_EQ(Ctrl::CtrlFromHWND(hwnd), &top);
    EXPECT_EQ(top.GetHWND(), hwnd);
    EXPECT_FALSE(other.GetHWND());

    // A framework window created without a control belongs to none.
    HWND loose = CreateWindowExW(0, L"JOV-CLASS-W", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
    ASSERT_TRUE(loose);
    EXPECT_EQ(Ctrl::CtrlFromHWND(loose), nullptr);
    DestroyWindow(loose);
}

TEST_F(MessageRows, ForeignHandlesInParametersAreHandledByDefault)
{
    HWND desktop = GetDesktopWindow();
    EXPECT_EQ(SendMessageW(hwnd, WM_PALETTECHANGED, WPARAM(desktop), 0), 0);
    EXPECT_EQ(SendMessageW(hwnd, WM_QUERYNEWPALETTE, 0, 0), 0);
    // The desktop handle is nonzero, so as a wParam it simply reads as true.
    SendMessageW(hwnd, WM_ENABLE, WPARAM(desktop), 0);
    EXPECT_TRUE(top.IsEnabled());
    SendMessageW(hwnd, WM_SHOWWINDOW, TRUE, LPARAM(desktop));
    EXPECT_TRUE(top.IsShown());
    EXPECT_TRUE(top.IsOpen());
}

TEST(WindowProc, ControlWithoutAWindowAnswersByDefaultWithZero)
{
    Log log;
    Probe c(log, "c");
    // The slot is called directly, with no handle behind it. Erasing still answers 1, and neither
    // the move nor the destroy message may notify a control that has no window.
    EXPECT_EQ(c.WindowProc(WM_USER, 0, 0), 0);
    EXPECT_EQ(c.WindowProc(WM_NCHITTEST, 0, 0), 0);
    EXPECT_EQ(c.WindowProc(WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(c.WindowProc(WM_MOVE, 0, 0), 0);
    EXPECT_EQ(c.WindowProc(WM_NCDESTROY, 0, 0), 0);
    EXPECT_TRUE(log.empty());
}
