/*
 * Checks the premultiply and unpremultiply kernels against plain per-pixel formulas. Random rows
 * go through the kernels and through PremultiplyRule, UnpremultiplyRule and KindSeen, and both
 * results must agree exactly, rounding included. Fixed cases then pin down the reciprocal table,
 * capped channels and the in-place calls on whole buffers, where the buffer's kind decides whether
 * anything is done.
 */
#include "draw/Premultiply.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace Jov;

namespace {

// The per-pixel rules, written out apart from the kernels.
Pixel PremultiplyRule(Pixel p)
{
    // Adding the top bit stretches 255 to 256, so that the shift by 8 returns opaque channels
    // unchanged; alpha 128 becomes 129, and alphas below 128 stay as they are.
    int m = p.a + (p.a >> 7);
    return Pixel{ byte(p.b * m >> 8), byte(p.g * m >> 8), byte(p.r * m >> 8), p.a };
}

Pixel UnpremultiplyRule(Pixel p)
{
    if (p.a == 255)
        return p;
    // Must come before the division below. Colour under a zero alpha is dropped.
    if (p.a == 0)
        return ZeroPixel();
    // The quotient is truncated, and the kernels must match that. Channel 50 at alpha 100 gives
    // 655 * 50 >> 8 = 127. The cap is needed when a channel reaches or exceeds its alpha.
    int t = 65536 / p.a;
    auto c = [t](int x) { return byte(std::min(255, t * x >> 8)); };
    return Pixel{ c(p.b), c(p.g), c(p.r), p.a };
}

// Runs of opaque, transparent and partial pixels, so that every phase of the kernels is entered and
// left at varied places; channels are any bytes.
std::vector<Pixel> RandomPixels(std::mt19937& rng, int n)
{
    std::vector<Pixel> v;
    while (int(v.size()) < n) {
        int run = 1 + rng() % 40;
        int kind = rng() % 3;
        for (int i = 0; i < run && int(v.size()) < n; i++) {
            byte a = kind == 0 ? 255 : kind == 1 ? 0 : byte(rng());
            v.push_back(Pixel{ byte(rng()), byte(rng()), byte(rng()), a });
        }
    }
    return v;
}

// One partial alpha settles the kind at once; otherwise a single zero alpha is enough for a mask.
// An empty row counts as opaque.
ImageKind KindSeen(const std::vector<Pixel>& v)
{
    ImageKind k = IMAGE_OPAQUE;
    for (Pixel p : v) {
        if (p.a != 0 && p.a != 255)
            return IMAGE_ALPHA;
        if (p.a == 0)
            k = IMAGE_MASK;
    }
    return k;
}

TEST(Premultiply, KernelsFollowThePerPixelRuleOnRandomData)
{
    // A fixed seed gives the same rows on every run, so a failing round can be repeated.
    const unsigned seed = 20261214;
    printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 300; round++) {
        int n = 1 + rng() % 500;
        std::vector<Pixel> src = RandomPixels(rng, n);
        if (round % 3 == 0)   // some rows without partial alphas, for the kinds 4 and 3
            for (Pixel& p : src)
                p.a = p.a < 128 ? 0 : 255;
        // Rounds divisible by 7 become wholly opaque, a kind that long random rows would hardly
        // ever have.
        if (round % 7 == 0)
            for (Pixel& p : src)
                p.a = 255;
        // The in-place copy is taken after the alphas were changed above, so all three calls see
        // the same input.
        std::vector<Pixel> pre(n), un(n), inPlace = src;
        ImageKind kind = PremultiplyPixels(pre.data(), src.data(), n);
        EXPECT_EQ(kind, KindSeen(src)) << round;
        EXPECT_EQ(UnpremultiplyPixels(un.data(), src.data(), n), kind) << round;
        EXPECT_EQ(PremultiplyPixels(inPlace.data(), inPlace.data(), n), kind);
        for (int i = 0; i < n; i++) {
            ASSERT_EQ(pre[i], PremultiplyRule(src[i])) << "round " << round << " pixel " << i;
            ASSERT_EQ(un[i], UnpremultiplyRule(src[i])) << "round " << round << " pixel " << i;
            ASSERT_EQ(inPlace[i], pre[i]);
        }
    }
}

TEST(Premultiply, ReciprocalTable)
{
    const int* t = ReciprocalTable();
    // The zero entry stands in for a division by zero; the others are 65536 / i, truncated.
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 65536);
    EXPECT_EQ(t[128], 512);
    EXPECT_EQ(t[255], 257);
}

struct PixelCase { Pixel in, out; };
const PixelCase unpremultiplyCases[] = {
    { { 128, 128, 128, 128 }, { 255, 255, 255, 128 } },   // 256 capped
    { { 1, 0, 1, 1 },         { 255, 0, 255, 1 } },
    { { 64, 64, 64, 128 },    { 128, 128, 128, 128 } },
    { { 9, 9, 9, 0 },         { 0, 0, 0, 0 } },           // channels with a zero alpha go
    { { 200, 100, 0, 255 },   { 200, 100, 0, 255 } },
};

TEST(Premultiply, UnpremultiplyEdgeValues)
{
    for (const PixelCase& c : unpremultiplyCases) {
        Pixel p;
        UnpremultiplyPixels(&p, &c.in, 1);
        EXPECT_EQ(p, c.out) << int(c.in.b) << " " << int(c.in.a);
    }
    // A value that survives both ways: 64 unmultiplies to 512 * 64 >> 8 = 128, and 128 * 129 >> 8
    // is 64 again.
    Pixel p{ 64, 64, 64, 128 }, q;
    UnpremultiplyPixels(&q, &p, 1);
    PremultiplyPixels(&q, &q, 1);
    EXPECT_EQ(q, p);
}

TEST(Premultiply, InPlaceSkipsOpaqueAndEmptyKindsAndKeepsTheKind)
{
    // Premultiplied, 100 becomes 100 * 129 >> 8 = 50, so a skipped buffer differs visibly from a
    // processed one.
    const Pixel half{ 100, 100, 100, 128 };
    struct { int kind; Pixel after; } cases[] = {
        { IMAGE_UNKNOWN, PremultiplyRule(half) },
        { IMAGE_ALPHA,   PremultiplyRule(half) },
        { IMAGE_MASK,    PremultiplyRule(half) },
        { IMAGE_OPAQUE,  half },   // the kind says there is nothing to do
        { IMAGE_EMPTY,   half },
    };
    for (auto c : cases) {
        PixelBuffer b(3, 2);
        for (Pixel* p = b.Begin(); p != b.End(); p++)
            *p = half;
        b.SetKind(c.kind);
        PremultiplyInPlace(b);
        EXPECT_EQ(b[1][2], c.after) << c.kind;
        EXPECT_EQ(b.GetKind(), c.kind);
    }
    PixelBuffer b(1, 1);
    b[0][0] = Pixel{ 50, 50, 50, 100 };
    UnpremultiplyInPlace(b);
    EXPECT_EQ(b[0][0], UnpremultiplyRule(Pixel{ 50, 50, 50, 100 }));
    EXPECT_EQ(b.GetKind(), IMAGE_UNKNOWN);
    // A buffer without pixels must pass through both calls harmlessly.
    PixelBuffer empty;
    PremultiplyInPlace(empty);
    UnpremultiplyInPlace(empty);
}

}
