#include "FarOrigin.h"

#include "draw/BackDraw.h"
#include "draw/DataDrawer.h"
#include "draw/DrawFrames.h"
#include "draw/Drawing.h"
#include "draw/GdiInternal.h"
#include "draw/DrawingDraw.h"
#include "draw/ImageAnyDraw.h"
#include "draw/ImageDraw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace JovHostile {

using namespace Jov;

namespace {

bool InIntRange(int64 v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

// Colours that change along both axes, so that a row or a column painted in another's place shows.
// Alpha images are half transparent; mask images leave every third pixel out.
Image FarImage(int kind, Size size)
{
    PixelBuffer b(size);
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++) {
            int a = kind == FAR_OPAQUE ? 255 : kind == FAR_ALPHA ? 128 : (x + y) % 3 ? 255 : 0;
            auto channel = [a](int v) { return byte((v & 255) * a / 255); };
            b[y][x] = Pixel{ channel(x * 13 + y * 7), channel(x * 5 + y * 23), channel(x * 37 + y * 11), byte(a) };
        }
    return Image(b);
}

// Renders rows whose colours change along both axes, counting the rows across bands.
class FarDataDrawer : public DataDrawer {
public:
    void Open(const String&, int, int) override { row_ = 0; }
    void Render(PixelBuffer& band) override
    {
        for (int y = 0; y < band.GetHeight(); y++, row_++)
            for (int x = 0; x < band.GetWidth(); x++)
                band[y][x] = Pixel{ byte(x * 9), byte(row_ * 5), byte(x + row_), 255 };
    }

private:
    int row_ = 0;
};

DataDrawer* MakeFarDataDrawer()
{
    return new FarDataDrawer;
}

const char FAR_DATA_ID[] = "far-origin-rows";

// A small recording with a fill, a wide line, an alpha image and text, replayed scaled.
const Drawing& FarDrawing()
{
    static Drawing drawing = [] {
        static const bool registered = (DataDrawer::Register(FAR_DATA_ID, MakeFarDataDrawer), true);
        (void)registered;
        DrawingDraw w(40, 30);
        w.FillRect(0, 0, 40, 30, Silver());
        w.PutLine(0, 0, 39, 29, 3, Red());
        w.PutImage(5, 4, FarImage(FAR_ALPHA, Size(12, 9)));
        w.PutText(20, 12, "Far", Draw::StandardFont(), Blue());
        return w.GetResult();
    }();
    return drawing;
}

const char* const primitiveNames[FAR_PRIMITIVE_COUNT] = {
    "FillRect", "DrawThickFrame", "DrawOutline", "PutLine", "PutLine wide", "PutPolyline", "PutPolygon", "PutEllipse",
    "PutArc", "PutText",
    "PutImage", "PutImage in a colour", "PutImage scaled", "PutImage of a part", "PutData", "PutDrawing",
};

const char* const imageKindNames[FAR_IMAGE_KIND_COUNT] = { "opaque", "alpha", "mask" };

const char* const targetNames[FAR_TARGET_COUNT] = {
    "ImageDraw", "ImageAnyDraw", "BackDraw", "a recorded drawing replayed into an ImageDraw",
};

// The primitives whose call takes the shape's far corner as a point or in a rectangle.
bool TakesFarCorner(int primitive)
{
    switch (primitive) {
    case FAR_LINE: case FAR_WIDE_LINE: case FAR_POLYLINE: case FAR_POLYGON: case FAR_ELLIPSE: case FAR_ARC:
    case FAR_DATA: case FAR_DRAWING:
        return true;
    default:
        return false;
    }
}

// The far-reaching form's points relative to its place (FarCase): a line's ends, a polyline's or a
// polygon's vertices, or an ellipse's corners followed by its arc's start and end.
std::vector<Point64> FarFormPoints(int primitive, Size size, int64 reach, int toward)
{
    int64 cx = size.cx, cy = size.cy, r = reach;
    std::vector<Point64> p;
    switch (primitive) {
    case FAR_LINE:
        p = { Point64(0, 0), Point64((1 + r) * (cx - 1), (1 + r) * (cy - 1)) };
        break;
    case FAR_WIDE_LINE:
        p = { Point64(0, 0), Point64((1 + r) * (cx - 1), (1 + r) * (cy - 1) + (r > 0)) };
        break;
    case FAR_POLYLINE:
        p = { Point64(0, 0), Point64(cx, cy / 2), Point64(cx / 3 + r * (cx / 3 - cx), cy + r * (cy - cy / 2)) };
        break;
    case FAR_POLYGON:
        p = { Point64(0, 0), Point64((1 + r) * cx, (1 + r) * (cy / 2)), Point64((1 + r) * (cx / 3), (1 + r) * cy) };
        break;
    default:
        p = { Point64(-r * cx, 0), Point64(cx + r * cx, cy + 2 * r * cy), Point64(cx + r * cx, 0),
              Point64(-r * cx, cy + 2 * r * cy) };
        break;
    }
    for (Point64& q : p)
        for (int k = 0; k < toward % 4; k++)
            q = Point64(-q.y, q.x);
    return p;
}

// The far-reaching form's points where its call takes them: the place less the origin; false when one
// lies outside the int range.
bool FarFormCall(const FarCase& c, int64 reach, Point origin, std::vector<Point>& call)
{
    call.clear();
    for (Point64 p : FarFormPoints(c.primitive, c.size, reach, c.toward)) {
        int64 x = c.place.x + p.x - origin.x, y = c.place.y + p.y - origin.y;
        if (!InIntRange(x) || !InIntRange(y))
            return false;
        call.push_back(Point(int(x), int(y)));
    }
    return true;
}

// The wide line's pen: 3 to 11 dots by the shape's size.
int WideLineWidth(Size size)
{
    return 3 + (size.cx + size.cy) % 9;
}

void PaintFarForm(Draw& w, const FarCase& c, const std::vector<Point>& p)
{
    int primitive = c.primitive;
    switch (primitive) {
    case FAR_LINE:
        w.PutLine(p[0], p[1], 3, Green());
        break;
    case FAR_WIDE_LINE:
        w.PutLine(p[0], p[1], WideLineWidth(c.size), Navy());
        break;
    case FAR_POLYLINE:
        w.PutPolyline(p.data(), 3, 2, Blue());
        break;
    case FAR_POLYGON:
        w.PutPolygon(p.data(), 3, Yellow(), 1, Black());
        break;
    default: {
        Rect r(std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
               std::max(p[0].y, p[1].y));
        if (primitive == FAR_ELLIPSE)
            w.PutEllipse(r, Aqua(), 2, Red());
        else
            w.PutArc(r, p[2], p[3], 2, Magenta());
        break;
    }
    }
}

// Whether segment ab keeps clear of the rectangle.
bool SegmentClear(Point64 a, Point64 b, const Rectf& r)
{
    double t0, t1;
    return !SegmentInside(a, b, r.left, r.top, r.right, r.bottom, t0, t1);
}

// Whether the form with reach r shows in the target (widened by a margin beyond every pen) what the
// form with the case's reach shows. Lines and polylines differ only beyond the lesser form's far end,
// polygons only beyond its far edge; an ellipse's top must cross the target near its tip and flat within
// a 64th of a pixel, both reaches alike (the greater is flatter), with its sides and the rest of it
// beyond.
bool ShowsAsFarForm(const FarCase& c, int64 r, Size target)
{
    const double margin = 8;
    Rectf t(-margin, -margin, target.cx + margin, target.cy + margin);
    std::vector<Point64> a = FarFormPoints(c.primitive, c.size, r, c.toward);
    std::vector<Point64> b = FarFormPoints(c.primitive, c.size, c.reach, c.toward);
    for (std::vector<Point64>* v : { &a, &b })
        for (Point64& p : *v)
            p = Point64(p.x + c.place.x, p.y + c.place.y);
    switch (c.primitive) {
    case FAR_LINE:
        return SegmentClear(a[1], b[1], t);
    case FAR_WIDE_LINE:
        return false;
    case FAR_POLYLINE:
        return SegmentClear(a[2], b[2], t);
    case FAR_POLYGON: {
        auto side = [&](double x, double y) {
            return (double(a[2].x) - a[1].x) * (y - a[1].y) - (double(a[2].y) - a[1].y) * (x - a[1].x);
        };
        double pivot = side(double(a[0].x), double(a[0].y));
        for (double x : { t.left, t.right })
            for (double y : { t.top, t.bottom })
                if (side(x, y) * pivot <= 0)
                    return false;
        return true;
    }
    default: {
        double cx = c.size.cx, cy = c.size.cy;
        double ha = (2 * double(r) + 1) * cx / 2, hb = (2 * double(r) + 1) * cy / 2;
        if (cx < 2 || cy < 2 || 2 * std::max(ha, hb) > double(int64(1) << 26))
            return false;
        // The target turned back into the form's own frame, about its place.
        double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
        for (double x : { t.left, t.right })
            for (double y : { t.top, t.bottom }) {
                double u = x - c.place.x, v = y - c.place.y;
                for (int k = 0; k < c.toward % 4; k++) {
                    double turned = u;
                    u = v;
                    v = -turned;
                }
                left = std::min(left, u);
                right = std::max(right, u);
                top = std::min(top, v);
                bottom = std::max(bottom, v);
            }
        double d = std::max(std::abs(left - cx / 2), std::abs(right - cx / 2));
        return d < ha / 8 && bottom < hb / 8 && hb * (1 - std::sqrt(1 - (d / ha) * (d / ha))) < 1.0 / 64;
    }
    }
}

// The least reach, a power of 2 below the case's, whose form shows as the case's does; 0 when none.
int64 ExactCutReach(const FarCase& c, Size target)
{
    for (int64 r = 1; r < c.reach; r *= 2)
        if (ShowsAsFarForm(c, r, target))
            return r;
    return 0;
}

bool IsFarForm(const FarCase& c)
{
    return c.reach > 0 && HasFarForm(c.primitive);
}

// A target that converts to the image it holds.
template <class Target>
FarRunner ImageRunner(Size size)
{
    auto w = std::make_shared<Target>(size);
    return [=](const std::function<void(Draw&)>& paint) {
        w->FillRect(Rect(Point(0, 0), size), White());
        paint(*w);
        return Image(*w);
    };
}

}

bool SamePixels(const Image& a, const Image& b)
{
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++)
            if (a[y][x] != b[y][x])
                return false;
    return true;
}

namespace {

// A pixel next to the image's edge may have its colour just beyond it.
bool EachNearIn(const Image& a, const Image& b)
{
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; dy++)
                for (int dx = -1; dx <= 1 && !found; dx++) {
                    int u = x + dx, v = y + dy;
                    found = u < 0 || v < 0 || u >= b.GetWidth() || v >= b.GetHeight() || b[v][u] == a[y][x];
                }
            if (!found)
                return false;
        }
    return true;
}

}

bool SameWithinAPixel(const Image& a, const Image& b)
{
    return EachNearIn(a, b) && EachNearIn(b, a);
}

bool HasFarForm(int primitive)
{
    return primitive == FAR_LINE || primitive == FAR_WIDE_LINE || primitive == FAR_POLYLINE ||
           primitive == FAR_POLYGON || primitive == FAR_ELLIPSE || primitive == FAR_ARC;
}

bool FarCallPlace(const FarCase& c, Point& at)
{
    int64 x = int64(c.place.x) - c.origin.x, y = int64(c.place.y) - c.origin.y;
    if (!InIntRange(x) || !InIntRange(y))
        return false;
    // The call shifted back takes the far corner from the place itself.
    if (TakesFarCorner(c.primitive) &&
        (!InIntRange(x + c.size.cx) || !InIntRange(y + c.size.cy) || !InIntRange(int64(c.place.x) + c.size.cx) ||
         !InIntRange(int64(c.place.y) + c.size.cy)))
        return false;
    std::vector<Point> call;
    if (IsFarForm(c) && !FarFormCall(c, c.reach, c.origin, call))
        return false;
    at = Point(int(x), int(y));
    return true;
}

void PaintFarShape(Draw& w, const FarCase& c, Point at)
{
    if (IsFarForm(c)) {
        std::vector<Point> call;
        FarFormCall(c, c.reach, Point(int(c.place.x - int64(at.x)), int(c.place.y - int64(at.y))), call);
        PaintFarForm(w, c, call);
        return;
    }
    int x = at.x, y = at.y, cx = c.size.cx, cy = c.size.cy;
    Rect r(x, y, x + cx, y + cy);
    const Point polyline[] = { Point(x, y), Point(x + cx, y + cy / 2), Point(x + cx / 3, y + cy) };
    switch (c.primitive) {
    case FAR_RECT:
        w.FillRect(x, y, cx, cy, Red());
        break;
    case FAR_FRAME:
        DrawThickFrame(w, x, y, cx, cy, Blue(), 3);
        break;
    case FAR_OUTLINE:
        DrawOutline(w, x, y, cx, cy, Red(), Green(), Blue(), Magenta());
        break;
    case FAR_LINE:
        w.PutLine(x, y, x + cx - 1, y + cy - 1, 3, Green());
        break;
    case FAR_WIDE_LINE:
        w.PutLine(x, y, x + cx - 1, y + cy - 1, WideLineWidth(c.size), Navy());
        break;
    case FAR_POLYLINE:
        w.PutPolyline(polyline, 3, 2, Blue());
        break;
    case FAR_POLYGON:
        w.PutPolygon(polyline, 3, Yellow(), 1, Black());
        break;
    case FAR_ELLIPSE:
        w.PutEllipse(r, Aqua(), 2, Red());
        break;
    case FAR_ARC:
        w.PutArc(r, Point(x + cx, y), Point(x, y + cy), 2, Magenta());
        break;
    case FAR_TEXT:
        w.PutText(x, y, "Far text", Draw::StandardFont(), Black());
        break;
    case FAR_IMAGE:
        w.PutImage(x, y, FarImage(c.imageKind, c.size));
        break;
    case FAR_IMAGE_IN_COLOR:
        w.PutImage(x, y, FarImage(c.imageKind, c.size), Blue());
        break;
    case FAR_IMAGE_SCALED:
        w.PutImage(x, y, cx, cy, FarImage(c.imageKind, Size(cx / 3 + 1, cy / 2 + 1)));
        break;
    case FAR_IMAGE_PART:
        w.PutImage(x, y, FarImage(c.imageKind, Size(cx + 5, cy + 4)), Rect(3, 2, cx + 3, cy + 2));
        break;
    case FAR_DATA:
        FarDrawing();
        w.PutData(r, "rows", FAR_DATA_ID);
        break;
    default:
        w.PutDrawing(r, FarDrawing());
        break;
    }
}

// Each runner makes its target once and paints it white before every paint.
FarRunner RunnerFor(int target, Size size)
{
    Rect whole(Point(0, 0), size);
    switch (target) {
    case FAR_IMAGE_DRAW:
        return ImageRunner<ImageDraw>(size);
    case FAR_IMAGE_ANY_DRAW:
        return ImageRunner<ImageAnyDraw>(size);
    case FAR_BACK_DRAW: {
        auto window = std::make_shared<ImageDraw>(size);
        auto w = std::make_shared<BackDraw>();
        w->Create(*window, size);
        return [=](const std::function<void(Draw&)>& paint) {
            w->FillRect(whole, White());
            paint(*w);
            w->Put(*window, Point(0, 0));
            return Image(*window);
        };
    }
    default: {
        auto w = std::make_shared<ImageDraw>(size);
        return [=](const std::function<void(Draw&)>& paint) {
            DrawingDraw recorder(size);
            paint(recorder);
            w->FillRect(whole, White());
            w->PutDrawing(whole, recorder.GetResult());
            return Image(*w);
        };
    }
    }
}

bool PaintFarAndNear(const FarRunner& run, const FarCase& c, Image& throughFar, Image& reference)
{
    Point at;
    if (!FarCallPlace(c, at))
        return false;
    auto farCall = [&](Draw& w) {
        w.MoveOrigin(c.origin);
        PaintFarShape(w, c, at);
        w.Restore();
    };
    std::function<void(Draw&)> nearCall = [&](Draw& w) { PaintFarShape(w, c, c.place); };
    throughFar = run(farCall);
    std::vector<Point> cut;
    // A far wide line is held to its pen's band, not to a cut: the far paint stands for both.
    if (IsFarForm(c) && c.primitive == FAR_WIDE_LINE)
        nearCall = farCall;
    else if (IsFarForm(c)) {
        FarCase exact = c;
        exact.reach = int(ExactCutReach(c, throughFar.GetSize()));
        if (exact.reach == 0 || !FarFormCall(exact, exact.reach, Point(0, 0), cut))
            return false;
        nearCall = [&](Draw& w) { PaintFarForm(w, c, cut); };
    }
    reference = run(nearCall);
    return SamePixels(run(farCall), throughFar) && SamePixels(run(nearCall), reference);
}

bool ShowsAsNear(const FarCase& c, const Image& throughFar, const Image& reference)
{
    if (IsFarForm(c) && c.primitive == FAR_WIDE_LINE) {
        std::vector<Point64> ends = FarFormPoints(c.primitive, c.size, c.reach, c.toward);
        for (Point64& p : ends)
            p = Point64(p.x + c.place.x, p.y + c.place.y);
        return PenBandFault(throughFar, ends.data(), int(ends.size()), WideLineWidth(c.size)).IsEmpty();
    }
    if (IsFarForm(c) && (c.primitive == FAR_ELLIPSE || c.primitive == FAR_ARC))
        return SameWithinAPixel(throughFar, reference);
    return SamePixels(throughFar, reference);
}

// The distance from a pixel's centre to each segment in long double, whose 64-bit mantissa holds the
// products of coordinates of 32 bits.
String PenBandFault(const Image& img, const Point64* vertices, int count, int width)
{
    double inside = width / 2.0 - 1.5, outside = width / 2.0 + 1.5;
    for (int y = 0; y < img.GetHeight(); y++)
        for (int x = 0; x < img.GetWidth(); x++) {
            long double nearest = HUGE_VALL;
            for (int i = 0; i + 1 < count; i++) {
                long double ax = vertices[i].x, ay = vertices[i].y;
                long double dx = vertices[i + 1].x - ax, dy = vertices[i + 1].y - ay;
                long double length = dx * dx + dy * dy;
                long double t = length > 0 ? ((x - ax) * dx + (y - ay) * dy) / length : 0;
                t = std::clamp<long double>(t, 0, 1);
                nearest = std::min(nearest, std::hypot(ax + t * dx - x, ay + t * dy - y));
            }
            bool inked = img[y][x] != White().ToPixel();
            if (inked ? nearest <= outside : nearest > inside)
                continue;
            char what[160];
            snprintf(what, sizeof(what), "(%d, %d) %s %.4Lf from the line, %s %.2f", x, y,
                     inked ? "painted" : "left white", nearest, inked ? "past" : "within", inked ? outside : inside);
            return what;
        }
    return String();
}

const char* FarTargetName(int target)
{
    return targetNames[target];
}

String FarCaseText(const FarCase& c)
{
    String s;
    s << primitiveNames[c.primitive];
    if (c.primitive >= FAR_IMAGE && c.primitive <= FAR_IMAGE_PART)
        s << " (" << imageKindNames[c.imageKind] << ")";
    // By snprintf: the int range's least value is the Null int, which a String writes as nothing.
    char where[160];
    snprintf(where, sizeof(where), " of %d x %d at (%d, %d) through the origin (%d, %d)", c.size.cx, c.size.cy,
             c.place.x, c.place.y, c.origin.x, c.origin.y);
    s << where;
    if (IsFarForm(c)) {
        static const char* const towards[4] = { "down", "left", "up", "right" };
        snprintf(where, sizeof(where), ", reaching %d times as far %s", c.reach, towards[c.toward % 4]);
        s << where;
    }
    return s;
}

}
