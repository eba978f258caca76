// Painting: a recorded vector painting (Value type 48) for a renderer installed from outside; this
// library keeps, stores, compares and passes it on, but has no renderer of its own (Draw::EmitPainting
// draws one only through the hooks of PaintingRenderer.h). Unlike a Drawing its size is in doubles,
// and its command text belongs to the renderer. A Painting whose command text is empty is Null.
#pragma once

#include "foundation/Point.h"
#include "services/ValueArray.h"
#include "services/ValueRep.h"

namespace Jov {

class Stream;

struct Painting : AssignValueTypeNo<Painting, PAINTING_VALUE, Moveable<Painting>> {
    String     commands;
    ValueArray data;
    Sizef      size;       // Null: both sides -1e308

    Painting() : size(-1e308, -1e308) {}
    // A Null Value gives the empty painting; otherwise the Painting the Value holds.
    Painting(const Value& v);

    operator Value() const;
    bool IsNullInstance() const                  { return commands.IsEmpty(); }

    // HashCombiner of the commands and the data's hash.
    unsigned GetHashValue() const;
    bool operator==(const Painting& p) const;
    bool operator!=(const Painting& p) const     { return !(*this == p); }

    // The commands, the data, then the size as two doubles. A failed load leaves the painting as it
    // was.
    void Serialize(Stream& s);
};

inline bool     IsNull(const Painting& p) { return p.IsNullInstance(); }
inline unsigned HashOf(const Painting& p) { return p.GetHashValue(); }

// "painting " and the size, "(cx, cy)".
String ToTextOf(const Painting& p);

template <> struct RichValueTraits<Painting> {
    static bool     TestNull(const Painting& x)                   { return x.IsNullInstance(); }
    static unsigned HashValue(const Painting& x)                  { return x.GetHashValue(); }
    static bool     Equal(const Painting& a, const Painting& b)   { return a == b; }
    static bool     EqualOther(const Painting&, const Value&)     { return false; }
    static String   Text(const Painting& x)                       { return ToTextOf(x); }
    static void     Serialize(Stream& s, Painting& x)             { x.Serialize(s); }
    static Painting NullValue()                                   { return Painting(); }
    static Painting Initial()                                     { return Painting(); }
};

extern template class RichValueRep<Painting>;

}
