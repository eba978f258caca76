// Shared by the formatting engine and the standard formatters: the bound on widths and digit
// counts taken from a template, the key of the formatter registry, and the text of an item no
// formatter can serve.
#pragma once

#include "foundation/Hash.h"
#include "foundation/String.h"

namespace Jov {

// Templates come from translation files: a width, precision or digit count read from one never
// makes a text grow past this many characters.
enum { FormatWidthLimit = 4096 };

// The key of the formatter registry: equal when type and id are; hashed type first, then the id.
struct FormatterKey {
    String id;
    int    type;
};

inline bool operator==(const FormatterKey& a, const FormatterKey& b) { return a.type == b.type && a.id == b.id; }
inline bool operator!=(const FormatterKey& a, const FormatterKey& b) { return !(a == b); }
inline unsigned HashOf(const FormatterKey& key) { return HashCombiner(key.type, key.id); }

// "<N/A 'id' for type N>".
String FormatNotAvailable(const String& id, int type);

}
