// Data renderings through a registered DataDrawer (whole, in bands, in native units), the banded
// image strips, and the painting renderer hooks.
#include "LogDraw.h"

#include "draw/DataDrawer.h"
#include "draw/ImageDraw.h"
#include "draw/PaintingRenderer.h"

using namespace Jov;
using JovTest::LogDraw;

namespace {

// Records what it was asked for; each band's pixels carry the index of their row in the rendering,
// so that bands out of order would show.
class RowDrawer : public DataDrawer {
public:
    // Static because PutData gets its drawer from the registered factory, so a test has no pointer
    // to that instance. Tests that read the log clear it first, since the text would otherwise
    // carry over.
    static String log;

    void Open(const String& data, int cx, int cy) override
    {
        log << "Open " << data << " " << cx << " " << cy << ";";
        // Numbering restarts for each rendering and then runs on through its Render calls.
        row_ = 0;
    }
    void Render(PixelBuffer& band) override
    {
        log << " " << band.GetHeight();
        // row_ moves on with y but is not reset between calls: after a band of 32 rows the next
        // one starts at value 32. The cast to byte wraps the value at 256.
        for (int y = 0; y < band.GetHeight(); y++, row_++)
            for (int x = 0; x < band.GetWidth(); x++)
                band[y][x] = Pixel{ byte(row_), 0, 0, 255 };
    }

private:
    // Next row of the current rendering; it has to outlive a single Render call, so it is a
    // member.
    int row_ = 0;
};

String RowDrawer::log;

DataDrawer* MakeRowDrawer()
{
    // A new object for each call; whoever calls Create owns it and deletes it, as
    // ARepeatedIdKeepsTheFirstRenderer does.
    return new RowDrawer;
}

// The comma operator drops whatever Register gives and yields true, so the registration runs as
// part of initialising this constant, ahead of the test bodies that look the id up.
const bool rowDrawerRegistered = (DataDrawer::Register("test-rows", MakeRowDrawer), true);

Image Filled(int cx, int cy, Pixel p)
{
    PixelBuffer b(cx, cy);
    for (int i = 0; i < b.GetPixelCount(); i++)
        b.Pixels()[i] = p;
    return Image(b);
}

const Pixel opaqueWhite = { 255, 255, 255, 255 };
const Pixel grey = { 128, 128, 128, 255 };

}

TEST(DrawData, AnUnregisteredIdDrawsNothing)
{
    ASSERT_TRUE(rowDrawerRegistered);
    EXPECT_EQ(DataDrawer::Create("no-such-kind"), nullptr);
    LogDraw w;
    // The target lacks TargetNativeUnits, so PutData still opens and closes native units around a
    // lookup that finds no drawer.
    w.PutData(Rect(0, 0, 10, 10), "data", "no-such-kind");
    EXPECT_EQ(w.Joined(), "BeginNativeUnits; EndNativeUnits");
}

TEST(DrawData, ASmallRenderingIsDrawnWholeInNativeUnits)
{
    RowDrawer::log.Clear();
    LogDraw printer;
    printer.flags = TargetDots | TargetPrinter;
    // A dot target has 600 units per inch, so 300 by 150 halves x and quarters y: the rectangle
    // 600,1200..1800,1800 becomes 300,300..900,450, which is 600 x 150 native pixels. The drawer
    // is opened with that native size, not the logical 1200 x 600.
    printer.resolution = Size(300, 150);
    printer.PutData(Rect(600, 1200, 1800, 1800), "payload", "test-rows");
    EXPECT_EQ(RowDrawer::log, String("Open payload 600 150; 150"));
    EXPECT_EQ(printer.Joined(), "BeginNativeUnits; Image 300 300 600 150 600x150 src 0 0 600 150 null; EndNativeUnits");

    LogDraw native;
    // Already in native units: the rectangle is used as given, and no BeginNativeUnits and
    // EndNativeUnits pair is logged.
    native.flags = TargetScreen | TargetNativeUnits;
    native.PutData(Rect(1, 2, 11, 7), "x", "test-rows");
    EXPECT_EQ(native.Joined(), "Image 1 2 10 5 10x5 src 0 0 10 5 null");
}

TEST(DrawData, ARenderingWithoutAreaIsNotOpened)
{
    RowDrawer::log.Clear();
    LogDraw w;
    w.flags = TargetScreen | TargetNativeUnits;
    w.PutData(Rect(0, 0, 0, 10), "x", "test-rows");
    // Right and bottom lie before left and top, so both sides are -10; negative sides count as no
    // area, just like the zero width above.
    w.PutData(Rect(10, 10, 0, 0), "x", "test-rows");
    EXPECT_TRUE(RowDrawer::log.IsEmpty());
    EXPECT_EQ(w.Joined(), "");
}

TEST(DrawData, ARenderingTheTargetCannotShowIsNotOpened)
{
    RowDrawer::log.Clear();
    ImageDraw w(20, 20);
    // The target has rows 0..19, so a top of 20 starts directly below the last one, although the x
    // range covers the whole width.
    w.PutData(Rect(-5000, 20, 5000, 5000), "below", "test-rows");
    // Beyond the target from an origin near the end of the int range, where int sides wrap round.
    w.MoveOrigin(0, -2147483600);
    // With the origin moved, the top lands at 2147483620 - 2147483600 = 20, again the first row
    // below the target.
    w.PutData(Rect(0, 2147483620, 3000, 2147483647), "far", "test-rows");
    // Takes back the moved origin, so that the last rectangle is placed from 0,0 again.
    w.Restore();
    EXPECT_TRUE(RowDrawer::log.IsEmpty()) << RowDrawer::log.Begin();
    // Only row 19 falls on the target, yet that is enough to open the drawer, and with the full
    // size of 100 x 41 rather than the visible part.
    w.PutData(Rect(-50, 19, 50, 60), "edge", "test-rows");
    EXPECT_EQ(RowDrawer::log, String("Open edge 100 41; 41"));
}

TEST(DrawData, ALargeRenderingGoesOutInBandsOfThirtyTwoRowsWhereTheTargetTakesThem)
{
    RowDrawer::log.Clear();
    LogDraw banded;
    // TargetBandedData is what asks for bands here; the second half of the test differs only in
    // leaving it out.
    banded.flags = TargetScreen | TargetNativeUnits | TargetBandedData;
    // 100 rows make three bands of 32 and a last one of 4. Each band is an image of its own, so
    // its source rows start at 0 while its target y advances by 32.
    banded.PutData(Rect(0, 0, 3000, 100), "d", "test-rows");
    EXPECT_EQ(RowDrawer::log, String("Open d 3000 100; 32 32 32 4"));
    // Each band in strips of at most 2000 columns.
    EXPECT_EQ(banded.Joined(),
              "Image 0 0 2000 32 3000x32 src 0 0 2000 32 null; Image 2000 0 1000 32 3000x32 src 2000 0 3000 32 null; "
              "Image 0 32 2000 32 3000x32 src 0 0 2000 32 null; Image 2000 32 1000 32 3000x32 src 2000 0 3000 32 null; "
              "Image 0 64 2000 32 3000x32 src 0 0 2000 32 null; Image 2000 64 1000 32 3000x32 src 2000 0 3000 32 null; "
              "Image 0 96 2000 4 3000x4 src 0 0 2000 4 null; Image 2000 96 1000 4 3000x4 src 2000 0 3000 4 null");

    RowDrawer::log.Clear();
    LogDraw whole;
    whole.flags = TargetScreen | TargetNativeUnits;
    whole.PutData(Rect(0, 0, 3000, 100), "d", "test-rows");
    EXPECT_EQ(RowDrawer::log, String("Open d 3000 100; 100"));
}

TEST(DrawData, ARepeatedIdKeepsTheFirstRenderer)
{
    // Had this factory replaced the first one, Create would return null below.
    DataDrawer::Register("test-rows", [] () -> DataDrawer* { return nullptr; });
    DataDrawer* d = DataDrawer::Create("test-rows");
    EXPECT_NE(d, nullptr);
    delete d;
}

TEST(PutImageBand, DrawsStripsOfAtMostTwoThousandColumns)
{
    LogDraw w;
    // 4500 columns split into 2000, 2000 and 500. The target x starts from 5 (5, 2005, 4005),
    // while the source columns count from the image's own left edge.
    PutImageBand(w, 5, 7, Filled(4500, 2, grey), 0);
    EXPECT_EQ(w.Joined(), "Image 5 7 2000 2 4500x2 src 0 0 2000 2 null; Image 2005 7 2000 2 4500x2 src 2000 0 4000 2 null; "
                          "Image 4005 7 500 2 4500x2 src 4000 0 4500 2 null");
}

TEST(PutImageBand, DotTargetsFillRunsOfWhiteColumnsInstead)
{
    // Columns 10..29 opaque white in both rows; 35..49 white too, but only 15 of them; column 40 of
    // the second row grey.
    PixelBuffer b(60, 2);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 60; x++)
            b[y][x] = (x >= 10 && x < 30) || (x >= 35 && x < 50) ? opaqueWhite : grey;
    Image img(b);
    LogDraw printer;
    printer.flags = TargetDots | TargetPrinter;
    // The run of 20 white columns becomes a rectangle at 100 + 10, and the image is sent in the
    // pieces left and right of it. The run of 15 is too short to be cut out and stays within the
    // second piece, columns 30..59. Rectangles are logged ahead of the images.
    PutImageBand(printer, 100, 0, img, 0);
    EXPECT_EQ(printer.Joined(), "Rect 110 0 20 2 #FFFFFF; Image 100 0 10 2 60x2 src 0 0 10 2 null; "
                                "Image 130 0 30 2 60x2 src 30 0 60 2 null");

    LogDraw screen;
    // The same image on a target without TargetDots goes out in one piece, white columns included.
    PutImageBand(screen, 100, 0, img, 0);
    EXPECT_EQ(screen.Joined(), "Image 100 0 60 2 60x2 src 0 0 60 2 null");
}

namespace {

String renderLog;

// Writes down each argument it receives, so the test can compare what the hooks pass on.
void TestRender(PixelBuffer& b, const Painting& p, Size total, Point offset, bool onWhite)
{
    renderLog << p.commands << " " << b.GetWidth() << "x" << b.GetHeight() << " " << total.cx << "x" << total.cy
              << " " << offset.x << "," << offset.y << (onWhite ? " white" : "");
}

int TestProbe()
{
    return 42;
}

}

TEST(PaintingRenderer, TheHooksCallTheRendererOnlyWhenInstalled)
{
    Painting p;
    p.commands = "cmd";
    PixelBuffer b(8, 4);
    // The installed renderer is state shared by the whole program; this test needs to start with
    // none installed.
    EXPECT_FALSE(HasPaintingRenderer());
    EXPECT_EQ(CallPaintingProbe(), 0);
    RenderPaintingWhole(b, p, false);
    EXPECT_TRUE(renderLog.IsEmpty());

    // A renderer without a probe does not count as installed; both functions are needed.
    SetPaintingRenderer(TestRender, nullptr);
    EXPECT_FALSE(HasPaintingRenderer());
    SetPaintingRenderer(TestRender, TestProbe);
    EXPECT_TRUE(HasPaintingRenderer());
    EXPECT_EQ(CallPaintingProbe(), 42);
    RenderPainting(b, p, Size(80, 40), Point(3, 9), true);
    EXPECT_EQ(renderLog, String("cmd 8x4 80x40 3,9 white"));
    renderLog.Clear();
    // Rendering the whole painting uses the buffer's own size, 8x4, as the total and 0,0 as the
    // offset.
    RenderPaintingWhole(b, p, false);
    EXPECT_EQ(renderLog, String("cmd 8x4 8x4 0,0"));

    // Uninstalls the pair again, so that tests running later in the same process find no renderer.
    SetPaintingRenderer(nullptr, nullptr);
    EXPECT_FALSE(HasPaintingRenderer());
}
