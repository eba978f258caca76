// SystemDraw's image primitive: device units around the work on dot targets, rescaling when the
// target size differs from the source, and on printers large images rescaled in bands of rows.
#include "SystemDraw.h"

#include "Rescale.h"

#include <algorithm>
#include <cmath>

namespace Jov {

namespace {

const int PRINTER_BAND_ROWS = 16;
// Rescaled targets up to this many pixels are made whole; larger ones only where they can show.
const int64 MAX_RESCALED_PIXELS = int64(1) << 22;
// The printer bands of one row span each; wider targets are drawn only where they can show.
const int MAX_BANDED_SIDE = 32768;
const int LARGE_BAND_PIXELS = 1 << 20;

// The source coordinate under the centre of target pixel i of n, for a source span [lo, lo + span).
int SourceAt(int64 i, int64 n, int lo, int64 span)
{
    return int(lo + std::floor((double(i) + 0.5) * double(span) / double(n)));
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
    bool rescaled = banded || src.GetSize() != Size(cx, cy);
    // A paint-only image whose pixels are gone can still be painted as it is, but not rescaled.
    if (img.IsEmpty() || cx <= 0 || cy <= 0 || (rescaled && !img.Pixels()))
        ;
    else if (banded ? cx > MAX_BANDED_SIDE || cy > MAX_BANDED_SIDE
                    : rescaled && int64(cx) * cy > MAX_RESCALED_PIXELS)
        PaintLargeImage(x, y, cx, cy, img, src, color);
    else if (banded) {
        ImageRaster raster(img);
        Rescaler rescaler;
        rescaler.Create(Size(cx, cy), raster, src);
        for (int done = 0; done < cy; done += PRINTER_BAND_ROWS) {
            PixelBuffer band(cx, std::min(PRINTER_BAND_ROWS, cy - done));
            for (int row = 0; row < band.GetHeight(); row++)
                rescaler.GetRow(band[row]);
            PutImageBand(*this, x, y + done, Image(band), 0);
        }
    }
    else if (!rescaled)
        img.Paint(*this, x, y, src, color);
    else {
        Image resized = ResizeImage(img, Size(cx, cy), src);
        resized.Paint(*this, x, y, Rect(Point(0, 0), resized.GetSize()), color);
    }
    if (begun)
        EndNativeUnits();
}

// A target too large to rescale whole (recorded drawings may ask for any size) is made only inside
// the clip box, each pixel taking the source pixel under its centre, in bands of rows.
void SystemDraw::PaintLargeImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color)
{
    RECT box;
    int region = GetClipBox(hdc_, &box);
    if (region == NULLREGION || region == ERROR)
        return;
    int64 left = std::max<int64>(x, box.left), top = std::max<int64>(y, box.top);
    int64 right = std::min<int64>(int64(x) + cx, box.right), bottom = std::min<int64>(int64(y) + cy, box.bottom);
    int64 srcWidth = int64(src.right) - src.left, srcHeight = int64(src.bottom) - src.top;
    if (left >= right || top >= bottom || srcWidth <= 0 || srcHeight <= 0)
        return;
    Size size = img.GetSize();
    int width = int(right - left);
    Vector<int> columns;
    columns.Resize(width);
    for (int i = 0; i < width; i++) {
        int column = SourceAt(left + i - x, cx, src.left, srcWidth);
        columns[i] = column >= 0 && column < size.cx ? column : -1;
    }
    int bandRows = std::max(1, LARGE_BAND_PIXELS / width);
    for (int64 bandTop = top; bandTop < bottom; bandTop += bandRows) {
        PixelBuffer band(width, int(std::min<int64>(bandRows, bottom - bandTop)));
        for (int row = 0; row < band.GetHeight(); row++) {
            int line = SourceAt(bandTop + row - y, cy, src.top, srcHeight);
            if (line < 0 || line >= size.cy)
                continue;
            const Pixel* from = img[line];
            Pixel* to = band[row];
            for (int i = 0; i < width; i++)
                if (columns[i] >= 0)
                    to[i] = from[columns[i]];
        }
        Image part(band);
        part.Paint(*this, int(left), int(bandTop), Rect(Point(0, 0), part.GetSize()), color);
    }
}

}
