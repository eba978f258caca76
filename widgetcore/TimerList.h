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
    // The number of the pass that ran this repeating entry and will re-arm it; 0 when not running.
    // A nested pass (a callback running a loop of its own) re-arms only its own entries.
    unsigned pass = 0;
};

// The head; deletes the entries still linked when the process ends.
struct TimerListHead : TimerEntry {
    ~TimerListHead() { DeleteAll(); }
};

TimerEntry& TimerList();

}
