// What of a rectangle a target can show. Painters cut what they hand a target to it, so that text,
// lines and objects reaching far past a small target cost only what shows.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// The part of r (in w's coordinates) that can show on w. A target reports the rectangle outside
// which it shows nothing, but a recording reports its whole size whatever its origin, and every
// rectangle visible: what lies outside the reported rectangle is cut only once the target confirms
// that it does not show (as the looks do), so that a recording keeps all of r.
Rect ShownPart(const Draw& w, const Rect& r);

}
