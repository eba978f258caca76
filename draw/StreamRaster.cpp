// Attaching rasters to streams and the format registry.
#include "StreamRaster.h"

#include "services/FileStream.h"
#include "services/MemStream.h"

namespace Jov {

bool StreamRaster::Attach(Stream& s)
{
    // Both fields are set before Prepare runs, because Prepare reads the header through the
    // attached stream and may call SetError. A SetError there fails the attachment even if Prepare
    // returns true.
    stream_ = &s;
    error_ = false;
    if (!Prepare())
        error_ = true;
    return !error_;
}

bool StreamRaster::HasFailed()
{
    return error_ || !stream_ || stream_->IsError();
}

Image StreamRaster::Decode(Stream& s, Gate2<int, int> progress)
{
    if (!Attach(s))
        return Image();
    Image img = WholeImage(progress);
    // An error met while the rows were read discards the whole image, so a partly decoded one is
    // not returned.
    return HasFailed() ? Image() : img;
}

Image StreamRaster::DecodeString(const String& data, Gate2<int, int> progress)
{
    StringStream s(data);
    return Decode(s, progress);
}

Image StreamRaster::DecodeFile(const String& path, Gate2<int, int> progress)
{
    FileIn in(path);
    if (!in.IsOpen())
        return Image();
    return Decode(in, progress);
}

Vector<StreamRaster::Factory>& StreamRaster::Formats()
{
    // Built on the first call, so static initialisers in other source files can register formats
    // whatever order they run in.
    static Vector<Factory> formats;
    return formats;
}

StreamRaster* StreamRaster::OpenByContent(Stream& s)
{
    for (Factory make : Formats()) {
        int64 pos = s.GetPos();
        StreamRaster* raster = make();
        s.ClearError();
        if (raster->Attach(s))
            return raster;
        // The refused format may have read far ahead or met an error; the next one must start at
        // the same position with the error cleared.
        s.ClearError();
        s.Seek(pos);
        delete raster;
    }
    return nullptr;
}

Image StreamRaster::ReadImage(Stream& s, Gate2<int, int> progress)
{
    StreamRaster* raster = OpenByContent(s);
    if (!raster)
        return Image();
    Image img = raster->WholeImage(progress);
    delete raster;
    return img;
}

Image StreamRaster::ReadImageFile(const String& path, Gate2<int, int> progress)
{
    FileIn in(path);
    if (!in.IsOpen())
        return Image();
    return ReadImage(in, progress);
}

Image StreamRaster::ReadImageString(const String& data, Gate2<int, int> progress)
{
    StringStream s(data);
    return ReadImage(s, progress);
}

}
