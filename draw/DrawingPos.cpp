#include "DrawingPos.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

int WrapAdd(int a, int b)
{
    return int(unsigned(a) + unsigned(b));
}

int WrapSub(int a, int b)
{
    return int(unsigned(a) - unsigned(b));
}

// a * b / c through a 64-bit product, truncated toward zero; the quotient wraps to 32 bits. b may
// lie beyond the int range (a sum of two sides), and then the product, which could leave 64 bits, is
// taken in doubles.
int Scale(int a, int64 b, int64 c)
{
    if (b >= INT_MIN && b <= INT_MAX)
        return int(int64(a) * b / c);
    return int(ClampToInt64(double(a) * double(b) / double(c)));
}

}

Draw::DrawingPos::DrawingPos(const String& data, Size source, Size target)
    : StringStream(data), source(source), target(target)
{
    SetLoading();
}

int Draw::DrawingPos::X(int x) const
{
    return WrapSub(Scale(WrapAdd(x, source_offset.x), target.cx, source.cx), target_offset.x);
}

int Draw::DrawingPos::Y(int y) const
{
    return WrapSub(Scale(WrapAdd(y, source_offset.y), target.cy, source.cy), target_offset.y);
}

int Draw::DrawingPos::W(int cx) const
{
    return Scale(cx, target.cx, source.cx);
}

int Draw::DrawingPos::H(int cy) const
{
    return Scale(cy, target.cy, source.cy);
}

int Draw::DrawingPos::L(int w) const
{
    int64 sourceSum = int64(source.cx) + source.cy;
    if (sourceSum == 0)
        return w;
    return Scale(w, int64(target.cx) + target.cy, sourceSum);
}

Rect Draw::DrawingPos::MapSized(int x, int y, int cx, int cy) const
{
    return Rect(X(x), Y(y), X(WrapAdd(x, cx)), Y(WrapAdd(y, cy)));
}

void Draw::DrawingPos::PushOffsets()
{
    offset_stack.Add(source_offset);
    offset_stack.Add(target_offset);
}

bool Draw::DrawingPos::PopOffsets()
{
    if (offset_stack.IsEmpty())
        return false;
    target_offset = offset_stack.Pop();
    source_offset = offset_stack.Pop();
    return true;
}

void Draw::DrawingPos::AddOffsets(Point recorded, Point mapped)
{
    source_offset = Point(WrapAdd(source_offset.x, recorded.x), WrapAdd(source_offset.y, recorded.y));
    target_offset = Point(WrapAdd(target_offset.x, mapped.x), WrapAdd(target_offset.y, mapped.y));
}

}
