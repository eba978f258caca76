// The premultiplication kernels over a 3840 x 2160 buffer in place, against a plain per-pixel loop
// that divides by 255 (premultiplying) or by alpha (unmultiplying). The pixels mix opaque, transparent
// and partial runs, so that the kernels spend their time in the formula phase.
#include "Bench.h"

#include "draw/Premultiply.h"

#include <cstring>

namespace {

using namespace JovBench;
using namespace Jov;

const int Width = 3840;
const int Height = 2160;
const int Count = Width * Height;

void FillSample(PixelBuffer& b)
{
    unsigned x = 2463534242u;
    for (Pixel* p = b.Begin(); p != b.End(); p++) {
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        int i = int(p - b.Begin());
        byte a = i % 7 == 0 ? 0 : i % 5 == 0 ? 255 : byte(x >> 24);
        *p = Pixel{ byte(x), byte(x >> 8), byte(x >> 16), a };
    }
}

void DividePremultiply(Pixel* p, int n)
{
    for (int i = 0; i < n; i++) {
        int a = p[i].a;
        p[i].b = byte(p[i].b * a / 255);
        p[i].g = byte(p[i].g * a / 255);
        p[i].r = byte(p[i].r * a / 255);
    }
}

void DivideUnpremultiply(Pixel* p, int n)
{
    for (int i = 0; i < n; i++) {
        int a = p[i].a;
        if (a == 0) {
            p[i].b = p[i].g = p[i].r = 0;
            continue;
        }
        int b = p[i].b * 255 / a, g = p[i].g * 255 / a, r = p[i].r * 255 / a;
        p[i].b = byte(b > 255 ? 255 : b);
        p[i].g = byte(g > 255 ? 255 : g);
        p[i].r = byte(r > 255 ? 255 : r);
    }
}

// Each side works in a buffer of its own, filled alike.
struct Buffers {
    PixelBuffer ours{ Width, Height };
    PixelBuffer plain{ Width, Height };
    PixelBuffer fresh{ Width, Height };

    Buffers()
    {
        FillSample(ours);
        FillSample(plain);
        FillSample(fresh);
    }
    bool BothChanged() const
    {
        size_t bytes = size_t(Count) * sizeof(Pixel);
        return memcmp(ours.Pixels(), fresh.Pixels(), bytes) != 0 && memcmp(plain.Pixels(), fresh.Pixels(), bytes) != 0;
    }
};

}

JOV_BENCH(premultiply)
{
    Note("%d x %d pixels, in place; per pixel below", Width, Height);

    Buffers pre;
    Timing t = NsPerOpPair(Count, [&] { PremultiplyInPlace(pre.ours); },
                           [&] { DividePremultiply(pre.plain, Count); }, 5);
    RequireWork(pre.BothChanged(), "premultiplying");
    Note("PremultiplyInPlace %.0f Mpixel/s, division loop %.0f Mpixel/s", 1e3 / t.ns, 1e3 / t.baselineNs);
    Report("PremultiplyInPlace per pixel", t.ns, "c * a / 255", t.baselineNs);

    Buffers un;
    t = NsPerOpPair(Count, [&] { UnpremultiplyInPlace(un.ours); }, [&] { DivideUnpremultiply(un.plain, Count); }, 5);
    RequireWork(un.BothChanged(), "unmultiplying");
    Note("UnpremultiplyInPlace %.0f Mpixel/s, division loop %.0f Mpixel/s", 1e3 / t.ns, 1e3 / t.baselineNs);
    Report("UnpremultiplyInPlace per pixel", t.ns, "c * 255 / a", t.baselineNs);
}
