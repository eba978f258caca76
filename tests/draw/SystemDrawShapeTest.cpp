// Shapes far larger than the target: the GDI target hands GDI only what can show, and what shows is
// what GDI itself paints for the whole shape (compared on sizes GDI under Wine still draws quickly).
// Pens millions of pixels wide and ellipses beyond GDI's reach draw without stalling.
#include "GdiTestSupport.h"

#include "support/Child.h"

#include <functional>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

const int SIDE = 40;

struct ShapeCase {
    const char*                name;
    std::function<void(Draw&)> ours;
    std::function<void(HDC)>   gdi;       // the same shape drawn with GDI directly
    int                        tolerance; // pixels that may differ: GDI places its own large ellipses a row
                                          // apart from one radius to the next, polygons within a row
    bool                       shows;
};

// A pen and brush selected for one GDI call.
void WithPen(HDC dc, int width, Color pen, Color brush, const std::function<void()>& draw)
{
    HPEN p = CreatePen(PS_SOLID, width, pen.Packed());
    HBRUSH b = IsNull(brush) ? HBRUSH(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(brush.Packed());
    HGDIOBJ oldPen = SelectObject(dc, p), oldBrush = SelectObject(dc, b);
    draw();
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(p);
    if (!IsNull(brush))
        DeleteObject(b);
}

const Point farPolyline[] = { Point(-100000, 5), Point(20, 25), Point(100000, -30000) };
const Point triangle[] = { Point(-500, -500), Point(500, -400), Point(0, 600) };

const ShapeCase shapeCases[] = {
    { "a pen that covers the target",
      [](Draw& w) { w.PutLine(-300, 20, 300, 20, 1000, Red()); },
      [](HDC dc) { WithPen(dc, 1000, Red(), Null, [&] { MoveToEx(dc, -300, 20, nullptr); LineTo(dc, 300, 20); }); },
      0, true },
    { "a wide line from far away",
      [](Draw& w) { w.PutLine(-100000, 10, 100000, 30, 9, Blue()); },
      [](HDC dc) { WithPen(dc, 9, Blue(), Null, [&] { MoveToEx(dc, -100000, 10, nullptr); LineTo(dc, 100000, 30); }); },
      0, true },
    { "a wide polyline from far away",
      [](Draw& w) { w.PutPolyline(farPolyline, 3, 7, Green()); },
      [](HDC dc) { WithPen(dc, 7, Green(), Null, [&] { Polyline(dc, reinterpret_cast<const POINT*>(farPolyline), 3); }); },
      0, true },
    { "an outline that covers the target",
      [](Draw& w) { w.PutPolygon(triangle, 3, Blue(), 3000, Red()); },
      [](HDC dc) { WithPen(dc, 3000, Red(), Blue(), [&] { Polygon(dc, reinterpret_cast<const POINT*>(triangle), 3); }); },
      0, true },
    { "the target inside an ellipse",
      [](Draw& w) { w.PutEllipse(Rect(-1000, -1000, 1000, 1000), Blue(), 3, Black()); },
      [](HDC dc) { WithPen(dc, 3, Black(), Blue(), [&] { Ellipse(dc, -1000, -1000, 1000, 1000); }); },
      0, true },
    { "the target in a corner outside an ellipse",
      [](Draw& w) { w.PutEllipse(Rect(-3000, -3000, 45, 45), Blue(), 3, Black()); },
      [](HDC dc) { WithPen(dc, 3, Black(), Blue(), [&] { Ellipse(dc, -3000, -3000, 45, 45); }); },
      0, false },
    { "the outline of a large ellipse",
      [](Draw& w) { w.PutEllipse(Rect(-100000, 20, 100000, 200020), Blue(), 3, Black()); },
      [](HDC dc) { WithPen(dc, 3, Black(), Blue(), [&] { Ellipse(dc, -100000, 20, 100000, 200020); }); },
      2 * SIDE, true },
    { "a large arc",
      [](Draw& w) { w.PutArc(Rect(-90000, 15, 90010, 180015), Point(100000, 15), Point(-100000, 15), 2, Red()); },
      [](HDC dc) { WithPen(dc, 2, Red(), Null, [&] { Arc(dc, -90000, 15, 90010, 180015, 100000, 15, -100000, 15); }); },
      2 * SIDE, true },
};

Image Drawn(const std::function<void(ImageDraw&)>& draw, int side = SIDE)
{
    ImageDraw w(side, side);
    w.FillRect(0, 0, side, side, White());
    draw(w);
    return w;
}

// The colour the target gives a pen or fill of c XOR-drawn over white.
Color XoredOnWhite(Color c)
{
    return Color::FromRaw(c.Packed() ^ White().Packed());
}

// GDI's own drawing, under XOR when asked; a width of -1 selects no pen.
void WithGdi(HDC dc, bool xored, int width, Color pen, Color brush, const std::function<void()>& draw)
{
    int rop = SetROP2(dc, xored ? R2_XORPEN : R2_COPYPEN);
    WithPen(dc, std::max(width, 0), pen, brush, [&] {
        if (width < 0)
            SelectObject(dc, GetStockObject(NULL_PEN));
        draw();
    });
    SetROP2(dc, rop);
}

// Some of the target painted, not all of it: the case shows what it is meant to.
bool PartlyInked(const Image& img)
{
    int blank = CountPixels(img, Rect(0, 0, img.GetWidth(), img.GetHeight()), Opaque(White()));
    return blank > 0 && blank < img.GetWidth() * img.GetHeight();
}

}

TEST(SystemDrawShapes, WhatShowsOfALargeShapeIsWhatGdiPaintsForAllOfIt)
{
    for (const ShapeCase& c : shapeCases) {
        Image ours = Drawn([&](ImageDraw& w) { c.ours(w); });
        Image gdi = Drawn([&](ImageDraw& w) { c.gdi(w.GetHandle()); });
        int differing = SIDE * SIDE - [&] {
            int same = 0;
            for (int y = 0; y < SIDE; y++)
                for (int x = 0; x < SIDE; x++)
                    same += At(ours, x, y) == At(gdi, x, y);
            return same;
        }();
        EXPECT_LE(differing, c.tolerance) << c.name;
        EXPECT_EQ(InkBox(ours, Opaque(White())).IsEmpty(), !c.shows) << c.name;
    }
}

// A pen 10^8 wide paints the target whole, and wide segments reaching millions of pixels away are cut
// to the target; shapes beyond the 27 bits GDI takes are cut too, and show what reaches the target: a
// line within a millionth of a pixel of the first row, the right tip of an ellipse 2^27 wide, and
// nothing of an arc whose short stretch lies 40 million pixels to the right.
TEST(SystemDrawShapes, HugePensCoverTheTargetAndShapesBeyondGdisRangeShowWhatReachesIt)
{
    Image covered = Drawn([](ImageDraw& w) {
        w.PutLine(0, -10000000, 800000000, -10000000, 400000000, Red());
        w.PutEllipse(Rect(-50000000, -50000000, 5, 5), Null, 200000000, Blue());
    });
    EXPECT_EQ(CountPixels(covered, Rect(0, 0, SIDE, SIDE), Opaque(Blue())), SIDE * SIDE);

    Image cut = Drawn([](ImageDraw& w) { w.PutLine(20, -30000000, 20, 30000000, 11, Red()); });
    EXPECT_EQ(InkBox(cut, Opaque(White())), Rect(15, 0, 26, SIDE));

    Image line = Drawn([](ImageDraw& w) { w.PutLine(0, 0, 1 << 28, 10, 1, Red()); });
    EXPECT_EQ(InkBox(line, Opaque(White())), Rect(0, 0, SIDE, 1));
    EXPECT_EQ(CountPixels(line, Rect(0, 0, SIDE, 1), Opaque(Red())), SIDE);

    Image arc = Drawn([](ImageDraw& w) {
        w.PutArc(Rect(0, 0, (1 << 28) - 1, 30), Point(0, 0), Point(1, 1), 1, Red());
    });
    EXPECT_TRUE(InkBox(arc, Opaque(White())).IsEmpty());

    Image tip = Drawn([](ImageDraw& w) { w.PutEllipse(Rect(-(1 << 27) - 1, 0, 10, 10), Red(), 1, Red()); });
    Rect ink = InkBox(tip, Opaque(White()));
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(ink)) << ink.ToString().Begin();
}

// An XOR polyline must cover each pixel once, so it stays one polyline: its parts far beyond the target
// are replaced by a walk around it. Joins inside the target, and two nearly parallel segments
// meeting 3 million pixels away, XOR each pixel as GDI does for the uncut polylines (which it draws in
// a few milliseconds at these slopes).
TEST(SystemDrawShapes, AnXorPolylineReachingFarAwayPaintsWhatGdiPaintsForAllOfIt)
{
    const Point vertices[] = { Point(5, 5), Point(30, 12), Point(10, 20), Point(3000000, 40003), Point(12, 30),
                               Point(35, 35), Point(2, 38), Point(-2500000, -30036), Point(-2500000, -30034), Point(20, 33) };
    const int counts[] = { 6, 4 };
    Image ours = Drawn([&](ImageDraw& w) {
        w.PutPolyPolyline(vertices, 10, counts, 2, 8, Red(), White());
    });
    Image gdi = Drawn([&](ImageDraw& w) {
        HDC dc = w.GetHandle();
        int rop = SetROP2(dc, R2_XORPEN);
        WithPen(dc, 8, Color::FromRaw(Red().Packed() ^ White().Packed()), Null, [&] {
            PolyPolyline(dc, reinterpret_cast<const POINT*>(vertices), reinterpret_cast<const DWORD*>(counts), 2);
        });
        SetROP2(dc, rop);
    });
    EXPECT_GT(CountPixels(gdi, Rect(0, 0, SIDE, SIDE), Opaque(White())), 0);
    EXPECT_LT(CountPixels(gdi, Rect(0, 0, SIDE, SIDE), Opaque(White())), SIDE * SIDE);
    for (int y = 0; y < SIDE; y++)
        for (int x = 0; x < SIDE; x++)
            ASSERT_EQ(At(ours, x, y), At(gdi, x, y)) << x << ", " << y;
}

// A wide line reaching far beyond the target is cut to whole-dot points, chosen so that the cut line
// leaves every point of the half-dot grid near the target on the side the whole line leaves it: the
// target shows exactly what GDI paints for the whole line. Rounded cut points tilted such lines by up
// to half a pixel. Lines of every direction, odd and even pens, one end in the target or both far
// away, solid and XOR.
struct FarLineCase {
    Point a, b;
    int   width;
    bool  xored;
};

const FarLineCase farLineCases[] = {
    { Point(39, 38), Point(-663101, -2652522), 4, false },
    { Point(-2000000, -739991), Point(2000000, 740009), 3, true },
    { Point(10, 50), Point(305224, -54229), 5, false },
    { Point(242772, -59782), Point(-291254, 71807), 6, true },
    { Point(-39273, -277198), Point(36506, 257465), 7, false },
    { Point(31, 5), Point(-103521, 313335), 2, true },
    { Point(-206120, -203934), Point(192003, 189902), 9, false },
    { Point(63, 0), Point(-275479, 118648), 12, true },
    { Point(-41615, 256696), Point(44841, -276343), 42, false },
    { Point(20, 44), Point(226248, 226366), 8, true },
    { Point(-299967, 20), Point(300033, 36), 4, false },
    { Point(-1, -269970), Point(55, 290030), 11, true },
    // Nearly along the rows and columns, within a hundredth of a pixel of the half-dot grid: a cut line
    // keeping every side had to be tilted the other way, and GDI rounds a wide pen's edges by the tilt.
    { Point(65534, 6), Point(-9000, 10), 3, true },
    { Point(2, -24250), Point(-8, 97048), 3, true },
    // Where the pen's width across the rows is within a two-thousandth of a whole dot: a cut line
    // keeping every side but tilted by a thousandth rounded the edges a dot further apart.
    { Point(39, 38), Point(-16886, -65534), 4, false },
};

TEST(SystemDrawShapes, AFarWideLineShowsWhatGdiPaintsForAllOfIt)
{
    const int side = 64;
    for (const FarLineCase& c : farLineCases) {
        const Point ends[] = { c.a, c.b };
        Image ours = Drawn([&](ImageDraw& w) {
            if (c.xored)
                w.PutPolyline(ends, 2, c.width, Red(), White());
            else
                w.PutLine(c.a, c.b, c.width, Red());
        }, side);
        Image gdi = Drawn([&](ImageDraw& w) {
            HDC dc = w.GetHandle();
            WithGdi(dc, c.xored, c.width, c.xored ? XoredOnWhite(Red()) : Red(), Null,
                    [&] { Polyline(dc, reinterpret_cast<const POINT*>(ends), 2); });
        }, side);
        std::string name = std::to_string(c.a.x) + ", " + std::to_string(c.a.y) + " to " + std::to_string(c.b.x) +
                           ", " + std::to_string(c.b.y) + " pen " + std::to_string(c.width);
        EXPECT_TRUE(PartlyInked(gdi)) << name;
        EXPECT_EQ(PixelDifference(ours, gdi), "") << name;
    }
}

// A polygon reaching far beyond the target is cut to closed paths round it, with its outline and its
// fill: each point of the target keeps its winding number, so the fill is GDI's own, and the outline
// (a wide one drawn with the fill in one call, as GDI does, for under XOR the fill leaves out its
// pixels) is cut as a closed polyline.
struct FarPolygonCase {
    const char*        name;
    std::vector<Point> vertices;
    std::vector<int>   counts;   // subpolygons of one polygon
    int                width;    // of the outline; -1: none
    bool               xored;
};

// Round the target clockwise from its top left to its bottom left, three quarters of a turn; the shorter
// way back along a border would turn a quarter the other way, a turn less.
const std::vector<Point> around = { Point(20, 20), Point(-100000, -90000), Point(110000, -100000),
                                    Point(100000, 120000), Point(-90000, 100000), Point(25, 35) };
// Round it twice and three quarters more.
const std::vector<Point> spiral = { Point(20, 20), Point(-100000, -90000), Point(110000, -100000),
                                    Point(100000, 120000), Point(-90000, 100000), Point(-110000, -100000),
                                    Point(100000, -110000), Point(120000, 100000), Point(-100000, 110000),
                                    Point(25, 35) };

const FarPolygonCase farPolygonCases[] = {
    { "a wide outline reaching far away",
      { Point(39, 38), Point(-25000, -100000), Point(100000, -90000), Point(30, 30) }, { 4 }, 42, false },
    { "a wide outline under XOR", { Point(5, 60), Point(-70000, -200000), Point(150000, 30000), Point(58, 50) },
      { 4 }, 9, true },
    { "a fill whose far part winds round the target the long way", around, { 6 }, -1, false },
    { "a fill whose far part winds round the target twice", spiral, { 10 }, -1, false },
    { "a wide outline winding round the target twice under XOR", spiral, { 10 }, 6, true },
    { "a thin outline under XOR", spiral, { 10 }, 1, true },
    { "a polygon with a hole, both reaching far away",
      { Point(-90000, -80000), Point(95000, -85000), Point(90000, 85000), Point(-85000, 90000),
        Point(10, 12), Point(50, 8), Point(300000, 700000) }, { 4, 3 }, 3, false },
};

TEST(SystemDrawShapes, AFarPolygonShowsWhatGdiPaintsForAllOfIt)
{
    const int side = 64;
    for (const FarPolygonCase& c : farPolygonCases) {
        const POINT* points = reinterpret_cast<const POINT*>(c.vertices.data());
        int count = int(c.vertices.size());
        Color outline = c.width < 0 ? Color(Null) : Red();
        Image ours = Drawn([&](ImageDraw& w) {
            w.PutPolygonWithHoles(c.vertices.data(), count, c.counts.data(), int(c.counts.size()), Blue(), c.width,
                                  outline, 0, c.xored ? White() : Color(Null));
        }, side);
        Image gdi = Drawn([&](ImageDraw& w) {
            HDC dc = w.GetHandle();
            WithGdi(dc, c.xored, c.width, Red(), c.xored ? XoredOnWhite(Blue()) : Blue(),
                    [&] { PolyPolygon(dc, points, c.counts.data(), int(c.counts.size())); });
        }, side);
        EXPECT_TRUE(PartlyInked(gdi)) << c.name;
        EXPECT_EQ(PixelDifference(ours, gdi), "") << c.name;
    }
}

// A styled pen's dashes run on along a polyline by the pixels each segment steps along its major axis.
// The arc of an ellipse taller than GDI's ellipses are drawn goes out as chords of its outline, merged
// far from the target; a merged chord that stepped fewer pixels than the stretch of outline it stands
// for moved the dashes near the target along the curve, where the arc comes back after going round (216
// pixels differed). The dashes must lie where they lie along the outline's fine chords, each within half
// a pixel of the curve, which the outline gives wherever the target would see all of it.
TEST(SystemDrawShapes, TheDashesOfALargeArcLieAlongItsOutline)
{
    const Rect ellipse(78199, 34236, 78240, 107035);
    const Point start(78023, 34516), end(78209, 34465), origin(-78100, -34200);
    const Color color(66, 202, 150);
    Vector<Point64> fine;
    EllipseOutline(Rect64(ellipse.left, ellipse.top, ellipse.right, ellipse.bottom), ToPoint64(start), ToPoint64(end),
                   true, ellipse.Inflated(1000), 1, fine);
    Vector<Point> outline;
    for (Point64 p : fine)
        outline.Add(ToPoint(p));
    auto paint = [&](const std::function<void(Draw&)>& shape) {
        return Drawn([&](ImageDraw& w) {
            w.MoveOrigin(origin);
            shape(w);
            w.Restore();
        }, 320);
    };
    Image arc = paint([&](Draw& w) { w.PutArc(ellipse, start, end, -3, color); });
    Image along = paint([&](Draw& w) { w.PutPolyline(outline, -3, color); });
    EXPECT_TRUE(PartlyInked(along));
    EXPECT_EQ(PixelDifference(arc, along), "");
}

// The fill of a polygon reaching ten million dots away took Wine 30 to 50 ms, however little of it
// showed; cut to a closed path round the target, a thousand of them end at once.
TEST_CHILD(FillFarPolygons)
{
    const Point vertices[] = { Point(39, 38), Point(-2500000, -10000000), Point(10000000, -9000000), Point(30, 30) };
    ImageDraw w(64, 64);
    for (int i = 0; i < 1000; i++)
        w.PutPolygon(vertices, 4, Blue(), 0, Null);
}

TEST(SystemDrawShapes, FillsOfFarPolygonsEndAtOnce)
{
    ChildResult r = RunChild("FillFarPolygons", 10000);
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}

// Ellipses and arcs billions of pixels across, polylines and polygons whose vertices lie past GDI's
// range (wide, XOR, dashed): each is cut to what can come near the target, with its outline's far
// stretches as a few long chords, so a thousand of them end at once.
TEST_CHILD(PaintShapesPassingGdisRange)
{
    const Point v[] = { Point(-2000000000, -2000000000), Point(40, 40), Point(2000000000, -1900000000),
                        Point(2100000000, 2000000000), Point(-2000000000, 1900000000) };
    ImageDraw w(64, 64);
    for (int i = 0; i < 200; i++) {
        w.MoveOrigin(0, -2000000000);
        w.PutEllipse(Rect(-2000000000, 2000000000, 2000000000, 2147483000), Blue(), 3, Red());
        w.Restore();
        w.PutArc(Rect(-2000000000, 30, 2000000000, 2100000000), Point(2000000000, 30), Point(-2000000000, 30), 5,
                 Red());
        w.PutPolyline(v, 5, 9, Red(), White());
        w.PutPolyline(v, 5, -3, Red());
        w.PutPolygon(v, 5, Blue(), 1, Red(), 0, White());
    }
}

TEST(SystemDrawShapes, ShapesPassingGdisRangeEndAtOnce)
{
    ChildResult r = RunChild("PaintShapesPassingGdisRange", 20000);
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}
