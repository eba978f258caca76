// Lines and polylines reaching past GDI's range, thin and wide, solid and XOR, painted through far
// origins and ordinary ones: a window repaints only the part the system asks for, so a part painted
// alone must show what that area of the whole paint shows, and the parts of a split must meet without
// a seam. Each part is painted on the whole target clipped to it, and on a target of its own size
// whose origin is moved so that the part falls on it, as a window's back buffer is. The shapes and the
// parts are generated from a fixed seed.
#include "GdiTestSupport.h"

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

const Size TARGET(160, 120);

// A shape given on the device, in 64 bits, and the origin it is painted through.
struct FarStroke {
    std::vector<Point64> vertices;
    int                  width;
    bool                 xored = false;
    Point                origin;
};

std::string Describe(const FarStroke& s)
{
    std::ostringstream t;
    t << (s.vertices.size() == 2 ? "line" : "polyline") << " pen " << s.width << (s.xored ? " XOR" : "")
      << " through (" << s.origin.x << ", " << s.origin.y << "):";
    for (Point64 v : s.vertices)
        t << " (" << v.x << ", " << v.y << ")";
    return t.str();
}

void Paint(Draw& w, const FarStroke& s)
{
    std::vector<Point> call;
    for (Point64 v : s.vertices)
        call.push_back(Point(int(v.x - s.origin.x), int(v.y - s.origin.y)));
    w.MoveOrigin(s.origin);
    if (call.size() == 2 && !s.xored)
        w.PutLine(call[0], call[1], s.width, Black());
    else
        w.PutPolyline(call.data(), int(call.size()), s.width, Black(), s.xored ? White() : Color(Null));
    w.Restore();
}

class StrokeMaker {
public:
    explicit StrokeMaker(unsigned seed) : random_(seed) {}

    FarStroke Make()
    {
        FarStroke s;
        s.width = Whole(4) == 0 ? 1 : 2 + Whole(20);
        s.origin = Whole(3) == 0 ? Point(Whole(20) - 10, Whole(20) - 10)
                                 : Point(int(Between(-1.9e9, 1.9e9)), int(Between(-1.9e9, 1.9e9)));
        int kind = Whole(3);
        if (kind == 0) {
            // Across the target, both ends far out.
            double cx, cy, dx, dy;
            Crossing(cx, cy);
            Direction(dx, dy);
            s.vertices = { Far(cx, cy, -dx, -dy, s.origin), Far(cx, cy, dx, dy, s.origin) };
        }
        else if (kind == 1) {
            // Folding back and forth across the target, sometimes through a vertex near it.
            int n = 3 + Whole(5);
            double cx, cy, dx, dy;
            Crossing(cx, cy);
            Direction(dx, dy);
            s.vertices = { Far(cx, cy, -dx, -dy, s.origin) };
            for (int i = 1; i < n; i++) {
                if (Whole(4) == 0) {
                    s.vertices.push_back(Point64(Whole(TARGET.cx + 40) - 20, Whole(TARGET.cy + 40) - 20));
                    continue;
                }
                Point64 from = s.vertices.back();
                Crossing(cx, cy);
                dx = cx - double(from.x);
                dy = cy - double(from.y);
                double length = std::hypot(dx, dy);
                s.vertices.push_back(Far(cx, cy, dx / length, dy / length, s.origin));
            }
            s.xored = Whole(4) == 0;
        }
        else {
            // From a point in or near the target far out.
            double dx, dy;
            Direction(dx, dy);
            Point64 close(Whole(TARGET.cx + 60) - 30, Whole(TARGET.cy + 60) - 30);
            s.vertices = { close, Far(double(close.x), double(close.y), dx, dy, s.origin) };
            if (Whole(2))
                std::swap(s.vertices[0], s.vertices[1]);
        }
        return s;
    }

    // Two halves split at a column, two at a row, a band of rows, a band of columns and a rectangle.
    std::vector<Rect> Parts()
    {
        int x = 1 + Whole(TARGET.cx - 1), y = 1 + Whole(TARGET.cy - 1);
        int band = Whole(TARGET.cy - 6), column = Whole(TARGET.cx - 6);
        int left = Whole(TARGET.cx - 30), top = Whole(TARGET.cy - 30);
        return { Rect(0, 0, x, TARGET.cy), Rect(x, 0, TARGET.cx, TARGET.cy), Rect(0, 0, TARGET.cx, y),
                 Rect(0, y, TARGET.cx, TARGET.cy), Rect(0, band, TARGET.cx, band + 1 + Whole(6)),
                 Rect(column, 0, column + 1 + Whole(6), TARGET.cy),
                 Rect(left, top, left + 5 + Whole(25), top + 5 + Whole(25)) };
    }

private:
    std::mt19937_64 random_;

    int    Whole(int n) { return int(random_() % unsigned(n)); }
    double Between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

    void Crossing(double& x, double& y)
    {
        x = Between(-12, TARGET.cx + 12);
        y = Between(-12, TARGET.cy + 12);
    }

    // Any way, near an axis, near a diagonal or near a slope of a small fraction.
    void Direction(double& dx, double& dy)
    {
        double angle = Between(0, 6.283185307179586);
        int kind = Whole(4);
        if (kind > 0) {
            const double slopes[] = { 0, 1, 0.5, 1.0 / 3, 2.0 / 3, 0.25, 0.75, 0.2, 0.4 };
            double slope = kind == 1 ? 0 : kind == 2 ? 1 : slopes[Whole(9)];
            double nudge = std::pow(10, Between(-9, -3)) * (Whole(2) ? 1 : -1);
            angle = std::atan(slope) + nudge + Whole(4) * 1.5707963267948966;
        }
        dx = std::cos(angle);
        dy = std::sin(angle);
    }

    // A point far from (x, y) along (dx, dy), past GDI's range, whose place through the origin is an int:
    // an origin within 1.9 x 10^9 leaves 2.4 x 10^8 dots either way.
    Point64 Far(double x, double y, double dx, double dy, Point origin)
    {
        double reach = std::pow(10, Between(8.3, 9.6));
        auto hold = [&](double d, double from, int o) {
            if (d != 0)
                reach = std::min(reach, ((d > 0 ? INT_MAX - 2.0 : INT_MIN + 2.0) + o - from) / d);
        };
        hold(dx, x, origin.x);
        hold(dy, y, origin.y);
        return Point64(std::llround(x + reach * dx), std::llround(y + reach * dy));
    }
};

Image PaintedOn(ImageDraw& w, Size size, const std::function<void(Draw&)>& paint)
{
    w.FillRect(0, 0, size.cx, size.cy, White());
    paint(w);
    return w;
}

// The whole paint in the part, white around it; or the part alone.
Image Expected(const Image& whole, const Rect& part, bool alone)
{
    PixelBuffer b(alone ? part.GetSize() : whole.GetSize());
    for (int y = 0; y < b.GetHeight(); y++)
        for (int x = 0; x < b.GetWidth(); x++) {
            Point p = alone ? Point(x + part.left, y + part.top) : Point(x, y);
            b[y][x] = part.Contains(p) ? whole[p.y][p.x] : Opaque(White());
        }
    return Image(b);
}

}

TEST(FarStrokePartPaint, EachPartShowsThatAreaOfTheWholePaint)
{
    const unsigned seed = 20270114;
    StrokeMaker maker(seed);
    ImageDraw target(TARGET);
    const int shapes = 160;
    int shown = 0, failures = 0;
    for (int i = 0; i < shapes; i++) {
        FarStroke s = maker.Make();
        std::vector<Rect> parts = maker.Parts();
        Image whole = PaintedOn(target, TARGET, [&](Draw& w) { Paint(w, s); });
        shown += !InkBox(whole, Opaque(White())).IsEmpty();
        for (const Rect& part : parts) {
            Image clipped = PaintedOn(target, TARGET, [&](Draw& w) {
                w.ClipTo(part);
                Paint(w, s);
                w.Restore();
            });
            ImageDraw small(part.GetSize());
            Image alone = PaintedOn(small, part.GetSize(), [&](Draw& w) {
                w.MoveOrigin(-part.left, -part.top);
                Paint(w, s);
                w.Restore();
            });
            std::string inTarget = PixelDifference(clipped, Expected(whole, part, false));
            std::string ofItsOwn = PixelDifference(alone, Expected(whole, part, true));
            if ((inTarget != "" || ofItsOwn != "") && failures++ < 10)
                ADD_FAILURE() << "seed " << seed << ", shape " << i << ": " << Describe(s) << " in "
                              << part.ToString().Begin() << ": clipped on the target:" << inTarget
                              << "; on a target of its own:" << ofItsOwn;
        }
    }
    EXPECT_EQ(failures, 0) << "parts that differ from the whole paint, of " << shapes << " shapes";
    EXPECT_GT(shown, shapes / 2) << "shapes that show on the target";
}
