// Taking one message from the thread's queue and handing it on: hot keys run from the table, system
// keys are translated only where Windows must see them, everything else is translated and dispatched
// in the character width of its window.
#include "Keys.h"
#include "Mouse.h"
#include "Win32Layer.h"

namespace Jov {

// The message is looked at first and then removed in the width of its window, so a Unicode window
// gets its characters unconverted. Removing an input message changes the thread's key state.
bool Ctrl::PeekMsg(MSG& msg)
{
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
        return false;
    bool taken = IsWindowUnicode(msg.hwnd) ? PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)
                                           : PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    NoteMessageRetrieved();
    return taken;
}

bool Ctrl::DropMessage()
{
    MSG msg;
    return PeekMsg(msg);
}

// Hot-key ids come from the system and from other processes alike; one outside the table is
// ignored. A hot key is never dispatched.
void Ctrl::DispatchMsg(MSG& msg)
{
    if (msg.message == WM_HOTKEY) {
        Vector<Callback>& table = HotKeyTable();
        if (msg.wParam < WPARAM(table.GetCount())) {
            Callback cb = table[int(msg.wParam)];
            cb.Invoke();
        }
        return;
    }
    // Untranslated Alt combinations produce no WM_SYSCHAR, so they never reach the system menu.
    bool syskey = msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP;
    if (!syskey || PassWindowsKey(int(msg.wParam)) || msg.wParam == VK_MENU)
        TranslateMessage(&msg);
    if (IsWindowUnicode(msg.hwnd))
        DispatchMessageW(&msg);
    else
        DispatchMessageA(&msg);
}

}
