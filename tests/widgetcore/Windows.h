// Test helpers for real windows: a control that records what reaches it through its window, opening
// it as a plain overlapped window, pumping messages for a while, and a guard that ends a loop that
// would otherwise never end.
#pragma once

#include "Probe.h"

#include "support/WaitLimit.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace JovTest {

// Records every message its window procedure gets and every state notification; onMessage, when set,
// runs before the base handling and may answer the message itself.
class WindowProbe : public Probe {
public:
    std::vector<UINT> messages;
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> onMessage;

    WindowProbe(Log& log, const char* name) : Probe(log, name) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        LRESULT result;
        if (onMessage && onMessage(message, wParam, lParam, result))
            return result;
        return Ctrl::WindowProc(message, wParam, lParam);
    }

    bool Saw(UINT message) const
    {
        for (UINT m : messages)
            if (m == message)
                return true;
        return false;
    }
};

// Opens c at the client rectangle r (screen coordinates) as an overlapped window without activating
// it, so that tests do not depend on which window the system keeps active.
inline HWND OpenWindow(Jov::Ctrl& c, const Jov::Rect& r, HWND owner = nullptr)
{
    c.SetRect(r);
    c.Create(owner, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
    return c.GetHWND();
}

// Runs the messages of the thread for ms milliseconds.
inline void Pump(int ms)
{
    DWORD end = GetTickCount() + DWORD(ms);
    while (int(GetTickCount() - end) < 0) {
        Jov::Ctrl::ProcessEvents();
        Sleep(1);
    }
}

// Pumps messages until done() holds or ms milliseconds passed; returns whether done() was seen to
// hold. A condition that may cease to hold (an empty queue, which any message fills) is asked once a
// pass: the pass that saw it hold answers, not a later look.
inline bool PumpUntil(const std::function<bool()>& done, int ms = WAIT_LIMIT_MS)
{
    DWORD end = GetTickCount() + DWORD(ms);
    for (;;) {
        if (done())
            return true;
        if (int(GetTickCount() - end) >= 0)
            return false;
        Jov::Ctrl::ProcessEvents();
        Sleep(1);
    }
}

// Runs the messages of the thread until a timed callback started now with a delay of ms has run;
// false when it has not within WAIT_LIMIT_MS past its delay. The due callbacks run most overdue
// first, so by then every timed callback due before it (a repeat, a hold, a delayed step) has had
// its turn however busy the machine is: a test that checks that such a callback did nothing waits
// for this, not for a time.
inline bool PumpPastTimedCallbacks(int ms)
{
    static int owner;
    bool ran = false;
    Jov::StartTimedCallback(ms, Fn([&ran] { ran = true; }), &owner);
    PumpUntil([&ran] { return ran; }, ms + WAIT_LIMIT_MS);
    Jov::StopTimedCallbacks(&owner);
    return ran;
}

// Holds the timed callbacks' clock still while it lives: no timer comes due, so the steps that must
// all come before a delay ends do, however slowly the machine runs them. The test moves the clock
// on itself, to just before a delay ends and to its end; the next pass of the messages runs what
// came due. (A wait for a timer, PumpPastTimedCallbacks for one, would only end at its limit: the
// steps run the messages without waiting for a timer.)
class HeldTimerClock {
public:
    HeldTimerClock()
    {
        Held() = Jov::TimedCallbackClock();
        Jov::SetTimedCallbackClock(Read);
    }
    ~HeldTimerClock() { Jov::SetTimedCallbackClock(nullptr); }

    void Advance(int ms) { Held() += Jov::dword(ms); }

private:
    static Jov::dword& Held()
    {
        static Jov::dword tick;
        return tick;
    }
    static Jov::dword Read() { return Held(); }
};

// Posts a marker to the probe's window and runs the messages until the marker has arrived; false
// when it has not within WAIT_LIMIT_MS. The thread's posted messages come in the order they were
// posted, so every message posted before the marker (by the test, or by the system on the way) has
// been handled by then.
inline bool PumpPostedMessages(WindowProbe& w)
{
    const UINT marker = WM_APP + 0x3FFF;
    auto arrived = [&w, marker] { return std::count(w.messages.begin(), w.messages.end(), marker); };
    auto before = arrived();
    PostMessageW(w.GetHWND(), marker, 0, 0);
    return PumpUntil([&] { return arrived() > before; });
}

// Closes every top-level control when a test's loop has not ended after ms milliseconds, so that a
// fault shows as a failure instead of a hang. fired tells whether it had to.
class LoopGuard {
public:
    explicit LoopGuard(int ms = WAIT_LIMIT_MS)
    {
        Jov::StartTimedCallback(ms, Fn([this] {
            fired = true;
            for (Jov::Ctrl* c : Jov::Ctrl::GetTopCtrls())
                c->EndLoop();
            Jov::Ctrl::CloseTopCtrls();
        }), this);
    }
    ~LoopGuard() { Jov::StopTimedCallbacks(this); }

    bool fired = false;
};

}
