// The idle wait of the event loop: it returns on any input or message for the GUI thread, on the wake
// event of the overwatch thread, or after the given time, whichever comes first.
#include "EventLoop.h"
#include "Win32Layer.h"

namespace Jov {

void Ctrl::GuiSleep(int ms)
{
    CallInGuiThread(MakeCallback(&Ctrl::GuiSleepBody, ms));
}

// The wake mask 0xFF is every kind of queued input and message except raw input.
void Ctrl::GuiSleepBody(int ms)
{
    if (EndSessionFlag())
        return;
    EnsureOverwatchThread();
    HANDLE wake = WakeEvent().GetHandle();
    MsgWaitForMultipleObjects(1, &wake, FALSE, DWORD(ms), 0xFF);
}

void WakeUpGuiThread()
{
    PostThreadMessageA(GuiThreadId(), WM_NULL, 0, 0);
}

}
