// The screens and their work areas (the screen less the task bar and other docked bars), read from
// the system at every call; the per-monitor functions are bound at run time, so a system without
// them falls back to the primary screen.
#pragma once

#include "foundation/OwningVector.h"
#include "draw/ScreenDraw.h"
#include "foundation/Rect.h"

#include <windows.h>

namespace Jov {

// (0, 0, primary screen width, height).
Rect GetPrimaryScreenRect();
Rect GetPrimaryWorkArea();
// Appends the work area of every monitor, in enumeration order.
void EnumMonitorWorkAreas(OwningVector<Rect>& areas);
// The work area of the first monitor whose work area contains p, else the primary one.
Rect GetWorkAreaAt(Point p);
// The facts of the monitor nearest to the window (its screen and work area); false when the system
// lacks the monitor functions or gives no answer.
bool MonitorInfoOfWindow(HWND hwnd, MONITORINFO& mi);

// The monitor functions of User32, looked up once; each pointer is null when the system lacks it.
struct MonitorFunctions {
    HMONITOR (WINAPI* monitorFromWindow)(HWND, DWORD);
    HMONITOR (WINAPI* monitorFromRect)(LPCRECT, DWORD);
    HMONITOR (WINAPI* monitorFromPoint)(POINT, DWORD);
    BOOL     (WINAPI* getMonitorInfoA)(HMONITOR, LPMONITORINFO);
    BOOL     (WINAPI* enumDisplayMonitors)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);
    BOOL     (WINAPI* enumDisplayDevicesA)(LPCSTR, DWORD, PDISPLAY_DEVICEA, DWORD);

    bool IsComplete() const;

    static const MonitorFunctions& Get();
    // Get, ending the process with exit(1) when any function is missing.
    static const MonitorFunctions& Require();
};

}
