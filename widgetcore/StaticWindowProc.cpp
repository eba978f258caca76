// The one window procedure of every framework window class: it binds a new window to its control,
// hands each message to the control's virtual WindowProc, repaints the children moved meanwhile, and
// unbinds the window when Windows destroys it.
#include "Win32Layer.h"

#include "services/Exc.h"

namespace Jov {

// On WM_NCDESTROY the control sees the message while it still has its window, so its own clean-up
// (mouse-over, focus, owner refocus) runs; only then is the window record released. The map key is
// nulled even when the control died in the slot or the slot threw.
struct WindowUnbinder {
    HWND          hwnd;
    WeakPtr<Ctrl> ctrl;

    ~WindowUnbinder()
    {
        if (ctrl)
            ctrl->DetachWindow();
        UnmapWindow(hwnd);
    }
};

static LRESULT RouteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only windows of this process's classes get WM_NCCREATE with a control; a stray one sent to a
    // window that already has its control is ignored.
    if (message == WM_NCCREATE && !Ctrl::CtrlFromHWND(hwnd)) {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (Ctrl* c = cs ? static_cast<Ctrl*>(cs->lpCreateParams) : nullptr) {
            c->AttachWindow(hwnd);
            MapWindow(hwnd, c);
        }
    }
    WeakPtr<Ctrl> ctrl = Ctrl::CtrlFromHWND(hwnd);
    if (message == WM_NCDESTROY) {
        WindowUnbinder unbind = {hwnd, ctrl};
        return ctrl ? ctrl->WindowProc(message, wParam, lParam)
                    : DefWindowProcA(hwnd, message, wParam, lParam);
    }
    if (!ctrl)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    LRESULT result = ctrl->WindowProc(message, wParam, lParam);
    if (ctrl)
        ctrl->FlushChildMoves();
    return result;
}

// Once shutdown has begun no control sees another message, so destroying the remaining windows
// notifies nobody.
LRESULT CALLBACK Ctrl::StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ShuttingDownFlag())
        return DefWindowProcA(hwnd, message, wParam, lParam);
    try {
        return RouteMessage(hwnd, message, wParam, lParam);
    }
    catch (Exc&) {
        return 0;
    }
}

}
