// Taking the window layer down after the application's main function: the remaining top-level
// controls are closed first, then shutdown begins, after which no control sees another message, the
// remaining windows are destroyed, the queue is emptied without dispatching and the overwatch thread
// ends.
#include "ClipInternal.h"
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

// Removed messages are answered with one WM_QUIT so that the queue ends; a removed WM_PAINT does not
// validate its window, so the window is validated here, or its WM_PAINT would come back forever.
static void DrainMessages()
{
    MSG msg;
    while (Ctrl::PeekMsg(msg)) {
        if (msg.message == WM_PAINT && msg.hwnd)
            ValidateRect(msg.hwnd, nullptr);
        if (msg.message != WM_QUIT)
            PostQuitMessage(0);
    }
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
