// ResizeImage against a plain bilinear loop over the same premultiplied pixels: a 4000 x 3000 picture
// to 1000 x 750 (the rescaler averages every source pixel; bilinear reads 4 of each 16) and 100 x 100
// to 800 x 800 (both interpolate two neighbours per axis). The last picture of each side must keep
// the mean colour of its source.
#include "Bench.h"
#include "BenchImages.h"
#include "RescaleCheck.h"

#include "draw/Rescale.h"

#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

// Source positions of the target pixel centres in 1/256 pixel, clamped to the edges.
void BilinearAxis(int from, int to, std::vector<int>& at, std::vector<int>& weight)
{
    at.resize(to);
    weight.resize(to);
    for (int i = 0; i < to; i++) {
        int p = int(((2 * int64(i) + 1) * from * 128) / to) - 128;
        if (p < 0)
            p = 0;
        if (p > (from - 1) * 256)
            p = (from - 1) * 256;
        at[i] = p >> 8;
        weight[i] = p & 255;
    }
}

Image Bilinear(const Image& src, int cx, int cy)
{
    std::vector<int> xs, xw, ys, yw;
    BilinearAxis(src.GetWidth(), cx, xs, xw);
    BilinearAxis(src.GetHeight(), cy, ys, yw);
    int last = src.GetWidth() - 1;
    // Every pixel is written, so the buffer starts unfilled as the rescaler's does.
    PixelBuffer out;
    out.CreateUnfilled(cx, cy);
    for (int y = 0; y < cy; y++) {
        const byte* r0 = reinterpret_cast<const byte*>(src[ys[y]]);
        const byte* r1 = reinterpret_cast<const byte*>(src[ys[y] + (ys[y] < src.GetHeight() - 1)]);
        int fy = yw[y];
        byte* o = reinterpret_cast<byte*>(out[y]);
        for (int x = 0; x < cx; x++, o += 4) {
            int a = xs[x] * 4, b = (xs[x] + (xs[x] < last)) * 4, fx = xw[x];
            for (int c = 0; c < 4; c++) {
                int top = r0[a + c] * (256 - fx) + r0[b + c] * fx;
                int bottom = r1[a + c] * (256 - fx) + r1[b + c] * fx;
                o[c] = byte((top * (256 - fy) + bottom * fy) >> 16);
            }
        }
    }
    return Image(out);
}

void Compare(const char* what, const Image& src, int cx, int cy)
{
    Image ours, plain;
    // Each result is dropped before the next is made, as a result dropped at once would be.
    double oursNs = NsPerOp(1, [&] {
        ours.Clear();
        ours = ResizeImage(src, cx, cy);
    });
    double plainNs = NsPerOp(1, [&] {
        plain.Clear();
        plain = Bilinear(src, cx, cy);
    });
    RequireWork(RescaledFrom(src, ours, Size(cx, cy)), "the rescaled picture keeps the colours of its source");
    RequireWork(RescaledFrom(src, plain, Size(cx, cy)), "the bilinear picture keeps the colours of its source");
    Report(what, oursNs, "bilinear loop", plainNs);
}

}

JOV_BENCH(rescale)
{
    Note("per image");
    Compare("ResizeImage 4000 x 3000 to 1000 x 750", PhotoImage(4000, 3000), 1000, 750);
    Compare("ResizeImage 100 x 100 to 800 x 800", PhotoImage(100, 100, true), 800, 800);
}
