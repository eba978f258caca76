/*
 * Paints borders as plain filled rectangles: one-pixel outlines, thick frames, nested rings,
 * rounded edges and the area between two rectangles, and adjusts rectangles and sizes by margins.
 * The outline overloads all end in the one with four colours, which border rings also use once per
 * ring. Outlines and thick frames send their sides through a helper that calculates in 64 bits,
 * while the other shapes fill directly in int coordinates. Rounded edges keep their progress in
 * the caller's rectangle and corner colours, so successive calls paint successive rings inward.
 */
#include "DrawFrames.h"

#include "ColorMix.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

bool InIntRange(int64 v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

// A piece of a frame placed in 64 bits, so that a frame near the end of the int range does not wrap
// round it (the target finds the far side of a rectangle in 64 bits itself). A piece that starts past
// the range is drawn from an origin moved to its corner, for a target whose origin lies near the
// range's end shows places past it; one wider or taller than an int goes out in parts.
void FillPiece(Draw& w, int64 x, int64 y, int64 cx, int64 cy, Color color)
{
    // The usual case goes straight to the target, even with an empty or negative size; only the
    // paths below test for that.
    if (InIntRange(x) && InIntRange(y) && InIntRange(cx) && InIntRange(cy)) {
        w.FillRect(int(x), int(y), int(cx), int(cy), color);
        return;
    }
    if (cx <= 0 || cy <= 0)
        return;
    // Each part is at most INT_MAX on a side, so the recursive calls skip this branch and go on to
    // place their part.
    if (cx > INT_MAX || cy > INT_MAX) {
        for (int64 left = 0; left < cx; left += INT_MAX)
            for (int64 top = 0; top < cy; top += INT_MAX)
                FillPiece(w, x + left, y + top, std::min<int64>(cx - left, INT_MAX),
                          std::min<int64>(cy - top, INT_MAX), color);
        return;
    }
    // The origin takes as much of the offset as an int holds and the recursion places the rest: x
    // = INT_MAX + 10 moves by INT_MAX and leaves 10.
    int dx = int(std::clamp<int64>(x, INT_MIN, INT_MAX)), dy = int(std::clamp<int64>(y, INT_MIN, INT_MAX));
    w.MoveOrigin(dx, dy);
    FillPiece(w, x - dx, y - dy, cx, cy, color);
    // Undoes the one MoveOrigin above; nested calls have already undone their own.
    w.Restore();
}

}

void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color left, Color top, Color right, Color bottom)
{
    // The order decides the corners: left repaints the top-left pixel after top, and bottom
    // repaints the bottom-right one after right. The top-right pixel belongs to right and the
    // bottom-left one to bottom. For 10 by 5 at (0, 0), top covers x 0..8, left y 0..3, right y
    // 0..4 and bottom x 0..9.
    FillPiece(w, x, y, int64(cx) - 1, 1, top);
    FillPiece(w, x, y, 1, int64(cy) - 1, left);
    FillPiece(w, int64(x) + cx - 1, y, 1, cy, right);
    FillPiece(w, x, int64(y) + cy - 1, cx, 1, bottom);
}

void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color left_top, Color right_bottom)
{
    DrawOutline(w, x, y, cx, cy, left_top, left_top, right_bottom, right_bottom);
}

void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color color)
{
    DrawOutline(w, x, y, cx, cy, color, color, color, color);
}

void DrawOutline(Draw& w, const Rect& r, Color left, Color top, Color right, Color bottom)
{
    DrawOutline(w, r.left, r.top, r.GetWidth(), r.GetHeight(), left, top, right, bottom);
}

void DrawOutline(Draw& w, const Rect& r, Color left_top, Color right_bottom)
{
    DrawOutline(w, r.left, r.top, r.GetWidth(), r.GetHeight(), left_top, left_top, right_bottom, right_bottom);
}

void DrawOutline(Draw& w, const Rect& r, Color color)
{
    DrawOutline(w, r.left, r.top, r.GetWidth(), r.GetHeight(), color, color, color, color);
}

void DrawThickFrame(Draw& w, int x, int y, int cx, int cy, Color color, int n)
{
    int64 left = x, top = y, width = cx, height = cy, thick = n;
    // A negative n grows the frame outward: n = -2 on 10 by 10 at (0, 0) becomes 14 by 14 at (-2,
    // -2) with thickness 2. Working in 64 bits lets even INT_MIN be negated.
    if (thick < 0) {
        left += thick;
        top += thick;
        width -= 2 * thick;
        height -= 2 * thick;
        thick = -thick;
    }
    // The top takes the full width, the sides run below it to the bottom edge, and the bottom
    // fills only the gap between them. With both dimensions at least twice the thickness no pixel
    // is filled twice, which matters for InvertColor.
    FillPiece(w, left, top, width, thick, color);
    FillPiece(w, left, top + thick, thick, height - thick, color);
    FillPiece(w, left + width - thick, top + thick, thick, height - thick, color);
    FillPiece(w, left + thick, top + height - thick, width - 2 * thick, thick, color);
}

void DrawThickFrame(Draw& w, const Rect& r, Color color, int n)
{
    DrawThickFrame(w, r.left, r.top, r.GetWidth(), r.GetHeight(), color, n);
}

void FillRectMinusRect(Draw& w, const Rect& outer, const Rect& inner, Color color)
{
    // The top and bottom strips span the outer width and the side strips only the inner height, so
    // they do not overlap. This relies on inner lying within outer.
    w.FillRect(Rect(outer.left, outer.top, outer.right, inner.top), color);
    w.FillRect(Rect(outer.left, inner.top, inner.left, inner.bottom), color);
    w.FillRect(Rect(inner.right, inner.top, outer.right, inner.bottom), color);
    w.FillRect(Rect(outer.left, inner.bottom, outer.right, outer.bottom), color);
}

void DrawBorderRings(Draw& w, int x, int y, int cx, int cy, const BorderColors* table)
{
    if (!table)
        return;
    // Ring i is inset by i on every side, and the loop stops once nothing is left: a 5 by 5
    // rectangle takes rings of 5, 3 and 1 at most.
    for (int i = 0; i < table->count && i < BorderColors::MAX_RINGS && cx - 2 * i > 0 && cy - 2 * i > 0; i++) {
        const BorderColorFn* ring = table->rings[i];
        // A ring's functions are ordered left, top, right, bottom, and are called at each paint,
        // so they give the colours of that moment.
        DrawOutline(w, x + i, y + i, cx - 2 * i, cy - 2 * i, ring[0](), ring[1](), ring[2](), ring[3]());
    }
}

void DrawBorderRings(Draw& w, const Rect& r, const BorderColors* table)
{
    DrawBorderRings(w, r.left, r.top, r.GetWidth(), r.GetHeight(), table);
}

void DrawBorderRings(Draw& w, const Rect& r, const BorderColors* (*table)())
{
    // The table function may return null, in which case nothing is drawn.
    DrawBorderRings(w, r, table());
}

namespace {

// One corner of a rounded edge: the pixel at (x, y), the horizontal side running from it by dx, the
// vertical one by dy.
void SoftenCorner(Draw& w, int x, int y, int dx, int dy, Color horizontal, Color vertical, Color& corner)
{
    // The two pixels next to the corner lean towards their side's colour and the next two lean
    // further. With corner 0 and side 255, the channel goes 0, 160, 207 and then the full 255 of
    // the straight run.
    Color e = BlendColors(corner, horizontal, 160);
    Color f = BlendColors(corner, vertical, 160);
    w.FillRect(x + dx, y, 1, 1, e);
    w.FillRect(x, y + dy, 1, 1, f);
    w.FillRect(x + 2 * dx, y, 1, 1, BlendColors(e, horizontal, 128));
    w.FillRect(x, y + 2 * dy, 1, 1, BlendColors(f, vertical, 128));
    // The corner argument is also a result: the mix of both neighbours, meant for the corner pixel
    // of the next ring inward.
    corner = BlendColors(e, f, 128);
}

}

void DrawRoundedEdge(Draw& w, Rect& r, Color left, Color top, Color right, Color bottom, Color& top_left,
                     Color& top_right, Color& bottom_left, Color& bottom_right)
{
    int x0 = r.left, y0 = r.top, x1 = r.right - 1, y1 = r.bottom - 1;
    // The corner pixels need the incoming colours, so they are painted before SoftenCorner
    // replaces them.
    w.FillRect(x0, y0, 1, 1, top_left);
    w.FillRect(x1, y0, 1, 1, top_right);
    w.FillRect(x0, y1, 1, 1, bottom_left);
    w.FillRect(x1, y1, 1, 1, bottom_right);
    SoftenCorner(w, x0, y0, 1, 1, top, left, top_left);
    SoftenCorner(w, x1, y0, -1, 1, top, right, top_right);
    SoftenCorner(w, x0, y1, 1, -1, bottom, left, bottom_left);
    SoftenCorner(w, x1, y1, -1, -1, bottom, right, bottom_right);
    int cx = r.GetWidth(), cy = r.GetHeight();
    // The straight runs leave three pixels at each end to the corners: a width of 10 fills x 3..6.
    w.FillRect(r.left + 3, r.top, cx - 6, 1, top);
    w.FillRect(r.left, r.top + 3, 1, cy - 6, left);
    w.FillRect(r.right - 1, r.top + 3, 1, cy - 6, right);
    w.FillRect(r.left + 3, r.bottom - 1, cx - 6, 1, bottom);
    // Together with the updated corner colours, this readies r for a call that paints the next
    // ring.
    r.Deflate(1);
}

void DeflateMargins(Rect& r, const Rect& m)
{
    // m is not an area here: its four fields are the widths taken off each side.
    r.Deflate(m.left, m.top, m.right, m.bottom);
}

void DeflateMargins(Size& sz, const Rect& m)
{
    sz.cx -= m.left + m.right;
    sz.cy -= m.top + m.bottom;
}

void InflateMargins(Rect& r, const Rect& m)
{
    // Deflating by negated margins grows the rectangle, exactly reversing DeflateMargins.
    r.Deflate(-m.left, -m.top, -m.right, -m.bottom);
}

void InflateMargins(Size& sz, const Rect& m)
{
    sz.cx += m.left + m.right;
    sz.cy += m.top + m.bottom;
}

}
