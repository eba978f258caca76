// Rows of the message table about the window itself: its destruction, its place and size, the
// enabled and shown states Windows reports, changed system settings, and the messages the framework
// answers without doing anything.
#include "WndProc.h"
#include "CtrlGlobals.h"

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
    Ctrl* mouse = g.mouseCtrl;
    if (mouse && (mouse == &m.ctrl || m.ctrl.IsParentOf(mouse)))
        g.mouseCtrl = nullptr;
    // FIXME: the focus control and the focus window are cleared in the same way, and the owner takes
    // the focus back when nothing has it; the focus comes with "Window 4/7".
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
    // FIXME: the caret is destroyed, the caret control forgotten and the caret synchronised; the
    // caret comes with "Window 4/7".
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

// Fonts, colours or the theme may have changed: the look is applied again, the layout zoom measured
// again, and the whole window laid out and repainted.
LRESULT WndProcRows::SettingChange(WndMsg& m)
{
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
    // FIXME: the control under the mouse is checked first (CheckMouseCtrl); the mouse comes with
    // "Window 4/7".
    return m.ctrl.IsIgnoreMouse() ? HTTRANSPARENT : m.Default();
}

}
