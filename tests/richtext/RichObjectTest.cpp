/*
 * Exercises objects embedded in rich text, from choosing a kind to the finished image. A kind
 * supplies sizes, data conversion, links and painting; an embed holds the value, its sizes and a
 * pointer to the kind, or just a name when that name isn't registered. Small kinds with fixed
 * answers make it visible which side a result came from. The registry and the look colours are
 * shared by the whole process, so kinds that get registered are static and changed colours are
 * reset within the test. The image maker copies an embed and builds its cache key from the embed's
 * serial, the size and the context.
 */
#include "richtext/ObjectImageMaker.h"
#include "richtext/RichObject.h"

#include "ParagraphText.h"

#include "draw/DrawingDraw.h"
#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Jov;
using RichTest::Std;

namespace {

// Natural sizes as given; data read from text as an int; a link on the left half.
class SizedKind : public RichObjectType {
public:
    Size physical, pixel;

    SizedKind(Size physical, Size pixel) : physical(physical), pixel(pixel) {}
    String GetTypeName(const Value&) override                   { return "sized"; }
    // The conversion to int lets a test tell that stored text went through the kind: "1234" comes
    // back as the number 1234, not as text.
    Value  ReadData(const String& stored) override              { return atoi(stored); }
    Size   GetPhysicalSize(const Value&) override               { return physical; }
    Size   GetPixelSize(const Value&) override                  { return pixel; }
    String GetLink(const Value&, Point pt, Size sz, intptr_t context) override
    {
        // For a width of 10 the border is at 5: x = 1 answers "left", x = 8 an empty string. A
        // context other than 0 shows up in the answer, which proves it was passed on.
        return pt.x < sz.cx / 2 ? String("left") + (context ? "+context" : "") : String();
    }
};

// Paints a red 2 x 2 square in the corner and nothing else.
class CornerKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "corner"; }
    // The size is ignored and the rest stays unpainted, so whatever background ToImage laid down
    // remains visible outside the square.
    void   Paint(const Value&, Draw& w, Size, intptr_t) override { w.FillRect(0, 0, 2, 2, Red()); }
};

// Only the name: every other operation is the base's.
class PlainKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "plain"; }
};

}

TEST(RichObjectType, BaseBehavioursKeepTextAndGiveUnitSizes)
{
    PlainKind kind;
    EXPECT_EQ(Std(kind.ReadData("abc").ToString()), "abc");
    EXPECT_EQ(Std(kind.WriteData(Value("42"))), "42");
    EXPECT_FALSE(kind.IsTextual(Value("x")));
    EXPECT_EQ(Std(kind.GetCreateLabel()), "");
    EXPECT_TRUE(kind.GetPhysicalSize(Value(1), 5) == Size(0, 0));
    EXPECT_TRUE(kind.GetPixelSize(Value(1), 5) == Size(1, 1));
    EXPECT_EQ(Std(kind.GetClipFormats(Value(1))), "");
    EXPECT_EQ(Std(kind.GetLink(Value(1), Point(0, 0), Size(9, 9))), "");
    // Pixels at 96 per inch in dots: 1 x 625 / 100.
    EXPECT_TRUE(kind.GetDefaultSize(Value(1), Size(100, 100), 0) == Size(6, 6));
}

// A physical size of 0 x 0 gives way to the pixels times 625 / 100, so 96 x 48 becomes 600 x 300.
// The result is then divided by 1, 2, 3 and so on until both sides fit: 1000 x 500 within 300
// needs 4, giving 250 x 125. In the last case even 9999 leaves 100000 / 9999 = 10, above the limit
// of 3, and the search ends there.
TEST(RichObjectType, DefaultSizeIsTheLargestWholeFractionThatFits)
{
    const struct { Size physical, pixel, maxsize, result; } cases[] = {
        { Size(0, 0), Size(96, 48), Size(3967, 3967), Size(600, 300) },
        { Size(0, 0), Size(96, 48), Size(250, 250), Size(200, 100) },     // divided by 3
        { Size(1000, 500), Size(5, 5), Size(300, 300), Size(250, 125) },  // the physical size first
        { Size(1000, 500), Size(5, 5), Size(0, 0), Size(0, 0) },
        { Size(1000, 500), Size(5, 5), Size(-1, -1), Size(0, 0) },        // never fits: divided by 9999
        { Size(100000, 3), Size(0, 0), Size(3, 3), Size(10, 0) },
    };
    for (const auto& c : cases) {
        SizedKind kind(c.physical, c.pixel);
        Size s = kind.GetDefaultSize(Value(1), c.maxsize);
        EXPECT_TRUE(s == c.result) << s.cx << "x" << s.cy << " for max " << c.maxsize.cx;
    }
    // An empty value has no default size, even though the kind would report 10 x 10 for it.
    SizedKind kind(Size(10, 10), Size(10, 10));
    EXPECT_TRUE(kind.GetDefaultSize(Value(), Size(100, 100)) == Size(0, 0));
}

TEST(RichEmbed, RegisteredKindsAreFoundByNameAndReplaced)
{
    // The registry hands back these very addresses, so the kinds must outlive each later lookup;
    // locals would leave dangling pointers behind.
    static SizedKind first(Size(0, 0), Size(96, 48)), second(Size(0, 0), Size(10, 10));
    RichEmbed::RegisterType("test-sized", first);
    RichEmbed e;
    EXPECT_TRUE(e.SetNamed("test-sized", Value(7), Size(3967, 3967)));
    EXPECT_EQ(e.type, &first);
    EXPECT_EQ(Std(e.GetTypeName()), "sized");
    EXPECT_TRUE(e.pixelSize == Size(96, 48));
    EXPECT_TRUE(e.size == Size(600, 300));
    EXPECT_EQ(&e.GetType(), &first);
    // Registering a name again replaces its kind for new lookups.
    RichEmbed::RegisterType("test-sized", second);
    EXPECT_EQ(RichObjectTypeRegistry().Get("test-sized"), &second);
    RichEmbed::RegisterType("test-sized", first);
}

TEST(RichEmbed, UnknownNamesKeepTheirNameAndStoredText)
{
    RichEmbed named;
    // An unregistered name returns false but loses nothing: name and value stay in the embed, and
    // all three sizes become 64 x 64 whatever the maximum. GetType still returns a usable object,
    // the shared unknown kind, whose own type name is empty.
    EXPECT_FALSE(named.SetNamed("no-such-kind", Value("data"), Size(3967, 3967)));
    EXPECT_EQ(Std(named.GetTypeName()), "no-such-kind");
    EXPECT_TRUE(named.size == Size(64, 64));
    EXPECT_TRUE(named.physicalSize == Size(64, 64));
    EXPECT_TRUE(named.pixelSize == Size(64, 64));
    EXPECT_EQ(Std(named.data.ToString()), "data");
    EXPECT_EQ(&named.GetType(), &GetUnknownRichObject());
    EXPECT_EQ(Std(GetUnknownRichObject().GetTypeName(named.data)), "");
    EXPECT_EQ(Std(named.GetLink(Point(1, 1), Size(10, 10))), "");

    static SizedKind kind(Size(0, 0), Size(5, 5));
    // Starting from an embed that has a kind shows that a failed ReadNamed drops the old pointer
    // and value as well. Unlike SetNamed, it uses the given size for all three sizes.
    RichEmbed read(&kind, Value(1), Size(100, 100));
    EXPECT_FALSE(read.ReadNamed("no-such-kind", "stored text", Size(100, 50)));
    EXPECT_EQ(read.type, nullptr);
    EXPECT_EQ(Std(read.GetTypeName()), "no-such-kind");
    EXPECT_EQ(Std(read.data.ToString()), "stored text");
    EXPECT_TRUE(read.size == Size(100, 50));
    EXPECT_TRUE(read.physicalSize == Size(100, 50));
    EXPECT_TRUE(read.pixelSize == Size(100, 50));
}

TEST(RichEmbed, ReadNamedOfARegisteredKindReadsItsDataAndTakesTheGivenSize)
{
    static SizedKind kind(Size(300, 200), Size(30, 20));
    RichEmbed::RegisterType("test-read", kind);
    RichEmbed e;
    // The given size wins over the kind's default, even where the proportions differ (77 x 88
    // against 300 x 200). The natural sizes still come from the kind.
    EXPECT_TRUE(e.ReadNamed("test-read", "1234", Size(77, 88), 0));
    EXPECT_EQ(e.data.ToInt(), 1234);
    EXPECT_TRUE(e.size == Size(77, 88));
    EXPECT_TRUE(e.physicalSize == Size(300, 200));
    EXPECT_TRUE(e.pixelSize == Size(30, 20));
    // The embed stores a name only while it has no kind; otherwise GetTypeName asks the kind.
    EXPECT_EQ(Std(e.typeName), "");
    EXPECT_TRUE(bool(e));
    EXPECT_FALSE(bool(RichEmbed()));
}

TEST(RichEmbed, ClearAndSetDataWithoutAKindLeaveNoObject)
{
    static SizedKind kind(Size(10, 10), Size(1, 1));
    RichEmbed e(&kind, Value(5), Size(100, 100));
    // Both fields are moved off their defaults first, so the checks below can tell that Clear
    // restores them.
    e.keepRatio = false;
    e.yDelta = 4;
    e.Clear();
    EXPECT_TRUE(e.keepRatio);
    EXPECT_EQ(e.yDelta, 0);
    EXPECT_EQ(e.type, nullptr);
    EXPECT_FALSE(bool(e));
    // Without a kind the value doesn't count: the embed tests as false and its size is 0 x 0.
    e.SetData(nullptr, Value(5), Size(100, 100));
    EXPECT_FALSE(bool(e));
    EXPECT_TRUE(e.size == Size(0, 0));
}

// Proportions come from pixelSize. A given width sets the height, 300 * 48 / 96 = 150, and a given
// height sets the width, 24 * 96 / 48 = 48. With both given the width decides: 2500 for a square
// makes 2500 x 2500, cut to 2000 x 2000. Integer division rounds down, hence 1000 * 2000 / 3000 =
// 666.
TEST(RichEmbed, LimitSizeKeepsTheAspectWithin2000)
{
    const struct { Size pixel; int cx, cy; Size result; } cases[] = {
        { Size(3000, 1000), 0, 0, Size(2000, 666) },
        { Size(1000, 3000), 0, 0, Size(666, 2000) },
        { Size(100, 100), 0, 0, Size(100, 100) },
        { Size(96, 48), 300, 0, Size(300, 150) },
        { Size(96, 48), 0, 24, Size(48, 24) },
        { Size(10, 10), 2500, 100, Size(2000, 2000) },
    };
    static SizedKind kind(Size(0, 0), Size(1, 1));
    for (const auto& c : cases) {
        RichEmbed e(&kind, Value(1), Size(100, 100));
        e.pixelSize = c.pixel;
        uint64 serial = e.serial;
        e.LimitSize(c.cx, c.cy);
        EXPECT_TRUE(e.size == c.result) << e.size.cx << "x" << e.size.cy;
        EXPECT_NE(e.serial, serial);
    }
}

TEST(RichEmbed, CopiesShareTheSerialAndTheImageCacheKeyUntilOneChanges)
{
    static SizedKind kind(Size(10, 10), Size(1, 1));
    RichEmbed a(&kind, Value(5), Size(100, 100));
    // Copying keeps the serial, so equal copies can share one cached image.
    RichEmbed b = a;
    EXPECT_EQ(a.serial, b.serial);
    RichObjectImageMaker ma, mb;
    ma.object = a;
    ma.size = mb.size = Size(30, 40);
    mb.object = b;
    ma.context = mb.context = 7;
    EXPECT_TRUE(ma.CacheKey() == mb.CacheKey());
    EXPECT_EQ(ma.CacheKey().GetLength(), int(8 + 4 + 4 + sizeof(intptr_t)));

    uint64 serial = a.serial;
    int size[2] = { 30, 40 };
    intptr_t context = 7;
    // The key is raw memory: the serial at offset 0, width and height as ints at 8 and 12, the
    // context at 16. Keeping it in a variable makes all three comparisons read one buffer.
    String key = ma.CacheKey();
    EXPECT_EQ(memcmp(key.Begin(), &serial, 8), 0);
    EXPECT_EQ(memcmp(key.Begin() + 8, size, 8), 0);
    EXPECT_EQ(memcmp(key.Begin() + 16, &context, sizeof(context)), 0);

    b.SetValue(Value(6));
    // The maker holds its own copy of the embed, so the new serial reaches the key only after
    // assigning again.
    mb.object = b;
    EXPECT_GT(b.serial, a.serial);
    EXPECT_FALSE(ma.CacheKey() == mb.CacheKey());
    mb.object = a;
    mb.context = 8;
    EXPECT_FALSE(ma.CacheKey() == mb.CacheKey());
}

TEST(RichEmbed, LinksComeFromTheKindWithTheContext)
{
    static SizedKind kind(Size(10, 10), Size(1, 1));
    RichEmbed e(&kind, Value(5), Size(100, 100));
    EXPECT_EQ(Std(e.GetLink(Point(1, 1), Size(10, 10))), "left");
    EXPECT_EQ(Std(e.GetLink(Point(1, 1), Size(10, 10), 3)), "left+context");
    EXPECT_EQ(Std(e.GetLink(Point(8, 1), Size(10, 10))), "");
    EXPECT_EQ(Std(e.GetType().GetLink(Value(5), Point(1, 1), Size(10, 10))), "left");
}

TEST(RichEmbed, AnObjectOfAnUnknownKindPaintsAFaceBoxOutlinedWithItsName)
{
    RichEmbed o;
    o.SetNamed("mystery", Value("data"), Size(500, 500));
    DrawingDraw w(200, 200);
    o.Paint(w, Size(40, 30));
    Vector<DrawingCommand> cmds = w.GetCommands();
    // One fill, four edges and at least one text make six. The count is asserted because the
    // indexing below relies on it.
    ASSERT_GE(cmds.GetCount(), 6);
    EXPECT_EQ(cmds[0].opcode, DRAWING_RECT);
    EXPECT_TRUE(cmds[0].x == 0 && cmds[0].y == 0 && cmds[0].cx == 40 && cmds[0].cy == 30);
    EXPECT_EQ(cmds[0].color.GetRaw(), 0xC0C0C0u) << "the face colour";
    for (int i = 1; i <= 4; i++) {
        EXPECT_EQ(cmds[i].opcode, DRAWING_RECT) << i;
        EXPECT_EQ(cmds[i].color.GetRaw(), 0u) << "outlined in the text colour, " << i;
    }
    const DrawingCommand& name = cmds[cmds.GetCount() - 1];
    EXPECT_EQ(name.opcode, DRAWING_TEXT);
    EXPECT_EQ(name.x, 2);
    EXPECT_EQ(name.y, 2);
    EXPECT_TRUE(name.text == WString("mystery"));

    SetLookFace(Color(1, 2, 3));
    SetLookText(Color(4, 5, 6));
    DrawingDraw looked(200, 200);
    o.Paint(looked, Size(40, 30));
    // The reset precedes the assertion, since a failed ASSERT leaves the test at once and would
    // pass the changed colours on to later tests.
    ResetLookVars();
    Vector<DrawingCommand> again = looked.GetCommands();
    ASSERT_GE(again.GetCount(), 2);
    EXPECT_EQ(again[0].color, Color(1, 2, 3)) << "the look's face colour";
    EXPECT_EQ(again[1].color, Color(4, 5, 6)) << "the look's text colour";
}

TEST(RichObjectType, TheBaseImageIsThePaintOnTheLooksPaper)
{
    CornerKind kind;
    SetLookPaper(Color(9, 8, 7));
    Image withContext = kind.ToImage(Value(1), Size(6, 4), 3);
    Image plain = kind.ToImage(Value(1), Size(6, 4));
    ResetLookVars();
    for (const Image& img : { withContext, plain }) {
        ASSERT_TRUE(img.GetSize() == Size(6, 4));
        // Images are indexed row first. [1][1] is the last red pixel, [0][2] the first one to the
        // right of the square, and [3][5] the far corner of a 6 x 4 image.
        EXPECT_TRUE(img[1][1] == Red().ToPixel());
        EXPECT_TRUE(img[3][5] == Color(9, 8, 7).ToPixel());
        EXPECT_TRUE(img[0][2] == Color(9, 8, 7).ToPixel());
    }
}

TEST(RichEmbed, TheImageOfAnUnknownKindIsItsBoxAndAKindsImageIsTheKinds)
{
    RichEmbed unknown;
    unknown.SetNamed("mystery", Value("data"), Size(500, 500));
    SetLookFace(Color(1, 2, 3));
    SetLookText(Color(4, 5, 6));
    Image box = unknown.ToImage(Size(40, 30));
    ResetLookVars();
    ASSERT_TRUE(box.GetSize() == Size(40, 30));
    EXPECT_TRUE(box[0][0] == Color(4, 5, 6).ToPixel());
    EXPECT_TRUE(box[29][39] == Color(4, 5, 6).ToPixel());
    // One step in from the far corner the face colour begins, so the outline is a single pixel
    // thick.
    EXPECT_TRUE(box[28][38] == Color(1, 2, 3).ToPixel());

    static CornerKind kind;
    RichObjectImageMaker m;
    m.object = RichEmbed(&kind, Value(1), Size(100, 100));
    m.size = Size(6, 4);
    Image made = m.Produce();
    ASSERT_TRUE(made.GetSize() == Size(6, 4));
    EXPECT_TRUE(made[0][0] == Red().ToPixel());
    EXPECT_TRUE(made[3][5] == LookPaper().ToPixel());
}
