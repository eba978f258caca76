// The utility window "JOV-TIMER": never shown, it owns the clipboard for the framework and carries
// the 10 ms timer whose only effect is that the idle wait of the GUI thread returns often enough for
// timed callbacks to run on time.
#include "ClipInternal.h"
#include "EventBatch.h"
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

HWND UtilityWindow()
{
    return utilityWindow.hwnd;
}

// Besides the clipboard's delayed rendering and the marks of the event loop (which the window is never
// given as characters otherwise), every message gets the default handling, the timer's WM_TIMER too.
// Being a top-level window that lives as long as the window layer, it hears every change of the
// display and of the settings, and so the display's facts are kept while it exists.
LRESULT CALLBACK UtilityWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (NoteQueueMark(message, lParam))
        return 0;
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
        KillTimer(utilityWindow.hwnd, 1);
    else
        SetTimer(utilityWindow.hwnd, 1, UINT(period_ms), nullptr);
}

}
