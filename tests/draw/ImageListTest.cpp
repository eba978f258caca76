/*
 * Builds compressed blocks of image records in memory and checks how they are unpacked, both
 * directly and through an ImageList. A record is a 13-byte header followed by four bytes a pixel,
 * and a tag in the red channel tells afterwards which record an image came from. Asked for an
 * index, a list finds the block that covers it, inflates that block into a cache outside the list,
 * and keeps the finished image until Reset. Some tests therefore watch this cache and its
 * inflation counter, which carry over from one test to the next.
 */
#include "draw/ImageList.h"
#include "draw/ImageListInternal.h"

#include "services/Compress.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// Appends the low 16 bits of v, low byte first: 300 (0x12C) becomes 0x2C, 0x01.
void PutWord(String& s, int v)
{
    s.AppendChar(v & 0xFF);
    s.AppendChar(v >> 8 & 0xFF);
}

// One zero byte and six 16-bit words, 13 bytes in all. Used alone it makes a record whose pixels
// are missing, or one that needs none because a side is zero.
String Header(int cx, int cy, Point hot = Point(0, 0), Point second = Point(0, 0))
{
    String s;
    s.AppendChar(0);
    for (int v : { cx, cy, hot.x, hot.y, second.x, second.y })
        PutWord(s, v);
    return s;
}

// A record whose pixel (x, y) has R = tag, G = x, B = y, A = 255.
String Record(int tag, int cx, int cy, Point hot = Point(0, 0), Point second = Point(0, 0))
{
    String s = Header(cx, cy, hot, second);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            s.AppendChar(tag);
            s.AppendChar(x);
            s.AppendChar(y);
            s.AppendChar(255);
        }
    return s;
}

// A Pixel lists blue first while a record stores red first, so Tagged(7, 2, 1) is { 1, 2, 7, 255
// }. Tag and coordinates must stay below 256 to survive the cast.
Pixel Tagged(int tag, int x, int y)
{
    return Pixel{ byte(y), byte(x), byte(tag), 255 };
}

const byte* Bytes(const String& s)
{
    return reinterpret_cast<const byte*>(s.Begin());
}

// The tag of an image made by Record (its red), -1 for the empty image.
int Tag(const Image& img)
{
    return img.IsEmpty() ? -1 : img[0][0].r;
}

const char* const names[] = { "zero", "one", "two", "three", "four", "five" };

// Three blocks of 2, 1 and 3 images, tagged with their index.
struct ThreeBlocks {
    // The list is given raw pointers into these strings, so they are declared before it: members
    // are destroyed in reverse order, and the list goes first.
    String block0 = ZlibCompress(Record(0, 2, 1) + Record(1, 1, 2));
    String block1 = ZlibCompress(Record(2, 3, 3, Point(1, 2), Point(2, 1)));
    String block2 = ZlibCompress(Record(3, 1, 1) + Record(4, 2, 2) + Record(5, 4, 1));
    ImageList list{ nullptr, names, 6 };

    ThreeBlocks()
    {
        // The order of the calls sets the indexes: 0 and 1 here, then 2, then 3 to 5.
        list.AddBlock(Bytes(block0), block0.GetLength(), 2);
        list.AddBlock(Bytes(block1), block1.GetLength(), 1);
        list.AddBlock(Bytes(block2), block2.GetLength(), 3);
    }
};

}

TEST(ImageListBlock, RecordsGiveImagesWithTheirSizesSpotsAndPixels)
{
    Vector<Image> images = UnpackImageListBlock(ZlibCompress(Record(7, 3, 2, Point(2, 1), Point(1, 0)) +
                                                             Record(8, 1, 1)));
    ASSERT_EQ(images.GetCount(), 2);
    EXPECT_EQ(images[0].GetSize(), Size(3, 2));
    EXPECT_EQ(images[0].GetHotSpot(), Point(2, 1));
    EXPECT_EQ(images[0].GetSecondSpot(), Point(1, 0));
    // Pixels are addressed row first, so [1][2] is x = 2, y = 1.
    EXPECT_EQ(images[0][1][2], Tagged(7, 2, 1));
    EXPECT_EQ(images[1][0][0], Tagged(8, 0, 0));
}

TEST(ImageListBlock, SpotsAreReadUnsigned)
{
    // Read as signed 16-bit numbers, these would come out as -1 and -32768.
    Vector<Image> images = UnpackImageListBlock(ZlibCompress(Record(1, 1, 1, Point(0xFFFF, 0x8000))));
    ASSERT_EQ(images.GetCount(), 1);
    EXPECT_EQ(images[0].GetHotSpot(), Point(65535, 32768));
}

TEST(ImageListBlock, ARecordCutShortEndsTheBlockAndIsDropped)
{
    // The records take 13 + 16 and 13 + 12 bytes, 54 together. Cutting at 13 + 16 + 12 leaves 12
    // of the second header's 13 bytes.
    String two = Record(1, 2, 2) + Record(2, 3, 1);
    struct { const char* what; String data; int images; } cases[] = {
        { "complete", two, 2 },
        { "one pixel byte short", two.Mid(0, two.GetLength() - 1), 1 },
        { "only a part of the second header", two.Mid(0, 13 + 16 + 12), 1 },
        { "a header without its pixels", Record(1, 2, 2) + Header(5, 5), 1 },
        { "nothing", String(), 0 },
        // Two 16-bit sides make 17 GB of pixels, or 2^32 bytes for sides of 32768: neither may wrap
        // around an int into a small count.
        { "the largest sides", Record(1, 1, 1) + Header(65535, 65535) + String('x', 64), 1 },
        { "sides whose byte count is 2^32", Record(1, 1, 1) + Header(32768, 32768) + String('x', 64), 1 },
    };
    for (auto& c : cases) {
        Vector<Image> images = UnpackImageListBlock(ZlibCompress(c.data));
        EXPECT_EQ(images.GetCount(), c.images) << c.what;
        // A record cut short must be missing from the result, not stand in it as an empty image.
        for (const Image& img : images)
            EXPECT_FALSE(img.IsEmpty()) << c.what;
    }
}

TEST(ImageListBlock, ARecordWithASideOfZeroKeepsItsPlaceAsTheEmptyImage)
{
    // A side of zero means no pixel bytes, so the next record starts right after the header. The
    // empty image holds index 0, otherwise the later images would move down by one.
    Vector<Image> images = UnpackImageListBlock(ZlibCompress(Header(0, 7) + Record(5, 1, 1)));
    ASSERT_EQ(images.GetCount(), 2);
    EXPECT_TRUE(images[0].IsEmpty());
    EXPECT_EQ(Tag(images[1]), 5);
}

TEST(ImageListBlock, DamagedStreamsGiveTheRecordsThatInflated)
{
    String data;
    for (int i = 0; i < 40; i++)
        data << Record(i, 8, 8);
    String z = ZlibCompress(data);
    EXPECT_EQ(UnpackImageListBlock(z).GetCount(), 40);
    // How many records half a stream yields depends on the compressor, so only a loss is checked.
    EXPECT_LT(UnpackImageListBlock(z.Mid(0, z.GetLength() / 2)).GetCount(), 40);
    EXPECT_EQ(UnpackImageListBlock(String("not zlib at all")).GetCount(), 0);
    EXPECT_EQ(UnpackImageListBlock(String()).GetCount(), 0);
}

TEST(ImageList, GetFindsTheImageInItsBlock)
{
    ThreeBlocks t;
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(Tag(t.list.Get(i)), i);
    Image two = t.list.Get(2);
    EXPECT_EQ(two.GetSize(), Size(3, 3));
    EXPECT_EQ(two.GetHotSpot(), Point(1, 2));
    EXPECT_EQ(two.GetSecondSpot(), Point(2, 1));
    EXPECT_EQ(two[2][1], Tagged(2, 1, 2));
}

TEST(ImageList, IndexesOutsideTheListGiveTheEmptyImage)
{
    ThreeBlocks t;
    for (int i : { -1, 6, 1000 })
        EXPECT_TRUE(t.list.Get(i).IsEmpty()) << i;
}

TEST(ImageList, ABlockWithFewerRecordsThanItsCountGivesEmptyImagesForTheRest)
{
    // Two records are stored but four are announced below. The next block starts at index 4, by
    // the announced count, so the shortfall does not shift its image to index 2.
    String block = ZlibCompress(Record(0, 1, 1) + Record(1, 1, 1));
    String last = ZlibCompress(Record(4, 1, 1));
    ImageList list(nullptr, names, 5);
    list.AddBlock(Bytes(block), block.GetLength(), 4);
    list.AddBlock(Bytes(last), last.GetLength(), 1);
    const int tags[] = { 0, 1, -1, -1, 4 };
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Tag(list.Get(i)), tags[i]) << i;
}

TEST(ImageList, ImagesBeyondTheBlocksAreEmpty)
{
    String block = ZlibCompress(Record(0, 1, 1));
    ImageList list(nullptr, names, 3);
    list.AddBlock(Bytes(block), block.GetLength(), 1);
    EXPECT_EQ(Tag(list.Get(0)), 0);
    EXPECT_TRUE(list.Get(1).IsEmpty());
    // With neither entries nor blocks, a valid index still gives the empty image.
    ImageList nothing(nullptr, names, 2);
    EXPECT_TRUE(nothing.Get(0).IsEmpty());
}

TEST(ImageList, NamesGiveTheIndexes)
{
    ThreeBlocks t;
    EXPECT_EQ(t.list.GetCount(), 6);
    EXPECT_EQ(t.list.Find("three"), 3);
    EXPECT_EQ(t.list.Find("zero"), 0);
    EXPECT_EQ(t.list.Find("six"), -1);
    EXPECT_EQ(t.list.Find(""), -1);
    EXPECT_EQ(t.list.GetName(5), "five");
    EXPECT_EQ(t.list.GetName(6), "");
}

TEST(ImageList, SetReplacesAnImageUntilReset)
{
    ThreeBlocks t;
    Image first = t.list.Get(1);
    PixelBuffer b(2, 2);
    Image mine(b);
    t.list.Set(1, mine);
    EXPECT_TRUE(t.list.Get(1).SharesData(mine));
    // Index 4 has not been read yet, so this replaces an image that was never decoded, unlike
    // index 1 above.
    t.list.Set(4, mine);
    EXPECT_TRUE(t.list.Get(4).SharesData(mine));
    // Indexes outside the list are ignored.
    t.list.Set(6, mine);
    t.list.Set(-1, mine);
    t.list.Reset();
    EXPECT_EQ(Tag(t.list.Get(1)), 1);
    EXPECT_TRUE(t.list.Get(1) == first);
    EXPECT_EQ(Tag(t.list.Get(4)), 4);
}

TEST(ImageList, AnImageIsDecodedOnceAndThenShared)
{
    ThreeBlocks t;
    Image a = t.list.Get(3);
    // With the block cache empty, decoding again would make new pixel data. Sharing shows that the
    // list itself kept the image.
    ClearDecodedBlockCache();
    EXPECT_TRUE(t.list.Get(3).SharesData(a));
}

TEST(ImageList, PremultipliesStraightPixelsOnceWhenAsked)
{
    // R 200, G 100, B 50 at alpha 128: premultiplied once, each channel becomes c * 129 >> 8.
    String record = Header(1, 1);
    for (int c : { 200, 100, 50, 128 })
        record.AppendChar(c);
    String block = ZlibCompress(record);
    // For red, 200 * 129 = 25800 and 25800 >> 8 = 100. Green gives 50 and blue 25, listed blue
    // first.
    struct { bool premultiply; Pixel expect; } cases[] = {
        { true,  Pixel{ 25, 50, 100, 128 } },
        { false, Pixel{ 50, 100, 200, 128 } },
    };
    for (auto c : cases) {
        ImageList list(nullptr, names, 1);
        list.AddBlock(Bytes(block), block.GetLength(), 1);
        list.SetPremultiply(c.premultiply);
        Image img = list.Get(0);
        ASSERT_FALSE(img.IsEmpty());
        EXPECT_EQ(img[0][0], c.expect) << c.premultiply;
        // A second decoding of the same cached block premultiplies from the stored pixels again.
        list.Reset();
        EXPECT_EQ(list.Get(0)[0][0], c.expect) << c.premultiply;
    }
}

TEST(ImageList, OpaqueImagesAreNotCopiedToPremultiply)
{
    ThreeBlocks t;
    Image img = t.list.Get(0);
    // Confirms that the cache holds block 0 before its first image is read below.
    ASSERT_EQ(GetDecodedBlockCache().data, Bytes(t.block0));
    EXPECT_TRUE(img.SharesData(GetDecodedBlockCache().images[0]));
}

TEST(ImageList, EachBlockIsInflatedOnceWhileItIsUsedAlone)
{
    ThreeBlocks t;
    // The counter runs on across tests, so only differences from this value mean anything.
    int before = GetDecodedBlockCache().inflations;
    // Indexes 3 to 5 share block 2 and cost one inflation; 0 and 1 share block 0 and cost the
    // second.
    t.list.Get(3);
    t.list.Get(4);
    t.list.Get(5);
    EXPECT_EQ(GetDecodedBlockCache().inflations, before + 1);
    t.list.Get(0);
    t.list.Get(1);
    EXPECT_EQ(GetDecodedBlockCache().inflations, before + 2);
    // Block 1 and block 0 again, alternately: each use after the other inflates again.
    t.list.Get(2);
    // Without Reset the list would answer from the images it kept. After it, blocks 0 and 1 are
    // each inflated again, which with the Get(2) before makes 2 + 3 = 5.
    t.list.Reset();
    t.list.Get(0);
    t.list.Get(2);
    EXPECT_EQ(GetDecodedBlockCache().inflations, before + 5);
    // Images already decoded cost nothing.
    t.list.Get(0);
    t.list.Get(2);
    EXPECT_EQ(GetDecodedBlockCache().inflations, before + 5);
}

TEST(ImageList, AListThatGoesAwayTakesItsDecodedBlockWithIt)
{
    {
        // The inner scope destroys the list while the test goes on. The cache remembers its block
        // by address, and that memory may later belong to another block.
        ThreeBlocks t;
        t.list.Get(0);
        ASSERT_NE(GetDecodedBlockCache().data, nullptr);
    }
    EXPECT_EQ(GetDecodedBlockCache().data, nullptr);
    EXPECT_EQ(GetDecodedBlockCache().images.GetCount(), 0);
}

TEST(ImageList, AListWithoutBlocksBuildsItsImagesFromItsEntries)
{
    const byte row[] = { 0x81, 1, 2, 3, 0x00 };
    const byte* rows[] = { row };
    // The last four numbers of an entry are width, height and hot spot, as the checks below show
    // for 2, 3, 1, 2.
    const ImageListEntry entries[] = {
        { rows, 1, 0, 2, 3, 1, 2 },
        { rows, 0, 0, 1, 1, 0, 0 },
    };
    ImageList list(entries, names, 2);
    Image img = list.Get(0);
    ASSERT_EQ(img.GetSize(), Size(2, 3));
    EXPECT_EQ(img.GetHotSpot(), Point(1, 2));
    EXPECT_EQ(img[0][0], (Pixel{ 1, 2, 3, 255 }));
    EXPECT_EQ(img[0][1], (Pixel{ 0, 0, 0, 0 }));
    // The entry has a single stored row for a height of 3; the rows below it come out transparent.
    EXPECT_EQ(img[2][0], (Pixel{ 0, 0, 0, 0 }));
    EXPECT_EQ(list.Get(1).GetAlphaKind(), IMAGE_EMPTY);
}
