// ZoomRatio: the one rational scale from document units (1/600 inch, "dots") to the units of a
// drawing target, and the process-wide screen zoom of rich text. Unlike a floating-point factor it
// keeps the exact rational: the product is formed in 64 bits and truncated toward zero, so a
// negative length shrinks toward 0 as a positive one does, a result past the int range saturates at
// its end instead of wrapping, and a zero divisor gives 0 instead of a fault.
#pragma once

#include "foundation/Rect.h"

namespace Jov {

struct ZoomRatio {
    int m;   // multiplier
    int d;   // divisor

    ZoomRatio() : m(1), d(1) {}
    ZoomRatio(int m, int d) : m(m), d(d) {}

    // v * m / d, saturated to the int range; 0 when d is 0.
    int Apply(int v) const;
};

// The inverse scale, v * d / m, saturated to the int range; 0 when m is 0.
int DivideByZoom(int v, ZoomRatio z);
// For a positive ratio the least document place whose zoomed place is v or more, saturated: Apply
// truncates, so a place less than a unit past DivideByZoom(v) still lands on v - 1. DivideByZoom
// for any other ratio.
int DivideByZoomUp(int v, ZoomRatio z);
// The target width of a rule or border: 0 stays 0, any other width is at least 1, so a line that
// exists never vanishes at small zooms.
int ZoomLineWidth(ZoomRatio z, int width);

// Layout rectangles and sizes on the target: every side or component scaled by m/d as Apply does.
void ZoomRect(Rect& r, int m, int d);
Size operator*(ZoomRatio z, Size s);

// 96/600 (dots to 96-dpi pixels) until the widget core sets it from its layout zoom at start-up.
ZoomRatio GetRichTextScreenZoom();
void      SetRichTextScreenZoom(int m, int d);

}
