// What start-up leaves behind (the classes, the utility window and its timer) and what shutdown does
// to the windows, the messages and the controls still there.
#include "ImportEntry.h"
#include "OwnWindows.h"
#include "Windows.h"

#include "widgetcore/Win32Layer.h"
#include "widgetcore/Win32Startup.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// The timer calls of the window layer, recorded on their way through this executable's import table
// to the system, which still sets and kills the timers. The period asked for is what the framework
// decides; how often a busy machine then delivers the ticks is the system's matter, and no test here
// measures it.
std::string timerCalls;
UINT_PTR (WINAPI* systemSetTimer)(HWND, UINT_PTR, UINT, TIMERPROC);
BOOL (WINAPI* systemKillTimer)(HWND, UINT_PTR);

std::string WindowName(HWND hwnd)
{
    return hwnd && hwnd == UtilityWindow() ? "the utility window" : "another window";
}

UINT_PTR WINAPI RecordSetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc)
{
    timerCalls += "SetTimer " + WindowName(hwnd) + " " + std::to_string(id) + " " + std::to_string(ms) +
                  (proc ? " with a procedure" : "") + "\n";
    return systemSetTimer(hwnd, id, ms, proc);
}

BOOL WINAPI RecordKillTimer(HWND hwnd, UINT_PTR id)
{
    timerCalls += "KillTimer " + WindowName(hwnd) + " " + std::to_string(id) + "\n";
    return systemKillTimer(hwnd, id);
}

}

// The import table's entries of the two calls, filled by the loader.
extern "C" UINT_PTR (WINAPI* __imp_SetTimer)(HWND, UINT_PTR, UINT, TIMERPROC);
extern "C" BOOL (WINAPI* __imp_KillTimer)(HWND, UINT_PTR);

TEST(Win32Startup, ClassesAreRegisteredWithTheirStylesCursorAndBrush)
{
    struct ClassCase { const char* name; UINT style; };
    const ClassCase cases[] = {
        {"JOV-CLASS-A",       0x0B},    {"JOV-CLASS-SB-A",    0x80B},
        {"JOV-CLASS-DS-A",    0x2000B}, {"JOV-CLASS-SB-DS-A", 0x2080B},
        {"JOV-CLASS-W",       0x0B},    {"JOV-CLASS-SB-W",    0x80B},
        {"JOV-CLASS-DS-W",    0x2000B}, {"JOV-CLASS-SB-DS-W", 0x2080B},
    };
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const ClassCase& k : cases) {
        wchar_t wide[32];
        MultiByteToWideChar(CP_ACP, 0, k.name, -1, wide, 32);
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        ASSERT_TRUE(GetClassInfoExW(instance, wide, &wc)) << k.name;
        EXPECT_EQ(wc.style, k.style) << k.name;
        EXPECT_EQ(wc.hbrBackground, HBRUSH(COLOR_WINDOW + 1)) << k.name;
        EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW)) << k.name;
        EXPECT_EQ(wc.hIcon, nullptr) << k.name;
        EXPECT_EQ(wc.cbClsExtra, 0) << k.name;
        EXPECT_EQ(wc.cbWndExtra, 0) << k.name;
        EXPECT_EQ(wc.lpszMenuName, nullptr) << k.name;
        bool wideClass = k.name[strlen(k.name) - 1] == 'W';
        if (wideClass)
            EXPECT_EQ(wc.lpfnWndProc, Ctrl::StaticWindowProc) << k.name;
        else {
            WNDCLASSEXA wa = {};
            wa.cbSize = sizeof(wa);
            GetClassInfoExA(instance, k.name, &wa);
            EXPECT_EQ(wa.lpfnWndProc, Ctrl::StaticWindowProc) << k.name;
        }
    }

    WNDCLASSEXA timer = {};
    timer.cbSize = sizeof(timer);
    ASSERT_TRUE(GetClassInfoExA(instance, "JOV-TIMER", &timer));
    EXPECT_EQ(timer.style, 0u);
    EXPECT_EQ(timer.lpfnWndProc, UtilityWndProc);
    EXPECT_EQ(timer.hCursor, nullptr);
    EXPECT_EQ(timer.hbrBackground, HBRUSH(COLOR_WINDOW + 1));
}

TEST(Win32Startup, UtilityWindowIsHiddenAndBelongsToNoControl)
{
    HWND utility = OwnWindowOfClass("JOV-TIMER");
    ASSERT_TRUE(utility);
    EXPECT_EQ(utility, UtilityWindow());
    EXPECT_FALSE(IsWindowVisible(utility));
    EXPECT_EQ(Ctrl::CtrlFromHWND(utility), nullptr);
}

// Start-up sets the utility window's timer; SetWin32Timer sets it anew with a positive period and
// kills it otherwise, after which the system holds no timer that could still tick.
TEST_CHILD(TimerCallsOfTheWindowLayer)
{
    systemSetTimer = ReplaceImport(&__imp_SetTimer, RecordSetTimer);
    systemKillTimer = ReplaceImport(&__imp_KillTimer, RecordKillTimer);
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    for (int period : {25, 0, -5, 10}) {
        SetWin32Timer(period);
        if (period <= 0)
            timerCalls += std::string("the system still had the timer: ") +
                          (systemKillTimer(UtilityWindow(), 1) ? "yes" : "no") + "\n";
    }
    printf("%s", timerCalls.c_str());
}

TEST(Win32Startup, UtilityWindowAsksForATickEveryTenMillisecondsUntilTheTimerIsSetToZero)
{
    ChildResult r = RunChild("TimerCallsOfTheWindowLayer");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r),
              "SetTimer the utility window 1 10\n"
              "SetTimer the utility window 1 25\n"
              "KillTimer the utility window 1\n"
              "the system still had the timer: no\n"
              "KillTimer the utility window 1\n"
              "the system still had the timer: no\n"
              "SetTimer the utility window 1 10\n");
}

// The ticks exist to end the GUI thread's idle wait: one that would last the whole wait limit ends
// with a tick of the utility window waiting. (Other input may end a wait first; the next one is
// then waited for, each ending when something comes, never after a fixed time.)
TEST(Win32Startup, TheUtilityWindowsTickEndsTheIdleWait)
{
    HWND utility = UtilityWindow();
    MSG tick = {};
    bool ticked = false;
    for (ULONGLONG end = GetTickCount64() + WAIT_LIMIT_MS; !ticked && GetTickCount64() < end;) {
        Ctrl::ProcessEvents();
        Ctrl::GuiSleep(WAIT_LIMIT_MS);
        ticked = PeekMessageW(&tick, utility, WM_TIMER, WM_TIMER, PM_REMOVE);
    }
    ASSERT_TRUE(ticked) << "no tick of the utility window ended an idle wait within " << WAIT_LIMIT_MS << " ms";
    EXPECT_EQ(tick.hwnd, utility);
    EXPECT_EQ(tick.wParam, 1u);
}

TEST(Win32Startup, StartupSetsTheProcessState)
{
    EXPECT_EQ(GuiThreadId(), GetCurrentThreadId());
    EXPECT_EQ(IsWholeWindowBuffering(), IsWindows7OrLater());
    EXPECT_FALSE(Ctrl::IsShuttingDown());
    EXPECT_FALSE(*Ctrl::IsEndSession());
    Size num, den;
    Ctrl::EnsureLayoutZoom();
    Ctrl::GetLayoutZoom(num, den);
    EXPECT_GE(num.cx, den.cx);
}

namespace {

// Logs every message and state change it sees, whenever it sees them.
class Witness : public Ctrl {
public:
    std::string* seen;
    explicit Witness(std::string& s) : seen(&s) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        *seen += "msg ";
        return Ctrl::WindowProc(message, wParam, lParam);
    }
    void StateChanged(int reason) override { *seen += "state "; }
};

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 7)
        printf("raw window got a message\n");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}

TEST_CHILD(ShutdownNotifiesNobody)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    std::string seen;
    Witness* open = new Witness(seen);
    HWND hwnd = OpenWindow(*open, Rect(100, 100, 200, 200));
    Ctrl::GuiSleep(1);

    WNDCLASSW wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = L"RawRecorder";
    RegisterClassW(&wc);
    HWND raw = CreateWindowExW(0, L"RawRecorder", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
    Ctrl::RegisterHotKey(0xE0000 | (0x10000 + VK_F23), Fn([] {}));
    PostMessageW(raw, WM_USER + 7, 0, 0);
    PostMessageW(hwnd, WM_USER + 7, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 7, 0, 0);
    seen.clear();

    Ctrl::ExitWin32();
    MSG msg;
    printf("shutting down %d, seen \"%s\", window %d, still attached %d, queued %d\n",
           Ctrl::IsShuttingDown(), seen.c_str(), IsWindow(hwnd), open->GetHWND() == hwnd,
           PeekMessageW(&msg, nullptr, WM_USER + 7, WM_USER + 7, PM_NOREMOVE));
    // The hot key was given back to the system.
    printf("hot key free %d\n", ::RegisterHotKey(nullptr, 50, MOD_ALT | MOD_CONTROL | MOD_SHIFT, VK_F23));

    // A window opened after shutdown began reaches no control either.
    Witness late(seen);
    OpenWindow(late, Rect(100, 100, 200, 200));
    seen.clear();
    SendMessageW(late.GetHWND(), WM_ERASEBKGND, 0, 0);
    DestroyWindow(late.GetHWND());
    printf("late seen \"%s\", mapped %d\n", seen.c_str(), Ctrl::CtrlFromHWND(late.GetHWND()) != nullptr);
}

TEST(Win32Exit, ShutdownDestroysWindowsAndDropsMessagesWithoutNotifyingControls)
{
    ChildResult r = RunChild("ShutdownNotifiesNobody", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r),
              "shutting down 1, seen \"\", window 0, still attached 1, queued 0\n"
              "hot key free 1\n"
              "late seen \"\", mapped 0\n");
}

namespace {

// Posts to a thread without pause from a thread of its own, numbering the posts from 1, until told
// to stop, or until four times the wait limit has passed: past the limit of the child it runs in, so
// that an exit that waits for the posts to end fails the child's test. Plain C data only.
struct ThreadPoster {
    DWORD         to;
    volatile LONG posted = 0;
    volatile LONG stop = 0;
    volatile LONG stoppedByItself = 0;

    static DWORD WINAPI Run(void* p)
    {
        ThreadPoster& t = *static_cast<ThreadPoster*>(p);
        for (DWORD end = GetTickCount() + 4 * WAIT_LIMIT_MS; !InterlockedCompareExchange(&t.stop, 0, 0);) {
            if (int(GetTickCount() - end) >= 0) {
                InterlockedExchange(&t.stoppedByItself, 1);
                break;
            }
            PostThreadMessageW(t.to, WM_USER + 9, WPARAM(InterlockedIncrement(&t.posted)), 0);
        }
        return 0;
    }
};

}

// A worker still posting to the GUI thread when the window layer goes down: the exit removes what
// waited when it began and ends while the worker goes on posting.
TEST_CHILD(ExitWhileAThreadPosts)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    ThreadPoster poster{GetCurrentThreadId()};
    HANDLE thread = CreateThread(nullptr, 0, ThreadPoster::Run, &poster, 0, nullptr);
    while (InterlockedCompareExchange(&poster.posted, 0, 0) < 100 && WaitForSingleObject(thread, 1) == WAIT_TIMEOUT)
        ;
    // Every post numbered below this one was made before the exit began.
    long waiting = InterlockedCompareExchange(&poster.posted, 0, 0);
    Ctrl::ExitWin32();
    bool posting = !InterlockedCompareExchange(&poster.stoppedByItself, 0, 0);
    InterlockedExchange(&poster.stop, 1);
    AwaitThread(thread, "the posting thread");
    CloseHandle(thread);
    MSG msg;
    bool left = PeekMessageW(&msg, nullptr, WM_USER + 9, WM_USER + 9, PM_NOREMOVE) && long(msg.wParam) < waiting;
    printf("%s; %s\n", posting ? "the exit ended while the thread posted" : "the exit ended when the thread stopped posting",
           left ? "a post made before it began was left" : "what waited when it began was removed");
}

TEST(Win32Exit, TheExitEndsWhileAThreadStillPostsToTheGuiThread)
{
    ChildResult r = RunChild("ExitWhileAThreadPosts", 2 * WAIT_LIMIT_MS);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "the exit ended while the thread posted; what waited when it began was removed\n");
}

namespace {

class CountingClose : public Ctrl {
public:
    std::string* order;
    const char*  name;
    Ctrl*        victim = nullptr;
    CountingClose(std::string& o, const char* n) : order(&o), name(n) {}
    void Close() override
    {
        *order += name;
        if (victim)
            delete victim;
        Ctrl::Close();
    }
};

}

TEST(Win32Exit, CloseTopCtrlsClosesEachInMapOrderSkippingTheDead)
{
    std::string order;
    CountingClose a(order, "a"), c(order, "c");
    CountingClose* b = new CountingClose(order, "b");
    OpenWindow(a, Rect(100, 100, 150, 150));
    OpenWindow(*b, Rect(160, 100, 210, 150));
    OpenWindow(c, Rect(220, 100, 270, 150));
    a.victim = b;
    Ctrl::CloseTopCtrls();
    EXPECT_EQ(order, "ac");
    EXPECT_TRUE(Ctrl::GetTopCtrls().IsEmpty());
}
