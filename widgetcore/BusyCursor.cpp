// The wait cursor as an override of the control cursors.
#include "BusyCursor.h"

#include "Ctrl.h"
#include "Timer.h"

#include <algorithm>

namespace Jov {

BusyCursor::BusyCursor(bool show) : pending_(true)
{
    if (show)
        Show();
}

void BusyCursor::Show()
{
    if (!pending_)
        return;
    previous_ = Ctrl::OverrideCursor(Image::WaitCursor());
    pending_ = false;
}

BusyCursor::~BusyCursor()
{
    if (!pending_)
        Ctrl::OverrideCursor(previous_);
}

// Times are read from the timer list's clock, which tests can step.
TimedBusyCursor::TimedBusyCursor(int& slot)
    : busy_(slot >= 0), slot_(slot), start_(TimedCallbackClock())
{
}

TimedBusyCursor::~TimedBusyCursor()
{
    int64 elapsed = TimedCallbackClock() - start_;
    slot_ = int(std::min<int64>(std::max<int64>(elapsed - 500, -10000), 10000));
}

}
