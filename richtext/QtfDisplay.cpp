#include "QtfDisplay.h"
#include "PlainOrRichText.h"

#include "foundation/NumberFormat.h"

#include <algorithm>

namespace Jov {

namespace {

const ZoomRatio ONE(1, 1);

// The value's text with the ink as its opening colour; the bracket is left open, so the whole text
// takes it. A Null ink is black.
RichText InkedText(const Value& v, Color ink)
{
    String qtf;
    qtf << "[@(" << ink.GetRed() << "." << ink.GetGreen() << "." << ink.GetBlue() << ") " << v.ToText();
    return ParseScreenQtf(qtf);
}

// Strings as they are, any other value by its text form rather than read as a String it is not.
RichText MeasuredText(const Value& v)
{
    return ParseScreenQtf(IsStringValue(v) ? v.ToString() : v.ToText());
}

void PaintInked(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, bool centred)
{
    RichText text = InkedText(v, ink);
    w.FillRect(r, paper);
    // Painted also when nothing of r shows: the clip answers for what reaches the target.
    w.ClipAndMove(r);
    int y = 0;
    if (centred)
        y = std::max((r.GetHeight() - text.GetHeight(ONE, r.GetWidth())) / 2, 0);
    text.Paint(ONE, w, 0, y, r.GetWidth());
    w.Restore();
}

}

void QTFDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    PaintInked(w, r, v, ink, paper, false);
}

Size QTFDisplayCls::PreferredSize(const Value& v) const
{
    RichText text = MeasuredText(v);
    int cx = text.GetWidth();
    return Size(cx, text.GetHeight(ONE, cx));
}

Size QTFDisplayCls::ScaledSize(const Value& v, int cx, int cy) const
{
    if (cy != 0 || cx <= 0)
        return PreferredSize(v);
    return Size(cx, MeasuredText(v).GetHeight(ONE, cx));
}

void QTFDisplayCCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    PaintInked(w, r, v, ink, paper, true);
}

const Display& GetQTFDisplay()
{
    static QTFDisplayCls display;
    return display;
}

const Display& GetQTFDisplayCentered()
{
    static QTFDisplayCCls display;
    return display;
}

}
