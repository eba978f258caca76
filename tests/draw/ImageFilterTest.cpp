// The 3 x 3 filters: which pixels reach the filter at the edges, the row slots, and the etch and
// sharpen filters on tiny fixtures.
#include "ImageFixtures.h"
#include "RasterTestSupport.h"

#include "draw/ImageFilter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace Jov;
using JovTest::Pixels;
using JovTest::Words;

namespace {

// Writes the blue bytes of the nine pixels of each call ("above|row|below") and returns the centre.
struct RecordingFilter : ImageFilter9 {
    // One entry for each call, in call order, so the tests also fix the order in which pixels are
    // visited.
    std::vector<std::string> calls;

    // rows[1][1] is the pixel being computed, with its neighbours at indexes 0 and 2. Returning it
    // unchanged makes the filtered image equal to the source.
    Pixel operator()(const Pixel* rows[3]) override
    {
        std::string s;
        for (int r = 0; r < 3; r++) {
            if (r)
                s += "|";
            // The character is a digit only for blue values up to 9, so fixtures used with this
            // filter must keep blue that small.
            for (int i = 0; i < 3; i++)
                s += char('0' + rows[r][i].b);
        }
        calls.push_back(s);
        return rows[1][1];
    }
};

// Pixel (x, y) has blue x + 3 * y, so each pixel names its place.
Image Places(int cx, int cy)
{
    // With cx = 2, pixel (1, 1) gets blue 1 + 2 * 1 = 3.
    return JovTest::MakeImage(cx, cy, [cx](int x, int y) { return Pixel{ byte(x + cx * y), 0, 0, 255 }; });
}

}

TEST(ImageFilter, EdgesRepeatTheirOutermostRowsAndColumns)
{
    // For 2 x 2 the first call is at (0, 0). The row above is missing, so row 0 is repeated, and
    // the left column repeats as well: 001 twice, then 223 from the row below.
    struct Case { Size size; std::vector<std::string> calls; };
    const Case cases[] = {
        { Size(1, 1), { "000|000|000" } },
        { Size(3, 1), { "001|001|001", "012|012|012", "122|122|122" } },
        { Size(1, 3), { "000|000|111", "000|111|222", "111|222|222" } },
        { Size(2, 2), { "001|001|223", "011|011|233", "001|223|223", "011|233|233" } },
    };
    for (const Case& c : cases) {
        RecordingFilter f;
        Image out = Filter(Places(c.size.cx, c.size.cy), f);
        EXPECT_EQ(f.calls, c.calls) << c.size.cx << "x" << c.size.cy;
        EXPECT_EQ(Words(out), Words(Places(c.size.cx, c.size.cy)));
    }
    RecordingFilter none;
    EXPECT_TRUE(Filter(Image(), none).IsEmpty());
    EXPECT_TRUE(none.calls.empty());
}

TEST(ImageFilter, FetchesEachRowOnceAndWritesARowPerRow)
{
    JovTest::TestRaster raster(Size(4, 5));
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 4; x++)
            raster.PixelRow(y)[x] = Pixel{ byte(x), byte(y), 0, 255 };
    RecordingFilter f;
    ImageEncoder encoder;
    Filter(encoder, raster, f);
    // Each row serves as above, centre and below for neighbouring output rows, yet five rows may
    // cost only five fetches. Rows therefore have to be kept between steps, not fetched again.
    EXPECT_EQ(raster.fetches, 5);
    EXPECT_EQ(f.calls.size(), 20u);
    Image out = encoder;
    EXPECT_EQ(out.GetSize(), Size(4, 5));
    EXPECT_EQ(out[4][3], (Pixel{ 3, 4, 0, 255 }));
}

TEST(ImageFilter, EtchingTurnsADarkPixelGreyWithAWhiteHighlightBelowRight)
{
    Image dot = Pixels(3, 3, { 0, 0, 0, 0, 0xFF000000, 0, 0, 0, 0 });
    EXPECT_EQ(Words(EtchedImage(dot)), "3x3: 00000000 00000000 00000000 / 00000000 FF808080 00000000 / "
                                       "00000000 00000000 FFFFFFFF");
    // Light, half-transparent and transparent pixels vanish; a dark one at alpha 129 still etches.
    Image mixed = Pixels(3, 1, { 0xFFFFFFFF, 0x80000000, 0x81000000 });
    // The limit lies between alpha 0x80 and 0x81. The etched grey 0x80 is stored premultiplied:
    // 128 * 129 / 255 is about 65, which is 0x41.
    EXPECT_EQ(Words(EtchedImage(mixed)), "3x1: 00000000 00000000 81414141");
}

TEST(ImageFilter, SharpenStressesTheCentreAgainstItsNeighbours)
{
    Image row = Pixels(3, 1, { 0xFF404040, 0xFF808080, 0xFF404040 });
    // The centre gains 46 (80 to AE). Each end loses 23 (40 to 29), half as much, because only one
    // side of it has the brighter neighbour while the other repeats its own column.
    EXPECT_EQ(Words(Sharpen(row, 256)), "3x1: FF292929 FFAEAEAE FF292929");
    // A quarter of the amount gives a quarter of the gain: 46 / 4 truncates to 11, so 80 becomes
    // 8B. Offset 14 skips "3x1:" and the first word.
    EXPECT_EQ(Words(Sharpen(row, 64)).substr(14, 8), "FF8B8B8B");
}

TEST(ImageFilter, SharpenByZeroGivesEveryImageBack)
{
    // The fixed seed makes every run use the same images.
    const unsigned seed = 20261221;
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    for (Size sz : { Size(1, 1), Size(1, 7), Size(9, 1), Size(13, 11) }) {
        Image img = JovTest::MakeImage(sz.cx, sz.cy, [&](int, int) {
            // Alpha is drawn first, and each colour is then limited to 0..a, because a
            // premultiplied channel can't exceed its alpha.
            int a = rng() % 256;
            return Pixel{ byte(rng() % (a + 1)), byte(rng() % (a + 1)), byte(rng() % (a + 1)), byte(a) };
        });
        EXPECT_EQ(Words(Sharpen(img, 0)), Words(img)) << sz.cx << "x" << sz.cy;
    }
}
