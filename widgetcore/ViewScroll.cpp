// Scrolling a view with the window's own pixels: a control that has moved its data asks for a part of
// its view to be shifted, the shift is queued in its window's record (several shifts of one area in
// one direction add up) and performed natively before the next paint; the strips it uncovers are
// invalidated at once. Children whose pixels the shift carries are recorded, so that they are
// repainted after the message unless they moved along exactly as far.
#include "ChildMoves.h"

#include <cstdlib>
#include <utility>

namespace Jov {

static int Sign(int v)
{
    return (v > 0) - (v < 0);
}

static int Limited(int d, int limit)
{
    return d > limit ? limit : d < -limit ? -limit : d;
}

void Ctrl::ScrollView(const Rect& r, int dx, int dy)
{
    if (fullrefresh_ || !IsVisible())
        return;
    Size size = GetSize();
    Rect area = r & Rect(0, 0, size.cx, size.cy);
    Ctrl* top = this;
    for (; top->parent_; top = top->parent_)
        if (top->inframe_) {
            Refresh();
            return;
        }
    if (!top->top_)
        return;
    dx = Limited(dx, size.cx);
    dy = Limited(dy, size.cy);
    // The area is placed by the view itself and only cut by what the ancestors leave visible of it:
    // where an ancestor hides the view's top or left edge, the pixels still sit where the view is.
    Rect windowArea = (area + GetView().TopLeft()) & GetVisibleView();
    windowArea += GetScreenRect().TopLeft() - top->GetScreenRect().TopLeft();
    if (top->AddWindowScroll(windowArea, dx, dy)) {
        Refresh();
        return;
    }
    for (Ctrl* q = firstchild_; q; q = q->next_) {
        if (!q->inframe_)
            RecordScrolledChild(q, area, q->GetRect(), dx, dy);
        if (q->parent_ != this)
            break;
    }
    if (!parent_)
        return;
    Ctrl* parent = parent_;
    Point view = GetScreenView().TopLeft();
    for (Ctrl* q = parent->firstchild_; q; q = q->next_) {
        if (q != this && !q->inframe_)
            RecordScrolledChild(q, area, q->GetScreenRect() - view, dx, dy);
        if (q->parent_ != parent)
            break;
    }
}

void Ctrl::ScrollView(int dx, int dy)
{
    Size size = GetSize();
    ScrollView(Rect(0, 0, size.cx, size.cy), dx, dy);
}

void Ctrl::ScrollView(int x, int y, int cx, int cy, int dx, int dy)
{
    ScrollView(Rect(x, y, x + cx, y + cy), dx, dy);
}

// True when the caller must repaint its whole view instead: there is no window, or the area overlaps
// a different pending scroll, which then becomes a plain invalidation of both.
bool Ctrl::AddWindowScroll(const Rect& area, int dx, int dy)
{
    if (!top_)
        return true;
    for (WindowScroll& s : top_->scrolls) {
        if (s.area == area && Sign(dx) == Sign(s.dx) && Sign(dy) == Sign(s.dy)) {
            s.dx += dx;
            s.dy += dy;
            InvalidateScrollStrips(s.area, s.dx, s.dy);
            return false;
        }
        if (s.area.Intersects(area)) {
            s.area.Union(area);
            s.dx = s.dy = 0;
            WndInvalidate(s.area);
            return true;
        }
    }
    WindowScroll s;
    s.area = area;
    s.dx = dx;
    s.dy = dy;
    top_->scrolls.Add(s);
    InvalidateScrollStrips(area, dx, dy);
    return false;
}

// The strips the scroll uncovers: the upright one shifted up by the vertical distance, the level one
// left by the horizontal distance, whichever way the scroll goes. The native scroll invalidates what it
// uncovers as well.
void Ctrl::InvalidateScrollStrips(const Rect& a, int dx, int dy)
{
    if (!IsOpen() || !IsVisible() || a.IsEmpty())
        return;
    int ax = std::abs(dx);
    int ay = std::abs(dy);
    if (dx)
        WndInvalidate(Rect(dx > 0 ? a.left : a.right - ax, a.top - ay, dx > 0 ? a.left + ax : a.right,
                           a.bottom - ay));
    if (dy)
        WndInvalidate(Rect(a.left - ax, dy > 0 ? a.top : a.bottom - ay, a.right - ax,
                           dy > 0 ? a.top + ay : a.bottom));
}

// area and k are in this control's view coordinates.
void Ctrl::RecordScrolledChild(Ctrl* child, const Rect& area, const Rect& k, int dx, int dy)
{
    WindowData* window = GetTopCtrl()->top_;
    if (!window || !area.Intersects(k))
        return;
    Point d(dx, dy);
    Rect now = k;
    ClipByAncestors(now, false);
    if ((k - d).Intersects(area)) {
        Rect before = k - d;
        ClipByAncestors(before, false);
        ChildMove* moved = FindChildMove(window->moves, child);
        if (moved && moved->from == before && moved->to == now) {
            moved->ctrl = nullptr;
            return;
        }
    }
    if (!(k + d).Intersects(area)) {
        Rect left = k & area;
        if (!left.IsEmpty()) {
            Refresh(left);
            Refresh(left + d);
        }
        return;
    }
    Rect to = k + d;
    ClipByAncestors(to, false);
    ChildMove& m = window->scrollMoves.GetAdd(child);
    m.ctrl = child;
    m.from = now;
    m.to = to;
}

void Ctrl::FlushWindowScrolls()
{
    if (!top_)
        return;
    Vector<WindowScroll> pending = std::move(top_->scrolls);
    top_->scrolls.Clear();
    if (fullrefresh_)
        return;
    for (const WindowScroll& s : pending)
        if (std::abs(s.dx) > s.area.GetWidth() * 3 / 4 || std::abs(s.dy) > s.area.GetHeight() * 3 / 4)
            WndInvalidate(s.area);
        else if (s.dx || s.dy)
            WndScroll(s.area, s.dx, s.dy);
}

}
