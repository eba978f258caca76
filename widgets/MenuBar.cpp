// The menu's content: its style record, the entries its adders make (made again in the form of where
// the menu is placed), rebuilding and clearing, and its painting as a strip or a pop-up. The Alt-key
// hooks are installed here, in the object file that every program with a menu links.
#include "widgets/MenuItem.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/PixelBuffer.h"

namespace Jov {

namespace {

enum { REBUILD_TIMER = 3 };

// A 7 x 7 ring of LookShadow around a LookMenu centre, its hot spots at the centre so that it
// stretches as a one-pixel frame.
Image PopupFrameImage()
{
    PixelBuffer b(7, 7);
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 7; x++)
            b[y][x] = (x == 0 || y == 0 || x == 6 || y == 6 ? LookShadow() : LookMenu()).ToPixel();
    b.SetHotSpot(Point(3, 3));
    b.SetSecondSpot(Point(3, 3));
    return Image(b);
}

bool IsStripEntry(MenuItemBase& entry)
{
    return dynamic_cast<TopMenuItem*>(&entry) || dynamic_cast<TopSubMenuItem*>(&entry);
}

const bool menu_alt_hooks_installed = [] {
    Ctrl::AddKeyHook(MenuAltKeyHook);
    Ctrl::AddStateHook(MenuAltStateHook);
    return true;
}();

}

bool& MenuAltFlag()
{
    static bool flag;
    return flag;
}

bool MenuAltKeyHook(Ctrl*, dword key, int)
{
    if (key != 0x10012 && key != 0x110012)
        MenuAltFlag() = false;
    return false;
}

bool MenuAltStateHook(Ctrl*, int reason)
{
    if (reason == Ctrl::ACTIVATE)
        MenuAltFlag() = false;
    return false;
}

void MenuBarStyle::Init()
{
    hot_item_look = LookHighlight();
    strip_item_look[0] = Value();
    strip_item_look[1] = LookHighlight();
    strip_item_look[2] = LookHighlight();
    backdrop_look = LookFace();
    hot_item_ink = LookHighlightText();
    strip_item_ink[0] = LookMenuText();
    strip_item_ink[1] = LookHighlightText();
    strip_item_ink[2] = LookHighlightText();
    row_separator = SeparatorCtrl::DefaultStyle();
    strip_look = LookFace();
    area_look = Value();
    popup_frame_look = PopupFrameImage();
    popup_look = LookMenu();
    popup_gutter_look = Value();
    separator = SeparatorCtrl::DefaultStyle();
    max_icon_size = Size(16, 16);
    gutter_width = 16;
    text_gap = 6;
    separator_margin_left = 2;
    separator_margin_right = 2;
    drop_offset = Point(0, -1);
}

const MenuBarStyle& MenuBar::DefaultStyle()
{
    static MenuBarStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

int MenuBar::GetStdHeight(Font font)
{
    return font.CellHeight() + 7;
}

MenuBar::MenuBar()
    : font_(DefaultFont()), gutter_width_(Null), style_(&DefaultStyle()), max_icon_size_(Null, Null)
{
    SetSeparatorMargins(style_->separator_margin_left, style_->separator_margin_right);
    SetSeparatorStyle(style_->separator);
}

MenuBar::~MenuBar()
{
    lock_++;
    SetOpenSubmenu(nullptr, nullptr);
    if (parent_menu_)
        parent_menu_->SetOpenSubmenu(nullptr, nullptr);
}

int MenuBar::GetItemCount() const
{
    return items_.GetCount();
}

MenuItemBase& MenuBar::GetItem(int i)
{
    return items_[i];
}

bool MenuBar::IsMenuBar() const
{
    return true;
}

Value MenuBar::GetBackdrop() const
{
    return IsStrip() && !parent_menu_ ? style_->backdrop_look : Value();
}

void MenuBar::AddEntry(MenuItemBase* entry)
{
    items_.Add(entry);
    AddCtrlGap(entry, 0);
    entry->SetLook(font_, IsNull(gutter_width_) ? style_->gutter_width : gutter_width_, style_->text_gap,
                   style_, IsNull(max_icon_size_) ? style_->max_icon_size : max_icon_size_);
}

MenuItemBase* MenuBar::NewEntry(bool submenu) const
{
    if (IsStrip())
        return submenu ? static_cast<MenuItemBase*>(new TopSubMenuItem) : new TopMenuItem;
    return submenu ? static_cast<MenuItemBase*>(new SubMenuItem) : new MenuItem;
}

Bar::Item& MenuBar::AddActionItem(Callback action)
{
    MenuItemBase* entry = NewEntry(false);
    AddEntry(entry);
    // The chain closes first, then the entry's own action runs.
    entry->SetAction(MakeCallback(this, &MenuBar::CloseAll));
    entry->AppendAction(action);
    return *entry;
}

Bar::Item& MenuBar::AddSubBarItem(Callback1<Bar&> proc)
{
    MenuItemBase* entry = NewEntry(true);
    AddEntry(entry);
    SubMenuBase* sub = dynamic_cast<SubMenuBase*>(entry);
    sub->parent_menu_ = this;
    sub->menu_.max_icon_size_ = max_icon_size_;
    sub->procedure_ = proc;
    return *entry;
}

// The form of the entries follows from where the menu sits, as the menu's own form does: a strip
// filled before it was added to its window holds pop-up entries, which would open their drop-downs
// beside themselves, and by the pointer resting on them. All entries are of one form, made by the
// adders in the form of the moment or made again here, each in its place with all it was given.
void MenuBar::ParentChanged()
{
    BarCtrl::ParentChanged();
    if (lock_ || items_.IsEmpty() || IsStripEntry(items_[0]) == IsStrip())
        return;
    SetOpenSubmenu(nullptr, nullptr);
    for (int i = 0; i < items_.GetCount(); i++) {
        MenuItemBase& old = items_[i];
        SubMenuBase* old_sub = dynamic_cast<SubMenuBase*>(&old);
        MenuItemBase* entry = NewEntry(old_sub != nullptr);
        entry->TakeSetup(old);
        if (old_sub) {
            SubMenuBase* sub = dynamic_cast<SubMenuBase*>(entry);
            sub->parent_menu_ = this;
            sub->menu_.max_icon_size_ = old_sub->menu_.max_icon_size_;
            sub->procedure_ = old_sub->procedure_;
        }
        GetPane().ReplaceEntry(&old, entry);
        items_.Insert(i, entry);
        items_.Remove(i + 1);
    }
    SyncBarLayout();
}

void MenuBar::Rebuild(Callback1<Bar&> proc)
{
    if (lock_)
        return;
    ClearEntries();
    lock_++;
    proc.Invoke(*this);
    SyncBarLayout();
    AssignAccessKeysTree();
    lock_--;
}

void MenuBar::RebuildLater(Callback1<Bar&> proc)
{
    StopTimer(REBUILD_TIMER);
    StartTimer(0, MakeCallback(this, &MenuBar::Rebuild, proc), REBUILD_TIMER);
}

void MenuBar::ClearEntries()
{
    if (lock_)
        return;
    lock_ = 1;
    SetOpenSubmenu(nullptr, nullptr);
    // The pane lets go of the entries before they die.
    Clear();
    items_.Clear();
    lock_--;
}

MenuBar& MenuBar::SetStyle(const MenuBarStyle& s)
{
    style_ = &s;
    SetSeparatorMargins(s.separator_margin_left, s.separator_margin_right);
    SetSeparatorStyle(s.separator);
    SyncBarLayout();
    Refresh();
    return *this;
}

void MenuBar::SyncItemStates()
{
    if (lock_)
        return;
    for (MenuItemBase& entry : items_)
        entry.UpdateVisualState();
}

void MenuBar::ChildLostFocus()
{
    SyncItemStates();
}

void MenuBar::CancelInteraction() {}

void MenuBar::LeftDown(Point, dword)
{
    if (IsStrip() && HasFocusDeep())
        RestoreFocus();
    Callback(OnLeftClick).Invoke();
}

void MenuBar::Paint(Draw& w)
{
    if (IsTransparent())
        return;
    if (IsPopupMenu())
        PaintBar(w, style_->row_separator, style_->popup_look, style_->popup_gutter_look, style_->gutter_width);
    else if (!IsNull(style_->area_look) && (area_look_mode_ > 0 || (area_look_mode_ < 0 && InFrame()))) {
        PaintBarArea(w, this, style_->area_look, Null);
        PaintBar(w, style_->row_separator, Value());
    }
    else
        PaintBar(w, style_->row_separator, style_->strip_look);
}

void PaintBarArea(Draw& w, Ctrl* ctrl, const Value& look, int bottom)
{
    Ctrl* top = ctrl->GetTopCtrl();
    Rect r = top->GetScreenRect();
    r.bottom = IsNull(bottom) ? top->GetScreenView().top : bottom;
    Point origin = ctrl->GetScreenView().TopLeft();
    PaintLook(w, Rect(r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y), look);
}

}
