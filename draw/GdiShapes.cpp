// What of a shape can show in the clip box, and how to hand GDI only that. GDI under Wine walks the
// whole of a wide stroke or a large ellipse even where none of it shows (a pen millions of pixels
// wide takes minutes, an arc 2^28 pixels across brings it down), and recorded drawings replayed
// scaled ask for such shapes easily. Every test here is exact: what it leaves out cannot show, what
// it fills instead is what the shape would paint there.
#include "GdiInternal.h"

#include <algorithm>
#include <cmath>

namespace Jov {

namespace {

// The longest reach of a cut frame beyond its inner rectangle, of CUT_REACH and 16 times the box's size.
const int64 MAX_CUT_REACH = 1 << 17;
// Ellipses wider or taller than this are drawn as polygons of their outline.
const double LARGE_ELLIPSE = 65536;
// A chord of the outline far from the box stands for at most a quarter turn of it.
const double LONGEST_FAR_CHORD = 1.5707963267948966;

// Counter-clockwise as the screen shows it (y down), as GDI draws arcs. GDI's ellipse fills its
// rectangle without the right column and the bottom row. A ray through a point meets the ellipse at
// the parametric angle of that point scaled to the unit circle.
struct EllipseGeometry {
    double a, b, cx, cy;
    double from, to;   // parametric angles, from < to

    EllipseGeometry(const Rect64& ellipse, Point64 start, Point64 end, bool arc)
    {
        Rect64 r(std::min(ellipse.left, ellipse.right), std::min(ellipse.top, ellipse.bottom),
                 std::max(ellipse.left, ellipse.right), std::max(ellipse.top, ellipse.bottom));
        a = std::max((double(r.right) - r.left - 1) / 2, 0.5);
        b = std::max((double(r.bottom) - r.top - 1) / 2, 0.5);
        cx = (double(r.left) + r.right - 1) / 2;
        cy = (double(r.top) + r.bottom - 1) / 2;
        from = 0;
        to = 6.283185307179586;
        if (arc) {
            from = std::atan2(-(start.y - cy) / b, (start.x - cx) / a);
            to = std::atan2(-(end.y - cy) / b, (end.x - cx) / a);
            if (to <= from)
                to += 6.283185307179586;
        }
    }
    Point64 At(double t) const
    {
        return Point64(std::llround(cx + a * std::cos(t)), std::llround(cy - b * std::sin(t)));
    }
};

double Margin(int width)
{
    return std::max(width, 0) / 2.0 + 2;
}

// The largest distance from p to a corner of the box.
double FarthestCorner(double x, double y, const Rect& box)
{
    double dx = std::max(std::abs(x - box.left), std::abs(x - box.right));
    double dy = std::max(std::abs(y - box.top), std::abs(y - box.bottom));
    return std::hypot(dx, dy);
}

// The point of segment ab nearest to (x, y).
template <class P>
void NearestOnSegment(P a, P b, double x, double y, double& px, double& py)
{
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double length = dx * dx + dy * dy;
    double t = length > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0) : 0;
    px = a.x + t * dx;
    py = a.y + t * dy;
}

}

bool SegmentInside(Point64 a, Point64 b, double left, double top, double right, double bottom, double& t0,
                   double& t1)
{
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { a.x - left, right - a.x, a.y - top, bottom - a.y };
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

bool GetPaintableBox(HDC hdc, Rect& box)
{
    RECT r;
    int region = GetClipBox(hdc, &r);
    if (region == NULLREGION)
        return false;
    box = region == ERROR ? Rect(-int(GDI_COORDINATE_LIMIT), -int(GDI_COORDINATE_LIMIT), int(GDI_COORDINATE_LIMIT),
                                 int(GDI_COORDINATE_LIMIT))
                          : Rect(r.left, r.top, r.right, r.bottom);
    return true;
}

namespace {

template <class P>
Rect64 BoundsOf(const P* vertices, int n)
{
    Rect64 r(vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y);
    for (int i = 1; i < n; i++) {
        r.left = std::min<int64>(r.left, vertices[i].x);
        r.top = std::min<int64>(r.top, vertices[i].y);
        r.right = std::max<int64>(r.right, vertices[i].x);
        r.bottom = std::max<int64>(r.bottom, vertices[i].y);
    }
    return r;
}

}

Rect64 VertexBounds(const Point* vertices, int n)
{
    return BoundsOf(vertices, n);
}

Rect64 VertexBounds(const Point64* vertices, int n)
{
    return BoundsOf(vertices, n);
}

bool CanReach(const Rect& box, const Rect64& bounds, int width)
{
    int64 m = int64(Margin(width));
    return bounds.left - m < box.right && box.left < bounds.right + m && bounds.top - m < box.bottom &&
           box.top < bounds.bottom + m;
}

bool PassesGdiRange(const Rect64& bounds)
{
    return bounds.left < -GDI_COORDINATE_LIMIT || bounds.top < -GDI_COORDINATE_LIMIT ||
           bounds.right >= GDI_COORDINATE_LIMIT || bounds.bottom >= GDI_COORDINATE_LIMIT;
}

namespace {

// A round pen whose radius reaches from some point of the path to every corner of the box covers all
// of it. The points tried are the vertices and, on each segment, the one nearest the box's centre.
template <class P>
bool PenCovers(const P* vertices, const int* counts, int count_count, bool closed, const Rect& box, int width)
{
    if (width <= 2)
        return false;
    double radius = width / 2.0 - 1;
    double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
    for (int k = 0; k < count_count; vertices += counts[k++]) {
        int n = counts[k];
        for (int i = 0; i < n; i++) {
            if (FarthestCorner(vertices[i].x, vertices[i].y, box) <= radius)
                return true;
            if (i + 1 < n || (closed && n > 2)) {
                double px, py;
                NearestOnSegment(vertices[i], vertices[(i + 1) % n], cx, cy, px, py);
                if (FarthestCorner(px, py, box) <= radius)
                    return true;
            }
        }
    }
    return false;
}

template <class P>
bool Beyond(const P* vertices, int n, const Rect& outer)
{
    for (int i = 0; i < n; i++)
        if (vertices[i].x < outer.left || vertices[i].x > outer.right || vertices[i].y < outer.top ||
            vertices[i].y > outer.bottom)
            return true;
    return false;
}

}

bool PenCoversBox(const Point* vertices, const int* counts, int count_count, bool closed, const Rect& box,
                  int width)
{
    return PenCovers(vertices, counts, count_count, closed, box, width);
}

bool PenCoversBox(const Point64* vertices, const int* counts, int count_count, bool closed, const Rect& box,
                  int width)
{
    return PenCovers(vertices, counts, count_count, closed, box, width);
}

int HeldPenWidth(int width)
{
    return std::min(width, int(MAX_PEN_WIDTH));
}

CutFrame GetCutFrame(const Rect& box, int width)
{
    int64 margin = int64(Margin(width)) + 2;
    int64 reach = std::min(CUT_REACH + 16 * int64(std::max(box.GetWidth(), box.GetHeight())), MAX_CUT_REACH);
    auto widened = [&](int64 d) {
        auto side = [](int64 v) { return int(std::clamp(v, -GDI_COORDINATE_LIMIT, GDI_COORDINATE_LIMIT - 1)); };
        return Rect(side(box.left - d), side(box.top - d), side(box.right + d), side(box.bottom + d));
    };
    return CutFrame{ widened(margin), widened(margin + reach), widened(margin + 4 * reach) };
}

bool ReachesBeyond(const Point* vertices, int n, const Rect& outer)
{
    return Beyond(vertices, n, outer);
}

bool ReachesBeyond(const Point64* vertices, int n, const Rect& outer)
{
    return Beyond(vertices, n, outer);
}

namespace {

const double FULL_TURN = 6.283185307179586;

// The point at t of segment ab, on the border of e where it meets it: rounding moves it along that
// side only.
Point PointOnBorder(Point64 a, Point64 b, double t, const Rect& e)
{
    int64 x = std::llround(a.x + t * (double(b.x) - a.x)), y = std::llround(a.y + t * (double(b.y) - a.y));
    return Point(int(std::clamp<int64>(x, e.left, e.right)), int(std::clamp<int64>(y, e.top, e.bottom)));
}

// How far along the border of e, clockwise from its top-left corner, a point of the border lies.
int64 BorderPosition(Point p, const Rect& e)
{
    int64 w = int64(e.right) - e.left, h = int64(e.bottom) - e.top;
    if (p.y == e.top)
        return int64(p.x) - e.left;
    if (p.x == e.right)
        return w + (int64(p.y) - e.top);
    if (p.y == e.bottom)
        return w + h + (int64(e.right) - p.x);
    return 2 * w + h + (int64(e.bottom) - p.y);
}

int64 Perimeter(const Rect& e)
{
    return 2 * ((int64(e.right) - e.left) + (int64(e.bottom) - e.top));
}

// How far ahead, clockwise along the border of e, one point of it lies from another.
int64 BorderAhead(Point from, Point to, const Rect& e)
{
    int64 perimeter = Perimeter(e);
    return ((BorderPosition(to, e) - BorderPosition(from, e)) % perimeter + perimeter) % perimeter;
}

// The corners passed along the border of e from one point of it to another: clockwise (as the screen
// shows it) and round it loops times more when loops >= 0, else the other way round and -loops - 1
// times more.
void WalkBorder(Point from, Point to, const Rect& e, int64 loops, Vector<Point>& out)
{
    int64 w = int64(e.right) - e.left, h = int64(e.bottom) - e.top, perimeter = Perimeter(e);
    const int64 corners[4] = { 0, w, w + h, 2 * w + h };
    const Point points[4] = { e.TopLeft(), Point(e.right, e.top), e.BottomRight(), Point(e.left, e.bottom) };
    int64 a = BorderPosition(from, e), ahead = BorderAhead(from, to, e);
    bool forward = loops >= 0;
    int64 length = forward ? ahead + loops * perimeter : perimeter - ahead + (-loops - 1) * perimeter;
    // The first corner past the start in the direction of the walk, then the next ones.
    int k = 0;
    if (forward) {
        while (k < 4 && corners[k] <= a)
            k++;
        k %= 4;
    }
    else {
        k = 3;
        while (k >= 0 && corners[k] >= a)
            k--;
        k = (k + 4) % 4;
    }
    int64 d = ((forward ? corners[k] - a : a - corners[k]) % perimeter + perimeter) % perimeter;
    while (d < length) {
        out.Add(points[k]);
        d += forward ? (k % 2 ? h : w) : (k % 2 ? w : h);
        k = (k + (forward ? 1 : 3)) % 4;
    }
}

// The angle the way from p to q turns round c, in (-pi, pi]: clockwise as the screen shows it is
// positive, as along the border.
double Turn(double px, double py, double qx, double qy, double cx, double cy)
{
    px -= cx;
    py -= cy;
    qx -= cx;
    qy -= cy;
    return std::atan2(px * qy - py * qx, px * qx + py * qy);
}

}

namespace {

// Each part beyond the outer rectangle e becomes a walk along its border, between the points where the
// path leaves e and comes back. An open path (an XOR polyline, or a thin one past GDI's range) walks
// the shorter way. A closed one (a polygon, with its fill) walks round the box as often as the part it
// replaces does: the two then enclose no point of e, so every point there keeps its winding number, and
// both fill modes paint it as before. Within e each segment that meets the inner rectangle is cut as
// CutSegment cuts it.
template <class P>
int CutPathOf(const P* vertices, int n, bool closed, const CutFrame& frame, CutKind kind, Vector<Point>& out)
{
    const Rect& e = frame.outer;
    int begin = out.GetCount();
    if (n <= 0)
        return 0;
    double cx = (double(frame.inner.left) + frame.inner.right) / 2;
    double cy = (double(frame.inner.top) + frame.inner.bottom) / 2;
    auto wide = [](P p) { return Point64(p.x, p.y); };
    auto inside = [&](P p) { return p.x >= e.left && p.x <= e.right && p.y >= e.top && p.y <= e.bottom; };
    auto meets = [&](P a, P b) {
        double t0, t1;
        return SegmentInside(wide(a), wide(b), e.left, e.top, e.right, e.bottom, t0, t1);
    };
    int edges = closed ? n : n - 1;
    // A closed path starts at a vertex within e or at the start of an edge that meets it, so that its
    // part beyond e that wraps round the start is walked at the end.
    int start = 0;
    if (closed) {
        start = -1;
        for (int i = 0; i < n && start < 0; i++)
            if (inside(vertices[i]))
                start = i;
        for (int i = 0; i < n && start < 0; i++)
            if (meets(vertices[i], vertices[(i + 1) % n]))
                start = i;
    }
    if (start < 0) {
        double turn = 0;
        for (int i = 0; i < n; i++)
            turn += Turn(vertices[i].x, vertices[i].y, vertices[(i + 1) % n].x, vertices[(i + 1) % n].y, cx, cy);
        int64 loops = std::llround(turn / FULL_TURN);
        if (loops != 0) {
            out.Add(e.TopLeft());
            WalkBorder(e.TopLeft(), e.TopLeft(), e, loops, out);
        }
        return out.GetCount() - begin;
    }
    // The turn of the part beyond e so far, counted up to (px, py).
    double turn = 0, firstTurn = 0, px = vertices[start].x, py = vertices[start].y;
    bool exited = false;
    Point exit, firstEntry;
    auto add = [&](Point p) {
        if (out.GetCount() == begin || out.Top() != p)
            out.Add(p);
    };
    // Only a closed path walks by the turn.
    auto turnTo = [&](double x, double y) {
        if (!closed)
            return;
        turn += Turn(px, py, x, y, cx, cy);
        px = x;
        py = y;
    };
    auto loops = [&](Point from, Point to) -> int64 {
        if (!closed)
            return 2 * BorderAhead(from, to, e) <= Perimeter(e) ? 0 : -1;
        double forward = Turn(from.x, from.y, to.x, to.y, cx, cy);
        if (forward < 0 || (forward == 0 && from != to))
            forward += FULL_TURN;
        return std::llround((turn - forward) / FULL_TURN);
    };
    // Vertices within e lie within GDI's range.
    if (inside(vertices[start]))
        out.Add(ToPoint(wide(vertices[start])));
    for (int j = 0; j < edges; j++) {
        Point64 a = wide(vertices[(start + j) % n]), b = wide(vertices[(start + j + 1) % n]);
        double t0, t1;
        if (!SegmentInside(a, b, e.left, e.top, e.right, e.bottom, t0, t1)) {
            turnTo(b.x, b.y);
            continue;
        }
        double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        if (t0 > 0) {
            turnTo(a.x + t0 * dx, a.y + t0 * dy);
            Point entry = PointOnBorder(a, b, t0, e);
            if (exited)
                WalkBorder(exit, entry, e, loops(exit, entry), out);
            else {
                firstEntry = entry;
                firstTurn = turn;
            }
            add(entry);
        }
        Vector<Point> cut;
        CutSegment(a, b, frame, kind, cut);
        for (Point p : cut)
            add(p);
        if (t1 < 1) {
            exit = PointOnBorder(a, b, t1, e);
            exited = true;
            add(exit);
            turn = 0;
            px = a.x + t1 * dx;
            py = a.y + t1 * dy;
            turnTo(b.x, b.y);
        }
        else
            add(ToPoint(b));
    }
    if (closed) {
        if (!inside(vertices[start])) {
            turn += firstTurn;
            WalkBorder(exit, firstEntry, e, loops(exit, firstEntry), out);
        }
        else if (out.GetCount() - begin > 1 && out.Top() == out[begin])
            out.DropLast();
    }
    return out.GetCount() - begin;
}

}

int CutPath(const Point* vertices, int n, bool closed, const CutFrame& frame, CutKind kind, Vector<Point>& out)
{
    return CutPathOf(vertices, n, closed, frame, kind, out);
}

int CutPath(const Point64* vertices, int n, bool closed, const CutFrame& frame, CutKind kind, Vector<Point>& out)
{
    return CutPathOf(vertices, n, closed, frame, kind, out);
}

// Any point of the outline's stroke lies within the pen's reach of the ellipse, so the box widened by
// that reach decides: wholly inside the ellipse, the box sees only the fill; wholly outside, nothing.
int EllipseAndBox(const Rect64& ellipse, int width, const Rect& box)
{
    double a = std::abs(double(ellipse.right) - ellipse.left) / 2;
    double b = std::abs(double(ellipse.bottom) - ellipse.top) / 2;
    if (a < 1 || b < 1)
        return 0;
    double cx = (double(ellipse.left) + ellipse.right) / 2, cy = (double(ellipse.top) + ellipse.bottom) / 2;
    double m = Margin(width);
    double left = (box.left - m - cx) / a, right = (box.right + m - cx) / a;
    double top = (box.top - m - cy) / b, bottom = (box.bottom + m - cy) / b;
    auto inside = [](double x, double y) { return x * x + y * y < 1; };
    if (inside(left, top) && inside(right, top) && inside(left, bottom) && inside(right, bottom))
        return 1;
    double nx = std::clamp(0.0, left, right), ny = std::clamp(0.0, top, bottom);
    return inside(nx, ny) ? 0 : -1;
}

int EllipsePathPoints(const Rect64& ellipse, Point64 start, Point64 end, bool arc, Point64* points)
{
    EllipseGeometry g(ellipse, start, end, arc);
    if (!arc) {
        for (int i = 0; i < 4; i++)
            points[i] = g.At(i * 1.5707963267948966);
        return 4;
    }
    points[0] = g.At(g.from);
    points[1] = g.At(g.to);
    return 2;
}

bool TextReachAlong(const Rect& box, int x, int y, double cos, double sin, int64 reach, double& lo, double& hi)
{
    lo = -HUGE_VAL;
    hi = HUGE_VAL;
    const double from[2] = { double(x), double(y) };
    const double step[2] = { cos, -sin };
    const double low[2] = { double(box.left) - reach, double(box.top) - reach };
    const double high[2] = { double(box.right) + reach, double(box.bottom) + reach };
    for (int i = 0; i < 2; i++) {
        if (std::abs(step[i]) < 1e-9) {
            if (from[i] < low[i] || from[i] > high[i])
                return false;
            continue;
        }
        double a = (low[i] - from[i]) / step[i], b = (high[i] - from[i]) / step[i];
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    }
    return lo <= hi;
}

bool IsLargeEllipse(const Rect64& ellipse)
{
    return std::abs(double(ellipse.right) - ellipse.left) > LARGE_ELLIPSE ||
           std::abs(double(ellipse.bottom) - ellipse.top) > LARGE_ELLIPSE;
}

// The grid of parameters is that of chords short enough to stay within half a pixel, so that the
// outline near the box does not depend on how far the rest reaches. A stretch of the curve between two
// points lies within the bounds of their chord widened by its sagitta; where those bounds stay clear
// of the outer rectangle of the widest cut frame, the stretch is one chord. Such a chord meets nothing
// a cut keeps, and the box's centre lies on the same side of it as of the curve, so it turns round the
// box as the curve does.
//
// A styled pen's dashes run on along the outline by the pixels each chord steps along its major axis,
// so a far chord must step as many as the chords it stands for, or the dashes near the box move along
// the curve. The chord from parameter t to t + h steps 2 sin(h / 2) (a |sin m|, b |cos m|) along x and
// y, m its middle parameter, before its ends are rounded, which moves each step by less than one: where
// the two steps differ by two or more, rounding leaves the major axis and the direction along it as
// they are, and chords that all step the same way along the same major axis add up to one that steps
// their sum. Between the four parameters where a |sin m| = b |cos m| their difference grows towards the
// axis extremes and falls again, so the first and the last chord of a stretch that step alike and
// clearly enough bound all of it.
void EllipseOutline(const Rect64& ellipse, Point64 start, Point64 end, bool arc, const Rect& box, int width,
                    Vector<Point64>& points)
{
    EllipseGeometry g(ellipse, start, end, arc);
    double radius = std::max(g.a, g.b);
    double step = std::min(6.283185307179586 / 64, std::sqrt(2 / radius));
    int64 n = std::max<int64>(1, int64(std::ceil((g.to - g.from) / step)));
    double span = (g.to - g.from) / double(n);
    auto at = [&](int64 i) { return g.At(g.from + (g.to - g.from) * double(i) / double(n)); };
    Rect kept = GetCutFrame(box, HeldPenWidth(width)).outer;
    auto clear = [&](int64 i, int64 k) {
        Point64 p = at(i), q = at(i + k);
        double reach = radius * (1 - std::cos(k * span / 2)) + 2;
        return std::min(p.x, q.x) - reach > kept.right || std::max(p.x, q.x) + reach < kept.left ||
               std::min(p.y, q.y) - reach > kept.bottom || std::max(p.y, q.y) + reach < kept.top;
    };
    // How chord i steps: its major axis and direction (x: 1 or -1, y: 2 or -2), or 0 where rounding
    // could change them.
    double clearly = 1 / std::sin(span / 2);
    auto stepsOf = [&](int64 i) {
        double m = g.from + (g.to - g.from) * (double(i) + 0.5) / double(n);
        double x = -g.a * std::sin(m), y = -g.b * std::cos(m);
        if (std::abs(std::abs(x) - std::abs(y)) < clearly)
            return 0;
        return std::abs(x) > std::abs(y) ? (x > 0 ? 1 : -1) : (y > 0 ? 2 : -2);
    };
    auto stepsAlike = [&](int64 i, int64 k) {
        int first = stepsOf(i);
        return first != 0 && stepsOf(i + k - 1) == first;
    };
    int64 longest = 1;
    while (2 * longest * span <= LONGEST_FAR_CHORD)
        longest *= 2;
    points.Clear();
    int64 last = arc ? n : n - 1;
    for (int64 i = 0; i <= last;) {
        points.Add(at(i));
        int64 k = longest;
        while (k > 1 && (i + k > n || !clear(i, k) || !stepsAlike(i, k)))
            k /= 2;
        i += k;
    }
}

Point RadialPointInRange(const Rect& ellipse, Point64 p)
{
    int64 cx = (int64(ellipse.left) + ellipse.right) / 2, cy = (int64(ellipse.top) + ellipse.bottom) / 2;
    int64 dx = p.x - cx, dy = p.y - cy;
    int64 longest = std::max(std::abs(dx), std::abs(dy));
    const int64 within = GDI_COORDINATE_LIMIT / 2;
    if (longest <= within)
        return ToPoint(p);
    double f = double(within) / double(longest);
    return Point(int(cx + std::llround(dx * f)), int(cy + std::llround(dy * f)));
}

}
