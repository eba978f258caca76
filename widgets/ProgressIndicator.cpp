// The progress bar's arithmetic: the filled length or animation phase from pos and total, and the bar
// size of the look in use. Lengths are computed in 64 bits so that direct callers may pass any int.
#include "widgets/ProgressIndicator.h"

#include "widgets/EditField.h"

#include "draw/CtrlsImg.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

#include <algorithm>

namespace Jov {

void ProgressIndicatorStyle::Init()
{
    classic = LookGuiStyle() == 1;
    horzFace = CtrlsImg::PI();
    vertFace = CtrlsImg::VPI();
    horzChunk = CtrlsImg::PIC();
    vertChunk = CtrlsImg::VPIC();
    boundChunk = false;
}

const ProgressIndicatorStyle& ProgressIndicator::DefaultStyle()
{
    static ProgressIndicatorStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

ProgressIndicator::ProgressIndicator()
    : total(0), pos(0), drawnPos(0), showPercent(false), style(&DefaultStyle()), color(Null)
{
    Transparent().WantFocus(false);
}

ProgressIndicator::~ProgressIndicator() {}

ProgressIndicator& ProgressIndicator::SetStyle(const ProgressIndicatorStyle& s)
{
    // Only the address is kept, so the style must outlive the indicator. New margins can change
    // the bar's length, hence the layout pass before the repaint.
    if (style != &s) {
        style = &s;
        Relayout();
        Refresh();
    }
    return *this;
}

bool ProgressIndicator::IsClassic() const
{
    return style->classic || showPercent || !IsNull(color);
}

// BarSize and PaintClassic both take their margins from this look, which keeps the computed length
// in step with the painted area.
const Value& ProgressIndicator::EdgeLook() const
{
    return EditField::DefaultStyle().edge[0];
}

Size ProgressIndicator::BarSize() const
{
    Size sz = GetSize();
    const Value& look = IsClassic() ? EdgeLook() : sz.cx > sz.cy ? style->horzFace : style->vertFace;
    Rect m = LookMargins(look);
    return Size(sz.cx - m.left - m.right, sz.cy - m.top - m.bottom);
}

void ProgressIndicator::SetProgress(int apos, int atotal)
{
    pos = apos;
    total = atotal;
    Size s = BarSize();
    int p;
    if (total > 0) {
        int l = std::max(s.cx, s.cy);
        if (l <= 0)
            l = 1;
        // On a bar 200 long, 30 of 120 gives 50. A position past the total stops at the full
        // length; a negative one stays negative, bounded only to fit an int, and Paint turns it
        // into an empty fill.
        int64 v = std::min(int64(pos) * l / total, int64(l));
        p = int(std::max(v, int64(INT_MIN)));
    }
    else {
        int c = std::max(s.cx, s.cy) & ~7;
        if (c <= 0)
            c = 1;
        // The phase advances one step per 15 ms and runs a quarter past the bar, so the chunk can
        // leave completely: a length of 200 gives 250 phases, or 3.75 seconds a round. The minimum
        // of 1 above keeps the divisor from being zero.
        p = int((ProgressTick() / 15) % dword(c + c / 4));
    }
    if (p != drawnPos) {
        drawnPos = p;
        Refresh();
    }
}

void ProgressIndicator::Layout()
{
    // drawnPos is measured in pixels of the bar, so a new size needs it computed again from the
    // same pos and total.
    SetProgress(pos, total);
}

}
