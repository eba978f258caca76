#include "DrawFrames.h"

#include "ColorMix.h"

namespace Jov {

void DrawOutline(Draw& w, int x, int y, int cx, int cy, Color left, Color top, Color right, Color bottom)
{
    w.FillRect(x, y, cx - 1, 1, top);
    w.FillRect(x, y, 1, cy - 1, left);
    w.FillRect(x + cx - 1, y, 1, cy, right);
    w.FillRect(x, y + cy - 1, cx, 1, bottom);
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
    if (n < 0) {
        x += n;
        y += n;
        cx -= 2 * n;
        cy -= 2 * n;
        n = -n;
    }
    w.FillRect(x, y, cx, n, color);
    w.FillRect(x, y + n, n, cy - n, color);
    w.FillRect(x + cx - n, y + n, n, cy - n, color);
    w.FillRect(x + n, y + cy - n, cx - 2 * n, n, color);
}

void DrawThickFrame(Draw& w, const Rect& r, Color color, int n)
{
    DrawThickFrame(w, r.left, r.top, r.GetWidth(), r.GetHeight(), color, n);
}

void FillRectMinusRect(Draw& w, const Rect& outer, const Rect& inner, Color color)
{
    w.FillRect(Rect(outer.left, outer.top, outer.right, inner.top), color);
    w.FillRect(Rect(outer.left, inner.top, inner.left, inner.bottom), color);
    w.FillRect(Rect(inner.right, inner.top, outer.right, inner.bottom), color);
    w.FillRect(Rect(outer.left, inner.bottom, outer.right, outer.bottom), color);
}

void DrawBorderRings(Draw& w, int x, int y, int cx, int cy, const BorderColors* table)
{
    if (!table)
        return;
    for (int i = 0; i < table->count && i < BorderColors::MAX_RINGS && cx - 2 * i > 0 && cy - 2 * i > 0; i++) {
        const BorderColorFn* ring = table->rings[i];
        DrawOutline(w, x + i, y + i, cx - 2 * i, cy - 2 * i, ring[0](), ring[1](), ring[2](), ring[3]());
    }
}

void DrawBorderRings(Draw& w, const Rect& r, const BorderColors* table)
{
    DrawBorderRings(w, r.left, r.top, r.GetWidth(), r.GetHeight(), table);
}

void DrawBorderRings(Draw& w, const Rect& r, const BorderColors* (*table)())
{
    DrawBorderRings(w, r, table());
}

namespace {

// One corner of a rounded edge: the pixel at (x, y), the horizontal side running from it by dx, the
// vertical one by dy.
void SoftenCorner(Draw& w, int x, int y, int dx, int dy, Color horizontal, Color vertical, Color& corner)
{
    Color e = BlendColors(corner, horizontal, 160);
    Color f = BlendColors(corner, vertical, 160);
    w.FillRect(x + dx, y, 1, 1, e);
    w.FillRect(x, y + dy, 1, 1, f);
    w.FillRect(x + 2 * dx, y, 1, 1, BlendColors(e, horizontal, 128));
    w.FillRect(x, y + 2 * dy, 1, 1, BlendColors(f, vertical, 128));
    corner = BlendColors(e, f, 128);
}

}

void DrawRoundedEdge(Draw& w, Rect& r, Color left, Color top, Color right, Color bottom, Color& top_left,
                     Color& top_right, Color& bottom_left, Color& bottom_right)
{
    int x0 = r.left, y0 = r.top, x1 = r.right - 1, y1 = r.bottom - 1;
    w.FillRect(x0, y0, 1, 1, top_left);
    w.FillRect(x1, y0, 1, 1, top_right);
    w.FillRect(x0, y1, 1, 1, bottom_left);
    w.FillRect(x1, y1, 1, 1, bottom_right);
    SoftenCorner(w, x0, y0, 1, 1, top, left, top_left);
    SoftenCorner(w, x1, y0, -1, 1, top, right, top_right);
    SoftenCorner(w, x0, y1, 1, -1, bottom, left, bottom_left);
    SoftenCorner(w, x1, y1, -1, -1, bottom, right, bottom_right);
    int cx = r.GetWidth(), cy = r.GetHeight();
    w.FillRect(r.left + 3, r.top, cx - 6, 1, top);
    w.FillRect(r.left, r.top + 3, 1, cy - 6, left);
    w.FillRect(r.right - 1, r.top + 3, 1, cy - 6, right);
    w.FillRect(r.left + 3, r.bottom - 1, cx - 6, 1, bottom);
    r.Deflate(1);
}

void DeflateMargins(Rect& r, const Rect& m)
{
    r.Deflate(m.left, m.top, m.right, m.bottom);
}

void DeflateMargins(Size& sz, const Rect& m)
{
    sz.cx -= m.left + m.right;
    sz.cy -= m.top + m.bottom;
}

void InflateMargins(Rect& r, const Rect& m)
{
    r.Deflate(-m.left, -m.top, -m.right, -m.bottom);
}

void InflateMargins(Size& sz, const Rect& m)
{
    sz.cx += m.left + m.right;
    sz.cy += m.top + m.bottom;
}

}
