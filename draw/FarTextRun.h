// Text runs that start beyond the int range of coordinates. Positions along the baseline are summed in
// 64 bits (recorded advances may add up to any place), but a target's text slot takes an int start:
// such a run is handed over from its first glyph inside the range.
#pragma once

#include "foundation/Vector.h"

namespace Jov {

// The run whose first glyph lies at start (outside the int range), with the advances dx, from its
// first glyph inside the range on: x is that glyph's place and text and advances what follows it.
// The glyphs before it cannot show on any target, whose coordinates are ints. With lines (an underline
// or a strike-out, which runs from the first glyph's place to the run's end) the run starts instead at
// the edge of the range it comes from, with spaces up to that glyph, so that the line still covers its
// part of the range. False when nothing is left to hand over.
bool RunFromInsideIntRange(int64 start, const wchar* text, const int* dx, int n, bool lines, int& x,
                           Vector<wchar>& keptText, Vector<int>& keptDx);

}
