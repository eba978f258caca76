// Refresh requests: a control marks an area as needing paint, and the request climbs to the
// top-level control, whose window invalidates it. Nothing paints here. A whole-view refresh sets
// fullrefresh, which makes every further whole-view refresh a no-op until the window is painted.
#include "Ctrl.h"
#include "CtrlWindowData.h"
#include "RectHelpers.h"

namespace Jov {

void Ctrl::Refresh()
{
    if (fullrefresh_ || !IsVisible() || !IsOpen())
        return;
    Refresh(SizeRect(GetSize()).Inflated(PaintOverflow()));
    fullrefresh_ = true;
}

void Ctrl::Refresh(const Rect& r)
{
    if (fullrefresh_ || !IsVisible() || !IsOpen())
        return;
    Rect view = GetView();
    RefreshFrame((r + view.TopLeft()) & view.Inflated(PaintOverflow()));
}

void Ctrl::RefreshFrame()
{
    RefreshFrame(SizeRect(GetRect().GetSize()).Inflated(overpaint_));
}

// A child in the frame area passes the area to its parent's whole rectangle; any other child to
// the parent's view, which clips it and drops it while its own whole view is pending.
void Ctrl::RefreshFrame(const Rect& r)
{
    if (!IsOpen() || !IsVisible() || r.IsEmpty())
        return;
    if (top_)
        WndInvalidate(r);
    else if (parent_) {
        Rect q = r + GetRect().TopLeft();
        if (inframe_)
            parent_->RefreshFrame(q);
        else
            parent_->Refresh(q);
    }
}

}
