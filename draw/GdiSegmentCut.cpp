// A segment of a wide stroke or of a polygon's edge that reaches far beyond the clip box is handed to
// GDI cut: GDI under Wine walks the whole of it, a million dots of wide pen in a quarter of a second.
// GDI takes only whole dots, and a cut point rounded to whole dots tilts the segment, so that the box
// would show other pixels than GDI paints for the whole segment. The cut points are whole-dot points
// near the segment, chosen so that the cut segment leaves every point of the half-dot grid in the
// inner rectangle on the side the whole segment leaves it (and passes through those it passes
// through): the edges of GDI's pen and fill, offset from the segment by whole dots and sampled at
// whole or half dots, then take the same pixels in the box.
//
// The search works in columns along the segment's major axis. A line through a cut point keeps every
// column's side when its slope lies in the range every column allows (SlopeRange); the second point
// is the whole-dot point in that range nearest the segment's own direction. A kept end, or a grid
// point the segment passes through, fixes the first point; otherwise the first points tried are the
// whole-dot points nearest the middle of the band of lines parallel to the segment that keep every
// side, then the nearest on either side in each part of the window. Where no point will do within the
// reach (rare: the segment passes within a thousandth of a dot of grid points on both sides, close
// together), the search tries four times the reach, then takes the whole-dot points nearest the
// segment, which may move a pixel.
#include "GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Jov {

namespace {

// Rounded towards minus infinity; b > 0.
int64 FloorDiv(int64 a, int64 b)
{
    int64 q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

struct Fraction {
    int64 num, den;   // den > 0
};

bool operator<(Fraction a, Fraction b)
{
    return a.num * b.den < b.num * a.den;
}

template <class P>
bool InClosed(const Rect& r, P p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The slopes of the lines through one point that keep the side of every column: an open range, or
// one slope where a column's grid point lies on the segment.
struct SlopeRange {
    bool     hasLow = false, hasHigh = false, fixed = false, empty = false;
    Fraction low{ 0, 1 }, high{ 0, 1 }, slope{ 0, 1 };

    void Above(Fraction f) { if (!hasLow || low < f) { low = f; hasLow = true; } }
    void Below(Fraction f) { if (!hasHigh || f < high) { high = f; hasHigh = true; } }
    void Equal(Fraction f)
    {
        if (fixed && (f < slope || slope < f))
            empty = true;
        slope = f;
        fixed = true;
    }
    bool IsEmpty() const
    {
        return empty || (hasLow && hasHigh && !(low < high)) ||
               (fixed && ((hasLow && !(low < slope)) || (hasHigh && !(slope < high))));
    }
};

// floor((start + k step) / den) for k = 0, 1, ..., stepped without a division: quotient and remainder.
struct RunningFloor {
    int64 q = 0, r = 0, stepQ = 0, stepR = 0, den = 1;

    void Start(int64 start, int64 step, int64 d)
    {
        den = d;
        q = FloorDiv(start, den);
        r = start - q * den;
        stepQ = FloorDiv(step, den);
        stepR = step - stepQ * den;
    }
    void Step()
    {
        q += stepQ;
        r += stepR;
        if (r >= den) {
            r -= den;
            q++;
        }
    }
};

// Candidate first points: the whole-dot points nearest a line, the closest first.
struct Candidate {
    int64 u, v, error;
};

const int FIRST_POINTS = 8;
// The parts of the first window searched on their own when the nearest points will not do.
const int WINDOW_PARTS = 8;

class SegmentCut {
public:
    SegmentCut(Point64 a, Point64 b, const Rect& inner);

    // False when no point within the window will do.
    bool Search(bool keep_a, const Rect& window, Point& from, Point& to);
    // The whole-dot points nearest the segment at the window's border, or a itself where kept.
    void Nearest(bool keep_a, const Rect& window, Point& from, Point& to);

private:
    // A column of the half-dot grid, in half dots: the grid line at or below the segment, and how far
    // above it the segment passes, in units of 1 / du half dots.
    struct Column : Moveable<Column> {
        int64 c, low, rest;
    };

    Point64        a_, b_;
    Rect           inner_, window_;
    bool           swap_;   // the major axis is y
    int            sign_;   // u grows along the major axis in this direction
    int64          au_, av_, du_, dv_;   // du_ > 0
    int64          v0_;     // the segment's v at column 0, times du
    Vector<Column> columns_;
    int64          w1From_, w1To_, w2From_, w2To_;   // the columns of the first and second points

    int64 U(Point64 p) const { return sign_ * (swap_ ? p.y - inner_.top : p.x - inner_.left); }
    int64 V(Point64 p) const { return swap_ ? p.x - inner_.left : p.y - inner_.top; }
    Point Back(int64 u, int64 v) const
    {
        int64 w = sign_ * u;
        return swap_ ? Point(int(v + inner_.left), int(w + inner_.top))
                     : Point(int(w + inner_.left), int(v + inner_.top));
    }
    // The segment's v at column u, times du.
    int64 VTimesDu(int64 u) const { return v0_ + u * dv_; }
    bool  Usable(Point p) const { return !InClosed(inner_, p) && InClosed(window_, p); }
    // An end, or when it lies beyond the window the nearest point of the window.
    Point OnWindow(Point64 p) const
    {
        return Point(int(std::clamp<int64>(p.x, window_.left, window_.right)),
                     int(std::clamp<int64>(p.y, window_.top, window_.bottom)));
    }

    void       Prepare(const Rect& window);
    SlopeRange SlopesFrom(int64 pu, int64 pv) const;
    bool       SecondPoint(int64 u1, int64 v1, const SlopeRange& range, Point& to) const;
    bool       ThroughGridPoint(const Column& column, Point& from, Point& to) const;
    int        NearestPoints(int64 from, int64 to, int64 shift, int side, Candidate* best, int most) const;
};

// Column 0 is an edge of the inner rectangle, which the segment crosses, so v0 is of the size of the
// rectangle's sides times du and fits in 64 bits; the products that give it may not when an end lies
// far beyond GDI's range, and are taken modulo 2^64, which leaves their difference exact.
SegmentCut::SegmentCut(Point64 a, Point64 b, const Rect& inner)
    : a_(a), b_(b), inner_(inner)
{
    int64 dx = b.x - a.x, dy = b.y - a.y;
    swap_ = std::abs(dy) > std::abs(dx);
    sign_ = (swap_ ? dy : dx) > 0 ? 1 : -1;
    au_ = U(a);
    av_ = V(a);
    du_ = U(b) - au_;
    dv_ = V(b) - av_;
    v0_ = int64(uint64(av_) * uint64(du_) - uint64(au_) * uint64(dv_));
}

// Liang-Barsky against the inner rectangle and the window, both met by the segment.
void SegmentCut::Prepare(const Rect& window)
{
    window_ = window;
    double t0, t1, w0, w1;
    SegmentInside(a_, b_, inner_.left, inner_.top, inner_.right, inner_.bottom, t0, t1);
    SegmentInside(a_, b_, window.left, window.top, window.right, window.bottom, w0, w1);
    auto u = [&](double t) { return au_ + t * du_; };
    columns_.Clear();
    int64 from = std::max(int64(std::ceil(2 * u(t0))), 2 * au_);
    int64 to = std::min(int64(std::floor(2 * u(t1))), 2 * (au_ + du_));
    for (int64 c = from; c <= to; c++) {
        int64 m = 2 * v0_ + c * dv_;
        int64 low = FloorDiv(m, du_);
        Column& col = columns_.AddNew();
        col.c = c;
        col.low = low;
        col.rest = m - low * du_;
    }
    w1From_ = int64(std::ceil(u(w0)));
    w1To_ = int64(std::ceil(u(t0))) - 1;
    w2From_ = int64(std::floor(u(t1))) + 1;
    w2To_ = int64(std::floor(u(w1)));
}

// Through (pu, pv) in half dots, a line of slope s keeps column c's side when
// low < pv + (c - pu) s < low + 1, or meets low where the segment does.
SlopeRange SegmentCut::SlopesFrom(int64 pu, int64 pv) const
{
    // GDI offsets the edges of a wide pen by whole dots rounded by the direction's octant: the cut
    // keeps the segment's.
    SlopeRange range;
    if (dv_ > 0) {
        range.Above(Fraction{ 0, 1 });
        if (dv_ < du_)
            range.Below(Fraction{ 1, 1 });
    }
    else if (dv_ < 0) {
        range.Below(Fraction{ 0, 1 });
        if (-dv_ < du_)
            range.Above(Fraction{ -1, 1 });
    }
    for (const Column& col : columns_) {
        int64 delta = col.c - pu;
        if (delta == 0) {
            if (col.rest != 0 || col.low != pv)
                range.empty = true;
            continue;
        }
        int64 sign = delta > 0 ? 1 : -1;
        Fraction low{ (col.low - pv) * sign, delta * sign }, high{ (col.low + 1 - pv) * sign, delta * sign };
        if (col.rest == 0)
            range.Equal(low);
        else if (sign > 0) {
            range.Above(low);
            range.Below(high);
        }
        else {
            range.Above(high);
            range.Below(low);
        }
    }
    return range;
}

// The whole-dot point of the second window whose slope from (u1, v1) lies in the range, the one
// nearest the segment's direction.
bool SegmentCut::SecondPoint(int64 u1, int64 v1, const SlopeRange& range, Point& to) const
{
    if (w2From_ > w2To_ || range.IsEmpty())
        return false;
    bool found = false;
    double best = 0;
    auto consider = [&](int64 u2, int64 y) {
        Point p = Back(u2, v1 + y);
        if (!Usable(p))
            return;
        double off = std::abs(double(y * du_ - (VTimesDu(u2) - v1 * du_))) / double(u2 - u1);
        if (!found || off < best) {
            found = true;
            best = off;
            to = p;
        }
    };
    if (range.fixed) {
        for (int64 u2 = w2From_; u2 <= w2To_; u2++) {
            int64 x = u2 - u1;
            if (range.slope.num * x % range.slope.den == 0)
                consider(u2, range.slope.num * x / range.slope.den);
        }
        return found;
    }
    // The integers strictly between low x and high x, and the one nearest the segment.
    RunningFloor low, high, nearest;
    int64 x0 = w2From_ - u1;
    if (range.hasLow)
        low.Start(range.low.num * x0, range.low.num, range.low.den);
    if (range.hasHigh)
        high.Start(range.high.num * x0, range.high.num, range.high.den);
    nearest.Start(2 * (VTimesDu(w2From_) - v1 * du_) + du_, 2 * dv_, 2 * du_);
    for (int64 u2 = w2From_; u2 <= w2To_; u2++) {
        int64 ylow = range.hasLow ? low.q + 1 : INT64_MIN / 4;
        int64 yhigh = range.hasHigh ? (high.r ? high.q : high.q - 1) : INT64_MAX / 4;
        if (ylow <= yhigh)
            consider(u2, std::clamp(nearest.q, ylow, yhigh));
        if (range.hasLow)
            low.Step();
        if (range.hasHigh)
            high.Step();
        nearest.Step();
    }
    return found;
}

// Through a grid point the segment passes through (half dots), every line must pass: a step (x, y)
// in half dots from it with a slope allowed, the one nearest the segment's direction, taken an even
// number of times from a whole-dot point, or an odd number of times from a half-dot one with a step
// of the same parity, gives whole-dot points.
bool SegmentCut::ThroughGridPoint(const Column& column, Point& from, Point& to) const
{
    int64 zu = column.c, zv = column.low;
    SlopeRange range = SlopesFrom(zu, zv);
    if (range.IsEmpty())
        return false;
    int pu = int(zu & 1), pv = int(zv & 1);
    bool half = pu || pv;
    int64 limit = std::min(w1To_ - w1From_, w2To_ - w2From_);
    bool found = false;
    double best = 0;
    int64 bx = 0, by = 0;
    for (int64 x = 1; x <= limit; x++) {
        int64 ylow, yhigh;
        if (range.fixed) {
            if (range.slope.num * x % range.slope.den != 0)
                continue;
            ylow = yhigh = range.slope.num * x / range.slope.den;
        }
        else {
            ylow = range.hasLow ? FloorDiv(range.low.num * x, range.low.den) + 1 : INT64_MIN / 4;
            yhigh = range.hasHigh ? -FloorDiv(-range.high.num * x, range.high.den) - 1 : INT64_MAX / 4;
        }
        // The allowed y nearest the segment's direction, and its neighbours for the other parity.
        int64 nearest = std::clamp(FloorDiv(2 * x * dv_ + du_, 2 * du_), ylow, yhigh);
        for (int64 y = std::max(nearest - 1, ylow); y <= std::min(nearest + 1, yhigh); y++) {
            if (half && (int(x & 1) != pu || int(y & 1) != pv))
                continue;
            double off = std::abs(double(y * du_ - x * dv_)) / double(x);
            if (!found || off < best) {
                found = true;
                best = off;
                bx = x;
                by = y;
            }
        }
    }
    if (!found)
        return false;
    auto place = [&](int dir, int64 first, int64 last, Point& out) {
        for (int64 j = half ? 1 : 2;; j += 2) {
            int64 u = (zu + dir * j * bx) / 2;
            if (dir > 0 ? u > last : u < first)
                return false;
            if (u < first || u > last)
                continue;
            Point p = Back(u, (zv + dir * j * by) / 2);
            if (Usable(p)) {
                out = p;
                return true;
            }
        }
    };
    return place(-1, w1From_, w1To_, from) && place(1, w2From_, w2To_, to);
}

// The whole-dot points of columns [from, to] nearest the segment moved by shift / (4 du) dots, the
// closest first, those at or below it (side -1), above it (1) or both (0); returns their count.
int SegmentCut::NearestPoints(int64 from, int64 to, int64 shift, int side, Candidate* best, int most) const
{
    int n = 0;
    int64 unit = 4 * du_;
    for (int64 u = from; u <= to; u++) {
        int64 p = 4 * VTimesDu(u) + shift;
        int64 v = FloorDiv(p, unit), rest = p - v * unit;
        const Candidate two[2] = { { u, v, rest }, { u, v + 1, unit - rest } };
        for (int k = side > 0; k < 2 - (side < 0); k++) {
            const Candidate& c = two[k];
            if ((n == most && c.error >= best[n - 1].error) || !Usable(Back(c.u, c.v)))
                continue;
            int i = n < most ? n++ : most - 1;
            for (; i > 0 && best[i - 1].error > c.error; i--)
                best[i] = best[i - 1];
            best[i] = c;
        }
    }
    return n;
}

bool SegmentCut::Search(bool keep_a, const Rect& window, Point& from, Point& to)
{
    Prepare(window);
    if (keep_a) {
        from = ToPoint(a_);
        return SecondPoint(au_, av_, SlopesFrom(2 * au_, 2 * av_), to);
    }
    for (const Column& col : columns_)
        if (col.rest == 0)
            return ThroughGridPoint(col, from, to);
    // The lines parallel to the segment that keep every side lie in a band; the first points tried
    // are those nearest its middle.
    int64 lowest = du_, highest = du_;
    for (const Column& col : columns_) {
        lowest = std::min(lowest, col.rest);
        highest = std::min(highest, du_ - col.rest);
    }
    int64 shift = columns_.IsEmpty() ? 0 : highest - lowest;
    auto tryFirst = [&](const Candidate& c) {
        if (!SecondPoint(c.u, c.v, SlopesFrom(2 * c.u, 2 * c.v), to))
            return false;
        from = Back(c.u, c.v);
        return true;
    };
    Candidate first[FIRST_POINTS];
    int n = NearestPoints(w1From_, w1To_, shift, 0, first, FIRST_POINTS);
    for (int i = 0; i < n; i++)
        if (tryFirst(first[i]))
            return true;
    // A segment running nearly along a short whole-dot step, close to its grid points, keeps its sides
    // only through points a row of that step away, and those near the box: then the points tried are
    // the nearest on either side in each part of the window, from the box outwards.
    int64 part = (w1To_ - w1From_) / WINDOW_PARTS + 1;
    for (int64 last = w1To_; last >= w1From_; last -= part)
        for (int side : { -1, 1 }) {
            Candidate c;
            if (NearestPoints(std::max(last - part + 1, w1From_), last, shift, side, &c, 1) && tryFirst(c))
                return true;
        }
    return false;
}

void SegmentCut::Nearest(bool keep_a, const Rect& window, Point& from, Point& to)
{
    Prepare(window);
    Candidate c;
    from = keep_a ? ToPoint(a_) : NearestPoints(w1From_, w1To_, 0, 0, &c, 1) ? Back(c.u, c.v) : OnWindow(a_);
    to = NearestPoints(w2From_, w2To_, 0, 0, &c, 1) ? Back(c.u, c.v) : OnWindow(b_);
}

}

bool CutSegment(Point64 a, Point64 b, const CutFrame& frame, Point& from, Point& to)
{
    double t0, t1;
    if (!SegmentInside(a, b, frame.inner.left, frame.inner.top, frame.inner.right, frame.inner.bottom, t0, t1))
        return false;
    bool keepA = InClosed(frame.outer, a), keepB = InClosed(frame.outer, b);
    if (keepA && keepB) {
        from = ToPoint(a);
        to = ToPoint(b);
        return true;
    }
    // The search keeps the first end only.
    bool reversed = keepB;
    if (reversed) {
        std::swap(a, b);
        keepA = true;
    }
    SegmentCut cut(a, b, frame.inner);
    if (!cut.Search(keepA, frame.outer, from, to) && !cut.Search(keepA, frame.wider, from, to))
        cut.Nearest(keepA, frame.outer, from, to);
    if (reversed)
        std::swap(from, to);
    return true;
}

}
