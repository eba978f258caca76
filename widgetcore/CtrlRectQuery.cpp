// Rectangle queries: the view, screen rectangles with and without the clipping of the ancestors,
// mapping a rectangle up to the top control, and the hit tests over children.
#include "Ctrl.h"
#include "CtrlGlobals.h"
#include "PlatformHelpers.h"
#include "RectHelpers.h"
#include "Screens.h"

namespace Jov {

Rect Ctrl::GetRect() const
{
    return ToRect(rect_);
}

Rect Ctrl::GetView() const
{
    return ToRect(frames_[frames_.Count() - 1].view);
}

Size Ctrl::GetSize() const
{
    return GetView().GetSize();
}

Rect Ctrl::GetScreenRect() const
{
    Rect r = GetRect();
    if (parent_)
        r.Offset(inframe_ ? parent_->GetScreenRect().TopLeft() : parent_->GetScreenView().TopLeft());
    return r;
}

Rect Ctrl::GetScreenView() const
{
    return GetView() + GetScreenRect().TopLeft();
}

// The screen rectangle cut by what every ancestor leaves of it, but not yet by the screen. Cutting
// each level by the same screen rectangle gives what cutting once does (an intersection ends at the
// largest left and top edges, and at the smallest right and bottom edges but never before the left
// and top ones, in any order), and reading the screen costs round trips to the window server.
static Rect ClippedByAncestors(const Ctrl& c)
{
    Rect r = c.GetRect();
    const Ctrl* parent = c.GetParent();
    if (!parent)
        return r;
    if (c.InFrame())
        return (r + parent->GetScreenRect().TopLeft()) & ClippedByAncestors(*parent);
    Rect view = parent->GetScreenView();
    return (r + view.TopLeft()) & view & ClippedByAncestors(*parent);
}

Rect Ctrl::GetScreenRectNoFrame() const
{
    return ClippedByAncestors(*this) & GetVirtualScreenRect();
}

// The view stays where it is when an ancestor clips the control's top or left edge: it is the
// screen view cut to what the ancestors leave, not the view moved to the clipped corner.
Rect Ctrl::GetScreenViewNoFrame() const
{
    return GetScreenView() & GetScreenRectNoFrame();
}

// An in-frame control's rectangle is clipped by nothing but its parent's rectangle; a normal one by
// the parent's view.
Ctrl* Ctrl::ClipByAncestors(Rect& r, bool inctrl)
{
    Ctrl* c = this;
    for (;;) {
        if (!inctrl) {
            Rect view = c->GetView();
            r.Intersect(SizeRect(view.GetSize()));
            r.Offset(view.TopLeft());
        }
        if (!c->parent_)
            return c;
        r.Offset(c->rect_.left, c->rect_.top);
        inctrl = c->inframe_;
        c = c->parent_;
    }
}

Rect Ctrl::GetVisibleView() const
{
    Rect r = GetScreenView();
    for (const Ctrl* c = this; c->parent_; c = c->parent_)
        r.Intersect(c->inframe_ ? c->parent_->GetScreenRect() : c->parent_->GetScreenView());
    return r - GetScreenRect().TopLeft();
}

// The deepest visible control under p: children over the view or, outside it, the frame-area
// children, topmost first.
Ctrl* Ctrl::FindChildAt(Point& p, bool inctrl)
{
    Ctrl* c = this;
    for (;;) {
        Rect view = c->GetView();
        if (!inctrl)
            p += view.TopLeft();
        bool inView = view.Contains(p);
        if (inView)
            p -= view.TopLeft();
        Ctrl* found = nullptr;
        for (Ctrl* q = c->lastchild_; q && !found; q = q->prev_)
            if (q->inframe_ != inView && q->IsVisible() && q->GetRect().Contains(p))
                found = q;
        if (!found)
            return c;
        p -= found->GetRect().TopLeft();
        inctrl = true;
        c = found;
    }
}

Ctrl* Ctrl::ChildAtPoint(Point& p)
{
    Rect view = GetView();
    bool inView = view.Contains(p);
    Point q = inView ? p - view.TopLeft() : p;
    for (Ctrl* c = lastchild_; c; c = c->prev_)
        if (c->inframe_ != inView && c->IsMouseTarget() && c->GetRect().Contains(q)) {
            p = q - c->GetRect().TopLeft();
            return c;
        }
    return nullptr;
}

bool Ctrl::IsMouseTarget() const
{
    return IsVisible() && enabled_ && IsOpen() && !ignoremouse_;
}

bool Ctrl::HasMouse() const
{
    return GetCtrlGlobals().mouseCtrl == this;
}

bool Ctrl::HasMouseIn(const Rect& r) const
{
    return HasMouse() && ((r + GetScreenView().TopLeft()) & GetScreenViewNoFrame())
                             .Contains(MouseScreenPos());
}

bool Ctrl::HasMouseInScreenRect(const Rect& r) const
{
    return HasMouse() && ((r + GetScreenRect().TopLeft()) & GetScreenRectNoFrame())
                             .Contains(MouseScreenPos());
}

Point Ctrl::GetMouseViewPos() const
{
    Point m = MouseScreenPos();
    return IsNull(m) ? m : m - GetScreenView().TopLeft();
}

}
