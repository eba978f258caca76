// The idle wait of the event loop: it returns on any input or message for the GUI thread, on the wake
// event of the overwatch thread, or after the given time, whichever comes first.
#include "EventLoop.h"
#include "Win32Layer.h"

namespace Jov {

void Ctrl::GuiSleep(int ms)
{
    CallInGuiThread(MakeCallback(&Ctrl::GuiSleepBody, ms));
}

// The wake mask 0xFF is every kind of queued input and message except raw input. The wait returns on
// any of them still in the queue, not only on those that came since the queue was last looked at: a
// batch leaves what was posted meanwhile to the next one, and a look that took something else marked
// it as seen.
void Ctrl::GuiSleepBody(int ms)
{
    if (EndSessionFlag())
        return;
    EnsureOverwatchThread();
    HANDLE wake = WakeEvent().GetHandle();
    MsgWaitForMultipleObjectsEx(1, &wake, DWORD(ms), 0xFF, MWMO_INPUTAVAILABLE);
}

void WakeUpGuiThread()
{
    PostThreadMessageA(GuiThreadId(), WM_NULL, 0, 0);
}

}
