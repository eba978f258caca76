// The event loop: every loop, the outermost one and each nested modal one, drains the queue one
// message at a time, runs the due timed callbacks after every batch and waits idle in between. A loop
// belongs to its loop control and ends when that control leaves its loop or closes, when no top-level
// control is left, or when the Windows session ends.
#include "CtrlGlobals.h"
#include "EventBatch.h"
#include "Mouse.h"
#include "Timer.h"
#include "Win32Layer.h"

#include "draw/ImageCache.h"

namespace Jov {

bool Ctrl::IsLoopCtrl() const
{
    return GetCtrlGlobals().loopCtrl == this;
}

// Once the session ends no message is taken any more: the loops are ending. kinds is 0 or the PM_QS_
// flags of the kinds of message to take.
static bool TakeMessage(MSG& msg, UINT kinds)
{
    if (EndSessionFlag())
        return false;
    // A capture whose button-up was lost is dropped. Without a capture control the release would do
    // nothing, and the key state is not read.
    if (GetCtrlGlobals().captureCtrl && !(CurrentMouseFlags() & MOUSE_BUTTONS_HELD))
        Ctrl::ReleaseCtrlCapture();
    return PeekMessageOfKinds(msg, kinds);
}

// Draining stops as soon as the loop control has left its loop, so the messages queued after its
// EndLoop are left to the enclosing loop.
static bool LoopLeft()
{
    Ctrl* loop = GetCtrlGlobals().loopCtrl;
    return loop && !loop->InLoop();
}

namespace {

// One batch of Ctrl::ProcessEvents, or one Ctrl::ProcessEvent, which takes a press's characters
// with the press only in a batch.
struct Batch {
    bool* quit;
    bool  charactersWithPresses;

    // Takes one message of the kinds (0: every kind, else PM_QS_ flags) and handles it; false when
    // there is none.
    bool Process(UINT kinds)
    {
        MSG msg;
        if (!TakeMessage(msg, kinds))
            return false;
        Handle(msg);
        return true;
    }

    void Handle(MSG& msg)
    {
        if (quit && msg.message == WM_QUIT)
            *quit = true;
        Ctrl::DispatchMsg(msg);
        Ctrl::ProcessDeferredFocus();
        Ctrl::SyncCaret();
        if (charactersWithPresses && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN))
            TakeCharacters(msg.message == WM_SYSKEYDOWN);
    }

    // The translation of a press has posted its characters, if any; a mark posted behind them ends
    // them, so the look for them never comes back empty (see ProcessEvents). The look is one the
    // messages other threads send meanwhile cannot make answer nothing while the mark waits.
    void TakeCharacters(bool system)
    {
        QueueMark mark(system ? WM_SYSCHAR : WM_CHAR);
        MSG msg;
        while (mark.Posted() && !mark.Taken() && !LoopLeft() && !EndSessionFlag() &&
               PeekCharacterMessage(msg, system))
            Handle(msg);
    }
};

}

bool Ctrl::ProcessEvent(bool* quit)
{
    return Batch{quit, false}.Process(0);
}

// The system gives a quit only once no other posted message waits, the batch's mark included; it is
// looked for by itself.
static void TakeQuit(bool* quit)
{
    MSG msg;
    if (!EndSessionFlag() && PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit)
        *quit = true;
}

// What a batch takes after its first message when more waited: the posted messages up to its mark
// (a bound of them when the mark could not be posted), then the input and paint, then a quit.
static void TakeTheRest(Batch& batch, const QueueMark& mark, bool* quit)
{
    for (int taken = 0; taken < BATCH_BOUND && (!mark.Posted() || !mark.Taken()) && !LoopLeft() && batch.Process(0);
         taken++)
        ;
    for (int taken = 0; taken < BATCH_BOUND && !LoopLeft(); taken++)
        if (!batch.Process(PM_QS_INPUT | PM_QS_PAINT)) {
            TakeQuit(quit);
            return;
        }
}

// A batch takes only messages that waited when it began, and a bound of them, so the due timed
// callbacks run soon after it however fast another thread posts and however long the queue has
// grown. Its first message is whatever the system gives first. When nothing else waits, that message
// is the batch, as in a loop that drains the queue: three calls of the system, the look that finds
// the queue empty included. Otherwise the batch's mark is posted before that message is handled, and
// the batch goes on with the posted messages up to the mark (the system gives every posted message
// before any other kind, so until the mark only posted ones come), then the input and paint waiting,
// which a thread that keeps posting would otherwise hold back for good, and a quit. What is posted
// meanwhile waits for the next batch; what the bound leaves, too. Two things keep the input in the
// order the system gives it:
// - A key press's translation posts its characters, which the system gives before any later input;
//   a thread that keeps posting would put its posts before them. They are taken right after the
//   press.
// - A look that finds nothing lets the system take in its pending input (Wine the X server's
//   events, such as the keymap that comes with the pointer's entering a window, which releases a key
//   only the input calls pressed): the batch makes such a look only once it has taken the input, as
//   a batch that drains the queue does.
// The system gives a timer message only when nothing else waits, so a batch takes at most one, its
// first: ticks handled more slowly than their period cannot hold the callbacks either.
bool Ctrl::ProcessEvents(bool* quit)
{
    DrainingLevel level;
    Batch batch{quit, true};
    MSG first;
    if (!TakeMessage(first, 0)) {
        NewImageCacheGeneration();
        TimerProc(TimedCallbackClock());
        return false;
    }
    if (MessageWaits()) {
        QueueMark mark(BATCH_MARK_MESSAGE);
        batch.Handle(first);
        if (!LoopLeft())
            TakeTheRest(batch, mark, quit);
    }
    else
        batch.Handle(first);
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
