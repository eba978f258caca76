// Rows of the message table about activation and the keyboard focus, the capture and the cursor. A
// disabled top-level control is never activated natively: it hands the focus back to the window
// that had it, since the framework never disables a native window.
#include "WndProc.h"
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Mouse.h"

namespace Jov {

// The release of the key that activated the window must not reach its focus control.
LRESULT WndProcRows::Activate(WndMsg& m)
{
    GetFocusState().swallowKeyUp = true;
    return m.Default();
}

static bool IsLiveAndEnabled(Ctrl* c)
{
    return c && c->IsEnabled();
}

LRESULT WndProcRows::SetFocus(WndMsg& m)
{
    CtrlGlobals& g = GetCtrlGlobals();
    if (g.focusWindow == &m.ctrl)
        return 0;
    if (m.ctrl.IsEnabled()) {
        m.ctrl.FocusFromWindow();
        return 0;
    }
    if (IsLiveAndEnabled(g.focusWindow)) {
        MessageBeep(0);
        ::SetFocus(g.focusWindow->GetHWND());
    }
    else if (IsLiveAndEnabled(g.lastFocusWindow))
        ::SetFocus(g.lastFocusWindow->GetHWND());
    else
        ::SetFocus(nullptr);
    return 0;
}

// Only a window outside the framework ends the framework's focus; between its own windows the
// WM_SETFOCUS of the other window moves it.
LRESULT WndProcRows::KillFocus(WndMsg& m)
{
    if (!Ctrl::CtrlFromHWND(HWND(m.wParam)))
        m.ctrl.FocusLostFromWindow();
    return 0;
}

LRESULT WndProcRows::CancelMode(WndMsg& m)
{
    Ctrl* capture = GetCtrlGlobals().captureCtrl;
    if (capture && (capture == &m.ctrl || m.ctrl.IsParentOf(capture)))
        Ctrl::ReleaseCtrlCapture();
    return m.alive ? m.Default() : 0;
}

// The system would show the class cursor over the client area; the control's cursor is shown again.
LRESULT WndProcRows::SetCursor(WndMsg& m)
{
    if (HWND(m.wParam) != m.hwnd || LOWORD(m.lParam) != HTCLIENT)
        return m.Default();
    if (HCURSOR cursor = GetMouseState().cursorHandle)
        ::SetCursor(cursor);
    return 1;
}

LRESULT WndProcRows::MouseActivate(WndMsg& m)
{
    if (m.ctrl.IsEnabled())
        return m.ctrl.IsPopUp() ? MA_NOACTIVATE : m.Default();
    Ctrl* last = GetCtrlGlobals().lastFocusWindow;
    if (IsLiveAndEnabled(last))
        ::SetFocus(last->GetHWND());
    else
        MessageBeep(0);
    return MA_NOACTIVATEANDEAT;
}

// A click into a window whose framework focus lies in another window (a pop-up took it without the
// Win32 focus) brings the focus back to this window.
void Ctrl::RefocusOnClick()
{
    CtrlGlobals& g = GetCtrlGlobals();
    Ctrl* focus = g.focusCtrl;
    if (g.focusWindow == this && focus && focus->GetTopCtrl() != this)
        FocusFromWindow();
}

static bool AnyButtonDown()
{
    return CurrentMouseFlags() & MOUSE_BUTTONS_HELD;
}

// After a press on the frame or caption the client area ignores the mouse until every button is up:
// the system's move or size loop eats the release.
void Ctrl::IgnoreMouseIfButtonDown()
{
    if (!AnyButtonDown())
        return;
    GetMouseState().ignoreUntilUp = true;
    ResetMouseRepeat();
}

void Ctrl::EndMouseIgnoreIfUp()
{
    if (AnyButtonDown())
        return;
    ResetMouseRepeat();
    GetMouseState().ignoreUntilUp = false;
}

}
