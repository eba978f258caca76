// The free functions of the window layer's start-up and shutdown: the fatal-message box, the wake-up
// timer of the utility window and the procedures of the two hidden windows. Ctrl::InitWin32 and
// Ctrl::ExitWin32 are the start and the end; WinMain (GuiMain.h) calls them.
#pragma once

#include <windows.h>

namespace Jov {

// The fatal-message hook: an error box owned by the active window.
void FatalMessageBox(const char* caption, const char* text);

// A period of 0 or less stops timer 1 of the utility window; a positive one sets it.
void SetWin32Timer(int period_ms);

// The hidden "JOV-TIMER" window: its timer only wakes the idle wait; it owns the clipboard and
// renders its delayed formats.
LRESULT CALLBACK UtilityWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The overwatch thread and the procedure of its hidden "JOV-OVERWATCH" window.
DWORD WINAPI OverwatchThread(void*);
LRESULT CALLBACK OverwatchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}
