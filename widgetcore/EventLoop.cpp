// The event loop: every loop, the outermost one and each nested modal one, drains the queue one
// message at a time, runs the due timed callbacks after every batch and waits idle in between. A loop
// belongs to its loop control and ends when that control leaves its loop or closes, when no top-level
// control is left, or when the Windows session ends.
#include "CtrlGlobals.h"
#include "Mouse.h"
#include "Timer.h"
#include "Win32Layer.h"

#include "draw/ImageCache.h"

namespace Jov {

bool Ctrl::IsLoopCtrl() const
{
    return GetCtrlGlobals().loopCtrl == this;
}

// The message the last ProcessEvent took, noted once it was handled, so that the loops nested in its
// handling do not leave theirs.
static UINT lastTaken;

// Once the session ends no message is taken any more: the loops are ending.
bool Ctrl::ProcessEvent(bool* quit)
{
    if (EndSessionFlag())
        return false;
    // A capture whose button-up was lost is dropped. Without a capture control the release would do
    // nothing, and the key state is not read.
    if (GetCtrlGlobals().captureCtrl && !(CurrentMouseFlags() & MOUSE_BUTTONS_HELD))
        ReleaseCtrlCapture();
    MSG msg;
    if (!PeekMsg(msg))
        return false;
    if (quit && msg.message == WM_QUIT)
        *quit = true;
    UINT message = msg.message;
    DispatchMsg(msg);
    ProcessDeferredFocus();
    SyncCaret();
    lastTaken = message;
    return true;
}

// Draining stops as soon as the loop control has left its loop, so the messages queued after its
// EndLoop are left to the enclosing loop. It also stops at its second timer message. The system gives
// one only when nothing else waits, and a second one in a batch came due while the first was handled:
// handling the utility window's tick more slowly than its period, as on a busy machine, a batch would
// take one after the other for as long as that lasts, and the timed callbacks, which run after it,
// would wait. A batch otherwise ends at a look that finds the queue empty, which is where the system
// takes in the input it has pending (Wine the X server's events, such as the keymap that comes with
// the pointer entering a window); one that ends at a timer message lets it do so with a wait that
// takes nothing, or it would happen at some later look, amid the messages of input given meanwhile.
bool Ctrl::ProcessEvents(bool* quit)
{
    DrainingLevel level;
    if (!ProcessEvent(quit)) {
        NewImageCacheGeneration();
        TimerProc(TimedCallbackClock());
        return false;
    }
    for (int timerMessages = lastTaken == WM_TIMER;;) {
        Ctrl* loop = GetCtrlGlobals().loopCtrl;
        if ((loop && !loop->inloop_) || !ProcessEvent(quit))
            break;
        if (lastTaken == WM_TIMER && ++timerMessages == 2) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
            break;
        }
    }
    TimerProc(TimedCallbackClock());
    NewImageCacheGeneration();
    return true;
}

void Ctrl::EventLoop(Ctrl* ctrl)
{
    CallInGuiThread(MakeCallback(&Ctrl::EventLoopBody, ctrl));
}

// A loop with a control ends with that control, whatever WM_QUIT it met: a loop that stopped
// following its control after a quit would lose the control's EndLoop and run on as long as any
// window exists. Every loop also ends when no top-level control is left, so a quit decides nothing
// and the loops do not ask for it.
static bool LoopGoesOn(Ctrl* ctrl, bool hasCtrl)
{
    if (hasCtrl && (!ctrl || !ctrl->IsOpen() || !ctrl->InLoop()))
        return false;
    return HasTopCtrls();
}

void Ctrl::EventLoopBody(Ctrl* ctrl)
{
    CtrlGlobals& g = GetCtrlGlobals();
    WeakPtr<Ctrl> saved = g.loopCtrl;
    WeakPtr<Ctrl> self = ctrl;
    if (ctrl) {
        g.loopCtrl = ctrl;
        ctrl->inloop_ = true;
    }
    ProcessEvents();
    while (LoopGoesOn(self, ctrl != nullptr)) {
        SyncCaret();
        GuiSleep(1000);
        if (EndSessionFlag())
            break;
        ProcessEvents();
    }
    if (ctrl)
        g.loopCtrl = saved;
}

}
