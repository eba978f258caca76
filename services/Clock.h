// The clocks: today's date and the local and UTC times of day (to the second, milliseconds dropped),
// FILETIME conversion and the millisecond tick counter. Unlike std::chrono's clocks these read the
// Windows calendar clocks directly and give the calendar values of Date.h.
#pragma once

#include "Date.h"
#include "foundation/String.h"

namespace Jov {

Date LocalDateNow();
Time LocalTimeNow();
Time UtcTimeNow();

// The same as Time::ToFileTime.
_FILETIME TimeToFileTime(Time t);

// Milliseconds of the tick counter since start; wraps with the counter.
int MillisecondsSince(int start);

// Remembers the tick counter at its construction or last Reset.
class Stopwatch {
public:
    Stopwatch();
    void Reset();
    // The elapsed time as seconds and milliseconds: 12034 ms gives "12.034".
    String ToText() const;

private:
    dword start_;
};

}
