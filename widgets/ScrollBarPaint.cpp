// Painting of the scroll bar: the page looks span the whole track (or the whole bar) and are cut at
// the middle of the thumb, so one image runs under both page areas; a bar with nothing to scroll
// shows the disabled looks of the two page areas in halves instead.
#include "widgets/ScrollBar.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

void ScrollBar::PaintPart(Draw& w, const Rect& area, int part, int pressed)
{
    const ScrollBarStyle& s = *style_;
    const Value* looks[3] = {
        IsHorz() ? s.hPageBefore : s.vPageBefore,
        IsHorz() ? s.hPageAfter : s.vPageAfter,
        IsHorz() ? s.hThumb : s.vThumb,
    };
    int i = part == pressed ? 2 : part == hotPart_ ? 1 : 0;
    Rect pr = GetPartRect(part);
    if (part == 2) {
        if (thumbSize_ >= s.thumbMin)
            PaintLook(w, pr, looks[2][i]);
        return;
    }
    w.ClipTo(pr);
    PaintLook(w, area, looks[part][i]);
    w.Restore();
}

void ScrollBar::Paint(Draw& w)
{
    Size sz = GetSize();
    const ScrollBarStyle& s = *style_;
    w.FillRect(0, 0, sz.cx, sz.cy, LookPaper());
    Rect area = s.looksAcross ? Rect(Point(0, 0), sz) : GetSliderRect();
    hotPart_ = GetMousePart();
    int pressed = HasCapture() ? pushedPart_ : -1;
    if (prev_.IsShownEnabled()) {
        for (int part = 0; part < 3; part++)
            PaintPart(w, area, part, pressed);
        return;
    }
    const Value& before = IsHorz() ? s.hPageBefore[3] : s.vPageBefore[3];
    const Value& after = IsHorz() ? s.hPageAfter[3] : s.vPageAfter[3];
    if (s.looksAcross) {
        PaintLook(w, Rect(Point(0, 0), area.GetSize()), before);
        return;
    }
    int a = s.arrowSize;
    Size half = area.GetSize();
    if (IsHorz()) {
        PaintLook(w, a, 0, half.cx / 2, sz.cy, before);
        PaintLook(w, half.cx / 2 + a, 0, half.cx - half.cx / 2, sz.cy, after);
    }
    else {
        PaintLook(w, 0, a, sz.cx, half.cy / 2, before);
        PaintLook(w, 0, half.cy / 2 + a, sz.cx, half.cy - half.cy / 2, after);
    }
}

}
