// Taking the window layer down after the application's main function: the remaining top-level
// controls are closed first, then shutdown begins, after which no control sees another message, the
// remaining windows are destroyed, the messages waiting are removed without dispatching and the
// overwatch thread ends.
#include "ClipInternal.h"
#include "EventBatch.h"
#include "Win32Layer.h"

#include <ole2.h>

namespace Jov {

static bool shuttingDown;

bool& ShuttingDownFlag()
{
    return shuttingDown;
}

bool Ctrl::IsShuttingDown()
{
    return shuttingDown;
}

// The list is taken once; a control that another one's Close destroyed is skipped.
void Ctrl::CloseTopCtrls()
{
    Vector<WeakPtr<Ctrl>> list;
    for (Ctrl* c : GetTopCtrls())
        list.Add(c);
    for (WeakPtr<Ctrl>& c : list)
        if (c)
            c->Close();
}

// The most posted messages a thread's queue holds on Windows (its default quota): the drain removes
// no more of them than that, even where the platform has no quota or the mark could not be posted.
static const int POSTED_BOUND = 10000;

// A removed WM_PAINT does not validate its window, so the window is validated here, or its WM_PAINT
// would come back forever.
static void Drop(const MSG& msg)
{
    if (msg.message == WM_PAINT && msg.hwnd)
        ValidateRect(msg.hwnd, nullptr);
}

// The messages that waited when the drain began are removed, as a batch of the event loop takes
// them, without being dispatched: the posted ones up to a mark posted behind them, then the input and
// paint, a bound of them. What a thread that keeps posting adds meanwhile stays, so the exit ends
// however fast it posts. A message that is not dispatched needs no look at its window's character
// width first: one call removes it. Removed messages are answered with one WM_QUIT, which is taken
// last: the system gives it only once no posted message waits.
static void DrainMessages()
{
    QueueMark mark(BATCH_MARK_MESSAGE);
    MSG msg;
    bool removed = false;
    for (int taken = 0; taken < POSTED_BOUND && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && !mark.Is(msg);
         taken++) {
        Drop(msg);
        removed = removed || msg.message != WM_QUIT;
    }
    for (int taken = 0;
         taken < BATCH_BOUND && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_PAINT); taken++) {
        Drop(msg);
        removed = true;
    }
    if (removed)
        PostQuitMessage(0);
    PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void Ctrl::ExitWin32()
{
    // First, while the utility window still owns the clipboard.
    RenderPendingClipFormats();
    OleUninitialize();
    shuttingDown = true;
    Vector<Callback>& hotKeys = HotKeyTable();
    for (int i = 0; i < hotKeys.GetCount(); i++)
        if (hotKeys[i].IsValid())
            ::UnregisterHotKey(nullptr, i);
    // The map and the window records stay as they are: the windows' messages reach no control now.
    HashMap<HWND, WeakPtr<Ctrl>>& map = WindowMap();
    for (int i = 0; i < map.GetCount(); i++)
        if (HWND hwnd = map.GetKey(i))
            DestroyWindow(hwnd);
    DrainMessages();
    ExitEvent().Set();
    EndOverwatchThread();
}

}
