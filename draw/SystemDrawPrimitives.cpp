// SystemDraw's primitives: rectangles, lines, ellipses, arcs, polylines and polygons, with XOR drawing
// and 8 x 8 patterns. A Null colour draws nothing of that part. Every place is first turned into the
// coordinates GDI is handed (SystemDrawPlace.cpp), in 64 bits for shapes; shapes then go to GDI only as
// far as they can show in the clip box (GdiShapes.cpp), and one reaching beyond GDI's range is always
// cut, whatever its pen.
#include "SystemDraw.h"

#include "GdiInternal.h"

#include <algorithm>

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

Point64 Wide(Point p)
{
    return ToPoint64(p);
}

Point64 Wide(Point64 p)
{
    return p;
}

// The vertices as GDI takes them, when they lie within its range: themselves, or ints in buffer.
const Point* AsGiven(const Point* vertices, int, Vector<Point>&)
{
    return vertices;
}

const Point* AsGiven(const Point64* vertices, int n, Vector<Point>& buffer)
{
    buffer.Resize(n);
    for (int i = 0; i < n; i++)
        buffer[i] = ToPoint(vertices[i]);
    return buffer.Begin();
}

// The segments of a cut one by one: a wide pen's round ends join them as a polyline's joins would, and
// GDI under Wine joins a polyline's segments at a cost that grows with all of them.
void DrawCut(HDC hdc, const Vector<Point>& cut)
{
    for (int i = 1; i < cut.GetCount(); i++) {
        MoveToEx(hdc, cut[i - 1].x, cut[i - 1].y, nullptr);
        LineTo(hdc, cut[i].x, cut[i].y);
    }
}

template <class P>
void DrawCutSegments(HDC hdc, const P* vertices, const int* counts, int count_count, const CutFrame& frame,
                     CutKind kind)
{
    Vector<Point> cut;
    for (int k = 0; k < count_count; vertices += counts[k++])
        for (int i = 1; i < counts[k]; i++) {
            cut.Clear();
            CutSegment(Wide(vertices[i - 1]), Wide(vertices[i]), frame, kind, cut);
            DrawCut(hdc, cut);
        }
}

template <class P>
void DrawCutPolylines(HDC hdc, const P* vertices, const int* counts, int count_count, const CutFrame& frame,
                      CutKind kind)
{
    Vector<Point> cut;
    Vector<int> cutCounts;
    for (int k = 0; k < count_count; vertices += counts[k++]) {
        int n = CutPath(vertices, counts[k], false, frame, kind, cut);
        if (n >= 2)
            cutCounts.Add(n);
        else
            cut.Truncate(cut.GetCount() - n);
    }
    if (!cutCounts.IsEmpty())
        PolyPolyline(hdc, AsPoints(cut.Begin()), reinterpret_cast<const DWORD*>(cutCounts.Begin()),
                     cutCounts.GetCount());
}

// How many subpolygons from sub on make the disjunct polygon of n vertices: those whose counts add up to
// n, or all that are left when there is one disjunct polygon.
int GroupSize(const int* sub, const int* subEnd, int n, bool single)
{
    if (*sub >= n)
        return 1;
    if (single)
        return int(subEnd - sub);
    int k = 1;
    for (int sum = *sub; sum < n && sub + k < subEnd; k++)
        sum += sub[k];
    return k;
}

// The polygons grouped as DrawPolygonGroups groups them, each subpolygon cut to a closed path (CutPath);
// a subpolygon left with fewer than two points, and a group left with none, are dropped.
template <class P>
void CutPolygons(const P* vertices, int vertex_count, const int* subpolygon_counts, int subpolygon_count_count,
                 const int* disjunct_counts, int disjunct_count_count, const CutFrame& frame, Vector<Point>& cut,
                 Vector<int>& cutSubpolygons, Vector<int>& cutDisjuncts)
{
    const int* sub = subpolygon_counts;
    const int* subEnd = subpolygon_counts + subpolygon_count_count;
    int first = 0;
    for (int i = 0; i < disjunct_count_count && sub < subEnd && first < vertex_count; i++) {
        int k = GroupSize(sub, subEnd, disjunct_counts[i], disjunct_count_count == 1);
        int total = 0;
        for (int j = 0, at = first; j < k; j++) {
            int count = std::clamp(sub[j], 0, vertex_count - at);
            int n = CutPath(vertices + at, count, true, frame, CUT_EXACT, cut);
            if (n >= 2) {
                cutSubpolygons.Add(n);
                total += n;
            }
            else
                cut.Truncate(cut.GetCount() - n);
            at += count;
        }
        if (total > 0)
            cutDisjuncts.Add(total);
        first += std::max(disjunct_counts[i], 0);
        sub += k;
    }
}

}

void SystemDraw::EmitRect(int x, int y, int cx, int cy, Color color)
{
    Rect r;
    if (!IsNull(color) && cx > 0 && cy > 0 && PlaceOnGdi(x, y, int64(x) + cx, int64(y) + cy, r))
        FillGdiRect(r, color);
}

void SystemDraw::FillGdiRect(const Rect& r, Color color)
{
    if (color == InvertColor()) {
        PatBlt(hdc_, r.left, r.top, r.GetWidth(), r.GetHeight(), DSTINVERT);
        return;
    }
    SelectBrushColor(color);
    PatBlt(hdc_, r.left, r.top, r.GetWidth(), r.GetHeight(), PATCOPY);
}

// A pen that covers the whole clip box paints the box in its colour, however wide it is.
void SystemDraw::CoverBox(const Rect& box, Color color, bool xored)
{
    SelectBrushColor(color);
    PatBlt(hdc_, box.left, box.top, box.GetWidth(), box.GetHeight(), xored ? PATINVERT : PATCOPY);
}

// A pen wider than a pixel is cut wherever it reaches far, as Wine walks all of it; GDI clips the
// lines of thinner pens itself, within its range.
void SystemDraw::EmitLine(int x1, int y1, int x2, int y2, int width, Color color)
{
    Rect box;
    Point64 ends[2] = { Placed(Point(x1, y1)), Placed(Point(x2, y2)) };
    Rect64 bounds = VertexBounds(ends, 2);
    if (IsNull(width) || IsNull(color) || !GetPaintableBox(hdc_, box) || !CanReach(box, bounds, width))
        return;
    if (width > 1) {
        int two = 2;
        if (PenCoversBox(ends, &two, 1, false, box, width)) {
            CoverBox(box, color, false);
            return;
        }
        width = HeldPenWidth(width);
    }
    if (width > 1 || PassesGdiRange(bounds)) {
        Vector<Point> cut;
        if (CutSegment(ends[0], ends[1], GetCutFrame(box, width), width > 1 ? CUT_WIDE_STROKE : CUT_EXACT, cut) == 0)
            return;
        SelectPen(width, color);
        DrawCut(hdc_, cut);
        return;
    }
    SelectPen(width, color);
    MoveToEx(hdc_, int(ends[0].x), int(ends[0].y), nullptr);
    LineTo(hdc_, int(ends[1].x), int(ends[1].y));
}

namespace {

Rect64 Normalized(const Rect64& r)
{
    return Rect64(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                  std::max(r.top, r.bottom));
}

}

// A Null pen draws no outline, as for polygons. A box wholly inside the outline's inner edge sees only
// the fill; a large ellipse, or one reaching beyond GDI's range, goes out as the polygon of its outline.
void SystemDraw::EmitEllipse(const Rect& ellipse, Color fill, int pen_width, Color pen)
{
    int width = IsNull(pen) ? -1 : pen_width;
    Rect64 r = Placed(ellipse);
    Rect64 bounds = Normalized(r);
    Rect box;
    if (!GetPaintableBox(hdc_, box) || !CanReach(box, bounds, width))
        return;
    int where = EllipseAndBox(r, width, box);
    if (where < 0)
        return;
    if (where > 0) {
        if (!IsNull(fill))
            CoverBox(box, fill, false);
        return;
    }
    Point64 ends[4];
    int n = EllipsePathPoints(r, Point64(), Point64(), false, ends);
    if (!IsNull(pen) && PenCoversBox(ends, &n, 1, false, box, width)) {
        CoverBox(box, pen, false);
        return;
    }
    if (IsLargeEllipse(r) || PassesGdiRange(bounds)) {
        Vector<Point64> outline;
        EllipseOutline(r, Point64(), Point64(), false, box, width, outline);
        int count = outline.GetCount();
        PolygonsOnGdi(outline.Begin(), count, &count, 1, &count, 1, fill, width, pen, 0, Null);
        return;
    }
    SelectBrushColor(fill);
    SelectPen(HeldPenWidth(width), IsNull(pen) ? Black() : pen);
    Ellipse(hdc_, int(r.left), int(r.top), int(r.right), int(r.bottom));
}

// An arc is all outline: a box wholly inside or outside the ellipse's outline sees none of it.
void SystemDraw::EmitArc(const Rect& r, Point from, Point to, int width, Color color)
{
    Rect64 ellipse = Placed(r);
    Point64 start = Placed(from), end = Placed(to);
    Rect64 bounds = Normalized(ellipse);
    Rect box;
    if (IsNull(color) || !GetPaintableBox(hdc_, box) || !CanReach(box, bounds, width) ||
        EllipseAndBox(ellipse, width, box) != 0)
        return;
    Point64 ends[2];
    int n = EllipsePathPoints(ellipse, start, end, true, ends);
    if (PenCoversBox(ends, &n, 1, false, box, width)) {
        CoverBox(box, color, false);
        return;
    }
    if (IsLargeEllipse(ellipse) || PassesGdiRange(bounds)) {
        Vector<Point64> outline;
        EllipseOutline(ellipse, start, end, true, box, width, outline);
        int count = outline.GetCount();
        PolylinesOnGdi(outline.Begin(), count, &count, 1, width, color, Null);
        return;
    }
    Rect e(int(ellipse.left), int(ellipse.top), int(ellipse.right), int(ellipse.bottom));
    Point a = RadialPointInRange(e, start), b = RadialPointInRange(e, end);
    SelectPen(HeldPenWidth(width), color);
    Arc(hdc_, e.left, e.top, e.right, e.bottom, a.x, a.y, b.x, b.y);
}

void SystemDraw::EmitPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count,
                                  int width, Color color, Color doxor)
{
    if (vertex_count < 2 || IsNull(color))
        return;
    if (gdi_shift_ == Point64(0, 0)) {
        PolylinesOnGdi(vertices, vertex_count, counts, count_count, width, color, doxor);
        return;
    }
    Vector<Point64> placed;
    PolylinesOnGdi(Placed(vertices, vertex_count, placed), vertex_count, counts, count_count, width, color, doxor);
}

template <class P>
void SystemDraw::PolylinesOnGdi(const P* vertices, int vertex_count, const int* counts, int count_count,
                                int width, Color color, Color doxor)
{
    Rect box;
    if (vertex_count < 2 || IsNull(color) || !GetPaintableBox(hdc_, box))
        return;
    Rect64 bounds = VertexBounds(vertices, vertex_count);
    if (!CanReach(box, bounds, width))
        return;
    bool xored = !IsNull(doxor);
    if (xored)
        color = XorColor(color, doxor);
    if (PenCoversBox(vertices, counts, count_count, false, box, width)) {
        CoverBox(box, color, xored);
        return;
    }
    width = HeldPenWidth(width);
    if (xored)
        SetROP2(hdc_, R2_XORPEN);
    SelectPen(width, color);
    // A wide pen joins segments round, so its polyline is the union of its segments, and a solid pen a
    // pixel wide paints each segment but its last pixel, which the next one paints, XOR-drawn too: drawn
    // one by one they can be cut. XOR drawing of a wide pen must cover each pixel of the union once, and
    // a styled pen's dashes run on along a polyline, so each of those polylines stays one, its far parts
    // replaced by a walk around the box. GDI clips the lines of a 1-pixel pen itself, within its range.
    CutFrame frame = GetCutFrame(box, width);
    bool beyondRange = PassesGdiRange(bounds);
    if ((width > 1 || beyondRange) && ReachesBeyond(vertices, vertex_count, frame.outer)) {
        CutKind kind = width > 1 ? CUT_WIDE_STROKE : CUT_EXACT;
        bool styled = width < -2;
        if ((xored && width > 1) || styled)
            DrawCutPolylines(hdc_, vertices, counts, count_count, frame, kind);
        else
            DrawCutSegments(hdc_, vertices, counts, count_count, frame, kind);
    }
    else {
        Vector<Point> given;
        const Point* points = AsGiven(vertices, vertex_count, given);
        if (count_count == 1)
            Polyline(hdc_, AsPoints(points), vertex_count);
        else
            PolyPolyline(hdc_, AsPoints(points), reinterpret_cast<const DWORD*>(counts), count_count);
    }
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
        int k = GroupSize(sub, subEnd, n, disjunct_count_count == 1);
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
    if (vertex_count <= 0)
        return;
    if (gdi_shift_ == Point64(0, 0)) {
        PolygonsOnGdi(vertices, vertex_count, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                      disjunct_count_count, fill, width, outline, pattern, doxor);
        return;
    }
    Vector<Point64> placed;
    PolygonsOnGdi(Placed(vertices, vertex_count, placed), vertex_count, subpolygon_counts, subpolygon_count_count,
                  disjunct_counts, disjunct_count_count, fill, width, outline, pattern, doxor);
}

template <class P>
void SystemDraw::PolygonsOnGdi(const P* vertices, int vertex_count, const int* subpolygon_counts,
                               int subpolygon_count_count, const int* disjunct_counts, int disjunct_count_count,
                               Color fill, int width, Color outline, uint64 pattern, Color doxor)
{
    Rect box;
    if (vertex_count <= 0 || !GetPaintableBox(hdc_, box))
        return;
    Rect64 bounds = VertexBounds(vertices, vertex_count);
    if (!CanReach(box, bounds, IsNull(outline) ? 0 : width))
        return;
    // The outline goes over the fill: where it covers the box, nothing else shows.
    if (!IsNull(outline) && IsNull(doxor) &&
        PenCoversBox(vertices, subpolygon_counts, subpolygon_count_count, true, box, width)) {
        CoverBox(box, outline, false);
        return;
    }
    width = HeldPenWidth(width);
    // Where a vertex lies far beyond the box the polygons are cut to closed paths round it (CutPath).
    // A wide outline goes in one call with its fill, as GDI paints the two together (under XOR the
    // fill leaves out the outline's pixels); a thinner one GDI clips itself, and it goes as given
    // after the fill, which is then the same.
    bool wide = !IsNull(outline) && width > 1;
    CutFrame frame = GetCutFrame(box, wide ? width : 0);
    if (!ReachesBeyond(vertices, vertex_count, frame.outer)) {
        Vector<Point> given;
        PaintPolygons(AsGiven(vertices, vertex_count, given), subpolygon_counts, subpolygon_count_count,
                      disjunct_counts, disjunct_count_count, fill, width, outline, pattern, doxor);
        return;
    }
    Vector<Point> cut;
    Vector<int> cutSubpolygons, cutDisjuncts;
    CutPolygons(vertices, vertex_count, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                disjunct_count_count, frame, cut, cutSubpolygons, cutDisjuncts);
    PaintPolygons(cut.Begin(), cutSubpolygons.Begin(), cutSubpolygons.GetCount(), cutDisjuncts.Begin(),
                  cutDisjuncts.GetCount(), fill, width, wide ? outline : Color(Null), pattern, doxor);
    if (wide || IsNull(outline))
        return;
    // Beyond GDI's range the thin outline follows the cut paths too.
    SelectBrushColor(Null);
    SelectPen(width, outline);
    int oldRop = IsNull(doxor) || pattern ? 0 : SetROP2(hdc_, R2_XORPEN);
    if (PassesGdiRange(bounds))
        DrawPolygonGroups(hdc_, cut.Begin(), cutSubpolygons.Begin(), cutSubpolygons.GetCount(), cutDisjuncts.Begin(),
                          cutDisjuncts.GetCount());
    else {
        Vector<Point> given;
        DrawPolygonGroups(hdc_, AsGiven(vertices, vertex_count, given), subpolygon_counts, subpolygon_count_count,
                          disjunct_counts, disjunct_count_count);
    }
    if (oldRop)
        SetROP2(hdc_, oldRop);
}

// The fill, then the outline over it; under XOR both in one GDI call.
void SystemDraw::PaintPolygons(const Point* vertices, const int* subpolygon_counts, int subpolygon_count_count,
                               const int* disjunct_counts, int disjunct_count_count, Color fill, int width,
                               Color outline, uint64 pattern, Color doxor)
{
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
