/*
 * Builds a tool bar by running a procedure on it and handing out pooled buttons in order. Rebuild
 * rewinds the used count, AddActionItem resets and configures the next button while the procedure
 * runs, and leftover buttons are deleted afterwards, before the layout is synchronised. The
 * procedure is stored so that HotKey can scan it for keys. Painting chooses between the bar's own
 * look and the area look.
 */
#include "widgets/ToolBar.h"

#include "widgets/MenuBar.h"

#include "widgetcore/Timer.h"

#include "draw/Look.h"

#include <climits>

namespace Jov {

namespace {

// The deferred rebuild: the bar may die before the event loop comes back to it.
struct RebuildAction : CallbackAction {
    WeakPtr<Ctrl>   bar;
    Callback1<Bar&> proc;
    RebuildAction(ToolBar* b, Callback1<Bar&> p) : proc(p) { bar = b; }
    void Invoke() override
    {
        if (Ctrl* c = bar)
            static_cast<ToolBar*>(c)->Rebuild(proc);
    }
};

}

void ToolBarStyle::Init()
{
    button = ToolButton::DefaultStyle();
    button_min_size = Size(16, 16);
    max_icon_size = Size(INT_MAX, INT_MAX);
    look = LookFace();
    area_look = Value(Null);
    row_separator = SeparatorCtrl::DefaultStyle();
    separator = SeparatorCtrl::DefaultStyle();
}

const ToolBarStyle& ToolBar::DefaultStyle()
{
    static ToolBarStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

int ToolBar::GetStdHeight()
{
    int cy = DefaultStyle().max_icon_size.cy;
    // The unlimited default is INT_MAX, to which adding 9 would overflow; a limit of 24 gives 33.
    return cy > 10000 ? 25 : cy + 9;
}

ToolBar::ToolBar()
    : buttons_used_(0), lock_(0), style_(&DefaultStyle()), area_look_mode_(-1),
      button_min_size_(Null), max_icon_size_(Null), label_placement_(0)
{
    GetPane().SetMargins(2, 3);
    SetSeparatorMargins(0, 0);
    SetSeparatorSize(8);
    SetSeparatorStyle(style_->separator);
}

ToolBar::~ToolBar()
{
    // The buttons go first, while the pane they sit in still lives.
    buttons_.Clear();
}

ToolBar& ToolBar::SetStyle(const ToolBarStyle& s)
{
    // Styles are compared by address, and buttons already built keep their old style until the
    // next rebuild.
    if (style_ != &s) {
        style_ = &s;
        SetSeparatorStyle(s.separator);
        Refresh();
    }
    return *this;
}

Bar::Item& ToolBar::AddActionItem(Callback action)
{
    if (buttons_used_ >= buttons_.GetCount())
        buttons_.AddNew();
    ToolButton& b = buttons_[buttons_used_++];
    // A reused button still carries its previous entry's key, tip and check, which must go before
    // the procedure sets new ones.
    b.Reset();
    b.OnAction = action;
    b.SetMinSize(IsNull(button_min_size_) ? style_->button_min_size : button_min_size_);
    b.SetMaxIconSize(IsNull(max_icon_size_) ? style_->max_icon_size : max_icon_size_);
    b.SetLabelPlacement(label_placement_);
    b.SetStyle(style_->button);
    AddCtrlGap(&b, Null);
    return b;
}

Bar::Item& ToolBar::AddSubBarItem(Callback1<Bar&> proc)
{
    if (buttons_used_ > 0)
        AddSeparator();
    proc(*this);
    return NilItem();
}

void ToolBar::Rebuild(Callback1<Bar&> proc)
{
    if (lock_)
        return;
    lock_++;
    BeginReuse();
    buttons_used_ = 0;
    proc(*this);
    procedure_ = proc;
    // With five buttons before and three used now, the last two are deleted here.
    buttons_.Truncate(buttons_used_);
    // Only now are the check states final, so each button can compare its own with what it last
    // painted.
    for (int i = 0; i < buttons_.GetCount(); i++)
        buttons_[i].FinishSetup();
    EndReuse();
    SyncBarLayout();
    lock_--;
}

void ToolBar::RebuildLater(Callback1<Bar&> proc)
{
    // Requests of this bar share timer id 1, so a newer one replaces one still pending.
    StopTimer(1);
    StartTimer(0, Callback(new RebuildAction(this, proc)), 1);
}

void ToolBar::Clear()
{
    buttons_.Clear();
    buttons_used_ = 0;
    BarCtrl::Clear();
}

bool ToolBar::HotKey(dword key)
{
    return Bar::Scan(procedure_, key);
}

bool ToolBar::AreaLookShown() const
{
    if (IsNull(style_->area_look) || area_look_mode_ == 0)
        return false;
    return area_look_mode_ > 0 || InFrame();
}

void ToolBar::Paint(Draw& w)
{
    if (IsTransparent())
        return;
    if (AreaLookShown()) {
        PaintBarArea(w, this, style_->area_look, GetScreenRect().bottom);
        // The area look is already painted, so PaintBar gets Null in place of the bar's own look.
        PaintBar(w, style_->row_separator, Value(Null));
        return;
    }
    PaintBar(w, style_->row_separator, style_->look);
}

void StaticBarArea::Paint(Draw& w)
{
    const ToolBarStyle& s = ToolBar::DefaultStyle();
    if (IsNull(s.area_look)) {
        Size sz = GetSize();
        PaintLook(w, 0, 0, sz.cx, sz.cy, s.look);
        return;
    }
    PaintBarArea(w, this, s.area_look, to_view_top_ ? int(Null) : GetScreenRect().bottom);
}

}
