/*
 * Keeps the list of timed callbacks: adding, removing and finding entries by owner id. Due times
 * are taken from a replaceable clock, so whatever compares them must read the same one.
 */
#include "Timer.h"
#include "TimerList.h"

#include <cstdint>
#include <windows.h>

namespace Jov {

TimerEntry& TimerList()
{
    static TimerListHead head;
    return head;
}

static dword SystemTick()
{
    return GetTickCount();
}

static dword (*tickClock)() = SystemTick;

void SetTimedCallbackClock(dword (*clock)())
{
    tickClock = clock ? clock : SystemTick;
}

dword TimedCallbackClock()
{
    return tickClock();
}

void StartTimedCallback(int delay, Callback cb, void* id)
{
    TimerEntry* e = TimerList().AddNew();
    // Both signs give a first run after the delay's magnitude: at tick 1000, -250 is due at 1250.
    // The dword sum wraps like the tick itself.
    e->due = tickClock() + dword(delay < 0 ? -delay : delay);
    e->delay = delay;
    e->cb = cb;
    e->id = id;
}

void StopTimedCallbacks(void* id)
{
    StopTimedCallbacksInRange(id, static_cast<char*>(id) + 1);
}

void StopTimedCallbacksInRange(void* lo, void* hi)
{
    uintptr_t l = uintptr_t(lo);
    uintptr_t h = uintptr_t(hi);
    TimerEntry& head = TimerList();
    for (TimerEntry* e = head.GetNext(); e != &head;) {
        // Read before the delete, which frees e and its links.
        TimerEntry* next = e->GetNext();
        uintptr_t id = uintptr_t(e->id);
        if (id >= l && id < h)
            delete e;
        e = next;
    }
}

bool HasTimedCallback(void* id)
{
    TimerEntry& head = TimerList();
    for (TimerEntry* e = head.GetNext(); e != &head; e = e->GetNext())
        if (e->id == id)
            return true;
    return false;
}

}
