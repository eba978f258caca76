// A segment of a shape that reaches far beyond the clip box is handed to GDI cut to whole-dot points
// near the box: GDI under Wine walks the whole of a wide stroke (a million dots of wide pen take a
// quarter of a second), and GDI of the Windows NT family refuses coordinates past 27 bits.
//
// An exact cut shows in the box what GDI paints there for the whole segment. GDI takes only whole dots,
// and a cut point rounded to whole dots tilts the segment, so the cut points are whole-dot points near
// the segment chosen so that the cut segment leaves every point of the half-dot grid in the inner
// rectangle on the side the whole segment leaves it (and passes through those it passes through): the
// edges of GDI's pen and fill, offset from the segment by whole dots and sampled at whole or half dots,
// then take the same pixels in the box. The cut is found in closed form, never by a search of the
// window, and works in half-dot columns along the segment's major axis:
// - The whole-dot points of the segment itself, where two lie within reach beyond the inner rectangle.
// - Through a grid point the segment passes (or a kept end), a line keeps every side while its slope
//   differs from the segment's by less than each column's margin over its distance from the point; on
//   either side the least of those is the margin of the fraction nearest the segment's slope.
// - Elsewhere the cut runs from a whole-dot point before the box near the segment. The grid points that
//   bound its slope lie on the convex hulls of the grid points next to the segment, whose vertices are
//   among the columns where the segment's distance from the grid below jumps: one scan of the columns,
//   without a division, finds them.
// Of the slopes a cut may take, it takes the one nearest the segment's, for GDI offsets the edges of a
// wide pen by whole dots rounded from the direction. Where none will do within the reach (rare: the
// segment passes within a tiny fraction of a dot of grid points), the cut tries four times the reach,
// then takes the whole-dot points nearest the segment, which may move a pixel.
//
// A wide stroke whose segment passes GDI's range has no whole segment GDI could paint; it is drawn in
// place instead. A segment through whole dots at most CUT_REACH columns apart, of which every frame
// holds two beyond its inner rectangle whatever the box, is drawn between two of them, as itself. Any
// other is drawn along a chain of whole-dot points near it: in each run of IN_PLACE_COLUMNS columns
// counted from its first end the point nearest the segment of all, from the run before the inner
// rectangle to the run after it, a kept end itself, and without the points that lie on one line with
// their neighbours, so that a stroke along the grid (a slope very near a simple fraction passes every
// whole dot nearby about as far off) is one line, as one near the origin is. Its pixels lie about the
// segment as those of a segment near the origin lie about it: the points nearest it where it enters
// and leaves the rectangle may both lie almost half a dot off on one side, and GDI under Wine paints a
// diagonal wide stroke up to 1.3 dots past its pen's half width (2.8 for a pen of 3), so that a stroke
// moved a third of a dot more left the band of the half width and 1.5 dots. Neither choice depends on
// the box or on where the device's origin lies, so a paint of a part of a window, clipped or on a
// buffer of its own, draws there what the paint of the whole draws.
#include "GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace Jov {

namespace {

// Rounded towards minus infinity; b > 0.
int64 FloorDiv(int64 a, int64 b)
{
    int64 q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

int64 CeilDiv(int64 a, int64 b)
{
    return -FloorDiv(-a, b);
}

// In [0, b); b > 0.
int64 Modulo(int64 a, int64 b)
{
    return a - FloorDiv(a, b) * b;
}

int64 Gcd(int64 a, int64 b)
{
    while (b != 0) {
        int64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The inverse of y modulo x, for coprime x > 1 and y.
int64 InverseModulo(int64 y, int64 x)
{
    int64 r0 = x, r1 = Modulo(y, x), s0 = 0, s1 = 1;
    while (r1 != 0) {
        int64 q = r0 / r1, r = r0 - q * r1, s = s0 - q * s1;
        r0 = r1;
        r1 = r;
        s0 = s1;
        s1 = s;
    }
    return Modulo(s0, x);
}

// a b modulo m for a and b in [0, m), m below 2^34: b is split so that each product stays below 2^52.
int64 MultiplyModulo(int64 a, int64 b, int64 m)
{
    const int half = 17;
    return Modulo(Modulo(a * (b >> half), m) * (int64(1) << half) + a * (b & ((int64(1) << half) - 1)), m);
}

// a b exactly, as a signed 128-bit number of two halves: products of the slopes' parts may pass 64 bits.
struct Product {
    int64  high;
    uint64 low;

    bool operator<(const Product& p) const { return high < p.high || (high == p.high && low < p.low); }
};

Product Multiply(int64 a, int64 b)
{
    uint64 x = a < 0 ? 0 - uint64(a) : uint64(a), y = b < 0 ? 0 - uint64(b) : uint64(b);
    const uint64 mask = 0xFFFFFFFF;
    uint64 p00 = (x & mask) * (y & mask), p01 = (x & mask) * (y >> 32), p10 = (x >> 32) * (y & mask);
    uint64 middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    uint64 low = (middle << 32) | (p00 & mask);
    uint64 high = (x >> 32) * (y >> 32) + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    if ((a < 0) != (b < 0)) {
        low = ~low + 1;
        high = ~high + (low == 0 ? 1 : 0);
    }
    return Product{ int64(high), low };
}

struct Fraction {
    int64 num, den;   // den > 0
};

// The fraction of least denominator strictly between lo and hi (lo < hi), its denominator at most limit:
// the continued fraction the two bounds share, ended by the least whole number that fits; false when
// no such fraction has a denominator within the limit.
bool SimplestBetween(Fraction lo, Fraction hi, int64 limit, Fraction& out)
{
    // The fraction is (p0 t + p1) / (q0 t + q1) of the t sought between the bounds as they stand.
    int64 p0 = 1, q0 = 0, p1 = 0, q1 = 1;
    bool unbounded = false;
    for (;;) {
        int64 f = FloorDiv(lo.num, lo.den);
        if (q0 > 0 && f + 1 > (limit - q1) / q0)
            return false;
        if (unbounded || (f + 1) * hi.den < hi.num) {
            out = Fraction{ p0 * (f + 1) + p1, q0 * (f + 1) + q1 };
            return true;
        }
        // lo - f in [0, 1), hi - f in (0, 1]: t = f + 1 / t' with t' between their inverses.
        Fraction nextLo{ hi.den, hi.num - f * hi.den };
        int64 rest = lo.num - f * lo.den;
        unbounded = rest == 0;
        hi = unbounded ? Fraction{ 1, 1 } : Fraction{ lo.den, rest };
        lo = nextLo;
        int64 p = p0 * f + p1, q = q0 * f + q1;
        p1 = p0;
        q1 = q0;
        p0 = p;
        q0 = q;
    }
}

// The two fractions nearest n / d (0 <= n <= d) from either side among those whose denominators are at
// most limit: the last convergent within the limit and the last step towards the next one.
void NeighbourFractions(int64 n, int64 d, int64 limit, Fraction& first, Fraction& second)
{
    int64 p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    while (d != 0) {
        int64 a = n / d;
        if (q1 != 0 && a > (limit - q0) / q1)
            break;
        int64 p2 = p0 + a * p1, q2 = q0 + a * q1;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        int64 r = n - a * d;
        n = d;
        d = r;
    }
    int64 k = (limit - q0) / q1;
    first = Fraction{ p0 + k * p1, q0 + k * q1 };
    second = Fraction{ p1, q1 };
}

// The first x in [0, n) at which (a x + b) mod m is least (Least) or greatest (Most), for 0 <= a, b < m
// and n >= 1, from Euclid's steps on m and a. The values grow by a until they pass m, so the least of
// each run is its first, at the k-th pass x_k = ceil((k m - b) / a), of value (b - k m) mod a: values
// of the same form with modulus a; the greatest of each run is its last. A step above m / 2 is a step
// down of m - a, the least of a sequence that is the greatest of its reflection m - 1 - value.
int64 Most(int64 n, int64 m, int64 a, int64 b);

int64 Least(int64 n, int64 m, int64 a, int64 b)
{
    if (n == 1 || a == 0)
        return 0;
    if (2 * a > m)
        return Most(n, m, m - a, m - 1 - b);
    int64 passes = (a * (n - 1) + b) / m;
    if (passes == 0)
        return 0;
    int64 c = Modulo(-m, a);
    int64 k = 1 + Least(passes, a, c, (b % a + c) % a);
    int64 x = CeilDiv(k * m - b, a);
    return a * x + b - k * m < b ? x : 0;
}

// The last value of each run but the last lies before the k-th pass, m - a more than the first after it.
int64 Most(int64 n, int64 m, int64 a, int64 b)
{
    if (n == 1 || a == 0)
        return 0;
    if (2 * a > m)
        return Least(n, m, m - a, m - 1 - b);
    int64 passes = (a * (n - 1) + b) / m;
    if (passes == 0)
        return n - 1;
    int64 c = Modulo(-m, a);
    int64 k = 1 + Most(passes, a, c, (b % a + c) % a);
    int64 x = CeilDiv(k * m - b, a) - 1;
    return a * x + b - (k - 1) * m >= a * (n - 1) + b - passes * m ? x : n - 1;
}

// The same for any x, and their mediant, which lies between them.
void NearestFractions(Fraction x, int64 limit, Fraction* nearest)
{
    int64 whole = FloorDiv(x.num, x.den);
    NeighbourFractions(x.num - whole * x.den, x.den, limit, nearest[0], nearest[1]);
    for (int i = 0; i < 2; i++)
        nearest[i].num += whole * nearest[i].den;
    nearest[2] = Fraction{ nearest[0].num + nearest[1].num, nearest[0].den + nearest[1].den };
}

template <class P>
bool InClosed(const Rect& r, P p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// How many points of a cut line a search tries in a window before it gives the line up: those in the
// inner rectangle, where the segment leaves it across a side along the major axis, come first.
const int POINT_TRIES = 64;
// The half-dot columns an exact cut scans at most (the box's longest side twice, and the margins), and
// the longest segment along its major axis it takes: within them the products below stay in 64 bits.
const int64 MAX_COLUMNS = int64(1) << 20;
const int64 MAX_LENGTH = int64(1) << 34;
// How many parts of the window before the box give a point to start a cut from, below and above the
// segment, when those nearest it will not do.
const int WINDOW_PARTS = 8;
// The most columns that can bind a cut; a segment whose hulls have more vertices is cut otherwise.
const int MAX_CONSTRAINTS = 160;
// How many columns each point of a stroke drawn in place is the nearest of. Among so many the segment
// passes a whole dot within a few hundredths of one but for the slopes nearest simple fractions (on
// 2,000 random far wide polylines 32 did as well); GDI under Wine walks a wide stroke row by row, so a
// chain reaching farther past the box would cost more than what shows.
const int64 IN_PLACE_COLUMNS = 64;

// An offset sigma = num / (du den) from the segment's slope, den > 0.
struct Offset {
    int64 num, den;

    bool operator<(const Offset& o) const
    {
        int64 p, q;
        if (__builtin_mul_overflow(num, o.den, &p) || __builtin_mul_overflow(o.num, den, &q))
            return Multiply(num, o.den) < Multiply(o.num, den);
        return p < q;
    }
};

class SegmentCut {
public:
    SegmentCut(Point64 a, Point64 b, const Rect& inner);

    // An exact cut within the window; false when none is found there.
    bool Exact(bool keep_a, const Rect& window, Point& from, Point& to);
    // Two points of the segment itself within the window, or false.
    bool OnSegment(bool keep_a, const Rect& window, Point& from, Point& to);
    // The whole-dot points nearest the segment where it enters and leaves the inner rectangle, a kept
    // a itself, within the window.
    void Nearest(bool keep_a, const Rect& window, Point& from, Point& to);
    // How many columns apart the segment's whole-dot points lie.
    int64 Period() const { return du_ / g_; }
    // The chain of a stroke drawn in place, appended to out: a kept a itself, then the whole-dot point
    // nearest the segment of all in each run of IN_PLACE_COLUMNS columns counted from the end given
    // first (first_end), from the last run before the inner rectangle to the first after it, without
    // those on a line with their neighbours; as Nearest where the rectangle is too large for exact
    // products.
    void InPlace(bool keep_a, const Rect& window, Point64 first_end, Vector<Point>& out);

private:
    // In half-dot column c the segment passes at m(c) / du half dots, m(c) = 2 v0 + c dv = low du +
    // rest: a line there must pass less than rest / du below the segment and less than (du - rest) / du
    // above it. A constraint holds a line to such margins, below and above, in column c: those of the
    // column itself or less.
    struct Constraint {
        int64 c, below, above;
    };
    // Few: the convex hulls of the grid points next to a segment have a few vertices per level of the
    // continued fraction of its slope.
    struct Constraints {
        Constraint at[MAX_CONSTRAINTS];
        int        count = 0;

        bool Add(Constraint c)
        {
            if (count == MAX_CONSTRAINTS)
                return false;
            at[count++] = c;
            return true;
        }
    };

    Point64 a_, b_;
    Rect    inner_, window_;
    bool    swap_;   // the major axis is y
    int     sign_;   // u grows along the major axis in this direction
    int64   au_, av_, du_, dv_;   // du_ > 0, |dv_| <= du_
    int64   g_;      // the greatest common divisor of du and dv
    int64   v0_;     // the segment's v at column 0, times du
    // The half-dot columns of the inner rectangle the segment crosses, and the whole-dot columns of the
    // window before and after them.
    int64   cFrom_, cTo_, w1From_, w1To_, w2From_, w2To_;

    int64 U(Point64 p) const { return sign_ * (swap_ ? p.y - inner_.top : p.x - inner_.left); }
    int64 V(Point64 p) const { return swap_ ? p.x - inner_.left : p.y - inner_.top; }
    Point Back(int64 u, int64 v) const
    {
        int64 w = sign_ * u;
        return swap_ ? Point(int(v + inner_.left), int(w + inner_.top))
                     : Point(int(w + inner_.left), int(v + inner_.top));
    }
    bool  Usable(Point p) const { return !InClosed(inner_, p) && InClosed(window_, p); }
    // The whole-dot point nearest the segment in column u, within the window.
    Point NearestIn(int64 u) const;
    // The whole-dot point nearest the segment of all in the columns [first, last], within the window.
    Point NearestAmong(int64 first, int64 last) const;

    void Prepare(const Rect& window);
    // The first column at or after from where the segment passes through a grid point, and how many
    // columns such points lie apart; false when it passes through none.
    bool FirstZero(int64 from, int64& c, int64& period) const;
    // The constraints of the columns that bind a line through a grid point of the segment in column zu,
    // and those that bind a line from a point before the columns (false when there are too many).
    void ThroughPoint(int64 zu, Constraints& k) const;
    bool BeforeColumns(Constraints& k) const;
    // The offsets from the segment's slope of the lines through (zu, zv), in half dots, that meet the
    // constraints, where (zv - m(zu) / du) du = e: false when there are none.
    bool SlopeRange(const Constraints& k, int64 zu, int64 e, Offset& lo, Offset& hi) const;
    // A cut along a line through (zu, zv), in half dots, in the slope range: through points of the
    // window past the box on either side, or from the fixed point.
    bool Through(const Constraints& k, int64 zu, int64 zv, int64 e, const Point* fixed, Point& from,
                 Point& to) const;
    bool Across(Point& from, Point& to) const;
    // A cut from the whole-dot point (pu, pv) before the columns, if it is usable.
    bool From(const Constraints& k, int64 pu, int64 pv, Point& from, Point& to) const;
    // The point of the line through whole-dot (u0, v0) in whole-dot steps (x, y) first usable in the
    // columns [first, last], from the side of first (dir 1) or of last (dir -1); false when none of
    // the first tries is.
    bool PlaceOnLine(int64 u0, int64 v0, int64 x, int64 y, int64 first, int64 last, int dir, Point& p) const;
    // GDI rounds the edges of a wide pen, and a thin line where it passes half a dot from two pixels,
    // by the octant of the direction: a cut keeps the segment's, strictly inside it unless the segment
    // runs along its edge. InOctant tells whether the slope y / x does; OctantLow and OctantHigh bound
    // the offsets from the segment's slope that do.
    bool   InOctant(int64 x, int64 y) const;
    Offset OctantLow() const;
    Offset OctantHigh() const;
    // The slope dv / du + sigma of an offset.
    Fraction Slope(Offset o) const { return Fraction{ dv_ * o.den + o.num, du_ * o.den }; }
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
    g_ = Gcd(du_, std::abs(dv_));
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
    // A column more on either side, which the rounding of t0 and t1 may have left out.
    cFrom_ = std::max(int64(std::ceil(2 * u(t0))) - 1, 2 * au_);
    cTo_ = std::min(int64(std::floor(2 * u(t1))) + 1, 2 * (au_ + du_));
    w1From_ = int64(std::ceil(u(w0)));
    w1To_ = int64(std::ceil(u(t0))) - 1;
    w2From_ = int64(std::floor(u(t1))) + 1;
    w2To_ = int64(std::floor(u(w1)));
}

// Taken in floating point, as the segment may reach past where the products of exact arithmetic fit:
// the point may be off by a dot where the segment passes half-way between two.
Point SegmentCut::NearestIn(int64 u) const
{
    double v = double(av_) + (double(u) - double(au_)) * (double(dv_) / double(du_));
    Point p = Back(u, std::llround(v));
    return Point(std::clamp(p.x, window_.left, window_.right), std::clamp(p.y, window_.top, window_.bottom));
}

// The segment passes whole-dot column u at (v0 + u dv) / du: in column first + x, ((b + a x) mod du) / du
// past a whole dot, with b and a taken modulo du, so that the least of those rests lies nearest past a
// dot and the greatest nearest before the next. Within MAX_COLUMNS of the inner rectangle the products
// stay in 64 bits.
Point SegmentCut::NearestAmong(int64 first, int64 last) const
{
    if (first > last)
        return NearestIn(last);
    int64 n = last - first + 1, a = Modulo(dv_, du_), b = Modulo(v0_ + first * dv_, du_);
    int64 low = Least(n, du_, a, b), high = Most(n, du_, a, b);
    bool past = Modulo(b + a * low, du_) <= du_ - Modulo(b + a * high, du_);
    int64 u = first + (past ? low : high);
    Point p = Back(u, FloorDiv(v0_ + u * dv_, du_) + (past ? 0 : 1));
    return Point(std::clamp(p.x, window_.left, window_.right), std::clamp(p.y, window_.top, window_.bottom));
}

// m(c) = 0 modulo du: c (dv / g) = -2 v0 / g modulo du / g, where g divides 2 v0.
bool SegmentCut::FirstZero(int64 from, int64& c, int64& period) const
{
    int64 w = 2 * v0_;
    if (Modulo(w, g_) != 0)
        return false;
    period = du_ / g_;
    int64 r = Modulo(-(w / g_), period);
    int64 zero = period == 1 ? 0 : MultiplyModulo(r, InverseModulo(Modulo(dv_ / g_, period), period), period);
    c = from + Modulo(zero - from, period);
    return true;
}

// The columns of least margin per column of distance from the point, below and above, on either side
// of it. At t columns after the point the segment passes (t s mod du) / du half dots above the grid
// point below it, s = dv mod du, and t columns before it as far below the one above it. That margin
// per column, (s - p du / t) / du for p / t just below s / du, is least for the fraction nearest s / du
// from below among those whose denominators are at most the side's columns; the margins the other way
// are least for the nearest from above.
void SegmentCut::ThroughPoint(int64 zu, Constraints& k) const
{
    int64 s = Modulo(dv_, du_);
    auto side = [&](int64 columns, int dir) {
        if (columns < 1)
            return;
        Fraction nearest[2];
        NeighbourFractions(s, du_, columns, nearest[0], nearest[1]);
        for (const Fraction& f : nearest) {
            // s t - p du for the fraction below s / du, p du - s t for the one above.
            int64 margin = s * f.den - f.num * du_;
            bool below = margin >= 0;
            margin = below ? margin : -margin;
            if (margin == 0 || f.den > columns)
                continue;
            // After the point the fraction from below gives the margin to the grid point below the
            // segment, before it the margin to the one above.
            int64 c = zu + dir * f.den;
            k.Add(below == (dir > 0) ? Constraint{ c, margin, du_ } : Constraint{ c, du_, margin });
        }
    };
    side(cTo_ - zu, 1);
    side(zu - cFrom_, -1);
}

// Seen from a point before the columns, the grid points below the segment that bind a line lie on the
// lower convex hull of the points (c, rest(c)), and those above it on the upper hull. The distance rest
// grows by a fixed step from column to column and drops where it passes du: only the columns after a
// drop can be vertices of the lower hull, those before it of the upper hull, and the two ends of both.
bool SegmentCut::BeforeColumns(Constraints& k) const
{
    struct Point2 {
        int64 c, rest;
    };
    Point2 hulls[2][MAX_CONSTRAINTS];
    int count[2] = { 0, 0 };
    // Pops the last vertices of the lower (side 0) or upper hull that do not turn its way.
    auto add = [&](int side, int64 c, int64 rest) {
        Point2* hull = hulls[side];
        int& n = count[side];
        while (n >= 2) {
            const Point2& o = hull[n - 2];
            const Point2& q = hull[n - 1];
            int64 cross = (q.c - o.c) * (rest - o.rest) - (q.rest - o.rest) * (c - o.c);
            if (side == 0 ? cross > 0 : cross < 0)
                break;
            n--;
        }
        if (n == MAX_CONSTRAINTS)
            return false;
        hull[n++] = Point2{ c, rest };
        return true;
    };
    int64 rest = Modulo(2 * v0_ + cFrom_ * dv_, du_), step = Modulo(dv_, du_);
    bool ok = add(0, cFrom_, rest) && add(1, cFrom_, rest);
    for (int64 c = cFrom_ + 1; c <= cTo_ && ok; c++) {
        int64 before = rest;
        rest += step;
        if (rest >= du_) {
            rest -= du_;
            ok = add(1, c - 1, before) && add(0, c, rest);
        }
    }
    if (!ok || !add(0, cTo_, rest) || !add(1, cTo_, rest))
        return false;
    for (int i = 0; i < count[0]; i++)
        k.Add(Constraint{ hulls[0][i].c, hulls[0][i].rest, du_ });
    for (int i = 0; i < count[1]; i++)
        if (!k.Add(Constraint{ hulls[1][i].c, du_, du_ - hulls[1][i].rest }))
            return false;
    return true;
}

bool SegmentCut::InOctant(int64 x, int64 y) const
{
    if (dv_ > 0)
        return y > 0 && (dv_ == du_ || y < x);
    if (dv_ < 0)
        return y < 0 && (-dv_ == du_ || -y < x);
    return -x < y && y < x;
}

// Slopes above 0 for a segment that rises, above -1 for one that falls less steeply than the diagonal,
// above -2 otherwise: sigma above -dv / du, -(du + dv) / du or -(2 du + dv) / du.
Offset SegmentCut::OctantLow() const
{
    if (dv_ > 0)
        return Offset{ -dv_, 1 };
    return Offset{ -(-dv_ == du_ ? 2 * du_ : du_) - dv_, 1 };
}

Offset SegmentCut::OctantHigh() const
{
    if (dv_ < 0)
        return Offset{ -dv_, 1 };
    return Offset{ (dv_ == du_ ? 2 * du_ : du_) - dv_, 1 };
}

bool SegmentCut::PlaceOnLine(int64 u0, int64 v0, int64 x, int64 y, int64 first, int64 last, int dir,
                             Point& p) const
{
    int64 k = dir > 0 ? CeilDiv(first - u0, x) : FloorDiv(last - u0, x);
    for (int i = 0; i < POINT_TRIES; i++, k += dir) {
        int64 u = u0 + k * x;
        if (u < first || u > last)
            return false;
        p = Back(u, v0 + k * y);
        if (Usable(p))
            return true;
    }
    return false;
}

bool SegmentCut::OnSegment(bool keep_a, const Rect& window, Point& from, Point& to)
{
    Prepare(window);
    int64 x = du_ / g_, y = dv_ / g_;
    // The points a + k (x, y) for k in [0, g].
    auto place = [&](int64 first, int64 last, int dir, Point& p) {
        return PlaceOnLine(au_, av_, x, y, std::max(first, au_), std::min(last, au_ + du_), dir, p);
    };
    if (!place(w2From_, w2To_, 1, to))
        return false;
    if (keep_a) {
        from = ToPoint(a_);
        return true;
    }
    return place(w1From_, w1To_, -1, from);
}

// A line through (zu, zv) with slope dv / du + sigma passes column c at (e / du + sigma (c - zu)) half
// dots from the segment, which must lie within the column's margins.
bool SegmentCut::SlopeRange(const Constraints& k, int64 zu, int64 e, Offset& lo, Offset& hi) const
{
    lo = OctantLow();
    hi = OctantHigh();
    for (int i = 0; i < k.count; i++) {
        const Constraint& c = k.at[i];
        // -below < e + sigma du d < above.
        int64 d = c.c - zu;
        if (d > 0) {
            lo = std::max(lo, Offset{ -c.below - e, d });
            hi = std::min(hi, Offset{ c.above - e, d });
        }
        else if (d < 0) {
            lo = std::max(lo, Offset{ e - c.above, -d });
            hi = std::min(hi, Offset{ c.below + e, -d });
        }
    }
    return lo < hi;
}

// Of the lines in the slope range, the cut takes the one whose slope is nearest the segment's: GDI
// offsets the edges of a wide pen by whole dots rounded from the direction, and a slope as far off as
// the range allows can round them otherwise (width 4 |dx| / length 0.9996 against 1.0004). The
// fractions tried are those nearest the segment's slope, or the bound of the range nearest it, whose
// steps reach the windows, then the simplest of the range. The line's whole-dot points lie a whole step
// (x, y) apart, the first half a step from (zu, zv) when that is not a whole-dot point, so that the step
// must then have its parities: of two neighbouring fractions and their mediant one has each, and so has
// the simplest fraction or one of the next two steps towards it from either bound.
bool SegmentCut::Through(const Constraints& k, int64 zu, int64 zv, int64 e, const Point* fixed, Point& from,
                         Point& to) const
{
    Offset lo, hi;
    if (!SlopeRange(k, zu, e, lo, hi))
        return false;
    bool whole = (zu & 1) == 0 && (zv & 1) == 0;
    // Tries the fractions within the range, the nearest the segment's slope first.
    auto tryFractions = [&](const Fraction* fractions, int n) {
        Offset offsets[5];
        int order[5], count = 0;
        for (int i = 0; i < n; i++) {
            Offset o{ fractions[i].num * du_ - fractions[i].den * dv_, fractions[i].den };
            if (!(lo < o && o < hi))
                continue;
            offsets[i] = Offset{ std::abs(o.num), o.den };
            int j = count++;
            for (; j > 0 && offsets[i] < offsets[order[j - 1]]; j--)
                order[j] = order[j - 1];
            order[j] = i;
        }
        for (int i = 0; i < count; i++) {
            int64 x = fractions[order[i]].den, y = fractions[order[i]].num;
            if (!whole && ((x & 1) != (zu & 1) || (y & 1) != (zv & 1)))
                continue;
            int64 u0 = whole ? zu / 2 : (zu + x) / 2, v0 = whole ? zv / 2 : (zv + y) / 2;
            if (!PlaceOnLine(u0, v0, x, y, w2From_, w2To_, 1, to))
                continue;
            if (fixed) {
                from = *fixed;
                return true;
            }
            if (PlaceOnLine(u0, v0, x, y, w1From_, w1To_, -1, from))
                return true;
        }
        return false;
    };
    Offset level{ 0, 1 };
    Fraction target = Slope(level < lo ? lo : hi < level ? hi : level);
    int64 reach = w2To_ - FloorDiv(zu, 2);
    if (!fixed)
        reach = std::min(reach, FloorDiv(zu, 2) - w1From_);
    Fraction fractions[5];
    for (int64 limit : { reach, reach / 2 })
        if (limit >= 1) {
            NearestFractions(target, limit, fractions);
            if (tryFractions(fractions, 3))
                return true;
        }
    Fraction slopeLo = Slope(lo), slopeHi = Slope(hi);
    int64 limit = w2To_ - w1From_;
    if (!SimplestBetween(slopeLo, slopeHi, limit, fractions[0]))
        return false;
    int n = 1;
    Fraction f = fractions[0], g;
    if (SimplestBetween(slopeLo, f, limit, g)) {
        fractions[n++] = g;
        fractions[n++] = Fraction{ g.num + f.num, g.den + f.den };
    }
    if (SimplestBetween(f, slopeHi, limit, g)) {
        fractions[n++] = g;
        fractions[n++] = Fraction{ g.num + f.num, g.den + f.den };
    }
    return tryFractions(fractions, n);
}

bool SegmentCut::From(const Constraints& k, int64 pu, int64 pv, Point& from, Point& to) const
{
    Point p = Back(pu, pv);
    // (2 pv - m(2 pu) / du) du.
    int64 e = 2 * (pv * du_ - v0_ - pu * dv_);
    return Usable(p) && Through(k, 2 * pu, 2 * pv, e, &p, from, to);
}

// Without a grid point on the segment, the cut runs from a whole-dot point before the columns: first on
// the line of whole-dot points nearest the segment across the box in a step whose slope is nearest the
// segment's from either side among those that repeat within the reach, there nearest the box and
// farthest from it; then next to the segment, below and above it, at each part of the window.
bool SegmentCut::Across(Point& from, Point& to) const
{
    int64 last = std::min(w1To_, FloorDiv(cFrom_ - 1, 2));
    int64 limit = std::min(last - w1From_ + 1, w2To_ - w2From_ + 1);
    Constraints k;
    if (limit < 1 || !BeforeColumns(k))
        return false;
    Fraction nearest[2];
    NeighbourFractions(std::abs(dv_), du_, limit, nearest[0], nearest[1]);
    int64 middle = (cFrom_ + cTo_) / 2;
    int64 mc = 2 * v0_ + middle * dv_;
    int64 low = FloorDiv(mc, du_), rest = mc - low * du_;
    for (const Fraction& f : nearest) {
        int64 x = f.den, y = dv_ < 0 ? -f.num : f.num;
        if (!InOctant(x, y))
            continue;
        // The lines pv x - pu y = j pass the middle column at (2 j + y middle) / x half dots; the
        // segment passes it at low + rest / du.
        int64 j = FloorDiv(x * low + FloorDiv(x * rest, du_) - y * middle, 2);
        int64 u0 = x == 1 ? 0 : Modulo(Modulo(-j, x) * InverseModulo(y, x), x);
        int64 v0 = (j + u0 * y) / x;
        for (int dir : { -1, 1 }) {
            Point p;
            if (PlaceOnLine(u0, v0, x, y, w1From_, last, dir, p) &&
                From(k, U(ToPoint64(p)), V(ToPoint64(p)), from, to))
                return true;
        }
    }
    int64 part = (last - w1From_) / WINDOW_PARTS + 1;
    for (int64 u = last; u >= w1From_; u -= part) {
        int64 below = FloorDiv(v0_ + u * dv_, du_);
        if (From(k, u, below, from, to) || From(k, u, below + 1, from, to))
            return true;
    }
    return false;
}

bool SegmentCut::Exact(bool keep_a, const Rect& window, Point& from, Point& to)
{
    if (OnSegment(keep_a, window, from, to))
        return true;
    if (cTo_ - cFrom_ > MAX_COLUMNS || du_ > MAX_LENGTH)
        return false;
    // A segment that crosses no half-dot column of the inner rectangle shows nothing in the box.
    if (cFrom_ > cTo_) {
        Nearest(keep_a, window, from, to);
        return true;
    }
    int64 zero = 0, period = 0;
    bool passes = FirstZero(cFrom_, zero, period) && zero <= cTo_;
    if (keep_a) {
        // The kept end is a grid point of the segment; the cut passes through no other.
        int64 za = 2 * au_;
        if (passes && (zero != za || zero + period <= cTo_))
            return false;
        Point a = ToPoint(a_);
        Constraints k;
        ThroughPoint(za, k);
        return Through(k, za, 2 * av_, 0, &a, from, to);
    }
    if (!passes)
        return Across(from, to);
    if (zero + period <= cTo_)
        return false;
    Constraints k;
    ThroughPoint(zero, k);
    return Through(k, zero, (2 * v0_ + zero * dv_) / du_, 0, nullptr, from, to);
}

void SegmentCut::Nearest(bool keep_a, const Rect& window, Point& from, Point& to)
{
    Prepare(window);
    from = keep_a ? ToPoint(a_) : NearestIn(w1To_);
    to = NearestIn(w2From_);
}

void SegmentCut::InPlace(bool keep_a, const Rect& window, Point64 first_end, Vector<Point>& out)
{
    if (std::max(inner_.GetWidth(), inner_.GetHeight()) > MAX_COLUMNS) {
        Point from, to;
        Nearest(keep_a, window, from, to);
        out.Add(from);
        out.Add(to);
        return;
    }
    Prepare(window);
    // Runs start where the major coordinate lies a multiple of IN_PLACE_COLUMNS past the first end's,
    // whichever way u grows.
    int64 offset = (swap_ ? first_end.y - inner_.top : first_end.x - inner_.left) % IN_PLACE_COLUMNS;
    int64 start = Modulo(sign_ > 0 ? offset : -offset - (IN_PLACE_COLUMNS - 1), IN_PLACE_COLUMNS);
    auto nearest = [&](int64 k) {
        int64 u = start + k * IN_PLACE_COLUMNS;
        return NearestAmong(u, u + IN_PLACE_COLUMNS - 1);
    };
    auto column = [&](Point p) { return U(Point64(p.x, p.y)); };
    // From the last point before the inner rectangle's columns, or after a kept a, to the first after
    // them: a stroke reaching farther costs rows GDI walks for nothing.
    int64 first = FloorDiv(w1To_ - start, IN_PLACE_COLUMNS);
    if (keep_a)
        first = FloorDiv(au_ - start, IN_PLACE_COLUMNS) + 1;
    else if (column(nearest(first)) > w1To_)
        first--;
    int64 last = FloorDiv(w2From_ - start, IN_PLACE_COLUMNS);
    if (column(nearest(last)) < w2From_)
        last++;
    int begin = out.GetCount();
    auto add = [&](Point p) {
        int n = out.GetCount() - begin;
        if (n >= 2) {
            Point q = out[out.GetCount() - 2], r = out.Top();
            if (int64(r.x - q.x) * (p.y - q.y) == int64(r.y - q.y) * (p.x - q.x))
                out.DropLast();
        }
        if (n == 0 || out.Top() != p)
            out.Add(p);
    };
    if (keep_a)
        add(ToPoint(a_));
    for (int64 k = first; k <= last; k++)
        add(nearest(k));
    // The end chords are drawn from and to the whole dots on them nearest the inner rectangle's columns:
    // along the grid the chain's ends may lie most of two runs out.
    auto shorten = [&](Point& p, Point q, int64 room) {
        int64 dx = q.x - p.x, dy = q.y - p.y, g = Gcd(std::abs(dx), std::abs(dy));
        int64 step = std::abs(swap_ ? dy : dx) / g, k = std::max(room, int64(0)) / step;
        p = Point(int(p.x + k * (dx / g)), int(p.y + k * (dy / g)));
    };
    if (out.GetCount() - begin < 2)
        return;
    if (!keep_a)
        shorten(out[begin], out[begin + 1], w1To_ - column(out[begin]));
    shorten(out.Top(), out[out.GetCount() - 2], column(out.Top()) - w2From_);
}

}

int CutSegment(Point64 a, Point64 b, const CutFrame& frame, CutKind kind, Vector<Point>& out)
{
    double t0, t1;
    if (!SegmentInside(a, b, frame.inner.left, frame.inner.top, frame.inner.right, frame.inner.bottom, t0, t1))
        return 0;
    bool keepA = InClosed(frame.outer, a), keepB = InClosed(frame.outer, b);
    if (keepA && keepB) {
        out.Add(ToPoint(a));
        out.Add(ToPoint(b));
        return 2;
    }
    // The cut keeps the first end only.
    bool reversed = keepB;
    if (reversed) {
        std::swap(a, b);
        keepA = true;
    }
    SegmentCut cut(a, b, frame.inner);
    const Point64 ends[2] = { a, b };
    int begin = out.GetCount();
    Point from, to;
    if (kind == CUT_WIDE_STROKE && PassesGdiRange(VertexBounds(ends, 2))) {
        if (cut.Period() <= CUT_REACH && cut.OnSegment(keepA, frame.outer, from, to)) {
            out.Add(from);
            out.Add(to);
        }
        else
            cut.InPlace(keepA, frame.outer, reversed ? b : a, out);
    }
    else {
        if (!cut.Exact(keepA, frame.outer, from, to) && !cut.Exact(keepA, frame.wider, from, to))
            cut.Nearest(keepA, frame.outer, from, to);
        out.Add(from);
        out.Add(to);
    }
    if (reversed)
        std::reverse(out.Begin() + begin, out.End());
    return out.GetCount() - begin;
}

}
