// The packed image string of a 1024 x 1024 image, against zlib's compress2 and uncompress of the same
// bytes (r, g, b and a in pixel order). The glue streams through 64 KB steps and the packed form
// rearranges the pixels, so the ratios show what both cost beside the deflating itself.
#include "Bench.h"

#include "draw/ImageStream.h"

#include <zlib.h>

#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

// Smooth gradients with a little noise and alpha edges: about what icons and screenshots hold.
Image SampleImage(int cx, int cy)
{
    PixelBuffer b(cx, cy);
    unsigned x = 2463534242u;
    for (int y = 0; y < cy; y++)
        for (int i = 0; i < cx; i++) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            byte a = (i / 64 + y / 64) % 4 == 0 ? byte(i & 0xFF) : 255;
            b[y][i] = a * Color(i / 4, y / 4, ((i + y) / 8 + (x & 3)) & 0xFF);
        }
    return Image(b);
}

}

JOV_BENCH(imagepacked)
{
    const int cx = 1024, cy = 1024;
    Image img = SampleImage(cx, cy);
    std::vector<Bytef> raw(size_t(cx) * cy * 4);
    for (int i = 0; i < cx * cy; i++) {
        const Pixel& p = img.Pixels()[i];
        raw[4 * i] = p.r;
        raw[4 * i + 1] = p.g;
        raw[4 * i + 2] = p.b;
        raw[4 * i + 3] = p.a;
    }

    String packed;
    std::vector<Bytef> theirs(compressBound(uLong(raw.size())));
    uLongf theirSize = 0;
    Timing pack = NsPerOpPair(1, [&] { packed = ImageToPackedString(img); }, [&] {
        theirSize = uLongf(theirs.size());
        compress2(theirs.data(), &theirSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION);
    });
    RequireWork(packed.GetLength() > 0 && theirSize > 0, "packing");
    Note("%d x %d, 4 bytes per pixel: packed %d bytes, compress2 %lu bytes; per image below", cx, cy,
         packed.GetLength(), (unsigned long)theirSize);
    Report("ImageToPackedString", pack.ns, "compress2", pack.baselineNs);

    Image back;
    std::vector<Bytef> plain(raw.size());
    Timing unpack = NsPerOpPair(1, [&] { back = ImageFromPackedString(packed); }, [&] {
        uLongf size = uLongf(plain.size());
        uncompress(plain.data(), &size, theirs.data(), theirSize);
    });
    RequireWork(back == img && plain == raw, "unpacking: the image back");
    Report("ImageFromPackedString", unpack.ns, "uncompress", unpack.baselineNs);
}
