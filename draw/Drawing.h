// Drawing: a recorded sequence of Draw calls (Value type 49) that can be stored, passed around and
// replayed scaled into any rectangle of any target (Draw::EmitDrawing). It is the recording's
// coordinate space, the command bytes DrawingDraw wrote, and the objects those commands use (images,
// nested drawings, paintings, data) in a ValueArray beside them, in the order the commands take them.
// Unlike a display list it is a plain value: copies share the bytes and the objects. A Drawing whose
// command data is empty is Null.
#pragma once

#include "draw/Painting.h"
#include "foundation/Point.h"
#include "services/ValueArray.h"
#include "services/ValueRep.h"

namespace Jov {

class Stream;

// The opcodes of the command bytes, each a packed int followed by its operands (DrawingDraw.cpp
// writes them, DrawingRead.cpp reads them). 10 is not used.
enum DrawingOpcode {
    DRAWING_PUSH_STATE          = 1,
    DRAWING_PUSH_OFFSET         = 2,
    DRAWING_PUSH_CLIP           = 3,
    DRAWING_PUSH_CLIP_OFFSET    = 4,
    DRAWING_CLIP_EXCLUDE        = 5,
    DRAWING_CLIP_INTERSECT      = 6,
    DRAWING_POP_STATE           = 7,
    DRAWING_RECT                = 8,
    DRAWING_IMAGE               = 9,
    DRAWING_DRAWING             = 11,
    DRAWING_LINE                = 12,
    DRAWING_ELLIPSE             = 13,
    DRAWING_TEXT                = 14,
    DRAWING_ARC                 = 15,
    DRAWING_POLY_POLYLINE       = 16,
    DRAWING_POLY_POLY_POLYGON   = 17,
    DRAWING_DATA                = 18,
    DRAWING_PAINTING            = 19,
};

struct Drawing : AssignValueTypeNo<Drawing, DRAWING_VALUE, Moveable<Drawing>> {
    Size       size;       // the recording's coordinate space; Null: both sides INT_MIN
    String     data;       // the command bytes
    ValueArray values;     // the objects; when empty, the commands carry their objects inline

    Drawing() : size(INT_MIN, INT_MIN) {}
    // A Null Value gives a Null-size drawing; otherwise the Drawing the Value holds.
    Drawing(const Value& v);

    operator Value() const;
    bool IsNullInstance() const                  { return data.IsEmpty(); }

    // HashCombiner of the data and the values' hash.
    unsigned GetHashValue() const;
    bool operator==(const Drawing& d) const;
    bool operator!=(const Drawing& d) const      { return !(*this == d); }

    // ScaleToAspect of the requested size against the drawing's: a 0 side follows the aspect.
    Size RatioSize(int cx, int cy) const;
    Size RatioSize(Size sz) const                { return RatioSize(sz.cx, sz.cy); }

    // Takes the other's size when the own width is Null, then appends its data and its values.
    void Append(const Drawing& d);

    // The size (two ints), the data, and the values when bit 31 of the stored height is set; storing
    // sets that bit when there are values. Loading clears the bit from the height it reads, so a Null
    // drawing (its height INT_MIN carries the bit) loads with height 0. Storing leaves the drawing as
    // it is; a failed load leaves it as it was.
    void Serialize(Stream& s);
};

inline bool     IsNull(const Drawing& d) { return d.IsNullInstance(); }
inline unsigned HashOf(const Drawing& d) { return d.GetHashValue(); }

// "drawing " and the size, "(cx, cy)".
String ToTextOf(const Drawing& d);

template <> struct RichValueTraits<Drawing> {
    static bool     TestNull(const Drawing& x)                    { return x.IsNullInstance(); }
    static unsigned HashValue(const Drawing& x)                   { return x.GetHashValue(); }
    static bool     Equal(const Drawing& a, const Drawing& b)     { return a == b; }
    static bool     EqualOther(const Drawing&, const Value&)      { return false; }
    static String   Text(const Drawing& x)                        { return ToTextOf(x); }
    static void     Serialize(Stream& s, Drawing& x)              { x.Serialize(s); }
    static Drawing  NullValue()                                   { return Drawing(); }
    static Drawing  Initial()                                     { return Drawing(); }
};

extern template class RichValueRep<Drawing>;

}
