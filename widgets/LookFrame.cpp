#include "widgets/LookFrame.h"

#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

void LookFrame::Set(const Value& look)
{
    look_ = look;
    look_function_ = nullptr;
}

Value LookFrame::GetLook() const
{
    return look_function_ ? look_function_() : look_;
}

// The margins are fitted to the rectangle, so a field lower than its look's edges still shows a line
// of text.
void LookFrame::FrameLayout(Rect& r)
{
    Rect m = LookMarginsFor(r, GetLook());
    r.Deflate(m.left, m.top, m.right, m.bottom);
}

void LookFrame::FrameAddSize(Size& sz)
{
    Rect m = LookMargins(GetLook());
    sz.cx += m.left + m.right;
    sz.cy += m.top + m.bottom;
}

// Only the look's edge bands are painted: they are the frame, and the view inside them paints itself.
void LookFrame::FramePaint(Draw& w, const Rect& r)
{
    PaintLookEdge(w, r, GetLook());
}

CtrlFrame& ViewEdgeFrame()
{
    static LookFrame f(LookViewEdge);
    return f;
}

}
