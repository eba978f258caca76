// The overwatch thread: a hidden window of its own receives Windows' end-of-session notice for the
// GUI thread, which may be busy in a loop. It sets the end-of-session flag, wakes the GUI thread and
// holds Windows until ExitWin32 has taken the windows down. Shared with the GUI thread are only the
// flag, the two events and the window handle (written before the thread reports ready).
#include "Win32Layer.h"
#include "Win32Startup.h"

#include "services/Startup.h"

namespace Jov {

// Created in this order before WinMain runs, closed at exit.
static SignalEvent wakeEvent;
static SignalEvent exitEvent;

static bool   endSession;
static HANDLE overwatchThread;
static HWND   overwatchWindow;
static ThreadStarter threadStarter = CreateThread;

SignalEvent& WakeEvent()
{
    return wakeEvent;
}

SignalEvent& ExitEvent()
{
    return exitEvent;
}

bool& EndSessionFlag()
{
    return endSession;
}

bool* Ctrl::IsEndSession()
{
    return &endSession;
}

void SetOverwatchThreadStarter(ThreadStarter start)
{
    threadStarter = start ? start : CreateThread;
}

// Windows waits for the answer to WM_ENDSESSION; the answer comes once the GUI thread has left its
// loops and run ExitWin32 up to the exit event.
LRESULT CALLBACK OverwatchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER)
        PostQuitMessage(0);
    else if (message == WM_ENDSESSION) {
        endSession = true;
        wakeEvent.Set();
        exitEvent.Wait();
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

DWORD WINAPI OverwatchThread(void*)
{
    HINSTANCE instance = GetAppModuleHandle();
    WNDCLASSA wc = {};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = OverwatchWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = "JOV-OVERWATCH";
    RegisterClassA(&wc);
    // Never shown: it exists to receive the messages Windows broadcasts to top-level windows.
    overwatchWindow = CreateWindowExA(0, "JOV-OVERWATCH", "", WS_OVERLAPPEDWINDOW, -1000, -1000, 50,
                                      50, nullptr, nullptr, instance, nullptr);
    wakeEvent.Set();
    // Without its window the thread has nothing to watch, and the message that ends its loop, posted
    // to that window, could never come: it ends here, so that ExitWin32's wait for it ends too.
    if (!overwatchWindow)
        return 0;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        if (IsWindowUnicode(msg.hwnd))
            DispatchMessageW(&msg);
        else
            DispatchMessageA(&msg);
    }
    return 0;
}

// A thread that failed to start never sets the wake event, so the readiness wait is skipped and the
// next idle wait tries again.
bool EnsureOverwatchThread()
{
    if (overwatchThread)
        return true;
    overwatchThread = threadStarter(nullptr, 0x100000, OverwatchThread, nullptr, 0, nullptr);
    if (!overwatchThread)
        return false;
    wakeEvent.Wait();
    return true;
}

// When the thread never ran, the post lands in the GUI thread's own queue, which nobody reads any
// more, and the wait on the null handle fails at once.
void EndOverwatchThread()
{
    PostMessageA(overwatchWindow, WM_USER, 0, 0);
    WaitForSingleObject(overwatchThread, INFINITE);
    if (overwatchThread)
        CloseHandle(overwatchThread);
    overwatchThread = nullptr;
    overwatchWindow = nullptr;
}

}
