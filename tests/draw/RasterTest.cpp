/*
 * Checks how the rows of a Raster become Images: extraction of a part or the whole, the copy a
 * MemoryRaster keeps, and the choice of a StreamRaster format by content. The fixtures make
 * results readable: a pixel that holds its own position shows where it was taken from, and fetch
 * counts show whether work stopped early or never began. Extraction, gates and size limits are
 * tested on plain rows, then raw paletted rows go through MemoryRaster, and streams come last. The
 * registry tests share acceptedAt, which OkFormat sets in Prepare and a test resets before it
 * relies on it.
 */
#include "draw/StreamRaster.h"

#include "RasterTestSupport.h"
#include "services/MemStream.h"

#include <climits>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// 16 x 16 pixels, each telling its position: b = x, g = y.
struct PositionRaster : TestRaster {
    PositionRaster() : TestRaster(Size(16, 16))
    {
        // The coordinates fit a byte and alpha is 255, so no two pixels are alike and none can be
        // taken for an empty one.
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                PixelRow(y)[x] = Pixel{ byte(x), byte(y), 0, 255 };
        properties.hotSpot = Point(8, 8);
        // Ten dots a pixel across and twenty down: unequal, so an exchange of the axes would show
        // in the size of a part.
        properties.dots = Size(160, 320);
    }
};

TEST(RasterExtract, RectanglesAreClampedAndSpotsAndDotsFollow)
{
    // got is the clamped rectangle in source coordinates and dots its share of the whole: the
    // second case keeps 12 columns and 3 rows, so 160 * 12 / 16 = 120 and 320 * 3 / 16 = 60.
    struct Case { int x, y, cx, cy; Rect got; Size dots; };
    const Case cases[] = {
        { -10, -10, 20, 20, Rect(0, 0, 10, 10), Size(100, 200) },     // 10/16 of the dots, spot unmoved
        { 4, 5, 100, 3, Rect(4, 5, 16, 8), Size(120, 60) },
        { 0, 0, 16, 16, Rect(0, 0, 16, 16), Size(160, 320) },
        { 5, 5, INT_MAX, INT_MAX, Rect(5, 5, 16, 16), Size(110, 220) }, // the end does not wrap
        { 20, 0, 5, 5, Rect(16, 0, 16, 5), Size() },                   // outside: empty
        { 3, 3, 0, 6, Rect(3, 3, 3, 9), Size() },
        { 3, 3, -4, 6, Rect(3, 3, 3, 9), Size() },
    };
    for (const Case& c : cases) {
        // A new raster for each case starts its fetch count at zero.
        PositionRaster r;
        Image img = r.ExtractImage(c.x, c.y, c.cx, c.cy);
        Size size = c.got.GetSize();
        std::string what = std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.cx);
        // Clamping may bring one side to zero and not the other, as in Rect(16, 0, 16, 5). Either
        // is enough for an empty image, which has no pixel to index below.
        if (size.cx == 0 || size.cy == 0) {
            EXPECT_TRUE(img.IsEmpty()) << what;
            continue;
        }
        ASSERT_EQ(img.GetSize(), size) << what;
        EXPECT_EQ(img[0][0], (Pixel{ byte(c.got.left), byte(c.got.top), 0, 255 })) << what;
        // right and bottom are exclusive, so the last pixel of the first case is the one at 9, 9.
        EXPECT_EQ(img[size.cy - 1][size.cx - 1], (Pixel{ byte(c.got.right - 1), byte(c.got.bottom - 1), 0, 255 }));
        // The spot is relative to the part: 8, 8 becomes 4, 3 when the part starts at 4, 5. The
        // clamped corner counts, so a start at -10 moves nothing.
        EXPECT_EQ(img.GetHotSpot(), Point(8 - c.got.left, 8 - c.got.top)) << what;
        EXPECT_EQ(img.GetPhysicalSize(), c.dots) << what;
        EXPECT_EQ(r.fetches, size.cy) << what;
    }
}

TEST(RasterExtract, TheProgressGateIsAskedBeforeEachRowAndStopsTheExtraction)
{
    std::vector<std::pair<int, int>> calls;
    PositionRaster whole;
    EXPECT_EQ(whole.WholeImage(Recording(calls)).GetSize(), Size(16, 16));
    ASSERT_EQ(calls.size(), 16u);
    EXPECT_EQ(calls[0], std::make_pair(0, 16));
    EXPECT_EQ(calls[15], std::make_pair(15, 16));

    // RecordingGate compares the size of this vector with stopAt, so entries left from the run
    // before would count as calls and stop the next one too early.
    calls.clear();
    PositionRaster first;
    EXPECT_TRUE(first.WholeImage(Recording(calls, 0)).IsEmpty());
    EXPECT_EQ(first.fetches, 0);

    calls.clear();
    PositionRaster later;
    // The calls with 0, 1 and 2 rows done let it go on; the fourth finds four entries, more than
    // 3, and stops it. The total is the 8 rows of the part, not the 16 of the raster.
    EXPECT_TRUE(later.ExtractImage(0, 4, 16, 8, Recording(calls, 3)).IsEmpty());
    EXPECT_EQ(later.fetches, 3);
    EXPECT_EQ(calls.back(), std::make_pair(3, 8));
}

TEST(RasterExtract, ARasterThatFailsGivesTheEmptyImage)
{
    PositionRaster r;
    // The raster reports failure from the fetch of row 12 on. The whole image gets that far; the
    // part below takes rows 0 to 3 and must not be affected.
    r.failAfterRow = 12;
    EXPECT_TRUE(r.WholeImage().IsEmpty());
    PositionRaster before;
    before.failAfterRow = 12;
    EXPECT_EQ(before.ExtractImage(0, 0, 16, 4).GetSize(), Size(16, 4));
}

// Declares any size and counts the rows asked of it.
struct DeclaredSizeRaster : Raster {
    Size size;
    int  fetches = 0;
    // Only four pixels stand behind each declared row, so an extraction that does run must stay
    // within columns 0 to 3.
    Pixel row[4] = {};

    explicit DeclaredSizeRaster(Size s) : size(s) {}
    Size GetSize() override { return size; }
    Row  FetchRow(int) override { fetches++; return Row(row, reinterpret_cast<const byte*>(row)); }
};

TEST(RasterExtract, AnImageThatWouldPassTwoGigabytesIsNotAllocated)
{
    // At 4 bytes a pixel 23171 x 23171 takes 2147580964 bytes, just past INT_MAX. The size of
    // INT_MAX x 2 would wrap in 32-bit arithmetic, and a negative side is refused as well.
    const Size sizes[] = { Size(1000000, 1000000), Size(INT_MAX, 2), Size(23171, 23171), Size(-5, 10) };
    for (Size s : sizes) {
        DeclaredSizeRaster r(s);
        EXPECT_TRUE(r.WholeImage().IsEmpty()) << s.cx << " x " << s.cy;
        // The refusal has to come before the first row, since FetchRow would hand out one far
        // shorter than the declared width.
        EXPECT_EQ(r.fetches, 0);
    }
    // 23170 x 23170 pixels take just under 2 GB: only a part of it is extracted here.
    DeclaredSizeRaster fits(Size(23170, 23170));
    EXPECT_EQ(fits.ExtractImage(0, 0, 4, 3).GetSize(), Size(4, 3));
}

TEST(ImageRaster, RowsAreTheImagesOwnAndPropertiesComeFromIt)
{
    PixelBuffer b(3, 2);
    b[1][2] = Pixel{ 10, 20, 30, 40 };
    b.SetHotSpot(Point(1, 1));
    b.SetPhysicalSize(Size(30, 20));
    Image img(b);
    ImageRaster r(img);
    EXPECT_EQ(r.GetSize(), Size(3, 2));
    Raster::Row row = r.FetchRow(1);
    // Equal addresses, not just equal values: the row is a view of the image's memory, without
    // copy or conversion, and is valid only as long as that memory.
    EXPECT_EQ(row.Pixels(), img[1]);
    EXPECT_EQ(row.GetRawData(), reinterpret_cast<const byte*>(img[1]));
    Raster::Properties p = r.GetProperties();
    EXPECT_EQ(p.bitsPerPixel, 32);
    EXPECT_EQ(p.colorCount, 16777216);
    EXPECT_EQ(p.dots, Size(30, 20));
    EXPECT_EQ(p.hotSpot, Point(1, 1));
    EXPECT_EQ(p.kind, IMAGE_ALPHA);
    EXPECT_EQ(r.PixelLayoutOf(), nullptr);
    EXPECT_TRUE(r.WholeImage() == img);
}

TEST(Raster, DefaultsDescribeOnePageOfPremultipliedPixels)
{
    PositionRaster r;
    // A Properties left as constructed says 24 bits and opaque, while Raster::GetProperties
    // answers 32 bits with alpha. A raster that returns a Properties of its own, as TestRaster
    // does, gets the constructed values unless it sets them.
    Raster::Properties constructed;
    EXPECT_EQ(constructed.bitsPerPixel, 24);
    EXPECT_EQ(constructed.kind, IMAGE_OPAQUE);
    DeclaredSizeRaster d(Size(7, 3));
    Raster::Properties p = d.Raster::GetProperties();
    EXPECT_EQ(p.bitsPerPixel, 32);
    EXPECT_EQ(p.colorCount, 16777216);
    EXPECT_EQ(p.kind, IMAGE_ALPHA);
    EXPECT_EQ(d.GetPageCount(), 1);
    EXPECT_EQ(d.GetPageRect(0), Rect(0, 0, 7, 3));
    EXPECT_TRUE(d.Prepare());
    EXPECT_FALSE(d.HasFailed());
    EXPECT_EQ(d.PaletteData(), nullptr);
}

// TestRaster copies the layout, so PixelLayoutOf points into the raster and not at this constant.
const PixelLayout fourBits = [] {
    PixelLayout l;
    l.type = 0x82;
    return l;
}();

// A 4-bit paletted raster whose palette has two entries by its own count, but whose rows use more.
struct PalettedRaster : TestRaster {
    PalettedRaster() : TestRaster(Size(5, 2), &fourBits)
    {
        // Sixteen distinct entries, as many as 4 bits can name, so a wrong index shows as a wrong
        // colour.
        for (int i = 0; i < 16; i++)
            Palette()[i] = Opaque(i * 16, 255 - i, 7);
        paletteSize = 2;
        // Two pixels a byte, the high half first: this row holds the indexes 0, 1, 9, 15 and 14,
        // and its last half byte is unused.
        const byte row0[] = { 0x01, 0x9F, 0xE0 };
        const byte row1[] = { 0x23, 0x45, 0x60 };
        memcpy(RawRow(0), row0, 3);
        memcpy(RawRow(1), row1, 3);
        properties.dots = Size(5, 6);
    }
};

TEST(MemoryRaster, KeepsRawRowsInTheSourceLayoutWithTheWholePalette)
{
    PalettedRaster src;
    MemoryRaster m;
    m.LoadFrom(src);
    EXPECT_EQ(m.GetSize(), Size(5, 2));
    ASSERT_NE(m.PixelLayoutOf(), nullptr);
    EXPECT_EQ(m.PixelLayoutOf()->type, 0x82);
    EXPECT_EQ(m.PaletteSize(), 2);
    EXPECT_EQ(m.GetProperties().dots, Size(5, 6));
    // Five pixels of 4 bits need 3 bytes, kept in rows of 4, and there are two rows.
    EXPECT_EQ(m.DataLength(), 2 * 4 * 1);
    Raster::Row row = m.FetchRow(0);
    EXPECT_EQ(0, memcmp(row.GetRawData(), src.RawRow(0), 3));
    // Indexes beyond the source's own count still find their entries.
    const Pixel* p = row.Pixels();
    EXPECT_EQ(p[2], src.Palette()[9]);
    EXPECT_EQ(p[3], src.Palette()[15]);
    EXPECT_EQ(p[4], src.Palette()[14]);
    // This also covers row 1, whose indexes 2 to 6 all lie beyond the palette size of 2.
    EXPECT_TRUE(m.WholeImage() == src.WholeImage());
    EXPECT_FALSE(m.HasFailed());
}

TEST(MemoryRaster, KeepsPixelRowsOfARasterWithoutALayout)
{
    PositionRaster src;
    MemoryRaster m;
    m.LoadFrom(src);
    EXPECT_EQ(m.PixelLayoutOf(), nullptr);
    EXPECT_EQ(m.PaletteData(), nullptr);
    EXPECT_EQ(m.DataLength(), 16 * 4 * 16);
    EXPECT_EQ(m.FetchRow(3).Pixels()[5], (Pixel{ 5, 3, 0, 255 }));
    EXPECT_EQ(m.GetProperties().hotSpot, Point(8, 8));
}

TEST(MemoryRaster, ASourceThatFailsLeavesTheCopyFailed)
{
    PositionRaster src;
    src.failAfterRow = 10;
    MemoryRaster m;
    // The failure shows only at row 10, in the middle of the copy; the rows copied by then must
    // not be given out as an image.
    m.LoadFrom(src);
    EXPECT_TRUE(m.HasFailed());
    EXPECT_TRUE(m.WholeImage().IsEmpty());
    DeclaredSizeRaster huge(Size(100000, 100000));
    m.LoadFrom(huge);
    EXPECT_TRUE(m.HasFailed());
    EXPECT_EQ(huge.fetches, 0);
}

// Formats for the registry tests: one reads three bytes, marks the stream failed and refuses; the
// other accepts data starting with "OK" and notes where it started.
int64 acceptedAt = -1;

struct RefusingFormat : StreamRaster {
    bool Prepare() override
    {
        // Three bytes read and an error set are the two traces a refusal can leave in the stream,
        // and both have to be undone before another format looks at it.
        byte b[3];
        GetStream().GetBytes(b, 3);
        GetStream().SetError();
        return false;
    }
    Size GetSize() override { return Size(0, 0); }
    Row  FetchRow(int) override { return Row(); }
};

struct OkFormat : StreamRaster {
    Pixel pixel = Opaque(1, 2, 3);
    bool Prepare() override
    {
        acceptedAt = GetStream().GetPos();
        // IsError comes first, so an error left by another format makes this one refuse even good
        // data. A first byte other than O ends the check without reading the second.
        return !GetStream().IsError() && GetStream().GetByte() == 'O' && GetStream().GetByte() == 'K';
    }
    Size GetSize() override { return Size(1, 1); }
    Row  FetchRow(int) override { return Row(&pixel, reinterpret_cast<const byte*>(&pixel)); }
};

// Replaces the registry for one test and puts the real one back.
class FormatRegistry : public testing::Test {
protected:
    void SetUp() override
    {
        // Formats() gives the registry itself, so it must be saved before Clear empties it.
        saved_ = Vector<StreamRaster::Factory>(StreamRaster::Formats(), 0);
        StreamRaster::Formats().Clear();
    }
    // googletest calls this even when an ASSERT ends the test body early, so the tests that follow
    // get the real formats back.
    void TearDown() override { StreamRaster::Formats() = saved_; }

private:
    Vector<StreamRaster::Factory> saved_;
};

TEST_F(FormatRegistry, ARefusingFormatLeavesTheStreamWhereItWas)
{
    StreamRaster::Register<RefusingFormat>();
    StreamRaster::Register<OkFormat>();
    StringStream s(String("xyzOK"));
    // Three reads put the stream at 3, on the O: a refusal must take it back to there and not to
    // 0.
    s.GetByte();
    s.GetByte();
    s.GetByte();
    acceptedAt = -1;
    StreamRaster* r = StreamRaster::OpenByContent(s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(acceptedAt, 3);
    EXPECT_FALSE(r->HasFailed());
    // The raster that OpenByContent returns belongs to the caller.
    delete r;

    StringStream again(String("xyzOK"));
    Image img = StreamRaster::ReadImage(again);
    EXPECT_TRUE(img.IsEmpty());       // "xyz" is not "OK": both refuse
    EXPECT_EQ(again.GetPos(), 0);
    EXPECT_FALSE(again.IsError());
    EXPECT_EQ(StreamRaster::ReadImageString("OK").GetSize(), Size(1, 1));
}

TEST_F(FormatRegistry, AnEmptyRegistryReadsNothing)
{
    StringStream s(String("OK"));
    // OkFormat would accept this data, but SetUp has cleared whatever other tests registered.
    EXPECT_EQ(StreamRaster::OpenByContent(s), nullptr);
    EXPECT_TRUE(StreamRaster::ReadImage(s).IsEmpty());
    EXPECT_TRUE(StreamRaster::ReadImageString("OK").IsEmpty());
    EXPECT_TRUE(StreamRaster::ReadImageFile("Z:\\no\\such\\file.png").IsEmpty());
}

TEST(StreamRaster, DecodeOfAKnownFormat)
{
    OkFormat ok;
    EXPECT_EQ(ok.DecodeString("OK").GetSize(), Size(1, 1));
    OkFormat refuses;
    EXPECT_TRUE(refuses.DecodeString("NO").IsEmpty());
    EXPECT_TRUE(refuses.HasFailed());
    OkFormat missing;
    EXPECT_TRUE(missing.DecodeFile("Z:\\no\\such\\file.png").IsEmpty());
    // With no stream attached and no decoding tried, the raster already counts as failed.
    OkFormat unattached;
    EXPECT_TRUE(unattached.HasFailed());
}

}
