// A control's timers, identified by the control's byte address plus a slot below sizeof(Ctrl), so
// that the destructor removes all of them with one range; and the pass that runs the due entries.
#include "Ctrl.h"
#include "TimerList.h"
#include "Timer.h"

#include "foundation/Panic.h"

namespace Jov {

static dword lastTimerTick;
static unsigned lastPass;

void* Ctrl::TimerId(int slot) const
{
    ASSERT(unsigned(slot) < sizeof(Ctrl));
    return const_cast<char*>(reinterpret_cast<const char*>(this)) + slot;
}

void Ctrl::StartTimer(int delay, Callback cb, int slot)
{
    StartTimedCallback(delay, cb, TimerId(slot));
}

void Ctrl::RestartTimer(int delay, Callback cb, int slot)
{
    StopTimer(slot);
    StartTimer(delay, cb, slot);
}

void Ctrl::StopTimer(int slot)
{
    StopTimedCallbacks(TimerId(slot));
}

bool Ctrl::HasTimer(int slot) const
{
    return HasTimedCallback(TimerId(slot));
}

dword Ctrl::LastTimerTick()
{
    return lastTimerTick;
}

// The most overdue entry the pass may run, the older one on a tie; null when none is due. A pass
// runs a repeating entry at most once, and no pass runs an entry whose callback is running. The
// overdue is a signed 32-bit difference, so the wrap-around of the tick count is harmless.
static TimerEntry* NextDueEntry(dword tick, unsigned pass)
{
    TimerEntry& head = TimerList();
    TimerEntry* best = nullptr;
    int bestOverdue = 0;
    for (TimerEntry* e = head.GetNext(); e != &head; e = e->GetNext()) {
        int overdue = int(tick - e->due);
        if (!e->running && e->pass != pass && overdue >= 0 && (!best || overdue > bestOverdue)) {
            best = e;
            bestOverdue = overdue;
        }
    }
    return best;
}

// After every run the search starts again from the head, since the callback may have added or
// removed entries. A one-shot entry is removed before it runs. A repeating entry runs at most once per
// pass and counts its next period from the end of the pass that ran it last. Callbacks may open
// loops that run passes of their own, from the framework's batches or from the utility window's tick
// in a loop of the system: such a nested pass runs every due entry but the ones whose callbacks are
// running, the ones the outer pass ran before included, and re-arms what it ran itself.
void Ctrl::TimerProc(dword tick)
{
    if (IsPanicking() || tick == lastTimerTick)
        return;
    lastTimerTick = tick;
    CheckMouseCtrl();
    SyncCaret();
    unsigned pass = ++lastPass ? lastPass : ++lastPass;
    while (TimerEntry* e = NextDueEntry(tick, pass)) {
        Callback cb = e->cb;
        if (e->delay >= 0) {
            delete e;
            cb.Invoke();
            continue;
        }
        bool present = true;
        e->pass = pass;
        e->running = &present;
        cb.Invoke();
        if (present)
            e->running = nullptr;
    }

    TimerEntry& head = TimerList();
    dword now = TimedCallbackClock();
    for (TimerEntry* e = head.GetNext(); e != &head;) {
        TimerEntry* next = e->GetNext();
        if (e->pass == pass) {
            e->Unlink();
            e->LinkBefore(&head);
            e->due = now - dword(e->delay);
            e->pass = 0;
        }
        e = next;
    }
}

}
