/*
 * Lets a painting, made of commands, their data and a size, travel inside a Value, be compared and
 * hashed, and be stored to and loaded from a stream.
 */
#include "Painting.h"

#include "foundation/Geometry.h"
#include "services/Stream.h"

namespace Jov {

template class RichValueRep<Painting>;

Painting::Painting(const Value& v) : Painting(RichValueGet<Painting>(v)) {}

Painting::operator Value() const
{
    return MakeRichValueRep(*this);
}

unsigned Painting::GetHashValue() const
{
    // The size is left out though equality compares it: equal paintings still hash alike, and two
    // that differ only in size collide.
    return HashCombiner(commands, data);
}

bool Painting::operator==(const Painting& p) const
{
    return commands == p.commands && data == p.data && size.cx == p.size.cx && size.cy == p.size.cy;
}

void Painting::Serialize(Stream& s)
{
    if (s.IsStoring()) {
        s.SerializeString(commands);
        data.Serialize(s);
        size.Serialize(s);
        return;
    }
    // Loaded into a temporary, so a stream that fails midway leaves this painting as it was.
    Painting loaded;
    s.SerializeString(loaded.commands);
    loaded.data.Serialize(s);
    loaded.size.Serialize(s);
    if (s.IsOK())
        *this = loaded;
}

String ToTextOf(const Painting& p)
{
    return "painting " + p.size.ToString();
}

[[maybe_unused]] static const bool paintingValueTypeRegistered = (RegisterValueFactory<Painting>(), true);

}
