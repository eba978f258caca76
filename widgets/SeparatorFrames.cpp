/*
 * Cuts thin margins from a control's rectangle and paints lines or cell borders in them. In each
 * class the three methods must keep to the same numbers: FrameLayout removes the margin,
 * FrameAddSize adds the same amount back to a size, and FramePaint draws inside it. Changing one
 * alone would let the view cover the lines or leave a gap.
 */
#include "widgets/SeparatorFrames.h"

#include "draw/DrawFrames.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

void TopSeparatorFrameCls::FrameLayout(Rect& r)     { r.top += 2; }
void TopSeparatorFrameCls::FrameAddSize(Size& sz)   { sz.cy += 2; }
void TopSeparatorFrameCls::FramePaint(Draw& w, const Rect& r)
{
    // The shadow line is the upper or left one in all four separators, so here the light line
    // touches the view, while at the right and bottom the shadow line does.
    PaintLook(w, r.left, r.top, r.GetWidth(), 1, LookTopSeparatorShadow());
    PaintLook(w, r.left, r.top + 1, r.GetWidth(), 1, LookTopSeparatorLight());
}

void LeftSeparatorFrameCls::FrameLayout(Rect& r)    { r.left += 2; }
void LeftSeparatorFrameCls::FrameAddSize(Size& sz)  { sz.cx += 2; }
void LeftSeparatorFrameCls::FramePaint(Draw& w, const Rect& r)
{
    w.FillRect(r.left, r.top, 1, r.GetHeight(), LookShadow());
    w.FillRect(r.left + 1, r.top, 1, r.GetHeight(), LookLight());
}

void RightSeparatorFrameCls::FrameLayout(Rect& r)   { r.right -= 2; }
void RightSeparatorFrameCls::FrameAddSize(Size& sz) { sz.cx += 2; }
void RightSeparatorFrameCls::FramePaint(Draw& w, const Rect& r)
{
    // The right edge is exclusive: with r.right at 100 the two lines fill columns 98 and 99.
    w.FillRect(r.right - 2, r.top, 1, r.GetHeight(), LookShadow());
    w.FillRect(r.right - 1, r.top, 1, r.GetHeight(), LookLight());
}

void BottomSeparatorFrameCls::FrameLayout(Rect& r)   { r.bottom -= 2; }
void BottomSeparatorFrameCls::FrameAddSize(Size& sz) { sz.cy += 2; }
void BottomSeparatorFrameCls::FramePaint(Draw& w, const Rect& r)
{
    w.FillRect(r.left, r.bottom - 2, r.GetWidth(), 1, LookShadow());
    w.FillRect(r.left, r.bottom - 1, r.GetWidth(), 1, LookLight());
}

// The 3 on the right is the 2-pixel strip plus 1 for the outline. A 60 by 20 frame leaves a view
// of 56 by 18, matching the 4 and 2 in FrameAddSize.
void LeftInfoFrameCls::FrameLayout(Rect& r)   { r.Deflate(1, 1, 3, 1); }
void LeftInfoFrameCls::FrameAddSize(Size& sz) { sz.cx += 4; sz.cy += 2; }
void LeftInfoFrameCls::FramePaint(Draw& w, const Rect& r)
{
    w.FillRect(r.right - 2, r.top, 2, r.GetHeight(), LookFace());
    DrawOutline(w, r.left, r.top, r.GetWidth() - 2, r.GetHeight(), LookShadow(), LookLight());
}

void RightInfoFrameCls::FrameLayout(Rect& r)   { r.Deflate(3, 1, 1, 1); }
void RightInfoFrameCls::FrameAddSize(Size& sz) { sz.cx += 4; sz.cy += 2; }
void RightInfoFrameCls::FramePaint(Draw& w, const Rect& r)
{
    w.FillRect(r.left, r.top, 2, r.GetHeight(), LookFace());
    // Starting 2 further right and being 2 narrower, the outline still ends at r.right.
    DrawOutline(w, r.left + 2, r.top, r.GetWidth() - 2, r.GetHeight(), LookShadow(), LookLight());
}

// Each frame is built on the first call and later calls return the same object, so callers share
// it and must not delete it.
CtrlFrame& TopSeparatorFrame()    { static TopSeparatorFrameCls f; return f; }
CtrlFrame& LeftSeparatorFrame()   { static LeftSeparatorFrameCls f; return f; }
CtrlFrame& RightSeparatorFrame()  { static RightSeparatorFrameCls f; return f; }
CtrlFrame& BottomSeparatorFrame() { static BottomSeparatorFrameCls f; return f; }
CtrlFrame& LeftInfoFrame()        { static LeftInfoFrameCls f; return f; }
CtrlFrame& RightInfoFrame()       { static RightInfoFrameCls f; return f; }

}
