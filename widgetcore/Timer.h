// Timed callbacks: one process-wide list of delayed and repeating callbacks of the GUI thread, run by
// Ctrl::TimerProc after every batch of messages, and by the utility window's tick while a loop of the
// system (a message box, the move or size loop of a window) holds the thread. No Win32 timer of their
// own is involved, so the resolution is that of the loop's wake-ups. Every entry carries an owner id,
// an address chosen by its owner, by which it is found and removed; several entries may share one id.
#pragma once

#include "services/Callback.h"

namespace Jov {

// delay >= 0 runs once, delay ms from now; a negative delay repeats every -delay ms, each period
// counted from the pass that ran it, so a late run delays every later one: a clock re-arms a single
// callback for its next whole second instead.
void StartTimedCallback(int delay, Callback cb, void* id);
void StopTimedCallbacks(void* id);
// Every entry whose id lies in [lo, hi), in unsigned address order, running ones included.
void StopTimedCallbacksInRange(void* lo, void* hi);
bool HasTimedCallback(void* id);

// The millisecond tick the list reads (GetTickCount at start); tests install a clock of their own.
// Null restores GetTickCount.
void SetTimedCallbackClock(dword (*clock)());
dword TimedCallbackClock();

// A timer owned by an object: the object's own address is the id, so one embedded in a widget has
// timers of its own, and they stop when it is destroyed.
class OwnedTimer {
public:
    OwnedTimer() {}
    OwnedTimer(const OwnedTimer&) = delete;
    OwnedTimer& operator=(const OwnedTimer&) = delete;
    ~OwnedTimer()                           { StopTimedCallbacks(this); }

    void Set(int delay, Callback cb)        { StartTimedCallback(delay, cb, this); }
    void KillSet(int delay, Callback cb)    { StopTimedCallbacks(this); Set(delay, cb); }
};

// Runs target once, delay ms after the last Trigger: every trigger postpones the pending run.
// Pending runs stop when the object is destroyed.
class DebouncedCallback {
public:
    Callback target;
    int      delay = 0;

    DebouncedCallback() {}
    DebouncedCallback(const DebouncedCallback&) = delete;
    DebouncedCallback& operator=(const DebouncedCallback&) = delete;
    ~DebouncedCallback()                    { StopTimedCallbacks(this); }

    void Trigger()
    {
        StopTimedCallbacks(this);
        StartTimedCallback(delay, target, this);
    }
};

}
