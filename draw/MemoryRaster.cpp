// A copy of every row of another raster, in that raster's own layout.
#include "Raster.h"

#include <climits>
#include <cstring>

namespace Jov {

MemoryRaster::MemoryRaster() : size_(0, 0), paletteSize_(0), failed_(false)
{
    layout_.SetPremultipliedRgba();
}

void MemoryRaster::LoadFrom(Raster& src)
{
    properties_ = src.GetProperties();
    size_ = src.GetSize();
    paletteSize_ = src.PaletteSize();
    palette_.Clear();
    rows_.Clear();
    failed_ = false;
    // Every raster hands out 256 entries, so any index the layout holds finds one here too.
    if (const Pixel* palette = src.PaletteData()) {
        palette_.Resize(256);
        memcpy(palette_.Begin(), palette, 256 * sizeof(Pixel));
    }
    const PixelLayout* layout = src.PixelLayoutOf();
    if (layout)
        layout_ = *layout;
    else
        layout_.SetPremultipliedRgba();
    // Rows that could not become an image are not copied.
    if (size_.cx < 0 || size_.cy < 0 || int64(size_.cx) * size_.cy > INT_MAX / int(sizeof(Pixel))) {
        size_ = Size(0, 0);
        failed_ = true;
        return;
    }
    int rowBytes = layout ? layout_.RowBytes(size_.cx) : size_.cx * int(sizeof(Pixel));
    for (int y = 0; y < size_.cy; y++) {
        Row row = src.FetchRow(y);
        const byte* data = layout ? row.GetRawData() : reinterpret_cast<const byte*>(row.Pixels());
        HeapBuffer<byte>& copy = rows_.AddNew();
        copy.Alloc(rowBytes);
        if (data)
            memcpy(copy.Get(), data, rowBytes);
        else
            memset(copy.Get(), 0, rowBytes);
    }
    failed_ = src.HasFailed();
}

int MemoryRaster::DataLength() const
{
    int64 perRow = layout_.IsPixelIdentity() ? size_.cx : (int64(layout_.BitsPerPixel()) * size_.cx + 31) >> 5;
    int64 length = int64(size_.cy) * 4 * perRow;
    return length > INT_MAX ? INT_MAX : int(length);
}

Raster::Row MemoryRaster::FetchRow(int y)
{
    const byte* data = rows_[y].Get();
    if (layout_.IsPixelIdentity())
        return Row(reinterpret_cast<const Pixel*>(data), data);
    return Row(data, this, false);
}

}
