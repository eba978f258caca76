// Raster rows and extraction into an Image.
#include "Raster.h"

#include "foundation/NumericHelpers.h"

#include <climits>
#include <cstring>

namespace Jov {

// Rows hold raw bytes, Pixels or both, and two flags record which blocks the row must free.
// Conversion waits until Pixels are asked for and then uses the layout and palette of the owner
// raster, which must still exist at that moment. ExtractImage clamps a rectangle to the raster,
// fetches its rows from top to bottom and has each copy its part into a pixel buffer, which
// becomes an Image only if the raster has not failed by the end.
Raster::Row::Row(const Pixel* pixels, bool owns)
    : pixels_(pixels), raw_(reinterpret_cast<const byte*>(pixels)), owner_(nullptr), ownsPixels_(owns), ownsRaw_(false)
{
}

Raster::Row::Row(const byte* raw, Raster* owner, bool owns)
    : pixels_(nullptr), raw_(raw), owner_(owner), ownsPixels_(false), ownsRaw_(owns)
{
}

Raster::Row::Row(const Pixel* pixels, const byte* raw)
    : pixels_(pixels), raw_(raw), owner_(nullptr), ownsPixels_(false), ownsRaw_(false)
{
}

Raster::Row::Row(Row&& row)
    : pixels_(row.pixels_), raw_(row.raw_), owner_(row.owner_), ownsPixels_(row.ownsPixels_), ownsRaw_(row.ownsRaw_)
{
    row.ownsPixels_ = row.ownsRaw_ = false;
}

Raster::Row& Raster::Row::operator=(Row&& row)
{
    // Moving a row onto itself would otherwise free the blocks it is about to keep.
    if (&row != this) {
        Free();
        pixels_ = row.pixels_;
        raw_ = row.raw_;
        owner_ = row.owner_;
        ownsPixels_ = row.ownsPixels_;
        ownsRaw_ = row.ownsRaw_;
        row.ownsPixels_ = row.ownsRaw_ = false;
    }
    return *this;
}

Raster::Row::~Row()
{
    Free();
}

void Raster::Row::Free()
{
    // The raw pointer may address the pixel block itself: one block is freed once.
    if (ownsPixels_)
        delete[] pixels_;
    if (ownsRaw_ && !(ownsPixels_ && raw_ == reinterpret_cast<const byte*>(pixels_)))
        delete[] raw_;
    ownsPixels_ = ownsRaw_ = false;
}

const Pixel* Raster::Row::MakePixels()
{
    const PixelLayout* layout = owner_ ? owner_->PixelLayoutOf() : nullptr;
    // Without a layout both pointers share one block and ownsPixels_ stays false, so ownsRaw_
    // alone decides its release. Null raw bytes give null, which CopyPixels turns into zeros.
    if (!layout || !raw_) {
        pixels_ = reinterpret_cast<const Pixel*>(raw_);
        return pixels_;
    }
    int width = owner_->GetSize().cx;
    Pixel* pixels = new Pixel[width];
    layout->ReadRow(pixels, raw_, width, owner_->PaletteData());
    pixels_ = pixels;
    ownsPixels_ = true;
    return pixels_;
}

void Raster::Row::CopyPixels(Pixel* out, int x, int count)
{
    const PixelLayout* layout = owner_ && !pixels_ ? owner_->PixelLayoutOf() : nullptr;
    // A whole row of a layout is converted into place, without a pixel row of its own.
    if (layout && raw_ && x == 0 && count == owner_->GetSize().cx) {
        layout->ReadRow(out, raw_, count, owner_->PaletteData());
        return;
    }
    // Part of an unconverted row still converts the full width: 5 pixels at x = 10 of a 100 pixel
    // row convert all 100.
    const Pixel* pixels = Pixels();
    if (pixels)
        memcpy(out, pixels + x, size_t(count) * sizeof(Pixel));
    else
        memset(out, 0, size_t(count) * sizeof(Pixel));
}

Raster::Properties Raster::GetProperties()
{
    Properties p;
    p.bitsPerPixel = 32;
    p.kind = IMAGE_ALPHA;
    return p;
}

namespace {

// part * whole / full, held to the int range: dots are outside data.
int ScaledDots(int part, int whole, int full)
{
    int64 v = int64(part) * whole / full;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

int ClampedEnd(int start, int extent, int lo, int hi)
{
    // 64 bits keep start + extent from wrapping. With lo the clamped start, x = -10 and cx = 30 on
    // a width of 100 give 0 to 20; a negative extent gives an empty span.
    int64 end = int64(start) + extent;
    return end < lo ? lo : end > hi ? hi : int(end);
}

}

Image Raster::ExtractImage(int x, int y, int cx, int cy, Gate2<int, int> progress)
{
    Size size = GetSize();
    size = Size(size.cx < 0 ? 0 : size.cx, size.cy < 0 ? 0 : size.cy);
    int y0 = Clamp(y, 0, size.cy);
    int y1 = ClampedEnd(y, cy, y0, size.cy);
    int x0 = Clamp(x, 0, size.cx);
    int x1 = ClampedEnd(x, cx, x0, size.cx);
    int width = x1 - x0;
    int height = y1 - y0;
    // A raster may declare any size: what cannot become an image is not allocated.
    if (width == 0 || height == 0 || int64(width) * height > INT_MAX / int(sizeof(Pixel)))
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(width, height);
    for (int i = 0; i < height; i++) {
        if (progress(i, height))
            return Image();
        FetchRow(y0 + i).CopyPixels(b[i], x0, width);
    }
    Properties p = GetProperties();
    // A hot spot of (12, 8) in a part starting at (10, 5) becomes (2, 3); one outside the part is
    // not clamped.
    b.SetHotSpot(p.hotSpot - Point(x0, y0));
    if (size.cx && size.cy)
        b.SetPhysicalSize(Size(ScaledDots(width, p.dots.cx, size.cx), ScaledDots(height, p.dots.cy, size.cy)));
    // A failure may show only while rows are fetched, so it is tested after the last one.
    if (HasFailed())
        return Image();
    return Image(b);
}

Image Raster::WholeImage(Gate2<int, int> progress)
{
    Size size = GetSize();
    return ExtractImage(0, 0, size.cx, size.cy, progress);
}

}
