// Key codes of the framework and the keys it leaves to Windows. A key code is a character (its
// 16-bit code) or a virtual key + 0x10000, except that Tab, Enter and Space keep 9, 13 and 32; Ctrl
// adds 0x20000, Shift 0x40000, Alt 0x80000, and a release of a non-character key 0x100000.
#pragma once

#include "foundation/String.h"

namespace Jov {

// The keys whose Alt combinations Windows itself must see (the numeric pad, the editing and cursor
// keys, Space, and every code from 0x90 up); the framework translates and answers no other Alt key.
bool PassWindowsKey(int vk);

// The key code of a virtual key with the modifiers held now; the modifier keys themselves come
// without modifier bits.
dword KeyCodeFromVirtual(dword vk);

// The high bit of GetKeyState, asked at each call: the thread's key state as of the input it has
// taken (or as SetKeyboardState set it).
bool IsCtrlDown();
bool IsAltDown();
bool IsShiftDown();
// The toggle bit of Caps Lock.
bool IsCapsLockOn();

// The key's name in the translation language, modifiers first ("Ctrl+N", "Shift+Tab", "F5"); ""
// for 0; the code in hexadecimal for a key without a name.
String KeyDescription(dword key);

// A key code whose low word is a character (above 0x1F, not 0x7F, no 0x10000 bit) with that
// character replaced by its byte in charset (0x1F when it has none); other codes, and every code
// when charset is UTF-8, unchanged.
dword KeyCodeInCharset(dword key, byte charset);

// The charset in which a non-Unicode window's character bytes arrive, from the keyboard layout's
// ANSI code page as its locale gives it in text: code pages 1250..1258 give the framework charsets
// 15..23; anything else, a text that is no number among it, 0 (the byte is taken as it is).
byte CharsetOfLayoutCodePage(const char* codePage);
// The key code of a character byte of a non-Unicode window under that charset.
int  KeyCharFromByte(int b, byte charset);

}
