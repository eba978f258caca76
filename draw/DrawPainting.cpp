// The painting renderer hooks and the default Draw::EmitPainting.
#include "DrawInterface.h"
#include "PaintingRenderer.h"

namespace Jov {

namespace {

PaintingRenderHook renderHook;
PaintingProbeHook  probeHook;

}

void SetPaintingRenderer(PaintingRenderHook render, PaintingProbeHook probe)
{
    renderHook = render;
    probeHook = probe;
}

bool HasPaintingRenderer()
{
    return renderHook && probeHook;
}

void RenderPainting(PixelBuffer& buffer, const Painting& painting, Size total, Point offset, bool on_white)
{
    if (renderHook)
        renderHook(buffer, painting, total, offset, on_white);
}

void RenderPaintingWhole(PixelBuffer& buffer, const Painting& painting, bool on_white)
{
    RenderPainting(buffer, painting, buffer.GetSize(), Point(0, 0), on_white);
}

int CallPaintingProbe()
{
    return probeHook ? probeHook() : 0;
}

void Draw::EmitPainting(const Rect& r, const Painting& painting)
{
    if (!HasPaintingRenderer())
        return;
    // FIXME: the rendering itself (bands of 100 white rows on printers, one buffer on the paper colour
    // of the look variables elsewhere, drawn with PutImageBand or PutImage) comes with the look
    // variables; until then a target draws nothing here, as it does without a renderer.
}

}
