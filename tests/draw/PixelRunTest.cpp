/*
 * Checks the run-length codes of pixel rows: unpacking against a table of codes, packing against a
 * table of rows, then one against the other on generated rows. The codes carry three colour bytes
 * and no alpha, so a row comes back with pixels either opaque or wholly transparent. The last
 * tests go one level up and build an Image from an ImageListEntry, which points at one code string
 * for each stored row.
 */
#include "draw/Image.h"
#include "draw/PixelRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace Jov;

namespace {

const Pixel Clear = { 0, 0, 0, 0 };
// Alpha 0x12 is neither 0 nor 255, so no pixel of the expected rows can be mistaken for it.
const Pixel Guard = { 0xAB, 0xCD, 0xEF, 0x12 };

// Takes blue first, the order in which the codes store the colour bytes.
Pixel Opaque(byte b, byte g, byte r)
{
    return Pixel{ b, g, r, 255 };
}

struct UnpackCase {
    const char*        what;
    std::vector<byte>  codes;
    int                cx;
    std::vector<Pixel> row;
    // Distance from the first code to the returned pointer; an end code counts when it is read.
    int                consumed;
};

// The top two bits of a code choose its kind and the low six its length: 0x83 repeats one colour 3
// times, 0x02 is followed by 2 pixels of three bytes, 0xC2 is 2 transparent pixels. Length 0 ends
// the row in 0x00 and 0x80, and what is left of it becomes transparent, but 0xC0 is just an empty
// run and decoding goes on.
const UnpackCase unpackCases[] = {
    { "repeat, transparent run, end code",
      { 0x83, 0x10, 0x20, 0x30, 0xC2, 0x00 }, 8,
      { Opaque(0x10, 0x20, 0x30), Opaque(0x10, 0x20, 0x30), Opaque(0x10, 0x20, 0x30), Clear, Clear, Clear, Clear,
        Clear }, 6 },
    { "literal pixels", { 0x02, 1, 2, 3, 4, 5, 6, 0x00 }, 3, { Opaque(1, 2, 3), Opaque(4, 5, 6), Clear }, 8 },
    { "0x80 also ends the row", { 0x81, 9, 9, 9, 0x80 }, 3, { Opaque(9, 9, 9), Clear, Clear }, 5 },
    { "a full row needs no end code", { 0x82, 1, 2, 3 }, 2, { Opaque(1, 2, 3), Opaque(1, 2, 3) }, 4 },
    { "a repeat is cut at the row's end", { 0x85, 7, 8, 9 }, 3,
      { Opaque(7, 8, 9), Opaque(7, 8, 9), Opaque(7, 8, 9) }, 4 },
    { "a cut literal run still counts all its bytes", { 0x03, 1, 1, 1, 2, 2, 2, 3, 3, 3 }, 2,
      { Opaque(1, 1, 1), Opaque(2, 2, 2) }, 10 },
    { "a transparent run is cut", { 0xFF }, 5, { Clear, Clear, Clear, Clear, Clear }, 1 },
    { "an empty transparent run", { 0xC0, 0x81, 4, 5, 6 }, 1, { Opaque(4, 5, 6) }, 5 },
    { "an empty row reads nothing", { 0x81, 4, 5, 6 }, 0, {}, 0 },
};

}

TEST(PixelRun, UnpacksEachCodeAndNeverWritesPastTheRow)
{
    for (const UnpackCase& c : unpackCases) {
        // The row starts dirty, so that transparent pixels must be written, and a guard follows it.
        std::vector<Pixel> row(c.cx + 2, Guard);
        const byte* end = UnpackPixelRun(row.data(), c.codes.data(), c.cx);
        EXPECT_EQ(end - c.codes.data(), c.consumed) << c.what;
        for (int i = 0; i < c.cx; i++)
            EXPECT_EQ(row[i], c.row[i]) << c.what << ", pixel " << i;
        EXPECT_EQ(row[c.cx], Guard) << c.what;
        EXPECT_EQ(row[c.cx + 1], Guard) << c.what;
    }
}

namespace {

struct PackCase {
    const char*        what;
    std::vector<Pixel> row;
    std::vector<byte>  codes;
};

std::vector<Pixel> Repeat(Pixel p, int n)
{
    return std::vector<Pixel>(n, p);
}

const Pixel A = Opaque(1, 2, 3);
const Pixel B = Opaque(4, 5, 6);

}

// Six bits of length allow 63 pixels to a code: 100 transparent ones become 0xFF for 63 and 0xC0 +
// 37 = 0xE5 for the others.
TEST(PixelRun, PacksRunsWithinTheirCodeLimits)
{
    const PackCase cases[] = {
        { "100 transparent pixels take two runs", Repeat(Clear, 100), { 0xFF, 0xE5 } },
        { "63 equal pixels take one run", Repeat(A, 63), { 0xBF, 1, 2, 3 } },
        { "the 64th and 65th make the next run", Repeat(A, 65), { 0xBF, 1, 2, 3, 0x82, 1, 2, 3 } },
        { "a last pixel left alone is a literal", Repeat(A, 64), { 0xBF, 1, 2, 3, 0x01, 1, 2, 3 } },
        { "64 transparent pixels", Repeat(Clear, 64), { 0xFF, 0xC1 } },
        { "the row's last pixel starts a run of its own", { A, B }, { 0x01, 1, 2, 3, 0x01, 4, 5, 6 } },
        { "a pixel equal to the next starts a repeat", { A, A, B }, { 0x82, 1, 2, 3, 0x01, 4, 5, 6 } },
        { "a literal stops before a pair of equal pixels", { A, B, B }, { 0x01, 1, 2, 3, 0x82, 4, 5, 6 } },
        { "a literal stops before a transparent pixel", { A, B, Clear, A },
          { 0x02, 1, 2, 3, 4, 5, 6, 0xC1, 0x01, 1, 2, 3 } },
        { "alpha other than 0 is not kept", { Pixel{ 7, 8, 9, 128 } }, { 0x01, 7, 8, 9 } },
        { "alpha 0 is transparent whatever the channels", { Pixel{ 5, 5, 5, 0 } }, { 0xC1 } },
        { "no pixels, no codes", {}, {} },
    };
    for (const PackCase& c : cases) {
        String packed = PackPixelRun(c.row.data(), int(c.row.size()));
        std::vector<byte> codes(packed.Begin(), packed.End());
        EXPECT_EQ(codes, c.codes) << c.what;
    }
}

TEST(PixelRun, LiteralRunsStopAt63Pixels)
{
    std::vector<Pixel> row;
    for (int i = 0; i < 65; i++)
        row.push_back(Opaque(byte(i), 0, 0));
    String packed = PackPixelRun(row.data(), 65);
    // 63 literal pixels, then the 64th alone (the one after it is the row's last), then the last.
    ASSERT_EQ(packed.GetLength(), 1 + 63 * 3 + 4 + 4);
    // The codes stand at 0, 1 + 63 * 3 = 190 and 190 + 4 = 194, as a single pixel takes one code
    // byte and three colour bytes.
    EXPECT_EQ(byte(packed[0]), 63);
    EXPECT_EQ(byte(packed[1 + 63 * 3]), 1);
    EXPECT_EQ(byte(packed[1 + 63 * 3 + 4]), 1);
}

TEST(PixelRun, PackedRowsUnpackToTheSameRow)
{
    const unsigned seed = 20261219;
    printf("PixelRun round trip seed %u\n", seed);
    unsigned x = seed;
    // Returns the high half of the state, as the low bits of such a generator repeat with short
    // periods.
    auto next = [&] { x = x * 1103515245 + 12345; return x >> 16; };
    for (int round = 0; round < 200; round++) {
        int cx = 1 + next() % 300;
        std::vector<Pixel> row;
        while (int(row.size()) < cx) {
            // Kind 0 is a transparent run, 1 a repeated colour, 2 a new colour for each pixel.
            // Lengths go up to 90, past the limit of 63, so that runs have to be split.
            int kind = next() % 3;
            int n = 1 + next() % 90;
            Pixel p = Opaque(byte(next()), byte(next()), byte(next()));
            for (int i = 0; i < n && int(row.size()) < cx; i++)
                row.push_back(kind == 0 ? Clear : kind == 1 ? p : Opaque(byte(next()), byte(next()), byte(next())));
        }
        String packed = PackPixelRun(row.data(), cx);
        std::vector<Pixel> back(cx + 1, Guard);
        const byte* codes = reinterpret_cast<const byte*>(packed.Begin());
        // The packed row has no end code: the width alone stops the unpacking, and the pointer
        // must then be exactly at the end of the string.
        EXPECT_EQ(UnpackPixelRun(back.data(), codes, cx), codes + packed.GetLength()) << "round " << round;
        back.pop_back();
        EXPECT_EQ(memcmp(back.data(), row.data(), cx * sizeof(Pixel)), 0) << "round " << round;
    }
}

TEST(ImageListEntry, StoredRowsAreDecodedAndTheRestIsTransparent)
{
    const byte row0[] = { 0x82, 10, 20, 30, 0xC1 };
    const byte row1[] = { 0xC2, 0x01, 40, 50, 60 };
    const byte* rows[] = { row0, row1 };
    // Two stored rows for a size of 3 x 4, with the hot spot at 2, 1. The runs of both rows add up
    // to the width of 3, so neither needs an end code.
    ImageListEntry entry = { rows, 2, 0, 3, 4, 2, 1 };
    Image img(entry);
    ASSERT_EQ(img.GetSize(), Size(3, 4));
    EXPECT_EQ(img.GetHotSpot(), Point(2, 1));
    EXPECT_EQ(img[0][0], Opaque(10, 20, 30));
    EXPECT_EQ(img[0][1], Opaque(10, 20, 30));
    EXPECT_EQ(img[0][2], Clear);
    EXPECT_EQ(img[1][1], Clear);
    EXPECT_EQ(img[1][2], Opaque(40, 50, 60));
    for (int y = 2; y < 4; y++)
        for (int x = 0; x < 3; x++)
            EXPECT_EQ(img[y][x], Clear) << x << ", " << y;
}

TEST(ImageListEntry, AnEntryWithoutPixelsGivesTheEmptyImage)
{
    // A zero width, a zero height and a negative width; the row table is null in each, so there is
    // nothing to decode from.
    const ImageListEntry cases[] = { { nullptr, 0, 0, 0, 5, 0, 0 }, { nullptr, 0, 0, 5, 0, 0, 0 },
                                     { nullptr, 0, 0, -3, 5, 0, 0 } };
    for (const ImageListEntry& e : cases)
        EXPECT_TRUE(Image(e).IsEmpty()) << e.cx << " x " << e.cy;
}

TEST(ImageListEntry, MoreStoredRowsThanTheHeightAreNotRead)
{
    const byte row[] = { 0x81, 1, 2, 3 };
    // Two rows are stored for a height of 1; decoding the second would read through the null
    // pointer.
    const byte* rows[] = { row, nullptr };
    ImageListEntry entry = { rows, 2, 0, 1, 1, 0, 0 };
    Image img(entry);
    ASSERT_EQ(img.GetSize(), Size(1, 1));
    EXPECT_EQ(img[0][0], Opaque(1, 2, 3));
}
