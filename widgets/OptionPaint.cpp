#include "widgets/Option.h"

#include "draw/CtrlsImg.h"
#include "draw/DrawInterface.h"

#include <algorithm>

namespace Jov {

void Option::Paint(Draw& w)
{
    // FIXME: the label and the focus dots wait for MeasurePlainOrRichText, DrawPlainOrRichText and
    // DrawFocusDots; the box is placed as without a label until then.
    Size sz = GetSize();
    Size box = CtrlsImg::O0().GetSize();
    w.PutImage((sz.cx - box.cx) / 2, (sz.cy - box.cy) / 2,
               CtrlsImg::Get(GetImageGroup() + GetVisualState()));
}

Size Option::GetMinSize() const
{
    // FIXME: the label width (MeasurePlainOrRichText) is missing.
    Size box = CtrlsImg::O0().GetSize();
    return AddFrameSize(box.cx, std::max(DefaultFont().CellHeight(), box.cy) + 2);
}

}
