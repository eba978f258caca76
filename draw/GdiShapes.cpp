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

// GDI of the Windows NT family takes coordinates of 27 bits and refuses others.
const int64 COORDINATE_LIMIT = int64(1) << 27;
// Segments reaching farther than this beyond the box are cut to it; nearer ones are drawn as given,
// so that ordinary drawing never sees rounded cut points. Wine draws a wide line in time proportional
// to its length: a million pixels take a few milliseconds.
const double REACH = 1 << 20;
// A polyline cut for XOR drawing keeps what lies within this distance of the box, and 16 times the
// box's size more, at most REACH: a part it keeps and rounds at the cut moves inside the box by at
// most a 64th of a pixel. Wine's XOR drawing of a wide pen takes time with the rows it covers:
// 0.3 ms for 8192 rows of a 42-pixel pen.
const int XOR_CUT = 8192;
// Ellipses wider or taller than this are drawn as polygons of their outline.
const double LARGE_ELLIPSE = 65536;
const int MAX_ELLIPSE_POINTS = 1 << 17;

// Counter-clockwise as the screen shows it (y down), as GDI draws arcs. GDI's ellipse fills its
// rectangle without the right column and the bottom row. A ray through a point meets the ellipse at
// the parametric angle of that point scaled to the unit circle.
struct EllipseGeometry {
    double a, b, cx, cy;
    double from, to;   // parametric angles, from < to

    EllipseGeometry(const Rect& ellipse, Point start, Point end, bool arc)
    {
        Rect r(std::min(ellipse.left, ellipse.right), std::min(ellipse.top, ellipse.bottom),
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
    Point At(double t) const
    {
        return Point(int(std::lround(cx + a * std::cos(t))), int(std::lround(cy - b * std::sin(t))));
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
void NearestOnSegment(Point a, Point b, double x, double y, double& px, double& py)
{
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double length = dx * dx + dy * dy;
    double t = length > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0) : 0;
    px = a.x + t * dx;
    py = a.y + t * dy;
}

// The part [t0, t1] of segment ab inside the closed rectangle (Liang-Barsky); false when none is.
bool SegmentInside(Point a, Point b, double left, double top, double right, double bottom, double& t0, double& t1)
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

}

bool GetPaintableBox(HDC hdc, Rect& box)
{
    RECT r;
    int region = GetClipBox(hdc, &r);
    if (region == NULLREGION)
        return false;
    box = region == ERROR ? Rect(-int(COORDINATE_LIMIT), -int(COORDINATE_LIMIT), int(COORDINATE_LIMIT),
                                 int(COORDINATE_LIMIT))
                          : Rect(r.left, r.top, r.right, r.bottom);
    return true;
}

bool CanReach(const Rect& box, int64 left, int64 top, int64 right, int64 bottom, int width)
{
    if (left < -COORDINATE_LIMIT || top < -COORDINATE_LIMIT || right >= COORDINATE_LIMIT ||
        bottom >= COORDINATE_LIMIT)
        return false;
    int64 m = int64(Margin(width));
    return left - m < box.right && box.left < right + m && top - m < box.bottom && box.top < bottom + m;
}

bool CanReach(const Rect& box, const Point* vertices, int n, int width)
{
    if (n <= 0)
        return false;
    int64 left = vertices[0].x, top = vertices[0].y, right = left, bottom = top;
    for (int i = 1; i < n; i++) {
        left = std::min<int64>(left, vertices[i].x);
        top = std::min<int64>(top, vertices[i].y);
        right = std::max<int64>(right, vertices[i].x);
        bottom = std::max<int64>(bottom, vertices[i].y);
    }
    return CanReach(box, left, top, right, bottom, width);
}

// A round pen whose radius reaches from some point of the path to every corner of the box covers all
// of it. The points tried are the vertices and, on each segment, the one nearest the box's centre.
bool PenCoversBox(const Point* vertices, const int* counts, int count_count, bool closed, const Rect& box,
                  int width)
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

int HeldPenWidth(int width)
{
    return std::min(width, int(MAX_PEN_WIDTH));
}

bool ReachesFarBeyond(const Point* vertices, int n, const Rect& box, int width)
{
    double m = Margin(width) + REACH;
    for (int i = 0; i < n; i++)
        if (vertices[i].x < box.left - m || vertices[i].x > box.right + m || vertices[i].y < box.top - m ||
            vertices[i].y > box.bottom + m)
            return true;
    return false;
}

// Liang-Barsky against the box widened by the pen's reach: what is cut off lies farther from the box
// than the pen reaches, and so do the round caps at the cut points.
bool ClipWideSegment(Point& a, Point& b, const Rect& box, int width)
{
    Point ends[2] = { a, b };
    if (!ReachesFarBeyond(ends, 2, box, width))
        return true;
    double m = Margin(width);
    double t0, t1;
    if (!SegmentInside(a, b, box.left - m, box.top - m, box.right + m, box.bottom + m, t0, t1))
        return false;
    double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    a = Point(int(std::lround(x0 + t0 * dx)), int(std::lround(y0 + t0 * dy)));
    b = Point(int(std::lround(x0 + t1 * dx)), int(std::lround(y0 + t1 * dy)));
    return true;
}

namespace {

// The point at t of segment ab, on the border of e where it meets it: rounding moves it along that
// side only.
Point PointOnBorder(Point a, Point b, double t, const Rect& e)
{
    Point p(int(std::lround(a.x + t * (double(b.x) - a.x))), int(std::lround(a.y + t * (double(b.y) - a.y))));
    return Point(std::clamp(p.x, e.left, e.right), std::clamp(p.y, e.top, e.bottom));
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

// The corners passed on the shorter way along the border of e from one point of it to another.
void WalkBorder(Point from, Point to, const Rect& e, Vector<Point>& out)
{
    int64 w = int64(e.right) - e.left, h = int64(e.bottom) - e.top, perimeter = 2 * (w + h);
    const int64 corners[4] = { 0, w, w + h, 2 * w + h };
    const Point points[4] = { e.TopLeft(), Point(e.right, e.top), e.BottomRight(), Point(e.left, e.bottom) };
    int64 a = BorderPosition(from, e), b = BorderPosition(to, e);
    int64 ahead = ((b - a) % perimeter + perimeter) % perimeter;
    bool forward = 2 * ahead <= perimeter;
    int64 length = forward ? ahead : perimeter - ahead;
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
    for (int i = 0; i < 4; i++, k = (k + (forward ? 1 : 3)) % 4) {
        int64 d = ((forward ? corners[k] - a : a - corners[k]) % perimeter + perimeter) % perimeter;
        if (d >= length)
            break;
        out.Add(points[k]);
    }
}

}

int CutToBorder(const Point* vertices, int n, const Rect& box, int width, Vector<Point>& out)
{
    int64 cut = std::min<int64>(XOR_CUT + 16 * int64(std::max(box.GetWidth(), box.GetHeight())), int64(REACH));
    int64 m = int64(Margin(width)) + cut;
    Rect e(int(box.left - m), int(box.top - m), int(box.right + m), int(box.bottom + m));
    int begin = out.GetCount();
    auto inside = [&](Point p) { return p.x >= e.left && p.x <= e.right && p.y >= e.top && p.y <= e.bottom; };
    if (n > 0 && inside(vertices[0]))
        out.Add(vertices[0]);
    bool exited = false;
    Point exit;
    for (int i = 1; i < n; i++) {
        Point a = vertices[i - 1], b = vertices[i];
        double t0, t1;
        if (!SegmentInside(a, b, e.left, e.top, e.right, e.bottom, t0, t1))
            continue;
        if (t0 > 0) {
            Point entry = PointOnBorder(a, b, t0, e);
            if (exited)
                WalkBorder(exit, entry, e, out);
            out.Add(entry);
        }
        if (t1 < 1) {
            exit = PointOnBorder(a, b, t1, e);
            exited = true;
            out.Add(exit);
        }
        else
            out.Add(b);
    }
    return out.GetCount() - begin;
}

// Any point of the outline's stroke lies within the pen's reach of the ellipse, so the box widened by
// that reach decides: wholly inside the ellipse, the box sees only the fill; wholly outside, nothing.
int EllipseAndBox(const Rect& ellipse, int width, const Rect& box)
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

int EllipsePathPoints(const Rect& ellipse, Point start, Point end, bool arc, Point* points)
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

bool IsLargeEllipse(const Rect& ellipse)
{
    return std::abs(double(ellipse.right) - ellipse.left) > LARGE_ELLIPSE ||
           std::abs(double(ellipse.bottom) - ellipse.top) > LARGE_ELLIPSE;
}

// Chords short enough to stay within half a pixel of the curve.
void EllipseOutline(const Rect& ellipse, Point start, Point end, bool arc, Vector<Point>& points)
{
    EllipseGeometry g(ellipse, start, end, arc);
    double step = std::min(6.283185307179586 / 64, std::sqrt(2 / std::max(g.a, g.b)));
    int n = std::min(MAX_ELLIPSE_POINTS, int(std::ceil((g.to - g.from) / step)));
    points.Clear();
    for (int i = 0; i <= n; i++) {
        if (!arc && i == n)
            break;
        points.Add(g.At(g.from + (g.to - g.from) * i / n));
    }
}

}
