// Frame painting from the Draw primitives: one-pixel outlines, thick frames, bordered rings drawn from
// a table of colour functions, rounded button edges, and the margin arithmetic around them. Every
// line is a FillRect; nothing keeps state.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// The top line (x, y, cx - 1, 1), the left (x, y, 1, cy - 1), the right (x + cx - 1, y, 1, cy) and the
// bottom (x, y + cy - 1, cx, 1), in this order, so the right and bottom lines cover the corners.
void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color left, Color top, Color right, Color bottom);
void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color left_top, Color right_bottom);
void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color color);
void DrawOutline(Draw& w, const Rect& r, Color left, Color top, Color right, Color bottom);
void DrawOutline(Draw& w, const Rect& r, Color left_top, Color right_bottom);
void DrawOutline(Draw& w, const Rect& r, Color color);

// A frame n pixels thick inside the rectangle; a negative n puts a frame of -n pixels around it.
void DrawThickFrame(Draw& w, int x, int y, int cx, int cy, Color color, int n);
void DrawThickFrame(Draw& w, const Rect& r, Color color, int n);

// outer without inner, as four rectangles: above, left, right and below inner.
void FillRectMinusRect(Draw& w, const Rect& outer, const Rect& inner, Color color);

typedef Color (*BorderColorFn)();

// A ring count, then per ring, from the outside in, the functions of its left, top, right and bottom
// colours; they are called at every paint, so that the rings follow the look. The tables of the
// system have at most three rings.
struct BorderColors {
    enum { MAX_RINGS = 4 };
    int           count;
    BorderColorFn rings[MAX_RINGS][4];
};

// Ring i is DrawOutline(x + i, y + i, cx - 2i, cy - 2i) in its colours, while both sides stay
// positive. A null table draws nothing.
void DrawBorderRings(Draw& w, int x, int y, int cx, int cy, const BorderColors* table);
void DrawBorderRings(Draw& w, const Rect& r, const BorderColors* table);
void DrawBorderRings(Draw& w, const Rect& r, const BorderColors* (*table)());

// One edge of r with softened corners: the four corner pixels in the corner colours, two pixels along
// each side blended from the corner towards the side's colour, then the straight sides. Each corner
// colour becomes the blend for the next, inner edge, and r shrinks by 1 on every side.
void DrawRoundedEdge(Draw& w, Rect& r, Color left, Color top, Color right, Color bottom, Color& top_left,
                     Color& top_right, Color& bottom_left, Color& bottom_right);

// The margins m (one per side) taken off, or added to, a rectangle or a size.
void DeflateMargins(Rect& r, const Rect& m);
void DeflateMargins(Size& sz, const Rect& m);
void InflateMargins(Rect& r, const Rect& m);
void InflateMargins(Size& sz, const Rect& m);

}
