// Helpers of the window painting that widgets and tests use beside the Ctrl members: the merging of
// areas that are painted through back buffers, and the test of a machine fast enough to paint every
// control through one.
#pragma once

#include "foundation/Rect.h"
#include "foundation/Vector.h"

namespace Jov {

// Grows the first entry whose union with r stays below twice their two areas, or within 15999
// pixels, to that union; appends r when none does. An empty r changes nothing.
void MergeRectIntoList(Vector<Rect>& list, const Rect& r);

// The system reports a major version above 4 and more than 524,288,000 bytes of physical memory.
bool FastMachineTest();

}
