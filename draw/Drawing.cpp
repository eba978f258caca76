/*
 * Gives a recorded drawing its value behaviour: wrapping in a Value, hashing, comparing, joining
 * and streaming. The command bytes take their objects from the value list in order, so code that
 * changes one has to keep the other in step. Registration with the Value factory happens during
 * static initialisation.
 */
#include "Drawing.h"

#include "foundation/Geometry.h"
#include "services/Stream.h"

namespace Jov {

template class RichValueRep<Drawing>;

namespace {

const dword VALUES_FOLLOW = 0x80000000;

}

Drawing::Drawing(const Value& v) : Drawing(RichValueGet<Drawing>(v)) {}

Drawing::operator Value() const
{
    return MakeRichValueRep(*this);
}

unsigned Drawing::GetHashValue() const
{
    // The size is left out: drawings that differ only in size share a hash, and equal ones still
    // hash alike.
    return HashCombiner(data, values);
}

bool Drawing::operator==(const Drawing& d) const
{
    return values == d.values && data == d.data && size == d.size;
}

Size Drawing::RatioSize(int cx, int cy) const
{
    return ScaleToAspect(size, cx, cy);
}

void Drawing::Append(const Drawing& d)
{
    if (IsNull(size))
        size = d.size;
    data.Append(d.data);
    for (const Value& v : d.values.Get())
        values.Add(v);
}

// The flag travels in the stored height only: the drawing itself, and every drawing sharing its
// values, keeps the height it had.
void Drawing::Serialize(Stream& s)
{
    if (s.IsStoring()) {
        int cx = size.cx;
        dword cy = dword(size.cy);
        if (!values.IsEmpty())
            cy |= VALUES_FOLLOW;
        s.SerializeScalar(cx);
        s.SerializeScalar(cy);
        s.SerializeString(data);
        // Tests the stored word, not the list: a Null height already has bit 31 set, and the
        // loader will then expect values.
        if (cy & VALUES_FOLLOW)
            values.Serialize(s);
        return;
    }
    Drawing loaded;
    dword cy = 0;
    s.SerializeScalar(loaded.size.cx);
    s.SerializeScalar(cy);
    s.SerializeString(loaded.data);
    if (cy & VALUES_FOLLOW)
        loaded.values.Serialize(s);
    loaded.size.cy = int(cy & ~VALUES_FOLLOW);
    if (s.IsOK())
        *this = loaded;
}

String ToTextOf(const Drawing& d)
{
    return "drawing " + d.size.ToString();
}

[[maybe_unused]] static const bool drawingValueTypeRegistered = (RegisterValueFactory<Drawing>(), true);

}
