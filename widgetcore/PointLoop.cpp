// Point picking and its cursor animation.
#include "PointLoop.h"

#include "Keys.h"

#include <algorithm>

namespace Jov {

PointLooper::PointLooper(Ctrl& master, const Vector<Image>& frames, int period)
    : frames_(&frames), period_(period), result_(false)
{
    SetMaster(master);
}

void PointLooper::LeftUp(Point, dword)
{
    result_ = true;
    EndLoop();
}

// The frame follows the tick of the current timer pass: every pass asks for the cursor again, so
// the cursor animates while the loop waits. A period below 1 ms counts as 1, no frames as the
// control's usual cursor.
Image PointLooper::CursorImage(Point p, dword keyflags)
{
    int count = frames_->GetCount();
    if (count == 0)
        return LocalLoop::CursorImage(p, keyflags);
    dword period = dword(std::max(period_, 1));
    return (*frames_)[int((LastTimerTick() / period) % dword(count))];
}

bool PointLooper::Key(dword key, int)
{
    if (key == 0x10000 + VK_ESCAPE) {
        result_ = false;
        EndLoop();
    }
    return true;
}

bool PointLoop(Ctrl& master, const Vector<Image>& frames, int period)
{
    PointLooper looper(master, frames, period);
    looper.Run();
    return looper.GetResult();
}

bool PointLoop(Ctrl& master, const Image& cursor)
{
    Vector<Image> frames;
    frames.Add(cursor);
    return PointLoop(master, frames, 1);
}

}
