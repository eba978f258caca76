/*
 * Supplies the do-nothing frame hooks, the shared null frame and four edge helpers that a layout
 * can call in turn: each takes its strip from the rectangle, so the next call sees only what is
 * left and the call order decides which control gets a corner.
 */
#include "CtrlFrame.h"
#include "Ctrl.h"

#include "foundation/Singleton.h"

namespace Jov {

void CtrlFrame::FramePaint(Draw&, const Rect&) {}
void CtrlFrame::FrameAdd(Ctrl&) {}
void CtrlFrame::FrameRemove() {}

int CtrlFrame::FramePaintOverflow() const
{
    return 0;
}

CtrlFrame& NullFrame()
{
    return StaticInstance<NullFrameClass>();
}

static int Thickness(Ctrl* c, int n)
{
    return c->IsShown() ? n : 0;
}

void PlaceFrameTop(Rect& r, Ctrl* c, int cy)
{
    if (!c)
        return;
    cy = Thickness(c, cy);
    c->SetFrameRect(r.left, r.top, r.GetWidth(), cy);
    r.top += cy;
}

void PlaceFrameBottom(Rect& r, Ctrl* c, int cy)
{
    if (!c)
        return;
    // With r.bottom 100 and cy 20 the control starts at 80, and r then ends there.
    cy = Thickness(c, cy);
    c->SetFrameRect(r.left, r.bottom - cy, r.GetWidth(), cy);
    r.bottom -= cy;
}

void PlaceFrameLeft(Rect& r, Ctrl* c, int cx)
{
    if (!c)
        return;
    cx = Thickness(c, cx);
    c->SetFrameRect(r.left, r.top, cx, r.GetHeight());
    r.left += cx;
}

void PlaceFrameRight(Rect& r, Ctrl* c, int cx)
{
    if (!c)
        return;
    cx = Thickness(c, cx);
    c->SetFrameRect(r.right - cx, r.top, cx, r.GetHeight());
    r.right -= cx;
}

}
