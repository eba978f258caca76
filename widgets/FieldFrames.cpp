/*
 * Reserves room for the edges of value-entry controls and paints them. The state-following frame
 * chooses one of its owner's four looks at each paint, from the control's enabled and focus state
 * and the hover flag, while its margins come from the first look alone. The two themed frames are
 * plain outlines, where layout, added size and painting have to agree on one thickness.
 */
#include "widgets/FieldFrames.h"

#include "draw/DrawFrames.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "widgets/BorderFrame.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

void ActiveEdgeFrame::Set(Ctrl& control, const Value* edge, bool active)
{
    edge_ = edge;
    ctrl_ = active ? &control : nullptr;
}

int ActiveEdgeFrame::GetLookIndex() const
{
    if (!ctrl_)
        return 0;
    // The order of the tests is the precedence: a disabled control under the mouse gives 3, a
    // focused one under the mouse gives 2.
    if (!ctrl_->IsEnabled())
        return 3;
    if (ctrl_->HasFocus())
        return 2;
    return mouseover_ ? 1 : 0;
}

Value ActiveEdgeFrame::NormalLook() const
{
    return edge_ ? edge_[0] : Value();
}

// Every state shares the normal look's margins, so a change of state repaints without relayout.
void ActiveEdgeFrame::FrameLayout(Rect& r)
{
    Rect m = LookMarginsFor(r, NormalLook());
    r.Deflate(m.left, m.top, m.right, m.bottom);
}

void ActiveEdgeFrame::FrameAddSize(Size& sz)
{
    Rect m = LookMargins(NormalLook());
    sz.cx += m.left + m.right;
    sz.cy += m.top + m.bottom;
}

void ActiveEdgeFrame::FramePaint(Draw& w, const Rect& r)
{
    if (edge_)
        PaintLookEdge(w, r, edge_[GetLookIndex()]);
}

void XPFieldFrameCls::FrameLayout(Rect& r)   { r.Deflate(2); }
void XPFieldFrameCls::FrameAddSize(Size& sz) { sz.cx += 4; sz.cy += 4; }
void XPFieldFrameCls::FramePaint(Draw& w, const Rect& r)
{
    DrawOutline(w, r, LookFieldFrame());
    // Deflate changes the rectangle it is called on, so the inner ring works on a copy.
    DrawOutline(w, Rect(r).Deflate(1), LookPaper());
}

void XPEditFieldFrameCls::FrameLayout(Rect& r)   { r.Deflate(1); }
void XPEditFieldFrameCls::FrameAddSize(Size& sz) { sz.cx += 2; sz.cy += 2; }
void XPEditFieldFrameCls::FramePaint(Draw& w, const Rect& r)
{
    DrawOutline(w, r, LookFieldFrame());
}

CtrlFrame& XPFieldFrame()     { static XPFieldFrameCls f; return f; }
CtrlFrame& XPEditFieldFrame() { static XPEditFieldFrameCls f; return f; }

CtrlFrame& DefaultFieldFrame()
{
    return LookGuiStyle() < 2 ? SunkenFrame() : XPFieldFrame();
}

}
