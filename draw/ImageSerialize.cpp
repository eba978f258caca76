// The binary form of an image: packed version 0, size, hot spot and dots as ints, then the raw
// premultiplied pixel bytes.
#include "ImageStream.h"

#include "services/Framed.h"
#include "services/Stream.h"

#include <climits>

namespace Jov {

void Image::Serialize(Stream& s)
{
    int version = 0;
    s.SerializePackedInt(version);
    Size size = GetSize();
    Point hotSpot = GetHotSpot();
    Size dots = GetPhysicalSize();
    size.Serialize(s);
    hotSpot.Serialize(s);
    dots.Serialize(s);
    if (s.IsError())
        return;
    if (s.IsStoring()) {
        if (data_)
            s.PutBytes(Pixels(), unsigned(GetPixelCount()) * sizeof(Pixel));
        return;
    }
    if (size.cx < 0 || size.cy < 0) {
        s.FailLoad();
        return;
    }
    if (size.cx == 0 || size.cy == 0) {
        Clear();
        return;
    }
    // The sizes are checked against what the stream still holds before anything is allocated, so a
    // short stream that claims a huge image costs nothing.
    // The pixel count of two int sides fits 63 bits; its byte count need not.
    int64 pixels = int64(size.cx) * size.cy;
    if (pixels > s.GetRemaining() / 4 || pixels > INT_MAX / 4) {
        s.FailLoad();
        return;
    }
    PixelBuffer b;
    b.CreateUnfilled(size.cx, size.cy);
    if (!s.GetExact(b.Pixels(), int(pixels) * 4))
        return;
    b.SetHotSpot(hotSpot);
    b.SetPhysicalSize(dots);
    *this = b;
}

void SerializeImage(Stream& s, Image& img)
{
    img.Serialize(s);
}

Callback1<Stream&> ImageSerializeCallback(Image* img)
{
    return SerializeCallback(*img);
}

}
