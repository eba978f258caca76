// The utility window "JOV-TIMER": never shown, it owns the clipboard for the framework and carries
// the 10 ms timer whose tick makes the idle wait of the GUI thread return often enough for timed
// callbacks to run on time, and runs them itself where a loop of the system takes it.
#include "ClipInternal.h"
#include "EventBatch.h"
#include "Timer.h"
#include "Win32Layer.h"
#include "Win32Startup.h"

#include "draw/ScreenDraw.h"

namespace Jov {

// A window that still exists when the process ends is destroyed by this object's destructor.
struct UtilityWindowHolder {
    HWND hwnd = nullptr;

    ~UtilityWindowHolder()
    {
        if (hwnd)
            DestroyWindow(hwnd);
    }
};

static UtilityWindowHolder utilityWindow;

static const UINT_PTR TICK_TIMER = 1;

HWND UtilityWindow()
{
    return utilityWindow.hwnd;
}

// Besides the clipboard's delayed rendering, the marks of the event loop (which the window is never
// given as characters otherwise) and the tick, every message gets the default handling. Being a
// top-level window that lives as long as the window layer, it hears every change of the display and
// of the settings, and so the display's facts are kept while it exists.
//
// While a loop of the system runs (a message box, a dialog of the system, the move or size loop of a
// window) no batch of the framework runs, and with it no timed callback: the tick runs the due ones
// itself, so that a clock or an animation goes on while a window is dragged. It does so whoever takes
// it: the system gives a tick only when nothing else waits, so a batch of the framework takes one only
// as its first message, where the pass it runs is the one the batch would run on an empty queue, and
// the batch's own pass after it runs only what came due meanwhile. A callback that opens a loop of
// the system is not run again inside it: a pass skips the entries whose callbacks are running,
// whichever loop runs it.
LRESULT CALLBACK UtilityWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (NoteQueueMark(message, lParam))
        return 0;
    if (message == WM_TIMER && wParam == TICK_TIMER) {
        Ctrl::TimerProc(TimedCallbackClock());
        return 0;
    }
    if (message == WM_DISPLAYCHANGE || message == WM_SETTINGCHANGE)
        ForgetDisplayFacts();
    LRESULT result;
    if (ClipboardWindowMessage(message, wParam, result))
        return result;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void RegisterUtilityClass(HINSTANCE instance)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = UtilityWndProc;
    wc.hInstance = instance;
    wc.hbrBackground = IsWindowsVistaOrLater() ? HBRUSH(COLOR_WINDOW + 1) : nullptr;
    wc.lpszClassName = "JOV-TIMER";
    RegisterClassA(&wc);
}

void CreateUtilityWindow(HINSTANCE instance)
{
    utilityWindow.hwnd = CreateWindowExA(0, "JOV-TIMER", "", 0, CW_USEDEFAULT, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                                         nullptr);
    if (utilityWindow.hwnd)
        KeepDisplayFacts();
}

void SetWin32Timer(int period_ms)
{
    if (period_ms <= 0)
        KillTimer(utilityWindow.hwnd, TICK_TIMER);
    else
        SetTimer(utilityWindow.hwnd, TICK_TIMER, UINT(period_ms), nullptr);
}

}
