// The standard object kinds, each from valid and from damaged data: names, sizes, the stored text
// written back, what they paint on a recording and on an image, and the images they make.
#include "ObjectFixtures.h"

#include "richtext/ObjectMakers.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageAnyDraw.h"
#include "draw/ImageDraw.h"
#include "draw/ImageListRegistry.h"
#include "draw/ImageStream.h"
#include "draw/LogDraw.h"
#include "draw/LookVars.h"
#include "draw/PartToPaint.h"
#include "ParagraphText.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;
using JovTest::LogDraw;

namespace {

// Twice as wide as high, like the 96x48 image and the 400x200 stored drawing, so fitting either
// into it keeps their proportions. It serves both as the display size given to a read object and
// as the usual paint target.
const Size DISPLAY(50, 25);

// Members initialise in declaration order, and packed and png are made from blue as imlSize is
// from iml, so a source has to stay above what is derived from it.
struct Fixtures {
    Image  blue = SolidImage(Size(96, 48), Blue());
    String packed = ImageToPackedString(blue);
    String png = PngBytes(blue);
    // The recording is 200x100 but is stored with a size of 400x200. The two differ on purpose:
    // the first must come back as the pixel size, the second as the physical size.
    String drawing = StoredDrawing(HalfGreenDrawing(), Size(400, 200));
    String iml = "CtrlImg:arrow";
    // Looked up rather than written as a number, so the tests hold whatever size the listed image
    // has.
    Size   imlSize = ImageByPath(iml).GetSize();
};

const Fixtures& Data()
{
    // Built on the first call, from inside a running test, and shared from then on. Tests take it
    // by const reference, so one test can't change what another sees.
    static Fixtures f;
    return f;
}

// DISPLAY becomes the object's size, while pixelSize and physicalSize have to come from the stored
// data. That separation is what the size checks rely on.
RichEmbed Read(const char* kind, const String& stored)
{
    RichEmbed object;
    object.ReadNamed(kind, stored, DISPLAY);
    return object;
}

// The kind's own image, without the object's fallbacks for objects of no kind.
Image KindImage(const RichEmbed& object, Size sz)
{
    return object.GetType().ToImage(object.data, sz, 0);
}

// Goes through the object's kind, so a caller that may hold an object of an unregistered kind
// tests object.type first.
String WrittenBack(const RichEmbed& object)
{
    return object.GetType().WriteData(object.data);
}

// kind is the name asked for and typeName the one the object ends up with. They differ when
// reading converts the data, and then written differs from stored too.
struct KindCase {
    const char* kind;
    String      stored;
    const char* typeName;
    Size        pixel, physical;
    String      written;
    bool        decodes;    // an image the kind's own paint shows
};

std::vector<KindCase> KindCases()
{
    const Fixtures& d = Data();
    // A header of a 16 x 8 image with no dots, followed by no valid zlib data.
    String badPacked("\x04\x10\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00garbage", 20);
    // A readable "PNG" turns into an "image" and is written back packed, while an unreadable one
    // stays "PNG" and keeps its bytes. Packed images get a physical size of 600/96 times their
    // dots: 96x48 gives 600x300, and 16x8 gives 100x50 from the header alone, although the pixels
    // after it don't decode. An unknown kind takes the display size for both sizes and keeps its
    // data as it came.
    return {
        { "image", d.packed, "image", Size(96, 48), Size(600, 300), d.packed, true },
        { "PNG", d.png, "image", Size(96, 48), Size(0, 0), d.packed, true },
        { "rawimage", d.png, "rawimage", Size(96, 48), Size(0, 0), d.png, true },
        { "iml", d.iml, "iml", d.imlSize, d.imlSize, d.iml, true },
        { "Drawing", d.drawing, "Drawing", Size(200, 100), Size(400, 200), d.drawing, true },
        { "PING", d.png, "PING", Size(96, 48), Size(0, 0), d.png, true },
        { "image", "twelve bytes", "image", Size(0, 0), Size(0, 0), "twelve bytes", false },
        { "image", badPacked, "image", Size(16, 8), Size(100, 50), badPacked, false },
        { "PNG", "not a png file", "PNG", Size(0, 0), Size(0, 0), "not a png file", false },
        { "rawimage", "not an image file", "rawimage", Size(0, 0), Size(0, 0), "not an image file", false },
        { "iml", "NoSuchList:arrow", "iml", Size(0, 0), Size(0, 0), "NoSuchList:arrow", false },
        { "PING", d.png.Mid(0, 30), "PING", Size(0, 0), Size(0, 0), d.png.Mid(0, 30), false },
        { "nosuchkind", "\x01\x02 kept", "nosuchkind", DISPLAY, DISPLAY, "\x01\x02 kept", false },
    };
}

// Cut to 16 characters because the stored text may be a whole binary image.
std::string Describe(const KindCase& c)
{
    return std::string(c.kind) + " " + Std(c.stored.Mid(0, 16));
}

}

TEST(StdObjectKinds, EachKindReadsItsDataSizesItAndWritesItBack)
{
    for (const KindCase& c : KindCases()) {
        RichEmbed object = Read(c.kind, c.stored);
        EXPECT_EQ(Std(object.GetTypeName()), c.typeName) << Describe(c);
        EXPECT_TRUE(object.pixelSize == c.pixel) << Describe(c) << " " << object.pixelSize.cx << "x" << object.pixelSize.cy;
        EXPECT_TRUE(object.physicalSize == c.physical)
            << Describe(c) << " " << object.physicalSize.cx << "x" << object.physicalSize.cy;
        // The size was given by the reader of the document, so it must survive even when the data
        // can't be decoded and the other two sizes are zero.
        EXPECT_TRUE(object.size == DISPLAY) << Describe(c);
        // An object of an unknown kind has no type to write it, so its kept data is compared
        // directly.
        String written = object.type ? WrittenBack(object) : object.data.ToString();
        EXPECT_TRUE(written == c.written) << Describe(c);
    }
}

TEST(StdObjectKinds, AStoredDrawingThatDoesNotLoadGivesVoidDataAndNoSize)
{
    // The last case is the good drawing short of its final three bytes: a drawing that starts well
    // but is cut off must be dropped whole, not kept in part.
    const String cases[] = { "", "abc", Data().drawing.Mid(0, Data().drawing.GetLength() - 3) };
    for (const String& stored : cases) {
        RichEmbed object = Read("Drawing", stored);
        EXPECT_TRUE(IsVoidValue(object.data)) << stored.GetLength();
        EXPECT_TRUE(object.pixelSize == Size(0, 0));
        EXPECT_TRUE(object.physicalSize == Size(0, 0));
        // Unlike damaged data of the image kinds, which is written back unchanged, a damaged
        // drawing is not preserved.
        EXPECT_EQ(Std(WrittenBack(object)), "");
    }
}

TEST(StdObjectKinds, KindsThatDoNotHoldTheirTextTakeOtherValuesAsNoData)
{
    // A number in place of the String: read as no data, never as another rep's bytes.
    const char* kinds[] = { "image", "PNG", "rawimage", "iml", "PING", "Drawing" };
    for (const char* kind : kinds) {
        RichEmbed object;
        // The size passed here is far from zero, so the zero sizes below can only come from the
        // kind finding no data.
        object.SetNamed(kind, Value(12345), Size(3967, 3967));
        EXPECT_TRUE(object.pixelSize == Size(0, 0)) << kind;
        EXPECT_TRUE(object.physicalSize == Size(0, 0)) << kind;
        // Nothing is asserted about the pixels; the step passes if painting such an object onto a
        // real raster returns.
        ImageDraw w(DISPLAY);
        object.Paint(w, DISPLAY);
    }
}

TEST(StdObjectKinds, PaintOnARecordingShowsTheImageOrTheKindsFailureLook)
{
    const Fixtures& d = Data();
    // A log entry gives the target position and size, the dimensions of the image handed over,
    // then the part of it used. So "image" and "PNG" pass on all 96x48 dots and leave scaling to
    // the target, while "rawimage" passes one already rescaled to 50x25. On failure some kinds
    // paint nothing, "PING" paints red instead of its white ground, and "Drawing" leaves just the
    // white ground.
    const struct {
        const char* kind;
        String      stored;
        const char* log;
    } cases[] = {
        { "image", d.packed, "Image 0 0 50 25 96x48 src 0 0 96 48 null" },
        { "image", "twelve bytes", "" },
        { "PNG", d.png, "Image 0 0 50 25 96x48 src 0 0 96 48 null" },
        { "rawimage", d.png, "Image 0 0 50 25 50x25 src 0 0 50 25 null" },
        { "rawimage", "not an image file", "" },
        { "iml", "NoSuchList:arrow", "" },
        { "PING", d.png, "Rect 0 0 50 25 #FFFFFF; Image 0 0 50 25 96x48 src 0 0 96 48 null" },
        { "PING", "not an image file", "Rect 0 0 50 25 #FF0000" },
        { "Drawing", "abc", "Rect 0 0 50 25 #FFFFFF" },
    };
    for (const auto& c : cases) {
        LogDraw w;
        Read(c.kind, c.stored).Paint(w, DISPLAY);
        EXPECT_EQ(w.Joined(), c.log) << c.kind << " " << Std(c.stored.Mid(0, 16));
    }
}

TEST(StdObjectKinds, AnImageListObjectStretchesItsImage)
{
    LogDraw w;
    Read("iml", Data().iml).Paint(w, DISPLAY);
    // The arrow's size is known only at run time, so the expected log is put together here instead
    // of standing in the table above.
    Size s = Data().imlSize;
    EXPECT_EQ(w.Joined(), "Image 0 0 50 25 " + std::to_string(s.cx) + "x" + std::to_string(s.cy) + " src 0 0 " +
                              std::to_string(s.cx) + " " + std::to_string(s.cy) + " null");
}

TEST(StdObjectKinds, ADrawingIsReplayedOnWhiteIntoTheObjectRectangle)
{
    LogDraw w;
    Read("Drawing", Data().drawing).Paint(w, Size(100, 50));
    std::string log = w.Joined();
    // rfind with start 0 matches only at the beginning, so this demands that the white ground
    // comes before anything else; painted later, it would cover the drawing.
    EXPECT_EQ(log.rfind("Rect 0 0 100 50 #FFFFFF; ", 0), 0u) << log;
    // The left half of the 200 x 100 recording, scaled to half its size.
    EXPECT_NE(log.find("Rect 0 0 50 50 #008000"), std::string::npos) << log;
}

TEST(StdObjectKinds, APngImageIsNeverDrawnLargerThanFourTimesItsSize)
{
    // At 10x10 dots the limit is 40 on each axis.
    RichEmbed object = Read("PNG", PngBytes(SolidImage(Size(10, 10), Red())));
    const struct {
        Size request;
        const char* log;
    } cases[] = {
        { Size(100, 100), "Image 0 0 40 40 10x10 src 0 0 10 10 null" },
        { Size(30, 100), "Image 0 0 30 40 10x10 src 0 0 10 10 null" },
        { Size(20, 20), "Image 0 0 20 20 10x10 src 0 0 10 10 null" },
    };
    // The axes are limited separately, so proportions may change: a request of 30x100 gives 30x40.
    // The image made by ToImage must obey the same limit as the painting.
    for (const auto& c : cases) {
        LogDraw w;
        object.Paint(w, c.request);
        EXPECT_EQ(w.Joined(), c.log);
        EXPECT_TRUE(KindImage(object, c.request).GetSize() == Size(std::min(c.request.cx, 40), std::min(c.request.cy, 40)));
    }
}

TEST(StdObjectKinds, PngBytesNoReaderTakesShowTheMissingPluginBox)
{
    LogDraw w;
    Read("PNG", "not a png file").Paint(w, Size(200, 40));
    std::string log = w.Joined();
    EXPECT_EQ(log.rfind("Rect 0 0 200 40 " + Std(ColorHtmlCode(LookFace())), 0), 0u) << log;
    // Fatal, because the lines below index the first text and must not run without one.
    ASSERT_EQ(w.texts.GetCount(), 1);
    EXPECT_EQ(Std(w.texts[0].text.ToNarrow()), "plugin/png missing!");
    EXPECT_TRUE(w.texts[0].pos == Point(2, 2));
    EXPECT_TRUE(w.texts[0].ink == Black());
}

TEST(StdObjectKinds, PaintedIntoAnImageEachKindShowsItsPixels)
{
    const Fixtures& d = Data();
    const struct {
        const char* kind;
        String      stored;
        Color       centre;
    } cases[] = {
        { "image", d.packed, Blue() },
        { "PNG", d.png, Blue() },
        { "rawimage", d.png, Blue() },
        { "PING", d.png, Blue() },
        { "PING", "not an image file", Red() },
        { "PNG", "not a png file", LookFace() },
        { "Drawing", d.drawing, Green() },
    };
    for (const auto& c : cases) {
        ImageDraw w(DISPLAY);
        // A ground of yellow tells painting from not painting: a kind that drew nothing would
        // leave yellow at the probed dot instead of the expected blue, red or green.
        w.FillRect(0, 0, DISPLAY.cx, DISPLAY.cy, Yellow());
        Read(c.kind, c.stored).Paint(w, DISPLAY);
        Image img = w;
        // The drawing's green covers its left half only.
        Point at = std::string(c.kind) == "Drawing" ? Point(10, 12) : Point(25, 12);
        // Images are indexed by row first, hence y before x. Comparing colour codes as text makes
        // a failure show both colours.
        EXPECT_EQ(Std(ColorHtmlCode(Color(img[at.y][at.x]))), Std(ColorHtmlCode(c.centre))) << c.kind;
    }
}

TEST(StdObjectKinds, ToImageResizesTheDecodedImage)
{
    const Fixtures& d = Data();
    // Undecodable data splits the kinds: "image", "rawimage" and "iml" return an empty image,
    // whereas "PNG" and "PING" still return one of the requested size.
    const struct {
        const char* kind;
        String      stored;
        Size        size;
    } cases[] = {
        { "image", d.packed, Size(48, 24) },
        { "PNG", d.png, Size(48, 24) },
        { "rawimage", d.png, Size(48, 24) },
        { "iml", d.iml, Size(48, 24) },
        { "PNG", "not a png file", Size(48, 24) },
        { "image", "twelve bytes", Size(0, 0) },
        { "rawimage", "not an image file", Size(0, 0) },
        { "iml", "NoSuchList:arrow", Size(0, 0) },
        { "PING", d.png, Size(48, 24) },
        { "PING", "not an image file", Size(48, 24) },
        { "Drawing", d.drawing, Size(48, 24) },
    };
    for (const auto& c : cases) {
        Image img = KindImage(Read(c.kind, c.stored), Size(48, 24));
        EXPECT_TRUE(img.GetSize() == c.size) << c.kind << " " << img.GetWidth() << "x" << img.GetHeight();
    }
    // Size alone would also fit a blank image, so the middle dot, row 12 and column 24 of 48x24,
    // is checked for the colour.
    Image made = KindImage(Read("image", d.packed), Size(48, 24));
    EXPECT_TRUE(Color(made[12][24]) == Blue());
}

TEST(StdObjectKinds, MakersSizeTheirObjects)
{
    Image blue = Data().blue;
    Drawing drawing = HalfGreenDrawing();
    // With two numbers, 0 0 means the natural size, and a single 0 is worked out from the other
    // side: 96x48 raw at height 96 becomes 192 wide. With two Sizes the second is the result; if
    // it is Null, a drawing takes the first Size, and a PNG takes its dots times 600/96, so
    // 600x300.
    const struct {
        const char* what;
        RichEmbed   object;
        const char* typeName;
        Size        size;
    } cases[] = {
        { "image 0 0", CreateImageObject(blue, 0, 0), "image", Size(600, 300) },
        { "image 300 0", CreateImageObject(blue, 300, 0), "image", Size(300, 150) },
        { "image 0 12", CreateImageObject(blue, 0, 12), "image", Size(24, 12) },
        { "PNG 0 0", CreatePNGObject(blue, 0, 0), "PING", Size(96, 48) },
        { "PNG 48 0", CreatePNGObject(blue, 48, 0), "PING", Size(48, 24) },
        { "PNG sizes", CreatePNGObject(blue, Size(1, 1), Size(70, 80)), "PING", Size(70, 80) },
        { "PNG default", CreatePNGObject(blue, Size(1, 1), Size(Null, Null)), "PING", Size(600, 300) },
        { "raw 0 0", CreateRawImageObject(Data().png, 0, 0), "rawimage", Size(96, 48) },
        { "raw 0 96", CreateRawImageObject(Data().png, 0, 96), "rawimage", Size(192, 96) },
        { "drawing 0 0", CreateDrawingObject(drawing, 0, 0), "Drawing", Size(200, 100) },
        { "drawing 0 50", CreateDrawingObject(drawing, 0, 50), "Drawing", Size(100, 50) },
        { "drawing default", CreateDrawingObject(drawing, Size(400, 200), Size(Null, Null)), "Drawing", Size(400, 200) },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Std(c.object.GetTypeName()), c.typeName) << c.what;
        EXPECT_TRUE(c.object.size == c.size) << c.what << " " << c.object.size.cx << "x" << c.object.size.cy;
    }
    EXPECT_TRUE(CreateDrawingObject(drawing, 0, 0).physicalSize == Size(200, 100));
    // Packing loses nothing: the image unpacked from the object's data equals the one it was made
    // from.
    EXPECT_TRUE(Image(ImageFromPackedString(CreateImageObject(blue, 0, 0).data.ToString())) == blue);
}

TEST(StdObjectKinds, ARawImageObjectIsLimitedToTwoThousandDotsOnItsLongerSide)
{
    RichEmbed object = CreateRawImageObject(PngBytes(SolidImage(Size(3000, 1000), White())), 0, 0);
    // The longer side goes from 3000 to 2000, and the other follows as 1000 * 2000 / 3000 =
    // 666.67, cut down to 666 rather than rounded.
    EXPECT_TRUE(object.size == Size(2000, 666)) << object.size.cx << "x" << object.size.cy;
}

TEST(StdObjectKinds, TheSixKindsAreRegisteredByName)
{
    const char* names[] = { "image", "PNG", "rawimage", "iml", "Drawing", "PING" };
    for (const char* name : names)
        EXPECT_NE(RichObjectTypeRegistry().Lookup(name), nullptr) << name;
    // Lookup returns a pointer to the registered entry, so it is dereferenced once to compare the
    // identity of the kind object itself.
    EXPECT_EQ(*RichObjectTypeRegistry().Lookup("PING"), &StandardRichObjectKind<RichObjectTypePNGCls>());
}

TEST(StdObjectKinds, ARawImageIsRescaledOnlyWhereTheTargetShowsIt)
{
    // The display size comes from the document: all of this one would be 3.6 GB of pixels.
    RichEmbed object = Read("rawimage", Data().png);
    ImageDraw w(40, 20);
    object.Paint(w, Size(30000, 30000));
    Image img = w;
    // The middle of the 40x20 target lies in the top left corner of the huge rectangle, and it
    // must still show the image.
    EXPECT_TRUE(Color(img[10][20]) == Blue());

    // A target that shows a small rectangle inside a large display gets the image made for that
    // rectangle and the slack around it alone.
    struct PartlyVisible : LogDraw {
        // A window of 20x10 dots, well inside the 1000x500 rectangle painted below.
        Rect GetVisibleRect() const override { return Rect(400, 200, 420, 210); }
        bool TestRectVisible(const Rect& r) const override { return r.Intersects(GetVisibleRect()); }
    } part;
    object.Paint(part, Size(1000, 500));
    Rect made = part.GetVisibleRect().Inflated(PAINT_SLACK);
    std::string expected = "Image " + std::to_string(made.left) + " " + std::to_string(made.top) + " " +
                           std::to_string(made.GetWidth()) + " " + std::to_string(made.GetHeight()) + " " +
                           std::to_string(made.GetWidth()) + "x" + std::to_string(made.GetHeight()) + " ";
    // Only the start of the log is compared: where the image goes and how big it was made. An
    // image made for the full 1000x500 would fail here.
    EXPECT_EQ(part.Joined().substr(0, expected.size()), expected) << part.Joined();

    // A recording reports its whole size visible whatever its origin, and every rectangle: through a
    // moved origin it keeps the rows that its replay shows.
    const Size strip(DISPLAY.cx, 10);
    DrawingDraw recording(strip);
    // Moves the object up by 15, so the strip of 10 rows shows rows 15 to 24 of its 25. An image
    // trimmed as if the origin had not moved would lack them.
    recording.MoveOrigin(0, -15);
    object.Paint(recording, DISPLAY);
    recording.Restore();
    ImageDraw replayed(strip);
    replayed.PutDrawing(Rect(Point(0, 0), strip), recording.GetResult());
    // The reference: the same painting with the same origin, straight onto an image without a
    // recording in between.
    ImageDraw straight(strip);
    straight.MoveOrigin(0, -15);
    object.Paint(straight, DISPLAY);
    straight.Restore();
    Image shown = straight;
    // Guards the comparison below, which two blank images would pass as well.
    EXPECT_TRUE(Color(shown[5][20]) == Blue());
    EXPECT_TRUE(Image(replayed) == shown);
}
