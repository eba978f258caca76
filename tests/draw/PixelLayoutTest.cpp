/*
 * Checks that rows of raw bytes turn into Pixel rows and back under the PixelLayout types. Two
 * tables drive much of it: indexCases feeds the palette read and the lookup write, directCases the
 * read and write of layouts that hold colours in their bytes, so an entry in either must be true
 * in both directions. Small helpers build a layout from a bare type or by calling one setter
 * through a member pointer. Other tests cover alpha handling, the mask arithmetic, the setters and
 * the size tables.
 */
#include "draw/Palette.h"
#include "draw/PixelLayout.h"

#include "RasterTestSupport.h"

#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// Entry i is recognisable by its bytes: b = i, g = i + 1, r = 255 - i.
const Pixel* IndexPalette()
{
    // Static, so the returned pointer stays valid after the call. Green wraps at the end: entry
    // 255 has g = 0.
    static Pixel palette[256];
    for (int i = 0; i < 256; i++)
        palette[i] = Pixel{ byte(i), byte(i + 1), byte(255 - i), 255 };
    return palette;
}

// Sets the type alone; the channel positions stay those of a default PixelLayout.
PixelLayout Layout(int type)
{
    PixelLayout l;
    l.type = type;
    return l;
}

// The two overloads differ in how many masks the setter takes, so the member pointer passed in
// picks between them.
PixelLayout With(void (PixelLayout::*set)(dword, dword, dword), dword r, dword g, dword b)
{
    PixelLayout l;
    (l.*set)(r, g, b);
    return l;
}

PixelLayout With(void (PixelLayout::*set)(dword, dword, dword, dword), dword r, dword g, dword b, dword a)
{
    PixelLayout l;
    (l.*set)(r, g, b, a);
    return l;
}

struct IndexCase {
    int                 type;
    std::vector<byte>   raw;
    std::vector<int>    indexes;
};

// Bit 0x80 of the type reverses the order of pixels within a byte. 0xE4 is 11 10 01 00 in two-bit
// groups: type 0x01 reads it from the low end as 0, 1, 2, 3, type 0x81 from the high end as 3, 2,
// 1, 0.
const IndexCase indexCases[] = {
    // 10 one-bit pixels: 8 from the first byte, 2 from the second, from bit 0 up or from bit 7 down.
    { 0x00, { 0x05, 0x02 }, { 1, 0, 1, 0, 0, 0, 0, 0, 0, 1 } },
    { 0x80, { 0x05, 0x40 }, { 0, 0, 0, 0, 0, 1, 0, 1, 0, 1 } },
    { 0x80, { 0xA0, 0x80 }, { 1, 0, 1, 0, 0, 0, 0, 0, 1, 0 } },
    { 0x01, { 0xE4, 0x02 }, { 0, 1, 2, 3, 2 } },
    { 0x81, { 0xE4, 0x80 }, { 3, 2, 1, 0, 2 } },
    { 0x02, { 0x21, 0x0F }, { 1, 2, 15 } },
    { 0x82, { 0x21, 0xF0 }, { 2, 1, 15 } },
    { 0x03, { 0, 7, 200, 255 }, { 0, 7, 200, 255 } },
};

TEST(PixelLayout, PaletteIndexesReadInEitherBitOrder)
{
    const Pixel* palette = IndexPalette();
    for (const IndexCase& c : indexCases) {
        std::vector<Pixel> out(c.indexes.size());
        Layout(c.type).ReadRow(out.data(), c.raw.data(), int(out.size()), palette);
        for (size_t i = 0; i < out.size(); i++)
            EXPECT_EQ(out[i], palette[c.indexes[i]]) << "type " << c.type << " pixel " << i;
    }
}

TEST(PixelLayout, PaletteIndexesWriteBackThroughALookupInEitherBitOrder)
{
    // Every cell's entry is its own low byte, which green and blue choose: the pixels carry their index.
    PaletteLookup lookup;
    for (int cell = 0; cell < PaletteLookup::CELLS; cell++)
        lookup.entries[cell] = byte(cell);
    for (const IndexCase& c : indexCases) {
        std::vector<Pixel> pixels;
        // Opaque takes red, green, blue here. Index 200 becomes green (200 & 63) << 2 = 32 and
        // blue (200 >> 6) << 4 = 48, which choose a cell whose low byte is 200 again.
        for (int index : c.indexes)
            pixels.push_back(Opaque(0, (index & 63) << 2, (index >> 6) << 4));
        // The 0xEE filling would show in the comparison if the unused bits of a last byte were
        // kept; they have to be written as 0, as in the table.
        std::vector<byte> raw(c.raw.size(), 0xEE);
        Layout(c.type).WriteRow(raw.data(), pixels.data(), int(pixels.size()), &lookup);
        EXPECT_EQ(raw, c.raw) << "type " << c.type;
    }
}

// One and two bits are cut from green alone, four and eight bits come from the weighted grey. The
// second pixel tells them apart: green 0x7F gives 0 in one bit although red and blue are full, yet
// its grey is 179, whose top four bits are 11.
TEST(PixelLayout, PaletteIndexesWithoutALookupComeFromGreenOrGrey)
{
    // Greys (77 r + 151 g + 28 b) >> 8: 75, 179, 255, 81.
    const Pixel pixels[] = { Opaque(0, 0x80, 0), Opaque(255, 0x7F, 255), Opaque(255, 255, 255), Opaque(100, 50, 200) };
    struct Case { int type; std::vector<byte> raw; };
    const Case cases[] = {
        { 0x80, { 0xA0 } },                 // the top bit of green: 1, 0, 1, 0
        { 0x81, { 0x9C } },                 // the top two bits of green: 2, 1, 3, 0
        { 0x82, { 0x4B, 0xF5 } },           // the top four bits of the grey: 4, 11, 15, 5
        { 0x03, { 75, 179, 255, 81 } },     // the grey
    };
    for (const Case& c : cases) {
        std::vector<byte> raw(c.raw.size(), 0xEE);
        Layout(c.type).WriteRow(raw.data(), pixels, 4, nullptr);
        EXPECT_EQ(raw, c.raw) << "type " << c.type;
    }
}

// One pixel as raw bytes and as a premultiplied Pixel. New values must survive both directions
// without loss.
struct DirectCase {
    const char*       what;
    PixelLayout       layout;
    std::vector<byte> raw;
    Pixel             pixel;
};

// A 16-bit channel is shifted up with its low bits left 0, so full red in 0xF800 reads as 0xF8 and
// full green in 0x07E0 as 0xFC, not 255. In the straight cases red 255 at alpha 128 becomes 128 in
// the Pixel.
const DirectCase directCases[] = {
    { "565 little-endian red", With(&PixelLayout::Set16, 0xF800, 0x07E0, 0x001F), { 0x00, 0xF8 }, Opaque(0xF8, 0, 0) },
    { "565 little-endian blue", With(&PixelLayout::Set16, 0xF800, 0x07E0, 0x001F), { 0x1F, 0x00 }, Opaque(0, 0, 0xF8) },
    { "565 big-endian green", With(&PixelLayout::Set16BigEndian, 0xF800, 0x07E0, 0x001F), { 0x07, 0xE0 }, Opaque(0, 0xFC, 0) },
    { "555 little-endian", With(&PixelLayout::Set16, 0x7C00, 0x03E0, 0x001F), { 0x1F, 0x7C }, Opaque(0xF8, 0, 0xF8) },
    { "24 bits, b g r", With(&PixelLayout::Set24, 0xFF0000, 0xFF00, 0xFF), { 1, 2, 3 }, Opaque(3, 2, 1) },
    { "24 bits big-endian, r g b", With(&PixelLayout::Set24BigEndian, 0xFF0000, 0xFF00, 0xFF), { 1, 2, 3 }, Opaque(1, 2, 3) },
    { "32 bits, no alpha", With(&PixelLayout::Set32, 0xFF0000, 0xFF00, 0xFF, 0), { 1, 2, 3, 0 }, Opaque(3, 2, 1) },
    { "32 bits, no alpha, r g b", With(&PixelLayout::Set32, 0xFF, 0xFF00, 0xFF0000, 0), { 1, 2, 3, 0 }, Opaque(1, 2, 3) },
    { "32 bits straight", PixelLayout(), { 0, 0, 255, 128 }, Pixel{ 0, 0, 128, 128 } },
    { "32 bits straight big-endian", With(&PixelLayout::Set32StraightBigEndian, 0xFF0000, 0xFF00, 0xFF, 0xFF000000),
      { 128, 255, 0, 0 }, Pixel{ 0, 0, 128, 128 } },
    { "32 bits premultiplied", With(&PixelLayout::Set32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), { 1, 2, 3, 4 },
      Pixel{ 1, 2, 3, 4 } },
    { "32 bits premultiplied, r g b a", With(&PixelLayout::Set32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), { 1, 2, 3, 4 },
      Pixel{ 3, 2, 1, 4 } },
    { "32 bits premultiplied big-endian", With(&PixelLayout::Set32BigEndian, 0xFF0000, 0xFF00, 0xFF, 0xFF000000),
      { 4, 3, 2, 1 }, Pixel{ 1, 2, 3, 4 } },
};

TEST(PixelLayout, DirectLayoutsReadTheirBytes)
{
    for (const DirectCase& c : directCases) {
        Pixel out[2] = { ZeroPixel(), Pixel{ 9, 9, 9, 9 } };
        c.layout.ReadRow(out, c.raw.data(), 1, nullptr);
        EXPECT_EQ(out[0], c.pixel) << c.what;
        EXPECT_EQ(out[1], (Pixel{ 9, 9, 9, 9 })) << c.what << ": a pixel past the count was written";
    }
}

TEST(PixelLayout, DirectLayoutsWriteTheBytesTheyRead)
{
    for (const DirectCase& c : directCases) {
        std::vector<byte> raw(c.raw.size() + 1, 0);
        c.layout.WriteRow(raw.data(), &c.pixel, 1, nullptr);
        std::vector<byte> expected = c.raw;
        // Layouts without alpha leave their fourth byte alone.
        if (c.layout.type == 7)
            expected[3] = 0;
        expected.push_back(0);
        EXPECT_EQ(raw, expected) << c.what;
    }
}

TEST(PixelLayout, IndexAlphaPairsReadPremultipliedAndAreNeverWritten)
{
    const Pixel* palette = IndexPalette();
    // Each pair is an index, then an alpha. Alpha 128 scales by 129 / 256, so palette[200], with b
    // 200, g 201, r 55, reads as 100, 101, 27; alpha 0 gives the zero pixel whatever entry 7
    // holds.
    const byte raw[] = { 3, 255, 200, 128, 7, 0 };
    Pixel out[3];
    Layout(4).ReadRow(out, raw, 3, palette);
    EXPECT_EQ(out[0], palette[3]);
    Pixel half = palette[200];
    EXPECT_EQ(out[1], (Pixel{ byte(half.b * 129 >> 8), byte(half.g * 129 >> 8), byte(half.r * 129 >> 8), 128 }));
    EXPECT_EQ(out[2], ZeroPixel());
    byte written[6] = { 1, 2, 3, 4, 5, 6 };
    Layout(4).WriteRow(written, out, 3, nullptr);
    EXPECT_EQ(written[0], 1);
    EXPECT_EQ(written[5], 6);
}

TEST(PixelLayout, StraightAlphaWritesUnmultipliedAndCapsAtFullChannel)
{
    // 128 over alpha 128 comes to 256 through the reciprocal table: white, not black.
    const Pixel pixels[] = { Pixel{ 128, 64, 0, 128 }, Pixel{ 10, 20, 30, 0 }, Pixel{ 1, 2, 3, 255 } };
    // Uninitialised, so the writer has to store all twelve bytes, the four zeros of the alpha 0
    // pixel included. In the first pixel 64 over alpha 128 doubles to 128.
    byte raw[12];
    PixelLayout().WriteRow(raw, pixels, 3, nullptr);
    const byte expected[] = { 255, 128, 0, 128, 0, 0, 0, 0, 1, 2, 3, 255 };
    EXPECT_EQ(0, memcmp(raw, expected, 12));
}

TEST(PixelLayout, TheIdentityLayoutCopiesRowsBothWays)
{
    PixelLayout l;
    l.SetPremultipliedRgba();
    EXPECT_TRUE(l.IsPixelIdentity());
    const Pixel pixels[] = { Pixel{ 1, 2, 3, 4 }, Pixel{ 50, 60, 70, 80 } };
    byte raw[8];
    l.WriteRow(raw, pixels, 2, nullptr);
    EXPECT_EQ(0, memcmp(raw, pixels, 8));
    Pixel back[2];
    l.ReadRow(back, raw, 2, nullptr);
    EXPECT_EQ(back[1], pixels[1]);
}

// MaskShift is the left shift that brings a mask's top bit to bit 15: 0x07E0 ends at bit 10, so 5.
// It is 0 for an empty mask and for one reaching past 16 bits. MaskBytePosition numbers the byte
// that a full 8-bit mask covers, from 0 at the low end, and gives 0 for masks such as 0xF000 that
// are not one whole byte.
TEST(PixelLayout, MaskHelpers)
{
    struct Case { dword mask; int shift; int position; };
    const Case cases[] = {
        { 0x001F, 11, 0 }, { 0xF800, 0, 0 }, { 0x07E0, 5, 0 }, { 0x03E0, 6, 0 }, { 0x0001, 15, 0 },
        { 0, 0, 0 }, { 0x10000, 0, 0 }, { 0x0000FF00, 0, 1 }, { 0x00FF0000, 0, 2 }, { 0xFF000000, 0, 3 },
        { 0x000000FF, 8, 0 }, { 0x0000F000, 0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskShift(c.mask), c.shift) << std::hex << c.mask;
        EXPECT_EQ(MaskBytePosition(c.mask), c.position) << std::hex << c.mask;
    }
}

// The channel fields hold shifts in 16-bit layouts but byte offsets in 24 and 32 bits. Big-endian
// byte layouts mirror the offset: red mask 0xFF0000 is byte 2, which becomes 2 - 2 = 0 of three
// bytes and 3 - 2 = 1 of four. The 16-bit layout marks its type with 0x80 instead.
TEST(PixelLayout, SettersChooseTypeAndPositions)
{
    struct Case { const char* what; PixelLayout l; int type; int r, g, b, a; };
    const Case cases[] = {
        { "default", PixelLayout(), 8, 2, 1, 0, 3 },
        { "16", With(&PixelLayout::Set16, 0xF800, 0x07E0, 0x001F), 5, 0, 5, 11, 3 },
        { "16 big-endian", With(&PixelLayout::Set16BigEndian, 0xF800, 0x07E0, 0x001F), 0x85, 0, 5, 11, 3 },
        { "24", With(&PixelLayout::Set24, 0xFF0000, 0xFF00, 0xFF), 6, 2, 1, 0, 3 },
        { "24 big-endian", With(&PixelLayout::Set24BigEndian, 0xFF0000, 0xFF00, 0xFF), 6, 0, 1, 2, 3 },
        { "32 with alpha", With(&PixelLayout::Set32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), 9, 0, 1, 2, 3 },
        { "32 without alpha", With(&PixelLayout::Set32, 0xFF, 0xFF00, 0xFF0000, 0), 7, 0, 1, 2, 3 },
        { "32 big-endian", With(&PixelLayout::Set32BigEndian, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), 9, 1, 2, 3, 0 },
        { "32 straight", With(&PixelLayout::Set32Straight, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), 8, 2, 1, 0, 3 },
        { "32 straight big-endian", With(&PixelLayout::Set32StraightBigEndian, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), 8,
          3, 2, 1, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.l.type, c.type) << c.what;
        EXPECT_EQ(c.l.red, c.r) << c.what;
        EXPECT_EQ(c.l.green, c.g) << c.what;
        EXPECT_EQ(c.l.blue, c.b) << c.what;
        EXPECT_EQ(c.l.alpha, c.a) << c.what;
    }
}

// Row sizes round up to whole bytes and no further: ten two-bit pixels are 20 bits or 3 bytes, ten
// 24-bit pixels exactly 30 bytes. Type 4 counts 256 colours but reports no palette entries.
TEST(PixelLayout, TablesByType)
{
    struct Case { int type; int bits; int colors; int palette; int rowBytesOf10; };
    const Case cases[] = {
        { 0x00, 1, 2, 2, 2 },        { 0x80, 1, 2, 2, 2 },       { 0x01, 2, 4, 4, 3 },
        { 0x02, 4, 16, 16, 5 },      { 0x03, 8, 256, 256, 10 },  { 0x04, 16, 256, 0, 20 },
        { 0x85, 16, 65536, 0, 20 },  { 0x06, 24, 16777216, 0, 30 }, { 0x07, 32, 16777216, 0, 40 },
        { 0x08, 32, 16777216, 0, 40 }, { 0x09, 32, 16777216, 0, 40 },
    };
    for (const Case& c : cases) {
        PixelLayout l = Layout(c.type);
        EXPECT_EQ(l.BitsPerPixel(), c.bits) << c.type;
        EXPECT_EQ(l.ColorCount(), c.colors) << c.type;
        EXPECT_EQ(l.PaletteCount(), c.palette) << c.type;
        EXPECT_EQ(l.RowBytes(10), c.rowBytesOf10) << c.type;
        EXPECT_EQ(l.HasStraightAlpha(), c.type == 8) << c.type;
    }
}

}
