// Closing menus: the whole chain at once, one sub-menu going back to its parent, a sub-menu left by
// the focus after a delay, and the chain closing when the application turns elsewhere.
#include "widgets/MenuItem.h"

namespace Jov {

namespace {

enum { DEACTIVATION_TIMER = 1, CLOSE_TIMER = 2, CLOSE_DELAY = 400 };

}

// Follows open_submenu_ down to the deepest open cascade; a menu with nothing open returns itself.
MenuBar* MenuBar::Innermost()
{
    MenuBar* m = this;
    while (m->open_submenu_)
        m = m->open_submenu_;
    return m;
}

// Climbs only while the parent is a pop-up, so from a cascade under a strip this gives the strip's
// first pop-up, not the strip.
MenuBar* MenuBar::Outermost()
{
    MenuBar* m = this;
    while (m->parent_menu_ && m->parent_menu_->IsPopupMenu())
        m = m->parent_menu_;
    return m;
}

void MenuBar::SetOpenSubmenu(MenuBar* submenu, Ctrl* entry)
{
    // Naming the sub-menu that is already open closes nothing and only replaces the entry. For
    // another one, the old menu still has its parent link while OnSubmenuClosed runs.
    if (open_submenu_ && open_submenu_ != submenu) {
        MenuBar* old = open_submenu_;
        // Its own cascades go with it.
        old->SetOpenSubmenu(nullptr, nullptr);
        old->Close();
        Callback(OnSubmenuClosed).Invoke();
        old->parent_menu_ = nullptr;
    }
    if (submenu_entry_)
        submenu_entry_->Refresh();
    open_submenu_ = submenu;
    submenu_entry_ = entry;
}

void MenuBar::CloseAll()
{
    MenuBar* m = Innermost();
    while (m) {
        // Read before the links are cleared below, or the walk outwards would end here.
        MenuBar* parent = m->parent_menu_;
        if (m->IsStrip()) {
            // A strip stays on screen: it only forgets its sub-menu, then it and the menus above
            // it are synced, and the walk ends.
            m->open_submenu_ = nullptr;
            for (MenuBar* s = m; s; s = s->parent_menu_) {
                s->SyncItemStates();
                s->animate_popup_ = true;
            }
            return;
        }
        if (m->IsOpen()) {
            m->animate_popup_ = true;
            m->Close();
            if (parent)
                Callback(parent->OnSubmenuClosed).Invoke();
        }
        m->parent_menu_ = nullptr;
        m->open_submenu_ = nullptr;
        m = parent;
    }
}

void MenuBar::CloseAsSubmenu()
{
    // Kept in a local because SetOpenSubmenu clears parent_menu_ of the menu it closes, which is
    // this one.
    MenuBar* parent = parent_menu_;
    if (parent && parent->open_submenu_ == this)
        parent->SetOpenSubmenu(nullptr, nullptr);
    else {
        Close();
        if (parent)
            Callback(parent->OnSubmenuClosed).Invoke();
    }
    parent_menu_ = nullptr;
    ClearEntries();
}

void MenuBar::Deactivate()
{
    // The zero delay puts the check off to a timer call, so the focus is examined after the
    // deactivation and not in the middle of it.
    if (IsOpen())
        StartTimer(0, MakeCallback(this, &MenuBar::CheckDeactivation), DEACTIVATION_TIMER);
}

void MenuBar::CheckDeactivation()
{
    for (MenuBar* m = Innermost(); m; m = m->parent_menu_)
        if (m->IsPopupMenu() && m->IsOpen() && m->HasFocusDeep())
            return;
    // A window owned, directly or through other owners, by the outermost pop-up also keeps the
    // chain open.
    MenuBar* outer = Outermost();
    for (Ctrl* a = GetActiveCtrl(); a; a = a->GetOwner())
        if (a == outer)
            return;
    CloseAll();
}

void MenuBar::ChildGotFocus()
{
    if (open_submenu_ && submenu_entry_ && !submenu_entry_->HasFocusDeep() && !HasTimer(0) &&
        open_submenu_->IsOpen())
        open_submenu_->RestartTimer(CLOSE_DELAY, MakeCallback(open_submenu_, &MenuBar::CloseAsSubmenu),
                                    CLOSE_TIMER);
    // CLOSE_TIMER is set on the sub-menu by its parent's ChildGotFocus, so this cancels the
    // closing the parent had planned for this menu now that the focus is back in it.
    StopTimer(CLOSE_TIMER);
    StopTimer(DEACTIVATION_TIMER);
    SyncItemStates();
}

}
