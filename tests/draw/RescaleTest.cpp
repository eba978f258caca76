/*
 * Checks scaling from the sample map of one axis up to whole images. BuildSampleMap gives a flat
 * list of ints that says, for each target pixel, where in the source to start and how to weigh the
 * taps; Read and Build unpack it so that tests can compare entries. Above it, ResizeImage and
 * ResizeRaster are tested for averages, source rectangles reaching outside the image and
 * cancelling gates, and Rescaler for handing out target rows one after another. Flat colours keep
 * results exact where only the geometry matters, and patterned ones show a misplaced sample.
 */
#include "draw/Rescale.h"

#include "RasterTestSupport.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

struct Entry {
    int              start;        // source pixel of the first tap
    std::vector<int> weights;      // empty in the four-sample mode
};

// The four header ints, then one Entry for each target pixel. length counts the ints of an entry
// with its start included, so it is taps + 1 where there are weights and 1 in the four-sample
// mode.
struct Map {
    int                n = 0, taps = 0, length = 0, spacing = 0;
    std::vector<Entry> entries;
};

Map Read(const Vector<int>& v)
{
    Map m;
    // An empty vector has no header to read and comes back as a Map with n = 0.
    if (v.IsEmpty())
        return m;
    m.n = v[0];
    m.taps = v[1];
    m.length = v[2];
    m.spacing = v[3];
    int at = 4, pos = 0;
    for (int i = 0; i < m.n; i++) {
        Entry e;
        // An entry stores its start as a step from the one before, so the steps have to be summed;
        // in a mirrored map they turn negative after the first.
        pos += v[at];
        e.start = pos;
        for (int k = 1; k < m.length; k++)
            e.weights.push_back(v[at + k]);
        m.entries.push_back(e);
        at += m.length;
    }
    return m;
}

Map Build(int dstLo, int dstHi, int srcLo, int srcHi, int srcClipLo, int srcClipHi)
{
    // BuildSampleMap takes the target bounds by reference and may narrow them, so it gets copies.
    // The clip runs from min to max because a mirrored target has dstLo above dstHi.
    int lo = dstLo, hi = dstHi;
    return Read(BuildSampleMap(lo, hi, std::min(dstLo, dstHi), std::max(dstLo, dstHi), srcLo, srcHi, srcClipLo,
                               srcClipHi, 1, 256));
}

TEST(SampleMap, TapsAndWeightsByRatio)
{
    // taps is how many source pixels a target pixel reads and spacing the distance between them:
    // 1000 to 1 reads four samples 1000 / 4 = 250 apart.
    struct Case { int src, dst; int taps, length, spacing; };
    const Case cases[] = {
        { 10, 10, 1, 2, 1 },        // equal: one tap
        { 2, 1, 2, 3, 1 },          // halving: exactly two
        { 3, 2, 3, 4, 1 },          // 1.5: a footprint may straddle three
        { 9, 3, 3, 4, 1 },
        { 16, 2, 4, 1, 2 },         // by 8: four samples two apart
        { 1000, 1, 4, 1, 250 },
        { 10, 25, 2, 3, 1 },        // enlarging: two
        { 1, 5, 1, 2, 1 },          // one source pixel
    };
    for (const Case& c : cases) {
        Map m = Build(0, c.dst, 0, c.src, 0, c.src);
        std::string what = std::to_string(c.src) + " to " + std::to_string(c.dst);
        EXPECT_EQ(m.n, c.dst) << what;
        EXPECT_EQ(m.taps, c.taps) << what;
        EXPECT_EQ(m.length, c.length) << what;
        EXPECT_EQ(m.spacing, c.spacing) << what;
        for (const Entry& e : m.entries) {
            EXPECT_GE(e.start, 0) << what;
            // Distance from the first tap to the last: 3 * 250 = 750 for 1000 to 1, otherwise taps
            // - 1. The last tap must still be a source pixel, or reading a row would run past its
            // end.
            int reach = m.taps == 4 ? 3 * m.spacing : m.taps - 1;
            EXPECT_LT(e.start + reach, c.src) << what;
            if (m.taps == 4)
                continue;
            int total = 0;
            for (int w : e.weights)
                total += w;
            // A total under 256 would darken a flat area and one above it would brighten it, so
            // rounding the weights must neither lose nor add anything.
            EXPECT_EQ(total, 256) << what;
        }
    }
}

TEST(SampleMap, ShrinkingWeighsTheCoveredArea)
{
    Map half = Build(0, 1, 0, 2, 0, 2);
    EXPECT_EQ(half.entries[0].weights, (std::vector<int>{ 128, 128 }));
    // 3 to 2: the first target pixel covers 1 and a half source pixels.
    Map twoThirds = Build(0, 2, 0, 3, 0, 3);
    EXPECT_EQ(twoThirds.entries[0].start, 0);
    // It covers source pixel 0 and half of pixel 1, which is 170.67 and 85.33 of 256. They become
    // 170 and 86, so that the sum stays 256.
    EXPECT_EQ(twoThirds.entries[0].weights, (std::vector<int>{ 170, 86, 0 }));
    // This pixel covers 1.5 to 3. A start of 1 would put the third tap at 3, outside the source,
    // so the start stays at 0 and the first weight is 0.
    EXPECT_EQ(twoThirds.entries[1].start, 0);
    EXPECT_EQ(twoThirds.entries[1].weights, (std::vector<int>{ 0, 85, 171 }));
    Map eight = Build(0, 2, 0, 16, 0, 16);
    EXPECT_EQ(eight.entries[0].start, 0);
    EXPECT_EQ(eight.entries[1].start, 8);
}

TEST(SampleMap, ABackwardsTargetMirrorsTheSource)
{
    Map forward = Build(0, 4, 0, 8, 0, 8);
    // Only the order of the entries is reversed. Within an entry the taps still run up the source,
    // so the weights are compared as they are.
    Map mirrored = Build(4, 0, 0, 8, 0, 8);
    ASSERT_EQ(mirrored.n, 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(mirrored.entries[i].start, forward.entries[3 - i].start) << i;
        EXPECT_EQ(mirrored.entries[i].weights, forward.entries[3 - i].weights) << i;
    }
}

TEST(SampleMap, ClippingCutsTheTargetAndKeepsTheSourceInside)
{
    // Source [-3, 12) onto 16 target pixels, of which [0, 8) is usable: 3.2 target pixels lie left
    // of it and 4.27 right of it, and ScaleFloor keeps one more on each side.
    int lo = 0, hi = 16;
    Map m = Read(BuildSampleMap(lo, hi, 0, 16, -3, 12, 0, 8, 1, 256));
    // The whole pixels cut off are 3 and 4, less the one kept on each side: lo = 3 - 1 = 2 and hi
    // = 16 - (4 - 1) = 13, written back by the call.
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 13);
    EXPECT_EQ(m.n, 11);
    // The pixels kept beyond the edges lie outside the usable source, yet their taps must start
    // within it.
    for (const Entry& e : m.entries) {
        EXPECT_GE(e.start, 0);
        EXPECT_LT(e.start, 8);
    }
    // A source range wholly past the usable one gives an empty map, and so does a target without
    // width.
    int outside = 0, none = 16;
    EXPECT_TRUE(BuildSampleMap(outside, none, 0, 16, 20, 30, 0, 8, 1, 256).IsEmpty());
    int same = 5, same2 = 5;
    EXPECT_TRUE(BuildSampleMap(same, same2, 0, 16, 0, 8, 0, 8, 1, 256).IsEmpty());
}

TEST(SampleMap, LargeExtentsKeepTheirPositionsExact)
{
    // 60000 x 50000 passes 2^31 units of 1/D source pixel.
    Map m = Build(0, 50000, 0, 60000, 0, 60000);
    ASSERT_EQ(m.n, 50000);
    EXPECT_EQ(m.taps, 3);
    // 60000 - 3: the three taps of the last entry end on the last source pixel, 59999.
    EXPECT_EQ(m.entries.back().start, 59997);
    // A wrapped product would send a start backwards, which must not happen in a forward map.
    // Beginning at -1 lets the first start be 0.
    int previous = -1;
    for (const Entry& e : m.entries) {
        ASSERT_GE(e.start, previous);
        previous = e.start;
    }
}

TEST(EnlargeCurve, EndpointsMiddleAndSymmetry)
{
    const byte* c = EnlargeCurve();
    EXPECT_EQ(c[0], 0);
    // A straight line would give about 64 at this quarter and 191 at three quarters; 71 and 184
    // show the bend of the curve.
    EXPECT_EQ(c[256], 71);
    EXPECT_EQ(c[512], 128);
    EXPECT_EQ(c[513], 128);
    EXPECT_EQ(c[768], 184);
    EXPECT_EQ(c[1023], 255);
    // Index 0 is left out because its partner would be 1024, past the last entry checked. Rounding
    // lets a pair add up to 255, as 71 + 184 does, or to 256.
    for (int i = 1; i < 512; i++) {
        int sum = c[i] + c[1024 - i];
        EXPECT_TRUE(sum == 255 || sum == 256) << i;
        EXPECT_LE(c[i - 1], c[i]) << i;
    }
}

Image Solid(int cx, int cy, Pixel p)
{
    return MakeImage(cx, cy, [&](int, int) { return p; });
}

TEST(ResizeImage, TheSameSizeAndRectangleGiveTheImageItself)
{
    Image img = Solid(5, 4, Opaque(1, 2, 3));
    EXPECT_TRUE(ResizeImage(img, Size(5, 4)).SharesData(img));
    EXPECT_TRUE(ResizeImage(img, 5, 4).SharesData(img));
    // Equal sizes are not enough for sharing: three source rows spread over four target rows need
    // new pixels.
    Image part = ResizeImage(img, Size(5, 4), Rect(0, 0, 5, 3));
    EXPECT_FALSE(part.SharesData(img));
    EXPECT_EQ(part.GetSize(), Size(5, 4));
}

TEST(ResizeImage, HalvingAveragesAndEnlargingOnePixelRepeatsIt)
{
    Image two = MakeImage(2, 1, [](int x, int) { return x ? Opaque(200, 100, 50) : Opaque(100, 50, 0); });
    Image half = ResizeImage(two, 1, 1);
    EXPECT_EQ(half[0][0], Opaque(150, 75, 25));
    // A single source pixel has no neighbour to blend with, so each axis has one tap and all
    // channels come out exact, alpha included.
    Image big = ResizeImage(Solid(1, 1, Pixel{ 10, 20, 30, 40 }), 7, 5);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 7; x++)
            EXPECT_EQ(big[y][x], (Pixel{ 10, 20, 30, 40 }));
}

TEST(ResizeImage, ShrinkingByEightSamplesFourColumnsTwoApart)
{
    // Column x has red 8x: the target pixels average columns 0, 2, 4, 6 and 8, 10, 12, 14.
    Image ramp = MakeImage(16, 1, [](int x, int) { return Opaque(8 * x, 0, 0); });
    Image small = ResizeImage(ramp, 2, 1);
    // The results are 24 and 88. Averaging all eight columns would give 28 and 92, so the values
    // also tell which mode was used.
    EXPECT_EQ(small[0][0].r, (0 + 16 + 32 + 48) / 4);
    EXPECT_EQ(small[0][1].r, (64 + 80 + 96 + 112) / 4);
}

TEST(ResizeImage, LargeRatiosBothWays)
{
    // The colour changes exactly where the two target rows meet, so a sample from the wrong side
    // would turn one of them grey.
    Image tall = MakeImage(1, 3000, [](int, int y) { return y < 1500 ? Opaque(0, 0, 0) : Opaque(255, 255, 255); });
    Image one = ResizeImage(tall, 1, 2);
    EXPECT_EQ(one[0][0], Opaque(0, 0, 0));
    EXPECT_EQ(one[1][0], Opaque(255, 255, 255));
    Image edge = MakeImage(3, 1, [](int x, int) { return x < 2 ? Opaque(0, 0, 0) : Opaque(255, 255, 255); });
    Image wide = ResizeImage(edge, 3000, 2);
    ASSERT_EQ(wide.GetSize(), Size(3000, 2));
    EXPECT_EQ(wide[1][0], Opaque(0, 0, 0));
    EXPECT_EQ(wide[1][2999], Opaque(255, 255, 255));
    // Brightness may stay or rise from left to right; a drop would mean a wrong fraction or a
    // start out of order.
    for (int x = 1; x < 3000; x++)
        ASSERT_GE(wide[0][x].r, wide[0][x - 1].r) << x;
}

TEST(ResizeImage, TargetsWithoutPixelsAndSourcesOutsideTheImage)
{
    Image img = Solid(4, 4, Opaque(9, 9, 9));
    EXPECT_TRUE(ResizeImage(img, 0, 5).IsEmpty());
    // A rectangle that misses the image still gives the full target size, filled with zero pixels,
    // unlike a target without width, which gives an empty image.
    Image outside = ResizeImage(img, Size(3, 3), Rect(10, 10, 20, 20));
    ASSERT_EQ(outside.GetSize(), Size(3, 3));
    EXPECT_EQ(outside[1][1], ZeroPixel());
    // Half outside: the target's left half is empty, its right half the image.
    SoilHeap(8, 4);
    // The scale is 1, so target column x reads source column x - 4, and columns 0 to 3 have
    // nothing under them.
    Image shifted = ResizeImage(img, Size(8, 4), Rect(-4, 0, 4, 4));
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++)
            EXPECT_EQ(shifted[y][x], x < 4 ? ZeroPixel() : Opaque(9, 9, 9)) << x << "," << y;
}

// The rows before the gate answered are made; the others are zero, as in a buffer that started so.
TEST(ResizeImage, RowsACancellingGateLeftUnmadeAreZero)
{
    Image img = Solid(20, 20, Opaque(1, 2, 3));
    // stopAt is also the number of rows made: none, one, some, and all but the last.
    for (int stopAt : { 0, 1, 17, 39 }) {
        SoilHeap(40, 40);
        std::vector<std::pair<int, int>> calls;
        Image part = ResizeImage(img, Size(40, 40), Recording(calls, stopAt));
        ASSERT_EQ(part.GetSize(), Size(40, 40));
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++)
                ASSERT_EQ(part[y][x], y < stopAt ? Opaque(1, 2, 3) : ZeroPixel()) << stopAt << " " << x << "," << y;
    }
}

TEST(ResizeRaster, AGateThatAnswersTrueCancels)
{
    Image img = Solid(10, 10, Opaque(1, 1, 1));
    ImageRaster r(img);
    ImageEncoder e;
    std::vector<std::pair<int, int>> calls;
    // The calls with 0 and 1 rows done pass; the third, with 2 of 5 done, cancels and makes the
    // result false.
    EXPECT_FALSE(ResizeRaster(e, Size(5, 5), r, Rect(0, 0, 10, 10), Recording(calls, 2)));
    EXPECT_EQ(calls.back(), std::make_pair(2, 5));
    ImageEncoder all;
    EXPECT_TRUE(ResizeRaster(all, Size(5, 5), r, Rect(0, 0, 10, 10)));
    EXPECT_EQ(Image(all)[4][4], Opaque(1, 1, 1));
}

TEST(Rescaler, RowsAfterTheLastAreZero)
{
    Image img = Solid(3, 3, Opaque(5, 5, 5));
    ImageRaster r(img);
    Rescaler s;
    // GetRow takes no row number: each call gives the next target row, so two calls use up this
    // target.
    s.Create(Size(2, 2), r, Rect(0, 0, 3, 3));
    Pixel row[2];
    s.GetRow(row);
    s.GetRow(row);
    EXPECT_EQ(row[1], Opaque(5, 5, 5));
    s.GetRow(row);
    EXPECT_EQ(row[0], ZeroPixel());
    Rescaler none;
    // A target of width 0 has nothing to write. The call below only has to return, so no
    // expectation follows it.
    none.Create(Size(0, 2), r, Rect(0, 0, 3, 3));
    row[0] = Opaque(1, 1, 1);
    none.GetRow(row);
}

// clip is in target coordinates and src in source ones, its corners exchanged for a mirror. The
// first case enlarges 3 x 2 to 40 x 30 and asks for a window of 22 x 12.
struct ClipCase {
    Size size;          // of the source
    Size target;
    Rect src;
    Rect clip;
};

// Enlarged, shrunk (also by the four-sample mode), mirrored, and from a source partly outside.
const ClipCase clipCases[] = {
    { Size(3, 2), Size(40, 30), Rect(0, 0, 3, 2), Rect(7, 5, 29, 17) },
    { Size(50, 40), Size(9, 7), Rect(0, 0, 50, 40), Rect(2, 1, 8, 7) },
    { Size(200, 100), Size(20, 10), Rect(0, 0, 200, 100), Rect(5, 3, 6, 4) },
    { Size(10, 8), Size(25, 16), Rect(10, 8, 0, 0), Rect(0, 9, 25, 16) },
    { Size(10, 8), Size(30, 30), Rect(-5, -2, 12, 9), Rect(3, 3, 28, 29) },
};

// Each pixel of the clipped part is the pixel the whole target has there.
TEST(Rescaler, AClippedTargetIsTheWindowOfTheWholeOne)
{
    for (const ClipCase& c : clipCases) {
        Image img = MakeImage(c.size.cx, c.size.cy,
                              [](int x, int y) { return Pixel{ byte(x * 37), byte(y * 53), byte(x * y), 255 }; });
        ImageRaster r(img);
        Rescaler whole, part;
        whole.Create(c.target, r, c.src);
        // Only the clip differs from whole, so sample positions must still be counted from the
        // full target and not from the corner of the clip.
        part.Create(c.target, r, c.src, c.clip);
        std::vector<Pixel> wholeRow(c.target.cx), partRow(c.clip.GetWidth());
        // whole cannot skip rows, so those above the clip are made and dropped, while the first
        // GetRow of part already gives row clip.top.
        for (int y = 0; y < c.clip.bottom; y++) {
            whole.GetRow(wholeRow.data());
            if (y < c.clip.top)
                continue;
            part.GetRow(partRow.data());
            for (int x = c.clip.left; x < c.clip.right; x++)
                ASSERT_EQ(partRow[x - c.clip.left], wholeRow[x]) << c.target.cx << ": " << x << ", " << y;
        }
        part.GetRow(partRow.data());
        EXPECT_EQ(partRow[0], ZeroPixel());
    }
}

}
