// SystemDraw's image primitive: device units around the work on dot targets, rescaling when the
// target size differs from the source, and on printers large images rescaled in bands of rows. Only
// the part of a target that the clip lets through is painted, and of a rescaled one only that part is
// made: a recorded drawing may stretch an image over any area. Image::Paint is handed the coordinates
// GDI takes (SystemDrawPlace.cpp).
#include "SystemDraw.h"

#include "Rescale.h"

#include <algorithm>

namespace Jov {

namespace {

const int PRINTER_BAND_ROWS = 16;

// The part of the placed rectangle inside the clip box.
Rect InClipBox(HDC hdc, const Rect& placed)
{
    RECT box;
    int region = GetClipBox(hdc, &box);
    if (region == NULLREGION || region == ERROR)
        return Rect();
    return placed & Rect(box.left, box.top, box.right, box.bottom);
}

}

// The target rectangle is placed in 64 bits and cut to what can show before anything else: an image
// near the end of the int range whose rows pass it, or that lies wholly outside the target, reaches
// neither the painting nor the rescaler.
void SystemDraw::EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color)
{
    bool begun = !HasNativeUnits();
    if (begun) {
        BeginNativeUnits();
        ToNativeUnits(x, y);
        ToNativeUnits(cx, cy);
    }
    bool banded = (cx > 2000 || cy > 1500) && IsNull(color) && IsPrinterTarget();
    Rect placed;
    // How far into the target rectangle a placed corner lies; the logical place of that corner may pass
    // the int range.
    auto skipTo = [&](Point corner) {
        return Point(int(corner.x - (int64(x) + gdi_shift_.x)), int(corner.y - (int64(y) + gdi_shift_.y)));
    };
    if (img.IsEmpty() || cx <= 0 || cy <= 0)
        ;
    else if (!banded && src.GetSize() == Size(cx, cy)) {
        // The painting shows the part of src inside the image at (x, y); where the target cuts the
        // rectangle, the part of that which shows keeps its place.
        if (PlaceOnGdi(x, y, int64(x) + cx, int64(y) + cy, placed) && placed.GetSize() == Size(cx, cy))
            img.Paint(*this, placed.left, placed.top, src, color);
        else {
            Rect shown = src & Rect(Point(0, 0), img.GetSize());
            if (PlaceOnGdi(x, y, int64(x) + shown.GetWidth(), int64(y) + shown.GetHeight(), placed))
                img.Paint(*this, placed.left, placed.top,
                          Rect(shown.TopLeft() + skipTo(placed.TopLeft()), placed.GetSize()), color);
        }
    }
    // A paint-only image whose pixels are gone still paints as it is, but cannot be rescaled.
    else if (img.Pixels() && PlaceOnGdi(x, y, int64(x) + cx, int64(y) + cy, placed)) {
        Rect part = InClipBox(hdc_, placed);
        if (!part.IsEmpty())
            PaintRescaled(part.TopLeft(), Size(cx, cy), img, src, Rect(skipTo(part.TopLeft()), part.GetSize()), color,
                          banded);
    }
    if (begun)
        EndNativeUnits();
}

// The part of the image rescaled to the target size, in one piece, or on printers in bands of rows
// drawn in strips; gdi is the part's place as GDI is handed it.
void SystemDraw::PaintRescaled(Point gdi, Size size, const Image& img, const Rect& src, const Rect& part,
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
        if (banded) {
            Point at = FromGdi(gdi);
            PutImageBand(*this, at.x, at.y + done, piece, 0);
        }
        else
            piece.Paint(*this, gdi.x, gdi.y, Rect(Point(0, 0), piece.GetSize()), color);
    }
}

}
