// Shapes far larger than the target: the GDI target hands GDI only what can show, and what shows is
// what GDI itself paints for the whole shape (compared on sizes GDI under Wine still draws quickly).
// Pens millions of pixels wide and ellipses beyond GDI's reach draw without stalling.
#include "GdiTestSupport.h"

#include <functional>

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

Image Drawn(const std::function<void(ImageDraw&)>& draw)
{
    ImageDraw w(SIDE, SIDE);
    w.FillRect(0, 0, SIDE, SIDE, White());
    draw(w);
    return w;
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
// to the target; shapes beyond the 27 bits GDI takes draw nothing.
TEST(SystemDrawShapes, HugePensCoverTheTargetAndCoordinatesBeyondGdisRangeDrawNothing)
{
    Image covered = Drawn([](ImageDraw& w) {
        w.PutLine(0, -10000000, 800000000, -10000000, 400000000, Red());
        w.PutEllipse(Rect(-50000000, -50000000, 5, 5), Null, 200000000, Blue());
    });
    EXPECT_EQ(CountPixels(covered, Rect(0, 0, SIDE, SIDE), Opaque(Blue())), SIDE * SIDE);

    Image cut = Drawn([](ImageDraw& w) { w.PutLine(20, -30000000, 20, 30000000, 11, Red()); });
    EXPECT_EQ(InkBox(cut, Opaque(White())), Rect(15, 0, 26, SIDE));

    Image beyond = Drawn([](ImageDraw& w) {
        w.PutLine(0, 0, 1 << 28, 10, 1, Red());
        w.PutArc(Rect(0, 0, (1 << 28) - 1, 30), Point(0, 0), Point(1, 1), 1, Red());
        w.PutEllipse(Rect(-(1 << 27) - 1, 0, 10, 10), Red(), 1, Red());
    });
    EXPECT_TRUE(InkBox(beyond, Opaque(White())).IsEmpty());
}

// An XOR polyline must cover each pixel once, so it stays one polyline: its parts far beyond the target
// are replaced by a walk around it. Joins inside the target, and two nearly parallel segments
// meeting 3 million pixels away, XOR each pixel as GDI does for the uncut polylines (which it draws in
// a few milliseconds at these slopes). The cut rounds points of the segments 8000 pixels out: a pen
// edge passing within a thousandth of a pixel of a pixel's sample point may fall the other way.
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
