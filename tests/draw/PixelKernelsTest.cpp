// The row kernels against their per-pixel rules, written out here apart from the kernels, on random
// rows; the over table at its corners; the channel helpers.
#include "draw/PixelKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace Jov;

namespace {

// Fixed, so that a failing pixel comes up again on the next run.
const unsigned SEED = 20261220;
const int N = 1000;

// Stretches an alpha of 0..255 to a weight of 0..256, so that a shift by 8 gives full strength
// exactly: 127 stays 127, 128 becomes 129 and 255 becomes 256.
int Weight(int a)
{
    return a + (a >> 7);
}

// Moves d towards s by m / 256: m 0 keeps d and m 256 gives s. The shift rounds down for negative
// differences too, so from 10 towards 9 with m 128 the result is 10 + (-128 >> 8) = 9.
byte Toward(int d, int s, int m)
{
    return byte(d + ((m * (s - d)) >> 8));
}

// Premultiplied pixels: every channel at most its alpha, with runs of 0 and 255 alphas among them.
std::vector<Pixel> RandomPixels(std::mt19937& rng)
{
    std::vector<Pixel> v;
    for (int i = 0; i < N; i++) {
        // About a quarter of the pixels are transparent and a quarter opaque, because uniform
        // alphas would rarely hit the two ends that kernels tend to treat apart.
        int kind = rng() % 4;
        int a = kind == 0 ? 0 : kind == 1 ? 255 : int(rng() % 256);
        // The remainder by a + 1 holds each channel to at most its alpha, and to 0 when a is 0.
        // The sums in the premultiplied rules then stay within a byte.
        v.push_back(Pixel{ byte(rng() % (a + 1)), byte(rng() % (a + 1)), byte(rng() % (a + 1)), byte(a) });
    }
    return v;
}

// The over table entry for destination alpha j and source alpha i, from its definition.
OverTableEntry OverRule(int j, int i)
{
    // d is the source's coverage and e the coverage of both together. For 128 over 128, d is about
    // 0.502 and e about 0.752.
    double d = i / 255.0;
    double e = d + j / 255.0 - d * j / 255.0;
    OverTableEntry t;
    t.alpha = byte(std::min(255.0, std::max(0.0, std::floor(255 * e + 0.5))));
    // The factor is the source's share of the result, scaled to 256. The limit on e avoids
    // dividing by zero when both alphas are 0.
    t.factor = int16_t(e > 0.001 ? std::floor(256 * d / e + 0.5) : 0);
    t.unused = 0;
    return t;
}

// Pairs a kernel that works on a whole row with a plain rule for one pixel. The rule gets the
// destination as it was before the kernel ran.
struct KernelCase {
    const char* name;
    // Runs the kernel on dst (with src beside it) and the rule on one pixel pair.
    std::function<void(Pixel* dst, const Pixel* src, int n)> kernel;
    std::function<Pixel(Pixel d, Pixel s)> rule;
};

// Red 200, green 30, blue 90. The rules below repeat these as plain numbers in the order of
// Pixel's fields: blue, green, red, alpha.
const Color ink(200, 30, 90);
// Tables for red, green, blue and alpha, in that order. They are filled at the start of the test;
// the lambdas read them only when called, so the case table can be built earlier.
byte levels[4][256];

// Each entry holds a name, the kernel call and its rule. Parameters such as an alpha of 100 or a
// ratio of 3/4 are written into both lambdas, so a change to one needs the same change in the
// other.
const KernelCase kernelCases[] = {
    { "FillPixels", [](Pixel* d, const Pixel* s, int n) { FillPixels(d, Pixel{ 1, 2, 3, 4 }, n); },
      [](Pixel, Pixel) { return Pixel{ 1, 2, 3, 4 }; } },
    { "CopyPixels", [](Pixel* d, const Pixel* s, int n) { CopyPixels(d, s, n); },
      [](Pixel, Pixel s) { return s; } },
    { "OverPixels", [](Pixel* d, const Pixel* s, int n) { OverPixels(d, s, n); },
      [](Pixel d, Pixel s) {
          // What the source leaves of the destination. The source channels are added unscaled
          // because they are premultiplied.
          int k = 256 - Weight(s.a);
          return Pixel{ byte((d.b * k >> 8) + s.b), byte((d.g * k >> 8) + s.g), byte((d.r * k >> 8) + s.r),
                        byte((d.a * k >> 8) + s.a) };
      } },
    { "OverColorPixels", [](Pixel* d, const Pixel* s, int n) { OverColorPixels(d, s, n, ink); },
      [](Pixel d, Pixel s) {
          // Only the alpha of the source pixel counts here; its colour is replaced by the ink.
          int m = Weight(s.a);
          return Pixel{ Toward(d.b, 90, m), Toward(d.g, 30, m), Toward(d.r, 200, m),
                        byte(((256 - m) * d.a >> 8) + s.a) };
      } },
    { "OverStraightPixels", [](Pixel* d, const Pixel* s, int n) { OverStraightPixels(d, s, n); },
      [](Pixel d, Pixel s) {
          // The destination counts as opaque: its own alpha does not enter the rule and the result
          // is always 255.
          int m = Weight(s.a);
          return Pixel{ Toward(d.b, s.b, m), Toward(d.g, s.g, m), Toward(d.r, s.r, m), 255 };
      } },
    { "OverStraightPixelsAlpha 100", [](Pixel* d, const Pixel* s, int n) { OverStraightPixelsAlpha(d, s, n, 100); },
      [](Pixel d, Pixel s) {
          // Multiplying by 258 and shifting by 16 comes close to dividing by 255 and scaling to
          // 256. An opaque pixel at alpha 100 gives 255 * 100 * 258 >> 16 = 100.
          int m = s.a * 100 * 258 >> 16;
          return Pixel{ Toward(d.b, s.b, m), Toward(d.g, s.g, m), Toward(d.r, s.r, m), 255 };
      } },
    { "OverStraightPixelsAlpha 300", [](Pixel* d, const Pixel* s, int n) { OverStraightPixelsAlpha(d, s, n, 300); },
      [](Pixel d, Pixel s) {
          // An extra alpha of 300 is beyond the full weight of 256 and leaves the source alpha as
          // it is, so the rule equals that of OverStraightPixels.
          int m = Weight(s.a);
          return Pixel{ Toward(d.b, s.b, m), Toward(d.g, s.g, m), Toward(d.r, s.r, m), 255 };
      } },
    { "OverStraightAlphaPixels", [](Pixel* d, const Pixel* s, int n) { OverStraightAlphaPixels(d, s, n); },
      [](Pixel d, Pixel s) {
          // With straight alpha the colour weight depends on both alphas, so it comes from the
          // over table and not from the source alpha alone.
          OverTableEntry e = OverRule(d.a, s.a);
          return Pixel{ Toward(d.b, s.b, e.factor), Toward(d.g, s.g, e.factor), Toward(d.r, s.r, e.factor),
                        e.alpha };
      } },
    { "OverStraightAlphaColorPixels",
      [](Pixel* d, const Pixel* s, int n) { OverStraightAlphaColorPixels(d, s, n, ink); },
      [](Pixel d, Pixel s) {
          OverTableEntry e = OverRule(d.a, s.a);
          return Pixel{ Toward(d.b, 90, e.factor), Toward(d.g, 30, e.factor), Toward(d.r, 200, e.factor), e.alpha };
      } },
    { "UnderColorPixels", [](Pixel* d, const Pixel*, int n) { UnderColorPixels(d, Pixel{ 10, 20, 30, 140 }, n); },
      [](Pixel d, Pixel) {
          // The roles are swapped: the fixed colour with alpha 140 is the destination and the
          // row's own pixel lies over it as the source.
          OverTableEntry e = OverRule(140, d.a);
          return Pixel{ byte(10 + ((d.b - 10) * e.factor >> 8)), byte(20 + ((d.g - 20) * e.factor >> 8)),
                        byte(30 + ((d.r - 30) * e.factor >> 8)), e.alpha };
      } },
    { "FillColorKeepAlphaPixels",
      [](Pixel* d, const Pixel*, int n) { FillColorKeepAlphaPixels(d, Pixel{ 7, 8, 9, 10 }, n); },
      [](Pixel d, Pixel) { return Pixel{ 7, 8, 9, d.a }; } },
    { "ApplyLevelTables",
      [](Pixel* d, const Pixel* s, int n) { ApplyLevelTables(d, s, n, levels[0], levels[1], levels[2], levels[3]); },
      [](Pixel, Pixel s) { return Pixel{ levels[2][s.b], levels[1][s.g], levels[0][s.r], levels[3][s.a] }; } },
    { "ScalePixelValues 3/4", [](Pixel* d, const Pixel* s, int n) { ScalePixelValues(d, s, n, 3, 4); },
      [](Pixel, Pixel s) {
          // Scales c + 1/2 and truncates: 100 at 3/4 gives 3 * 201 / 8 = 75, and 255 gives 191.
          auto f = [](int c) { return byte(std::min(255, 3 * (2 * c + 1) / 8)); };
          return Pixel{ f(s.b), f(s.g), f(s.r), f(s.a) };
      } },
    { "ScalePixelValues 5/2", [](Pixel* d, const Pixel* s, int n) { ScalePixelValues(d, s, n, 5, 2); },
      [](Pixel, Pixel s) {
          // Here the limit matters: 100 gives 5 * 201 / 4 = 251, but 102 gives 256 and is held at
          // 255.
          auto f = [](int c) { return byte(std::min(255, 5 * (2 * c + 1) / 4)); };
          return Pixel{ f(s.b), f(s.g), f(s.r), f(s.a) };
      } },
    { "ScalePixelValues den 0", [](Pixel* d, const Pixel* s, int n) { ScalePixelValues(d, s, n, 5, 0); },
      [](Pixel, Pixel s) { return s; } },
};

}

TEST(PixelKernels, EachKernelFollowsItsPerPixelRule)
{
    std::printf("seed %u\n", SEED);
    std::mt19937 rng(SEED);
    // Must come before the loop over the cases, since the kernel and the rule of ApplyLevelTables
    // both read these tables.
    for (auto& table : levels)
        for (int i = 0; i < 256; i++)
            table[i] = byte(rng());
    for (const KernelCase& c : kernelCases) {
        std::vector<Pixel> dst = RandomPixels(rng), src = RandomPixels(rng);
        // The kernel works on a copy, so dst keeps the original pixels that the rule needs.
        std::vector<Pixel> out = dst;
        c.kernel(out.data(), src.data(), N);
        for (int i = 0; i < N; i++) {
            Pixel want = c.rule(dst[i], src[i]);
            ASSERT_EQ(out[i], want) << c.name << " pixel " << i;
        }
    }
}

TEST(PixelKernels, CopyAndOverTakeTheirRowInPlace)
{
    std::vector<Pixel> row = { { 1, 1, 1, 1 }, { 2, 2, 2, 2 } };
    CopyPixels(row.data(), row.data(), 2);
    // A count of 0 must leave the row untouched even though both pointers are valid.
    OverPixels(row.data(), row.data(), 0);
    EXPECT_EQ(row[1], (Pixel{ 2, 2, 2, 2 }));
}

TEST(PixelKernels, TheOverTableFollowsItsDefinition)
{
    const OverTableEntry* table = GetOverTable();
    for (int j = 0; j < 256; j++)
        for (int i = 0; i < 256; i++) {
            // The row of the table is the destination alpha and the column the source alpha.
            // Swapping them would go unnoticed in alpha, which is symmetric, but not in factor.
            OverTableEntry want = OverRule(j, i);
            const OverTableEntry& e = table[j * 256 + i];
            ASSERT_EQ(e.alpha, want.alpha) << j << " " << i;
            ASSERT_EQ(e.factor, want.factor) << j << " " << i;
        }
    struct Case { int j, i, alpha, factor; };
    // Fixed values that do not depend on OverRule, so a mistake shared by the rule and the table
    // would still show. For 128 over 128, 255 * 0.752 rounds to 192 and 256 * 0.502 / 0.752 to
    // 171.
    const Case cases[] = {
        { 0, 255, 255, 256 },   // an opaque source alone
        { 255, 0, 255, 0 },     // a transparent source leaves the destination
        { 0, 0, 0, 0 },         // nothing: e below 0.001
        { 128, 128, 192, 171 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.j * 256 + c.i].alpha, c.alpha) << c.j << " " << c.i;
        EXPECT_EQ(table[c.j * 256 + c.i].factor, c.factor) << c.j << " " << c.i;
    }
}

TEST(PixelKernels, ChannelHelpersHoldToTheByteRange)
{
    struct Case { int got, want; const char* what; };
    // The contrast cases scale the distance from the middle value 128, with 256 as factor one: 200
    // at 512 gives 128 + 72 * 2 = 272, held at 255, and a factor of 0 leaves just 128.
    const Case cases[] = {
        { Saturate255(-5), 0, "below" },
        { Saturate255(300), 255, "above" },
        { Luma(255, 255, 255), 255, "white" },
        { Luma(255, 0, 0), 76, "red" },
        { ContrastChannel(256, 77), 77, "contrast 256 keeps" },
        { ContrastChannel(512, 200), 255, "contrast doubles" },
        { ContrastChannel(0, 13), 128, "contrast 0 greys" },
        { LevelStretchChannel(100, 50, 150), 177, "stretch" },
        { LevelStretchChannel(10, 50, 150), 0, "below the low level" },
        { LevelStretchChannel(10, 50, 50), 10, "an empty range keeps" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}
