// The message road and the timers of the window layer against bare Win32: posted messages drained by
// Ctrl::ProcessEvents into a control's window against a raw window whose procedure finds its object
// through GetWindowLongPtrW, drained with PeekMessageW and DispatchMessageW; timed callbacks against
// Win32 timers of a raw window.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

// Windows keeps at most 10,000 posted messages per queue, so messages are posted in batches.
const int BATCH = 5000;

// Shared by the window and timer benchmarks, which set it to 0 before measuring. It then adds up
// over all runs, so the checks multiply by LastRunCount().
long long received;

class CountingCtrl : public Ctrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER)
            received++;
        // The message still goes through the base class after being counted, so its normal
        // handling is part of the measured cost.
        return Ctrl::WindowProc(message, wParam, lParam);
    }
};

struct RawTarget {
    long long count = 0;
};

LRESULT CALLBACK RawProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only these two messages use the stored pointer, and they are posted after CreateRawWindow
    // has set it. Messages sent during creation arrive earlier and go to DefWindowProcW.
    if (message == WM_USER || message == WM_TIMER) {
        reinterpret_cast<RawTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))->count++;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The window keeps the address of target, so target must outlive the window.
HWND CreateRawWindow(RawTarget& target)
{
    HWND hwnd = CreateBaselineWindow(L"JovBenchRaw", RawProc, WS_POPUP, 0, 10, 10);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(&target));
    return hwnd;
}

void DrainRaw()
{
    MSG msg;
    // The null window handle takes messages for any window of this thread, and the loop ends only
    // when the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

void PostMany(HWND hwnd, UINT message, int n)
{
    for (int i = 0; i < n; i++)
        PostMessageW(hwnd, message, WPARAM(i), 0);
}

// Time for the timer benchmark, which moves only when the code changes it.
dword benchNow;

dword BenchClock()
{
    return benchNow;
}

void Count()
{
    received++;
}

}

JOV_BENCH(dispatch)
{
    EnsureWindowLayer();
    const int total = 100000;

    CountingCtrl c;
    c.SetRect(0, 0, 10, 10);
    c.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    // Handles what creating the window left in the queue before counting starts.
    Ctrl::ProcessEvents();
    received = 0;
    double framework = NsPerOp(total, [&] {
        // total must be a multiple of BATCH: 100,000 makes 20 batches, whereas 12,000 would post
        // 15,000 messages and fail the check. Each batch is drained before the next to stay below
        // the queue limit.
        for (int i = 0; i < total; i += BATCH) {
            PostMany(c.GetHWND(), WM_USER, BATCH);
            while (Ctrl::ProcessEvents())
                ;
        }
    });
    RequireWork(received == LastRunCount() * total, "the framework's window handled every posted WM_USER");

    RawTarget target;
    HWND raw = CreateRawWindow(target);
    double bare = NsPerOp(total, [&] {
        for (int i = 0; i < total; i += BATCH) {
            PostMany(raw, WM_USER, BATCH);
            DrainRaw();
        }
    });
    RequireWork(target.count == LastRunCount() * total, "the raw window handled every posted WM_USER");
    Report("WM_USER posted and drained by ProcessEvents", framework,
           "raw window, Peek/Dispatch", bare);
    DestroyWindow(raw);
    c.Close();
}

JOV_BENCH(win32timers)
{
    EnsureWindowLayer();
    const int n = 10000;
    std::vector<char> ids(n);
    RawTarget target;
    HWND raw = CreateRawWindow(target);

    SetTimedCallbackClock(BenchClock);
    benchNow = Ctrl::LastTimerTick() + 1000000;
    double startStop = NsPerOp(n, [&] {
        // The long delay keeps these callbacks from falling due, so only starting and stopping are
        // measured. The address of each element is the id that stops its callback.
        for (int i = 0; i < n; i++)
            StartTimedCallback(100000000, MakeCallback(Count), &ids[i]);
        for (int i = 0; i < n; i++)
            StopTimedCallbacks(&ids[i]);
    });
    long long set = 0;
    double setKill = NsPerOp(n, [&] {
        // Ids start at 1 because a window's timer id must not be zero. SetTimer returns 0 on
        // failure, so set counts the timers really made.
        for (int i = 0; i < n; i++)
            set += SetTimer(raw, UINT_PTR(i + 1), 100000000, nullptr) != 0;
        for (int i = 0; i < n; i++)
            KillTimer(raw, UINT_PTR(i + 1));
    });
    RequireWork(set == LastRunCount() * n, "SetTimer set every timer of the raw window");
    Report("10k timed callbacks started and stopped", startStop, "SetTimer/KillTimer", setKill);

    received = 0;
    // The callbacks are started with no delay and the clock then moves on by 10, so all are due
    // when TimerProc gets the new time. They are started anew for every run.
    double pass = NsPerOpAfter(n, [&] {
        for (int i = 0; i < n; i++)
            StartTimedCallback(0, MakeCallback(Count), &ids[i]);
        benchNow += 10;
    }, [&] { Ctrl::TimerProc(benchNow); });
    RequireWork(received == LastRunCount() * n, "the timer pass ran every due callback");

    target.count = 0;
    double posted = NsPerOpAfter(n, [&] {
        // The two batches add up to 10,000, the full queue limit, so anything left in the queue
        // has to be removed first.
        DrainRaw();
        PostMany(raw, WM_TIMER, BATCH);
        PostMany(raw, WM_TIMER, n - BATCH);
    }, [&] { DrainRaw(); });
    RequireWork(target.count == LastRunCount() * n, "the raw window handled every posted WM_TIMER");
    Report("one pass running 10k due callbacks", pass, "10k posted WM_TIMER", posted);
    // With BenchClock left in place, time would stand still for timed callbacks started later.
    SetTimedCallbackClock(nullptr);
    DestroyWindow(raw);
}
