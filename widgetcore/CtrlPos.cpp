// Setting a control's per-axis positions: the plain setters and the zoomed forms dialog layouts use.
#include "ChildMoves.h"
#include "RectHelpers.h"

namespace Jov {

// An open top-level control moves its window and takes the positions back when the window reports
// its new place. A child of an open tree records where it was and where it went, and the window
// repaints both after the current message; any other control just stores the positions.
Ctrl& Ctrl::SetPos(AxisPos h, AxisPos v, bool inframe)
{
    if (h == hpos_ && v == vpos_ && inframe == inframe_)
        return *this;
    if (!parent_ && IsOpen()) {
        Rect area = SizeRect(GetWorkArea().GetSize());
        WndSetPos(ComputeRect(h, v, area, area));
        NotifyState(POSITION);
        return *this;
    }
    if (parent_ && IsOpen()) {
        Size before = GetRect().GetSize();
        Rect from = SizeRect(before);
        Ctrl* top = ClipByAncestors(from, true);
        hpos_ = h;
        vpos_ = v;
        inframe_ = inframe;
        UpdateRect();
        Rect to = SizeRect(before);
        ClipByAncestors(to, true);
        // A move that shows the child neither before nor after repaints nothing and is not
        // recorded: controls placed out of view by the thousand cost no record each.
        if (top->top_ && !(from.IsEmpty() && to.IsEmpty()))
            RecordChildMove(*top->top_, this, from, to);
        NotifyState(POSITION);
        return *this;
    }
    if (parent_)
        RefreshFrame();
    hpos_ = h;
    vpos_ = v;
    inframe_ = inframe;
    UpdateRectAndRefresh();
    NotifyState(POSITION);
    return *this;
}

Ctrl& Ctrl::SetRect(int x, int y, int cx, int cy)
{
    return SetPos(AxisPos::Leading(x, cx), AxisPos::Leading(y, cy), false);
}

Ctrl& Ctrl::SetFrameRect(int x, int y, int cx, int cy)
{
    return SetPos(AxisPos::Leading(x, cx), AxisPos::Leading(y, cy), true);
}

Ctrl& Ctrl::PlaceLeftZoomed(int x, int cx)
{
    return PlaceLeft(HorzLayoutZoom(x), HorzLayoutZoom(cx));
}

Ctrl& Ctrl::PlaceRightZoomed(int x, int cx)
{
    return PlaceRight(HorzLayoutZoom(x), HorzLayoutZoom(cx));
}

Ctrl& Ctrl::StretchHorzZoomed(int l, int r)
{
    return StretchHorz(HorzLayoutZoom(l), HorzLayoutZoom(r));
}

Ctrl& Ctrl::PlaceHorzCenterZoomed(int cx, int delta)
{
    return PlaceHorzCenter(HorzLayoutZoom(cx), HorzLayoutZoom(delta));
}

Ctrl& Ctrl::PlaceTopZoomed(int y, int cy)
{
    return PlaceTop(VertLayoutZoom(y), VertLayoutZoom(cy));
}

Ctrl& Ctrl::PlaceBottomZoomed(int y, int cy)
{
    return PlaceBottom(VertLayoutZoom(y), VertLayoutZoom(cy));
}

Ctrl& Ctrl::StretchVertZoomed(int t, int b)
{
    return StretchVert(VertLayoutZoom(t), VertLayoutZoom(b));
}

Ctrl& Ctrl::PlaceVertCenterZoomed(int cy, int delta)
{
    return PlaceVertCenter(VertLayoutZoom(cy), VertLayoutZoom(delta));
}

// The window already is where r says; the rectangle and the layout inside follow it.
void Ctrl::SyncWindowRect(const Rect& r)
{
    hpos_ = AxisPos::Leading(r.left, r.GetWidth());
    vpos_ = AxisPos::Leading(r.top, r.GetHeight());
    inframe_ = false;
    UpdateRect();
}

}
