/*
 * Tests the encoders that take pixel rows one at a time. ImageEncoder gathers them into an Image,
 * while RasterEncoder converts each row to the layout chosen in Begin and hands the raw bytes to
 * PutRawRow. RecordingEncoder keeps those bytes and their addresses, which shows both what was
 * converted and whether a row was passed on without copying. An encoder is started with its size
 * before rows are put; the last tests run the stream encoders from images and rasters.
 */
#include "draw/RasterEncoder.h"
#include "draw/plugin/png/Png.h"

#include "RasterTestSupport.h"
#include "services/MemStream.h"

#include <climits>

using namespace Jov;
using namespace JovTest;

namespace {

// Records the raw rows it is given, in a layout and with a palette size of the test's choice.
struct RecordingEncoder : RasterEncoder {
    // The tests set this, the layout and the transparent index before Start, because Begin passes
    // them on before the first row arrives.
    int                           paletteSize = 0;
    PixelLayout                   layout;
    int                           transparentIndex = -1;
    // Kept only to compare addresses; the bytes are copied into rows, as the pointer need not stay
    // valid after the call.
    std::vector<const byte*>      pointers;
    std::vector<std::vector<byte>> rows;

    RecordingEncoder() { layout.SetPremultipliedRgba(); }

    int  PaletteSize() override { return paletteSize; }
    void Begin(Size) override
    {
        SetLayout(layout);
        SetTransparentIndex(transparentIndex);
    }
    void PutRawRow(const byte* row) override
    {
        pointers.push_back(row);
        // The length follows the layout and not the pixel size: 5 pixels of 2 bits take 2 bytes.
        int n = GetLayout().RowBytes(GetSize().cx);
        rows.emplace_back(row, row + n);
    }
};

TEST(ImageEncoder, RowsFilledInPlaceAreNotCopied)
{
    ImageEncoder e;
    e.Start(3, 4);
    std::vector<Pixel*> rows;
    for (int y = 0; y < 4; y++) {
        Pixel* row = e.CurrentRow();
        rows.push_back(row);
        for (int x = 0; x < 3; x++)
            row[x] = Opaque(x, y, 7);
        e.PutCurrentRow();
    }
    Image img = e;
    ASSERT_EQ(img.GetSize(), Size(3, 4));
    // Equal addresses show that the image took over the very memory the caller filled.
    for (int y = 0; y < 4; y++)
        EXPECT_EQ(img[y], rows[y]);
    EXPECT_EQ(img[3][2], Opaque(2, 3, 7));
    EXPECT_TRUE(Image(e).IsEmpty());            // handed over once
}

TEST(ImageEncoder, RowsOfTheCallersOwnAreCopiedAndExtraRowsDropped)
{
    ImageEncoder e;
    e.Start(Size(2, 2));
    const Pixel a[] = { Opaque(1, 1, 1), Opaque(2, 2, 2) };
    const Pixel b[] = { Opaque(3, 3, 3), Opaque(4, 4, 4) };
    e.PutRow(a);
    e.PutRow(b);
    // A third row for an image of two: it must be dropped without overwriting the first, which the
    // check on img[0] would show.
    e.PutRow(a);
    Image img = e;
    EXPECT_EQ(img[0][1], a[1]);
    EXPECT_EQ(img[1][0], b[0]);
}

TEST(ImageEncoder, ASizeThatCannotBecomeAnImageGivesTheEmptyOne)
{
    ImageEncoder e;
    // 2.5e9 pixels are more than an int can count. The caller still gets a row to write into, so
    // it needs no check of its own, and only the finished image is empty.
    e.Start(Size(50000, 50000));
    EXPECT_NE(e.CurrentRow(), nullptr);
    e.PutCurrentRow();
    EXPECT_TRUE(Image(e).IsEmpty());
    ImageEncoder none;
    none.Start(0, 5);
    EXPECT_TRUE(Image(none).IsEmpty());
}

TEST(RasterEncoder, ThePixelLayoutPassesTheCallersRowUnchanged)
{
    RecordingEncoder e;
    e.Start(2, 1);
    const Pixel row[] = { Opaque(1, 2, 3), Opaque(4, 5, 6) };
    e.PutRow(row);
    ASSERT_EQ(e.pointers.size(), 1u);
    // The default layout is that of Pixel itself, so the caller's own row must arrive, not a
    // converted copy.
    EXPECT_EQ(e.pointers[0], reinterpret_cast<const byte*>(row));
}

TEST(RasterEncoder, OtherLayoutsConvertThroughThePaletteLookup)
{
    RecordingEncoder e;
    e.paletteSize = 4;
    // Type 0x81 packs 2 bits per pixel, which matches the palette of 4 entries.
    e.layout.type = 0x81;
    const Pixel palette[] = { Opaque(0, 0, 0), Opaque(255, 0, 0), Opaque(0, 255, 0), Opaque(255, 255, 255) };
    e.Start(Size(5, 1), palette);
    const Pixel row[] = { Opaque(250, 10, 0), Opaque(240, 250, 240), Opaque(5, 5, 5), Opaque(0, 200, 30), Opaque(255, 0, 0) };
    e.PutRow(row);
    ASSERT_EQ(e.rows.size(), 1u);
    // Indexes 1, 3, 0, 2, 1, first in the high bits.
    EXPECT_EQ(e.rows[0], (std::vector<byte>{ 0x72, 0x40 }));
    EXPECT_NE(e.pointers[0], reinterpret_cast<const byte*>(row));
}

TEST(RasterEncoder, ATransparentIndexTakesLowAlphaAndNothingElse)
{
    // Without a lookup 8 bits index by grey level, so white alone would reach index 255.
    RecordingEncoder e;
    e.paletteSize = 255;
    e.layout.type = 3;
    e.transparentIndex = 255;
    e.Start(4, 1);
    // White would fall on 255, which is reserved, and moves to 254. Alpha 127 takes the
    // transparent index and alpha 128 keeps its level, so the limit lies between them.
    const Pixel row[] = { Opaque(255, 255, 255), Pixel{ 100, 100, 100, 127 }, Pixel{ 128, 128, 128, 128 }, Opaque(0, 0, 0) };
    e.PutRow(row);
    EXPECT_EQ(e.rows[0], (std::vector<byte>{ 254, 255, 128, 0 }));
}

TEST(RasterEncoder, GreyPaletteIsARampInAllFourBytes)
{
    RecordingEncoder e;
    e.paletteSize = 4;
    const Pixel* p = e.GreyPalette();
    const byte levels[] = { 0, 85, 170, 255 };
    // The steps are i * 255 / 3. Alpha follows the ramp as well, so these entries are not opaque
    // colours.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(p[i], (Pixel{ levels[i], levels[i], levels[i], levels[i] }));
    EXPECT_EQ(p[4], ZeroPixel());
    // Once a palette exists it is what GreyPalette gives.
    RecordingEncoder set;
    set.paletteSize = 2;
    const Pixel two[] = { Opaque(9, 8, 7), Opaque(1, 2, 3) };
    set.SetPaletteFrom(two);
    EXPECT_EQ(set.GreyPalette()[1], two[1]);
}

TEST(RasterEncoder, APaletteFromARasterIsItsOwnWhenTheSizeMatchesElseBuilt)
{
    PixelLayout eight;
    eight.type = 3;
    TestRaster src(Size(2, 1), &eight);
    src.Palette()[0] = Opaque(10, 20, 30);
    src.Palette()[1] = Opaque(200, 100, 0);
    // No pixel uses this entry. It tells the two ways apart: a palette taken over whole contains
    // it, one built from the rows does not.
    src.Palette()[2] = Opaque(1, 1, 1);
    src.RawRow(0)[1] = 1;
    src.paletteSize = 3;
    RecordingEncoder own;
    own.paletteSize = 3;
    own.SetPaletteFrom(src);
    EXPECT_EQ(own.GreyPalette()[2], Opaque(1, 1, 1));
    // Two entries wanted: built from the two colours the rows hold, in cell units.
    RecordingEncoder built;
    built.paletteSize = 2;
    built.SetPaletteFrom(src);
    const Pixel* p = built.GreyPalette();
    // Only the difference between the entries is checked, as the built colours need not equal the
    // source's exactly.
    EXPECT_NE(p[0], p[1]);
    EXPECT_NE(p[0], Opaque(1, 1, 1));
    EXPECT_NE(p[1], Opaque(1, 1, 1));
}

TEST(StreamRasterEncoder, EncodesToStringsAndFiles)
{
    Image img = MakeImage(6, 5, [](int x, int y) { return Opaque(x * 40, y * 50, 9); });
    PNGEncoder e;
    String png = e.EncodeToString(img);
    EXPECT_TRUE(StreamRaster::ReadImageString(png) == img);
    ImageRaster raster(img);
    // The same encoder is used again, through a raster this time, and must give the same bytes.
    EXPECT_EQ(e.EncodeToString(raster), png);
    EXPECT_TRUE(e.EncodeToString(Image()).IsEmpty());
    ScratchFolder folder;
    EXPECT_TRUE(e.EncodeToFile(folder.File("x.png"), raster));
    EXPECT_EQ(LoadFileText(folder.File("x.png")), png);
    EXPECT_FALSE(e.EncodeToFile(folder.File("no\\such\\x.png"), raster));
}

TEST(StreamRasterEncoder, TakesDotsAndHotSpotFromTheRaster)
{
    struct DotsEncoder : StreamRasterEncoder {
        Size  dots;
        Point hot;
        int   rows = 0;
        // The values are read inside Begin because a format writes its header there: dots and hot
        // spot must be known before the first row.
        void Begin(Size) override { dots = GetDots(); hot = GetHotSpot(); }
        void PutRawRow(const byte*) override { rows++; }
    };
    PixelBuffer b(4, 3);
    b.SetPhysicalSize(Size(40, 30));
    b.SetHotSpot(Point(2, 1));
    DotsEncoder e;
    StringStream s;
    e.Encode(s, Image(b));
    EXPECT_EQ(e.dots, Size(40, 30));
    EXPECT_EQ(e.hot, Point(2, 1));
    EXPECT_EQ(e.rows, 3);
}

}
