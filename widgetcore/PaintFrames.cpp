// Painting one control with everything in it, back to front: its frames from the outermost in, the
// children living in the frame area, its view, then the children of the view from the lowest to the
// topmost. Each part is painted with the origin at its own top-left corner.
#include "Ctrl.h"
#include "CtrlFrame.h"
#include "RectHelpers.h"

#include "draw/DrawInterface.h"

namespace Jov {

void Ctrl::PaintFramesAndView(Draw& w, const Rect& clip)
{
    Rect whole = SizeRect(GetRect().GetSize());
    Rect area = whole.Inflated(overpaint_);
    if (!visible_ || area.IsEmpty() || clip.IsEmpty() || !area.Intersects(clip))
        return;
    Rect view = whole;
    for (int i = 0; i < frames_.Count(); i++) {
        frames_[i].frame->FramePaint(w, view);
        view = ToRect(frames_[i].view);
    }

    // A transparent control lets the frame-area children show through nothing of its view.
    bool viewExcluded = false;
    for (Ctrl* q = firstchild_; q; q = q->next_) {
        if (q->inframe_ && q->visible_) {
            Rect qr = q->GetRect();
            if (transparent_ && !viewExcluded && qr.Intersects(view)) {
                w.Save();
                w.ExcludeRect(view);
                viewExcluded = true;
            }
            w.MoveOrigin(qr.TopLeft());
            q->PaintFramesAndView(w, clip - qr.TopLeft());
            w.Restore();
        }
        if (q->parent_ != this)
            break;
    }
    if (viewExcluded)
        w.Restore();

    Rect grown = view.Inflated(overpaint_);
    if (!grown.IsEmpty() && grown.Intersects(clip) && w.IsVisible(grown)) {
        w.ClipTo(grown);
        w.MoveOrigin(view.TopLeft());
        Paint(w);
        w.Restore();
        w.Restore();
    }

    bool viewChildren = false;
    for (Ctrl* q = firstchild_; q && !viewChildren; q = q->next_)
        viewChildren = !q->inframe_ && q->visible_;
    if (!viewChildren || view.IsEmpty())
        return;
    w.ClipTo(clip & view);
    for (Ctrl* q = firstchild_; q; q = q->next_) {
        if (!q->inframe_ && q->visible_) {
            Rect qr = q->GetRect();
            Point at = view.TopLeft() + qr.TopLeft();
            Rect qclip = clip - at;
            if (SizeRect(qr.GetSize()).Inflated(overpaint_).Intersects(qclip)) {
                w.MoveOrigin(at);
                q->PaintFramesAndView(w, qclip);
                w.Restore();
            }
        }
        if (q->parent_ != this)
            break;
    }
    w.Restore();
}

}
