// Themed parts painted from images: what uxtheme draws for a part and state at one size is rendered
// once, on white and on black, whose difference gives the exact premultiplied pixels wherever the
// theme blends a pixel once, and painted from that image afterwards. A DrawThemeBackground call
// costs from a tenth of a millisecond (a push button) to several (a header cell) under Wine, and a
// header, a tab strip or a tool bar paints the same part once per item on every paint. The images
// live in a least-recently-used cache bounded by weight (pixels, plus a fixed weight per entry so
// that the number of entries is bounded too) and go with the theme handles (ResetThemeHandles) and
// with the display's facts (ForgetDisplayFacts), so that a changed theme or display is drawn anew.
#pragma once

#include "draw/Image.h"
#include "draw/XpElement.h"

namespace Jov {

enum {
    // A larger part is painted by the theme each time: such parts (a tab's body) are painted once
    // per window paint, a window being resized would render them anew at every paint, and their
    // images would push the small parts out of the cache.
    MAX_THEME_PART_PIXELS   = 1 << 16,
    THEME_PART_ENTRY_WEIGHT = 4096,
    // What the cached images weigh together at most (8 MB of pixels, or 512 entries).
    THEME_PART_CACHE_WEIGHT = 1 << 21,
};

// The element's part and state as painted into a rectangle of size, from the cache or rendered now.
// The empty image when the theme must paint it itself: no theme handle, a side of 0 or below, a
// rendering (the part and a ring of a few pixels round it) of more than MAX_THEME_PART_PIXELS, or
// one an image cannot repeat (the theme painted outside the rectangle, as it does for sizes below
// the part's edges, pixels that are no colour over alpha, or a translucent part with a glyph, whose
// pixels the theme may blend twice); that answer is cached as well.
Image ThemePartImage(const XpElement& e, Size size);
// Drops every cached part image and the context they were rendered on.
void  ForgetThemePartImages();
// The cached entries, those that answer the empty image included.
int   ThemePartImageCount();

}
