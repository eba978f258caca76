// What the standard object kinds share when reading their data: the text of a string Value (any other
// Value reads as no data, never as a String it is not), and a raster opened over image-file bytes by
// whichever registered reader accepts them.
#pragma once

#include "draw/StreamRaster.h"
#include "services/MemStream.h"

#include <memory>

namespace Jov {

String ObjectDataText(const Value& data);

// The raster of image-file bytes; a null raster when the data is not a string or no reader opens it.
// The stream the raster reads lives as long as this holder.
struct ObjectRaster {
    StringStream                  stream;
    std::unique_ptr<StreamRaster> raster;

    explicit ObjectRaster(const Value& data);

    explicit operator bool() const   { return bool(raster); }
    // (0, 0) without a raster.
    Size  GetSize();
    Size  GetDots();
    // Every row of the raster; the empty image without one.
    Image WholeImage();
};

}
