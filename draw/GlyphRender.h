// Glyph images: one character drawn black on white into an image, through a renderer that the GDI
// back end installs at start-up, so that code below the back end can ask for glyph pictures.
#pragma once

#include "Font.h"

namespace Jov {

class Image;

// Draws ch in the font, black on white, into a cx by cy image at (x, -top).
typedef Image (*GlyphRenderHook)(int cx, int x, Font font, int ch, int top, int cy);

// Stores the renderer; a later call replaces the earlier one, and nothing removes it.
void  SetGlyphRenderHook(GlyphRenderHook hook);
// The installed renderer's image; the empty image when none is installed.
Image RenderGlyphImage(int cx, int x, Font font, int ch, int top, int cy);

}
