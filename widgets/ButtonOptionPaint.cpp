#include "widgets/ButtonOption.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"

namespace Jov {

void ButtonOption::Paint(Draw& w)
{
    Size sz = GetSize();
    int j = value_ ? 2 : GetVisualState();
    PaintLook(w, Rect(0, 0, sz.cx, sz.cy), style_->look[j]);
    // FIXME: the label (LabelPainter) and the focus dots (DrawFocusDots) are missing.
}

}
