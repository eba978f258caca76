// Shared by the formatting engine and the standard formatters: the bound on widths and digit
// counts taken from a template, and the text of an item no formatter can serve.
#pragma once

#include "foundation/String.h"

namespace Jov {

// Templates come from translation files: a width, precision or digit count read from one never
// makes a text grow past this many characters.
enum { FormatWidthLimit = 4096 };

// "<N/A 'id' for type N>".
String FormatNotAvailable(const String& id, int type);

}
