// The window's state (minimized, maximized, overlapped) and its stored placement. A stored placement
// is outside data: it is read whole before anything is applied, a rectangle that is empty after the
// conversion is ignored, and one of any size ends inside the work area; the arithmetic runs in 64
// bits, so no stored coordinate overflows.
#include "TopWindow.h"
#include "TopWindowFrame.h"
#include "Screens.h"

#include "services/Stream.h"

#include <algorithm>

namespace Jov {

TopWindow& TopWindow::Minimize(bool effect)
{
    state_ = MINIMIZED;
    if (IsOpen())
        ShowWindow(GetHWND(), effect ? SW_MINIMIZE : SW_SHOWMINIMIZED);
    return *this;
}

TopWindow& TopWindow::Maximize()
{
    state_ = MAXIMIZED;
    if (IsOpen())
        ShowWindow(GetHWND(), SW_SHOWMAXIMIZED);
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::Overlap(bool effect)
{
    state_ = OVERLAPPED;
    if (IsOpen())
        ShowWindow(GetHWND(), effect ? SW_SHOWNORMAL : SW_RESTORE);
    SyncStyle();
    return *this;
}

// The rectangle shrunk to the area and moved inside it, top first, then left; false when it is empty.
static bool FitIntoArea(int64 left, int64 top, int64 right, int64 bottom, const Rect& area, Rect& r)
{
    if (right <= left || bottom <= top || area.IsEmpty())
        return false;
    int64 cx = std::min<int64>(right - left, area.GetWidth());
    int64 cy = std::min<int64>(bottom - top, area.GetHeight());
    top = std::max<int64>(std::min<int64>(top, area.bottom - cy), area.top);
    left = std::max<int64>(std::min<int64>(left, area.right - cx), area.left);
    r = Rect(int(left), int(top), int(left + cx), int(top + cy));
    return true;
}

// The system keeps the place a maximized window restores to as its window rectangle, frame
// included, in the coordinates of the work area of the window's monitor.
static void SetRestoredPlace(HWND hwnd, Rect r)
{
    MONITORINFO mi;
    if (MonitorInfoOfWindow(hwnd, mi))
        r.Offset(mi.rcMonitor.left - mi.rcWork.left, mi.rcMonitor.top - mi.rcWork.top);
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    if (!GetWindowPlacement(hwnd, &wp))
        return;
    wp.flags = 0;
    wp.showCmd = SW_SHOWMAXIMIZED;
    wp.rcNormalPosition = RECT{r.left, r.top, r.right, r.bottom};
    SetWindowPlacement(hwnd, &wp);
}

void TopWindow::SerializePlacement(Stream& s, bool reminimize)
{
    int  version = 0;
    Rect overlapped = overlapped_;
    Rect window = GetWindowRect();
    bool minimized = state_ == MINIMIZED;
    bool maximized = state_ == MAXIMIZED;
    s.SerializePackedInt(version);
    overlapped.Serialize(s);
    window.Serialize(s);
    s.SerializeFlags(minimized, maximized);
    if (s.IsStoring() || s.IsError() || version != 0)
        return;
    dword style = style_, exstyle = exstyle_;
    if (HWND hwnd = GetHWND()) {
        style = GetWindowLongA(hwnd, GWL_STYLE);
        exstyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
    }
    else
        ComputeStyles(style, exstyle);
    Rect f = FrameThickness(style, exstyle);
    // The stored window rectangle includes the frame; the overlapped one is a client rectangle. A
    // minimized or maximized window's own rectangle is not where it restores to: the overlapped one is.
    int64 l, t, r, b;
    if (minimized || maximized) {
        l = overlapped.left, t = overlapped.top, r = overlapped.right, b = overlapped.bottom;
    }
    else {
        l = int64(window.left) + f.left, t = int64(window.top) + f.top;
        r = int64(window.right) - f.right, b = int64(window.bottom) - f.bottom;
    }
    Rect placed;
    bool fits = FitIntoArea(l, t, r, b, ClientArea(GetWorkArea()), placed);
    // The window's own moves below report its state as they go; the loaded one is set last.
    int state = minimized && reminimize ? MINIMIZED : maximized ? MAXIMIZED : OVERLAPPED;
    // An open window is restored before it is moved: a minimized window would take the rectangle
    // as its icon's place.
    if (IsOpen()) {
        HWND hwnd = GetHWND();
        if (state == MINIMIZED && !IsIconic(hwnd))
            ShowWindow(hwnd, SW_MINIMIZE);
        else if (state == MAXIMIZED && !IsZoomed(hwnd))
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        // A window minimized from the maximized state is restored to that state first.
        else if (state == OVERLAPPED)
            for (int i = 0; i < 2 && (IsIconic(hwnd) || IsZoomed(hwnd)); i++)
                ShowWindow(hwnd, SW_RESTORE);
    }
    if (state == OVERLAPPED && fits)
        SetRect(placed);
    // A maximized window keeps the overlapped place to restore to: an open one in the system's
    // placement, one not yet open as the rectangle it is created at before it is maximized.
    if (state == MAXIMIZED && fits) {
        overlapped_ = placed;
        if (IsOpen())
            SetRestoredPlace(GetHWND(), Rect(placed.left - f.left, placed.top - f.top, placed.right + f.right,
                                             placed.bottom + f.bottom));
        else
            SetRect(placed);
    }
    state_ = byte(state);
}

void TopWindow::ClampToWorkArea()
{
    Rect r = GetRect();
    Rect clamped = r & GetWorkArea();
    if (clamped != r && !GetParent())
        SetRect(clamped);
}

void MaximizeIfWide(TopWindow& window, int cx)
{
    if (cx >= window.GetWorkArea().GetWidth())
        window.Maximize();
}

}
