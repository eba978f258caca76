// Conversions between the 16-bit rectangles a control stores and the int rectangles it computes with.
#pragma once

#include "foundation/Rect.h"

namespace Jov {

inline Rect ToRect(const Rect16& r)
{
    return Rect(r.left, r.top, r.right, r.bottom);
}

// Coordinates beyond the 16-bit range wrap, as the stored form has always done.
inline Rect16 ToRect16(const Rect& r)
{
    return Rect16(short(r.left), short(r.top), short(r.right), short(r.bottom));
}

// (0, 0, sz): an area of the given size at the origin.
inline Rect SizeRect(Size sz)
{
    return Rect(0, 0, sz.cx, sz.cy);
}

}
