#include "ShownPart.h"

namespace Jov {

namespace {

// No device shows anything this far out, and a rectangle asked about stays within it so that the
// device's origin added to it cannot overflow.
const int FARTHEST = 0x3FFFFFFF;

bool Shows(const Draw& w, const Rect& r)
{
    Rect asked = r & Rect(-FARTHEST, -FARTHEST, FARTHEST, FARTHEST);
    return !asked.IsEmpty() && w.IsVisible(asked);
}

}

Rect ShownPart(const Draw& w, const Rect& r)
{
    Rect shown = r & w.GetVisibleRect();
    if (shown == r)
        return r;
    if (shown.IsEmpty())
        return Shows(w, r) ? r : shown;
    const Rect rest[] = {
        Rect(r.left, r.top, r.right, shown.top), Rect(r.left, shown.bottom, r.right, r.bottom),
        Rect(r.left, shown.top, shown.left, shown.bottom), Rect(shown.right, shown.top, r.right, shown.bottom),
    };
    for (const Rect& part : rest)
        if (Shows(w, part))
            return r;
    return shown;
}

}
