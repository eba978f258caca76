// MultiButtonFrame: the MultiButton part placed over the whole frame area of the control it frames,
// whose view is then cut down to the value rectangle. The part never takes the focus: the framed
// control keeps it, and the part's active edge follows that control.
#include "widgets/MultiButton.h"

namespace Jov {

bool MultiButtonFrame::IsFrame() const
{
    return true;
}

void MultiButtonFrame::FrameLayout(Rect& r)
{
    SetFrameRect(r);
    ValueRect(r);
}

void MultiButtonFrame::FrameAddSize(Size& sz)
{
    Rect r(0, 0, 100, 100);
    ValueRect(r);
    sz.cx += 100 - r.GetWidth();
    sz.cy += 100 - r.GetHeight();
}

void MultiButtonFrame::FrameAdd(Ctrl& parent)
{
    parent.AddChild(this);
    WantFocus(false);
}

void MultiButtonFrame::FrameRemove()
{
    Detach();
}

void MultiButtonFrame::AddTo(Ctrl& control)
{
    control.SetFrame(0, MultiButtonNullFrame());
    control.AddFrame(*this);
}

}
