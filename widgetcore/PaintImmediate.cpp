// Painting outside WM_PAINT: making a control's pending invalid areas appear at once, and painting a
// control as its window shows it into another drawing.
#include "PaintInternal.h"
#include "RectHelpers.h"

namespace Jov {

// r in this control's own coordinates.
void Ctrl::PaintAreaNow(const Rect& r)
{
    if (!parent_) {
        FlushWindowScrolls();
        PaintNow(r);
    }
    else {
        Rect area = r + GetRect().TopLeft();
        Ctrl* top = parent_->ClipByAncestors(area, inframe_);
        top->FlushWindowScrolls();
        top->PaintNow(area);
    }
    SyncCaret();
}

void Ctrl::FlushPaint()
{
    if (parent_) {
        PaintAreaNow(SizeRect(GetRect().GetSize()));
        return;
    }
    if (IsOpen()) {
        FlushWindowScrolls();
        WndUpdate();
    }
    SyncCaret();
}

// Only a GDI target can take the window's painting; any other drawing receives nothing.
void Ctrl::DrawCtrl(Draw& w, int x, int y)
{
    if (!AsSystemDraw(w))
        return;
    if (!parent_) {
        DrawTopCtrl(w, x, y);
        return;
    }
    Rect r = GetRect();
    Ctrl* top = parent_->ClipByAncestors(r, inframe_);
    w.ClipTo(x, y, r.GetWidth(), r.GetHeight());
    w.MoveOrigin(Point(x, y) - r.TopLeft());
    top->PaintWindowArea(w, r);
    w.Restore();
    w.Restore();
}

void Ctrl::DrawTopCtrl(Draw& w, int x, int y)
{
    if (!AsSystemDraw(w))
        return;
    w.MoveOrigin(x, y);
    PaintWindowArea(w, SizeRect(GetRect().GetSize()));
    w.Restore();
}

}
