// The event loop under a flood and with input, against a raw Win32 loop (PeekMessageW, then
// TranslateMessage and DispatchMessageW, MsgWaitForMultipleObjects when the queue is empty) doing
// the same: the mean period of a 10 ms timed callback while other threads post to the GUI thread,
// one at 5 posts a millisecond, one and three without pause, and one without pause whose posts take
// their handler 100 us each (a flood the loop cannot keep up with), against a 10 ms Win32 timer of a
// raw window under the same flood; a key's round trip from SendInput to the focused control, against a raw window's
// WM_KEYDOWN; the mean period of a 1 ms timed callback under a light flood with keys, against a raw loop that
// runs a callback after each drain; and the fixed cost of a batch: a post and the batch that takes it,
// and the calls of the window server batches of a few kinds make, against the raw loop's drain.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

#include "tests/widgetcore/ImportEntry.h"

#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

// How many runs of the 10 ms callback, or of the timer, a period is the mean of; a flood that keeps
// a loop from running them ends after FLOOD_LIMIT_MS, and the row shows that.
const int PERIOD_RUNS = 40;
const DWORD FLOOD_LIMIT_MS = 3000;

// Posts WM_USER + 7 to a window from threads of its own, each perMs posts a millisecond (0: without
// pause), until stopped or FLOOD_LIMIT_MS has passed.
class Flood {
public:
    Flood(HWND to, int perMs, int threads) : to_(to), perMs_(perMs)
    {
        for (int i = 0; i < threads; i++)
            threads_.push_back(CreateThread(nullptr, 0, Run, this, 0, nullptr));
    }
    ~Flood()
    {
        InterlockedExchange(&stop_, 1);
        for (HANDLE t : threads_) {
            WaitForSingleObject(t, INFINITE);
            CloseHandle(t);
        }
    }

private:
    static DWORD WINAPI Run(void* p)
    {
        Flood* f = static_cast<Flood*>(p);
        DWORD end = GetTickCount() + FLOOD_LIMIT_MS;
        while (!InterlockedCompareExchange(&f->stop_, 0, 0) && int(GetTickCount() - end) < 0) {
            for (int i = 0; i < (f->perMs_ ? f->perMs_ : 100); i++)
                PostMessageW(f->to_, WM_USER + 7, 0, 0);
            if (f->perMs_)
                Sleep(1);
        }
        return 0;
    }

    HWND                to_;
    int                 perMs_;
    std::vector<HANDLE> threads_;
    volatile LONG       stop_ = 0;
};

// How long the sink works on each post, in seconds: a flood its loop can keep up with, or not.
double sinkWork;

LRESULT CALLBACK SinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_USER + 7)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    for (double end = Seconds() + sinkWork; Seconds() < end;)
        ;
    return 0;
}

// A message-only window that takes the flood; destroying it drops what is left of it.
HWND CreateSink()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = SinkProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"JovBenchSink";
    RegisterClassW(&wc);
    return CreateWindowExW(0, L"JovBenchSink", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

// Mean time from one run to the next, the first counted from the start, in nanoseconds: a loop that
// holds the callback back until the flood ends shows it.
double MeanPeriod(DWORD start, const std::vector<DWORD>& ticks)
{
    return double(ticks.back() - start) / double(ticks.size()) * 1e6;
}

Ctrl*              periodLoop;
std::vector<DWORD> periodTicks;

void RecordRun()
{
    periodTicks.push_back(GetTickCount());
    if (int(periodTicks.size()) == PERIOD_RUNS)
        periodLoop->EndLoop();
}

double FrameworkPeriod(int perMs, int threads)
{
    Ctrl loop;
    loop.SetRect(0, 0, 10, 10);
    loop.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    HWND sink = CreateSink();
    DWORD start;
    std::vector<DWORD>& ticks = periodTicks;
    ticks.clear();
    periodLoop = &loop;
    {
        Flood flood(sink, perMs, threads);
        start = GetTickCount();
        StartTimedCallback(-10, MakeCallback(RecordRun), &periodTicks);
        Ctrl::EventLoop(&loop);
        StopTimedCallbacks(&periodTicks);
    }
    DestroyWindow(sink);
    loop.Close();
    RequireWork(int(ticks.size()) == PERIOD_RUNS, "the timed callback ran its runs");
    return MeanPeriod(start, ticks);
}

struct RawTimer {
    std::vector<DWORD> ticks;
};

LRESULT CALLBACK RawTimerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        reinterpret_cast<RawTimer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))->ticks.push_back(GetTickCount());
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Runs the raw loop until done() holds.
template <class F>
void RawLoop(F done)
{
    MSG msg;
    while (!done()) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
    }
}

double RawPeriod(int perMs, int threads)
{
    RawTimer timer;
    HWND raw = CreateBaselineWindow(L"JovBenchRawTimer", RawTimerProc, WS_POPUP, 0, 10, 10);
    SetWindowLongPtrW(raw, GWLP_USERDATA, LONG_PTR(&timer));
    HWND sink = CreateSink();
    DWORD start;
    {
        Flood flood(sink, perMs, threads);
        start = GetTickCount();
        SetTimer(raw, 1, 10, nullptr);
        RawLoop([&] { return int(timer.ticks.size()) >= PERIOD_RUNS; });
        KillTimer(raw, 1);
    }
    DestroyWindow(sink);
    DestroyWindow(raw);
    return MeanPeriod(start, timer.ticks);
}

// Gives the key's press and release in one input call.
void TapKey(WORD vk)
{
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

class KeyCounter : public Ctrl {
public:
    int pressed = 0;
    bool Key(dword key, int) override
    {
        pressed += key == (0x10000 | VK_F8);
        return true;
    }
};

LRESULT CALLBACK RawKeyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_F8) {
        (*reinterpret_cast<int*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))++;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Runs pump until done() holds; false when it did not within 5 s.
template <class F>
bool PumpUntil(void (*pump)(), F done)
{
    for (DWORD end = GetTickCount() + 5000; int(GetTickCount() - end) < 0; pump())
        if (done())
            return true;
    return done();
}

// Makes the window the foreground one with the keyboard focus; false when the system did not.
bool FocusWindow(HWND hwnd, void (*pump)())
{
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    return PumpUntil(pump, [hwnd] { return GetForegroundWindow() == hwnd && GetFocus() == hwnd; });
}

void PumpFramework()
{
    Ctrl::ProcessEvents();
    Ctrl::GuiSleep(1);
}

// Out of line: the compiler takes an import table's entry for a constant and may read it before a
// count (ServerCallsCounted) has replaced it, in the function that replaces it.
[[gnu::noinline]] void DrainRaw()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpRaw()
{
    DrainRaw();
    MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

// --- The calls of the window server a batch makes ---
// Under Wine each look at the queue, each post, each question of the queue's status and of a key's
// state asks the window server: a round trip, 20-35 us on a quiet machine and a wait for the server's
// turn on a busy one. The calls of a batch are counted on their way through this executable's import
// table, into which the framework is linked too; those the system makes inside a call (a translation's
// post of its characters) are not.
long serverCalls;

BOOL (WINAPI* systemPeekMessageA)(LPMSG, HWND, UINT, UINT, UINT);
BOOL (WINAPI* systemPeekMessageW)(LPMSG, HWND, UINT, UINT, UINT);
BOOL (WINAPI* systemPostMessageA)(HWND, UINT, WPARAM, LPARAM);
DWORD (WINAPI* systemGetQueueStatus)(UINT);
SHORT (WINAPI* systemGetKeyState)(int);

BOOL WINAPI CountedPeekMessageA(LPMSG m, HWND h, UINT first, UINT last, UINT flags)
{
    serverCalls++;
    return systemPeekMessageA(m, h, first, last, flags);
}

BOOL WINAPI CountedPeekMessageW(LPMSG m, HWND h, UINT first, UINT last, UINT flags)
{
    serverCalls++;
    return systemPeekMessageW(m, h, first, last, flags);
}

BOOL WINAPI CountedPostMessageA(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    serverCalls++;
    return systemPostMessageA(h, message, wParam, lParam);
}

DWORD WINAPI CountedGetQueueStatus(UINT kinds)
{
    serverCalls++;
    return systemGetQueueStatus(kinds);
}

SHORT WINAPI CountedGetKeyState(int key)
{
    serverCalls++;
    return systemGetKeyState(key);
}

}

extern "C" BOOL (WINAPI* __imp_PeekMessageA)(LPMSG, HWND, UINT, UINT, UINT);
extern "C" BOOL (WINAPI* __imp_PeekMessageW)(LPMSG, HWND, UINT, UINT, UINT);
extern "C" BOOL (WINAPI* __imp_PostMessageA)(HWND, UINT, WPARAM, LPARAM);
extern "C" DWORD (WINAPI* __imp_GetQueueStatus)(UINT);
extern "C" SHORT (WINAPI* __imp_GetKeyState)(int);

namespace {

// While it lives, the calls are counted in serverCalls.
class ServerCallsCounted {
public:
    ServerCallsCounted()
    {
        serverCalls = 0;
        systemPeekMessageA = JovTest::ReplaceImport(&__imp_PeekMessageA, CountedPeekMessageA);
        systemPeekMessageW = JovTest::ReplaceImport(&__imp_PeekMessageW, CountedPeekMessageW);
        systemPostMessageA = JovTest::ReplaceImport(&__imp_PostMessageA, CountedPostMessageA);
        systemGetQueueStatus = JovTest::ReplaceImport(&__imp_GetQueueStatus, CountedGetQueueStatus);
        systemGetKeyState = JovTest::ReplaceImport(&__imp_GetKeyState, CountedGetKeyState);
    }
    ~ServerCallsCounted()
    {
        JovTest::ReplaceImport(&__imp_PeekMessageA, systemPeekMessageA);
        JovTest::ReplaceImport(&__imp_PeekMessageW, systemPeekMessageW);
        JovTest::ReplaceImport(&__imp_PostMessageA, systemPostMessageA);
        JovTest::ReplaceImport(&__imp_GetQueueStatus, systemGetQueueStatus);
        JovTest::ReplaceImport(&__imp_GetKeyState, systemGetKeyState);
    }
    ServerCallsCounted(const ServerCallsCounted&) = delete;
    ServerCallsCounted& operator=(const ServerCallsCounted&) = delete;
};

// The calls one batch makes, the framework's (Ctrl::ProcessEvents) and the raw loop's (PeekMessageW
// until the queue is empty), after fill() has filled an empty queue; the utility window's tick is
// stopped meanwhile, so that nothing else comes.
struct BatchCalls {
    long framework;
    long raw;
};

template <class F>
BatchCalls CountBatchCalls(F fill)
{
    KillTimer(UtilityWindow(), 1);
    BatchCalls calls;
    for (int side = 0; side < 2; side++) {
        while (Ctrl::ProcessEvents())
            ;
        fill();
        ServerCallsCounted counted;
        if (side == 0)
            Ctrl::ProcessEvents();
        else
            DrainRaw();
        (side == 0 ? calls.framework : calls.raw) = serverCalls;
    }
    SetTimer(UtilityWindow(), 1, 10, nullptr);
    return calls;
}

// --- A 1 ms timed callback under a light flood with keys ---
// One thread posts once a millisecond, another taps a letter key every few milliseconds (its press,
// release and character), while the loop runs a callback due every millisecond: the framework's
// timed callback in its loop, the raw loop's after every drain in which a millisecond has passed.

const int FAST_RUNS = 400;

struct KeyTapper {
    volatile LONG stop = 0;

    static DWORD WINAPI Run(void* p)
    {
        KeyTapper* t = static_cast<KeyTapper*>(p);
        for (int i = 0; !InterlockedCompareExchange(&t->stop, 0, 0); i++) {
            TapKey(WORD('A' + i % 26));
            Sleep(DWORD(1 + i % 4));
        }
        return 0;
    }
};

std::vector<DWORD> fastTicks;
Ctrl*              fastLoop;

void RecordFastRun()
{
    fastTicks.push_back(GetTickCount());
    if (int(fastTicks.size()) == FAST_RUNS)
        fastLoop->EndLoop();
}

double FrameworkFastPeriod(KeyCounter& focused)
{
    HWND sink = CreateSink();
    fastTicks.clear();
    fastLoop = &focused;
    KeyTapper tapper;
    HANDLE tapping = CreateThread(nullptr, 0, KeyTapper::Run, &tapper, 0, nullptr);
    DWORD start;
    {
        Flood flood(sink, 1, 1);
        start = GetTickCount();
        StartTimedCallback(-1, MakeCallback(RecordFastRun), &fastTicks);
        Ctrl::EventLoop(&focused);
        StopTimedCallbacks(&fastTicks);
    }
    InterlockedExchange(&tapper.stop, 1);
    WaitForSingleObject(tapping, INFINITE);
    CloseHandle(tapping);
    DestroyWindow(sink);
    RequireWork(int(fastTicks.size()) == FAST_RUNS, "the 1 ms timed callback ran its runs");
    return MeanPeriod(start, fastTicks);
}

double RawFastPeriod()
{
    HWND sink = CreateSink();
    std::vector<DWORD> ticks;
    KeyTapper tapper;
    HANDLE tapping = CreateThread(nullptr, 0, KeyTapper::Run, &tapper, 0, nullptr);
    DWORD start;
    {
        Flood flood(sink, 1, 1);
        start = GetTickCount();
        DWORD last = start;
        while (int(ticks.size()) < FAST_RUNS) {
            DrainRaw();
            DWORD now = GetTickCount();
            if (now != last) {
                last = now;
                ticks.push_back(now);
            }
            MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
    InterlockedExchange(&tapper.stop, 1);
    WaitForSingleObject(tapping, INFINITE);
    CloseHandle(tapping);
    DestroyWindow(sink);
    return MeanPeriod(start, ticks);
}

}

JOV_BENCH(loop)
{
    EnsureWindowLayer();
    struct FloodKind {
        int         perMs;
        int         threads;
        double      work;
        const char* row;
    };
    const FloodKind floods[] = {
        {5, 1, 0, "period of a 10 ms timed callback, 5 posts a ms"},
        {0, 1, 0, "period of a 10 ms timed callback, posts without pause"},
        {0, 3, 0, "period of a 10 ms timed callback, 3 threads posting"},
        {0, 1, 100e-6, "the same, each post handled in 100 us"},
    };
    for (const FloodKind& f : floods) {
        sinkWork = f.work;
        Report(f.row, FrameworkPeriod(f.perMs, f.threads), "10 ms Win32 timer, raw loop, same flood",
               RawPeriod(f.perMs, f.threads));
    }

    const int keys = 200;
    KeyCounter top;
    KeyCounter& focus = top;
    top.SetRect(0, 0, 100, 100);
    top.Create(nullptr, WS_POPUP | WS_VISIBLE, 0, false, SW_SHOW, false);
    int rawPressed = 0;
    HWND raw = CreateBaselineWindow(L"JovBenchRawKeys", RawKeyProc, WS_POPUP | WS_VISIBLE, 0, 100, 100);
    SetWindowLongPtrW(raw, GWLP_USERDATA, LONG_PTR(&rawPressed));
    Timing t = NsPerOpPair(keys, [&] {
        RequireWork(FocusWindow(top.GetHWND(), PumpFramework) && top.SetFocus(), "the framework's window took the focus");
        for (int i = 0; i < keys; i++) {
            int before = focus.pressed;
            TapKey(VK_F8);
            RequireWork(PumpUntil(PumpFramework, [&] { return focus.pressed > before; }),
                        "the focused control got the key");
        }
    }, [&] {
        RequireWork(FocusWindow(raw, PumpRaw), "the raw window took the focus");
        for (int i = 0; i < keys; i++) {
            int before = rawPressed;
            TapKey(VK_F8);
            RequireWork(PumpUntil(PumpRaw, [&] { return rawPressed > before; }), "the raw window got the key");
        }
    });
    Report("a key's round trip, SendInput to the focused control", t.ns, "raw window's WM_KEYDOWN", t.baselineNs);

    RequireWork(FocusWindow(top.GetHWND(), PumpFramework) && top.SetFocus(), "the framework's window took the focus");
    double fast = FrameworkFastPeriod(top);
    RequireWork(FocusWindow(raw, PumpRaw), "the raw window took the focus");
    Report("period of a 1 ms timed callback, a post a ms and keys", fast,
           "raw loop, a callback after each drain", RawFastPeriod());

    HWND sink = CreateSink();
    const int batches = 1000;
    Timing one = NsPerOpPair(batches, [&] {
        for (int i = 0; i < batches; i++) {
            PostMessageW(sink, WM_USER + 7, 0, 0);
            Ctrl::ProcessEvents();
        }
    }, [&] {
        for (int i = 0; i < batches; i++) {
            PostMessageW(sink, WM_USER + 7, 0, 0);
            DrainRaw();
        }
    });
    Report("a post and the batch that takes it", one.ns, "raw loop's drain", one.baselineNs);

    BatchCalls posted = CountBatchCalls([&] { PostMessageW(sink, WM_USER + 7, 0, 0); });
    BatchCalls two = CountBatchCalls([&] {
        PostMessageW(sink, WM_USER + 7, 0, 0);
        PostMessageW(sink, WM_USER + 7, 0, 0);
    });
    BatchCalls press = CountBatchCalls([&] { PostMessageW(top.GetHWND(), WM_KEYDOWN, 'A', 1); });
    BatchCalls none = CountBatchCalls([] {});
    Note("calls of the window server in one batch (looks, posts, the queue's status, key states; raw loop's "
         "drain in brackets): a posted message %ld (%ld), two %ld (%ld), a key press with its character %ld (%ld), "
         "an empty queue %ld (%ld)",
         posted.framework, posted.raw, two.framework, two.raw, press.framework, press.raw, none.framework, none.raw);
    DestroyWindow(sink);
    DestroyWindow(raw);
    top.Close();
}
