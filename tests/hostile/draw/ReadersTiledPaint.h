// The tiled-paint reader: images laid over a caller's rectangle (image looks, tiles, focus dots, images
// stretched by the image displays) painted into rectangles anywhere and of any size, seen through a
// small target. Its inputs are generated: a painter, a rectangle, where the target looks at it and a
// small image with its spots.
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void TiledPaintSeeds(Jov::Vector<Jov::String>& seeds);
bool RunTiledPaint(const Jov::String& input);

}
