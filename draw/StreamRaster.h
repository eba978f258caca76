// StreamRaster: a raster decoded from a Stream, and the registry of image file formats that "load any
// image" tries in turn. Each format is a StreamRaster subclass whose Prepare reads the header and
// refuses data that is not its own; the stream stays where the format found it when it refuses.
#pragma once

#include "draw/Raster.h"
#include "foundation/String.h"

namespace Jov {

class Stream;

class StreamRaster : public Raster {
public:
    typedef StreamRaster* (*Factory)();

    StreamRaster() : stream_(nullptr), error_(false) {}

    // Remembers the stream and prepares the raster; false (and failed) when Prepare refuses.
    bool    Attach(Stream& s);
    Stream& GetStream()                          { return *stream_; }
    // The raster's own error, the stream's, or no stream attached.
    bool    HasFailed() override;

    // Members for a known format: the whole image, or the empty image when the data is not readable.
    Image Decode(Stream& s, Gate2<int, int> progress = Gate2<int, int>());
    Image DecodeString(const String& data, Gate2<int, int> progress = Gate2<int, int>());
    // The empty image also when the file does not open.
    Image DecodeFile(const String& path, Gate2<int, int> progress = Gate2<int, int>());

    // The registered formats, in the order they are tried.
    static Vector<Factory>& Formats();
    template <class T>
    static void Register()                       { Formats().Add([]() -> StreamRaster* { return new T; }); }
    // The first format that accepts the data, attached to the stream and owned by the caller; null
    // when none does.
    static StreamRaster* OpenByContent(Stream& s);

    // Any registered format; the empty image when none accepts the data.
    static Image ReadImage(Stream& s, Gate2<int, int> progress = Gate2<int, int>());
    static Image ReadImageFile(const String& path, Gate2<int, int> progress = Gate2<int, int>());
    static Image ReadImageString(const String& data, Gate2<int, int> progress = Gate2<int, int>());

protected:
    // A decoding error: the raster has failed from now on.
    void    SetError()                           { error_ = true; }

private:
    Stream* stream_;
    bool    error_;
};

}
