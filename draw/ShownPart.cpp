/*
 * Trims a rectangle to the target's visible rectangle, but returns it whole when IsVisible reports
 * that something outside that bound shows.
 */
#include "ShownPart.h"

namespace Jov {

Rect ShownPart(const Draw& w, const Rect& r)
{
    Rect shown = r & w.GetVisibleRect();
    if (shown == r || r.IsEmpty())
        return r;
    if (shown.IsEmpty())
        return w.IsVisible(r) ? r : shown;
    // The strips above and below take the full width, the side ones only shown's height, so
    // together they cover the remainder without overlap.
    const Rect rest[] = {
        Rect(r.left, r.top, r.right, shown.top), Rect(r.left, shown.bottom, r.right, r.bottom),
        Rect(r.left, shown.top, shown.left, shown.bottom), Rect(shown.right, shown.top, r.right, shown.bottom),
    };
    for (const Rect& part : rest)
        if (!part.IsEmpty() && w.IsVisible(part))
            return r;
    return shown;
}

}
