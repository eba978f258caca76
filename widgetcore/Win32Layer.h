// The process-wide state the files of the window layer share: the GUI thread, the utility window, the
// shutdown and end-of-session flags, the two events the overwatch thread shares with the GUI thread,
// the hot-key table and the window classes. Plain statics without a lock: the overwatch thread writes
// only the end-of-session flag and the wake event. The instance handle is the core's
// GetAppModuleHandle, which InitWin32 sets.
#pragma once

#include "Ctrl.h"

#include "services/SystemInfo.h"

namespace Jov {

DWORD GuiThreadId();
HWND  UtilityWindow();
void  RegisterUtilityClass(HINSTANCE instance);
void  CreateUtilityWindow(HINSTANCE instance);
bool& EndSessionFlag();
bool& ShuttingDownFlag();

// Set when the overwatch window exists and when the session ends; the idle wait returns on it.
SignalEvent& WakeEvent();
// Set by ExitWin32; releases an overwatch thread that holds a WM_ENDSESSION.
SignalEvent& ExitEvent();

// Starts the overwatch thread when it does not run yet and waits until its window exists; false when
// the thread could not be started (the next call tries again).
bool EnsureOverwatchThread();
// Asks the overwatch thread to end and waits for it; nothing when it never ran.
void EndOverwatchThread();
// How the overwatch thread is started; tests replace it to see a start fail. Null restores CreateThread.
typedef HANDLE (WINAPI* ThreadStarter)(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE, LPVOID,
                                       DWORD, LPDWORD);
void SetOverwatchThreadStarter(ThreadStarter start);

// While it lives, the framework's next level of draining (the Ctrl::ProcessEvents called under it)
// takes no key message from the queue: a loop of the system that reads the keyboard itself and runs
// the framework's events from inside (OLE's drag loop, where Escape ends the drag and Ctrl or Shift
// choose its action) must find every key still there. A loop started from an event run there (a
// dialog, a menu) drains a level deeper and takes its keys as everywhere else.
class KeysLeftToSystemLoop {
public:
    KeysLeftToSystemLoop();
    ~KeysLeftToSystemLoop();
    KeysLeftToSystemLoop(const KeysLeftToSystemLoop&) = delete;
    KeysLeftToSystemLoop& operator=(const KeysLeftToSystemLoop&) = delete;

private:
    int saved_;
};

// Ctrl::PeekMsg restricted to some kinds of message: kinds is 0 (every kind) or PM_QS_ flags.
bool PeekMessageOfKinds(MSG& msg, UINT kinds);
// Takes the next character message posted to the thread, of the system keys (WM_SYSCHAR,
// WM_SYSDEADCHAR) or of the others (WM_CHAR, WM_DEADCHAR), as Ctrl::PeekMsg takes a message.
bool PeekCharacterMessage(MSG& msg, bool system);
// Whether a message Ctrl::PeekMsg would take waits, without taking it.
bool MessageWaits();

// One level of the framework's draining for its lifetime: Ctrl::ProcessEvents holds one, so that
// the loops nested in the events it runs count one level deeper.
class DrainingLevel {
public:
    DrainingLevel();
    ~DrainingLevel();
    DrainingLevel(const DrainingLevel&) = delete;
    DrainingLevel& operator=(const DrainingLevel&) = delete;
};

// Index = hot-key id; an empty callback marks a free id.
Vector<Callback>& HotKeyTable();

// Paint every window area through one back buffer; set at start-up on Windows 7 and later.
bool IsWholeWindowBuffering();
void SetWholeWindowBuffering(bool on);

// The name of the framework window class for the save-bits and drop-shadow choice, in its "-W" or
// "-A" form.
const char*    FrameworkClassNameA(bool savebits, bool dropshadow);
const wchar_t* FrameworkClassNameW(bool savebits, bool dropshadow);
void           RegisterFrameworkClasses(HINSTANCE instance);

// Adds or reuses the map entry of a window that has just been created for c.
void MapWindow(HWND hwnd, Ctrl* c);
// The entry's key becomes null; the entry stays for the next window.
void UnmapWindow(HWND hwnd);
// Some live parentless control has a window.
bool HasTopCtrls();

}
