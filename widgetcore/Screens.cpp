/*
 * Reads screen and work area rectangles from Windows for placing windows. The primary screen's
 * values come from plain system calls, while everything per monitor goes through a table of
 * function pointers that is filled on first use and tested for null before a call. Enumeration
 * collects the work areas into a vector owned by the caller, which the point lookup searches and
 * the virtual area merges. Where the monitor functions give nothing, the lookups end at the
 * primary work area.
 */
#include "Screens.h"
#include "Ctrl.h"

#include <cstdlib>

namespace Jov {

Rect GetPrimaryScreenRect()
{
    return Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

Rect GetPrimaryWorkArea()
{
    RECT r = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return Rect(r.left, r.top, r.right, r.bottom);
}

bool MonitorFunctions::IsComplete() const
{
    return monitorFromWindow && monitorFromRect && monitorFromPoint && getMonitorInfoA &&
           enumDisplayMonitors && enumDisplayDevicesA;
}

const MonitorFunctions& MonitorFunctions::Get()
{
    // The static is initialized once, and User32 is not freed here, so the pointers stay valid.
    static MonitorFunctions fns = [] {
        MonitorFunctions f = {};
        HMODULE user32 = LoadLibraryA("User32.dll");
        if (!user32)
            return f;
        auto bind = [user32](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
                reinterpret_cast<void*>(GetProcAddress(user32, name)));
        };
        bind(f.monitorFromWindow, "MonitorFromWindow");
        bind(f.monitorFromRect, "MonitorFromRect");
        bind(f.monitorFromPoint, "MonitorFromPoint");
        bind(f.getMonitorInfoA, "GetMonitorInfoA");
        bind(f.enumDisplayMonitors, "EnumDisplayMonitors");
        bind(f.enumDisplayDevicesA, "EnumDisplayDevicesA");
        return f;
    }();
    return fns;
}

const MonitorFunctions& MonitorFunctions::Require()
{
    const MonitorFunctions& f = Get();
    if (!f.IsComplete())
        exit(1);
    return f;
}

// Calls getMonitorInfoA without a null test because EnumMonitorWorkAreas has made it. A monitor
// that gives no information is skipped, and TRUE keeps the enumeration going.
static BOOL CALLBACK AddMonitorWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (MonitorFunctions::Get().getMonitorInfoA(monitor, &mi)) {
        const RECT& w = mi.rcWork;
        reinterpret_cast<OwningVector<Rect>*>(list)->Add(new Rect(w.left, w.top, w.right, w.bottom));
    }
    return TRUE;
}

void EnumMonitorWorkAreas(OwningVector<Rect>& areas)
{
    const MonitorFunctions& f = MonitorFunctions::Get();
    if (f.enumDisplayMonitors && f.getMonitorInfoA)
        f.enumDisplayMonitors(nullptr, nullptr, AddMonitorWorkArea, LPARAM(&areas));
}

Rect GetWorkAreaAt(Point p)
{
    OwningVector<Rect> areas;
    EnumMonitorWorkAreas(areas);
    for (int i = 0; i < areas.GetCount(); i++)
        if (areas[i].Contains(p))
            return areas[i];
    // A point on a task bar lies in no work area, so it gets the primary one even on another
    // monitor.
    return GetPrimaryWorkArea();
}

Rect Ctrl::GetVirtualWorkArea()
{
    // Starting from the primary area gives a result even when the enumeration adds nothing.
    Rect r = GetPrimaryWorkArea();
    OwningVector<Rect> areas;
    EnumMonitorWorkAreas(areas);
    for (int i = 0; i < areas.GetCount(); i++)
        r.Union(areas[i]);
    return r;
}

bool MonitorInfoOfWindow(HWND hwnd, MONITORINFO& mi)
{
    const MonitorFunctions& f = MonitorFunctions::Get();
    if (!f.monitorFromWindow || !f.getMonitorInfoA)
        return false;
    HMONITOR monitor = f.monitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
    mi = MONITORINFO{};
    // GetMonitorInfo requires cbSize to be set beforehand.
    mi.cbSize = sizeof(mi);
    return monitor && f.getMonitorInfoA(monitor, &mi);
}

// The monitor nearest to the control's window, else to its owner's window, else to the window with
// the keyboard focus.
Rect Ctrl::GetWorkArea() const
{
    const Ctrl* top = GetTopCtrl();
    HWND hwnd = top->GetHWND();
    if (!hwnd) {
        Ctrl* owner = top->GetOwnerCtrl();
        hwnd = owner ? owner->GetTopCtrl()->GetHWND() : nullptr;
    }
    if (!hwnd)
        hwnd = GetFocus();
    MONITORINFO mi;
    // mi is still uninitialized if this fails, so it is read only after success.
    if (!MonitorInfoOfWindow(hwnd, mi))
        return GetPrimaryWorkArea();
    return Rect(mi.rcWork.left, mi.rcWork.top, mi.rcWork.right, mi.rcWork.bottom);
}

}
