// Shared by the font files: the page reader behind the glyph caches, and the observer through which
// tests count the handles the handle cache creates and deletes.
#pragma once

#include "FontMetrics.h"

#include <windows.h>

namespace Jov {

enum { GLYPH_PAGE_SIZE = 256 };

// The realized font's own metrics of the 256 characters of a page, from GDI; characters the font lacks
// get {GLYPH_MARKER, 0, 0}. All zero when the font has no handle.
void ReadGlyphPage(Font font, int page, GlyphMetrics* metrics);

// Called with every handle the handle cache creates and every one it deletes; null removes them.
void SetFontHandleObserver(void (*created)(HFONT), void (*deleted)(HFONT));

}
