// From positions to rectangles: one axis at a time inside the parent's view (or its whole rectangle
// for controls in the frame area), then the frames and children of each control laid out in turn.
#include "Ctrl.h"
#include "CtrlFrame.h"
#include "RectHelpers.h"

#include "draw/LookVars.h"
#include "draw/StandardFont.h"

#include <algorithm>

namespace Jov {

// A special value of A or B is the size the control reports, on the axis being computed.
int Ctrl::AxisSize(int value, bool horz) const
{
    Size sz;
    switch (value) {
    case AxisPos::MINSIZE: sz = GetMinSize(); break;
    case AxisPos::STDSIZE: sz = GetStdSize(); break;
    case AxisPos::MAXSIZE: sz = GetMaxSize(); break;
    default: return value;
    }
    return horz ? sz.cx : sz.cy;
}

// Start and length of one axis inside an area of length len; a negative length counts as 0.
void Ctrl::ComputeAxis(AxisPos pos, int len, bool horz, int& start, int& length) const
{
    int a = AxisSize(pos.GetA(), horz);
    int b = AxisSize(pos.GetB(), horz);
    switch (pos.GetAlign()) {
    case AxisPos::LEADING:  start = a;                 length = b;           break;
    case AxisPos::TRAILING: start = len - b - a;       length = b;           break;
    case AxisPos::CENTER:   start = a + (len - b) / 2; length = b;           break;
    default:                start = a;                 length = len - a - b; break;
    }
    length = std::max(length, 0);
}

Rect Ctrl::ComputeRect(AxisPos h, AxisPos v, const Rect& frameRect, const Rect& viewRect) const
{
    Size area = (inframe_ ? frameRect : viewRect).GetSize();
    int x, cx, y, cy;
    ComputeAxis(h, area.cx, true, x, cx);
    ComputeAxis(v, area.cy, false, y, cy);
    return Rect(x, y, x + cx, y + cy);
}

Rect Ctrl::CalcRect(const Rect& frameRect, const Rect& viewRect) const
{
    return ComputeRect(hpos_, vpos_, frameRect, viewRect);
}

// A parentless control is placed in an area of the work area's size starting at 0, so that its
// positions are screen coordinates.
void Ctrl::UpdateRect()
{
    if (parent_)
        rect_ = ToRect16(CalcRect(parent_->GetRect(), parent_->GetView()));
    else {
        Rect area = SizeRect(GetWorkArea().GetSize());
        rect_ = ToRect16(CalcRect(area, area));
    }
    SyncGeometry(0);
}

void Ctrl::UpdateRectAndRefresh()
{
    UpdateRect();
    if (parent_)
        RefreshFrame();
}

// Each frame entry keeps the rectangle left inside it and the frames before it, so the last one
// holds the view.
void Ctrl::SyncGeometry(int force)
{
    Rect oldView = GetView();
    Rect r = SizeRect(GetRect().GetSize());
    int overpaint = PaintOverflow();
    bool framesChanged = false;
    for (int i = 0; i < frames_.Count(); i++) {
        Frame& f = frames_[i];
        f.frame->FrameLayout(r);
        Rect16 stored = ToRect16(r);
        if (stored != f.view) {
            f.view = stored;
            framesChanged = true;
        }
        overpaint = std::max(overpaint, f.frame->FramePaintOverflow());
    }
    overpaint_ = byte(std::min(std::max(overpaint, 0), 255));

    Rect view = GetView();
    if (view.GetSize() != oldView.GetSize() || force >= 2) {
        Rect whole = SizeRect(GetRect().GetSize());
        for (Ctrl* c = firstchild_; c; c = c->next_) {
            c->rect_ = ToRect16(c->CalcRect(whole, view));
            c->SyncGeometry(force >= 2 ? 2 : 0);
            if (c->parent_ != this)
                break;
        }
        Refresh();
    }
    if (view != oldView || force) {
        StateChanged(LAYOUTPOS);
        Layout();
    }
    if (framesChanged)
        RefreshFrame();
}

void Ctrl::RelayoutParent()
{
    if (parent_)
        parent_->Relayout();
}

// h is the cell height of the bold standard font.
Size Ctrl::GetMinSize() const
{
    int h = GetStandardFontSize().cy;
    int m = LookMinHeightExtra();
    return AddFrameSize(h / 2, h + 2 * m + 2);
}

Size Ctrl::GetStdSize() const
{
    Size sz = GetMinSize();
    sz.cx *= 10;
    return sz;
}

Size Ctrl::GetMaxSize() const
{
    return GetVirtualWorkArea().GetSize();
}

Size Ctrl::AddFrameSize(int cx, int cy) const
{
    Size sz(cx, cy);
    for (int i = frames_.Count() - 1; i >= 0; i--)
        frames_[i].frame->FrameAddSize(sz);
    return sz;
}

}
