// The packed string of an image: n (3 or 4 bytes per pixel), then width, height, hot spot and dots as
// 16-bit little-endian fields, then the zlib stream of the pixels' r, g, b (and a) bytes.
#include "ImageStream.h"

#include "foundation/Holders.h"
#include "services/Compress.h"
#include "services/MemStream.h"

#include <climits>

namespace Jov {

namespace {

const int HeaderSize = 13;

}

String ImageToPackedString(const Image& img)
{
    if (img.GetAlphaKind() == IMAGE_EMPTY)
        return String();
    return ImagePixelsToPackedString(img);
}

String ImagePixelsToPackedString(const Image& img)
{
    if (img.IsEmpty())
        return String();
    int n = img.GetAlphaKind() == IMAGE_OPAQUE ? 3 : 4;
    StringStream out;
    out.PutByte(n);
    const int fields[] = {
        img.GetWidth(), img.GetHeight(), img.GetHotSpot().x, img.GetHotSpot().y,
        img.GetPhysicalSize().cx, img.GetPhysicalSize().cy,
    };
    for (int f : fields)
        out.Put16LE(f);
    int count = img.GetPixelCount();
    HeapBuffer<byte> bytes(count * n);
    const Pixel* p = img.Pixels();
    byte* t = bytes.Get();
    for (int i = 0; i < count; i++, t += n) {
        t[0] = p[i].r;
        t[1] = p[i].g;
        t[2] = p[i].b;
        if (n == 4)
            t[3] = p[i].a;
    }
    out.PutString(ZlibCompress(bytes.Get(), count * n));
    return out.GetText();
}

Image ImageFromPackedString(const String& data)
{
    if (data.GetLength() < HeaderSize)
        return Image();
    MemReadStream in(data.Begin(), HeaderSize);
    int n = in.GetByte();
    int cx = in.Get16LE();
    int cy = in.Get16LE();
    int hotX = in.Get16LE();
    int hotY = in.Get16LE();
    int dotsX = in.Get16LE();
    int dotsY = in.Get16LE();
    if (in.IsError() || (n != 3 && n != 4))
        return Image();
    // 16-bit sides reach 17 GB at four bytes per pixel: such an image is not made, and the inflated
    // data may not grow past the length the header promises.
    int64 pixels = int64(cx) * cy;
    if (pixels > INT_MAX / 4)
        return Image();
    int length = int(pixels) * n;
    String bytes = ZlibDecompressLimit(data.Begin() + HeaderSize, data.GetLength() - HeaderSize, length);
    if (bytes.GetLength() != length)
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(cx, cy);
    b.SetHotSpot(Point(hotX, hotY));
    b.SetPhysicalSize(Size(dotsX, dotsY));
    const byte* s = reinterpret_cast<const byte*>(bytes.Begin());
    Pixel* p = b.Pixels();
    for (int i = 0; i < int(pixels); i++, s += n)
        p[i] = Pixel{ s[2], s[1], s[0], n == 4 ? s[3] : byte(255) };
    return Image(b);
}

}
