/*
 * Shows a resize image and cursor while its window can be sized. Both ask IsActive at the moment
 * of use, so no stored state has to follow the window.
 */
#include "widgets/SizeGrip.h"

#include "draw/CtrlsImg.h"
#include "draw/DrawInterface.h"
#include "draw/LookVars.h"
#include "widgetcore/TopWindow.h"

namespace Jov {

SizeGrip::SizeGrip()
{
    Transparent();
    WantFocus(false);
    PlaceRight(0, 12);
    PlaceBottom(0, 12);
    SetWidth(14);
    RelayoutParent();
}

bool SizeGrip::IsActive() const
{
    // The cast gives null when the top control is of another type, which makes the grip inactive.
    const TopWindow* top = dynamic_cast<const TopWindow*>(GetTopCtrl());
    return top && top->IsSizeable() && !top->IsMaximized();
}

Image SizeGrip::CursorImage(Point, dword)
{
    return IsActive() ? Image::ResizeBottomRightCursor() : Image::ArrowCursor();
}

void SizeGrip::Paint(Draw& w)
{
    Size sz = GetSize();
    // Comes before the activity check, so an opaque grip still fills its background when inactive.
    if (!IsTransparent())
        w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
    if (!IsActive())
        return;
    Image m = CtrlsImg::SizeGrip();
    Size isz = m.GetSize();
    w.PutImage(sz.cx - isz.cx, sz.cy - isz.cy, m);
}

}
