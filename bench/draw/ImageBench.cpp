// The image value's own costs: the alpha-kind scan against a plain loop over the alpha bytes, and
// copying and destroying an Image against the same with std::shared_ptr.
#include "Bench.h"

#include "draw/Image.h"

#include <memory>

namespace {

using namespace JovBench;
using namespace Jov;

// The scan as one would write it first: a branch per pixel.
int PlainKind(const Pixel* p, int n)
{
    bool some0 = false, some255 = false;
    for (int i = 0; i < n; i++) {
        byte a = p[i].a;
        if (a == 0)
            some0 = true;
        else if (a == 255)
            some255 = true;
        else
            return IMAGE_ALPHA;
    }
    return !some255 ? IMAGE_EMPTY : some0 ? IMAGE_MASK : IMAGE_OPAQUE;
}

}

JOV_BENCH(imagekind)
{
    const int cx = 3840, cy = 2160;
    PixelBuffer b(cx, cy);
    for (int i = 0; i < cx * cy; i++)
        b.Pixels()[i] = Pixel{ 1, 2, 3, byte(i % 3 ? 255 : 0) };   // a mask: the whole image is read
    int kind = 0;
    double scan = NsPerOp(cx * cy, [&] { kind = b.ScanKind(); }, 5);
    int plainKind = 0;
    double plain = NsPerOp(cx * cy, [&] { plainKind = PlainKind(b, cx * cy); }, 5);
    Note("%d x %d mask image, per pixel; kinds %d and %d", cx, cy, kind, plainKind);
    Report("PixelBuffer::ScanKind per pixel", scan, "loop over alpha", plain);
}

JOV_BENCH(imagecopy)
{
    const int rounds = 10000000;
    PixelBuffer b(16, 16);
    Image img(b);
    double copy = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            Image c = img;
            Keep(c);
        }
    });
    auto shared = std::make_shared<PixelBuffer>(16, 16);
    double sharedCopy = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            std::shared_ptr<PixelBuffer> c = shared;
            Keep(c);
        }
    });
    Report("Image copy and destroy", copy, "shared_ptr copy", sharedCopy);
}
