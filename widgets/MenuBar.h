// MenuBar: one class behind a window's menu strip and every pop-up menu. Which form a menu takes
// follows from where it sits: with a parent control (normally added to a window as a frame) it is a
// strip of TopMenuItem and TopSubMenuItem entries in a row; without one it opens as a pop-up window
// of MenuItem and SubMenuItem entries in a column. The entries follow the menu's place: a menu filled
// before it was placed (a strip filled before it was added to its window) makes its entries again
// in the form of where it is placed. Unlike a native menu, nothing is stored as a description:
// sub-menus are filled from their bar procedures each time they open, and the open menus form a
// chain linked both ways, which a chosen entry closes whole before its action runs.
#pragma once

#include "widgets/BarCtrl.h"
#include "widgets/LookFrame.h"
#include "widgets/LookStyle.h"

#include "draw/Font.h"

namespace Jov {

class MenuItemBase;

// The look of menus; skins may overwrite the shared record.
struct MenuBarStyle : LookStyle<MenuBarStyle> {
    Value              hot_item_look;
    Value              strip_item_look[3];
    Value              backdrop_look;
    Color              hot_item_ink;
    Color              strip_item_ink[3];
    SeparatorCtrlStyle row_separator;
    Value              strip_look;
    Value              area_look;
    Value              popup_frame_look;
    Value              popup_look;
    Value              popup_gutter_look;
    SeparatorCtrlStyle separator;
    Size               max_icon_size;
    int                gutter_width;
    int                text_gap;
    int                separator_margin_left;
    int                separator_margin_right;
    Point              drop_offset;

    void Init();
};

// Where a pop-up goes: its screen rectangle, and whether it had to open upwards or leftwards.
struct MenuPlacement {
    Rect rect;
    bool moved_up;
    bool moved_left;
};

class MenuBar : public BarCtrl {
public:
    MenuBar();
    ~MenuBar() override;

    void  Paint(Draw& w) override;
    void  CancelInteraction() override;
    void  Deactivate() override;
    void  LeftDown(Point p, dword keyflags) override;
    bool  Key(dword key, int count) override;
    bool  HotKey(dword key) override;
    void  ChildGotFocus() override;
    void  ChildLostFocus() override;
    void  ParentChanged() override;
    Item& AddActionItem(Callback action) override;
    Item& AddSubBarItem(Callback1<Bar&> proc) override;
    bool  IsMenuBar() const override;
    Value GetBackdrop() const override;

    // Runs proc on the cleared menu and lays it out; ignored while the menu is busy (inside its own
    // procedure, a clear, or its destruction).
    void Rebuild(Callback1<Bar&> proc);
    // The same once the current event has been handled.
    void RebuildLater(Callback1<Bar&> proc);
    void ClearEntries();
    MenuBar& SetStyle(const MenuBarStyle& s);
    // Closes the open sub-menu (when another) and remembers the new one with its opening entry.
    void SetOpenSubmenu(MenuBar* submenu, Ctrl* entry);

    // Places and opens the menu as a pop-up at where; anchor is the size of what it opens from, by
    // which it moves when it must open upwards or leftwards.
    void ShowPopupAt(Ctrl* owner, Point where, Size anchor);
    // Opens the menu at a point and runs a modal loop until it closes.
    void RunAt(Ctrl* owner, Point p);
    void RunAt(Point p);
    void RunAtMouse();
    static void RunProcedure(Ctrl* owner, Callback1<Bar&> proc, Point p);
    static void RunProcedureAt(Callback1<Bar&> proc, Point p);
    static void RunProcedureAtMouse(Callback1<Bar&> proc);

    // Closes the whole chain this menu belongs to.
    void CloseAll();
    void CloseAsSubmenu();
    void CheckDeactivation();
    void SyncItemStates();
    // Unless a menu of the chain holds the focus already, remembers the focus to give back.
    void RememberFocus();

    bool IsStrip() const                     { return GetParent() != nullptr; }
    bool IsPopupMenu() const                 { return GetParent() == nullptr; }
    MenuBar*  GetParentMenu() const          { return parent_menu_; }
    // Whether the next sub-menu opened from this menu animates (a sibling opened after another does
    // not).
    bool      AnimatesNextPopup() const      { return animate_popup_; }
    MenuBar*  GetOpenSubmenu() const         { return open_submenu_; }
    Ctrl*     GetSubmenuEntry() const        { return submenu_entry_; }
    const MenuBarStyle& GetStyle() const     { return *style_; }
    int  GetItemCount() const;
    MenuItemBase& GetItem(int i);

    MenuBar& SetFont(Font f)                 { font_ = f; return *this; }
    MenuBar& SetGutterWidth(int cx)          { gutter_width_ = cx; return *this; }
    MenuBar& SetMaxIconSize(Size sz)         { max_icon_size_ = sz; return *this; }
    MenuBar& SetAreaLookMode(int mode)       { area_look_mode_ = mode; Refresh(); return *this; }

    static int GetStdHeight(Font font);
    static const MenuBarStyle& DefaultStyle();

    // The pop-up arithmetic: the menu laid out with the work area's height; when it passes the bottom
    // it opens upwards (bottom at upper_edge) where there is more room above, else it is laid out
    // again into the room below; when it passes the right edge it moves left by its width less the
    // anchor's. layout(limit) lays the entries out within limit pixels of height and answers the
    // menu's size.
    template <class F>
    static MenuPlacement PlacePopup(Point where, Size anchor, const Rect& work, int upper_edge, F layout);

    Callback OnSubmenuOpened;
    Callback OnSubmenuClosed;

private:
    friend class SubMenuBase;

    OwningVector<MenuItemBase> items_;
    MenuBar*            parent_menu_ = nullptr;
    MenuBar*            open_submenu_ = nullptr;
    Ctrl*               submenu_entry_ = nullptr;
    WeakPtr<Ctrl>       focus_to_restore_;
    bool                animate_popup_ = true;
    Font                font_;
    int                 gutter_width_;
    int                 lock_ = 0;
    const MenuBarStyle* style_;
    int                 area_look_mode_ = -1;
    Size                max_icon_size_;
    LookFrame           frame_;

    MenuItemBase* NewEntry(bool submenu) const;
    void     AddEntry(MenuItemBase* entry);
    MenuBar* Innermost();
    MenuBar* Outermost();
    Ctrl*    FocusedEntry() const;
    void     MoveFocus(bool forward);
    void     RepaintMouseEntry();
    bool     WalkStrip(bool forward);
    void     RestoreFocus();
};

// The part of a sub-menu entry that owns the sub-menu, rebuilt from its procedure at every opening.
class SubMenuBase {
public:
    virtual void Open() = 0;
    virtual ~SubMenuBase() {}

    // Opens the sub-menu from entry at where (screen coordinates).
    void OpenAt(MenuItemBase& entry, Point where, Size anchor);

    MenuBar&       GetMenu()                 { return menu_; }
    MenuBar*       GetParentMenu() const     { return parent_menu_; }

protected:
    friend class MenuBar;

    MenuBar         menu_;
    Callback1<Bar&> procedure_;
    MenuBar*        parent_menu_ = nullptr;
};

// The Alt flag of menu strips: set by Alt pressed over a strip, cleared by any other key (the key
// hook) and by the activation of any control (the state hook), so that Alt pressed and released with
// nothing between activates the strip. Neither hook consumes anything.
bool& MenuAltFlag();
bool  MenuAltKeyHook(Ctrl* focus, dword key, int count);
bool  MenuAltStateHook(Ctrl* ctrl, int reason);

// Paints a look over the strip's top-level window from its top edge down to bottom (Null: the top of
// that window's view), in ctrl's coordinates, so that bars stacked in a frame share one background.
void PaintBarArea(Draw& w, Ctrl* ctrl, const Value& look, int bottom);

template <class F>
MenuPlacement MenuBar::PlacePopup(Point where, Size anchor, const Rect& work, int upper_edge, F layout)
{
    MenuPlacement m;
    m.moved_up = m.moved_left = false;
    Size sz = layout(work.GetHeight());
    int top = where.y;
    if (where.y + sz.cy > work.bottom) {
        int below = work.bottom - where.y;
        if (below < where.y - work.top) {
            int e = upper_edge;
            int high = e - sz.cy > work.top ? e - sz.cy : work.top;
            sz = layout(e - high);
            top = e - sz.cy;
            m.moved_up = true;
        }
        else
            sz = layout(below);
    }
    int left = where.x;
    if (where.x + sz.cx > work.right) {
        left = where.x + anchor.cx - sz.cx;
        if (left < work.left)
            left = work.left;
        m.moved_left = true;
    }
    m.rect = Rect(left, top, left + sz.cx, top + sz.cy);
    return m;
}

}
