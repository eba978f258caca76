// The row kernels. Shifts by 8 are arithmetic on signed ints: a difference (src - dst) may be negative,
// and the shift then rounds toward minus infinity, as the per-pixel rules are written.
#include "PixelKernels.h"

#include <cstring>

namespace Jov {

namespace {

// Stretches 0..255 to 0..256 so that a shift by 8 is exact at both ends: 127 stays 127, 128
// becomes 129 and 255 becomes 256.
inline int Weight(int a)
{
    return a + (a >> 7);
}

// Weight 0 keeps d and 256 gives exactly s. From 200 toward 100 with m = 128 the step is -12800 >>
// 8 = -50, so the result is 150.
inline byte Toward(int d, int s, int m)
{
    return byte(d + ((m * (s - d)) >> 8));
}

}

void FillPixels(Pixel* dst, Pixel value, int n)
{
    for (int i = 0; i < n; i++)
        dst[i] = value;
}

void CopyPixels(Pixel* dst, const Pixel* src, int n)
{
    // memmove allows the two rows to overlap.
    if (n > 0)
        memmove(dst, src, size_t(n) * sizeof(Pixel));
}

void OverPixels(Pixel* dst, const Pixel* src, int n)
{
    for (int i = 0; i < n; i++) {
        Pixel s = src[i];
        Pixel& d = dst[i];
        // As no source channel exceeds its alpha, the sums below fit a byte: alpha 128 gives k =
        // 127, and 255 over 255 becomes 126 + 128 = 254.
        int k = 256 - Weight(s.a);
        d.b = byte(((d.b * k) >> 8) + s.b);
        d.g = byte(((d.g * k) >> 8) + s.g);
        d.r = byte(((d.r * k) >> 8) + s.r);
        d.a = byte(((d.a * k) >> 8) + s.a);
    }
}

// Only the alpha of src is used, as a mask for c. Over a transparent pixel, alpha 128 and red 255
// give red 128 and alpha 128, which is premultiplied again.
void OverColorPixels(Pixel* dst, const Pixel* src, int n, Color c)
{
    int cb = c.GetBlue(), cg = c.GetGreen(), cr = c.GetRed();
    for (int i = 0; i < n; i++) {
        int a = src[i].a;
        int m = Weight(a);
        Pixel& d = dst[i];
        d.b = Toward(d.b, cb, m);
        d.g = Toward(d.g, cg, m);
        d.r = Toward(d.r, cr, m);
        d.a = byte((((256 - m) * d.a) >> 8) + a);
    }
}

void OverStraightPixels(Pixel* dst, const Pixel* src, int n)
{
    OverStraightPixelsAlpha(dst, src, n, 256);
}

void OverStraightPixelsAlpha(Pixel* dst, const Pixel* src, int n, int k)
{
    for (int i = 0; i < n; i++) {
        Pixel s = src[i];
        // Below 256, k scales the alpha: 255 with k = 128 gives 128. At 256 the plain weight is
        // used, so opaque pixels replace dst fully.
        int m = k >= 256 ? Weight(s.a) : int((int64(s.a) * k * 258) >> 16);
        Pixel& d = dst[i];
        d.b = Toward(d.b, s.b, m);
        d.g = Toward(d.g, s.g, m);
        d.r = Toward(d.r, s.r, m);
        d.a = 255;
    }
}

void OverStraightAlphaPixels(Pixel* dst, const Pixel* src, int n)
{
    const OverTableEntry* table = GetOverTable();
    for (int i = 0; i < n; i++) {
        Pixel s = src[i];
        Pixel& d = dst[i];
        // The entry must be looked up before d.a is overwritten, since the old alpha selects the
        // row.
        const OverTableEntry& e = table[d.a * 256 + s.a];
        d.a = e.alpha;
        d.b = Toward(d.b, s.b, e.factor);
        d.g = Toward(d.g, s.g, e.factor);
        d.r = Toward(d.r, s.r, e.factor);
    }
}

void OverStraightAlphaColorPixels(Pixel* dst, const Pixel* src, int n, Color c)
{
    const OverTableEntry* table = GetOverTable();
    int cb = c.GetBlue(), cg = c.GetGreen(), cr = c.GetRed();
    for (int i = 0; i < n; i++) {
        Pixel& d = dst[i];
        const OverTableEntry& e = table[d.a * 256 + src[i].a];
        d.a = e.alpha;
        d.b = Toward(d.b, cb, e.factor);
        d.g = Toward(d.g, cg, e.factor);
        d.r = Toward(d.r, cr, e.factor);
    }
}

void UnderColorPixels(Pixel* dst, Pixel colour, int n)
{
    // The backdrop is the same for the whole run, so one table row serves it. The dst pixels lie
    // in front, and each colour moves from the backdrop toward them.
    const OverTableEntry* row = GetOverTable() + colour.a * 256;
    for (int i = 0; i < n; i++) {
        Pixel& d = dst[i];
        const OverTableEntry& e = row[d.a];
        d.a = e.alpha;
        d.b = Toward(colour.b, d.b, e.factor);
        d.g = Toward(colour.g, d.g, e.factor);
        d.r = Toward(colour.r, d.r, e.factor);
    }
}

void FillColorKeepAlphaPixels(Pixel* dst, Pixel src, int n)
{
    for (int i = 0; i < n; i++) {
        dst[i].b = src.b;
        dst[i].g = src.g;
        dst[i].r = src.r;
    }
}

void ApplyLevelTables(Pixel* dst, const Pixel* src, int n, const byte* tr, const byte* tg, const byte* tb,
                      const byte* ta)
{
    for (int i = 0; i < n; i++) {
        // Reading the whole pixel first lets dst and src be the same row.
        Pixel s = src[i];
        dst[i] = Pixel{ tb[s.b], tg[s.g], tr[s.r], ta[s.a] };
    }
}

void ScalePixelValues(Pixel* dst, const Pixel* src, int n, int num, int den)
{
    if (den == 0) {
        CopyPixels(dst, src, n);
        return;
    }
    byte table[256];
    // Scales the middle of each step, i + 0.5, by num / den: 100 at 3/2 gives 3 * 201 / 4 = 150,
    // and equal num and den change nothing.
    for (int i = 0; i < 256; i++)
        table[i] = byte(Saturate255(int(int64(num) * (2 * i + 1) / (2 * int64(den)))));
    ApplyLevelTables(dst, src, n, table, table, table, table);
}

const OverTableEntry* GetOverTable()
{
    // Built on the first call and shared by all later ones; the language makes this initialization
    // happen once even with several threads.
    static OverTableEntry* table = [] {
        static OverTableEntry entries[256 * 256];
        for (int j = 0; j < 256; j++)
            for (int i = 0; i < 256; i++) {
                double d = i / 255.0;
                double e = d + j / 255.0 - d * j / 255.0;
                double alpha = 255 * e + 0.5;
                OverTableEntry& t = entries[j * 256 + i];
                t.alpha = byte(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
                // The front colour's share of the result, where i is the front alpha and j the
                // back. For 128 over 128 the alpha is 192 and the factor 171. Two zero alphas
                // would divide by zero and get 0. The factor reaches 256, too much for a byte.
                t.factor = int16_t(e > 0.001 ? int(256 * d / e + 0.5) : 0);
                t.unused = 0;
            }
        return entries;
    }();
    return table;
}

int LevelStretchChannel(int c, int lo, int hi)
{
    // A range of no width would divide by zero, so c is returned unchanged.
    if (hi == lo)
        return c;
    return Saturate255(int((int64(c) - lo) * 255 / (int64(hi) - lo) + lo));
}

}
