// Pieces of widget painting composed from the Draw primitives: the dotted focus rectangle, images tiled
// over a rectangle, images with a halo or etched when disabled. All are stateless; text pieces are in
// TextHelpers.h.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// The image tiled at its own size from (x, y) rightwards and downwards until the rectangle is covered,
// clipped to it; nothing for the empty image.
void FillRectWithImage(Draw& w, int x, int y, int cx, int cy, const Image& img);
void FillRectWithImage(Draw& w, const Rect& r, const Image& img);

// As FillRectWithImage, but unless from_corner the tiles lie on a grid anchored at (0, 0): the first
// one starts at the grid line at or before (x, y), also for negative coordinates.
void FillRectWithImageGrid(Draw& w, int x, int y, int cx, int cy, const Image& img, bool from_corner);
void FillRectWithImageGrid(Draw& w, const Rect& r, const Image& img, bool from_corner);

// The dotted focus rectangle: CtrlImg::focus_h along the top and bottom rows and CtrlImg::focus_v
// down the left and right columns, painted as masks in the colour inside the rectangle.
void DrawFocusDots(Draw& w, int x, int y, int cx, int cy, Color color);
void DrawFocusDots(Draw& w, const Rect& r, Color color);

// With halo, the image's mask in halo_color one pixel left, right, above and below first; then the
// image at (x, y), or its etched form (cached) when not enabled.
void DrawHaloImage(Draw& w, int x, int y, const Image& img, bool halo, bool enabled, Color halo_color);

}
