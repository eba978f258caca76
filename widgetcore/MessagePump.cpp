// Taking one message from the thread's queue and handing it on: hot keys run from the table, system
// keys are translated only where Windows must see them, everything else is translated and dispatched
// in the character width of its window. The draining run from inside a loop of the system that reads
// the keyboard itself leaves the key messages in the queue.
#include "Keys.h"
#include "Win32Layer.h"

#include <climits>

namespace Jov {

namespace {

// The level of draining under way (0 outside Ctrl::ProcessEvents), and the level that leaves the key
// messages in the queue (none: -1).
int drainingLevel;
int keysLeftAtLevel = -1;

// The message is looked at first and then removed in the width of its window, so a Unicode window
// gets its characters unconverted. kinds is 0 or the PM_QS_ flags of the kinds to take.
bool TakeMessage(MSG& msg, UINT first, UINT last, UINT kinds)
{
    if (!PeekMessageA(&msg, nullptr, first, last, PM_NOREMOVE | kinds))
        return false;
    return IsWindowUnicode(msg.hwnd) ? PeekMessageW(&msg, nullptr, first, last, PM_REMOVE | kinds)
                                     : PeekMessageA(&msg, nullptr, first, last, PM_REMOVE | kinds);
}

} // namespace

KeysLeftToSystemLoop::KeysLeftToSystemLoop() : saved_(keysLeftAtLevel)
{
    keysLeftAtLevel = drainingLevel + 1;
}

KeysLeftToSystemLoop::~KeysLeftToSystemLoop()
{
    keysLeftAtLevel = saved_;
}

DrainingLevel::DrainingLevel()
{
    drainingLevel++;
}

DrainingLevel::~DrainingLevel()
{
    drainingLevel--;
}

bool PeekMessageOfKinds(MSG& msg, UINT kinds)
{
    if (drainingLevel != keysLeftAtLevel)
        return TakeMessage(msg, 0, 0, kinds);
    return TakeMessage(msg, 0, WM_KEYFIRST - 1, kinds) || TakeMessage(msg, WM_KEYLAST + 1, UINT_MAX, kinds);
}

// Not restricted by kind: such a look, once it has answered a message another thread sent, looks for
// nothing but sent messages (Wine), and so answers nothing while the characters wait. Only posted
// messages have these numbers.
bool PeekCharacterMessage(MSG& msg, bool system)
{
    return system ? TakeMessage(msg, WM_SYSCHAR, WM_SYSDEADCHAR, 0) : TakeMessage(msg, WM_CHAR, WM_DEADCHAR, 0);
}

bool MessageWaits()
{
    MSG msg;
    if (drainingLevel != keysLeftAtLevel)
        return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    return PeekMessageA(&msg, nullptr, 0, WM_KEYFIRST - 1, PM_NOREMOVE) ||
           PeekMessageA(&msg, nullptr, WM_KEYLAST + 1, UINT_MAX, PM_NOREMOVE);
}

bool Ctrl::PeekMsg(MSG& msg)
{
    return PeekMessageOfKinds(msg, 0);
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
