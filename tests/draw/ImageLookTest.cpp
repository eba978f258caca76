// Image looks: the nine pieces cut by the hot spots (seen as the slot calls they make, and the pixels
// of the stretched pieces), tiling, the one-colour centre, rectangles smaller than the margins, looks
// larger than their target, the classification cache, spots outside the image, and tiling a rectangle
// with an image.
#include "ImageFixtures.h"
#include "LogDraw.h"
#include "RasterTestSupport.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageData.h"
#include "draw/ImageDraw.h"
#include "draw/ImageLook.h"
#include "draw/ImageTextHelpers.h"
#include "draw/NilDraw.h"
#include "draw/Rescale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Jov;
using JovTest::LogDraw;
using JovTest::Words;

namespace {

// Logs like LogDraw and keeps the images painted.
struct ImageLog : LogDraw {
    Vector<Image> images;

    void EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color c) override
    {
        LogDraw::EmitImage(x, y, cx, cy, img, src, c);
        images.Add(img);
    }
};

// 20 x 20, every pixel its own opaque colour; spots as given.
Image Face(Point hot, Point second = Point(0, 0), int side = 20)
{
    Image img = JovTest::MakeImage(side, side, [](int x, int y) { return JovTest::Opaque(x * 12, y * 12, 50); });
    return CopyWithHotSpots(img, hot, second);
}

std::string Painted(const Image& img, const Rect& r, int op = LookOpPaint)
{
    LogDraw w;
    EXPECT_TRUE(ImageLookOp(w, r, img, op) == Value(1));
    return w.Joined();
}

class ImageLookTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLookFunction(StandardLookFunction); }
};

}

TEST_F(ImageLookTest, OneHotSpotKeepsTheCornersAndStretchesEdgesAndCentre)
{
    Image img = Face(Point(4, 4));
    EXPECT_EQ(LookMargins(img), Rect(4, 4, 4, 4));
    ImageLog w;
    PaintLook(w, Rect(5, 7, 105, 37), img);
    EXPECT_EQ(w.Joined(),
              "PushClipOffset 5 7 105 37; "
              "Image 0 0 4 4 20x20 src 0 0 4 4 null; Image 0 26 4 4 20x20 src 0 16 4 20 null; "
              "Image 96 0 4 4 20x20 src 16 0 20 4 null; Image 96 26 4 4 20x20 src 16 16 20 20 null; "
              "Image 4 0 92 4 92x4 src 0 0 92 4 null; Image 4 26 92 4 92x4 src 0 0 92 4 null; "
              "Image 0 4 4 22 4x22 src 0 0 4 22 null; Image 96 4 4 22 4x22 src 0 0 4 22 null; "
              "Image 4 4 92 22 92x22 src 0 0 92 22 null; PopState");
    const Rect sources[] = { Rect(4, 0, 16, 4), Rect(4, 16, 16, 20), Rect(0, 4, 4, 16), Rect(16, 4, 20, 16),
                             Rect(4, 4, 16, 16) };
    for (int i = 0; i < 5; i++) {
        const Image& piece = w.images[4 + i];
        EXPECT_EQ(Words(piece), Words(ResizeImage(img, piece.GetSize(), sources[i]))) << i;
    }
    // The edge alone: the same pieces without the centre.
    std::string edge = Painted(img, Rect(0, 0, 100, 30), LookOpPaintEdge);
    EXPECT_EQ(edge.find("92x22"), std::string::npos);
    EXPECT_NE(edge.find("4x22"), std::string::npos);
}

TEST_F(ImageLookTest, ASpotPastTheHalfMirrorsTheMarginAndTilesTheCentre)
{
    Image img = Face(Point(15, 4));
    EXPECT_EQ(LookMargins(img), Rect(4, 4, 5, 4));
    ImageLog w;
    PaintLook(w, Rect(0, 0, 100, 30), img);
    std::string log = w.Joined();
    // The tile is the middle's 11 columns by the destination's 22 rows, repeated across from x = 4.
    std::string tiles = "PushClip 4 4 95 26";
    for (int x = 4; x < 95; x += 11)
        tiles += "; Image " + std::to_string(x) + " 4 11 22 11x22 src 0 0 11 22 null";
    tiles += "; PopState; PopState";
    EXPECT_EQ(log.substr(log.size() - tiles.size()), tiles);
    EXPECT_EQ(Words(w.images.Top()), Words(ResizeImage(img, Size(11, 22), Rect(4, 4, 15, 16))));
}

namespace {

// An image target that notes the largest image it is given.
struct NotingImageDraw : ImageDraw {
    explicit NotingImageDraw(Size size) : ImageDraw(size) {}

    void EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color c) override
    {
        largest = std::max(largest, img.GetWidth() * img.GetHeight());
        ImageDraw::EmitImage(x, y, cx, cy, img, src, c);
    }

    int largest = 0;
};

}

// A look far wider or taller than its target (a button as wide as a very long label in a narrow
// control) paints the same pixels as before, but makes its stretched pieces and the stretched side
// of a tile only where the target shows them. A recording reports everything visible, so it still
// gets the whole pieces: played into an image it gives the pixels to compare with.
TEST_F(ImageLookTest, APieceLargerThanTheTargetIsMadeOnlyWhereItShows)
{
    Image stretched = Face(Point(4, 4));
    Image tiledAcross = Face(Point(15, 4));
    Image tiledDown = Face(Point(4, 15));
    struct Case { Image img; Size target; Rect look; Rect clip; };
    const Case cases[] = {
        { stretched, Size(200, 24), Rect(0, 0, 30000, 24), Rect(0, 0, 200, 24) },
        { stretched, Size(200, 24), Rect(-20000, 2, 10000, 22), Rect(0, 0, 200, 24) },   // shown from inside
        { stretched, Size(24, 150), Rect(3, -20000, 21, 20000), Rect(0, 0, 24, 150) },
        { stretched, Size(200, 24), Rect(0, 0, 30000, 24), Rect(50, 3, 120, 20) },       // a clipped target
        { tiledDown, Size(200, 24), Rect(-20003, 0, 10000, 24), Rect(0, 0, 200, 24) },
        { tiledAcross, Size(24, 150), Rect(3, -20007, 21, 20000), Rect(0, 0, 24, 150) },
    };
    for (const Case& c : cases) {
        DrawingDraw rec(c.target);
        rec.ClipTo(c.clip);
        PaintLook(rec, c.look, c.img);
        rec.Restore();
        ImageDraw whole(c.target);
        whole.PutDrawing(Rect(Point(0, 0), c.target), rec.GetResult());

        NotingImageDraw shown(c.target);
        shown.ClipTo(c.clip);
        PaintLook(shown, c.look, c.img);
        shown.Restore();
        EXPECT_LE(shown.largest, c.target.cx * c.target.cy) << c.look.ToString().Begin();
        EXPECT_EQ(Words(shown), Words(whole)) << c.look.ToString().Begin();
    }
}

TEST_F(ImageLookTest, TwoHotSpotsBoundTheMiddleAndTheirOrderSetsTiling)
{
    Image plain = Face(Point(3, 3), Point(8, 8));
    Image tiled = Face(Point(8, 8), Point(3, 3));
    EXPECT_EQ(LookMargins(plain), Rect(3, 3, 11, 11));
    EXPECT_EQ(LookMargins(tiled), Rect(3, 3, 11, 11));
    std::string stretched = Painted(plain, Rect(0, 0, 40, 40));
    EXPECT_NE(stretched.find("Image 3 3 26 26 26x26 src 0 0 26 26 null"), std::string::npos);
    std::string tiles = Painted(tiled, Rect(0, 0, 40, 40));
    EXPECT_NE(tiles.find("PushClip 3 3 29 29; Image 3 3 6 6 6x6 src 0 0 6 6 null; Image 9 3 6 6"), std::string::npos);
    EXPECT_NE(tiles.find("Image 27 27 6 6 6x6"), std::string::npos);
}

TEST_F(ImageLookTest, AnOpaqueOneColourMiddleIsFilledAndAnyOtherStretched)
{
    auto face = [](Pixel middle) {
        return CopyWithHotSpot(JovTest::MakeImage(12, 12, [&](int x, int y) {
            return x >= 4 && x < 8 && y >= 4 && y < 8 ? middle : JovTest::Opaque(x, y, 0);
        }), 4, 4);
    };
    std::string opaque = Painted(face(JovTest::Opaque(10, 200, 30)), Rect(0, 0, 30, 20));
    EXPECT_NE(opaque.find("Rect 4 4 22 12 #0AC81E"), std::string::npos);
    std::string half = Painted(face(Pixel{ 10, 50, 5, 128 }), Rect(0, 0, 30, 20));
    EXPECT_EQ(half.find("Rect"), std::string::npos);
    EXPECT_NE(half.find("Image 4 4 22 12 22x12"), std::string::npos);
}

TEST_F(ImageLookTest, ARectangleSmallerThanTheMarginsShowsCornerPiecesOnly)
{
    Image img = Face(Point(4, 4));
    struct Case { Rect r; const char* pieces; };
    const Case cases[] = {
        // Both axes too small: four quarters at natural size.
        { Rect(0, 0, 6, 5), "PushClipOffset 0 0 6 5; Image 0 0 3 2 20x20 src 0 0 3 2 null; "
                            "Image 0 2 3 3 20x20 src 0 17 3 20 null; Image 3 0 3 2 20x20 src 17 0 20 2 null; "
                            "Image 3 2 3 3 20x20 src 17 17 20 20 null; PopState" },
        // Only the height: corners cut to the halves, top and bottom stretched across.
        { Rect(0, 0, 30, 5), "PushClipOffset 0 0 30 5; Image 0 0 4 2 20x20 src 0 0 4 2 null; "
                             "Image 0 2 4 3 20x20 src 0 17 4 20 null; Image 26 0 4 2 20x20 src 16 0 20 2 null; "
                             "Image 26 2 4 3 20x20 src 16 17 20 20 null; Image 4 0 22 2 22x2 src 0 0 22 2 null; "
                             "Image 4 2 22 3 22x3 src 0 0 22 3 null; PopState" },
        // Only the width: the same down the sides.
        { Rect(0, 0, 5, 30), "PushClipOffset 0 0 5 30; Image 0 0 2 4 20x20 src 0 0 2 4 null; "
                             "Image 0 26 2 4 20x20 src 0 16 2 20 null; Image 2 0 3 4 20x20 src 17 0 20 4 null; "
                             "Image 2 26 3 4 20x20 src 17 16 20 20 null; Image 0 4 2 22 2x22 src 0 0 2 22 null; "
                             "Image 2 4 3 22 3x22 src 0 0 3 22 null; PopState" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Painted(img, c.r), c.pieces);
        EXPECT_EQ(Painted(img, c.r, LookOpPaintEdge), c.pieces);
    }
}

TEST_F(ImageLookTest, AnEmptyImagePaintsNothingAndAnswersOne)
{
    NilDraw nil;
    LogDraw w;
    struct Case { int op; Value result; };
    const Case cases[] = {
        { LookOpPaint, 1 }, { LookOpPaintEdge, 1 }, { LookOpBodyOpaque, 1 }, { 7, 1 },
        { LookOpMargins, Rect(0, 0, 0, 0) }, { LookOpOpaque, false },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ImageLookOp(w, Rect(0, 0, 10, 10), Image(), c.op) == c.result) << c.op;
    EXPECT_TRUE(w.log.IsEmpty());
    EXPECT_TRUE(ImageLookOp(nil, Rect(), Face(Point(4, 4)), 7).IsNull());
}

// Images are never changed, so the cached class of a middle is seen only by changing one in place.
TEST_F(ImageLookTest, TheClassificationCacheIsEmptiedBeforeItsHundredAndSecondImage)
{
    auto oneColour = [] {
        return CopyWithHotSpot(JovTest::MakeImage(12, 12, [](int, int) { return JovTest::Opaque(1, 2, 3); }), 4, 4);
    };
    auto fills = [](const Image& img) { return Painted(img, Rect(0, 0, 20, 20)).find("Rect") != std::string::npos; };
    auto change = [](const Image& img) { ImageData::Of(img)->buffer[5][5] = JovTest::Opaque(200, 0, 0); };
    // Other tests classified images before: a changed sentinel is filled from the cache until the
    // cache is emptied, which leaves it holding the image that emptied it and the sentinel.
    Image sentinel = oneColour();
    EXPECT_TRUE(fills(sentinel));
    change(sentinel);
    int added = 0;
    while (fills(sentinel) && added < 200) {
        fills(oneColour());
        added++;
    }
    ASSERT_LT(added, 200);

    Image a = oneColour();
    EXPECT_TRUE(fills(a));
    change(a);
    for (int i = 0; i < 98; i++)
        fills(oneColour());
    // 101 entries: a is still found as one colour.
    EXPECT_TRUE(fills(a));
    // The 102nd distinct image empties the cache; a is classified again.
    fills(oneColour());
    EXPECT_FALSE(fills(a));
}

TEST_F(ImageLookTest, SpotsOutsideTheImageAreClampedToIt)
{
    Image img = Face(Point(50, -7), Point(1000, 1000), 10);
    EXPECT_EQ(LookMargins(img), Rect(9, 0, 0, 0));
    ImageLog w;
    for (Rect r : { Rect(0, 0, 30, 30), Rect(0, 0, 3, 3), Rect(0, 0, 40, 2) })
        PaintLook(w, r, img);
    for (int i = 0; i < w.images.GetCount(); i++)
        EXPECT_FALSE(w.images[i].IsEmpty());
    Image away = Face(Point(-100, 100000), Point(0, 0), 10);
    EXPECT_EQ(LookMargins(away), Rect(0, 0, 0, 1));
    EXPECT_TRUE(IsLookOpaque(away));
}

TEST_F(ImageLookTest, RepaintingAtAnUnchangedSizeRescalesNothing)
{
    Image img = Face(Point(4, 4));
    LogDraw w;
    PaintLook(w, Rect(0, 0, 77, 33), img);
    int made = ImageCache().GetNewSize();
    int count = ImageCache().GetCount();
    PaintLook(w, Rect(10, 10, 87, 43), img);
    EXPECT_EQ(ImageCache().GetNewSize(), made);
    EXPECT_EQ(ImageCache().GetCount(), count);
}

TEST(ImageLook, ChImageMakerKeysTheSerialSizeAndSourceSides)
{
    Image img = JovTest::MakeImage(4, 4, [](int, int) { return JovTest::Opaque(1, 1, 1); });
    String key = ChImageMaker(Size(5, 6), Rect(1, 2, 3, 4), img).CacheKey();
    ASSERT_EQ(key.GetLength(), 32);
    int64 serial = img.GetSerialId();
    int fields[6];
    memcpy(fields, key.Begin() + 8, 24);
    EXPECT_EQ(memcmp(key.Begin(), &serial, 8), 0);
    EXPECT_EQ(std::vector<int>(fields, fields + 6), std::vector<int>({ 5, 6, 1, 3, 2, 4 }));
    EXPECT_EQ(Words(ChImageMaker(Size(8, 2), Rect(0, 0, 2, 2), img).Produce()),
              Words(ResizeImage(img, Size(8, 2), Rect(0, 0, 2, 2))));
    LogDraw w;
    PaintStretchedImagePart(w, 0, 0, 0, 5, img, Rect(0, 0, 2, 2));
    PaintStretchedImagePart(w, Rect(0, 0, 5, -1), img, Rect(0, 0, 2, 2));
    EXPECT_TRUE(w.log.IsEmpty());
}

TEST(ImageLook, ClassifyImageAreaTellsRepeatedRowsAndColumns)
{
    // Columns 0-1 one colour, column 2 another; row 2 differs in column 0.
    Image img = JovTest::Pixels(3, 3, { 1, 1, 2,   1, 1, 2,   5, 1, 2 });
    struct Case { Rect a; int kind; };
    const Case cases[] = {
        { Rect(0, 0, 2, 2), 3 },      // one pixel value
        { Rect(0, 0, 3, 2), 1 },      // equal rows, differing columns
        { Rect(0, 1, 2, 3), 0 },
        { Rect(1, 0, 3, 3), 1 },
        { Rect(0, 0, 1, 3), 2 },      // one column wide
        { Rect(0, 2, 3, 3), 1 },      // one row high
        { Rect(5, 5, 9, 9), 3 },      // nothing of the image
        { Rect(-3, -3, 2, 2), 3 },    // cut to the image
        { Rect(Null, 0, 2, 2), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyImageArea(img, c.a), c.kind) << c.a.ToString().Begin();
    EXPECT_TRUE(ImageColumnsEqual(img, 0, 1, 0, 2));
    EXPECT_FALSE(ImageColumnsEqual(img, 0, 1));
    EXPECT_TRUE(ImageColumnsEqual(img, 1, 1));
    EXPECT_FALSE(ImageColumnsEqual(img, 0, 3));
    EXPECT_FALSE(ImageColumnsEqual(img, 0, 1, 2, 2));
}

TEST(FillRectWithImage, TilesFromTheCornerClippedToTheRectangle)
{
    Image img = JovTest::Pixels(3, 2, {});
    LogDraw w;
    FillRectWithImage(w, Rect(1, 1, 8, 5), img);
    EXPECT_EQ(w.Joined(), "PushClip 1 1 8 5; Image 1 1 3 2 3x2 src 0 0 3 2 null; Image 4 1 3 2 3x2 src 0 0 3 2 null; "
                          "Image 7 1 3 2 3x2 src 0 0 3 2 null; Image 1 3 3 2 3x2 src 0 0 3 2 null; "
                          "Image 4 3 3 2 3x2 src 0 0 3 2 null; Image 7 3 3 2 3x2 src 0 0 3 2 null; PopState");
    LogDraw empty;
    FillRectWithImage(empty, 0, 0, 100, 100, Image());
    EXPECT_TRUE(empty.log.IsEmpty());
}
