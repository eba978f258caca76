// The default painting slot: through an installed renderer, in white bands on printers for large
// paintings, on one buffer of the paper colour elsewhere.
#include "draw/DrawingDraw.h"
#include "draw/LookVars.h"
#include "draw/PaintingRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Jov;

namespace {

// One line per MarkingRender call, in call order. It is shared by the whole file, so SetUp empties
// it, and a test that draws on a second target clears it first.
std::vector<std::string> renders;

// Marks pixel (0, 0) and leaves the rest as the slot filled it.
void MarkingRender(PixelBuffer& b, const Painting&, Size total, Point offset, bool onWhite)
{
    // A line reads "buffer size, total size, offset", with " white" added when onWhite is set. The
    // second band of a 2500 by 250 painting gives "2500x100 2500x250 0,100 white".
    renders.push_back(std::to_string(b.GetWidth()) + "x" + std::to_string(b.GetHeight()) + " " +
                      std::to_string(total.cx) + "x" + std::to_string(total.cy) + " " + std::to_string(offset.x) +
                      "," + std::to_string(offset.y) + (onWhite ? " white" : ""));
    b[0][0] = Pixel{ 1, 2, 3, 255 };
}

int Probe()
{
    return 1;
}

// A recording target that keeps Draw's own painting slot.
struct PaintingTarget : DrawingDraw {
    PaintingTarget(int flags) : DrawingDraw(Size(3000, 3000), flags) {}
    // DrawingDraw would record the painting as one command. Calling Draw's version runs the
    // default slot, and the images it puts come back through the recorder.
    void EmitPainting(const Rect& r, const Painting& p) override { Draw::EmitPainting(r, p); }
};

// "x y cx cy" of each image command.
std::vector<std::string> ImagePlaces(PaintingTarget& w)
{
    std::vector<std::string> places;
    for (const DrawingCommand& c : w.GetCommands())
        if (c.opcode == DRAWING_IMAGE)
            places.push_back(std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.cx) + " " +
                             std::to_string(c.cy));
    return places;
}

class DrawPaintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        renders.clear();
        // The renderer is set globally, so TearDown must take it out again, or it would stay in
        // place for later tests.
        SetPaintingRenderer(MarkingRender, Probe);
        painting.commands = "p";
    }
    void TearDown() override
    {
        SetPaintingRenderer(nullptr, nullptr);
        ResetLookVars();
    }

    Painting painting;
};

}

TEST_F(DrawPaintingTest, PrintersTakeLargePaintingsInBandsOfWhiteRows)
{
    PaintingTarget w(TargetPrinter);
    w.PutPainting(Rect(10, 20, 2510, 270), painting);
    // 250 rows split into bands of 100, 100 and 50. The total stays 2500x250 each time, and the
    // offset gives the band's first row.
    EXPECT_EQ(renders, std::vector<std::string>({ "2500x100 2500x250 0,0 white", "2500x100 2500x250 0,100 white",
                                                  "2500x50 2500x250 0,200 white" }));
    // Each band in strips of at most 2000 columns.
    EXPECT_EQ(ImagePlaces(w), std::vector<std::string>({ "10 20 2000 100", "2010 20 500 100", "10 120 2000 100",
                                                         "2010 120 500 100", "10 220 2000 50", "2010 220 500 50" }));
    // Command 1 is the right-hand strip of the first band, yet its image is the full 2500 by 100
    // band: pixel [99][2499] is its last one.
    Image band = w.GetCommands()[1].image;
    EXPECT_EQ(band[99][2499], (Pixel{ 255, 255, 255, 255 }));
    EXPECT_EQ(band[0][0], (Pixel{ 1, 2, 3, 255 }));

    renders.clear();
    PaintingTarget tall(TargetPrinter);
    tall.PutPainting(Rect(0, 0, 100, 1501), painting);
    // 1501 rows make 15 bands of 100 and a last band of a single row.
    EXPECT_EQ(renders.size(), 16u);
}

TEST_F(DrawPaintingTest, OtherwiseOneBufferOnWhiteForPrintersAndOnThePaperColourElsewhere)
{
    // The three channels differ, so a swapped order would show. Pixel takes blue first: Color(10,
    // 200, 30) becomes { 30, 200, 10, 255 }.
    SetLookPaper(Color(10, 200, 30));
    struct Case { int flags; const char* render; Pixel fill; };
    const Case cases[] = {
        { TargetPrinter, "300x40 300x40 0,0 white", Pixel{ 255, 255, 255, 255 } },
        { TargetScreen, "300x40 300x40 0,0", Pixel{ 30, 200, 10, 255 } },
        { 0, "300x40 300x40 0,0", Pixel{ 30, 200, 10, 255 } },
    };
    for (const Case& c : cases) {
        renders.clear();
        PaintingTarget w(c.flags);
        w.PutPainting(5, 6, 300, 40, painting);
        EXPECT_EQ(renders, std::vector<std::string>({ c.render })) << c.flags;
        ASSERT_EQ(ImagePlaces(w), std::vector<std::string>({ "5 6 300 40" })) << c.flags;
        Image img = w.GetCommands()[0].image;
        // The last pixel is one MarkingRender leaves alone, so it still shows the fill.
        EXPECT_EQ(img[39][299], c.fill) << c.flags;
        EXPECT_EQ(img[0][0], (Pixel{ 1, 2, 3, 255 })) << c.flags;
    }
}

TEST_F(DrawPaintingTest, NothingIsDrawnWithoutARendererOrWithoutArea)
{
    PaintingTarget w(TargetScreen);
    w.PutPainting(Rect(0, 0, 0, 10), painting);
    // Right 5 lies before left 10, so the width is -5; it counts as no area, like the zero width
    // above.
    w.PutPainting(Rect(10, 10, 5, 20), painting);
    SetPaintingRenderer(nullptr, nullptr);
    // This rectangle has an area, so the removed renderer is the one reason left for drawing
    // nothing.
    w.PutPainting(Rect(0, 0, 10, 10), painting);
    EXPECT_TRUE(renders.empty());
    EXPECT_TRUE(w.GetCommands().IsEmpty());
}
