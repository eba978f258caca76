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
    int kind = 0, plainKind = 0;
    Timing t = NsPerOpPair(cx * cy, [&] { kind = b.ScanKind(); }, [&] { plainKind = PlainKind(b, cx * cy); }, 5);
    Note("%d x %d mask image, per pixel; kinds %d and %d", cx, cy, kind, plainKind);
    RequireWork(kind == IMAGE_MASK && plainKind == IMAGE_MASK, "the scans found the mask");
    Report("PixelBuffer::ScanKind per pixel", t.ns, "loop over alpha", t.baselineNs);
}

JOV_BENCH(imagecopy)
{
    const int rounds = 10000000;
    PixelBuffer b(16, 16);
    Image img(b);
    auto shared = std::make_shared<PixelBuffer>(16, 16);
    // Each pass counts the copies that held the pixels.
    int copies = 0, sharedCopies = 0;
    Timing t = NsPerOpPair(rounds, [&] {
        copies = 0;
        for (int i = 0; i < rounds; i++) {
            Image c = img;
            copies += c.Pixels() != nullptr;
        }
    }, [&] {
        sharedCopies = 0;
        for (int i = 0; i < rounds; i++) {
            std::shared_ptr<PixelBuffer> c = shared;
            sharedCopies += c != nullptr;
        }
    });
    RequireWork(copies == rounds && sharedCopies == rounds, "copies");
    Report("Image copy and destroy", t.ns, "shared_ptr copy", t.baselineNs);
}
