// Setting a control's per-axis positions: the plain setters and the zoomed forms dialog layouts use.
#include "Ctrl.h"

namespace Jov {

Ctrl& Ctrl::SetPos(AxisPos h, AxisPos v, bool inframe)
{
    if (h == hpos_ && v == vpos_ && inframe == inframe_)
        return *this;
    // FIXME: an open top-level control is moved natively and takes its positions back from the
    // window, and a child of an open tree records its move for the window to repaint; both come
    // with the windows ("Window 2/7"). Until then no control is open, and every control takes the
    // path below.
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
