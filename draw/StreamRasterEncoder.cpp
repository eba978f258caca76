// Encoding rasters and images to streams, Strings and files.
#include "RasterEncoder.h"

#include "services/FileStream.h"
#include "services/MemStream.h"

namespace Jov {

void StreamRasterEncoder::Encode(Stream& s, Raster& raster)
{
    // An empty raster leaves the stream untouched: Start is not called, so not even a header is
    // written.
    Size size = raster.GetSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    stream_ = &s;
    Raster::Properties p = raster.GetProperties();
    // Stored before Start, so that the format can already use them there.
    dots_ = p.dots;
    hotSpot_ = p.hotSpot;
    Start(size, raster);
    HeapBuffer<Pixel> zeroRow;
    for (int y = 0; y < size.cy && !s.IsError(); y++) {
        Raster::Row row = raster.FetchRow(y);
        const Pixel* pixels = row.Pixels();
        // A row without pixels is written as zero pixels. The buffer is made at the first such row
        // and serves the later ones, so a raster with pixels for every row allocates nothing here.
        if (!pixels) {
            if (!zeroRow.Get())
                zeroRow.Alloc(size.cx, ZeroPixel());
            pixels = zeroRow.Get();
        }
        PutRow(pixels);
    }
}

void StreamRasterEncoder::Encode(Stream& s, const Image& img)
{
    ImageRaster raster(img);
    Encode(s, raster);
}

String StreamRasterEncoder::EncodeToString(Raster& raster)
{
    StringStream s;
    Encode(s, raster);
    return s.GetText();
}

String StreamRasterEncoder::EncodeToString(const Image& img)
{
    ImageRaster raster(img);
    return EncodeToString(raster);
}

bool StreamRasterEncoder::EncodeToFile(const String& path, Raster& raster)
{
    FileOut out(path);
    if (!out.IsOpen())
        return false;
    Encode(out, raster);
    // Closed before the check, so an error raised while closing also makes the result false.
    out.Close();
    return !out.IsError();
}

bool StreamRasterEncoder::EncodeToFile(const String& path, const Image& img)
{
    ImageRaster raster(img);
    return EncodeToFile(path, raster);
}

}
