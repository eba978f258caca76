// SystemDraw's primitives: rectangles, lines, ellipses, arcs, polylines and polygons, with XOR drawing
// and 8 x 8 patterns. A Null colour draws nothing of that part.
#include "SystemDraw.h"

namespace Jov {

namespace {

const POINT* AsPoints(const Point* p)
{
    static_assert(sizeof(Point) == sizeof(POINT), "a Point is laid out as a POINT");
    return reinterpret_cast<const POINT*>(p);
}

// The channels of c XOR those of doxor, Null counting as black.
Color XorColor(Color c, Color doxor)
{
    return Color::FromRaw(c.Packed() ^ doxor.Packed());
}

// Rows word-aligned for CreateBitmap: row k is byte 7 - k of the pattern, so the top row is its most
// significant byte and bit 7 of a byte the leftmost pixel.
HBITMAP PatternBitmap(uint64 pattern)
{
    word rows[8];
    for (int k = 0; k < 8; k++)
        rows[k] = word(pattern >> (8 * (7 - k)) & 0xFF);
    return CreateBitmap(8, 8, 1, 1, rows);
}

}

void SystemDraw::EmitRect(int x, int y, int cx, int cy, Color color)
{
    if (IsNull(color) || cx <= 0 || cy <= 0)
        return;
    if (color == InvertColor()) {
        PatBlt(hdc_, x, y, cx, cy, DSTINVERT);
        return;
    }
    SelectBrushColor(color);
    PatBlt(hdc_, x, y, cx, cy, PATCOPY);
}

void SystemDraw::EmitLine(int x1, int y1, int x2, int y2, int width, Color color)
{
    if (IsNull(width) || IsNull(color))
        return;
    SelectPen(width, color);
    MoveToEx(hdc_, x1, y1, nullptr);
    LineTo(hdc_, x2, y2);
}

// A Null pen draws no outline, as for polygons.
void SystemDraw::EmitEllipse(const Rect& r, Color fill, int pen_width, Color pen)
{
    SelectBrushColor(fill);
    if (IsNull(pen))
        SelectPen(-1, Black());
    else
        SelectPen(pen_width, pen);
    Ellipse(hdc_, r.left, r.top, r.right, r.bottom);
}

void SystemDraw::EmitArc(const Rect& ellipse, Point start, Point end, int width, Color color)
{
    if (IsNull(color))
        return;
    SelectPen(width, color);
    Arc(hdc_, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom, start.x, start.y, end.x, end.y);
}

void SystemDraw::EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count,
                                  int width, Color color, Color doxor)
{
    if (vertex_count < 2 || IsNull(color))
        return;
    bool xored = !IsNull(doxor);
    if (xored) {
        color = XorColor(color, doxor);
        SetROP2(hdc_, R2_XORPEN);
    }
    SelectPen(width, color);
    if (count_count == 1)
        Polyline(hdc_, AsPoints(vertices), vertex_count);
    else
        PolyPolyline(hdc_, AsPoints(vertices), reinterpret_cast<const DWORD*>(counts), count_count);
    if (xored)
        SetROP2(hdc_, R2_COPYPEN);
}

void SystemDraw::DrawPolygonGroups(HDC hdc, const Point* vertices, const int* subpolygon_counts,
                                   int subpolygon_count_count, const int* disjunct_counts,
                                   int disjunct_count_count)
{
    const int* sub = subpolygon_counts;
    const int* subEnd = subpolygon_counts + subpolygon_count_count;
    for (int i = 0; i < disjunct_count_count && sub < subEnd; i++) {
        int n = disjunct_counts[i];
        int k = 1;
        if (*sub < n) {
            if (disjunct_count_count == 1)
                k = int(subEnd - sub);
            else
                for (int sum = *sub; sum < n && sub + k < subEnd; k++)
                    sum += sub[k];
        }
        if (k == 1)
            Polygon(hdc, AsPoints(vertices), n);
        else
            PolyPolygon(hdc, AsPoints(vertices), sub, k);
        vertices += n;
        sub += k;
    }
}

void SystemDraw::EmitPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                                     int subpolygon_count_count, const int* disjunct_counts,
                                     int disjunct_count_count, Color fill, int width, Color outline,
                                     uint64 pattern, Color doxor)
{
    if (vertex_count == 0)
        return;
    if (pattern) {
        DrawPatternPolygons(vertices, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                            disjunct_count_count, fill, doxor, pattern);
        if (IsNull(outline))
            return;
        SelectBrushColor(Null);
        SelectPen(width, outline);
        DrawPolygonGroups(hdc_, vertices, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                          disjunct_count_count);
        return;
    }
    if (IsNull(outline))
        SelectPen(-1, Black());
    else
        SelectPen(width, outline);
    int oldRop = 0;
    if (!IsNull(doxor)) {
        fill = XorColor(fill, doxor);
        oldRop = SetROP2(hdc_, R2_XORPEN);
    }
    SelectBrushColor(fill);
    DrawPolygonGroups(hdc_, vertices, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                      disjunct_count_count);
    if (oldRop)
        SetROP2(hdc_, oldRop);
}

// In a monochrome pattern brush 0 bits take the text colour and 1 bits the background colour. Without
// XOR, the first pass clears the pixels under 0 bits to black and the second ORs the fill into them,
// so pixels under 1 bits keep the destination. A Null fill leaves the area alone.
void SystemDraw::DrawPatternPolygons(const Point* vertices, const int* subpolygon_counts,
                                     int subpolygon_count_count, const int* disjunct_counts,
                                     int disjunct_count_count, Color fill, Color doxor, uint64 pattern)
{
    bool xored = !IsNull(doxor);
    if (IsNull(fill) && !xored)
        return;
    int oldRop = GetROP2(hdc_);
    COLORREF oldText = GetTextColor(hdc_);
    COLORREF oldBack = GetBkColor(hdc_);
    HBITMAP bitmap = PatternBitmap(pattern);
    HBRUSH brush = CreatePatternBrush(bitmap);
    HGDIOBJ oldBrush = SelectObject(hdc_, brush);
    auto draw = [&] {
        DrawPolygonGroups(hdc_, vertices, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                          disjunct_count_count);
    };
    if (xored) {
        SetROP2(hdc_, R2_XORPEN);
        SetTextColor(hdc_, fill.Packed() ^ doxor.Packed());
        draw();
    }
    else {
        SetROP2(hdc_, R2_MASKPEN);
        SetTextColor(hdc_, RGB(0, 0, 0));
        SetBkColor(hdc_, RGB(255, 255, 255));
        SelectPen(-1, Black());
        draw();
        SetROP2(hdc_, R2_MERGEPEN);
        SetTextColor(hdc_, fill.Packed());
        SetBkColor(hdc_, RGB(0, 0, 0));
        draw();
    }
    SelectObject(hdc_, oldBrush);
    SetTextColor(hdc_, oldText);
    SetBkColor(hdc_, oldBack);
    SetROP2(hdc_, oldRop);
    DeleteObject(brush);
    DeleteObject(bitmap);
}

}
