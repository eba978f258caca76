// SystemDraw's image primitive: device units around the work on dot targets, rescaling when the
// target size differs from the source, and on printers large images rescaled in bands of rows. Only
// the part of a rescaled target that the clip lets through is made: a recorded drawing may stretch an
// image over any area.
#include "SystemDraw.h"

#include "Rescale.h"

#include <algorithm>

namespace Jov {

namespace {

const int PRINTER_BAND_ROWS = 16;

// The part of the target (x, y, cx, cy) inside the clip box, relative to (x, y).
Rect VisiblePart(HDC hdc, int x, int y, int cx, int cy)
{
    RECT box;
    int region = GetClipBox(hdc, &box);
    if (region == NULLREGION || region == ERROR)
        return Rect();
    int64 left = std::max<int64>(int64(box.left) - x, 0), top = std::max<int64>(int64(box.top) - y, 0);
    int64 right = std::min<int64>(int64(box.right) - x, cx), bottom = std::min<int64>(int64(box.bottom) - y, cy);
    if (left >= right || top >= bottom)
        return Rect();
    return Rect(int(left), int(top), int(right), int(bottom));
}

}

void SystemDraw::EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color)
{
    bool begun = !HasNativeUnits();
    if (begun) {
        BeginNativeUnits();
        ToNativeUnits(x, y);
        ToNativeUnits(cx, cy);
    }
    bool banded = (cx > 2000 || cy > 1500) && IsNull(color) && IsPrinterTarget();
    if (img.IsEmpty() || cx <= 0 || cy <= 0)
        ;
    else if (!banded && src.GetSize() == Size(cx, cy))
        img.Paint(*this, x, y, src, color);
    // A paint-only image whose pixels are gone still paints as it is, but cannot be rescaled.
    else if (img.Pixels()) {
        Rect part = VisiblePart(hdc_, x, y, cx, cy);
        if (!part.IsEmpty())
            PaintRescaled(x, y, Size(cx, cy), img, src, part, color, banded);
    }
    if (begun)
        EndNativeUnits();
}

// The part of the image rescaled to the target size, in one piece, or on printers in bands of rows
// drawn in strips.
void SystemDraw::PaintRescaled(int x, int y, Size size, const Image& img, const Rect& src, const Rect& part,
                               Color color, bool banded)
{
    ImageRaster raster(img);
    Rescaler rescaler;
    rescaler.Create(size, raster, src, part);
    int rows = banded ? PRINTER_BAND_ROWS : part.GetHeight();
    for (int done = 0; done < part.GetHeight(); done += rows) {
        PixelBuffer b(part.GetWidth(), std::min(rows, part.GetHeight() - done));
        for (int row = 0; row < b.GetHeight(); row++)
            rescaler.GetRow(b[row]);
        Image piece(b);
        if (banded)
            PutImageBand(*this, x + part.left, y + part.top + done, piece, 0);
        else
            piece.Paint(*this, x + part.left, y + part.top, Rect(Point(0, 0), piece.GetSize()), color);
    }
}

}
