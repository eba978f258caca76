// The slots' defaults and the public layer of Draw, apart from images, text, data, drawings and
// paintings, which have files of their own.
#include "DrawInterface.h"

#include "StandardFont.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

// Just under half the int range, so that the visible rectangle from -UNBOUNDED to UNBOUNDED still
// has sides of 0x7FFFFFFE, which fit an int.
const int UNBOUNDED = 0x3FFFFFFF;

// A rectangle's side as the int difference; recorded drawings may hold sides whose difference
// leaves the int range, and then it wraps rather than being undefined.
int SideOf(int from, int to)
{
    // Unsigned subtraction wraps by definition where the signed one would be undefined: from
    // -2000000000 to 2000000000 gives -294967296.
    return int(unsigned(to) - unsigned(from));
}

}

Draw::~Draw() {}

Size Draw::GetPageExtent() const           { return Size(UNBOUNDED, UNBOUNDED); }
void Draw::BeginPage()                     {}
void Draw::FinishPage()                    {}
Rect Draw::GetVisibleRect() const          { return Rect(-UNBOUNDED, -UNBOUNDED, UNBOUNDED, UNBOUNDED); }
// On dot targets the default equals the logical 600 per inch, so the ToNative conversions leave
// coordinates as they are until a target overrides this.
Size Draw::GetNativeResolution() const     { return IsDotTarget() ? Size(600, 600) : Size(96, 96); }
void Draw::BeginNativeUnits()              {}
void Draw::EndNativeUnits()                {}
int  Draw::GetStateDepth() const           { return 0; }

void Draw::FillRect(const Rect& r, Color color)
{
    EmitRect(r.left, r.top, SideOf(r.left, r.right), SideOf(r.top, r.bottom), color);
}

void Draw::PutData(const Rect& r, const String& data, const char* id)
{
    EmitData(r.left, r.top, SideOf(r.left, r.right), SideOf(r.top, r.bottom), data, id);
}

// The one polyline's count is passed as an array of one element, the address of the parameter
// itself. It lives only for the call, so a target that records must copy the counts rather than
// keep the pointer.
void Draw::PutPolyline(const Point* vertices, int count, int width, Color color, Color doxor)
{
    EmitPolyPolyline(vertices, count, &count, 1, width, color, doxor);
}

// An empty vector isn't filtered out: it reaches the slot as one polyline of 0 vertices.
void Draw::PutPolyline(const Vector<Point>& vertices, int width, Color color, Color doxor)
{
    PutPolyline(vertices.Begin(), vertices.GetCount(), width, color, doxor);
}

void Draw::PutPolyPolyline(const Point* vertices, int vertex_count, const int* counts, int count_count, int width,
                           Color color, Color doxor)
{
    EmitPolyPolyline(vertices, vertex_count, counts, count_count, width, color, doxor);
}

void Draw::PutPolyPolyline(const Vector<Point>& vertices, const Vector<int>& counts, int width, Color color,
                           Color doxor)
{
    EmitPolyPolyline(vertices.Begin(), vertices.GetCount(), counts.Begin(), counts.GetCount(), width, color, doxor);
}

// The same count serves as both tables, since disjunct counts are measured in vertices, not in
// subpolygons: a triangle passes 3 and 3, each table having one entry.
void Draw::PutPolygon(const Point* vertices, int count, Color fill, int width, Color outline, uint64 pattern,
                      Color doxor)
{
    EmitPolyPolyPolygon(vertices, count, &count, 1, &count, 1, fill, width, outline, pattern, doxor);
}

void Draw::PutPolygon(const Vector<Point>& vertices, Color fill, int width, Color outline, uint64 pattern,
                      Color doxor)
{
    PutPolygon(vertices.Begin(), vertices.GetCount(), fill, width, outline, pattern, doxor);
}

// Counts of 4 and 3 make two disjunct polygons of 4 and 3 vertices, so a triangle lying inside the
// square is filled as well and cuts no hole.
void Draw::PutPolygons(const Point* vertices, int vertex_count, const int* counts, int count_count, Color fill,
                       int width, Color outline, uint64 pattern, Color doxor)
{
    EmitPolyPolyPolygon(vertices, vertex_count, counts, count_count, counts, count_count, fill, width, outline,
                        pattern, doxor);
}

void Draw::PutPolygons(const Vector<Point>& vertices, const Vector<int>& counts, Color fill, int width,
                       Color outline, uint64 pattern, Color doxor)
{
    PutPolygons(vertices.Begin(), vertices.GetCount(), counts.Begin(), counts.GetCount(), fill, width, outline,
                pattern, doxor);
}

// Here the single disjunct count is the total: a square with a triangular hole passes subpolygon
// counts 4 and 3 and the disjunct count 7. The subpolygon counts must therefore add up to
// vertex_count.
void Draw::PutPolygonWithHoles(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                               int count_count, Color fill, int width, Color outline, uint64 pattern, Color doxor)
{
    EmitPolyPolyPolygon(vertices, vertex_count, subpolygon_counts, count_count, &vertex_count, 1, fill, width,
                        outline, pattern, doxor);
}

void Draw::PutPolygonWithHoles(const Vector<Point>& vertices, const Vector<int>& subpolygon_counts, Color fill,
                               int width, Color outline, uint64 pattern, Color doxor)
{
    PutPolygonWithHoles(vertices.Begin(), vertices.GetCount(), subpolygon_counts.Begin(),
                        subpolygon_counts.GetCount(), fill, width, outline, pattern, doxor);
}

// The general form, with both tables given by the caller: subpolygons 4, 3, 5 with disjunct counts
// 7, 5 are a square with a hole and a separate pentagon.
void Draw::PutPolyPolyPolygon(const Point* vertices, int vertex_count, const int* subpolygon_counts,
                              int subpolygon_count_count, const int* disjunct_counts, int disjunct_count_count,
                              Color fill, int width, Color outline, uint64 pattern, Color doxor)
{
    EmitPolyPolyPolygon(vertices, vertex_count, subpolygon_counts, subpolygon_count_count, disjunct_counts,
                        disjunct_count_count, fill, width, outline, pattern, doxor);
}

void Draw::PutPolyPolyPolygon(const Vector<Point>& vertices, const Vector<int>& subpolygon_counts,
                              const Vector<int>& disjunct_counts, Color fill, int width, Color outline,
                              uint64 pattern, Color doxor)
{
    EmitPolyPolyPolygon(vertices.Begin(), vertices.GetCount(), subpolygon_counts.Begin(),
                        subpolygon_counts.GetCount(), disjunct_counts.Begin(), disjunct_counts.GetCount(), fill,
                        width, outline, pattern, doxor);
}

Size Draw::GetUnitsPerInch() const
{
    int flags = GetTargetFlags();
    // Native units are tested before dots, because a target may report both flags and its
    // coordinates are then device units.
    if (flags & TargetNativeUnits)
        return GetNativeResolution();
    return flags & TargetDots ? Size(600, 600) : Size(96, 96);
}

int Draw::ToNativeX(int x) const
{
    // 300 dots, half an inch, become 600 units at a native resolution of 1200.
    return IsDotTarget() ? MulDiv(x, GetNativeResolution().cx, 600) : x;
}

int Draw::ToNativeY(int y) const
{
    return IsDotTarget() ? MulDiv(y, GetNativeResolution().cy, 600) : y;
}

void Draw::ToNativeUnits(int& x, int& y) const
{
    x = ToNativeX(x);
    y = ToNativeY(y);
}

// The corners are converted rather than the sides, so two rectangles that share an edge still
// share it afterwards, whatever the rounding.
void Draw::ToNativeUnits(Rect& r) const
{
    ToNativeUnits(r.left, r.top);
    ToNativeUnits(r.right, r.bottom);
}

Size Draw::GetPageSizeMM() const
{
    Size page = GetPageExtent();
    // The extent must be in the units reported here, so a target that switches to native units has
    // to switch its page extent too. Both sides are divisors below and must not be zero.
    Size units = GetUnitsPerInch();
    // In 64 bits: the unbounded default extent times 254 leaves the int range.
    return Size(int(int64(page.cx) * 254 / (10 * units.cx)), int(int64(page.cy) * 254 / (10 * units.cy)));
}

Font Draw::StandardFont()
{
    return GetStandardFont();
}

Size Draw::StandardFontSize()
{
    return GetStandardFontSize();
}

int Draw::StandardFontHeight()
{
    return GetStandardFontSize().cy;
}

}
