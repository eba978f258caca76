// The raster view of an Image: its own rows, never converted or copied.
#include "Raster.h"

namespace Jov {

Raster::Properties ImageRaster::GetProperties()
{
    Properties p = Raster::GetProperties();
    p.dots = image_.GetPhysicalSize();
    p.hotSpot = image_.GetHotSpot();
    p.kind = image_.GetAlphaKind();
    return p;
}

Raster::Row ImageRaster::FetchRow(int y)
{
    const Pixel* row = image_[y];
    return Row(row, reinterpret_cast<const byte*>(row));
}

}
