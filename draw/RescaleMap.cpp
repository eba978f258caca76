// The sampling maps of the rescaler. Source positions are in units of 1/D source pixel (D the target
// extent), so a target pixel's footprint is exactly |S| units long (S the source extent) and no
// rounding builds up along a row.
#include "Rescale.h"

#include "foundation/NumericHelpers.h"

#include <cmath>
#include <cstdlib>

namespace Jov {

const byte* EnlargeCurve()
{
    static byte curve[1024];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 1024; i++) {
            double x = i <= 512 ? i / 512.0 : (1024 - i) / 512.0;
            double c = pow(x, 0.85);
            if (i > 512)
                c = 2 - c;
            int v = int(c * 128);
            curve[i] = byte(v < 0 ? 0 : v > 255 ? 255 : v);
        }
        made = true;
    }
    return curve;
}

namespace {

int64 FloorDiv(int64 a, int64 d)
{
    int64 q = a / d;
    return a % d < 0 ? q - 1 : q;
}

int64 CeilDiv(int64 a, int64 d)
{
    return -FloorDiv(-a, d);
}

// ScaleFloor(a, d, s) in 64 bits: a * d / s, one less when it leaves a remainder. With a < s and
// both extents below 2^32 the product stays below 2^64.
int64 CutPixels(int64 a, int64 d, int64 s)
{
    uint64 p = uint64(a) * uint64(d);
    uint64 q = p / uint64(s);
    return int64(p % uint64(s) ? q - 1 : q);
}

// Positions handed to the entries count from the start of source pixel lo: absolute ones (a source
// coordinate times the target extent) can pass 64 bits when both extents near 2^32.
struct MapBuilder {
    Vector<int>& map;
    int          t;        // taps
    int          spacing;  // of the taps, in source pixels
    int          lo, hi;   // the usable source pixels
    int          step;
    int          total;
    int64        previous = 0;

    // The last start whose taps all lie inside [lo, hi).
    int LastStart() const { return hi - 1 - (t - 1) * spacing; }

    // An entry starting at source pixel start: the advance, then weights (none in four-sample mode).
    void Add(int start, const int* weights, int count)
    {
        int64 at = int64(start) * step;
        map.Add(int(at - previous));
        previous = at;
        if (t == 4)
            return;
        for (int i = 0; i < t; i++)
            map.Add(i < count ? weights[i] : 0);
    }

    // Taps beginning at first are moved left as far as needed to lie inside [lo, hi); the weights
    // given for first onwards move right by as many leading zeros.
    void AddAt(int first, const int* weights, int count)
    {
        int start = first < LastStart() ? first : LastStart();
        if (start < lo)
            start = lo;
        int shifted[4] = {};
        int k = first - start;
        for (int i = 0; i < count && k + i < 4; i++)
            shifted[k + i] = weights[i];
        Add(start, shifted, count + k);
    }
};

// Shrinking or equal size: the footprint [A, A + |S|) averaged over the pixels it covers.
void AddShrinkEntries(MapBuilder& m, int n, int64 a0, int64 S, int64 D)
{
    int64 AS = S < 0 ? -S : S;
    int64 hiD = int64(m.hi - m.lo) * D;
    int64 A = a0 + (S < 0 ? S : 0);
    for (int j = 0; j < n; j++, A += S) {
        int64 a = A > 0 ? A : 0;
        int64 e = A + AS < hiD ? A + AS : hiD;
        if (a >= hiD) {
            int weights[4] = {};
            weights[m.t - 1] = m.total;
            m.Add(m.LastStart(), weights, m.t);
            continue;
        }
        int64 firstPixel = FloorDiv(a, D);
        int first = m.lo + int(firstPixel);
        int last = m.lo + int(CeilDiv(e, D));
        if (last - 1 <= first) {
            int weights[1] = { m.total };
            m.AddAt(first, weights, 1);
            continue;
        }
        int64 I = e - a;
        int64 r = a - firstPixel * D;
        int w0 = int((D - r) * m.total / I);
        int weights[4];
        int count = 0;
        int64 P = m.total;
        int p = first + 1;
        if (w0) {
            weights[count++] = w0;
            P -= w0;
            I -= D - r;
        }
        else
            p = ++first;
        for (; p < last - 1 && count < 4; p++) {
            int w = int(P * D / I);
            weights[count++] = w;
            P -= w;
            I -= D;
        }
        if (P > 0 && count < 4)
            weights[count++] = int(P);
        m.AddAt(first, weights, count);
    }
}

// Enlarging: two taps around the footprint's centre, weighted along the enlargement curve.
void AddEnlargeEntries(MapBuilder& m, int n, int64 a0, int64 S, int64 D)
{
    const byte* curve = EnlargeCurve();
    int64 lastD = int64(m.hi - 1 - m.lo) * D;
    int64 A = a0 + ((S - D) >> 1);
    for (int j = 0; j < n; j++, A += S) {
        if (A <= 0) {
            int weights[2] = { m.total, 0 };
            m.Add(m.lo, weights, 2);
        }
        else if (A >= lastD) {
            int weights[2] = { 0, m.total };
            m.Add(m.LastStart(), weights, 2);
        }
        else {
            int64 pixel = FloorDiv(A, D);
            int f = curve[((A - pixel * D) << 10) / D];
            int weights[2] = { m.total - f, f };
            m.Add(m.lo + int(pixel), weights, 2);
        }
    }
}

}

Vector<int> BuildSampleMap(int& dstLo, int& dstHi, int dstClipLo, int dstClipHi, int srcLo, int srcHi,
                           int srcClipLo, int srcClipHi, int step, int total)
{
    Vector<int> map;
    if (srcLo == srcHi || dstLo == dstHi)
        return map;
    if (dstLo > dstHi) {
        int d = dstLo;
        dstLo = dstHi;
        dstHi = d;
        int s = srcLo;
        srcLo = srcHi;
        srcHi = s;
    }
    int64 D = int64(dstHi) - dstLo;
    int64 S = int64(srcHi) - srcLo;
    int lo = S > 0 ? srcLo : srcHi;
    int hi = S > 0 ? srcHi : srcLo;
    lo = lo > srcClipLo ? lo : srcClipLo;
    hi = hi < srcClipHi ? hi : srcClipHi;
    if (lo >= hi)
        return map;
    // The target pixels whose footprint lies wholly outside the clip are cut off; CutPixels keeps the
    // pixel that straddles the clip edge. The source reaches into the clip, so less than all of it
    // lies outside.
    int64 first = dstLo, end = dstHi;
    if (S > 0) {
        if (srcLo < srcClipLo)
            first += CutPixels(int64(srcClipLo) - srcLo, D, S);
        if (srcHi > srcClipHi)
            end -= CutPixels(int64(srcHi) - srcClipHi, D, S);
    }
    else {
        if (srcLo > srcClipHi)
            first += CutPixels(int64(srcLo) - srcClipHi, D, -S);
        if (srcHi < srcClipLo)
            end -= CutPixels(int64(srcClipLo) - srcHi, D, -S);
    }
    if (first < dstClipLo)
        first = dstClipLo;
    int64 n = (end < dstClipHi ? end : dstClipHi) - first;
    if (n < 1)
        return map;
    // Where the first pixel made starts in the source, from the start of source pixel lo. The two
    // terms can pass 64 bits; their sum, within a footprint or two of the usable source, cannot, so
    // arithmetic that wraps gives it exactly.
    int64 start = int64(uint64(first - dstLo) * uint64(S) + uint64(int64(srcLo) - lo) * uint64(D));
    dstLo = int(first);
    dstHi = int(first + n);

    int64 AS = S < 0 ? -S : S;
    int64 h = AS % D == 0 ? AS / D : AS / D + 2;
    int l = h < hi - lo ? int(h) : hi - lo;
    int t = l > 3 ? 4 : l;
    int spacing = l / t;
    map.Add(int(n));
    map.Add(t);
    map.Add(t == 4 ? 1 : t + 1);
    map.Add(spacing * step);
    MapBuilder m{ map, t, spacing, lo, hi, step, total };
    if (hi - lo == 1) {
        for (int64 j = 0; j < n; j++)
            m.Add(lo, &total, 1);
        return map;
    }
    if (AS >= D)
        AddShrinkEntries(m, int(n), start, S, D);
    else
        AddEnlargeEntries(m, int(n), start, S, D);
    return map;
}

}
