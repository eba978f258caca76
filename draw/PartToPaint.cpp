#include "PartToPaint.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

// The platform's test of a rectangle overflows for one that reaches past the int range on the device,
// and then answers that it shows: what is asked of the target is first cut to this distance around
// its visible rectangle, which lies on the device. (An empty one need not: nothing shows.)
const int ASKED_REACH = 1 << 29;

int Clamped(int64 v)
{
    return int(std::clamp<int64>(v, INT_MIN, INT_MAX));
}

Rect Inflated(const Rect& r, int d)
{
    return Rect(Clamped(int64(r.left) - d), Clamped(int64(r.top) - d), Clamped(int64(r.right) + d),
                Clamped(int64(r.bottom) + d));
}

// Points whose places lie within 2^23 dots of the target's origin, seen through a visible rectangle
// that lies there too (so the origin itself lies within 2^24 dots of the device's), are placed
// exactly: single precision holds every integer up to 2^24.
const int EXACT_REACH = 1 << 23;

bool PlacedExactly(const Rect& r)
{
    return r.left >= -EXACT_REACH && r.top >= -EXACT_REACH && r.right <= EXACT_REACH && r.bottom <= EXACT_REACH;
}

bool MayShow(const Draw& w, const Rect& part, const Rect& asked)
{
    Rect cut = part & asked;
    return !part.IsEmpty() && !cut.IsEmpty() && w.IsVisible(cut);
}

}

Rect PartToPaint(const Draw& w, const Rect& r)
{
    Rect visible = w.GetVisibleRect();
    if ((r & visible) == r || r.IsEmpty())
        return r;
    if (visible.IsEmpty())
        return Rect(r.left, r.top, r.left, r.top);
    Rect near = r & Inflated(visible, PAINT_SLACK), asked = Inflated(visible, ASKED_REACH);
    if (near.IsEmpty())
        return MayShow(w, r, asked) ? r : near;
    const Rect rest[] = {
        Rect(r.left, r.top, r.right, near.top), Rect(r.left, near.bottom, r.right, r.bottom),
        Rect(r.left, near.top, near.left, near.bottom), Rect(near.right, near.top, r.right, near.bottom),
    };
    for (const Rect& part : rest)
        if (MayShow(w, part, asked))
            return r;
    return near;
}

bool AnyPartToPaint(const Draw& w, const Rect& r)
{
    Rect visible = w.GetVisibleRect();
    if (r.IsEmpty() || visible.IsEmpty())
        return false;
    Rect near = r & Inflated(visible, PAINT_SLACK);
    if (near.IsEmpty())
        return MayShow(w, r, Inflated(visible, ASKED_REACH));
    // Near its origin the target places every point exactly, and its own test tells.
    return !PlacedExactly(Inflated(visible, PAINT_SLACK)) || w.IsVisible(near);
}

}
