// The dotted focus rectangle, from the two dot strips of CtrlImg.
#include "ImageTextHelpers.h"

#include "CtrlImg.h"

namespace Jov {

void DrawFocusDots(Draw& w, int x, int y, int cx, int cy, Color color)
{
    Image h = CtrlImg::focus_h();
    Image v = CtrlImg::focus_v();
    // A strip of width or height 0 would step in place for ever.
    if (h.GetWidth() <= 0 || v.GetHeight() <= 0)
        return;
    w.ClipAndMove(x, y, cx, cy);
    for (int64 i = 0; i < cx; i += h.GetWidth()) {
        w.PutImage(int(i), 0, h, color);
        w.PutImage(int(i), cy - 1, h, color);
    }
    for (int64 j = 0; j < cy; j += v.GetHeight()) {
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
