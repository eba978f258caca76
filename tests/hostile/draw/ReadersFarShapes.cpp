// The far-shape reader of the GDI target: its inputs describe lines, polylines and polygons (solid and
// XOR, with wide, thin, dashed or no outlines) whose vertices lie in a 64 x 64 target or far beyond it.
// Each shape is painted through the target, which cuts what reaches far, and by GDI itself, whole, on
// a second image: the two must show the same pixels. The vertices reach at most 2^18 dots, so that
// GDI's whole drawing stays affordable (about 16 ns per row of a wide pen).
#include "ReadersDrawInternal.h"

#include "draw/ImageDraw.h"

#include <windows.h>

#include <functional>
#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

const int SIDE = 64;
const int MAX_VERTICES = 8;

enum Kind { LINE, POLYLINE, POLYGON, POLYGON_WITH_HOLE, KIND_COUNT };

// The bits of a vertex's flag byte: its coordinates are far ones, times 2 or times 8; else they are
// taken modulo 100 about the target.
const byte DISTANT = 1, VERY_DISTANT = 2;

// The input: the kind (XOR in bit 7), the pen width plus 6 (so -6 to -1 are the styled 1-pixel pens),
// the first subpolygon's count less 3 (of a polygon with a hole, both of whose parts have three
// vertices or more), then per vertex its flag byte and two little-endian 16-bit coordinates.
struct FarShape {
    int           kind;
    bool          xored;
    int           width;
    int           firstCount;
    Vector<Point> vertices;
};

int Coordinate(byte flags, short v)
{
    if (flags & VERY_DISTANT)
        return 8 * v;
    if (flags & DISTANT)
        return 2 * v;
    return (v % 100 + 100) % 100 - 18;
}

bool Decode(const String& input, FarShape& s)
{
    const byte* p = reinterpret_cast<const byte*>(input.Begin());
    int n = (input.GetLength() - 3) / 5;
    if (input.GetLength() < 3 || n < 2 || n > MAX_VERTICES || p[0] % 0x80 >= KIND_COUNT)
        return false;
    s.kind = p[0] % 0x80;
    if (s.kind == POLYGON_WITH_HOLE && n < 6)
        return false;
    s.xored = p[0] & 0x80;
    s.width = p[1] % 56 - 6;
    s.firstCount = s.kind == POLYGON_WITH_HOLE ? 3 + p[2] % (n - 5) : n;
    s.vertices.Clear();
    for (const byte* v = p + 3; v < p + 3 + 5 * n; v += 5)
        s.vertices.Add(Point(Coordinate(v[0], short(v[1] | v[2] << 8)), Coordinate(v[0], short(v[3] | v[4] << 8))));
    return true;
}

struct Vertex {
    byte flags;
    int  x, y;
};

String Encode(int kind, bool xored, int width, int first, std::initializer_list<Vertex> vertices)
{
    String s;
    s += char(kind | (xored ? 0x80 : 0));
    s += char(width + 6);
    s += char(first);
    for (const Vertex& v : vertices) {
        int div = v.flags & VERY_DISTANT ? 8 : v.flags & DISTANT ? 2 : 1;
        int x = v.flags ? v.x / div : v.x + 18, y = v.flags ? v.y / div : v.y + 18;
        s += char(v.flags);
        s += char(x);
        s += char(x >> 8);
        s += char(y);
        s += char(y >> 8);
    }
    return s;
}

// The pen the target makes for a width: a solid one from 0 on, a 1-pixel styled one below.
HPEN MakePen(int width, Color c)
{
    static const int styles[6] = { PS_NULL, PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT };
    return CreatePen(width < 0 ? styles[-width - 1] : PS_SOLID, width < 0 ? 0 : width, c.Packed());
}

Color XoredOnWhite(Color c)
{
    return Color::FromRaw(c.Packed() ^ White().Packed());
}

void PaintThroughTarget(ImageDraw& w, const FarShape& s)
{
    const Point* v = s.vertices.Begin();
    int n = s.vertices.GetCount();
    Color doxor = s.xored ? White() : Color(Null);
    const int counts[2] = { s.firstCount, n - s.firstCount };
    switch (s.kind) {
    case LINE:
        w.PutLine(v[0], v[1], s.width, Red());
        break;
    case POLYLINE:
        w.PutPolyline(v, n, s.width, Red(), doxor);
        break;
    case POLYGON:
        w.PutPolygon(v, n, Blue(), s.width, Red(), 0, doxor);
        break;
    default:
        w.PutPolygonWithHoles(v, n, counts, 2, Blue(), s.width, Red(), 0, doxor);
        break;
    }
}

// What the target hands GDI for a shape near it: the pen of the width, in the colour XOR drawing takes
// for polylines; polygons XOR their fill only.
void PaintWithGdi(HDC dc, const FarShape& s)
{
    const POINT* v = reinterpret_cast<const POINT*>(s.vertices.Begin());
    int n = s.vertices.GetCount();
    bool xored = s.xored && s.kind != LINE;
    HPEN pen = MakePen(s.width, s.kind == POLYLINE && xored ? XoredOnWhite(Red()) : Red());
    HBRUSH brush = CreateSolidBrush((xored ? XoredOnWhite(Blue()) : Blue()).Packed());
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    int rop = SetROP2(dc, xored ? R2_XORPEN : R2_COPYPEN);
    const INT counts[2] = { s.firstCount, n - s.firstCount };
    switch (s.kind) {
    case LINE:
        MoveToEx(dc, v[0].x, v[0].y, nullptr);
        LineTo(dc, v[1].x, v[1].y);
        break;
    case POLYLINE:
        Polyline(dc, v, n);
        break;
    case POLYGON:
        Polygon(dc, v, n);
        break;
    default:
        PolyPolygon(dc, v, counts, 2);
        break;
    }
    SetROP2(dc, rop);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

Image Painted(const std::function<void(ImageDraw&)>& paint)
{
    ImageDraw w(SIDE, SIDE);
    w.FillRect(0, 0, SIDE, SIDE, White());
    paint(w);
    return w;
}

}

void FarShapeSeeds(Vector<String>& seeds)
{
    // Lines from the target a hundred thousand dots away, and across it from far on both sides.
    seeds.Add(Encode(LINE, false, 4, 0, { { 0, 39, 38 }, { DISTANT, -16602, -65534 } }));
    seeds.Add(Encode(POLYLINE, true, 3, 0, { { DISTANT, -65534, -24250 }, { DISTANT, 65534, 24262 } }));
    seeds.Add(Encode(POLYLINE, false, 9, 0, { { VERY_DISTANT, -250000, 65500 }, { VERY_DISTANT, 255000, -60000 } }));
    // The first eight vertices of the stored polyline that stalled a replay, a tenth as far.
    for (bool xored : { false, true })
        seeds.Add(Encode(POLYLINE, xored, 4, 0,
                         { { 0, 39, 38 }, { DISTANT, -25000, -65000 }, { 0, 40, 40 }, { DISTANT, 65000, -60000 },
                           { 0, 30, 30 }, { DISTANT, -65000, 20000 }, { 0, 32, 32 }, { DISTANT, 60000, 65000 } }));
    // Polygons with a wide, a thin, a dashed and no outline, and one winding round the target.
    seeds.Add(Encode(POLYGON, false, 42, 0,
                     { { 0, 39, 38 }, { DISTANT, -2500, -10000 }, { VERY_DISTANT, 100000, -90000 }, { 0, 30, 30 } }));
    seeds.Add(Encode(POLYGON, true, 9, 0,
                     { { 0, 5, 60 }, { DISTANT, -7000, -20000 }, { DISTANT, 15000, 3000 }, { 0, 58, 50 } }));
    seeds.Add(Encode(POLYGON, false, -3, 0,
                     { { DISTANT, -9000, 10 }, { 0, 50, 20 }, { DISTANT, 9000, 40 }, { DISTANT, 100, 9000 } }));
    for (int width : { 1, -1 })
        seeds.Add(Encode(POLYGON, width > 0, width, 0,
                         { { 0, 20, 20 }, { DISTANT, -60000, -50000 }, { DISTANT, 60000, -60000 },
                           { DISTANT, 50000, 60000 }, { DISTANT, -60000, 50000 }, { 0, 25, 35 } }));
    seeds.Add(Encode(POLYGON_WITH_HOLE, true, 6, 1,
                     { { DISTANT, -60000, -50000 }, { DISTANT, 60000, -55000 }, { DISTANT, 55000, 60000 },
                       { DISTANT, -50000, 60000 }, { 0, 10, 12 }, { 0, 50, 8 }, { VERY_DISTANT, 150000, 200000 } }));
}

bool RunFarShapes(const String& input)
{
    FarShape s;
    if (!Decode(input, s))
        return false;
    Image ours = Painted([&](ImageDraw& w) { PaintThroughTarget(w, s); });
    Image whole = Painted([&](ImageDraw& w) { PaintWithGdi(w.GetHandle(), s); });
    for (int y = 0; y < SIDE; y++)
        for (int x = 0; x < SIDE; x++)
            if (ours[y][x] != whole[y][x]) {
                HostileFail("a shape cut where it reaches far shows other pixels than GDI's whole shape");
                return true;
            }
    return true;
}

}
