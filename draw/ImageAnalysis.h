// Measures of how far a corner's or an edge's colour reaches into an image, which the visual-style
// code uses to find the rounded corners and borders of themed parts. Both read the pixels unmultiplied
// and compare them, with ColorChannelDistance, to the opaque pixel of a reference colour.
#pragma once

#include "draw/Image.h"

namespace Jov {

// With c the colour at (n, n): for i from n down to 0, the first i at which pixel (i, i) or the
// pixel i steps in from the bottom-right corner differs from c by more than tolerance; i + 1, or 0
// when none does. 0 for the empty image, and for n outside 0 .. min(cx, cy) - 1.
int CornerDiagonalDepth(const Image& img, int n, int tolerance);
// The same along the middle row (cy / 2), from column n and from column cx - 1 - n outwards; 0 for
// the empty image and for n outside 0 .. cx - 1.
int MiddleRowDepth(const Image& img, int n, int tolerance);

}
