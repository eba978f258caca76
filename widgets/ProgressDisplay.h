// ProgressDisplayCls: a Display that paints a per-mille value (0..1000, a double) as a sunken bar
// filled from the left, the progress part of a status bar. ProgressBarDisplay is the shared one.
#pragma once

#include "draw/Display.h"

namespace Jov {

class ProgressDisplayCls : public Display {
public:
    // Values outside 0..1000 paint as the nearest end; NaN paints as 0.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper,
                    dword style) const override;
    ~ProgressDisplayCls() override;
};

const Display& ProgressBarDisplay();

}
