/*
 * Tests the PNG encoder and reader in two ways. Some images are encoded and decoded again, then
 * compared pixel for pixel; other files are put together chunk by chunk, so that the header,
 * palette, key colour or resolution under test is known exactly. Most reader tests attach a
 * PNGRaster to a StringStream and fetch rows or the whole image from it; the stream is declared
 * first and so outlives the raster that reads from it. The remaining tests cover row order, a
 * raster with nothing attached, and files on disk.
 */
#include "draw/Premultiply.h"
#include "draw/plugin/png/Png.h"

#include "PngTestSupport.h"
#include "RasterTestSupport.h"

#include <climits>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Entry i sits at the centre of a colour cell of its own (red cell i / 8, blue cell i % 16, green cell
// 3i % 64), so a palette lookup maps each entry's colour back to the entry.
Pixel SpreadEntry(int i)
{
    // Red carries bits 3 to 7 of i and blue bits 0 to 3, so these two alone tell all 256 entries
    // apart. Entry 9 gives red 1 * 255 / 31 = 8, green 27 * 255 / 63 = 109 and blue 17 * 9 = 153.
    return Opaque((i >> 3) * 255 / 31, (3 * i % 64) * 255 / 63, 17 * (i % 16));
}

// Two bytes for each pixel, the index and then its alpha. It has static storage because the raster
// is given its address.
const PixelLayout indexAlpha = [] {
    PixelLayout l;
    l.type = 4;
    return l;
}();

// Index and alpha pairs over the spread palette, with paletteSize entries of its own; every seventh
// pixel transparent when mask is set.
struct PaletteSource : TestRaster {
    PaletteSource(Size size, int entries, bool mask) : TestRaster(size, &indexAlpha)
    {
        // All 256 entries are filled whatever the entry count is; the rows below stay under that
        // count.
        for (int i = 0; i < 256; i++)
            Palette()[i] = SpreadEntry(i);
        paletteSize = entries;
        for (int y = 0; y < size.cy; y++)
            for (int x = 0; x < size.cx; x++) {
                int i = y * size.cx + x;
                // The modulo keeps each index inside the entries the encoder can hold. With 16
                // entries, pixel (2, 1) has i = 39 and gets (195 + 1) % 16 = 4.
                RawRow(y)[2 * x] = byte((i * 5 + y) % entries);
                // Alpha is only 0 or 255, so a masked source never has partial alpha. Rows 37 wide
                // shift the pattern, since 37 is not a multiple of 7.
                RawRow(y)[2 * x + 1] = mask && i % 7 == 3 ? 0 : 255;
            }
    }
};

String Encode(PNGEncoder& e, Raster& r)
{
    return e.EncodeToString(r);
}

Image Decode(const String& png)
{
    return StreamRaster::ReadImageString(png);
}

TEST(PngRoundTrip, PalettedImagesOfEveryDepthKeepTheirColoursAndTransparency)
{
    struct Case { int bits; int kind; };
    const Case cases[] = {
        { 1, IMAGE_OPAQUE }, { 2, IMAGE_OPAQUE }, { 4, IMAGE_OPAQUE }, { 8, IMAGE_OPAQUE },
        { 2, IMAGE_MASK }, { 4, IMAGE_MASK }, { 8, IMAGE_MASK },
    };
    for (const Case& c : cases)
        for (bool interlace : { false, true }) {
            std::string what = std::to_string(c.bits) + " bits, kind " + std::to_string(c.kind) +
                               (interlace ? ", interlaced" : "");
            PNGEncoder e(c.bits, c.kind, interlace);
            // The colour count comes from the encoder itself, so no colour has to be merged and
            // the comparison can be exact. At 37 pixels a row of 1, 2 or 4 bits ends inside a
            // byte, and 11 rows leave the last 8 x 8 interlace block incomplete.
            PaletteSource src(Size(37, 11), e.PaletteSize(), c.kind == IMAGE_MASK);
            Image original = src.WholeImage();
            Image back = Decode(Encode(e, src));
            ASSERT_EQ(back.GetSize(), Size(37, 11)) << what;
            EXPECT_TRUE(back == original) << what;
            EXPECT_EQ(back.GetAlphaKind(), c.kind) << what;
        }
}

// Every partial alpha, straight channels of every kind.
Image AlphaImage()
{
    return MakeImage(64, 9, [](int x, int y) {
        // Row 0 has alpha 0 throughout and row 8 has 255. Rows 1 to 7 run through x * 4 + y, which
        // reaches every value from 1 to 254; at x = 63 the sum passes 255 from row 4 on and wraps
        // to 0 to 3.
        Pixel straight{ byte(x * 4), byte(255 - x * 3), byte(y * 28), byte(y == 0 ? 0 : y == 8 ? 255 : x * 4 + y) };
        Pixel p;
        PremultiplyPixels(&p, &straight, 1);
        return p;
    });
}

TEST(PngRoundTrip, RgbAndRgbaImagesComeBackThroughStraightAlpha)
{
    Image opaque = MakeImage(23, 5, [](int x, int y) { return Opaque(x * 11, y * 50, x ^ y); });
    Image alpha = AlphaImage();
    // The file holds straight channels: what comes back is the unmultiplied image premultiplied again.
    PixelBuffer expected(alpha.GetSize());
    // The way through straight channels loses low bits, so the source itself can't be the expected
    // image. With alpha 3, a premultiplied 2 unmultiplies to 21845 * 2 >> 8 = 170, which
    // premultiplies to 170 * 3 >> 8 = 1.
    UnpremultiplyPixels(expected, alpha, alpha.GetPixelCount());
    PremultiplyPixels(expected, expected, alpha.GetPixelCount());
    Image alphaBack(expected);
    for (bool interlace : { false, true }) {
        PNGEncoder rgb(24, IMAGE_OPAQUE, interlace);
        Image back = Decode(rgb.EncodeToString(opaque));
        EXPECT_TRUE(back == opaque) << interlace;
        PNGEncoder rgba(32, IMAGE_ALPHA, interlace);
        EXPECT_TRUE(Decode(rgba.EncodeToString(alpha)) == alphaBack) << interlace;
    }
}

TEST(PngRoundTrip, PhysicalSizeTravelsThroughPhys)
{
    // 96 dpi is 3779.5 pixels per metre. Reading 3780 gives 599 dots, as a later test shows, so
    // the 600 expected here depends on the written value being rounded down: 3779 gives 600.08,
    // truncated to 600.
    PixelBuffer b(96, 48);
    b.SetPhysicalSize(Size(600, 300));       // 96 dpi
    b.SetHotSpot(Point(3, 4));
    Image img(b);
    PNGEncoder e;
    Image back = Decode(e.EncodeToString(img));
    EXPECT_EQ(back.GetPhysicalSize(), Size(600, 300));
    // PNG has no place for a hot spot, so the one set above does not come back.
    EXPECT_EQ(back.GetHotSpot(), Point(0, 0));
    // Without dots the resolution written is 0, which the reader ignores.
    PixelBuffer none(5, 5);
    EXPECT_EQ(Decode(e.EncodeToString(Image(none))).GetPhysicalSize(), Size(0, 0));
}

TEST(PngRead, PropertiesLayoutAndPaletteFollowTheHeader)
{
    // The bits expected are the header's depth per channel, so rgb 8 expects 8 and not 24. The
    // layout describes the rows as delivered: 16-bit images have the layouts of 8-bit ones,
    // because their low bytes are dropped.
    struct Case {
        const char* what;
        String      png;
        int         bits, kind, layout;
    };
    const String greyRow = Bytes({ 0x12, 0x34, 0xAB, 0xCD });
    const Case cases[] = {
        { "grey 1", PngFile({ PngIhdr(3, 1, 1, 0), PngIdat(Bytes({ 0xA0 }), 1) }), 1, IMAGE_OPAQUE, 0x80 },
        { "grey 4", PngFile({ PngIhdr(3, 1, 4, 0), PngIdat(Bytes({ 0x1F, 0x80 }), 2) }), 4, IMAGE_OPAQUE, 0x82 },
        { "grey 16", PngFile({ PngIhdr(2, 1, 16, 0), PngIdat(greyRow, 4) }), 16, IMAGE_OPAQUE, 3 },
        { "grey alpha 8", PngFile({ PngIhdr(2, 1, 8, 4), PngIdat(greyRow, 4) }), 8, IMAGE_ALPHA, 4 },
        { "rgb 8", PngFile({ PngIhdr(1, 1, 8, 2), PngIdat(Bytes({ 1, 2, 3 }), 3) }), 8, IMAGE_OPAQUE, 6 },
        { "rgba 16", PngFile({ PngIhdr(1, 1, 16, 6), PngIdat(Bytes({ 1, 2, 3, 4, 5, 6, 7, 8 }), 8) }), 16,
          IMAGE_ALPHA, 8 },
        { "palette 2 with tRNS", PngFile({ PngIhdr(2, 1, 2, 3), PngChunk("PLTE", Bytes({ 255, 0, 0, 0, 255, 0 })),
                                           PngChunk("tRNS", Bytes({ 128 })), PngIdat(Bytes({ 0x40 }), 1) }),
          2, IMAGE_MASK, 0x81 },
    };
    for (const Case& c : cases) {
        StringStream s(c.png);
        PNGRaster r;
        ASSERT_TRUE(r.Attach(s)) << c.what;
        Raster::Properties p = r.GetProperties();
        EXPECT_EQ(p.bitsPerPixel, c.bits) << c.what;
        // The count follows from the depth and not from PLTE: the 2-bit case has two palette
        // entries in its file and still reports 4.
        EXPECT_EQ(p.colorCount, c.bits < 8 ? 1 << c.bits : 0) << c.what;
        EXPECT_EQ(p.kind, c.kind) << c.what;
        // Stops the test before the next line would go through a null pointer.
        ASSERT_NE(r.PixelLayoutOf(), nullptr);
        EXPECT_EQ(r.PixelLayoutOf()->type, c.layout) << c.what;
        EXPECT_FALSE(r.WholeImage().IsEmpty()) << c.what;
    }
}

TEST(PngRead, SixteenBitChannelsAreStrippedToTheirHighBytes)
{
    // Grey 0x1234 and 0xABCD: indexes 0x12 and 0xAB into a ramp of 256 levels.
    Image grey = Decode(PngFile({ PngIhdr(2, 1, 16, 0), PngIdat(Bytes({ 0x12, 0x34, 0xAB, 0xCD }), 4) }));
    ASSERT_EQ(grey.GetSize(), Size(2, 1));
    EXPECT_EQ(grey[0][0], Opaque(0x12, 0x12, 0x12));
    EXPECT_EQ(grey[0][1], Opaque(0xAB, 0xAB, 0xAB));
    // RGBA 16: straight (0x80, 0x40, 0xFF, 0x80) premultiplied.
    Image rgba = Decode(PngFile({ PngIhdr(1, 1, 16, 6), PngIdat(Bytes({ 0x80, 1, 0x40, 2, 0xFF, 3, 0x80, 4 }), 8) }));
    ASSERT_EQ(rgba.GetSize(), Size(1, 1));
    // Pixel lists blue first. The multiplier for alpha 128 is 129, so blue is 255 * 129 >> 8 =
    // 128, green 64 * 129 >> 8 = 32 and red 128 * 129 >> 8 = 64. The low bytes 1 to 4 in the file
    // would show if the wrong half were taken.
    EXPECT_EQ(rgba[0][0], (Pixel{ 128, 32, 64, 128 }));
}

TEST(PngRead, APaletteTransparencyTableGivesPremultipliedEntries)
{
    // The transparency table is one entry shorter than the palette: entry 2 has no alpha of its
    // own and must come out opaque.
    String png = PngFile({ PngIhdr(3, 1, 8, 3), PngChunk("PLTE", Bytes({ 200, 100, 50, 10, 20, 30, 1, 2, 3 })),
                           PngChunk("tRNS", Bytes({ 128, 0 })), PngIdat(Bytes({ 0, 1, 2 }), 3) });
    StringStream s(png);
    PNGRaster r;
    ASSERT_TRUE(r.Attach(s));
    const Pixel* palette = r.PaletteData();
    // PLTE stores red first and Pixel blue first, hence the reversed order. The values come to 25,
    // 50 and 100.
    EXPECT_EQ(palette[0], (Pixel{ byte(50 * 129 >> 8), byte(100 * 129 >> 8), byte(200 * 129 >> 8), 128 }));
    EXPECT_EQ(palette[1], ZeroPixel());
    EXPECT_EQ(palette[2], Opaque(1, 2, 3));
    EXPECT_EQ(palette[3], ZeroPixel());        // beyond the file's palette
    EXPECT_EQ(palette[255], ZeroPixel());
    // A palette with transparency reports IMAGE_MASK from the header data, even with an alpha of
    // 128 in entry 0.
    EXPECT_EQ(r.GetProperties().kind, IMAGE_MASK);
}

TEST(PngRead, PhysOfPixelsPerMetreBecomesDotsTruncatedAndHeldToTheIntRange)
{
    struct Case { int width; unsigned xres, yres; int unit; Size dots; };
    // Dots are pixels * 600 / (resolution * 0.0254). 96 pixels at 3780 per metre give 599.9 and 48
    // give 299.96, both cut down. In the last case only the width passes INT_MAX and is held
    // there, while the height keeps its own value.
    const Case cases[] = {
        { 96, 3780, 3780, 1, Size(599, 299) },         // 96 x 48 pixels at 96.012 dpi
        { 96, 3780, 0, 1, Size(0, 0) },                // a zero resolution: not given
        { 96, 3780, 3780, 0, Size(0, 0) },             // no unit: an aspect ratio only
        { 100000, 1, 1, 1, Size(INT_MAX, 1133858) },   // 2.36e9 dots across
    };
    for (const Case& c : cases) {
        String phys = Be32(c.xres) + Be32(c.yres) + Bytes({ c.unit });
        // One bit per pixel, rounded up to whole bytes, keeps the widest case small: 12500 bytes a
        // row for 100000 pixels.
        int rowBytes = (c.width + 7) / 8;
        String png = PngFile({ PngIhdr(c.width, 48, 1, 0), PngChunk("pHYs", phys), PngIdat(Zeros(rowBytes * 48), rowBytes) });
        Image img = Decode(png);
        ASSERT_EQ(img.GetSize(), Size(c.width, 48)) << c.xres;
        EXPECT_EQ(img.GetPhysicalSize(), c.dots) << c.xres;
    }
}

TEST(PngRead, KeyColoursOfGreyAndRgbImagesBecomeTransparent)
{
    struct Case {
        const char* what;
        String      png;
        Pixel       first, second;
    };
    // tRNS holds each key channel in two bytes, high byte first, whatever the depth. In the grey 2
    // case 0x90 holds the levels 2 and 1: the first equals the key, and the second shows as 1 *
    // 255 / 3 = 85.
    const Case cases[] = {
        { "grey 8", PngFile({ PngIhdr(2, 1, 8, 0), PngChunk("tRNS", Bytes({ 0, 100 })), PngIdat(Bytes({ 100, 101 }), 2) }),
          ZeroPixel(), Opaque(101, 101, 101) },
        { "grey 2", PngFile({ PngIhdr(2, 1, 2, 0), PngChunk("tRNS", Bytes({ 0, 2 })), PngIdat(Bytes({ 0x90 }), 1) }),
          ZeroPixel(), Opaque(85, 85, 85) },
        // The key is compared with all 16 bits: the second pixel shares its high byte.
        { "grey 16", PngFile({ PngIhdr(2, 1, 16, 0), PngChunk("tRNS", Bytes({ 0x12, 0x34 })),
                               PngIdat(Bytes({ 0x12, 0x34, 0x12, 0x99 }), 4) }),
          ZeroPixel(), Opaque(0x12, 0x12, 0x12) },
        { "rgb 8", PngFile({ PngIhdr(2, 1, 8, 2), PngChunk("tRNS", Bytes({ 0, 10, 0, 20, 0, 30 })),
                             PngIdat(Bytes({ 10, 20, 30, 10, 20, 31 }), 6) }),
          ZeroPixel(), Opaque(10, 20, 31) },
    };
    for (const Case& c : cases) {
        StringStream s(c.png);
        PNGRaster r;
        ASSERT_TRUE(r.Attach(s)) << c.what;
        EXPECT_EQ(r.GetProperties().kind, IMAGE_MASK) << c.what;
        Image img = r.WholeImage();
        ASSERT_EQ(img.GetSize(), Size(2, 1)) << c.what;
        EXPECT_EQ(img[0][0], c.first) << c.what;
        EXPECT_EQ(img[0][1], c.second) << c.what;
        EXPECT_EQ(img.GetAlphaKind(), IMAGE_MASK) << c.what;
    }
}

// An opaque image whose row y is recognisable: every pixel (y, 2y, 3y).
Image RowImage(int cx, int cy)
{
    return MakeImage(cx, cy, [](int, int y) { return Opaque(y, 2 * y, 3 * y); });
}

TEST(PngRaster, ARowBeforeTheLastOneReadStartsDecodingAgain)
{
    PNGEncoder e(24, IMAGE_OPAQUE, false);
    String png = e.EncodeToString(RowImage(9, 20));
    StringStream s(png);
    PNGRaster r;
    ASSERT_TRUE(r.Attach(s));
    // 5 after 10 and 0 after 19 go back, which sequential decoding can only serve from the start;
    // the second 5 repeats a row, and 10, 19 and 18 skip forward over unread ones.
    const int order[] = { 10, 5, 5, 19, 0, 18, 19 };
    for (int y : order) {
        Raster::Row row = r.FetchRow(y);
        EXPECT_EQ(row.Pixels()[8], Opaque(y, 2 * y, 3 * y)) << y;
    }
    EXPECT_FALSE(r.HasFailed());
}

TEST(PngRaster, AnInterlacedImageIsDecodedOnceOnTheFirstFetch)
{
    PNGEncoder e(32, IMAGE_ALPHA, true);
    String png = e.EncodeToString(RowImage(9, 20));
    StringStream s(png);
    PNGRaster r;
    ASSERT_TRUE(r.Attach(s));
    EXPECT_EQ(r.FetchRow(7).Pixels()[0], Opaque(7, 14, 21));
    // In an interlaced file the seven passes together make up the rows, so the first fetch has to
    // read them all. A stream position that stays put afterwards proves that later fetches, in any
    // order, come from memory.
    int64 after = s.GetPos();
    const int order[] = { 3, 19, 0, 7 };
    for (int y : order)
        EXPECT_EQ(r.FetchRow(y).Pixels()[4], Opaque(y, 2 * y, 3 * y)) << y;
    EXPECT_EQ(s.GetPos(), after);
}

TEST(PngRaster, RowsOutsideTheImageAreZeroRows)
{
    PNGEncoder e;
    String png = e.EncodeToString(RowImage(4, 3));
    StringStream s(png);
    PNGRaster r;
    ASSERT_TRUE(r.Attach(s));
    for (int y : { -1, 3, 1000 }) {
        Raster::Row row = r.FetchRow(y);
        const Pixel* p = row.Pixels();
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(p[x], ZeroPixel()) << y;
    }
    // Requests outside the image must not disturb the reader: a real row is still decoded
    // correctly after them.
    EXPECT_EQ(r.FetchRow(2).Pixels()[0], Opaque(2, 4, 6));
}

TEST(PngRaster, BeforePrepareThereIsNothing)
{
    PNGRaster r;
    // With no stream attached the queries must still answer: a zero size, 24 bits, null pointers
    // and the failed state, instead of a crash.
    EXPECT_EQ(r.GetSize(), Size(0, 0));
    EXPECT_EQ(r.GetProperties().bitsPerPixel, 24);
    EXPECT_EQ(r.PaletteData(), nullptr);
    EXPECT_EQ(r.PixelLayoutOf(), nullptr);
    EXPECT_TRUE(r.HasFailed());
    EXPECT_TRUE(r.WholeImage().IsEmpty());
}

TEST(PngRaster, ACopyInMemoryKeepsTheWholePalette)
{
    // The PNG raster reports no palette size of its own; its rows index 200 entries.
    PNGEncoder e(8, IMAGE_OPAQUE, false);
    PaletteSource src(Size(40, 5), 256, false);
    String png = e.EncodeToString(src);
    StringStream s(png);
    PNGRaster r;
    ASSERT_TRUE(r.Attach(s));
    MemoryRaster m;
    m.LoadFrom(r);
    // Type 3 is one index byte per pixel, so the copy kept indexes and depends on its palette. The
    // indexes reach 251 (pixel 50: 250 + 1), so a palette cut short would change the colours
    // compared below.
    EXPECT_EQ(m.PixelLayoutOf()->type, 3);
    EXPECT_TRUE(m.WholeImage() == src.WholeImage());
}

TEST(PngFormat, IsRegisteredForLoadingAnyImage)
{
    PNGEncoder e;
    Image img = RowImage(3, 3);
    EXPECT_TRUE(StreamRaster::ReadImageString(e.EncodeToString(img)) == img);
    // Data that no format accepts, and no data at all, give an empty image and not an error.
    EXPECT_TRUE(StreamRaster::ReadImageString("GIF89a not a png").IsEmpty());
    EXPECT_TRUE(StreamRaster::ReadImageString(String()).IsEmpty());
}

TEST(PngFile, EncodeToFileAndReadImageFile)
{
    ScratchFolder folder;
    Image img = AlphaImage();
    // A 24-bit file drops the alpha of this image, so the checks below compare size and kind but
    // not pixels.
    PNGEncoder e(24, IMAGE_OPAQUE, false);
    String path = folder.File("a.png");
    EXPECT_TRUE(e.EncodeToFile(path, img));
    Image back = StreamRaster::ReadImageFile(path);
    EXPECT_EQ(back.GetSize(), img.GetSize());
    EXPECT_EQ(back.GetAlphaKind(), IMAGE_OPAQUE);
    PNGRaster r;
    EXPECT_EQ(r.DecodeFile(path).GetSize(), img.GetSize());
    // Missing folders are not created; the encoder reports the failure through its result.
    EXPECT_FALSE(e.EncodeToFile(folder.File("missing\\folder\\b.png"), img));
    EXPECT_FALSE(e.EncodeToFile("Z:\\no\\such\\folder\\c.png", img));
}

}
