// The header as a frame of its owner, and its horizontal scrolling.
#include "widgets/HeaderCtrl.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

void HeaderCtrl::FrameAdd(Ctrl& parent)
{
    parent.AddChild(this);
    // FIXME: parent.AddChild(&scrollBar) once the scroll bar member exists.
}

void HeaderCtrl::FrameRemove()
{
    Detach();
    // FIXME: scrollBar.Detach() once the scroll bar member exists.
}

void HeaderCtrl::FrameLayout(Rect& r)
{
    PlaceFrameTop(r, this, hidden_ ? 0 : BarHeight());
    // FIXME: PlaceFrameBottom(r, &scrollBar, scroll bar shown ? its style's thickness : 0).
}

void HeaderCtrl::FrameAddSize(Size& sz)
{
    sz.cy += hidden_ ? 0 : BarHeight();
}

int HeaderCtrl::GetScroll() const
{
    return scroll_;
}

HeaderCtrl& HeaderCtrl::SetAutoHideScrollBar(bool b)
{
    autoHideScrollBar_ = b;
    SyncScrollBar();
    return *this;
}

// Only the absolute mode can be wider than the header; the relative modes always fit.
void HeaderCtrl::SyncScrollBar()
{
    int total = 0;
    if (mode_ == ABSOLUTE_MODE)
        for (const Column& c : columns_)
            if (c.visible)
                total = int(std::min<int64>(int64(total) + (c.ratio > 0 ? ClampToInt(c.ratio) : 0), INT_MAX));
    scrollTotal_ = total;
    // FIXME: scrollBar.SetAutoHide(mode_ != ABSOLUTE_MODE || autoHideScrollBar_) and
    // scrollBar.SetTotal(scrollTotal_) once the scroll bar member exists.
}

void HeaderCtrl::Layout()
{
    // FIXME: scrollBar.SetPage(GetSize().cx) once the scroll bar member exists.
}

void HeaderCtrl::ScrollBarMoved()
{
    Refresh();
    OnScroll.Invoke();
}

void HeaderCtrl::ScrollBarShown()
{
    OnScrollVisibility.Invoke();
}

void HeaderCtrl::ScrollToLayout()
{
    OnLayout.Invoke();
}

}
