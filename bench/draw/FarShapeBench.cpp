// Polylines whose vertices lie two billion dots either side of a 320 x 240 ImageDraw, each segment
// crossing it along the rows, against the same segments cut near the target (where they pass 16 dots
// beyond its sides, rounded to whole dots) and drawn as lines through the same target: what the cut of
// far segments costs beyond drawing what shows. Thin, wide and XOR pens; wide segments along the
// target's diagonal, which GDI under Wine draws row by row; and a zigzag of 1,000 points 1.5 billion dots
// either side of an 800 x 800 target.
#include "Bench.h"
#include "PaintedPixels.h"

#include "draw/ImageDraw.h"

#include <cmath>
#include <cstdio>

using namespace Jov;

namespace {

const int MARGIN = 16;

struct FarRun {
    Size          target;
    Vector<Point> vertices;
    Vector<Point> nearFrom, nearTo;   // each segment cut near the target
};

// The segment's point at x, rounded to whole dots.
Point AtColumn(Point a, Point b, int x)
{
    double t = (double(x) - a.x) / (double(b.x) - a.x);
    return Point(x, int(std::lround(a.y + t * (double(b.y) - a.y))));
}

FarRun Alternating(int segments)
{
    FarRun r;
    r.target = Size(320, 240);
    for (int i = 0; i <= segments; i++)
        r.vertices.Add(i % 2 ? Point(2000000000, 120 + i % 7) : Point(-2000000000, 100 + i % 11));
    return r;
}

// Through points near the target's middle at slopes near 0.77, none of them near a simple fraction.
FarRun Diagonal(int segments)
{
    FarRun r;
    r.target = Size(320, 240);
    for (int i = 0; i <= segments; i++) {
        int side = i % 2 ? 1 : -1, shift = i % 13 - 6;
        r.vertices.Add(Point(160 + side * 1600000000 + 7 * (i % 5), 120 + side * 1234567891 + shift));
    }
    return r;
}

FarRun Zigzag(int points)
{
    FarRun r;
    r.target = Size(800, 800);
    for (int i = 0; i < points; i++)
        r.vertices.Add(Point(i % 2 ? 1500000000 : -1500000000, 400 + (i * 37) % 401 - 200));
    return r;
}

void CutNear(FarRun& r)
{
    for (int i = 1; i < r.vertices.GetCount(); i++) {
        Point a = r.vertices[i - 1], b = r.vertices[i];
        r.nearFrom.Add(AtColumn(a, b, -MARGIN));
        r.nearTo.Add(AtColumn(a, b, r.target.cx + MARGIN));
    }
}

void Row(const char* what, FarRun& r, int width, Color doxor, int runs)
{
    CutNear(r);
    ImageDraw w(r.target);
    int segments = r.vertices.GetCount() - 1;
    auto whole = [&] {
        w.FillRect(0, 0, r.target.cx, r.target.cy, White());
        w.PutPolyline(r.vertices, width, Black(), doxor);
    };
    auto cutNear = [&] {
        w.FillRect(0, 0, r.target.cx, r.target.cy, White());
        for (int i = 0; i < segments; i++) {
            if (IsNull(doxor))
                w.PutLine(r.nearFrom[i], r.nearTo[i], width, Black());
            else {
                const Point line[] = { r.nearFrom[i], r.nearTo[i] };
                w.PutPolyline(line, 2, width, Black(), doxor);
            }
        }
    };
    JovBench::Timing t = JovBench::NsPerOpPair(segments, whole, cutNear, runs);
    const RECT area = { 0, 0, r.target.cx, r.target.cy };
    if (runs > 1) {
        JovBench::RequirePainted(w.GetHandle(), area, whole, what);
        JovBench::RequirePainted(w.GetHandle(), area, cutNear, what);
    }
    JovBench::Report(what, t.ns, "cut near, lines", t.baselineNs);
}

}

JOV_BENCH(far_polyline)
{
    FarRun thin = Alternating(2000), many = Alternating(100000), wide = Alternating(2000), xored = Alternating(2000);
    FarRun diagonal = Diagonal(2000);
    FarRun zigzag = Zigzag(1000);
    Row("2,000 far segments, 1 pixel, per segment", thin, 1, Null, 3);
    Row("100,000 far segments, 1 pixel, per segment", many, 1, Null, 1);
    Row("2,000 far segments, 20 pixels, per segment", wide, 20, Null, 3);
    Row("2,000 far segments, XOR, per segment", xored, 1, White(), 3);
    Row("2,000 far diagonal segments, 3 pixels, per segment", diagonal, 3, Null, 3);
    Row("zigzag of 1,000 points on 800 x 800, per segment", zigzag, 1, Null, 3);
    JovBench::Note("the baseline draws each segment from %d dots left of the target to %d right of it", MARGIN,
                   MARGIN);
}
