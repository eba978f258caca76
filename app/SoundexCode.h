// The Velmor program's coding routine, kept apart from the window so that it runs without one: the
// typed name as 8-bit text in, the four-byte code the window shows out. It codes bytes, not
// letters, and drops only a byte that repeats the one just before it, so its codes differ from the
// published American Soundex on doubled and neighbouring letters of one group (BBBB gives B110).
#pragma once

#include "foundation/String.h"

// The empty text when there is nothing to show: a name that is empty once bytes 9-13 and 32 are
// trimmed from both ends.
Jov::String ComputeSoundexCode(const Jov::String& name);
