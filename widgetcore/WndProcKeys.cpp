// The key rows of the message table: the five key messages become key codes for Ctrl::DispatchKey.
// A key no control takes gets the system's handling, except that Alt combinations reach it only for
// Alt+F4 and the keys Windows must see, so Alt alone never opens the system menu.
#include "WndProc.h"
#include "InputState.h"
#include "Keys.h"

namespace Jov {

dword KeyMessageCode(UINT message, WPARAM wParam, bool unicodeWindow, byte charset)
{
    switch (message) {
    case WM_KEYDOWN: {
        dword code = KeyCodeFromVirtual(dword(wParam));
        return code == 0x20 ? 0 : code;
    }
    case WM_SYSKEYDOWN:
        return KeyCodeFromVirtual(dword(wParam));
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return KeyCodeFromVirtual(dword(wParam)) | 0x100000;
    case WM_CHAR: {
        dword c = dword(wParam) & 0xFFFF;
        bool plainSpace = c == 0x20 && KeyCodeFromVirtual(VK_SPACE) == 0x20;
        if ((c <= 0x20 && !plainSpace) || c == 0x7F)
            return 0;
        return unicodeWindow ? c : dword(KeyCharFromByte(int(c), charset));
    }
    }
    return 0;
}

// The charset of the character bytes a non-Unicode window receives, from the keyboard layout.
static byte LayoutCharset()
{
    char codePage[16] = {};
    LCID locale = MAKELCID(LOWORD(uintptr_t(GetKeyboardLayout(0))), SORT_DEFAULT);
    GetLocaleInfoA(locale, LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof(codePage));
    return CharsetOfLayoutCodePage(codePage);
}

LRESULT WndProcRows::KeyMessage(WndMsg& m)
{
    if (m.message != WM_KEYUP && m.message != WM_SYSKEYUP)
        GetFocusState().swallowKeyUp = false;
    bool unicodeWindow = m.hwnd && IsWindowUnicode(m.hwnd);
    byte charset = m.message == WM_CHAR && !unicodeWindow ? LayoutCharset() : 0;
    dword code = KeyMessageCode(m.message, m.wParam, unicodeWindow, charset);
    if (code) {
        bool handled = Ctrl::DispatchKey(code, LOWORD(m.lParam));
        Ctrl::SyncCaret();
        if (m.alive)
            m.ctrl.AfterInput();
        if (handled)
            return 0;
    }
    if (!m.alive)
        return 0;
    bool sys = m.message == WM_SYSKEYDOWN || m.message == WM_SYSKEYUP;
    if (sys && m.wParam != VK_F4 && !PassWindowsKey(int(m.wParam)))
        return 0;
    return m.Default();
}

}
