// The "Drawing" kind: a recording replayed on white into the object's rectangle.
#include "StdObjectKinds.h"

#include "draw/DrawInterface.h"
#include "services/MemStream.h"
#include "services/ValueRep.h"

#include <climits>

namespace Jov {

namespace {

typedef RichObjectTypeDrawingCls::Data DrawingData;

const int STORED_VERSION = 1;

// Void data reads as an empty drawing of no size.
DrawingData DataOf(const Value& data)
{
    if (!IsRawValueOf<DrawingData>(data))
        return DrawingData{ Drawing(), Size(0, 0) };
    return static_cast<const RawValueRep<DrawingData>*>(data.GetRep())->Get();
}

// One routine serves both directions, since the stream's mode decides whether each field is read
// or written. The order of the calls is therefore the stored layout.
void SerializeData(Stream& s, DrawingData& d)
{
    int version = STORED_VERSION;
    s.SerializeScalar(version);
    s.SerializeScalar(d.dotSize.cx);
    s.SerializeScalar(d.dotSize.cy);
    d.drawing.Serialize(s);
}

}

String RichObjectTypeDrawingCls::GetTypeName(const Value& data)
{
    return "Drawing";
}

Value RichObjectTypeDrawingCls::ReadData(const String& stored)
{
    StringStream in(stored);
    // Must precede SerializeData, which would not read the fields otherwise.
    in.SetLoading();
    DrawingData d{ Drawing(), Size(0, 0) };
    SerializeData(in, d);
    // An error anywhere in the load discards the partly filled drawing; DataOf later reads the
    // void Value as an empty drawing.
    if (in.IsError())
        return Value();
    return WrapAsValue(d);
}

String RichObjectTypeDrawingCls::WriteData(const Value& data)
{
    if (!IsRawValueOf<DrawingData>(data))
        return String();
    DrawingData d = DataOf(data);
    StringStream out;
    SerializeData(out, d);
    return out.GetText();
}

Size RichObjectTypeDrawingCls::GetPhysicalSize(const Value& data)
{
    return DataOf(data).dotSize;
}

// A Null drawing has no size rather than sides of INT_MIN.
Size RichObjectTypeDrawingCls::GetPixelSize(const Value& data)
{
    Size sz = DataOf(data).drawing.size;
    return sz.cx == INT_MIN ? Size(0, 0) : sz;
}

void RichObjectTypeDrawingCls::Paint(const Value& data, Draw& w, Size sz)
{
    // The white ground covers whatever the recording leaves unpainted, so void data shows as a
    // plain white rectangle.
    w.FillRect(0, 0, sz.cx, sz.cy, White());
    DrawingData d = DataOf(data);
    w.PutDrawing(0, 0, sz.cx, sz.cy, d.drawing);
}

}
