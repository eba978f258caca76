// The PNG reader: the header and palette at Prepare, then rows on demand. Rows stay in the file's own
// layout after libpng's transforms (16 bits stripped, BGR order, tRNS colours expanded to alpha):
// packed or 8-bit indexes into a premultiplied 256-entry palette, index and alpha pairs for grey with
// alpha, 24-bit BGR or 32-bit straight BGRA.
#include "PngInternal.h"

#include "draw/Premultiply.h"
#include "services/Stream.h"

#include <climits>
#include <cstring>

namespace Jov {

namespace {

// Deflate inflates at most 1,032 bytes from one.
const int MaxInflation = 1032;

int Channels(int colorType)
{
    switch (colorType) {
    case PNG_COLOR_TYPE_RGB:        return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:  return 4;
    default:                        return 1;
    }
}

// The raw data the header declares: a filter byte and the row's own bytes per row.
int64 DeclaredData(int width, int height, int depth, int colorType)
{
    return int64(height) * (1 + ((int64(width) * depth * Channels(colorType) + 7) >> 3));
}

void MakePalette(PngDecoder& d)
{
    png_bytep table = nullptr;
    int tableCount = 0;
    png_color_16p key = nullptr;
    if (png_get_valid(d.png, d.info, PNG_INFO_tRNS))
        png_get_tRNS(d.png, d.info, &table, &tableCount, &key);
    auto alphaOf = [&](int i) { return table && i < tableCount ? table[i] : byte(255); };
    int depth = d.depth < 8 ? d.depth : 8;
    if (d.colorType & PNG_COLOR_MASK_PALETTE) {
        png_colorp colors = nullptr;
        int count = 0;
        png_get_PLTE(d.png, d.info, &colors, &count);
        int n = count < 1 << depth ? count : 1 << depth;
        for (int i = 0; i < n; i++)
            d.palette[i] = Pixel{ colors[i].blue, colors[i].green, colors[i].red, alphaOf(i) };
        PremultiplyPixels(d.palette, d.palette, n);
        if (table)
            d.properties.kind = IMAGE_MASK;
        return;
    }
    if (d.colorType & PNG_COLOR_MASK_COLOR)
        return;
    // Grey: a ramp over the levels the rows hold; the key colour's rows are expanded to 8 bits.
    int n = d.keyColor ? 256 : 1 << depth;
    for (int i = 0; i < n; i++) {
        byte level = byte(i * 255 / (n - 1));
        d.palette[i] = Pixel{ level, level, level, 255 };
    }
}

void SetLayout(PngDecoder& d)
{
    switch (d.bits) {
    case 1:  d.layout.type = PixelLayout::OTHER_ORDER | 0; break;
    case 2:  d.layout.type = PixelLayout::OTHER_ORDER | 1; break;
    case 4:  d.layout.type = PixelLayout::OTHER_ORDER | 2; break;
    case 8:  d.layout.type = d.colorType & PNG_COLOR_MASK_ALPHA || d.keyColor ? 4 : 3; break;
    case 24: d.layout.Set24(0xFF0000, 0xFF00, 0xFF); break;
    default: d.layout = PixelLayout(); break;
    }
}

}

PNGRaster::PNGRaster() : decoder_(nullptr)
{
}

PNGRaster::~PNGRaster()
{
    delete decoder_;
}

bool PNGRaster::Prepare()
{
    delete decoder_;
    decoder_ = new PngDecoder;
    PngDecoder& d = *decoder_;
    Stream& s = GetStream();
    d.dataStart = s.GetPos();
    if (!PngOpen(d, s))
        return false;
    png_uint_32 width, height;
    int depth, colorType, interlace;
    png_get_IHDR(d.png, d.info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return false;
    if (int64(width) * height > INT_MAX / int(sizeof(Pixel)))
        return false;
    // A file cannot be complete when its image data could not inflate from what is left of it.
    int64 size = s.GetSize();
    if (size > 0 && DeclaredData(width, height, depth, colorType) > MaxInflation * (size - s.GetPos()))
        return false;

    Raster::Properties& p = d.properties;
    p.bitsPerPixel = depth;
    p.colorCount = depth < 8 ? 1 << depth : 0;
    p.dots = Size(0, 0);
    p.hotSpot = Point(0, 0);
    p.kind = colorType & PNG_COLOR_MASK_ALPHA ? IMAGE_ALPHA : IMAGE_OPAQUE;
    png_uint_32 xres = 0, yres = 0;
    int unit = 0;
    if (png_get_valid(d.png, d.info, PNG_INFO_pHYs) && png_get_pHYs(d.png, d.info, &xres, &yres, &unit) &&
        unit == PNG_RESOLUTION_METER && xres && yres)
        p.dots = Size(PngPhysicalProduct(xres, width), PngPhysicalProduct(yres, height));

    d.depth = depth;
    d.colorType = colorType;
    d.interlaced = interlace != PNG_INTERLACE_NONE;
    d.keyColor = !(colorType & (PNG_COLOR_MASK_PALETTE | PNG_COLOR_MASK_ALPHA)) &&
                 png_get_valid(d.png, d.info, PNG_INFO_tRNS);
    d.bits = depth > 8 ? 8 : depth;
    if (colorType & PNG_COLOR_MASK_COLOR && !(colorType & PNG_COLOR_MASK_PALETTE))
        d.bits = colorType & PNG_COLOR_MASK_ALPHA || d.keyColor ? 32 : 24;
    if (d.keyColor) {
        p.kind = IMAGE_MASK;
        if (d.bits < 8)
            d.bits = 8;
    }
    MakePalette(d);
    if (!PngApplyTransforms(d))
        return false;
    SetLayout(d);
    d.rowsRead = 0;
    d.width = int(width);
    d.height = int(height);
    return true;
}

Size PNGRaster::GetSize()
{
    return decoder_ ? Size(decoder_->width, decoder_->height) : Size(0, 0);
}

Raster::Properties PNGRaster::GetProperties()
{
    return decoder_ ? decoder_->properties : Properties();
}

const Pixel* PNGRaster::PaletteData()
{
    return decoder_ ? decoder_->palette : nullptr;
}

const PixelLayout* PNGRaster::PixelLayoutOf()
{
    return decoder_ ? &decoder_->layout : nullptr;
}

Raster::Row PNGRaster::ZeroRow()
{
    int width = GetSize().cx;
    Pixel* pixels = new Pixel[width];
    memset(pixels, 0, sizeof(Pixel) * width);
    return Row(pixels, true);
}

Raster::Row PNGRaster::FetchRow(int y)
{
    if (HasFailed() || !decoder_ || y < 0 || y >= decoder_->height)
        return ZeroRow();
    PngDecoder& d = *decoder_;
    if (d.interlaced) {
        if (!d.imageRead) {
            d.imageRead = true;
            d.image.Alloc(int(int64(d.height) * d.rowBytes));
            d.rows.Alloc(d.height);
            for (int i = 0; i < d.height; i++)
                d.rows[i] = d.image.Get() + int64(i) * d.rowBytes;
            if (!PngReadImage(d)) {
                SetError();
                return ZeroRow();
            }
        }
        return Row(d.image.Get() + int64(y) * d.rowBytes, this, false);
    }
    if (y < d.rowsRead) {
        Stream& s = GetStream();
        d.Close();
        s.Seek(d.dataStart);
        d.rowsRead = 0;
        if (!PngOpen(d, s) || !PngApplyTransforms(d)) {
            SetError();
            return ZeroRow();
        }
    }
    byte* row = new byte[d.rowBytes];
    if (!PngReadRows(d, row, y - d.rowsRead + 1)) {
        delete[] row;
        SetError();
        return ZeroRow();
    }
    d.rowsRead = y + 1;
    return Row(row, this, true);
}

// Every program that links the drawing library reads PNG: Draw.h refers to this symbol and the link
// options name it, which pulls this object in, so that the registration runs at start-up.
extern "C" const bool JovPngFormatRegistered = (StreamRaster::Register<PNGRaster>(), true);

}
