// The compressed blocks of image lists: their records, and the one decoded block kept for all lists.
#include "ImageList.h"
#include "ImageListInternal.h"

#include "services/Compress.h"

namespace Jov {

namespace {

const int RecordHeader = 13;

int Word(const byte* p)
{
    return p[0] | p[1] << 8;
}

}

Vector<Image> UnpackImageListBlock(const String& compressed)
{
    Vector<Image> images;
    String data = ZlibDecompress(compressed);
    const byte* p = reinterpret_cast<const byte*>(data.Begin());
    const byte* end = p + data.GetLength();
    while (end - p >= RecordHeader) {
        int cx = Word(p + 1);
        int cy = Word(p + 3);
        Point hot(Word(p + 5), Word(p + 7));
        Point second(Word(p + 9), Word(p + 11));
        p += RecordHeader;
        // Two 16-bit sides make up to 17 GB of pixel bytes: the product is taken in 64 bits, and no
        // buffer is made for pixels that are not there.
        int64 bytes = int64(cx) * cy * 4;
        if (bytes > end - p)
            break;
        PixelBuffer b;
        b.CreateUnfilled(cx, cy);
        b.SetHotSpot(hot);
        b.SetSecondSpot(second);
        Pixel* t = b.Pixels();
        for (int i = 0; i < cx * cy; i++, p += 4)
            t[i] = Pixel{ p[2], p[1], p[0], p[3] };
        images.Add(Image(b));
    }
    return images;
}

DecodedBlockCache& GetDecodedBlockCache()
{
    static DecodedBlockCache cache;
    return cache;
}

const Vector<Image>& DecodeCachedBlock(const byte* data, int length)
{
    DecodedBlockCache& cache = GetDecodedBlockCache();
    if (cache.data != data) {
        cache.images = UnpackImageListBlock(String(reinterpret_cast<const char*>(data), length));
        cache.data = data;
        cache.inflations++;
    }
    return cache.images;
}

void ClearDecodedBlockCache()
{
    DecodedBlockCache& cache = GetDecodedBlockCache();
    cache.data = nullptr;
    cache.images.Clear();
}

}
