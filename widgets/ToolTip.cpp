#include "widgets/ToolTip.h"

#include "widgets/BorderFrame.h"

#include "widgetcore/AnimateCtrl.h"

#include "richtext/PlainOrRichText.h"

#include "draw/LookVars.h"

#include <algorithm>
#include <climits>

namespace Jov {

ToolTip::ToolTip()
{
    SetFrame(DarkOutlineFrame());
}

void ToolTip::Paint(Draw& w)
{
    Size sz = GetSize();
    w.FillRect(0, 0, sz.cx, sz.cy, LookInfo());
    DrawPlainOrRichText(w, 2, 2, sz.cx - 4, text_.Begin(), DefaultFont(), LookInfoText(), 0);
}

Size ToolTip::GetMinSize() const
{
    return AddFrameSize(MeasurePlainOrRichText(text_.Begin(), DefaultFont(), INT_MAX) + Size(4, 4));
}

// The right and bottom edges first, so that a tip larger than the work area keeps its top-left
// corner, and with it the start of its text, on the screen.
void ToolTip::ShowAt(Ctrl* owner, Point point, bool animate)
{
    Size sz = GetMinSize();
    Rect area = owner ? owner->GetWorkArea() : GetVirtualWorkArea();
    Point p = point;
    p.x = std::min(p.x, area.right - sz.cx);
    p.y = std::min(p.y, area.bottom - sz.cy);
    p.x = std::max(p.x, area.left);
    p.y = std::max(p.y, area.top);
    Rect r(p, sz);
    bool slide = animate && LookPopUpEffect() == 1;
    SetRect(r.left, r.top, sz.cx, slide ? 1 : sz.cy);
    OpenPopup(owner, true, false, true, false);
    if (animate)
        AnimateCtrl(*this, r, -1);
}

}
