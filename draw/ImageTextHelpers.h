// Pieces of widget painting composed from the Draw primitives: images tiled over a rectangle. All are
// stateless.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// The image tiled at its own size from (x, y) rightwards and downwards until the rectangle is covered,
// clipped to it; nothing for the empty image.
void FillRectWithImage(Draw& w, int x, int y, int cx, int cy, const Image& img);
void FillRectWithImage(Draw& w, const Rect& r, const Image& img);

}
