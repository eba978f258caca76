// Opening menus: a pop-up placed inside the work area and animated open, the modal run of a context
// menu, and a sub-menu rebuilt from its procedure each time its entry opens it.
#include "widgets/MenuItem.h"
#include "widgets/BorderFrame.h"
#include "widgets/MenuSound.h"

#include "draw/LookVars.h"
#include "widgetcore/AnimateCtrl.h"
#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/Screens.h"

#include <algorithm>

namespace Jov {

void MenuBar::ShowPopupAt(Ctrl* owner, Point where, Size anchor)
{
    if (parent_menu_)
        OnHelp = parent_menu_->OnHelp;
    bool strip_parent = parent_menu_ && parent_menu_->IsStrip();
    // A menu without a parent counts as both kinds, so its animation may start from any corner.
    bool dropdown = !parent_menu_ || strip_parent;
    bool cascade = !parent_menu_ || !strip_parent;
    Rect work = GetWorkAreaAt(where);
    // Must be read before OpenPopup, which can move the focus.
    focus_to_restore_ = FocusCtrl();
    AssignAccessKeysTree();
    if (LookGuiStyle() < 2)
        SetFrame(RaisedFrame());
    else {
        frame_.Set(style_->popup_frame_look);
        SetFrame(frame_);
    }
    // With the frame already set, the size of an empty interior is the room the frame takes. The
    // layout below works in outer sizes: with 6 for the frame, a limit of 400 leaves the pane 394.
    Size room = AddFrameSize(0, 0);
    BarPane& pane = GetPane();
    auto layout = [&](int limit) {
        Size sz = pane.Arrange(false, std::max(limit - room.cy, 1));
        return Size(sz.cx + room.cx, sz.cy + room.cy);
    };
    int upper = where.y + anchor.cy;
    // A sub-menu measures from its entry rather than from where, which may carry a style offset.
    // An entry bottom of 120 and an anchor height of -20 give 102.
    if (parent_menu_ && parent_menu_->open_submenu_ == this && parent_menu_->submenu_entry_)
        upper = parent_menu_->submenu_entry_->GetScreenRect().bottom + anchor.cy + 2;
    MenuPlacement m = PlacePopup(where, anchor, work, upper, layout);
    Rect target = m.rect;
    Size pane_size(target.GetWidth() - room.cx, target.GetHeight() - room.cy);
    // The pane gets its final size at once, so the entries are not laid out again while the window
    // grows.
    pane.SetPos(m.moved_left ? AxisPos::Leading(0, pane_size.cx) : AxisPos::Trailing(0, pane_size.cx),
                m.moved_up ? AxisPos::Leading(0, pane_size.cy) : AxisPos::Trailing(0, pane_size.cy));

    bool animate = !parent_menu_ || parent_menu_->animate_popup_;
    Rect start = target;
    if (animate && LookPopUpEffect() == 1) {
        // A menu without a parent grows from a single point, a sub-menu from a line of its full
        // width. For a target at 200, 100 that was not moved, the former starts as 200, 100 to
        // 201, 101.
        int cx = parent_menu_ ? target.GetWidth() : 1;
        int top = m.moved_up && dropdown ? target.bottom - 1 : target.top;
        int left = m.moved_left && cascade ? target.right - cx : target.left;
        start = Rect(left, top, left + cx, top + 1);
    }
    StartMenuPopupSound();
    animate_popup_ = true;
    SetRect(start);
    OpenPopup(owner, true, true, LookDropShadows() != 0, owner == nullptr);
    if (animate)
        AnimateCtrl(*this, target, -1);
}

void MenuBar::RunAt(Ctrl* owner, Point p)
{
    // Nothing to show means no event loop, which would otherwise wait on an empty menu.
    if (HasNoItems())
        return;
    ShowPopupAt(owner, p, Size(0, 0));
    EventLoop(this);
    CloseAll();
}

void MenuBar::RunAt(Point p)
{
    RunAt(GetActiveCtrl(), p);
}

void MenuBar::RunAtMouse()
{
    RunAt(MouseScreenPos());
}

void MenuBar::RunProcedure(Ctrl* owner, Callback1<Bar&> proc, Point p)
{
    // The menu may live on the stack because RunAt returns only after its event loop has ended and
    // the menus are closed.
    MenuBar menu;
    menu.lock_++;
    proc.Invoke(menu);
    menu.lock_--;
    menu.RunAt(owner, p);
}

void MenuBar::RunProcedureAt(Callback1<Bar&> proc, Point p)
{
    RunProcedure(GetActiveCtrl(), proc, p);
}

void MenuBar::RunProcedureAtMouse(Callback1<Bar&> proc)
{
    RunProcedureAt(proc, MouseScreenPos());
}

void SubMenuBase::OpenAt(MenuItemBase& entry, Point where, Size anchor)
{
    if (!entry.IsOpen() || menu_.IsOpen())
        return;
    // The procedure adds all entries anew, so those of the previous opening must go first.
    menu_.ClearEntries();
    if (parent_menu_)
        menu_.SetStyle(*parent_menu_->style_);
    menu_.lock_++;
    procedure_.Invoke(menu_);
    menu_.lock_--;
    if (parent_menu_) {
        // The links are set before ShowPopupAt, which reads them to choose the placement, the
        // frame style and the animation.
        parent_menu_->SetOpenSubmenu(&menu_, &entry);
        menu_.parent_menu_ = parent_menu_;
        menu_.style_ = parent_menu_->style_;
    }
    menu_.ShowPopupAt(parent_menu_, where, anchor);
    if (parent_menu_) {
        // Cleared only after ShowPopupAt has read it: the first sub-menu is animated, and later
        // ones appear at once until the flag is set again.
        parent_menu_->animate_popup_ = false;
        Callback(parent_menu_->OnSubmenuOpened).Invoke();
    }
}

}
