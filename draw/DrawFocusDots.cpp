// The dotted focus rectangle, from the two dot strips of CtrlImg.
#include "ImageTextHelpers.h"

#include "CtrlImg.h"
#include "PartToPaint.h"

namespace Jov {

void DrawFocusDots(Draw& w, int x, int y, int cx, int cy, Color color)
{
    Image h = CtrlImg::focus_h();
    Image v = CtrlImg::focus_v();
    // A strip of width or height 0 would step in place for ever; an empty rectangle shows no dots.
    if (h.GetWidth() <= 0 || v.GetHeight() <= 0 || cx <= 0 || cy <= 0)
        return;
    w.ClipAndMove(x, y, cx, cy);
    // Only the strips along the part that shows are put: a rectangle far larger than the target
    // would otherwise put a strip every 32 pixels of it for the clip to refuse.
    Rect shown = PartToPaint(w, Rect(0, 0, cx, cy));
    for (int64 i = FirstPieceReaching(0, h.GetWidth(), shown.left); i < shown.right; i += h.GetWidth()) {
        w.PutImage(int(i), 0, h, color);
        w.PutImage(int(i), cy - 1, h, color);
    }
    for (int64 j = FirstPieceReaching(0, v.GetHeight(), shown.top); j < shown.bottom; j += v.GetHeight()) {
        w.PutImage(0, int(j), v, color);
        w.PutImage(cx - 1, int(j), v, color);
    }
    w.Restore();
}

void DrawFocusDots(Draw& w, const Rect& r, Color color)
{
    DrawFocusDots(w, r.left, r.top, r.GetWidth(), r.GetHeight(), color);
}

}
