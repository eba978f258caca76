// Fitting sizes into boxes and the vector functions on double points.
#include "Geometry.h"
#include "NumericHelpers.h"

#include <cmath>
#include <cstddef>

namespace Jov {

// The fields lie in declaration order with no padding: the serialized and system forms rely on it.
static_assert(sizeof(Point) == 8 && sizeof(Size) == 8 && sizeof(Rect) == 16, "int geometry layout");
static_assert(sizeof(Sizef) == 16 && sizeof(Rectf) == 32, "double geometry layout");
static_assert(sizeof(Rect16) == 8 && sizeof(Size16) == 4, "short geometry layout");
static_assert(offsetof(Rect, top) == 4 && offsetof(Rect, right) == 8 && offsetof(Rect, bottom) == 12,
              "rectangle field order");

// The products are 64-bit: image sizes read from files reach here, and 32-bit products of two
// such sizes overflow.
Size FitSize(Size s, Size box)
{
    if (box.cx <= 0 || box.cy <= 0 || s.cx <= 0 || s.cy <= 0)
        return Size(0, 0);
    if ((int64)box.cx * s.cy < (int64)box.cy * s.cx)
        return Size(MulDiv(s.cx, box.cx, s.cx), MulDiv(s.cy, box.cx, s.cx));
    return Size(MulDiv(s.cx, box.cy, s.cy), MulDiv(s.cy, box.cy, s.cy));
}

Size ScaleToAspect(Size ref, int cx, int cy)
{
    if (cx && cy)
        return Size(cx, cy);
    if (cx)
        return ref.cx ? Size(cx, (int)((int64)cx * ref.cy / ref.cx)) : Size(0, 0);
    if (cy)
        return ref.cy ? Size((int)((int64)cy * ref.cx / ref.cy), cy) : Size(0, 0);
    return ref;
}

double SquaredLength(Pointf p)
{
    return p.x * p.x + p.y * p.y;
}

static double SquaredDistanceOf(double ax, double ay, double bx, double by)
{
    double dx = ax - bx;
    double dy = ay - by;
    return dx * dx + dy * dy;
}

double SquaredDistance(Pointf a, Pointf b)
{
    return SquaredDistanceOf(a.x, a.y, b.x, b.y);
}

double SquaredDistance(Sizef a, Sizef b)
{
    return SquaredDistanceOf(a.cx, a.cy, b.cx, b.cy);
}

double Length(Pointf p)
{
    return std::hypot(p.x, p.y);
}

double Length(Sizef s)
{
    return std::sqrt(s.cx * s.cx + s.cy * s.cy);
}

double Distance(Pointf a, Pointf b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double Direction(Pointf p)
{
    return std::atan2(p.y, p.x);
}

Pointf PolarPoint(Pointf centre, double radius, double angle)
{
    return Pointf(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
}

Pointf UnitDirection(double angle)
{
    return Pointf(std::cos(angle), std::sin(angle));
}

}
