// The event loop under a flood and with input, against a raw Win32 loop (PeekMessageW, then
// TranslateMessage and DispatchMessageW, MsgWaitForMultipleObjects when the queue is empty) doing
// the same: the mean period of a 10 ms timed callback while other threads post to the GUI thread,
// one at 5 posts a millisecond, one and three without pause, and one without pause whose posts take
// their handler 100 us each (a flood the loop cannot keep up with), against a 10 ms Win32 timer of a
// raw window under the same flood; and a key's round trip from SendInput to the focused control, against a raw window's
// WM_KEYDOWN.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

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

void PumpRaw()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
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
    DestroyWindow(raw);
    top.Close();
}
