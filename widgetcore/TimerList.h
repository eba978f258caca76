// The list of timed callbacks: a circular doubly linked list threaded through the entries, with a
// head node of its own; new entries go to the tail, so list order is age order.
#pragma once

#include "foundation/IntrusiveLink.h"
#include "services/Callback.h"

namespace Jov {

struct TimerEntry : Link<TimerEntry> {
    dword    due = 0;
    int      delay = 0;     // >= 0 one-shot; < 0 repeating every -delay ms
    Callback cb;
    void*    id = nullptr;
    // The number of the pass that ran this repeating entry and will re-arm it; 0 when none has. A
    // nested pass (a callback running a loop of its own) runs and re-arms the entries an outer pass
    // ran before, so that a repeating callback goes on while a dialog opened by another one is open.
    unsigned pass = 0;
    // While the callback runs, the running pass's note that the entry still exists, which removing
    // the entry clears; null otherwise. No pass, however deeply nested, runs a running entry.
    bool*    running = nullptr;

    ~TimerEntry()
    {
        if (running)
            *running = false;
    }
};

// The head; deletes the entries still linked when the process ends.
struct TimerListHead : TimerEntry {
    ~TimerListHead() { DeleteAll(); }
};

TimerEntry& TimerList();

}
