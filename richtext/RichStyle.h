// Paragraph styles: a named paragraph format that stored paragraphs refer to by Uuid, and the map of
// a document's styles. Paragraphs are packed as differences from their style's format, so a style
// must be found again for every unpack; an id nobody defines falls back to the default format
// rather than failing.
#pragma once

#include "richtext/ParaFormat.h"

#include "foundation/Maps.h"

namespace Jov {

// Copied member by member (the format's tab stops included).
struct RichParaStyle {
    RichParaFormat format;
    String         name;
    Uuid           next;   // the style a following paragraph takes; zero by default
};

// Keys and styles in insertion order; the styles keep their addresses as the map grows.
typedef OwningHashMap<Uuid, RichParaStyle> RichStyles;

// The format of the style with that id, or one shared default format when the map has no such id.
const RichParaFormat& GetStyle(const RichStyles& styles, const Uuid& id);

}
