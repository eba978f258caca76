// Displays of QTF values for lists and cells: the value's text is QTF, painted in the ink given and
// scaled to the screen zoom on every call (nothing is cached). Sizes take the width the text wants or
// the width offered; a requested height is never honoured.
#pragma once

#include "draw/Display.h"

namespace Jov {

class QTFDisplayCls : public Display {
public:
    // The paper, then the text from the top of r, clipped to it; style is not used.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    // The natural width by the laid-out height at it.
    Size PreferredSize(const Value& v) const override;
    // (cx, the height at width cx) when only a positive width is given; else the preferred size.
    Size ScaledSize(const Value& v, int cx, int cy) const override;
};

// The same, the text centred vertically; a text taller than r starts at its top.
class QTFDisplayCCls : public QTFDisplayCls {
public:
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
};

const Display& GetQTFDisplay();
const Display& GetQTFDisplayCentered();

}
