// The wait cursor for the length of a scope: BusyCursor installs it as the override cursor, above
// whatever the controls ask for, and puts the previous override back when it ends, so nested ones
// unwind in order. TimedBusyCursor shows it only for work whose previous run took half a second or
// more, remembered in a slot of the caller's.
#pragma once

#include "draw/Image.h"

namespace Jov {

class BusyCursor {
public:
    // Without show the cursor waits for Show.
    explicit BusyCursor(bool show = true);
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor();

    // Shows the wait cursor once; later calls do nothing.
    void Show();

private:
    Image previous_;
    bool  pending_;
};

class TimedBusyCursor {
public:
    // Shows the wait cursor when slot is 0 or more; the slot starts at 0 for a first run that shows
    // it. The destructor stores the run's time minus 500 ms in the slot, within -10000..10000.
    explicit TimedBusyCursor(int& slot);
    TimedBusyCursor(const TimedBusyCursor&) = delete;
    TimedBusyCursor& operator=(const TimedBusyCursor&) = delete;
    ~TimedBusyCursor();

private:
    BusyCursor busy_;
    int&       slot_;
    dword      start_;
};

}
