// Keys in menus: the arrows walk the entries (and, in a drop-down, the neighbouring drop-downs of
// the strip), Escape goes back one level, and a strip answers Alt and F10 as its hot keys.
#include "widgets/MenuItem.h"

namespace Jov {

namespace {

enum : dword {
    KEY_ESCAPE = 0x1001B, KEY_LEFT = 0x10025, KEY_UP = 0x10026, KEY_RIGHT = 0x10027, KEY_DOWN = 0x10028,
    KEY_F10 = 0x10079, KEY_ALT = 0x10012, KEY_ALT_UP = 0x110012,
};

bool IsEntry(Ctrl* c)
{
    // The cast gives null for a null control or for a child that is no menu entry, so both are
    // refused before c is used.
    return dynamic_cast<MenuItemBase*>(c) && c->IsVisible() && c->IsEnabled();
}

}

void MenuBar::RestoreFocus()
{
    if (Ctrl* c = focus_to_restore_)
        c->SetFocus();
}

void MenuBar::RememberFocus()
{
    // Goes from the innermost menu out through its parents. If one of them has the focus, the
    // control noted earlier is kept; otherwise a menu entry would be noted as the place to return
    // to.
    for (MenuBar* m = Innermost(); m; m = m->parent_menu_)
        if (m->HasFocusDeep())
            return;
    focus_to_restore_ = FocusCtrl();
}

void MenuBar::RepaintMouseEntry()
{
    // The look of a hovered entry depends on where the focus is, so it is repainted when a key is
    // about to move the focus.
    Ctrl* c = GetMouseCtrl();
    if (c && IsParentOf(c))
        c->Refresh();
}

Ctrl* MenuBar::FocusedEntry() const
{
    for (Ctrl* c = GetPane().GetFirstChild(); c; c = c->GetNext())
        if (c->HasFocusDeep())
            return c;
    return nullptr;
}

void MenuBar::MoveFocus(bool forward)
{
    BarPane& pane = GetPane();
    Ctrl* from = FocusedEntry();
    Ctrl* c = from;
    // Bounds the walk at one step more than there are children, as there is no starting entry to
    // come back to when none has the focus. With three children and the last focused, a forward
    // step finds no next child and wraps to the first.
    for (int guard = pane.GetChildCount() + 1; guard > 0; guard--) {
        c = c ? (forward ? c->GetNext() : c->GetPrev()) : nullptr;
        if (!c)
            c = forward ? pane.GetFirstChild() : pane.GetLastChild();
        if (!c)
            return;
        if (IsEntry(c)) {
            c->ForceFocus();
            return;
        }
        if (c == from)
            return;
    }
}

bool MenuBar::WalkStrip(bool forward)
{
    MenuBar* strip = parent_menu_;
    // The caller must have checked parent_menu_ and its submenu_entry_. The start is kept in a
    // local because opening another entry replaces submenu_entry_.
    Ctrl* start = strip->submenu_entry_;
    start->Refresh();
    BarPane& pane = strip->GetPane();
    Ctrl* c = start;
    for (;;) {
        c = forward ? c->GetNext() : c->GetPrev();
        if (!c)
            c = forward ? pane.GetFirstChild() : pane.GetLastChild();
        // The test itself opens the entry; the walk ends at the first one that accepts, or back at
        // the start.
        if (!c || c == start || TryOpenStripEntry(c))
            break;
    }
    strip->SyncItemStates();
    return true;
}

bool MenuBar::Key(dword key, int)
{
    bool strip = IsStrip();
    dword forward = strip ? KEY_RIGHT : KEY_DOWN;
    dword backward = strip ? KEY_LEFT : KEY_UP;
    // Left closes a cascade by one level, but in a menu dropped from a strip it moves to the
    // neighbouring drop-down.
    bool cascade = IsPopupMenu() && (!parent_menu_ || parent_menu_->IsPopupMenu());
    bool dropdown = IsPopupMenu() && parent_menu_ && parent_menu_->IsStrip();
    if (key == forward || key == backward) {
        RepaintMouseEntry();
        MoveFocus(key == forward);
        return true;
    }
    if (key == KEY_ESCAPE || (key == KEY_LEFT && cascade)) {
        RepaintMouseEntry();
        // The focus goes back to the entry that opened this menu before the menu closes.
        if (parent_menu_ && parent_menu_->open_submenu_) {
            if (parent_menu_->submenu_entry_)
                parent_menu_->submenu_entry_->ForceFocus();
        }
        else if (strip && HasFocusDeep()) {
            RestoreFocus();
            animate_popup_ = true;
            return true;
        }
        if (IsPopupMenu()) {
            CloseAsSubmenu();
            return true;
        }
        animate_popup_ = true;
        return false;
    }
    // These tests cover the pointers that WalkStrip uses unchecked.
    if (dropdown && (key == KEY_LEFT || key == KEY_RIGHT) && parent_menu_->open_submenu_ &&
        parent_menu_->submenu_entry_ && parent_menu_->GetItemCount())
        return WalkStrip(key == KEY_RIGHT);
    return HotKey(key);
}

bool MenuBar::HotKey(dword key)
{
    // The children are asked first, so an entry's own hot key wins over the strip's.
    if (Ctrl::HotKey(key))
        return true;
    if (IsStrip()) {
        bool active = open_submenu_ || HasFocusDeep();
        bool f10 = key == KEY_F10;
        bool alt_up = key == KEY_ALT_UP;
        // Leaving is tested before entering, so that F10 on an active strip closes it instead of
        // focusing its first entry again.
        if ((f10 || alt_up) && active) {
            CloseAll();
            RestoreFocus();
            MenuAltFlag() = false;
            return true;
        }
        if (key == KEY_ALT) {
            MenuAltFlag() = true;
            return true;
        }
        // Releasing Alt enters the strip only if the flag set by its press still stands.
        if ((f10 || (alt_up && MenuAltFlag())) && GetTopCtrl()->IsForeground()) {
            RememberFocus();
            for (Ctrl* c = GetPane().GetFirstChild(); c; c = c->GetNext())
                if (IsEntry(c) && c->ForceFocus())
                    break;
            return true;
        }
    }
    // Passes the arrow outwards: Right in a menu nested in a drop-down reaches the drop-down's
    // Key, which walks the strip.
    if ((key == KEY_LEFT || key == KEY_RIGHT) && parent_menu_)
        return parent_menu_->Key(key, 1);
    return false;
}

}
