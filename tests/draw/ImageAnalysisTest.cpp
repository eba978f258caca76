#include "draw/ImageAnalysis.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// A 10 x 8 image of one colour whose two outermost rings (from the top-left and the bottom-right
// corners) are another.
Image Framed(Pixel inner, Pixel ring)
{
    PixelBuffer b(10, 8);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 10; x++) {
            int d = std::min(std::min(x, y), std::min(9 - x, 7 - y));
            b[y][x] = d < 2 ? ring : inner;
        }
    return Image(b);
}

TEST(ImageAnalysis, CornerDiagonalDepthFindsWhereTheCornerColourEnds)
{
    Image img = Framed(Pixel{ 200, 200, 200, 255 }, Pixel{ 0, 0, 0, 255 });
    EXPECT_EQ(CornerDiagonalDepth(img, 4, 10), 2);   // (1, 1) is the first pixel that differs
    EXPECT_EQ(CornerDiagonalDepth(img, 0, 10), 0);   // the reference itself: nothing differs
    EXPECT_EQ(CornerDiagonalDepth(img, 4, 255), 0);
    EXPECT_EQ(MiddleRowDepth(img, 5, 10), 2);
    EXPECT_EQ(MiddleRowDepth(img, 1, 10), 0);
}

TEST(ImageAnalysis, PixelsAreComparedUnmultiplied)
{
    // Premultiplied (50, 50, 50, 128) is (100, 100, 100) at half alpha; its distance to opaque
    // (100, 100, 100) is the alpha difference alone.
    Image img = Framed(Pixel{ 100, 100, 100, 255 }, Pixel{ 50, 50, 50, 128 });
    EXPECT_EQ(CornerDiagonalDepth(img, 3, 126), 2);
    EXPECT_EQ(CornerDiagonalDepth(img, 3, 127), 0);
}

struct OutsideCase { int cx, cy, n; };
const OutsideCase outsideCases[] = {
    { 0, 0, 0 },     // the empty image
    { 4, 3, 3 },     // n not below min(cx, cy)
    { 4, 3, 50 },
    { 4, 3, -1 },
};

TEST(ImageAnalysis, DepthsOutsideTheImageAreZero)
{
    for (const OutsideCase& c : outsideCases) {
        PixelBuffer b(c.cx, c.cy);
        Image img(b);
        EXPECT_EQ(CornerDiagonalDepth(img, c.n, 0), 0) << c.cx << " " << c.n;
    }
    PixelBuffer b(4, 3);
    Image img(b);
    // Below cx it is measured: the transparent pixels differ from the opaque reference at once.
    EXPECT_EQ(MiddleRowDepth(img, 3, 0), 4);
    EXPECT_EQ(CornerDiagonalDepth(img, 2, 0), 3);
    EXPECT_EQ(MiddleRowDepth(img, 4, 0), 0);
    EXPECT_EQ(MiddleRowDepth(img, -2, 0), 0);
    EXPECT_EQ(MiddleRowDepth(Image(), 0, 0), 0);
}

}
