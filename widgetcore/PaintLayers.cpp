// Painting in layers (mode 2): the areas where something shows through a control (transparent
// controls, frames, overflow) are collected and painted through back buffers; everything else is
// painted directly, the opaque views topmost first, each cut out of the clip once painted, so that no
// pixel is painted twice.
#include "Paint.h"
#include "PaintInternal.h"

namespace Jov {

static int64 AreaOf(const Rect& r)
{
    return int64(r.GetWidth()) * r.GetHeight();
}

// Merging keeps the number of buffers small where the union wastes little.
void MergeRectIntoList(Vector<Rect>& list, const Rect& r)
{
    if (r.IsEmpty())
        return;
    for (Rect& e : list) {
        Rect u = r | e;
        int64 area = AreaOf(u);
        if (area < 2 * (AreaOf(r) + AreaOf(e)) || area <= 15999) {
            e = u;
            return;
        }
    }
    list.Add(r);
}

// cr is this control's rectangle in w's coordinates.
void Ctrl::CollectBufferedAreas(Vector<Rect>& list, Draw& w, Rect cr, const Rect& clip)
{
    Point vo = cr.TopLeft() + GetView().TopLeft();
    Point fo = cr.TopLeft();
    cr.Inflate(overpaint_);
    Rect u = GetUnpaintedRect();
    if (u.IsEmpty())
        u = GetOpaqueRect();
    u += vo;
    if (!visible_ || cr.IsEmpty() || !cr.Intersects(clip) || !w.IsVisible(cr))
        return;
    if (u.IsEmpty()) {
        // Its children are painted inside that buffer with it.
        MergeRectIntoList(list, cr & clip);
        return;
    }
    if (u != cr) {
        const Rect strips[] = {
            Rect(cr.left, cr.top, u.left, cr.bottom),
            Rect(u.right, cr.top, cr.right, cr.bottom),
            Rect(u.left, cr.top, u.right, u.top),
            Rect(u.left, u.bottom, u.right, cr.bottom),
        };
        for (const Rect& s : strips)
            MergeRectIntoList(list, s & clip);
    }
    for (Ctrl* q = firstchild_; q; q = q->next_) {
        Rect qr = q->GetRect() + (q->inframe_ ? fo : vo);
        if (qr.Intersects(clip))
            q->CollectBufferedAreas(list, w, qr, clip);
        if (q->parent_ != this)
            break;
    }
}

// cr is this control's rectangle in w's coordinates; false once nothing of the clip is left.
bool Ctrl::PaintOpaqueAreas(Draw& w, Rect cr, const Rect& clip)
{
    if (!visible_ || cr.IsEmpty() || !cr.Intersects(clip) || !w.IsVisible(cr))
        return true;
    Rect view = GetView();
    Point vo = cr.TopLeft() + view.TopLeft();
    Rect vr = (view + cr.TopLeft()) & clip;
    for (Ctrl* q = lastchild_; q; q = q->prev_) {
        bool more = q->inframe_ ? q->PaintOpaqueAreas(w, q->GetRect() + cr.TopLeft(), clip)
                                : q->PaintOpaqueAreas(w, q->GetRect() + vo, vr);
        if (!more)
            return false;
        if (q->parent_ != this)
            break;
    }
    Rect q = (GetOpaqueRect() + vo) & clip;
    if (q.IsEmpty())
        return true;
    SystemDraw* sw = AsSystemDraw(w);
    if (backpaint_ == 1 && sw && !dynamic_cast<BackDraw*>(&w)) {
        FlashPaintArea(w, q, BufferFlashColor());
        BackDraw buffer;
        CreatePaintBuffer(buffer, *sw, q, vo - q.TopLeft());
        Paint(buffer);
        buffer.Put(*sw, q.TopLeft());
    }
    else {
        w.ClipTo(q);
        FlashPaintArea(w, q, DirectFlashColor());
        w.MoveOrigin(vo);
        Paint(w);
        w.Restore();
        w.Restore();
    }
    return w.ExcludeRect(q);
}

}
