// Painting an area of a top-level control's window. Painting starts at the deepest control whose
// opaque part covers the whole area, so the ancestors' backgrounds under it are never painted, and
// goes through back buffers as the control's mode and the whole-window switch say.
#include "Paint.h"
#include "PaintInternal.h"
#include "RectHelpers.h"
#include "Win32Layer.h"

#include "draw/ImageCache.h"
#include "foundation/Panic.h"

namespace Jov {

void Ctrl::PaintWindowArea(Draw& w, const Rect& r)
{
    if (IsPanicking())
        return;
    for (Ctrl* c = this; c;) {
        c->fullrefresh_ = false;
        // Depth first through the whole tree below this control.
        if (c->firstchild_)
            c = c->firstchild_;
        else {
            while (c != this && !c->next_)
                c = c->parent_;
            c = c == this ? nullptr : c->next_;
        }
    }
    Point screen = GetScreenRect().TopLeft();
    if (Ctrl* opaque = FindOpaqueChild(r + screen)) {
        Point offset = opaque->GetScreenRect().TopLeft() - screen;
        w.MoveOrigin(offset);
        opaque->PaintCtrlWithChildren(w, r - offset, backpaint_);
        w.Restore();
    }
    else
        PaintCtrlWithChildren(w, r, backpaint_);
    NewImageCacheGeneration();
}

// A later child that overlaps the area may need what lies below it, so it sends the search back to
// this control. That holds for a child reaching outside the view as well: its visible part is
// painted over whatever lies beneath.
Ctrl* Ctrl::FindOpaqueChild(const Rect& s)
{
    Ctrl* found = nullptr;
    Rect view = GetScreenView();
    for (Ctrl* q = firstchild_; q; q = q->next_) {
        if (q->IsVisible()) {
            Rect qr = q->GetScreenRect();
            Rect qview = q->GetScreenView();
            if (!view.Contains(qr)) {
                if ((qr & view).Intersects(s))
                    found = nullptr;
            }
            else if ((q->GetOpaqueRect() + qview.TopLeft()).Contains(s)) {
                Ctrl* deeper = q->FindOpaqueChild(s);
                found = deeper ? deeper : q;
            }
            else if (qview.Contains(s))
                found = q->FindOpaqueChild(s);
            else if (qr.Intersects(s))
                found = nullptr;
        }
        if (q->parent_ != this)
            break;
    }
    return found;
}

void Ctrl::PaintCtrlWithChildren(Draw& w, const Rect& r, int mode)
{
    SystemDraw* sw = AsSystemDraw(w);
    bool whole = mode == 1 || (IsWholeWindowBuffering() && !clipchildren_);
    if (!sw || (mode == 0 && !whole)) {
        PaintFramesAndView(w, r);
        return;
    }
    if (whole) {
        FlashPaintArea(w, r, BufferFlashColor());
        BackDraw buffer;
        CreatePaintBuffer(buffer, *sw, r, -r.TopLeft());
        PaintFramesAndView(buffer, r);
        buffer.Put(*sw, r.TopLeft());
        return;
    }
    Vector<Rect> pieces;
    CollectBufferedAreas(pieces, w, SizeRect(GetRect().GetSize()), r);
    for (const Rect& q : pieces) {
        FlashPaintArea(w, q, PieceFlashColor());
        BackDraw buffer;
        CreatePaintBuffer(buffer, *sw, q, -q.TopLeft());
        PaintFramesAndView(buffer, q);
        buffer.Put(*sw, q.TopLeft());
        if (!w.ExcludeRect(q))
            return;
    }
    PaintOpaqueAreas(w, SizeRect(GetRect().GetSize()), r);
}

}
