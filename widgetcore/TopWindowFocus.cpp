// The focus inside a top-level window: the child remembered across deactivation and given the focus
// back on activation, the first focus when the window opens, and Tab, Shift+Tab and the arrow keys,
// which move the focus through the window's controls and wrap around at its ends.
#include "TopWindow.h"

#include "services/Log.h"

namespace Jov {

enum : dword {
    KEY_TAB = 9,
    KEY_SHIFT_TAB = 0x40009,
    KEY_LEFT = 0x10025,
    KEY_UP = 0x10026,
    KEY_RIGHT = 0x10027,
    KEY_DOWN = 0x10028,
};

// The focus moves forward or backward from the focused descendant; with none, or at the end of the
// window, it wraps to the first (last) child, or past it when that child refuses.
bool TopWindow::Key(dword key, int count)
{
    if (Ctrl::Key(key, count))
        return true;
    if (GetParent())
        return false;
    bool forward = key == KEY_TAB || key == KEY_RIGHT || key == KEY_DOWN;
    bool backward = key == KEY_SHIFT_TAB || key == KEY_LEFT || key == KEY_UP;
    if (!forward && !backward)
        return false;
    Ctrl* focus = GetFocusChildDeep();
    if (forward) {
        if (focus && focus->FocusNextIn(this, false, false, false))
            return true;
        Ctrl* first = GetFirstChild();
        if (!first)
            return false;
        if (!first->SetFocus())
            first->FocusNextIn(this, false, false, false);
        return true;
    }
    if (focus && focus->FocusPrevIn(this, false, false))
        return true;
    Ctrl* last = GetLastChild();
    if (!last)
        return false;
    if (!last->SetFocus())
        last->FocusPrevIn(this, false, false);
    return true;
}

void TopWindow::Deactivate()
{
    if (HasFocusDeep())
        activefocus_ = FocusCtrl();
    if (IsUserLogEnabled())
        UserLogLine(3, String("DEACTIVATE ") + DebugDescription(this));
}

void TopWindow::ChildGotFocus()
{
    activefocus_ = FocusCtrl();
}

// The remembered child gets the focus back only when nothing inside the window holds it yet (the
// window itself does, after the system's activation), and never in a disabled window. The activation
// also stops an urgent window's flashing.
void TopWindow::Activate()
{
    if (IsUserLogEnabled())
        UserLogLine(3, String("ACTIVATE ") + DebugDescription(this));
    Ctrl* remembered = activefocus_;
    if (remembered && IsEnabled() && (HasFocus() || !GetFocusChildDeep()))
        remembered->SetFocus();
    if (urgent_)
        SyncStyle();
}

void TopWindow::SetActiveFocus(Ctrl* ctrl)
{
    if (GetParent())
        return;
    activefocus_ = ctrl;
    if (ctrl && IsForeground())
        ctrl->SetFocus();
}

// With no remembered child, the first control that takes the focus and is meant to take it first,
// frame controls left out.
void TopWindow::RestoreFocus()
{
    if (Ctrl* remembered = activefocus_)
        remembered->ForceFocus();
    else
        FocusNextIn(this, true, true, false);
}

}
