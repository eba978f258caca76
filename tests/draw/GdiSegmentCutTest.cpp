// The cut of a far segment (draw/GdiSegmentCut.cpp) against its definition, point by point: every point
// of the half-dot grid near the box lies on the side of the cut line that it lies on of the whole
// segment, or on both. Segments of every kind the cut treats apart: across the box anywhere, through a
// whole-dot or a half-dot grid point, along a row far out on both sides through a grid point, within a
// thousandth of a dot of a grid point, and with one end kept in the box or anywhere before the border of
// the rectangle whose ends a cut keeps, where the many columns between a kept end and the box bind the
// cut's slope.
#include "GdiTestSupport.h"

#include <cmath>
#include <random>
#include <sstream>
#include <string>

using namespace Jov;

namespace {

typedef __int128 int128;

int Side(Point64 a, Point64 b, int64 x2, int64 y2)
{
    int128 cross = int128(b.x - a.x) * (y2 - 2 * a.y) - int128(b.y - a.y) * (x2 - 2 * a.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

// The first point of the half-dot grid (in half dots) within the region, and along the segment's
// extent on its major axis, that the cut leaves on another side; false when there is none. In a column
// across the major axis the points beyond where both lines cross it lie on one side of both, or each on
// different sides when the cut runs the other way: the points between the crossings and one more on
// either side tell, and the rest of the column is not looked at, but where the cut runs along the column.
bool FirstMisplaced(Point64 a, Point64 b, Point from, Point to, const Rect& region, Point64& at)
{
    bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    auto u = [&](Point64 p) { return xMajor ? p.x : p.y; };
    auto v = [&](Point64 p) { return xMajor ? p.y : p.x; };
    Point64 cutFrom = ToPoint64(from), cutTo = ToPoint64(to);
    int64 vLow = 2 * int64(xMajor ? region.top : region.left), vHigh = 2 * int64(xMajor ? region.bottom : region.right);
    int64 first = std::max(2 * int64(xMajor ? region.left : region.top), 2 * std::min(u(a), u(b)));
    int64 last = std::min(2 * int64(xMajor ? region.right : region.bottom), 2 * std::max(u(a), u(b)));
    for (int64 u2 = first; u2 <= last; u2++) {
        int64 lo = vLow, hi = vHigh;
        if (u(cutTo) != u(cutFrom)) {
            // In long double: the products of these 33-bit numbers lose only their last bits of 64, and a
            // crossing far less than the point added on either side.
            auto crossing = [&](Point64 p, Point64 q) {
                return 2 * (long double)v(p) + (u2 - 2 * (long double)u(p)) * (v(q) - v(p)) / (u(q) - u(p));
            };
            long double s = crossing(a, b), c = crossing(cutFrom, cutTo);
            lo = std::max(lo, int64(std::floor(std::min(s, c))) - 1);
            hi = std::min(hi, int64(std::ceil(std::max(s, c))) + 1);
        }
        for (int64 v2 = lo; v2 <= hi; v2++) {
            int64 x2 = xMajor ? u2 : v2, y2 = xMajor ? v2 : u2;
            if (Side(a, b, x2, y2) != Side(cutFrom, cutTo, x2, y2)) {
                at = Point64(x2, y2);
                return true;
            }
        }
    }
    return false;
}

enum SegmentKind {
    ACROSS, THROUGH_WHOLE_DOT, THROUGH_HALF_DOT, ALONG_A_ROW, NEAR_A_GRID_POINT, KEPT_END, KIND_COUNT
};

// A segment of the kind meeting the box, ends up to 3 x 10^9 dots away; a kept end lies within kept
// dots of the box.
void MakeSegment(int kind, Size box, int64 kept, std::mt19937_64& random, Point64& a, Point64& b)
{
    std::uniform_real_distribution<double> unit(0, 1);
    auto distance = [&] { return std::pow(10, 4 + 5.5 * unit(random)); };
    auto whole = [&](int64 n) { return int64(random() % uint64(n)); };
    double angle = unit(random) * 6.283185307179586;
    switch (kind) {
    case ACROSS: {
        double x = unit(random) * box.cx, y = unit(random) * box.cy, f = distance(), g = distance();
        a = Point64(std::llround(x - f * std::cos(angle)), std::llround(y - f * std::sin(angle)));
        b = Point64(std::llround(x + g * std::cos(angle)), std::llround(y + g * std::sin(angle)));
        break;
    }
    case THROUGH_WHOLE_DOT:
    case THROUGH_HALF_DOT: {
        // Through (x2, y2) in half dots, odd on one axis or both for a half-dot point, in steps (dx, dy)
        // of half dots taken an even number of times from a whole-dot point and an odd number from a
        // half-dot point in steps of its parities, so that the ends are whole dots.
        bool half = kind == THROUGH_HALF_DOT;
        int64 x2 = 2 * whole(box.cx), y2 = 2 * whole(box.cy), dx = whole(20001) - 10000, dy = whole(20001) - 10000;
        if (half) {
            int odd = int(whole(3));
            x2 += odd != 1;
            y2 += odd != 0;
            dx += (dx ^ x2) & 1;
            dy += (dy ^ y2) & 1;
        }
        if (dx == 0 && dy == 0)
            dx = 2;
        auto times = [&] { return 2 * std::max<int64>(1, int64(distance() / 20000)) + (half ? 1 : 0); };
        int64 s = times(), t = times();
        a = Point64((x2 - s * dx) / 2, (y2 - s * dy) / 2);
        b = Point64((x2 + t * dx) / 2, (y2 + t * dy) / 2);
        break;
    }
    case ALONG_A_ROW: {
        int64 y1 = whole(box.cy), y2 = whole(box.cy);
        a = Point64(-2000000000, y1);
        b = Point64(2000000000, y2);
        break;
    }
    case NEAR_A_GRID_POINT: {
        // Nearly along a column, crossing it a thousandth of a dot beside the grid point at its middle.
        int64 x = whole(box.cx), y = whole(box.cy), length = int64(distance());
        int64 shift = 1 + whole(9);
        a = Point64(x + shift, y - length);
        b = Point64(x - shift, y + length + 2 * length / 1000);
        break;
    }
    default: {
        // From a point in the box, or one out to the kept rectangle's border, through the box and far on.
        double r = whole(2) ? 0 : 20 + unit(random) * double(kept - 20);
        int64 x = int64(whole(box.cx) + r * std::cos(angle)), y = int64(whole(box.cy) + r * std::sin(angle));
        double dx = unit(random) * box.cx - x, dy = unit(random) * box.cy - y, length = std::hypot(dx, dy) + 1;
        double f = distance();
        a = Point64(x, y);
        b = Point64(std::llround(x + dx / length * f), std::llround(y + dy / length * f));
        break;
    }
    }
    if (whole(2))
        std::swap(a, b);
}

// Where the cut of ab for a pen of the width in a box of the size leaves a point of the grid near the
// box on another side, as text; empty when it leaves none or when nothing of ab can show (cut false).
std::string CutFault(Point64 a, Point64 b, Size size, int width, bool& cut)
{
    CutFrame frame = GetCutFrame(Rect(Point(0, 0), size), width);
    Vector<Point> ends;
    cut = CutSegment(a, b, frame, CUT_EXACT, ends) == 2;
    Point from = cut ? ends[0] : Point(0, 0), to = cut ? ends[1] : Point(0, 0);
    // What a pen of the width can reach from the box.
    Rect region = frame.inner.Deflated(2);
    Point64 at;
    if (!cut || !FirstMisplaced(a, b, from, to, region, at))
        return std::string();
    std::ostringstream s;
    s << "(" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ") pen " << width << " in " << size.cx
      << " x " << size.cy << " cut to (" << from.x << ", " << from.y << ") - (" << to.x << ", " << to.y
      << ") leaves (" << at.x / 2.0 << ", " << at.y / 2.0 << ")";
    return s.str();
}

}

// Segments with an end kept far out that a cut whose slope was held by the fractions one step short of
// the nearest (in the columns between the kept end and the box) left a grid point on the wrong side.
TEST(GdiSegmentCut, ACutFromAKeptEndFarOutLeavesEveryPointNearTheBoxOnItsSide)
{
    const struct {
        Point64 a, b;
        Size    box;
        int     width;
    } cases[] = {
        { Point64(-2867, 465), Point64(2750688830, -426928890), Size(64, 48), 1 },
        { Point64(-2850, 184), Point64(870067981, -41869222), Size(64, 48), 9 },
        { Point64(-40902, 32215), Point64(8218, -6178), Size(320, 24), 9 },
        { Point64(277391849, -1813764276), Point64(-437, 2935), Size(64, 48), 1 },
        { Point64(12684147, -40793223), Point64(-809, 2733), Size(64, 48), 9 },
    };
    for (const auto& c : cases) {
        bool cut;
        std::string fault = CutFault(c.a, c.b, c.box, c.width, cut);
        EXPECT_TRUE(cut) << c.a.x << ", " << c.a.y;
        EXPECT_EQ(fault, "");
    }
}

TEST(GdiSegmentCut, ACutLeavesEveryPointOfTheHalfDotGridNearTheBoxOnItsSide)
{
    const Size boxes[] = { Size(64, 48), Size(12, 150), Size(320, 24) };
    const unsigned firstSeed = 20261215;
    for (unsigned seed = firstSeed; seed < firstSeed + 20; seed++) {
        std::mt19937_64 random(seed);
        int cuts = 0;
        for (int width : { 1, 9 })
            for (Size size : boxes)
                for (int kind = 0; kind < KIND_COUNT; kind++)
                    for (int i = 0; i < 60; i++) {
                        int64 kept = GetCutFrame(Rect(Point(0, 0), size), width).outer.right - size.cx;
                        Point64 a, b;
                        MakeSegment(kind, size, kept, random, a, b);
                        bool cut;
                        std::string fault = CutFault(a, b, size, width, cut);
                        cuts += cut;
                        ASSERT_EQ(fault, "") << "seed " << seed;
                    }
        EXPECT_GT(cuts, 1500) << "seed " << seed;
    }
}
