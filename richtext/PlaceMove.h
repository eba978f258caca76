// Moving a place in laid-out rich text by a distance: a space before or after, a rule, a frame, a grid
// line, a cell's border or margin. On a page without page control (one endless page) places are ints
// that saturate at the int range's end, so a place there stands for any place at or past it, and how
// far past is lost: the move runs in 64 bits from such a place read as lying further past the end
// than any distance reaches, and saturates only then, so that no negative distance brings what
// follows text past the end back before it. A page with page control sends what passes its foot to
// the next page, so a place there at the range's end is exact, and so is every other sum.
#pragma once

#include "PageRule.h"

#include "foundation/NumericHelpers.h"

#include <climits>

namespace Jov {

// y of a place on page in 64 bits; at the int range's end of an endless page, 2^40 units down.
inline int64 PlaceFrom(int y, const Rect& page)
{
    return y == INT_MAX && !HasPageControl(page) ? int64(1) << 40 : int64(y);
}

// y of a place on page moved by d, saturated at the int range's ends.
inline int MovePlace(int y, int64 d, const Rect& page)
{
    return ClampToInt(double(PlaceFrom(y, page) + d));
}

}
