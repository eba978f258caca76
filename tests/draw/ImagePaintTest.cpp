// Painting images on a GDI target, read back from an ImageDraw: each way by the image's kind, the
// GDI objects cached on image blocks and their count, eviction past the limit, paint-only images,
// software blending, and the pixel-row helpers the painting uses.
#include "GdiTestSupport.h"

#include "draw/NilDraw.h"
#include "draw/Rescale.h"
#include "support/Child.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

const int SIDE = 40;

// Every image a test paints is new, so that no block holds objects from an earlier test.
Image OpaqueImage(int cx, int cy, int seed = 0)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            b[y][x] = Pixel{ byte(40 * x + seed), byte(30 * y), byte(seed * 7 + 100), 255 };
    return Image(b);
}

// Opaque red with a transparent top-left pixel and a transparent diagonal.
Image MaskImage()
{
    PixelBuffer b(3, 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++)
            b[y][x] = x == y ? ZeroPixel() : Opaque(Red());
    return Image(b);
}

// Red at alpha 128, premultiplied.
Image HalfRedImage(int cx = 4, int cy = 4)
{
    return SolidImage(cx, cy, Pixel{ 0, 0, 128, 128 });
}

struct Canvas {
    ImageDraw w;

    explicit Canvas(Color background = White()) : w(SIDE, SIDE) { w.FillRect(0, 0, SIDE, SIDE, background); }
    Image Result() { return w; }
};

int Objects(const Image& img)
{
    return ImageData::Of(img)->GetGdiObjectCount();
}

Pixel Blended(Pixel dst, Pixel src)
{
    AlphaBlendRow(&dst, &src, 1);
    return dst;
}

Pixel BlendedColor(Pixel dst, Pixel src, Color c)
{
    AlphaBlendColorRow(&dst, &src, 1, c);
    return dst;
}

bool Near(Pixel p, Pixel q)
{
    return ColorChannelDistance(p, q) <= 2;
}

}

TEST(ImagePaint, AnOpaqueImagePaintsDirectFirstAndFromABitmapLater)
{
    Canvas canvas;
    Image img = OpaqueImage(4, 3);
    int before = GdiObjectCount;
    canvas.w.PutImage(2, 2, img);
    EXPECT_EQ(GdiObjectCount, before);
    EXPECT_EQ(Objects(img), 0);
    canvas.w.PutImage(20, 20, img);
    EXPECT_EQ(GdiObjectCount, before + 1);
    EXPECT_EQ(Objects(img), 1);
    canvas.w.PutImage(30, 10, img);
    EXPECT_EQ(GdiObjectCount, before + 1);
    Image result = canvas.Result();
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) {
            EXPECT_EQ(At(result, 2 + x, 2 + y), img[y][x]);
            EXPECT_EQ(At(result, 20 + x, 20 + y), img[y][x]);
            EXPECT_EQ(At(result, 30 + x, 10 + y), img[y][x]);
        }
    EXPECT_EQ(At(result, 6, 2), Opaque(White()));

    // A part of an image comes from a bitmap on its first paint.
    Image other = OpaqueImage(4, 3, 1);
    canvas.w.PutImage(0, 30, other, Rect(1, 1, 3, 3));
    EXPECT_EQ(GdiObjectCount, before + 2);
    result = canvas.Result();
    EXPECT_EQ(At(result, 0, 30), other[1][1]);
    EXPECT_EQ(At(result, 1, 31), other[2][2]);
    EXPECT_EQ(At(result, 2, 30), Opaque(White()));
    img.Clear();
    other.Clear();
    EXPECT_EQ(GdiObjectCount, before);
}

TEST(ImagePaint, AnOpaqueImageWithAColourFillsItsArea)
{
    Canvas canvas;
    canvas.w.PutImage(5, 5, OpaqueImage(4, 3), Blue());
    Image result = canvas.Result();
    EXPECT_EQ(InkBox(result, Opaque(White())), Rect(5, 5, 9, 8));
    EXPECT_EQ(CountPixels(result, Rect(5, 5, 9, 8), Opaque(Blue())), 12);
}

TEST(ImagePaint, AMaskImageKeepsTheBackgroundWhereTransparent)
{
    Canvas canvas(Green());
    Image img = MaskImage();
    int before = GdiObjectCount;
    canvas.w.PutImage(1, 1, img);
    EXPECT_EQ(GdiObjectCount, before + 2);
    EXPECT_EQ(Objects(img), 2);
    canvas.w.PutImage(10, 1, img, Blue());
    canvas.w.PutImage(20, 1, img, Rect(1, 0, 3, 2));
    EXPECT_EQ(GdiObjectCount, before + 2);
    Image result = canvas.Result();
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) {
            EXPECT_EQ(At(result, 1 + x, 1 + y), Opaque(x == y ? Green() : Red())) << x << ", " << y;
            EXPECT_EQ(At(result, 10 + x, 1 + y), Opaque(x == y ? Green() : Blue())) << x << ", " << y;
        }
    EXPECT_EQ(At(result, 20, 1), Opaque(Red()));
    EXPECT_EQ(At(result, 20, 2), Opaque(Green()));
    EXPECT_EQ(At(result, 21, 2), Opaque(Red()));
    EXPECT_EQ(At(result, 22, 1), Opaque(Green()));
}

TEST(ImagePaint, AnAlphaImageBlendsThroughAlphaBlendFromACachedSection)
{
    ASSERT_TRUE(GetAlphaBlendFunction());
    EXPECT_EQ(GetAlphaBlendFunction(), GetAlphaBlendFunction());
    Canvas canvas;
    Image img = HalfRedImage();
    int before = GdiObjectCount;
    canvas.w.PutImage(4, 4, img);
    EXPECT_EQ(GdiObjectCount, before + 1);
    EXPECT_EQ(Objects(img), 1);
    Image result = canvas.Result();
    Pixel expected = Blended(Opaque(White()), img[0][0]);
    EXPECT_TRUE(Near(At(result, 4, 4), expected)) << PixelText(At(result, 4, 4));
    EXPECT_TRUE(Near(At(result, 7, 7), expected));
    EXPECT_EQ(At(result, 8, 8), Opaque(White()));
}

// The colour goes through the image's alpha onto the background; AlphaBlend is never used for it.
TEST(ImagePaint, AnAlphaImageWithAColourBlendsTheColourInSoftware)
{
    Canvas canvas(Color(10, 200, 30));
    Image img = HalfRedImage();
    int before = GdiObjectCount;
    canvas.w.PutImage(4, 4, img, Blue());
    EXPECT_EQ(GdiObjectCount, before);
    EXPECT_EQ(Objects(img), 0);
    Image result = canvas.Result();
    EXPECT_EQ(At(result, 5, 5), BlendedColor(Opaque(Color(10, 200, 30)), img[0][0], Blue()));
    EXPECT_EQ(At(result, 8, 8), Opaque(Color(10, 200, 30)));
}

TEST(ImagePaint, WithAlphaBlendSwitchedOffAlphaImagesBlendInSoftware)
{
    SetNoAlphaBlend(true);
    Canvas canvas(Color(10, 200, 30));
    Image img = HalfRedImage(6, 2);
    int before = GdiObjectCount;
    canvas.w.PutImage(4, 4, img, Rect(2, 1, 6, 2));
    EXPECT_EQ(GdiObjectCount, before);
    SetNoAlphaBlend(false);
    Image result = canvas.Result();
    EXPECT_EQ(InkBox(result, Opaque(Color(10, 200, 30))), Rect(4, 4, 8, 5));
    EXPECT_EQ(At(result, 4, 4), Blended(Opaque(Color(10, 200, 30)), img[1][2]));
}

TEST(ImagePaint, NothingIsPaintedOutsideTheImageNorForAnEmptyKind)
{
    Canvas canvas;
    Image img = OpaqueImage(4, 4);
    Image empty = SolidImage(3, 3, ZeroPixel());
    ImageData& head = GdiImageList();
    ImageData* last = head.GetPrev();
    int before = GdiObjectCount;
    canvas.w.PutImage(0, 0, img, Rect(4, 0, 8, 4));
    canvas.w.PutImage(0, 0, img, Rect(-5, -5, 0, 0));
    canvas.w.PutImage(0, 0, empty);
    canvas.w.PutImage(0, 0, empty);
    EXPECT_EQ(GdiObjectCount, before);
    EXPECT_EQ(head.GetPrev(), last);
    EXPECT_TRUE(InkBox(canvas.Result(), Opaque(White())).IsEmpty());
}

// 2 x 1 images painted by half take a bitmap on their first paint.
// Blocks that earlier tests left holding objects would be evicted first and change the counts: these
// tests start from an empty list.
TEST(ImagePaint, PastTheLimitTheLeastRecentlyPaintedBlocksLoseTheirObjects)
{
    ReleaseImageGdiObjects(0);
    Canvas canvas;
    int limit = GdiObjectLimit();
    ASSERT_LE(GdiObjectCount, limit);
    std::vector<Image> images;
    while (GdiObjectCount <= limit && int(images.size()) <= limit) {
        images.push_back(OpaqueImage(2, 1, int(images.size())));
        canvas.w.PutImage(0, 0, images.back(), Rect(0, 0, 1, 1));
    }
    ASSERT_EQ(GdiObjectCount, limit + 1);
    EXPECT_EQ(Objects(images[0]), 1);

    // With the count at the limit + 1 the least recently painted block loses its objects first.
    Image fresh = OpaqueImage(2, 1, 99);
    canvas.w.PutImage(0, 0, fresh, Rect(1, 0, 2, 1));
    EXPECT_EQ(Objects(images[0]), 0);
    EXPECT_EQ(Objects(images[1]), 1);
    EXPECT_EQ(Objects(fresh), 1);
    EXPECT_EQ(GdiObjectCount, limit + 1);

    // A block painted again becomes the most recent: the next eviction passes it by.
    canvas.w.PutImage(0, 0, images[1], Rect(0, 0, 1, 1));
    EXPECT_EQ(Objects(images[1]), 1);
    Image fresh2 = OpaqueImage(2, 1, 98);
    canvas.w.PutImage(0, 0, fresh2, Rect(1, 0, 2, 1));
    EXPECT_EQ(Objects(images[1]), 1);
    EXPECT_EQ(Objects(images[2]), 0);
    EXPECT_EQ(GdiObjectCount, limit + 1);

    // An evicted block makes its bitmap again and paints as before.
    canvas.w.PutImage(5, 5, images[0], Rect(1, 0, 2, 1));
    EXPECT_EQ(Objects(images[0]), 1);
    EXPECT_EQ(At(canvas.Result(), 5, 5), images[0][0][1]);
    EXPECT_LE(GdiObjectCount, limit + 1);
    images.clear();
    fresh.Clear();
    fresh2.Clear();
    EXPECT_EQ(GdiObjectCount, 0);
}

// A count that no listed block explains stops the eviction instead of spinning on an empty list.
TEST(ImagePaint, EvictionStopsWhenTheListIsEmpty)
{
    ReleaseImageGdiObjects(0);
    Canvas canvas;
    Image img = OpaqueImage(2, 2);
    int before = GdiObjectCount;
    GdiObjectCount += 1000;
    canvas.w.PutImage(0, 0, img, Rect(0, 0, 1, 1));
    canvas.w.PutImage(5, 5, img, Rect(0, 0, 1, 1));
    GdiObjectCount -= 1000;
    EXPECT_EQ(At(canvas.Result(), 5, 5), img[0][0]);
    img.Clear();
    EXPECT_EQ(GdiObjectCount, before);
}

namespace {

// Told apart by the index, up to 65535: 2 x 1, the second pixel carries the number.
Pixel NumberPixel(int i)
{
    return Pixel{ byte(i), byte(i >> 8), 200, 255 };
}

Image NumberedImage(int i)
{
    PixelBuffer b(2, 1);
    b[0][0] = Opaque(Black());
    b[0][1] = NumberPixel(i);
    return Image(b);
}

// Painted by half, so that the first paint makes a bitmap; each index has its own pixel of the canvas.
void PaintNumbered(ImageDraw& w, int at, const Image& img)
{
    w.PutImage(at % SIDE, at / SIDE, img, Rect(1, 0, 2, 1));
}

}

// Images painted in turn, twice as many as the limit: every paint evicts the least recently painted
// block, whose bitmap leaves its DC for the next one, and every image still paints its own pixels.
// Blocks an earlier test left holding objects would be evicted among them: the list starts empty.
TEST(ImagePaint, ACycleOfImagesPastTheLimitEvictsAndPaintsEachImagesOwnPixels)
{
    ReleaseImageGdiObjects(0);
    Canvas canvas;
    int before = GdiObjectCount;
    int n = 2 * GdiObjectLimit();
    ASSERT_LE(n, SIDE * SIDE);
    std::vector<Image> images;
    for (int i = 0; i < n; i++)
        images.push_back(NumberedImage(i));
    for (int round = 0; round < 2; round++)
        for (int i = 0; i < n; i++) {
            PaintNumbered(canvas.w, i, images[i]);
            EXPECT_LE(GdiObjectCount, GdiObjectLimit() + 1);
        }
    EXPECT_EQ(Objects(images[0]), 0);
    EXPECT_EQ(Objects(images[n - 1]), 1);
    Image result = canvas.Result();
    for (int i = 0; i < n; i++)
        EXPECT_EQ(At(result, i % SIDE, i / SIDE), NumberPixel(i)) << i;
    images.clear();
    EXPECT_EQ(GdiObjectCount, before);
}

namespace {

Image PaintOnly(Image img)
{
    ImageData::Of(img)->paintOnly = true;
    return img;
}

}

// After its first paint from bitmaps a paint-only image keeps only those: its pixels are gone and its
// objects leave the count; later paints still work through them.
TEST(ImagePaint, APaintOnlyMaskImageLosesItsPixelsAndKeepsPaintingFromItsBitmaps)
{
    Canvas canvas(Green());
    Image img = PaintOnly(MaskImage());
    int before = GdiObjectCount;
    canvas.w.PutImage(1, 1, img);
    EXPECT_EQ(img.Pixels(), nullptr);
    EXPECT_EQ(img.GetSize(), Size(3, 3));
    EXPECT_EQ(GdiObjectCount, before);
    EXPECT_EQ(Objects(img), 2);
    canvas.w.PutImage(10, 10, img);
    canvas.w.PutImage(20, 20, img, Blue());
    EXPECT_EQ(GdiObjectCount, before);
    Image result = canvas.Result();
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) {
            EXPECT_EQ(At(result, 1 + x, 1 + y), Opaque(x == y ? Green() : Red()));
            EXPECT_EQ(At(result, 10 + x, 10 + y), Opaque(x == y ? Green() : Red()));
            EXPECT_EQ(At(result, 20 + x, 20 + y), Opaque(x == y ? Green() : Blue()));
        }
    img.Clear();
    EXPECT_EQ(GdiObjectCount, before);
}

// Its whole first paint needs no bitmap, so the pixels stay until the second; a paint that would need
// the dropped pixels (a rescale) paints nothing.
TEST(ImagePaint, APaintOnlyOpaqueImageDropsItsPixelsOnceABitmapHoldsThem)
{
    Canvas canvas;
    Image img = PaintOnly(OpaqueImage(3, 2));
    Image copy = OpaqueImage(3, 2);
    int before = GdiObjectCount;
    canvas.w.PutImage(0, 0, img);
    EXPECT_NE(img.Pixels(), nullptr);
    canvas.w.PutImage(5, 0, img);
    EXPECT_EQ(img.Pixels(), nullptr);
    EXPECT_EQ(GdiObjectCount, before);
    canvas.w.PutImage(10, 0, img);
    canvas.w.PutImage(0, 10, 12, 8, img);
    Image result = canvas.Result();
    for (int x : { 0, 5, 10 })
        EXPECT_EQ(At(result, x + 2, 1), copy[1][2]) << x;
    EXPECT_TRUE(InkBox(result, Opaque(White())).bottom <= 2);
}

TEST(ImagePaint, APaintOnlyAlphaImageBlendsFromItsSectionOnceItsPixelsAreGone)
{
    Canvas canvas;
    Image img = PaintOnly(HalfRedImage());
    Pixel half = Pixel{ 0, 0, 128, 128 };
    int before = GdiObjectCount;
    // The software way makes no objects, and the pixels stay.
    canvas.w.PutImage(0, 0, img, Blue());
    EXPECT_NE(img.Pixels(), nullptr);
    canvas.w.PutImage(10, 0, img);
    EXPECT_EQ(img.Pixels(), nullptr);
    EXPECT_EQ(GdiObjectCount, before);
    canvas.w.PutImage(20, 0, img, Blue());
    SetNoAlphaBlend(true);
    canvas.w.PutImage(30, 0, img);
    SetNoAlphaBlend(false);
    Image result = canvas.Result();
    EXPECT_EQ(At(result, 1, 1), BlendedColor(Opaque(White()), half, Blue()));
    EXPECT_TRUE(Near(At(result, 11, 1), Blended(Opaque(White()), half)));
    EXPECT_EQ(At(result, 21, 1), BlendedColor(Opaque(White()), half, Blue()));
    EXPECT_EQ(At(result, 31, 1), Blended(Opaque(White()), half));
}

// Paint-only blocks keep their bitmaps past the limit, so more bitmaps are painted from than there
// are DCs to keep them selected: the least recently used DCs pass to later bitmaps, and an image
// painted again after its DC went to another takes one back with its own pixels.
TEST(ImagePaint, AnImagePaintedAfterItsDcWentToAnotherShowsItsOwnPixels)
{
    Canvas canvas;
    int before = GdiObjectCount;
    int n = GdiObjectLimit() + 10;
    std::vector<Image> images;
    for (int i = 0; i < n; i++) {
        images.push_back(PaintOnly(NumberedImage(i)));
        PaintNumbered(canvas.w, i, images[i]);
    }
    EXPECT_EQ(GdiObjectCount, before);
    std::vector<int> again;
    for (int i = 0; i < 10; i++) {
        again.push_back(i);
        again.push_back(n - 1 - i);
    }
    for (int i : again)
        PaintNumbered(canvas.w, n + i, images[i]);
    Image result = canvas.Result();
    for (int i = 0; i < n; i++)
        EXPECT_EQ(At(result, i % SIDE, i / SIDE), NumberPixel(i)) << i;
    for (int i : again)
        EXPECT_EQ(At(result, (n + i) % SIDE, (n + i) / SIDE), NumberPixel(i)) << "again " << i;
    images.clear();
    EXPECT_EQ(GdiObjectCount, before);
}

TEST(ImagePaint, AStretchedImageIsRescaledFirst)
{
    Canvas canvas;
    PixelBuffer b(2, 2);
    b[0][0] = Opaque(Red());
    b[0][1] = Opaque(Green());
    b[1][0] = Opaque(Blue());
    b[1][1] = Opaque(Black());
    canvas.w.PutImage(0, 0, 20, 20, Image(b));
    Image result = canvas.Result();
    EXPECT_EQ(At(result, 1, 1), Opaque(Red()));
    EXPECT_EQ(At(result, 18, 1), Opaque(Green()));
    EXPECT_EQ(At(result, 1, 18), Opaque(Blue()));
    EXPECT_EQ(At(result, 18, 18), Opaque(Black()));
    EXPECT_EQ(At(result, 20, 20), Opaque(White()));
}

// Only the part of a stretched target that shows is made, each pixel as the whole target has it.
TEST(ImagePaint, OnlyThePartOfAStretchedTargetThatShowsIsMade)
{
    PixelBuffer b(3, 2);
    for (int i = 0; i < 6; i++)
        b.Pixels()[i] = Pixel{ byte(50 * i), byte(255 - 40 * i), byte(i & 1 ? 255 : 0), 255 };
    Image img(b);
    Image whole = ResizeImage(img, Size(400, 300));
    const Point places[] = { Point(-180, -130), Point(-390, -5), Point(25, 30), Point(-200, -280) };
    for (Point at : places) {
        Canvas canvas;
        canvas.w.PutImage(at.x, at.y, 400, 300, img);
        Image result = canvas.Result();
        for (int y = 0; y < SIDE; y++)
            for (int x = 0; x < SIDE; x++) {
                Point p(x - at.x, y - at.y);
                Pixel expected = p.x < 400 && p.y < 300 && p.x >= 0 && p.y >= 0 ? whole[p.y][p.x] : Opaque(White());
                ASSERT_EQ(At(result, x, y), expected) << at.x << ", " << at.y << ": " << x << ", " << y;
            }
    }
}

// A target of 10^10 pixels: here deep in the bottom-right quarter of the source.
TEST(ImagePaint, AHugeStretchedTargetIsDrawnOnlyWhereItShows)
{
    Canvas canvas;
    PixelBuffer b(2, 2);
    b[0][0] = Opaque(Red());
    b[0][1] = Opaque(Green());
    b[1][0] = Opaque(Blue());
    b[1][1] = Opaque(Black());
    Image img(b);
    canvas.w.PutImage(-80000, -80000, 100000, 100000, img);
    EXPECT_EQ(CountPixels(canvas.Result(), Rect(0, 0, SIDE, SIDE), Opaque(Black())), SIDE * SIDE);
    canvas.w.PutImage(-80000, -80000, 100000, 100000, img, Red());
    EXPECT_EQ(CountPixels(canvas.Result(), Rect(0, 0, SIDE, SIDE), Opaque(Red())), SIDE * SIDE);
}

namespace {

// FNV-1a of the canvas's pixels.
unsigned PixelHash(const Image& img)
{
    unsigned h = 2166136261u;
    for (int y = 0; y < img.GetHeight(); y++)
        for (int x = 0; x < img.GetWidth(); x++) {
            Pixel p = img[y][x];
            for (byte c : { p.b, p.g, p.r, p.a })
                h = (h ^ c) * 16777619u;
        }
    return h;
}

struct SourceCase {
    Rect     target;
    Rect     src;
    unsigned hash;   // of the canvas as the rescaler painted it before its positions went to 64 bits
};

// Stretched, shrunk and mirrored from source rectangles reaching past the image's sides.
const SourceCase sourceCases[] = {
    { Rect(2, 3, 37, 31), Rect(-2, -1, 4, 3), 0xd7d810c1u },
    { Rect(-5, 4, 30, 20), Rect(3, -1, -3, 1), 0xee35aa65u },
    { Rect(0, 0, 40, 40), Rect(-40, -30, 43, 32), 0xbc824a21u },
    { Rect(6, 1, 9, 38), Rect(1, -7, 2, 9), 0x5fb7f802u },
};

}

TEST(ImagePaint, ASourceReachingPastTheImagePaintsAsItAlwaysHas)
{
    PixelBuffer b(3, 2);
    for (int i = 0; i < 6; i++)
        b.Pixels()[i] = Pixel{ byte(50 * i), byte(255 - 40 * i), byte(i & 1 ? 255 : 0), 255 };
    Image img(b);
    for (const SourceCase& c : sourceCases) {
        Canvas canvas;
        canvas.w.PutImage(c.target.left, c.target.top, c.target.GetWidth(), c.target.GetHeight(), img, c.src);
        EXPECT_FALSE(InkBox(canvas.Result(), Opaque(White())).IsEmpty());
        EXPECT_EQ(PixelHash(canvas.Result()), c.hash) << c.src.left << ", " << c.src.top;
    }
}

namespace {

struct RowCase {
    Pixel dst, src;
    Pixel over;        // AlphaBlendRow
    Pixel colored;     // AlphaBlendColorRow with (0, 100, 255)
};

// m = 256 - a - (a >> 7) over, a + (a >> 7) toward the colour.
const RowCase rowCases[] = {
    { { 200, 100, 50, 255 }, { 10, 20, 30, 255 }, { 10, 20, 30, 255 }, { 255, 100, 0, 255 } },
    { { 200, 100, 50, 255 }, { 0, 0, 0, 0 }, { 200, 100, 50, 255 }, { 200, 100, 50, 255 } },
    { { 200, 100, 50, 0 }, { 0, 0, 128, 128 }, { 99, 49, 152, 255 }, { 227, 100, 24, 255 } },
    // Toward a smaller channel the shift rounds toward minus infinity: red moves by -1 at alpha 1.
    { { 200, 100, 50, 255 }, { 0, 0, 1, 1 }, { 199, 99, 50, 255 }, { 200, 100, 49, 255 } },
    { { 0, 0, 0, 255 }, { 0, 0, 0, 64 }, { 0, 0, 0, 255 }, { 63, 25, 0, 255 } },
};

}

TEST(ImagePaint, TheBlendingKernelsWeighAlphaAsAPlusItsTopBit)
{
    for (const RowCase& c : rowCases) {
        EXPECT_EQ(PixelText(Blended(c.dst, c.src)), PixelText(c.over)) << PixelText(c.src);
        EXPECT_EQ(PixelText(BlendedColor(c.dst, c.src, Color(0, 100, 255))), PixelText(c.colored)) << PixelText(c.src);
    }
}

TEST(ImagePaint, AMaskBitmapIsSetWhereTransparentAndItsColoursAreBlackThere)
{
    const Pixel src[] = { { 1, 2, 3, 255 }, { 9, 9, 9, 0 }, { 4, 5, 6, 129 },
                          { 7, 8, 9, 128 }, { 10, 11, 12, 200 }, { 9, 9, 9, 0 } };
    Pixel colours[20 * 3];
    for (Pixel& p : colours)
        p = Pixel{ 99, 99, 99, 99 };
    HBITMAP mask = CreateMaskBitmap(src, Size(3, 2), Size(20, 3), Size(3, 2), colours);
    ASSERT_TRUE(mask);
    BITMAP bm;
    GetObjectA(mask, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 20);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    byte bits[4 * 3];
    ASSERT_EQ(GetBitmapBits(mask, sizeof(bits), bits), LONG(sizeof(bits)));
    DeleteObject(mask);
    // Rows of 20 pixels take 4 bytes, of which the first 20 bits count; 1 bits are transparent.
    const byte expected[] = { 0x5F, 0xFF, 0xF0, 0xBF, 0xFF, 0xF0, 0xFF, 0xFF, 0xF0 };
    const byte counted[] = { 0xFF, 0xFF, 0xF0 };
    for (int row = 0; row < 3; row++)
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(bits[4 * row + i] & counted[i], expected[3 * row + i]) << row << " " << i;
    EXPECT_EQ(colours[0], (Pixel{ 1, 2, 3, 0 }));
    EXPECT_EQ(colours[1], (Pixel{ 0, 0, 0, 0 }));
    EXPECT_EQ(colours[2], (Pixel{ 4, 5, 6, 0 }));
    EXPECT_EQ(colours[20], (Pixel{ 0, 0, 0, 0 }));
    EXPECT_EQ(colours[21], (Pixel{ 10, 11, 12, 0 }));
    EXPECT_EQ(colours[3], ZeroPixel());
    EXPECT_EQ(colours[59], ZeroPixel());
}

namespace {

// A target that is not a screen keeps the image SetSurface draws on it.
class ImageCatcher : public NilDraw {
public:
    Image image;
    Point at;
    void EmitImage(int x, int y, int, int, const Image& img, const Rect&, Color) override
    {
        image = img;
        at = Point(x, y);
    }
};

}

TEST(ImagePaint, SetSurfaceCopiesRowsAsTheyAreAndLeavesWhatTheSourceMissesZero)
{
    Image src = OpaqueImage(3, 2);
    Canvas canvas;
    Draw& screen = canvas.w;
    SetSurface(screen, Rect(4, 5, 6, 6), src.Pixels(), Size(3, 2), Point(1, 1));
    Image result = canvas.Result();
    EXPECT_EQ(At(result, 4, 5), src[1][1]);
    EXPECT_EQ(At(result, 5, 5), src[1][2]);
    EXPECT_EQ(At(result, 6, 5), Opaque(White()));

    ImageCatcher printer;
    SetSurface(printer, Rect(7, 8, 11, 11), src.Pixels(), Size(3, 2), Point(1, 1));
    ASSERT_EQ(printer.image.GetSize(), Size(4, 3));
    EXPECT_EQ(printer.at, Point(7, 8));
    EXPECT_EQ(printer.image[0][0], src[1][1]);
    EXPECT_EQ(printer.image[0][1], src[1][2]);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++)
            if (y > 0 || x > 1) {
                EXPECT_EQ(printer.image[y][x], ZeroPixel()) << x << ", " << y;
            }
}

TEST(ImagePaint, ADIBSurfaceWritesItsRowsBackWhenItEnds)
{
    Canvas canvas;
    canvas.w.FillRect(10, 10, 2, 2, Red());
    {
        DIBSurface surface(canvas.w, Rect(10, 10, 13, 12));
        Pixel* p = surface.GetPixels();
        ASSERT_TRUE(p);
        EXPECT_EQ(p[0].r, 255);
        EXPECT_EQ(p[0].b, 0);
        EXPECT_EQ(p[2].b, 255);
        p[1] = Pixel{ 255, 0, 0, 255 };
        p[5] = Pixel{ 0, 255, 0, 255 };
    }
    Image result = canvas.Result();
    EXPECT_EQ(At(result, 10, 10), Opaque(Red()));
    EXPECT_EQ(At(result, 11, 10), Opaque(Blue()));
    EXPECT_EQ(At(result, 12, 11), Opaque(Lime()));
}

// With every GDI object of the process taken, nothing can be made: no paint may count an object it
// did not make, write to memory it did not get, or keep a null handle; afterwards all works again.
TEST_CHILD(ImagePaintWithoutGdiObjects)
{
    ImageDraw target(SIDE, SIDE);
    target.FillRect(0, 0, SIDE, SIDE, White());
    Image opaque = OpaqueImage(4, 4), mask = MaskImage(), alpha = HalfRedImage();
    std::vector<HGDIOBJ> taken;
    while (taken.size() < 200000) {
        HBITMAP b = CreateBitmap(1, 1, 1, 1, nullptr);
        if (!b)
            break;
        taken.push_back(b);
    }
    int before = GdiObjectCount;
    bool ok = true;
    auto check = [&](bool what, const char* text) {
        if (!what) {
            printf("failed: %s\n", text);
            ok = false;
        }
    };
    for (int i = 0; i < 2; i++) {
        target.PutImage(0, 0, opaque);
        target.PutImage(0, 0, mask);
        target.PutImage(0, 0, alpha);
        target.PutImage(0, 0, alpha, Blue());
    }
    check(GdiObjectCount == before, "nothing counted");
    check(Objects(opaque) + Objects(mask) + Objects(alpha) == 0, "no handle kept");
    ImageDraw refused(8, 8);
    refused.FillRect(0, 0, 8, 8, Red());
    check(Image(refused).IsEmpty(), "an image target without sections gives the empty image");
    for (HGDIOBJ h : taken)
        DeleteObject(h);
    target.PutImage(10, 10, mask);
    check(GdiObjectCount == before + 2 && Objects(mask) == 2, "objects made again");
    Image result = target;
    check(!result.IsEmpty() && At(result, 11, 10) == Opaque(Red()), "painted again");
    printf("%d objects taken\n", int(taken.size()));
    exit(ok ? 0 : 1);
}

TEST(ImagePaint, WhenGdiMakesNoObjectsNothingIsCountedAndNothingCrashes)
{
    JovTest::ChildResult r = JovTest::RunChild("ImagePaintWithoutGdiObjects");
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}
