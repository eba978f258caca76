// What start-up leaves behind (the classes, the utility window and its timer) and what shutdown does
// to the windows, the messages and the controls still there.
#include "OwnWindows.h"
#include "Windows.h"

#include "widgetcore/Win32Layer.h"
#include "widgetcore/Win32Startup.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// The performance counter in milliseconds: under Wine the tick counter moves in steps of up to
// 16 ms, too coarse to bound a timer tick's arrival.
double NowMs()
{
    LARGE_INTEGER frequency, count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return double(count.QuadPart) * 1000 / double(frequency.QuadPart);
}

}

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

TEST(Win32Startup, UtilityWindowIsHiddenAndTicksEveryTenMilliseconds)
{
    HWND utility = OwnWindowOfClass("JOV-TIMER");
    ASSERT_TRUE(utility);
    EXPECT_EQ(utility, UtilityWindow());
    EXPECT_FALSE(IsWindowVisible(utility));
    EXPECT_EQ(Ctrl::CtrlFromHWND(utility), nullptr);

    // A tick's arrival lies between the last look at the queue that found none and the look that found
    // it. Where the looks went on without a pause from one tick's last empty look through the next
    // tick, the gap between the two is bounded from both sides and no tick came unseen in between; a
    // busy machine only makes such gaps rarer, so the test waits until it has seen twenty.
    MSG msg;
    while (PeekMessageW(&msg, utility, WM_TIMER, WM_TIMER, PM_REMOVE))
        ;
    const double pause = 2;
    std::vector<double> gaps;                     // the middle of each gap bounded so
    double lastEmpty = -1;                        // before the last empty look since the last tick
    double tickEmpty = -1, tickFound = -1;        // the last tick's arrival lies between these
    double steadySince = NowMs(), previous = steadySince;
    for (double end = previous + WAIT_LIMIT_MS; gaps.size() < 20 && previous < end;) {
        double before = NowMs();
        bool found = PeekMessageW(&msg, utility, WM_TIMER, WM_TIMER, PM_REMOVE);
        double after = NowMs();
        if (after - previous > pause)
            steadySince = after;
        previous = after;
        if (!found) {
            lastEmpty = before;
            continue;
        }
        EXPECT_EQ(msg.wParam, 1u);
        if (tickEmpty >= 0 && lastEmpty >= 0 && steadySince <= tickEmpty)
            gaps.push_back((lastEmpty - tickFound + after - tickEmpty) / 2);
        tickEmpty = lastEmpty;
        tickFound = after;
        lastEmpty = -1;
    }
    ASSERT_EQ(gaps.size(), 20u) << "gaps between ticks seen without a pause within " << WAIT_LIMIT_MS << " ms";
    // A tick the system raises late makes one gap longer and the next shorter: the middle gap counts.
    std::sort(gaps.begin(), gaps.end());
    EXPECT_GT(gaps[10], 8.0);
    EXPECT_LT(gaps[10], 12.0);

    SetWin32Timer(0);
    Sleep(30);
    EXPECT_FALSE(PeekMessageW(&msg, utility, WM_TIMER, WM_TIMER, PM_REMOVE));
    SetWin32Timer(10);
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
