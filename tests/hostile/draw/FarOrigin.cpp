#include "FarOrigin.h"

#include "draw/BackDraw.h"
#include "draw/DataDrawer.h"
#include "draw/DrawFrames.h"
#include "draw/Drawing.h"
#include "draw/DrawingDraw.h"
#include "draw/ImageAnyDraw.h"
#include "draw/ImageDraw.h"

#include <climits>
#include <cstdio>
#include <memory>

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
    "FillRect", "DrawThickFrame", "PutLine", "PutPolyline", "PutPolygon", "PutEllipse", "PutArc", "PutText",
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
    case FAR_LINE: case FAR_POLYLINE: case FAR_POLYGON: case FAR_ELLIPSE: case FAR_ARC: case FAR_DATA:
    case FAR_DRAWING:
        return true;
    default:
        return false;
    }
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

bool EachNearIn(const Image& a, const Image& b)
{
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; dy++)
                for (int dx = -1; dx <= 1 && !found; dx++) {
                    int u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < b.GetWidth() && v < b.GetHeight() && b[v][u] == a[y][x];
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
    at = Point(int(x), int(y));
    return true;
}

void PaintFarShape(Draw& w, const FarCase& c, Point at)
{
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
    case FAR_LINE:
        w.PutLine(x, y, x + cx - 1, y + cy - 1, 3, Green());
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

bool PaintFarAndNear(const FarRunner& run, const FarCase& c, Image& throughFar, Image& shiftedBack)
{
    Point at;
    if (!FarCallPlace(c, at))
        return false;
    auto farCall = [&](Draw& w) {
        w.MoveOrigin(c.origin);
        PaintFarShape(w, c, at);
        w.Restore();
    };
    auto shifted = [&](Draw& w) { PaintFarShape(w, c, c.place); };
    throughFar = run(farCall);
    shiftedBack = run(shifted);
    return SamePixels(run(farCall), throughFar) && SamePixels(run(shifted), shiftedBack);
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
    char where[120];
    snprintf(where, sizeof(where), " of %d x %d at (%d, %d) through the origin (%d, %d)", c.size.cx, c.size.cy,
             c.place.x, c.place.y, c.origin.x, c.origin.y);
    return s << where;
}

}
