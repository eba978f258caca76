// DialogBackground: the display top-level windows paint their view with, the dialog face colour of
// the look. It ignores the value and the colours it is given, so a window's background item needs no
// value; one shared instance (StaticInstance<DialogBackground>()) serves every window.
#pragma once

#include "draw/Display.h"

namespace Jov {

class DialogBackground : public Display {
public:
    // Fills the rectangle with LookFace().
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
};

}
