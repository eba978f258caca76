#include "GlyphRender.h"

#include "Image.h"

namespace Jov {

namespace {

GlyphRenderHook glyphRenderHook;   // null until the GDI back end installs its renderer

}

void SetGlyphRenderHook(GlyphRenderHook hook)
{
    glyphRenderHook = hook;
}

Image RenderGlyphImage(int cx, int x, Font font, int ch, int top, int cy)
{
    return glyphRenderHook ? glyphRenderHook(cx, x, font, ch, top, cy) : Image();
}

}
