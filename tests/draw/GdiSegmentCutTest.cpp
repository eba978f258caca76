// The cut of a far segment (draw/GdiSegmentCut.cpp) against its definition, point by point: every point
// of the half-dot grid near the box lies on the side of the cut line that it lies on of the whole
// segment, or on both. Segments of every kind the cut treats apart: across the box anywhere, through a
// whole-dot or a half-dot grid point, along a row far out on both sides through a grid point, within a
// thousandth of a dot of a grid point, and with one end kept in the box or short of the far window.
#include "GdiTestSupport.h"

#include <cmath>
#include <random>

using namespace Jov;

namespace {

typedef __int128 int128;

int Side(Point64 a, Point64 b, int64 x2, int64 y2)
{
    int128 cross = int128(b.x - a.x) * (y2 - 2 * a.y) - int128(b.y - a.y) * (x2 - 2 * a.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

// The first point of the half-dot grid (in half dots) within the region, and along the segment's
// extent on its major axis, that the cut leaves on another side; false when there is none.
bool FirstMisplaced(Point64 a, Point64 b, Point from, Point to, const Rect& region, Point64& at)
{
    bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    int64 low = 2 * std::min(xMajor ? a.x : a.y, xMajor ? b.x : b.y);
    int64 high = 2 * std::max(xMajor ? a.x : a.y, xMajor ? b.x : b.y);
    for (int64 x2 = 2 * int64(region.left); x2 <= 2 * int64(region.right); x2++)
        for (int64 y2 = 2 * int64(region.top); y2 <= 2 * int64(region.bottom); y2++) {
            int64 along = xMajor ? x2 : y2;
            if (along >= low && along <= high && Side(a, b, x2, y2) != Side(ToPoint64(from), ToPoint64(to), x2, y2)) {
                at = Point64(x2, y2);
                return true;
            }
        }
    return false;
}

enum SegmentKind {
    ACROSS, THROUGH_WHOLE_DOT, THROUGH_HALF_DOT, ALONG_A_ROW, NEAR_A_GRID_POINT, KEPT_END, KIND_COUNT
};

// A segment of the kind meeting the box, ends up to 3 x 10^9 dots away.
void MakeSegment(int kind, Size box, std::mt19937_64& random, Point64& a, Point64& b)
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
        // From a point in the box, or one short of the far window, through the box and far on.
        double r = whole(2) ? 0 : 20 + unit(random) * 3000;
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

}

TEST(GdiSegmentCut, ACutLeavesEveryPointOfTheHalfDotGridNearTheBoxOnItsSide)
{
    const unsigned seed = 20261215;
    std::mt19937_64 random(seed);
    const Size boxes[] = { Size(64, 48), Size(12, 150), Size(320, 24) };
    int cuts = 0;
    for (int width : { 1, 9 })
        for (Size size : boxes)
            for (int kind = 0; kind < KIND_COUNT; kind++)
                for (int i = 0; i < 60; i++) {
                    Point64 a, b;
                    MakeSegment(kind, size, random, a, b);
                    CutFrame frame = GetCutFrame(Rect(Point(0, 0), size), width);
                    Point from, to;
                    if (!CutSegment(a, b, frame, CUT_EXACT, from, to))
                        continue;
                    cuts++;
                    // What a pen of the width can reach from the box.
                    Rect region = frame.inner.Deflated(2);
                    Point64 at;
                    ASSERT_FALSE(FirstMisplaced(a, b, from, to, region, at))
                        << "seed " << seed << ": (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                        << ") pen " << width << " in " << size.cx << " x " << size.cy << " cut to (" << from.x << ", " << from.y
                        << ") - (" << to.x << ", " << to.y << ") leaves (" << at.x / 2.0 << ", " << at.y / 2.0 << ")";
                }
    EXPECT_GT(cuts, 1500);
}
