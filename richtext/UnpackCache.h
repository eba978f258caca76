// The unpack cache's side of Unpack, private to the paragraph code.
#pragma once

#include "Paragraph.h"

namespace Jov {

// When the cache holds an entry under p's key, p takes over its runs and format and the entry leaves
// the cache: true. False when there is none.
bool TakeUnpackedParagraph(RichParagraph& p);

}
