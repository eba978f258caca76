// Rows of the message table about the window itself: its destruction, its place and size, the
// enabled and shown states Windows reports, changed system settings, and the messages the framework
// answers without doing anything.
#include "WndProc.h"
#include "CtrlGlobals.h"
#include "InputState.h"

#include "draw/ScreenDraw.h"

namespace Jov {

LRESULT WndProcRows::Destroy(WndMsg& m)
{
    m.ctrl.BeforeDestroy();
    return m.Default();
}

// The window is going away while the control may live on: nothing process-wide may keep pointing
// into its tree.
LRESULT WndProcRows::NcDestroy(WndMsg& m)
{
    if (!m.hwnd)
        return 0;
    CtrlGlobals& g = GetCtrlGlobals();
    auto inWindow = [&](Ctrl* c) { return c && (c == &m.ctrl || m.ctrl.IsParentOf(c)); };
    if (inWindow(g.mouseCtrl))
        g.mouseCtrl = nullptr;
    if (inWindow(g.focusCtrl))
        g.focusCtrl = nullptr;
    if (inWindow(g.focusWindow)) {
        g.focusWindow = nullptr;
        g.focusCtrl = nullptr;
    }
    Ctrl* owner = m.ctrl.GetOwner();
    if (!GetFocus() && owner && (owner->IsForeground() || m.ctrl.IsForeground()) &&
        !owner->SetFocus())
        owner->FocusNextIn(owner, false, false, false);
    if (IsWindowUnicode(m.hwnd))
        DefWindowProcW(m.hwnd, m.message, m.wParam, m.lParam);
    else
        DefWindowProcA(m.hwnd, m.message, m.wParam, m.lParam);
    return 0;
}

// The window has been moved or resized, by the framework or by the user: the control's rectangle
// follows the client area.
LRESULT WndProcRows::MoveSize(WndMsg& m)
{
    if (!m.hwnd)
        return 0;
    Rect r = Ctrl::ClientScreenRect(m.hwnd);
    if (r != m.ctrl.GetRect())
        m.ctrl.SyncWindowRect(r);
    DestroyCaret();
    ForgetCaretCtrl();
    Ctrl::SyncCaret();
    return 0;
}

LRESULT WndProcRows::Enable(WndMsg& m)
{
    bool enabled = m.wParam != 0;
    if (m.ctrl.enabled_ != enabled) {
        m.ctrl.enabled_ = enabled;
        m.ctrl.RefreshFrame();
        m.ctrl.NotifyState(Ctrl::ENABLE);
    }
    return 0;
}

LRESULT WndProcRows::ShowWindow(WndMsg& m)
{
    m.ctrl.visible_ = m.wParam != 0;
    m.ctrl.NotifyState(Ctrl::SHOW);
    return m.Default();
}

// The display's facts kept for painting are read again at the next use; the utility window hears the
// same broadcast, but a window may paint before it comes.
LRESULT WndProcRows::DisplayChange(WndMsg& m)
{
    ForgetDisplayFacts();
    return m.Default();
}

// Fonts, colours or the theme may have changed: the look is applied again, the layout zoom measured
// again, and the whole window laid out and repainted.
LRESULT WndProcRows::SettingChange(WndMsg& m)
{
    ForgetDisplayFacts();
    Ctrl::ReapplyLook();
    if (m.alive) {
        m.ctrl.SyncGeometryDeep();
        m.ctrl.RefreshFrame();
    }
    return m.Default();
}

// WM_ERASEBKGND (painting covers the whole area) and WM_HELP (no system help).
LRESULT WndProcRows::Answered(WndMsg&)
{
    return 1;
}

// A control that ignores the mouse lets clicks through to the window below.
LRESULT WndProcRows::NcHitTest(WndMsg& m)
{
    Ctrl::CheckMouseCtrl();
    return m.alive && m.ctrl.IsIgnoreMouse() ? HTTRANSPARENT : m.Default();
}

}
