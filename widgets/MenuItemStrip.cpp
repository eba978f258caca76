// The entries of a menu strip: TopMenuItem runs an action, TopSubMenuItem drops its menu down. Their
// look follows the mouse, the focus and the open drop-down rather than the focus alone.
#include "widgets/MenuItem.h"

#include "draw/DrawInterface.h"
#include "draw/LookVars.h"
#include "draw/TextMeasure.h"
#include "widgetcore/AccessKeys.h"
#include "widgetcore/Mouse.h"

namespace Jov {

namespace {

enum { KEY_DOWN = 0x10028 };

// Leaves 12 units across and 7 down around the text, then adds the control's frame. A text of 40
// by 13 asks for 52 by 20 before the frame is counted.
Size StripEntrySize(const Ctrl& c, const String& text, Font font)
{
    Size t = MeasureText(text, font);
    return c.AddFrameSize(t.cx + 12, t.cy + 7);
}

}

TopMenuItem::TopMenuItem() {}

void TopMenuItem::Paint(Draw& w)
{
    // The state is worked out afresh at each paint, so the mouse and focus handlers only have to
    // call Refresh.
    visual_state_ = ComputeVisualState();
    PaintStripEntry(w, visual_state_);
}

Size TopMenuItem::GetMinSize() const
{
    return StripEntrySize(*this, text_, font_);
}

int TopMenuItem::ComputeVisualState() const
{
    // Tested first, so that a disabled entry stays at 0 even with the focus or the mouse over it.
    if (!item_enabled_)
        return 0;
    if ((HasMouse() && IsLeftMouseDown()) || IsRightMouseDown())
        return 2;
    return HasFocus() || HasMouse() ? 1 : 0;
}

void TopMenuItem::UpdateVisualState()
{
    SetVisualState(ComputeVisualState());
}

void TopMenuItem::MouseEnter(Point, dword) { Refresh(); }
void TopMenuItem::MouseLeave()             { Refresh(); }
void TopMenuItem::LeftDown(Point, dword)   { Refresh(); }
void TopMenuItem::GotFocus()               { Refresh(); }
void TopMenuItem::LostFocus()              { Refresh(); }

void TopMenuItem::LeftUp(Point, dword)
{
    if (item_enabled_ && RunAction())
        Refresh();
}

bool TopMenuItem::Key(dword key, int)
{
    // Enter counts as handled even when RunAction returns false; a disabled entry leaves the key
    // to others.
    if (key == 13 && item_enabled_) {
        if (RunAction())
            Refresh();
        return true;
    }
    return false;
}

TopSubMenuItem::TopSubMenuItem() {}

void TopSubMenuItem::Paint(Draw& w)
{
    visual_state_ = ComputeVisualState();
    PaintStripEntry(w, visual_state_);
}

Size TopSubMenuItem::GetMinSize() const
{
    return StripEntrySize(*this, text_, font_);
}

int TopSubMenuItem::ComputeVisualState() const
{
    // An entry without a parent menu is treated as one whose strip has nothing open.
    MenuBar* open = parent_menu_ ? parent_menu_->GetOpenSubmenu() : nullptr;
    if (open && open == &menu_)
        return 2;
    // Hovering lights the entry only while the strip lacks the focus and no other drop-down is
    // open. Past this test the focus alone decides.
    if (HasMouse() && GetParent() && !GetParent()->HasFocus() && (!open || open == &menu_))
        return 1;
    return HasFocus() ? 1 : 0;
}

void TopSubMenuItem::UpdateVisualState()
{
    SetVisualState(ComputeVisualState());
}

void TopSubMenuItem::MouseEnter(Point, dword)
{
    Refresh();
    // Once a drop-down of the strip is open, moving onto another entry opens that one; with none
    // open, hovering only repaints.
    if (item_enabled_ && parent_menu_ && parent_menu_->GetOpenSubmenu())
        Open();
}

void TopSubMenuItem::MouseLeave()   { Refresh(); }
void TopSubMenuItem::GotFocus()     { Refresh(); }
void TopSubMenuItem::LostFocus()    { Refresh(); }

void TopSubMenuItem::LeftDown(Point, dword)
{
    if (item_enabled_ && !menu_.IsOpen()) {
        Open();
        Refresh();
    }
}

bool TopSubMenuItem::Key(dword key, int)
{
    if ((key == KEY_DOWN || key == 13) && item_enabled_) {
        Open();
        return true;
    }
    return false;
}

bool TopSubMenuItem::HotKey(dword key)
{
    // The accelerators of the whole sub-menu tree work while it is closed, even when this entry is
    // disabled.
    if (Bar::Scan(procedure_, key))
        return true;
    // The test of key_ for zero keeps an entry without an accelerator from matching a key of 0.
    if (item_enabled_ && ((key_ && key == key_) || MatchAccessKey(access_key_, key))) {
        Open();
        return true;
    }
    return false;
}

void TopSubMenuItem::Open()
{
    // The focus is noted before the pop-up opens, and only for the first drop-down: going from one
    // open entry to the next must keep the control noted at the start.
    if (parent_menu_ && parent_menu_->IsStrip() && !parent_menu_->GetOpenSubmenu())
        parent_menu_->RememberFocus();
    Rect r = GetScreenRect();
    Point where(r.left, r.bottom);
    if (LookGuiStyle() > 1)
        where += style_->drop_offset;
    // The negative height lets the placement find the entry's top from its bottom: for an entry
    // from y 100 to 120 and no style offset, where.y is 120 and 120 - 20 gives 100.
    OpenAt(*this, where, Size(r.GetWidth(), -r.GetHeight()));
    if (parent_menu_)
        parent_menu_->SyncItemStates();
}

// Returns false for a null control, a plain entry or a disabled one, which lets WalkStrip pass
// over them and go on to the next.
bool TryOpenStripEntry(Ctrl* ctrl)
{
    TopSubMenuItem* entry = dynamic_cast<TopSubMenuItem*>(ctrl);
    if (!entry || !entry->IsItemEnabled())
        return false;
    entry->Open();
    return true;
}

}
