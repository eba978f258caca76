// An image with a one-pixel halo of its own shape, or etched when disabled.
#include "ImageTextHelpers.h"

#include "ImageCache.h"
#include "ImageFilter.h"

namespace Jov {

void DrawHaloImage(Draw& w, int x, int y, const Image& img, bool halo, bool enabled, Color halo_color)
{
    if (halo) {
        static const Point around[] = { Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1) };
        for (Point d : around)
            w.PutImage(x + d.x, y + d.y, img, halo_color);
    }
    w.PutImage(x, y, enabled ? img : MakeCachedImage(img, EtchedImage));
}

}
