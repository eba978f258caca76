#include "draw/Palette.h"

#include "RasterTestSupport.h"

#include <climits>
#include <cstdio>
#include <random>

using namespace Jov;
using namespace JovTest;

namespace {

// The colour at the start of histogram cell c (32 red by 64 green by 16 blue, blue fastest).
Pixel HistogramCellColor(int c)
{
    return Opaque((c >> 10) << 3, ((c >> 4) & 63) << 2, (c & 15) << 4);
}

// One pixel in each of the first `cells` histogram cells.
Image DistinctCells(int cells)
{
    int cx = 150;
    int cy = (cells + cx - 1) / cx;
    return MakeImage(cx, cy, [&](int x, int y) {
        int c = y * cx + x;
        return HistogramCellColor(c < cells ? c : 0);
    });
}

// The squared distance of a palette entry to the centre of a lookup cell, as the lookup measures it.
int CellDistance(const Pixel& p, int cell)
{
    int r = (cell >> 10) * 255 / 31, b = ((cell >> 6) & 15) * 17, g = (cell & 63) * 255 / 63;
    return (p.r - r) * (p.r - r) + (p.g - g) * (p.g - g) + (p.b - b) * (p.b - b);
}

int NearestDistance(const Pixel* palette, int n, int cell)
{
    int best = INT_MAX;
    for (int i = 0; i < n; i++)
        best = std::min(best, CellDistance(palette[i], cell));
    return best;
}

TEST(Palette, ASingleColourGivesOneEntryAndLeavesTheRest)
{
    ImageRaster r(MakeImage(8, 8, [](int, int) { return Opaque(200, 100, 50); }));
    Pixel out[16];
    for (Pixel& p : out)
        p = Pixel{ 1, 2, 3, 4 };
    BuildPalette(r, out, 16);
    // Cell indexes 25, 25, 3 on 31, 63, 15 steps, centred: (2i + 1) * 255 / (2 (cells - 1)).
    EXPECT_EQ(out[0], Opaque(51 * 255 / 62, 51 * 255 / 126, 7 * 255 / 30));
    for (int i = 1; i < 16; i++)
        EXPECT_EQ(out[i], (Pixel{ 1, 2, 3, 4 })) << i;
}

TEST(Palette, NoPixelsChangeNothing)
{
    ImageRaster r{ Image() };
    Pixel out[4] = { Pixel{ 9, 9, 9, 9 } };
    BuildPalette(r, out, 4);
    EXPECT_EQ(out[0], (Pixel{ 9, 9, 9, 9 }));
}

TEST(Palette, BoxesSeparateTheColoursOfTheImage)
{
    // Four colours far apart, unequal in count: four entries, each within half a cell (8.5 on the
    // 16 blue cells) of one colour.
    const Pixel colors[] = { Opaque(0, 0, 0), Opaque(255, 0, 0), Opaque(0, 255, 255), Opaque(255, 255, 255) };
    ImageRaster r(MakeImage(10, 10, [&](int x, int y) { return colors[(x * y + x) % 4]; }));
    Pixel out[4];
    BuildPalette(r, out, 4);
    for (const Pixel& c : colors) {
        int best = INT_MAX;
        for (const Pixel& p : out)
            best = std::min(best, ColorChannelDistance(p, c));
        EXPECT_LE(best, 9) << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
}

TEST(Palette, ManyColoursFillEveryEntryWithDistinctColours)
{
    std::mt19937 rng(20261215);
    printf("seed 20261215\n");
    ImageRaster r(MakeImage(64, 64, [&](int, int) { return Opaque(rng() & 255, rng() & 255, rng() & 255); }));
    Pixel out[256] = {};
    BuildPalette(r, out, 256);
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(out[i].a, 255) << i;
        for (int j = 0; j < i; j++)
            EXPECT_NE(out[i], out[j]) << i << " " << j;
    }
}

TEST(Palette, TheLookupThresholdChoosesTheFullOrTheSparseBuild)
{
    Pixel palette[16];
    for (int i = 0; i < 16; i++)
        palette[i] = Opaque(i * 17, 255 - i * 17, i * 8);
    for (int cells : { 14999, 15000 }) {
        ImageRaster r(DistinctCells(cells));
        PaletteLookup lookup;
        memset(lookup.entries, 0xEE, sizeof(lookup.entries));
        Pixel out[16];
        BuildPaletteAndLookup(r, out, 16, lookup);
        int untouched = 0;
        for (byte e : lookup.entries)
            untouched += e == 0xEE;
        if (cells == 15000)
            EXPECT_EQ(untouched, 0);
        else
            EXPECT_EQ(untouched, PaletteLookup::CELLS - cells);
    }
}

TEST(Palette, TheSparseBuildAnswersTheCellsOfThePixelsItSaw)
{
    // The histogram and the lookup number cells differently: each pixel must find its own entry.
    const Pixel colors[] = { Opaque(0, 4, 0), Opaque(0, 0, 16), Opaque(8, 0, 0), Opaque(255, 252, 240),
                             Opaque(100, 0, 200), Opaque(0, 60, 130) };
    ImageRaster r(MakeImage(6, 1, [&](int x, int) { return colors[x]; }));
    PaletteLookup lookup;
    memset(lookup.entries, 0xEE, sizeof(lookup.entries));
    Pixel out[4];
    BuildPaletteAndLookup(r, out, 4, lookup);
    for (const Pixel& c : colors) {
        int cell = PaletteLookup::CellOf(c.r, c.g, c.b);
        int entry = lookup.Get(c);
        ASSERT_LT(entry, 4) << cell;
        EXPECT_EQ(CellDistance(out[entry], cell), NearestDistance(out, 4, cell)) << cell;
    }
}

TEST(Palette, EveryLookupCellHoldsANearestEntry)
{
    std::mt19937 rng(20261216);
    printf("seed 20261216\n");
    for (int n : { 1, 2, 17, 256 }) {
        std::vector<Pixel> palette(n);
        for (Pixel& p : palette)
            p = Opaque(rng() & 255, rng() & 255, rng() & 255);
        PaletteLookup lookup;
        BuildPaletteLookup(palette.data(), n, lookup);
        for (int cell = 0; cell < PaletteLookup::CELLS; cell++) {
            int entry = lookup.entries[cell];
            ASSERT_LT(entry, n);
            ASSERT_EQ(CellDistance(palette[entry], cell), NearestDistance(palette.data(), n, cell))
                << "n " << n << " cell " << cell;
        }
    }
}

// 10000 x 7000 white pixels, one row shown over and over: the red, green and blue index sums pass
// 2^31.
struct WhiteRaster : Raster {
    Pixel row[10000];
    WhiteRaster()
    {
        for (Pixel& p : row)
            p = Opaque(255, 255, 255);
    }
    Size GetSize() override { return Size(10000, 7000); }
    Row  FetchRow(int) override { return Row(row, reinterpret_cast<const byte*>(row)); }
};

TEST(Palette, SumsOfHugeImagesDoNotOverflow)
{
    WhiteRaster r;
    Pixel out[2] = {};
    BuildPalette(r, out, 2);
    EXPECT_EQ(out[0], Opaque(255, 255, 255));
}

}
