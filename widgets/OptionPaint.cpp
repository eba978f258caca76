// Painting of options: the box (or switch) image of the value's group and the visual state, the
// label beside it, and the focus dots around the label.
#include "widgets/Option.h"

#include "richtext/PlainOrRichText.h"

#include "draw/CtrlsImg.h"
#include "draw/DrawInterface.h"
#include "draw/ImageTextHelpers.h"
#include "draw/LookVars.h"

#include <algorithm>
#include <climits>

namespace Jov {

void Option::Paint(Draw& w)
{
    Size sz = GetSize();
    if (!IsTransparent())
        w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
    Size box = CtrlsImg::O0().GetSize();
    String label = GetLabel();
    Font font = GetFont();
    Size ts;
    int ty = 0;
    Point at = Point((sz.cx - box.cx) / 2, (sz.cy - box.cy) / 2);
    if (showlabel_) {
        ts = MeasurePlainOrRichText(label.Begin(), font, INT_MAX);
        ty = (sz.cy - ts.cy) / 2;
        at = Point(0, ty + (ts.cy - box.cy) / 2);
    }
    w.PutImage(at.x, at.y, CtrlsImg::Get(GetImageGroup() + GetVisualState()));
    if (showlabel_) {
        Color ink = IsShownEnabled() && IsEditable() ? LookLabelText() : LookDisabledText();
        DrawPlainOrRichText(w, box.cx + 4, ty, ts.cx, label.Begin(), font, ink,
                            GetAccessKey() && AccessKeysVisible() ? GetAccessKey() : 0);
    }
    if (HasFocus())
        DrawFocusDots(w, Rect(box.cx + 2, ty - 1, box.cx + ts.cx + 5, ty + ts.cy + 1) &
                             Rect(0, 0, sz.cx, sz.cy), LookText());
}

// The label is measured in the default font, not in the option's own.
Size Option::GetMinSize() const
{
    Size box = CtrlsImg::O0().GetSize();
    int cx = box.cx;
    if (showlabel_)
        cx += MeasurePlainOrRichText(GetLabel().Begin(), DefaultFont(), INT_MAX).cx + 4;
    return AddFrameSize(cx, std::max(DefaultFont().CellHeight(), box.cy) + 2);
}

}
