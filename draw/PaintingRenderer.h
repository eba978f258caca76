// The painting renderer hooks: a renderer of Painting values can be installed from outside this
// library (none is installed by the system), and Draw::EmitPainting renders through it. Both hooks
// are null at start.
#pragma once

#include "draw/Painting.h"
#include "draw/PixelBuffer.h"

namespace Jov {

// Fills the buffer with the part of the painting, scaled to total, whose top-left is offset; on_white
// says the buffer was filled with opaque white (printers).
typedef void (*PaintingRenderHook)(PixelBuffer& buffer, const Painting& painting, Size total, Point offset,
                                   bool on_white);
typedef int  (*PaintingProbeHook)();

// Sets both hooks.
void SetPaintingRenderer(PaintingRenderHook render, PaintingProbeHook probe);
// Both hooks are set.
bool HasPaintingRenderer();
// Calls the render hook when it is set.
void RenderPainting(PixelBuffer& buffer, const Painting& painting, Size total, Point offset, bool on_white);
// The whole buffer: its own size as the total, offset (0, 0).
void RenderPaintingWhole(PixelBuffer& buffer, const Painting& painting, bool on_white);
// The probe hook's result, 0 when it is not set.
int  CallPaintingProbe();

}
