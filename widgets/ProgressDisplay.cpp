// The status-bar progress display: the sunken rings, a light-edged blue fill and the paper after it.
#include "widgets/ProgressDisplay.h"

#include "widgets/BorderFrame.h"

#include "draw/DrawFrames.h"
#include "draw/LookVars.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

ProgressDisplayCls::~ProgressDisplayCls() {}

void ProgressDisplayCls::PaintValue(Draw& w, const Rect& r0, const Value& v, Color, Color,
                                    dword) const
{
    Rect r(r0.left, r0.top + 1, r0.right, r0.bottom - 1);
    DrawBorderRings(w, r, SunkenBorder());
    r.Deflate(2);
    int cx = r.GetWidth();
    int cy = r.GetHeight();
    // Clamped as a double first: a total of 0 upstream gives infinities or NaN, which no int holds.
    double d = v.ToDouble();
    d = d >= 0 ? (d > 1000 ? 1000 : d) : 0;
    int p = Clamp(int(d * cx / 1000), 0, cx);
    if (p > 0) {
        w.FillRect(r.left, r.top, 1, cy, LookLight());
        w.FillRect(r.left + 1, r.top, p - 1, 1, LookLight());
        w.FillRect(r.left + 1, r.bottom - 1, p - 1, 1, LookLight());
        w.FillRect(r.left + p - 1, r.top + 1, 1, cy - 1, LookLight());
        w.FillRect(r.left + 1, r.top + 1, p - 1, cy - 2, Color(0, 0, 255));
    }
    w.FillRect(r.left + p, r.top, cx - p, cy, LookPaper());
}

const Display& ProgressBarDisplay()
{
    static ProgressDisplayCls display;
    return display;
}

}
