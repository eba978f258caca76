// The header as a frame of its owner, and its horizontal scrolling.
#include "widgets/HeaderCtrl.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

void HeaderCtrl::FrameAdd(Ctrl& parent)
{
    parent.AddChild(this);
    parent.AddChild(&scrollBar_);
}

void HeaderCtrl::FrameRemove()
{
    Detach();
    scrollBar_.Detach();
}

void HeaderCtrl::FrameLayout(Rect& r)
{
    // Each call takes its strip from what the one before left of r. The two heights must stay the
    // same as those in FrameAddSize, or the owner's computed size would not fit its layout.
    PlaceFrameTop(r, this, hidden_ ? 0 : BarHeight());
    PlaceFrameBottom(r, &scrollBar_, ScrollBarHeight());
}

void HeaderCtrl::FrameAddSize(Size& sz)
{
    sz.cy += (hidden_ ? 0 : BarHeight()) + ScrollBarHeight();
}

int HeaderCtrl::ScrollBarHeight() const
{
    return scrollBar_.IsShown() ? scrollBar_.GetStyle().barSize : 0;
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
    // Stays 0 in the relative modes, which leaves nothing to scroll. The sum is formed in 64 bits
    // and capped after each column, so two columns of 2000000000 give INT_MAX instead of
    // overflowing.
    int total = 0;
    if (mode_ == ABSOLUTE_MODE)
        for (const Column& c : columns_)
            if (c.visible)
                total = int(std::min<int64>(int64(total) + (c.ratio > 0 ? ClampToInt(c.ratio) : 0), INT_MAX));
    // The auto-hide option counts only in the absolute mode; the other modes force it on.
    scrollBar_.SetAutoHide(mode_ != ABSOLUTE_MODE || autoHideScrollBar_);
    scrollBar_.SetTotal(total);
}

void HeaderCtrl::Layout()
{
    scrollBar_.SetPage(GetSize().cx);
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
