/*
 * Reads object data only from string Values, and answers with a zero size or an empty image when
 * no raster could be opened from it.
 */
#include "ObjectKindData.h"

namespace Jov {

String ObjectDataText(const Value& data)
{
    return IsStringValue(data) ? data.ToString() : String();
}

ObjectRaster::ObjectRaster(const Value& data)
{
    if (!IsStringValue(data))
        return;
    stream.OpenForReading(data.ToString());
    raster.reset(StreamRaster::OpenByContent(stream));
}

Size ObjectRaster::GetSize()
{
    return raster ? raster->GetSize() : Size(0, 0);
}

Size ObjectRaster::GetDots()
{
    return raster ? raster->GetProperties().dots : Size(0, 0);
}

Image ObjectRaster::WholeImage()
{
    return raster ? raster->WholeImage() : Image();
}

}
