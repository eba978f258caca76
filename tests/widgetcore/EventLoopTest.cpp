// Event loops: how they end, how they nest, what WM_QUIT and the end of the session do to them, and
// the idle wait between batches.
#include "OwnWindows.h"
#include "SlowTicks.h"
#include "Windows.h"

#include "widgetcore/CtrlGlobals.h"
#include "widgetcore/EventLoop.h"
#include "widgetcore/Win32Layer.h"

#include "draw/ImageCache.h"
#include "draw/ImageColorOps.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

Ctrl* LoopCtrl()
{
    return GetCtrlGlobals().loopCtrl;
}

// Makes a new image through the cache, so that the current generation has made something.
void MakeSomething()
{
    PixelBuffer b(4, 4);
    MakeCachedImage(Image(b), Grayscale);
}

bool QuitQueued()
{
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

// Posts a WM_QUIT, then runs then() in the first timer pass that finds the quit taken from the
// queue: by then the loop has met the quit, however late the machine let it.
void QuitThen(std::function<void()> then, void* owner)
{
    PostQuitMessage(0);
    StartTimedCallback(-10, Fn([then, owner] {
        if (QuitQueued())
            return;
        StopTimedCallbacks(owner);
        then();
    }), owner);
}

}

TEST(EventLoop, EndLoopFromATimedCallbackEndsTheLoopWithItsCode)
{
    Ctrl c;
    OpenWindow(c, Rect(100, 100, 200, 200));
    LoopGuard guard;
    bool inLoopThen = false;
    StartTimedCallback(20, Fn([&] {
        inLoopThen = c.InLoop() && c.IsLoopCtrl();
        c.EndLoop(7);
    }), &c);
    Ctrl::EventLoop(&c);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(inLoopThen);
    EXPECT_FALSE(c.InLoop());
    EXPECT_EQ(c.GetExitCode(), 7);
    EXPECT_EQ(LoopCtrl(), nullptr);
    EXPECT_TRUE(c.IsOpen());
}

// The second window closes in a pass after the one that closed the first, so the loop has had its
// chance to end with the first window gone.
TEST(EventLoop, LoopWithoutControlRunsUntilNoTopCtrlIsLeft)
{
    Ctrl a, b;
    OpenWindow(a, Rect(100, 100, 200, 200));
    OpenWindow(b, Rect(220, 100, 320, 200));
    LoopGuard guard;
    bool bOpenWhenAClosed = false;
    bool bClosedByTheLoop = false;
    StartTimedCallback(10, Fn([&] {
        a.Close();
        bOpenWhenAClosed = b.IsOpen();
        StartTimedCallback(10, Fn([&] { b.Close(); bClosedByTheLoop = true; }), &b);
    }), &a);
    Ctrl::EventLoop(nullptr);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(bOpenWhenAClosed);
    EXPECT_TRUE(bClosedByTheLoop) << "the loop outlived the first window";
    EXPECT_TRUE(Ctrl::GetTopCtrls().IsEmpty());
}

TEST(EventLoop, ClosedOrDestroyedLoopControlEndsItsLoop)
{
    Ctrl closing;
    OpenWindow(closing, Rect(100, 100, 200, 200));
    LoopGuard guard;
    StartTimedCallback(10, Fn([&] { closing.Close(); }), &closing);
    Ctrl::EventLoop(&closing);
    EXPECT_TRUE(closing.InLoop()) << "a loop ended by closing leaves the flag";

    Ctrl* dying = new Ctrl;
    Ctrl other;
    OpenWindow(*dying, Rect(100, 100, 200, 200));
    OpenWindow(other, Rect(220, 100, 320, 200));
    StartTimedCallback(10, Fn([&] { delete dying; }), &other);
    Ctrl::EventLoop(dying);
    EXPECT_FALSE(guard.fired);
    EXPECT_EQ(LoopCtrl(), nullptr);
}

// The nested loop's control ends it with the first of two queued messages; the second is handled by
// the enclosing loop, whose control is the loop control again.
TEST(EventLoop, MessagesAfterEndLoopAreLeftToTheEnclosingLoop)
{
    Log log;
    WindowProbe outer(log, "outer"), inner(log, "inner");
    HWND innerWindow = OpenWindow(inner, Rect(220, 100, 320, 200));
    OpenWindow(outer, Rect(100, 100, 200, 200));
    LoopGuard guard;
    std::string trace;
    inner.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message == WM_USER + 1) {
            trace += std::string("1:") + (inner.IsLoopCtrl() ? "inner " : "? ");
            inner.EndLoop(1);
        }
        else if (message == WM_USER + 2) {
            trace += std::string("2:") + (outer.IsLoopCtrl() ? "outer " : "? ");
            outer.EndLoop(2);
        }
        else
            return false;
        result = 0;
        return true;
    };
    StartTimedCallback(10, Fn([&] {
        PostMessageW(innerWindow, WM_USER + 1, 0, 0);
        PostMessageW(innerWindow, WM_USER + 2, 0, 0);
        Ctrl::EventLoop(&inner);
        trace += std::string("back:") + (outer.IsLoopCtrl() ? "outer " : "? ");
    }), &outer);
    Ctrl::EventLoop(&outer);
    EXPECT_FALSE(guard.fired);
    EXPECT_EQ(trace, "1:inner back:outer 2:outer ");
    EXPECT_EQ(inner.GetExitCode(), 1);
    EXPECT_EQ(outer.GetExitCode(), 2);
}

TEST(EventLoop, LoopControlThatDiedMeanwhileIsRestoredAsNone)
{
    Ctrl* outer = new Ctrl;
    Ctrl inner;
    OpenWindow(*outer, Rect(100, 100, 200, 200));
    OpenWindow(inner, Rect(220, 100, 320, 200));
    LoopGuard guard;
    bool noneAfterInner = false;
    StartTimedCallback(10, Fn([&] {
        StartTimedCallback(10, Fn([&] { delete outer; inner.EndLoop(); }), &inner);
        Ctrl::EventLoop(&inner);
        noneAfterInner = LoopCtrl() == nullptr;
    }), &inner);
    Ctrl::EventLoop(outer);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(noneAfterInner);
}

// A WM_QUIT does not end a modal loop: it goes on until its control ends it.
TEST(EventLoop, QuitDuringAModalLoopLeavesItToItsControl)
{
    Ctrl main, dialog;
    OpenWindow(main, Rect(100, 100, 200, 200));
    OpenWindow(dialog, Rect(220, 100, 320, 200));
    LoopGuard guard;
    bool stillLooping = false;
    StartTimedCallback(10, Fn([&] {
        QuitThen([&] {
            stillLooping = dialog.InLoop();
            dialog.EndLoop(5);
        }, &main);
    }), &dialog);
    Ctrl::EventLoop(&dialog);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(stillLooping);
    EXPECT_EQ(dialog.GetExitCode(), 5);
    EXPECT_FALSE(QuitQueued()) << "the quit was taken";
}

TEST(EventLoop, QuitLeavesALoopWithoutControlRunningWhileWindowsExist)
{
    Ctrl c;
    OpenWindow(c, Rect(100, 100, 200, 200));
    LoopGuard guard;
    bool closedAfterTheQuit = false;
    StartTimedCallback(10, Fn([&] {
        QuitThen([&] {
            closedAfterTheQuit = true;
            c.Close();
        }, &c);
    }), &guard);
    Ctrl::EventLoop(nullptr);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(closedAfterTheQuit) << "the loop ended at the quit";
    EXPECT_FALSE(QuitQueued());
}

namespace {

DWORD WINAPI WakeAfterAWhile(void*)
{
    Sleep(50);
    WakeUpGuiThread();
    return 0;
}

}

// Each wait is asked for the whole limit; one that ended at its time, not at the message or the
// wake-up, takes twice what the check allows, however busy the machine. A message the queue was
// already looked at with (a batch that ended before it, a look for another kind) still ends the wait.
TEST(EventLoop, IdleWaitReturnsOnAMessageOrAWakeUp)
{
    for (bool seen : {false, true}) {
        KillTimer(UtilityWindow(), 1);
        DWORD start = GetTickCount();
        PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
        if (seen)
            GetQueueStatus(QS_ALLINPUT);
        Ctrl::GuiSleep(WAIT_LIMIT_MS);
        SetTimer(UtilityWindow(), 1, 10, nullptr);
        EXPECT_LT(GetTickCount() - start, DWORD(WAIT_LIMIT_MS / 2)) << "seen " << seen;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE))
            ;
    }

    HANDLE thread = CreateThread(nullptr, 0, WakeAfterAWhile, nullptr, 0, nullptr);
    DWORD start = GetTickCount();
    KillTimer(UtilityWindow(), 1);
    Ctrl::GuiSleep(WAIT_LIMIT_MS);
    SetTimer(UtilityWindow(), 1, 10, nullptr);
    EXPECT_LT(GetTickCount() - start, DWORD(WAIT_LIMIT_MS / 2));
    AwaitThread(thread, "the thread waking the GUI thread");
    CloseHandle(thread);
}

TEST(EventLoop, ProcessEventsDrainsTheQueueAndRunsTheDueCallbacks)
{
    Ctrl c;
    HWND hwnd = OpenWindow(c, Rect(100, 100, 200, 200));
    Pump(20);
    int ran = 0;
    {
        // A pass with the tick of the pass before runs nothing, and the tick count may stand still
        // for many milliseconds: the clock moves on by the test's hand.
        HeldTimerClock clock;
        StartTimedCallback(0, Fn([&] { ran++; }), &c);
        clock.Advance(1);
        Ctrl::ProcessEvents();
    }
    EXPECT_EQ(ran, 1);
    PostMessageW(hwnd, WM_USER, 0, 0);
    bool quit = false;
    PostQuitMessage(0);
    EXPECT_TRUE(Ctrl::ProcessEvents(&quit));
    EXPECT_TRUE(quit);
}

// The system gives a tick only when nothing else waits; handled more slowly than its period, the
// next one is due at once. A batch that went on taking them would take one after the other, and the
// timed callback due meanwhile would wait until the ticks became quick again.
TEST(EventLoop, ATimedCallbackWaitsForNoMoreThanTwoSlowTicks)
{
    int ticksBefore = -1;
    bool ticked;
    {
        SlowUtilityTicks slow(20);
        HeldTimerClock clock;
        int owner;
        StartTimedCallback(0, Fn([&] { ticksBefore = SlowUtilityTicks::Taken(); }), &owner);
        clock.Advance(1);
        ticked = SlowUtilityTicks::AwaitTick();
        if (ticked)
            Ctrl::ProcessEvents();
        StopTimedCallbacks(&owner);
    }
    ASSERT_TRUE(ticked) << "no tick came within the wait limit";
    EXPECT_GE(ticksBefore, 0) << "the callback did not run after the batch";
    EXPECT_LE(ticksBefore, 2);
}

// Whether the queue held messages or not, the batch ends a generation of the made-image cache.
TEST(EventLoop, ProcessEventsStartsANewImageCacheGenerationOnBothExits)
{
    Ctrl c;
    HWND hwnd = OpenWindow(c, Rect(100, 100, 200, 200));
    Pump(20);
    // The exit without a message is reached on an emptied queue; the system may still post something
    // meanwhile, so only the exit with a message has a known answer.
    // Without it, a tick could come due again while each batch ran, and the queue would never be
    // seen empty on a busy machine.
    UtilityTickStopped stopped;
    for (bool message : {false, true}) {
        bool emptied = false;
        for (DWORD end = GetTickCount() + WAIT_LIMIT_MS; !emptied && int(GetTickCount() - end) < 0;)
            emptied = !Ctrl::ProcessEvents();
        ASSERT_TRUE(emptied) << "no batch found the queue empty within " << WAIT_LIMIT_MS << " ms";
        MakeSomething();
        ASSERT_GT(ImageCache().GetNewSize(), 0);
        if (message)
            PostMessageW(hwnd, WM_USER, 0, 0);
        bool processed = Ctrl::ProcessEvents();
        if (message) {
            EXPECT_TRUE(processed);
        }
        EXPECT_EQ(ImageCache().GetNewSize(), 0) << message;
    }
}

TEST_CHILD(EndOfSessionStopsEveryLoop)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    Ctrl c;
    HWND hwnd = OpenWindow(c, Rect(100, 100, 200, 200));
    *Ctrl::IsEndSession() = true;
    PostMessageW(hwnd, WM_USER, 0, 0);
    bool taken = Ctrl::ProcessEvent();
    MSG msg;
    bool queued = PeekMessageW(&msg, hwnd, WM_USER, WM_USER, PM_NOREMOVE);
    DWORD start = GetTickCount();
    Ctrl::GuiSleep(WAIT_LIMIT_MS);
    DWORD slept = GetTickCount() - start;
    start = GetTickCount();
    Ctrl::EventLoop(&c);
    DWORD looped = GetTickCount() - start;
    DWORD shortWait = WAIT_LIMIT_MS / 2;
    printf("taken %d queued %d slept %s looped %s inloop %d\n", taken, queued,
           slept < shortWait ? "short" : "long", looped < shortWait ? "short" : "long", c.InLoop());
    Ctrl::ExitWin32();
}

TEST(EventLoop, EndOfSessionTakesNoMessageAndNeverWaits)
{
    ChildResult r = RunChild("EndOfSessionStopsEveryLoop", 3 * WAIT_LIMIT_MS);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "taken 0 queued 1 slept short looped short inloop 1\n");
}

namespace {

HANDLE WINAPI FailingThreadStart(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE, LPVOID, DWORD,
                                 LPDWORD)
{
    return nullptr;
}

}

TEST_CHILD(OverwatchThatFailsToStartIsTriedAgain)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    SetOverwatchThreadStarter(FailingThreadStart);
    DWORD start = GetTickCount();
    Ctrl::GuiSleep(50);
    DWORD failed = GetTickCount() - start;
    bool windowAfterFailure = OwnWindowOfClass("JOV-OVERWATCH") != nullptr;
    SetOverwatchThreadStarter(nullptr);
    Ctrl::GuiSleep(10);
    printf("failed wait %s, window %d then %d\n", failed < DWORD(WAIT_LIMIT_MS / 2) ? "short" : "long", windowAfterFailure,
           OwnWindowOfClass("JOV-OVERWATCH") != nullptr);
    Ctrl::ExitWin32();
    printf("after exit %d\n", OwnWindowOfClass("JOV-OVERWATCH") != nullptr);
}

TEST(Overwatch, ThreadThatFailsToStartIsNotWaitedFor)
{
    ChildResult r = RunChild("OverwatchThatFailsToStartIsTriedAgain", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "failed wait short, window 0 then 1\nafter exit 0\n");
}

namespace {

LPTHREAD_START_ROUTINE overwatchRoutine;

// Refuses every window the thread that installs it would create.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam)
{
    return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

DWORD WINAPI WithoutWindows(LPVOID parameter)
{
    SetWindowsHookExA(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId());
    return overwatchRoutine(parameter);
}

HANDLE startedWithoutWindows;

// Starts the overwatch thread where no window can be created, as when the platform refuses one, and
// keeps a handle of its own to it.
HANDLE WINAPI StartWithoutWindows(LPSECURITY_ATTRIBUTES security, SIZE_T stack, LPTHREAD_START_ROUTINE routine,
                                  LPVOID parameter, DWORD flags, LPDWORD id)
{
    overwatchRoutine = routine;
    HANDLE thread = CreateThread(security, stack, WithoutWindows, parameter, flags, id);
    DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &startedWithoutWindows, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    return thread;
}

}

// The thread is waited for before the exit, which would wait for it without a limit: a thread that
// does not end fails the child within the wait limit, named.
TEST_CHILD(OverwatchWithoutItsWindowEnds)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    SetOverwatchThreadStarter(StartWithoutWindows);
    Ctrl::GuiSleep(10);
    SetOverwatchThreadStarter(nullptr);
    printf("window %d\n", OwnWindowOfClass("JOV-OVERWATCH") != nullptr);
    fflush(stdout);
    AwaitThread(startedWithoutWindows, "the overwatch thread whose window was refused");
    CloseHandle(startedWithoutWindows);
    Ctrl::ExitWin32();
    printf("exited\n");
}

TEST(Overwatch, AThreadWhoseWindowWasRefusedDoesNotHoldTheExit)
{
    // The thread waits for a message to its window: without one, nothing would end it, and the exit,
    // which waits for it, would wait for ever.
    ChildResult r = RunChild("OverwatchWithoutItsWindowEnds", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "window 0\nexited\n");
}

// The overwatch window is made by the first idle wait, which a slow machine reaches only after the
// timed callbacks of both loops have run: the end of the session is posted, from a check after each
// drain, once the window exists and the inner loop runs. Loops that no end of the session ended are
// ended by the guard, which the output names.
TEST_CHILD(PostedEndSessionEndsNestedLoops)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    Ctrl outer, inner;
    OpenWindow(outer, Rect(100, 100, 200, 200));
    OpenWindow(inner, Rect(220, 100, 320, 200));
    bool innerEnded = false;
    LoopGuard guard;
    StartTimedCallback(10, Fn([&] {
        StartTimedCallback(-10, Fn([&] {
            HWND overwatch = OwnWindowOfClass("JOV-OVERWATCH");
            if (!overwatch || !inner.IsLoopCtrl())
                return;
            StopTimedCallbacks(&inner);
            PostMessageA(overwatch, WM_ENDSESSION, FALSE, 0);
        }), &inner);
        Ctrl::EventLoop(&inner);
        innerEnded = true;
    }), &outer);
    Ctrl::EventLoop(&outer);
    printf("inner ended %d, flag %d, windows %d%s\n", innerEnded, *Ctrl::IsEndSession(),
           Ctrl::GetTopCtrls().GetCount(), guard.fired ? ", ended by the guard after the wait limit" : "");
    Ctrl::ExitWin32();
}

TEST(Overwatch, PostedEndOfSessionEndsEveryLoop)
{
    ChildResult r = RunChild("PostedEndSessionEndsNestedLoops", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "inner ended 1, flag 1, windows 2\n");
}
