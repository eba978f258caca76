/*
 * Builds key codes from virtual keys and the modifiers held at the time, converts characters to
 * and from byte charsets, and picks the keys left to Windows.
 */
#include "Keys.h"
#include "Mouse.h"

#include "foundation/Charset8.h"

#include <windows.h>

#include <cstdlib>

namespace Jov {

static const int windowsKeys[] = {
    VK_CLEAR, VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_INSERT,
    VK_DELETE, VK_SPACE,
};

bool PassWindowsKey(int vk)
{
    if (vk >= 0x90 || (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9))
        return true;
    for (int k : windowsKeys)
        if (k == vk)
            return true;
    return false;
}

dword KeyCodeFromVirtual(dword vk)
{
    dword code = vk == VK_TAB || vk == VK_RETURN || vk == VK_SPACE ? vk : vk + 0x10000;
    // Shift, Ctrl and Alt return before modifiers are added; otherwise Ctrl alone would become
    // 0x30011 and be described as Ctrl+Ctrl.
    if (code >= 0x10010 && code <= 0x10012)
        return code;
    // A key code's modifier bits are those of the key and button word.
    return code | (CurrentMouseFlags() & (CTRL_HELD | SHIFT_HELD | ALT_HELD));
}

dword KeyCodeInCharset(dword key, byte charset)
{
    dword c = key & 0xFFFF;
    if (c <= 0x1F || c == 0x7F || (key & 0x10000) || charset == CHARSET_UTF8)
        return key;
    return (key & ~dword(0xFFFF)) | dword(FromUnicode(int(c), charset, 0x1F) & 0xFFFF);
}

byte CharsetOfLayoutCodePage(const char* codePage)
{
    int cp = codePage ? atoi(codePage) : 0;
    return cp >= 1250 && cp <= 1258 ? byte(cp - 1235) : 0;
}

int KeyCharFromByte(int b, byte charset)
{
    // The mask undoes sign extension: a byte passed as -23 becomes 233 before it is converted or
    // returned.
    return charset ? ToUnicode(b & 0xFF, charset) : b & 0xFF;
}

}
