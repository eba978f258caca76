// The bounded list of recently used texts (the recently-used file list): newest first.
#pragma once

#include "String.h"
#include "Vector.h"

namespace Jov {

// Removes the first entry equal to item, inserts item at index 0, and cuts the list to limit
// entries (a negative limit counts as 0).
void AddToLruList(Vector<String>& list, const String& item, int limit);

}
