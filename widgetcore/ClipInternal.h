// What the files of the clipboard and of drag and drop share: the delayed renderers of the formats
// announced without data, the utility window's clipboard messages, the rendering at exit, the
// registered "Performed DropEffect" format and the copy of a global memory block into a String.
#pragma once

#include "Clip.h"

#include <windows.h>

namespace Jov {

// Win32 format code -> the item that renders it, in the order the formats were announced. Made by a
// static initialiser; lives to the end of the process.
HashMap<int, ClipItem>& DelayedClipRenderers();
// WM_RENDERFORMAT: the format's bytes put on the open clipboard; nothing for an unknown code.
void RenderDelayedClipFormat(int code);
// WM_DESTROYCLIPBOARD: another program emptied the clipboard.
void ForgetDelayedClipFormats();
// At exit, while the utility window still owns the clipboard: every pending format rendered.
void RenderPendingClipFormats();
// The utility window's clipboard rows; false for any other message.
bool ClipboardWindowMessage(UINT message, WPARAM wParam, LRESULT& result);

// How OpenClipboardRetry opens the clipboard; tests replace it to count the tries. Null restores
// OpenClipboard.
typedef BOOL (WINAPI* ClipboardOpener)(HWND owner);
void SetClipboardOpener(ClipboardOpener open);

// The code of "Performed DropEffect", registered at start-up.
int PerformedDropEffectFormat();

// The whole block, at most what a String can hold; empty when it cannot be locked.
String ReadGlobalBlock(HGLOBAL block);

// Text up to its first zero byte, and UTF-16 text up to its first zero unit (an odd last byte
// dropped).
String  TextBeforeZero(const String& bytes);
WString WideTextBeforeZero(const String& bytes);

}
