// The painting renderer hooks and the default Draw::EmitPainting.
#include "DrawInterface.h"
#include "ImageOpsInternal.h"
#include "LookVars.h"
#include "PaintingRenderer.h"
#include "PixelKernels.h"

#include <algorithm>

namespace Jov {

namespace {

const int PRINTER_BAND_ROWS = 100;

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

// Printers take large paintings in bands of white rows, so that no buffer of the whole page is made;
// elsewhere the painting goes onto one buffer of the paper colour.
void Draw::EmitPainting(const Rect& r, const Painting& painting)
{
    if (!HasPaintingRenderer())
        return;
    Size size = r.GetSize();
    // A size that cannot become an image draws nothing.
    if (size.cx <= 0 || size.cy <= 0 || !FitsImage(size.cx, size.cy))
        return;
    bool printer = IsPrinterTarget();
    if (printer && (size.cx > 2000 || size.cy > 1500)) {
        for (int done = 0; done < size.cy; done += PRINTER_BAND_ROWS) {
            PixelBuffer band(size.cx, std::min(PRINTER_BAND_ROWS, size.cy - done));
            FillPixels(band, White().ToPixel(), band.GetPixelCount());
            RenderPainting(band, painting, size, Point(0, done), true);
            PutImageBand(*this, r.left, r.top + done, Image(band), 0);
        }
        return;
    }
    PixelBuffer buffer(size);
    FillPixels(buffer, (printer ? White() : LookPaper()).ToPixel(), buffer.GetPixelCount());
    RenderPainting(buffer, painting, size, Point(0, 0), printer);
    PutImage(r.left, r.top, Image(buffer));
}

}
