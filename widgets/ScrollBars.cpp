/*
 * Takes strips at the right and bottom of a view for two scroll bars and looks after the corner
 * between them. Layout, added size and corner painting all start from which bars are shown and
 * from the shared bar thickness, so a change to one of them usually concerns the others.
 * Positions, pages, totals and options are passed on to the bars, x taking the horizontal part and
 * y the vertical. Events travel the other way, from either bar to this object's callbacks.
 */
#include "widgets/ScrollBars.h"

#include "draw/DrawInterface.h"
#include "services/CallbackBind.h"
#include "draw/LookVars.h"

namespace Jov {

// box_ is initialised before boxCtrl_ is constructed, because it is declared first; only the
// address is stored here.
ScrollBars::ScrollBars()
    : box_(&boxCtrl_), boxMode_(1)
{
    boxCtrl_.SetBackground(LookFace());
    boxCtrl_.Transparent(false);
    ScrollBar* bars[] = { &x, &y };
    for (ScrollBar* b : bars) {
        // OnScroll is still empty at this point, so the bars are given a proxy for it and not its
        // present value.
        b->OnScroll = CallbackProxy(OnScroll);
        b->OnLeftClick = CallbackProxy(OnLeftClick);
        b->SetAutoHide();
    }
}

// Example with thickness 16, box mode 1 and a 200 by 100 rectangle at the origin. With both bars
// shown, c and d are 16: y is 16 by 84 at (184, 0), x is 184 by 16 at (0, 84), the box fills the
// 16 by 16 corner and the view keeps 184 by 84. With only y shown, c and d are 0: y has the full
// height and the box is empty.
void ScrollBars::FrameLayout(Rect& r)
{
    int s = ScrollBarThickness();
    bool xs = x.IsShown(), ys = y.IsShown();
    int c = xs && ys ? s : 0;
    int d = boxMode_ == 1 ? c : boxMode_ == 2 ? s : 0;
    int yw = ys ? s : 0, xh = xs ? s : 0;
    y.SetFrameRect(r.right - yw, r.top, yw, r.GetHeight() - d);
    x.SetFrameRect(r.left, r.bottom - xh, r.GetWidth() - c, xh);
    if (box_)
        box_->SetFrameRect(r.right - d, r.bottom - d, d, d);
    // The view is cut down last, because the rectangles above are measured from the original
    // edges.
    r.right -= yw;
    r.bottom -= xh;
}

void ScrollBars::FrameAddSize(Size& sz)
{
    int s = ScrollBarThickness();
    if (x.IsShown())
        sz.cy += s;
    if (y.IsShown())
        sz.cx += s;
}

void ScrollBars::FramePaint(Draw& w, const Rect& r)
{
    // Without a box in the corner nothing else paints it.
    if (!x.IsShown() || !y.IsShown() || (box_ && boxMode_ != 0))
        return;
    int s = ScrollBarThickness();
    w.FillRect(r.right - s, r.bottom - s, s, s, LookFace());
}

void ScrollBars::FrameAdd(Ctrl& parent)
{
    parent.AddChild(&x);
    parent.AddChild(&y);
    // A box that is already a child of this parent keeps its place among the children.
    if (box_ && box_->GetParent() != &parent)
        parent.AddChild(box_);
}

void ScrollBars::FrameRemove()
{
    x.Detach();
    y.Detach();
    if (box_)
        box_->Detach();
}

bool ScrollBars::Set(int px, int py)
{
    // Both calls are made before the results are joined; written as one || expression, a change in
    // x would skip y.
    bool a = x.Set(px);
    bool b = y.Set(py);
    return a || b;
}

void ScrollBars::Set(Point position, Size page, Size total)
{
    x.Set(position.x, page.cx, total.cx);
    y.Set(position.y, page.cy, total.cy);
}

void ScrollBars::SetPage(int cx, int cy)
{
    x.SetPage(cx);
    y.SetPage(cy);
}

void ScrollBars::SetTotal(int cx, int cy)
{
    x.SetTotal(cx);
    y.SetTotal(cy);
}

void ScrollBars::SetLine(int x_line, int y_line)
{
    x.SetLine(x_line);
    y.SetLine(y_line);
}

bool ScrollBars::ScrollInto(Point p, Size size)
{
    // Comparing the position before and after catches a move on either axis.
    Point old = GetPos();
    x.ScrollInto(p.x, size.cx);
    y.ScrollInto(p.y, size.cy);
    return GetPos() != old;
}

bool ScrollBars::ScrollInto(Point p)
{
    Point old = GetPos();
    x.ScrollInto(p.x);
    y.ScrollInto(p.y);
    return GetPos() != old;
}

bool ScrollBars::Key(dword key)
{
    // y gets the key only when x has not taken it.
    return x.HorzKey(key) || y.VertKey(key, true);
}

ScrollBars& ScrollBars::SetAutoHide(bool b)
{
    x.SetAutoHide(b);
    y.SetAutoHide(b);
    return *this;
}

ScrollBars& ScrollBars::SetAutoDisable(bool b)
{
    x.SetAutoDisable(b);
    y.SetAutoDisable(b);
    return *this;
}

ScrollBars& ScrollBars::SetJump(bool b)
{
    x.SetJump(b);
    y.SetJump(b);
    return *this;
}

ScrollBars& ScrollBars::SetTrack(bool b)
{
    x.SetTrack(b);
    y.SetTrack(b);
    return *this;
}

ScrollBars& ScrollBars::SetBoxMode(int mode)
{
    boxMode_ = mode;
    y.RelayoutParent();
    return *this;
}

// Only the address is kept, so the box must outlive its use here. Before the frame is added y has
// no parent, and the box then joins in FrameAdd.
ScrollBars& ScrollBars::SetBox(Ctrl& box)
{
    if (box_)
        box_->Detach();
    box_ = &box;
    Ctrl* parent = y.GetParent();
    if (parent && box.GetParent() != parent)
        parent->AddChild(&box);
    return *this;
}

Size ScrollBars::GetViewSize() const
{
    // Each bar supplies the extent it does not scroll: y the width, x the height.
    return Size(y.GetViewSize().cx, x.GetViewSize().cy);
}

Size ScrollBars::GetReducedViewSize() const
{
    return Size(y.GetReducedViewSize().cx, x.GetReducedViewSize().cy);
}

}
