// Places of a layout walk over rich text, and their moves by a distance: a space before or after, a
// rule, a frame, a grid line, a cell's border or margin. On a page without page control (one endless
// page) places are ints that saturate at the int range's end, so a y there is either exact, a sum
// that landed on the end, or held there from a sum past it, how far past being lost. A RichPlace
// tells the two apart. A move from a held place runs in 64 bits from a y read as lying further past
// the end than any distance reaches, and saturates only then, so that no negative distance brings
// what follows text past the end back before it; a move from an exact place is exact wherever its
// sum stays in the range. A page with page control sends what passes its foot to the next page, so
// a place there at the range's end is read as exact.
#pragma once

#include "richtext/PageRule.h"
#include "richtext/PagePos.h"

#include "foundation/NumericHelpers.h"

#include <climits>

namespace Jov {

// A PagePos of a layout walk that also says whether its y was held at the int range's end. It goes
// wherever the walk's places go (the layout context, the tables' row layouts, what the walks return)
// and is a PagePos wherever a place leaves the layout (a caret, a label). A place given from outside
// the layout is exact.
struct RichPlace : PagePos {
    bool past_end = false;   // y is INT_MAX, held there from a sum past it

    RichPlace() {}
    RichPlace(int page, int y) : PagePos(page, y) {}
    RichPlace(const PagePos& p) : PagePos(p) {}
};

// The place on page at y summed in 64 bits: saturated at the int range's ends, held at its end when
// y lies past it.
inline RichPlace PlaceAt(int page, int64 y)
{
    RichPlace p(page, ClampToInt(double(y)));
    p.past_end = y > INT_MAX;
    return p;
}

// y of a place on page in 64 bits; held at the int range's end of an endless page, 2^40 units down.
inline int64 PlaceFrom(const RichPlace& p, const Rect& page)
{
    return p.past_end && !HasPageControl(page) ? int64(1) << 40 : int64(p.y);
}

// The place p moved down by d on page.
inline RichPlace MovePlace(const RichPlace& p, int64 d, const Rect& page)
{
    return PlaceAt(p.page, PlaceFrom(p, page) + d);
}

// The same place, held alike: what a layout made from one place may be reused for the other.
inline bool SamePlace(const RichPlace& a, const RichPlace& b)
{
    return a == b && a.past_end == b.past_end;
}

// a lies before b; at the int range's end a place reached exactly lies before one held there.
inline bool PlaceBefore(const RichPlace& a, const RichPlace& b)
{
    return PagePosLess(a, b) || (a == b && !a.past_end && b.past_end);
}

}
