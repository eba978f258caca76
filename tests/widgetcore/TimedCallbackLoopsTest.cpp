// Timed callbacks in the loops that callbacks and handlers open: a repeating callback goes on in a
// dialog that another callback runs, in a message box and in the system's move and size loops of a
// window, and a callback that opens such a loop is not run again inside it.
#include "Windows.h"

#include "widgetcore/TopWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Jov;
using namespace JovTest;

namespace {

// How a loop of the system is ended from outside: the thread whose windows it shows and the window
// it belongs to, where it has one.
typedef void (*EndLoopFn)(DWORD thread, HWND window);

// Ends a loop of the system that the test's callbacks have not ended once the wait limit has passed,
// and again every tenth of a second after that, so that a callback that never runs there shows as a
// failure rather than a hang. Its thread touches nothing but Win32 and this record.
class SystemLoopWatchdog {
public:
    SystemLoopWatchdog(EndLoopFn end, HWND window)
        : end_(end), window_(window), thread_(GetCurrentThreadId()),
          done_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        handle_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
    ~SystemLoopWatchdog()
    {
        SetEvent(done_);
        if (handle_) {
            AwaitThread(handle_, "the thread ending a loop of the system");
            CloseHandle(handle_);
        }
        CloseHandle(done_);
    }
    SystemLoopWatchdog(const SystemLoopWatchdog&) = delete;
    SystemLoopWatchdog& operator=(const SystemLoopWatchdog&) = delete;

    bool Started() const { return handle_ != nullptr; }
    bool Fired() const { return fired_ != 0; }

private:
    EndLoopFn     end_;
    HWND          window_;
    DWORD         thread_;
    HANDLE        done_;
    HANDLE        handle_ = nullptr;
    volatile LONG fired_ = 0;

    static DWORD WINAPI Run(LPVOID p)
    {
        SystemLoopWatchdog& w = *static_cast<SystemLoopWatchdog*>(p);
        while (WaitForSingleObject(w.done_, w.fired_ ? 100 : WAIT_LIMIT_MS) == WAIT_TIMEOUT) {
            InterlockedExchange(&w.fired_, 1);
            w.end_(w.thread_, w.window_);
        }
        return 0;
    }
};

const char BOX_CAPTION[] = "Timed callbacks in a message box";

struct BoxSearch {
    HWND found;
};

BOOL CALLBACK VisitForBox(HWND hwnd, LPARAM p)
{
    char cls[32] = {};
    char caption[64] = {};
    GetClassNameA(hwnd, cls, sizeof(cls));
    GetWindowTextA(hwnd, caption, sizeof(caption));
    if (strcmp(cls, "#32770") || strcmp(caption, BOX_CAPTION))
        return TRUE;
    reinterpret_cast<BoxSearch*>(p)->found = hwnd;
    return FALSE;
}

// Ends the test's message box as its OK button would; nothing while it is not there.
void EndMessageBox(DWORD thread, HWND)
{
    BoxSearch s = {nullptr};
    EnumThreadWindows(thread, VisitForBox, LPARAM(&s));
    if (s.found)
        PostMessageW(s.found, WM_COMMAND, IDOK, 0);
}

// Ends the system's move or size loop of the window as the Escape key does.
void EndMoveOrSize(DWORD, HWND window)
{
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
}

// A repeating callback every millisecond that counts its runs inside a loop of the system and from
// its third run there on ends that loop.
class ClockInSystemLoop {
public:
    bool inLoop = false;
    int  runs = 0;

    ClockInSystemLoop(EndLoopFn end, HWND window)
    {
        StartTimedCallback(-1, Fn([this, end, window] {
            if (inLoop && ++runs >= 3)
                end(GetCurrentThreadId(), window);
        }), this);
    }
    ~ClockInSystemLoop() { StopTimedCallbacks(this); }
    ClockInSystemLoop(const ClockInSystemLoop&) = delete;
    ClockInSystemLoop& operator=(const ClockInSystemLoop&) = delete;
};

}

// A callback opens a dialog and another one ends it; a repeating callback set before must go on
// while the dialog is open. Set while the clock is held, the two are due at one tick, the repeating
// one older, so it runs first in the pass that opens the dialog: the case where it stopped.
TEST(TimedCallbackLoops, ARepeatingCallbackGoesOnInADialogThatAnotherCallbackRuns)
{
    TopWindow dialog;
    dialog.SetRect(200, 200, 200, 100);
    int owner;
    int runsInDialog = 0;
    bool dialogHadWindow = false;
    int runsAfter = 0;
    dword clockTick = 0;
    bool ranEarlierInThePass = false;
    bool closed = false;
    int code = 0;
    {
        HeldTimerClock held;
        StartTimedCallback(-1, Fn([&] {
            clockTick = Ctrl::LastTimerTick();
            if (closed)
                runsAfter++;
            if (closed || !dialog.InLoop())
                return;
            dialogHadWindow = dialog.GetHWND() != nullptr;
            if (++runsInDialog == 3)
                StartTimedCallback(0, Fn([&] { dialog.Break(4); }), &owner);
        }), &owner);
        StartTimedCallback(1, Fn([&] {
            ranEarlierInThePass = clockTick == Ctrl::LastTimerTick();
            code = dialog.RunAppModal();
            closed = true;
        }), &owner);
    }
    LoopGuard guard;
    EXPECT_TRUE(PumpUntil([&] { return closed && runsAfter > 0; }));
    StopTimedCallbacks(&owner);
    EXPECT_TRUE(ranEarlierInThePass);
    EXPECT_TRUE(dialogHadWindow) << "the dialog's window could not be created";
    EXPECT_FALSE(guard.fired);
    EXPECT_EQ(runsInDialog, 3);
    EXPECT_EQ(code, 4);
}

// No batch of the framework runs while a message box is open, whether the test's own code, a message
// of a window or a timed callback opened it; the utility window's tick runs the callbacks there. A
// repeating callback that opened the box is not run again inside it.
TEST(TimedCallbackLoops, ARepeatingCallbackGoesOnInAMessageBox)
{
    enum { FROM_CODE, FROM_MESSAGE, FROM_CALLBACK };
    const char* const openers[] = {"the test's code", "a message of a window", "a repeating callback"};
    for (int opener : {FROM_CODE, FROM_MESSAGE, FROM_CALLBACK}) {
        Log log;
        WindowProbe w(log, "w");
        HWND hwnd = OpenWindow(w, Rect(100, 100, 300, 250));
        ASSERT_TRUE(hwnd) << "the window could not be created";
        ClockInSystemLoop clock(EndMessageBox, nullptr);
        SystemLoopWatchdog watchdog(EndMessageBox, nullptr);
        ASSERT_TRUE(watchdog.Started());
        int answer = 0;
        bool returned = false;
        auto runBox = [&] {
            clock.inLoop = true;
            answer = MessageBoxA(nullptr, "The clock runs while this box is open.", BOX_CAPTION, MB_OK);
            clock.inLoop = false;
            returned = true;
        };
        bool opening = false;
        bool reentered = false;
        int openerOwner;
        if (opener == FROM_CODE)
            runBox();
        else if (opener == FROM_MESSAGE) {
            w.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
                if (message != WM_APP)
                    return false;
                runBox();
                result = 0;
                return true;
            };
            PostMessageW(hwnd, WM_APP, 0, 0);
        }
        else
            StartTimedCallback(-1, Fn([&] {
                reentered = reentered || opening;
                if (opening || returned)
                    return;
                opening = true;
                runBox();
                opening = false;
            }), &openerOwner);
        EXPECT_TRUE(PumpUntil([&] { return returned; })) << openers[opener];
        StopTimedCallbacks(&openerOwner);
        w.onMessage = nullptr;
        EXPECT_FALSE(watchdog.Fired()) << openers[opener];
        EXPECT_GE(clock.runs, 3) << openers[opener];
        EXPECT_EQ(answer, IDOK) << openers[opener];
        EXPECT_FALSE(reentered) << openers[opener];
    }
}

// The system's loops that move or size a window run inside its WM_SYSCOMMAND, here dispatched by a
// batch of the framework, and take the messages themselves until a key or the button ends them.
TEST(TimedCallbackLoops, ARepeatingCallbackGoesOnWhileTheSystemMovesOrSizesAWindow)
{
    struct Command {
        WPARAM      command;
        const char* name;
    };
    for (Command c : {Command{SC_MOVE, "SC_MOVE"}, Command{SC_SIZE, "SC_SIZE"}}) {
        Log log;
        WindowProbe w(log, "w");
        HWND hwnd = OpenWindow(w, Rect(100, 100, 300, 250));
        ASSERT_TRUE(hwnd) << "the window could not be created";
        ClockInSystemLoop clock(EndMoveOrSize, hwnd);
        SystemLoopWatchdog watchdog(EndMoveOrSize, hwnd);
        ASSERT_TRUE(watchdog.Started());
        bool returned = false;
        w.onMessage = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            if (message != WM_SYSCOMMAND)
                return false;
            clock.inLoop = true;
            result = w.Ctrl::WindowProc(message, wParam, lParam);
            clock.inLoop = false;
            returned = true;
            return true;
        };
        PostMessageW(hwnd, WM_SYSCOMMAND, c.command, 0);
        EXPECT_TRUE(PumpUntil([&] { return returned; })) << c.name;
        w.onMessage = nullptr;
        EXPECT_FALSE(watchdog.Fired()) << c.name;
        EXPECT_GE(clock.runs, 3) << c.name;
    }
}
