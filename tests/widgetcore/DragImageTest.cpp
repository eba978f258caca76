// The auto-scroll step of a drag near a view's edges, and the drag cursor made from a sample: fades,
// dotted lines and the cursor on top, all as valid premultiplied pixels.
#include "widgetcore/DragDrop.h"

#include "draw/Color.h"
#include "draw/CtrlCoreImg.h"

#include <gtest/gtest.h>

using namespace Jov;

// On each axis the expected zone is a sixth of the view, at most 16 pixels. A point past its inner
// border yields the distance to that border, negative towards the left or top, and max limits the
// size of the step.
TEST(DragScroll, StepIsHowFarThePointLiesInsideTheEdgeZoneUpToMax)
{
    struct ScrollCase { Size size; Point p; int max; Size step; };
    // In the 120 x 60 view the right zone starts at 120 - 16 = 104, so x = 110 gives 6; at (2, 55)
    // the step is 2 - 16 = -14 and 55 - 50 = 5. At (200, -50) the distances 96 and -60 are cut to
    // 8 and -8.
    const ScrollCase cases[] = {
        {{120, 60}, {60, 30}, 100, {0, 0}},
        {{120, 60}, {110, 30}, 100, {6, 0}},      // zone 16 x 10
        {{120, 60}, {104, 50}, 100, {0, 0}},      // on the zone's inner border
        {{120, 60}, {2, 55}, 100, {-14, 5}},
        {{120, 60}, {16, 10}, 100, {0, 0}},
        {{120, 60}, {200, -50}, 8, {8, -8}},
        {{600, 600}, {599, 0}, 100, {15, -16}},   // the zone is at most 16
        {{30, 30}, {0, 0}, 100, {-5, -5}},        // a sixth of the view
        {{5, 5}, {6, -1}, 100, {1, -1}},          // no zone: only points outside scroll
    };
    for (const ScrollCase& c : cases) {
        Ctrl ctrl;
        ctrl.SetRect(0, 0, c.size.cx, c.size.cy);
        EXPECT_EQ(ctrl.GetDragScroll(c.p, c.max), c.step) << c.size.cx << " " << c.p.x << "," << c.p.y;
    }
    // The same point in an editable view of this size would give (-16, -10); a control that is not
    // editable must not scroll for a drag.
    Ctrl readOnly;
    readOnly.SetRect(0, 0, 120, 60);
    readOnly.SetEditable(false);
    EXPECT_EQ(readOnly.GetDragScroll(Point(0, 0), 100), Size(0, 0));
}

namespace {

// The pixel is stored as given, so callers pass colours already premultiplied by their alpha.
Image Filled(Size sz, Pixel p)
{
    PixelBuffer b(sz);
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++)
            b[y][x] = p;
    return Image(b);
}

// Multiplies before shifting, so the fraction is cut off once. Where two fades meet, both factors
// go in together with a shift of 16: alpha 255 * 72 * 223 >> 16 is 62, whereas shifting by 8 after
// each factor would give 61.
Pixel Scaled(Pixel p, int factor, int shift)
{
    return Pixel{byte(p.b * factor >> shift), byte(p.g * factor >> shift), byte(p.r * factor >> shift),
                 byte(p.a * factor >> shift)};
}

// In premultiplied form no colour channel may exceed alpha, which also means that a fully
// transparent pixel has to be all zero.
bool IsPremultiplied(const Image& img)
{
    for (int i = 0; i < img.GetPixelCount(); i++) {
        Pixel p = img.Pixels()[i];
        if (p.r > p.a || p.g > p.a || p.b > p.a)
            return false;
    }
    return true;
}

}

TEST(DragImage, SampleIsFadedToTheRightAndDownAndFramedByDottedLines)
{
    // The channels all differ, so a mix-up of their order shows in the comparisons.
    const Pixel s = {50, 100, 200, 255};
    // Without a cursor nothing covers the top left corner, and the sample is large enough to reach
    // into both fades.
    Image img = MakeDragImage(Image(), Filled(Size(124, 106), s));
    ASSERT_EQ(img.GetSize(), Size(128, 128));
    EXPECT_TRUE(IsPremultiplied(img));
    struct PixelCase { Point p; Pixel expected; };
    // The sample starts at (2, 22), below and right of the lines, which meet at (1, 21). Both
    // fades count from coordinate 96: x = 104 gives 128 - 4 * 8 = 96 of 256. The column line loses
    // 8 per pixel and ends at y = 52 with 7 left; the row line loses 3 and ends at x = 85 with 3
    // left. At (127, 127) the factor 4 * 7 = 28 shifts down to zero.
    const PixelCase cases[] = {
        {{50, 10}, {0, 0, 0, 0}},                                       // above the sample
        {{1, 23}, (255 - 8 * 2) * Black()},                             // the column line
        {{50, 30}, Scaled(s, 128, 8)},                                  // half strength
        {{104, 30}, Scaled(s, 128 - 4 * 8, 8)},                         // fading to the right
        {{50, 100}, Scaled(s, 128 - 4 * 4, 8)},                         // fading down
        {{100, 110}, Scaled(s, (128 - 4 * 14) * (255 - 8 * 4), 16)},    // the corner, both
        {{127, 127}, Scaled(s, (128 - 4 * 31) * (255 - 8 * 31), 16)},
        {{1, 21}, 255 * Black()},                                       // the lines meet
        {{2, 21}, (255 - 3 * 1) * White()},
        {{3, 21}, (255 - 3 * 2) * Color::FromRaw(0x800000)},
        {{85, 21}, (255 - 3 * 84) * Color::FromRaw(0x800000)},
        {{86, 21}, {0, 0, 0, 0}},                                       // past the row line
        {{1, 22}, (255 - 8 * 1) * White()},
        {{1, 52}, (255 - 8 * 31) * White()},
        {{1, 53}, {0, 0, 0, 0}},                                        // past the column line
        {{2, 22}, Scaled(s, 128, 8)},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(img[c.p.y][c.p.x], c.expected) << c.p.x << "," << c.p.y;
}

TEST(DragImage, CursorGoesOnTopAtTheCorner)
{
    Image cursor = Filled(Size(3, 2), Pixel{0, 0, 255, 255});
    Image withSample = MakeDragImage(cursor, Filled(Size(10, 10), Pixel{10, 10, 10, 255}));
    EXPECT_EQ(withSample[1][2], (Pixel{0, 0, 255, 255}));
    // Just below the two cursor rows, and still above the sample, the image has to stay
    // transparent.
    EXPECT_EQ(withSample[2][2], (Pixel{0, 0, 0, 0}));

    Image data = CtrlCoreImg::DndData();
    Image withoutSample = MakeDragImage(cursor, Image());
    ASSERT_EQ(withoutSample.GetSize(), data.GetSize());
    EXPECT_EQ(withoutSample[0][0], (Pixel{0, 0, 255, 255}));
    // Starts past the 3 x 2 cursor, where the data image must come through unchanged.
    for (int y = 2; y < data.GetHeight(); y++)
        for (int x = 3; x < data.GetWidth(); x++)
            ASSERT_EQ(withoutSample[y][x], data[y][x]) << x << "," << y;
    EXPECT_TRUE(IsPremultiplied(MakeDragImage(CtrlCoreImg::DndCopy(), Image())));
}

TEST(DragImage, CursorsFromSystemsSinceWindows2000AreMadeFromTheSample)
{
    Image old = CtrlCoreImg::DndMove98();
    Image sample = Filled(Size(4, 4), Pixel{1, 2, 3, 255});
    Image made = DragCursorImage(CtrlCoreImg::DndMove(), old, sample);
    EXPECT_EQ(made.GetSize(), Size(128, 128));
    // Sharing pixel data with old would mean that the ready-made cursor was handed back instead of
    // one drawn from the sample.
    EXPECT_FALSE(made.SharesData(old));
}
