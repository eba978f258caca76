// The GDI back end's start-up: the image-draw factory and extractor behind ImageAnyDraw, the image
// blocks' GDI hooks and the glyph renderer. No call reaches this file: programs keep it by its
// registration symbol, which Draw.h refers to and the drawing library's link options name.
#include "ImageDraw.h"

#include "GlyphRender.h"
#include "ImageAnyDraw.h"
#include "ImagePaint.h"

namespace Jov {

void InstallImageDrawHooks()
{
    SetImageDrawFactory(CreateImageDrawForAny, ExtractImageFromDraw);
    RegisterGdiImageHooks();
    SetGlyphRenderHook(RenderGlyphWithImageDraw);
}

Draw* CreateImageDrawForAny(Size size)
{
    return new ImageDraw(size);
}

Image ExtractImageFromDraw(Draw* w)
{
    ImageDraw* target = dynamic_cast<ImageDraw*>(w);
    return target ? Image(*target) : Image();
}

Image RenderGlyphWithImageDraw(int cx, int x, Font font, int ch, int y, int cy)
{
    ImageDraw w(cx, cy);
    w.FillRect(0, 0, cx, cy, White());
    wchar c = wchar(ch);
    w.PutText(x, -y, &c, font, Black(), 1);
    return w;
}

}

namespace {

void RegisterGdiDrawHooks()
{
    Jov::InstallImageDrawHooks();
}

}

extern "C" const bool JovGdiDrawHooksRegistered = (RegisterGdiDrawHooks(), true);
