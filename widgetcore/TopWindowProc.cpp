// The messages a top-level window answers itself before the base table of Ctrl::WindowProc: the close
// box, the end of the Windows session, and its own moves, which keep the window's state and its
// overlapped rectangle.
#include "TopWindow.h"

namespace Jov {

LRESULT TopWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        return CloseMessage();
    case WM_QUERYENDSESSION:
        return QueryEndSessionMessage();
    case WM_ENDSESSION:
        // Whatever wParam says: the session is taken as ending, as the overwatch window takes it.
        *IsEndSession() = true;
        PostQuitMessage(0);
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (HWND hwnd = GetHWND()) {
            state_ = IsIconic(hwnd) ? MINIMIZED : IsZoomed(hwnd) ? MAXIMIZED : OVERLAPPED;
            if (state_ == OVERLAPPED)
                overlapped_ = ClientScreenRect(hwnd);
        }
        Layout();
        break;
    }
    return Ctrl::WindowProc(message, wParam, lParam);
}

// A window disabled by a modal loop above it ignores its close box. The callback runs from a copy, so
// that it may replace itself or destroy the window.
LRESULT TopWindow::CloseMessage()
{
    if (!IsEnabled())
        return 0;
    IgnoreMouseIfButtonDown();
    Callback(OnClose).Invoke();
    return 0;
}

// The session may end when the close request took the window out of its loop, or closed it when it
// ran none.
LRESULT TopWindow::QueryEndSessionMessage()
{
    WeakPtr<Ctrl> self = this;
    bool wasInLoop = InLoop();
    Callback(OnClose).Invoke();
    if (!self)
        return TRUE;
    return wasInLoop ? !InLoop() : !IsOpen();
}

}
