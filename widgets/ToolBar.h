// ToolBar: the bar whose entries are tool buttons, filled from a bar procedure like a menu. Unlike a
// menu it keeps its buttons: a rebuild runs the procedure again and hands out the same button objects
// in order, so an unchanged bar makes and destroys no control and repaints only the check states
// that changed. StaticBarArea paints the tool-bar background over a free area of a window.
#pragma once

#include "widgets/BarCtrl.h"
#include "widgets/ToolButton.h"

namespace Jov {

struct ToolBarStyle : LookStyle<ToolBarStyle> {
    ToolButtonStyle    button;
    Size               button_min_size;
    // INT_MAX x INT_MAX: no icon limit.
    Size               max_icon_size;
    // The bar's background.
    Value              look;
    // The background spread over the window's frame area above the bar; Null for none.
    Value              area_look;
    SeparatorCtrlStyle row_separator;
    SeparatorCtrlStyle separator;

    void Init();
};

class ToolBar : public BarCtrl {
public:
    ToolBar();
    ~ToolBar() override;

    void  Paint(Draw& w) override;
    // Runs the last procedure's accelerators; the buttons' own keys are not offered.
    bool  HotKey(dword key) override;
    Item& AddActionItem(Callback action) override;
    // The sub-bar's entries join the tool bar itself, behind a separator unless they come first.
    Item& AddSubBarItem(Callback1<Bar&> proc) override;
    bool  IsToolBar() const override          { return true; }

    // Runs proc on the bar, reusing the buttons in order and deleting those it no longer reaches.
    // Does nothing while a rebuild runs.
    void  Rebuild(Callback1<Bar&> proc);
    // Rebuild from the event loop, at once after the current message; nothing once the bar is gone.
    void  RebuildLater(Callback1<Bar&> proc);
    // Deletes every button, separator and sizer.
    void  Clear();

    ToolBar& SetStyle(const ToolBarStyle& s);
    // -1 paints the style's area look only while the bar sits in a frame, 0 never, positive always.
    ToolBar& SetAreaLookMode(int mode)        { area_look_mode_ = mode; Refresh(); return *this; }
    // Given to the buttons of later builds; Null takes the style's.
    ToolBar& SetButtonMinSize(Size sz)        { button_min_size_ = sz; return *this; }
    ToolBar& SetMaxIconSize(Size sz)          { max_icon_size_ = sz; return *this; }
    // 0 no labels, 1 right of the images, 2 below them.
    ToolBar& SetLabelPlacement(int placement) { label_placement_ = byte(placement); return *this; }

    int         GetButtonsUsed() const        { return buttons_used_; }
    int         GetButtonCount() const        { return buttons_.GetCount(); }
    ToolButton& GetButton(int i)              { return buttons_[i]; }
    const ToolBarStyle& GetStyle() const      { return *style_; }

    // 25 without an icon limit in the default style, else that limit's height + 9.
    static int GetStdHeight();
    static const ToolBarStyle& DefaultStyle();

private:
    int                      buttons_used_;
    OwningVector<ToolButton> buttons_;
    int                      lock_;
    Callback1<Bar&>          procedure_;
    const ToolBarStyle*      style_;
    int                      area_look_mode_;
    Size                     button_min_size_;
    Size                     max_icon_size_;
    byte                     label_placement_;

    bool AreaLookShown() const;
};

class StaticBarArea : public Ctrl {
public:
    void Paint(Draw& w) override;

    // true: the area look reaches down to the top of the window's view, else to this control's
    // bottom.
    StaticBarArea& SetToViewTop(bool b)       { to_view_top_ = b; Refresh(); return *this; }

private:
    bool to_view_top_ = true;
};

}
