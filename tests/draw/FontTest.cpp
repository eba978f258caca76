/*
 * Covers the Font value itself: its text form, hash, equality, face lookup, height arithmetic and
 * its life inside a Value. Much of it turns on two ways of leaving the height open, zero and
 * STANDARD_HEIGHT, and on face 0, which stands for the standard face. RealizeFont and PixelHeight
 * resolve these through GetStandardFont, so expected results that depend on it are computed at run
 * time and not written as numbers.
 */
#include "draw/Font.h"
#include "draw/FontFace.h"
#include "draw/StandardFont.h"

#include "foundation/NumberFormat.h"
#include "services/ValueRep.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

int StandardFace()   { return GetStandardFont().face; }
int StandardHeight() { return GetStandardFont().PixelHeight(); }

String HeightText(const char* head, int height, const char* tail)
{
    String s = head;
    s << FormatInt(height) << tail;
    return s;
}

}

TEST(Font, TextFormNamesFaceHeightAndEachStyleInOrder)
{
    struct Case { Font font; const char* text; };
    // The styles appear in a fixed order, however the flags were combined. The width,
    // NON_ANTI_ALIASED and TRUE_TYPE_ONLY leave no trace in the text, so different fonts can read
    // the same. A face number outside the table gives an empty name, as in "<:8>".
    const Case cases[] = {
        { Font(Null), "<null>" },
        { Font(2, Font::BOLD | Font::ITALIC, 12, 0), "<Arial:12 Bold Italic>" },
        { Font(3, Font::STRIKEOUT | Font::UNDERLINE, 10, 0), "<Courier New:10 Underline Strikeout>" },
        { Font(1, 0xFC00, 9, 4), "<Times New Roman:9 Bold Italic Underline Strikeout>" },
        { Font(6, Font::NON_ANTI_ALIASED | Font::TRUE_TYPE_ONLY, 11, 0), "<Tahoma:11>" },
        { Font(0, 0, 13, 0), "<STDFONT:13>" },
        { Font(), "<STDFONT:0>" },
        { Font(0xFFFE, 0, 8, 0), "<:8>" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToTextOf(c.font), c.text) << c.text;
    // STANDARD_HEIGHT is printed as the height it resolves to, while a height of 0 is printed as
    // 0.
    EXPECT_EQ(ToTextOf(DefaultFont()), HeightText("<STDFONT:", StandardHeight(), ">"));
}

TEST(Font, HashCombinesWidthFlagsHeightAndFaceInThatOrder)
{
    // The signed fields enter sign-extended, the unsigned ones zero-extended.
    unsigned h = 1234567890u;
    // Multiplication binds tighter than ^, so each step multiplies first and then mixes in the
    // field; the product wraps at 32 bits.
    h = h * 17 ^ 0xFFFFFFFFu;   // width -1
    h = h * 17 ^ 0x8000u;       // flags
    h = h * 17 ^ 0xFFFFFFFBu;   // height -5
    h = h * 17 ^ 0xFFFEu;       // face
    // The constructor takes face, flags, height and width, the reverse of the order in which they
    // are hashed.
    EXPECT_EQ(Font(0xFFFE, 0x8000, -5, -1).Hash(), h);
}

TEST(Font, FontsDifferingInOneFieldAreUnequalAndHashApart)
{
    const Font base(2, Font::BOLD, 12, 0);
    const Font others[] = {
        Font(3, Font::BOLD, 12, 0), Font(2, Font::ITALIC, 12, 0), Font(2, Font::BOLD, 13, 0),
        Font(2, Font::BOLD, 12, 1), Font(Null),
    };
    EXPECT_EQ(base, Font(2, Font::BOLD, 12, 0));
    EXPECT_EQ(base.Hash(), Font(2, Font::BOLD, 12, 0).Hash());
    EXPECT_EQ(base.Clone(), base);
    for (const Font& f : others) {
        EXPECT_NE(base, f) << ToTextOf(f);
        // Unequal fonts may share a hash in general; these samples are only required not to, which
        // shows that each field takes part.
        EXPECT_NE(base.Hash(), f.Hash()) << ToTextOf(f);
    }
}

TEST(Font, FaceNameAndInfoComeFromTheFaceTable)
{
    EXPECT_EQ(Font(Null).FaceName(), "");
    EXPECT_EQ(Font().FaceName(), "STDFONT");
    EXPECT_EQ(Font(1, 0, 0, 0).FaceName(), "Times New Roman");
    EXPECT_EQ(Font(Null).FaceInfo(), 0u);
    EXPECT_EQ(Font(3, 0, 0, 0).FaceInfo(), FaceFlagsAt(3));
    Font f;
    f.SetFaceByName("courier new");
    EXPECT_EQ(f.face, 3);
    f.SetFaceByName("No Such Face");
    // An unknown name resets the face to 0; the 3 from the call before does not stay.
    EXPECT_EQ(f.face, 0);
}

TEST(Font, RealizingFillsInTheStandardFaceAndHeight)
{
    // Taken from the table's own size, so that it lies outside on a machine with any number of
    // faces.
    const int outside = FaceCount() + 10;
    struct Case { Font font; Font realized; };
    // A height of 0 is replaced by the pixel height of the standard font, but STANDARD_HEIGHT
    // stays in the field as a marker. A Null font gets the standard face together with that
    // marker.
    const Case cases[] = {
        { Font(Null), Font(StandardFace(), 0, Font::STANDARD_HEIGHT, 0) },
        { Font(), Font(StandardFace(), 0, StandardHeight(), 0) },
        { Font(3, 0, Font::STANDARD_HEIGHT, 0), Font(3, 0, Font::STANDARD_HEIGHT, 0) },
        { Font(2, Font::BOLD, 0, 5), Font(2, Font::BOLD, StandardHeight(), 5) },
        { Font(0, Font::ITALIC, 20, 0), Font(StandardFace(), Font::ITALIC, 20, 0) },
        { Font(outside, 0, 10, 0), Font(StandardFace(), 0, 10, 0) },   // a stored face this machine lacks
    };
    for (const Case& c : cases) {
        Font f = c.font;
        RealizeFont(f);
        EXPECT_EQ(f, c.realized) << ToTextOf(c.font);
    }
}

TEST(Font, StandardHeightResolvesThroughTheStandardFont)
{
    EXPECT_EQ(DefaultFont(), Font(0, 0, -32000, 0));
    EXPECT_EQ(DefaultFont().PixelHeight(), StandardHeight());
    EXPECT_EQ(Font(2, 0, 17, 0).PixelHeight(), 17);
    EXPECT_EQ(Font(2, 0, 17, 0)(-4), Font(2, 0, -4, 0));
    // The height is clamped to the largest 16-bit number instead of wrapping, which would have
    // made -31072 of 100000.
    EXPECT_EQ(Font(2, 0, 17, 0)(100000).height, 32767);
}

TEST(Font, ScaleHeightRoundsAndStaysInSixteenBits)
{
    struct Case { int height; int num, den; int scaled; };
    // Half the divisor is added before dividing, for negative heights too: (9600 + 300) / 600
    // gives 16, and (12 + 1) / 3 gives 4. A result outside 16 bits is clamped, and a divisor of 0
    // leaves the height alone.
    const Case cases[] = {
        { 13, 3, 2, 20 },          // 39 / 2 rounded half up
        { 12, 1, 3, 4 },
        { 10, 2, 3, 7 },           // (20 + 1) / 3
        { 100, 96, 600, 16 },
        { -10, 3, 2, -14 },        // (-30 + 1) / 2 truncates toward zero
        { 30000, 10, 1, 32767 },
        { -30000, 10, 1, -32768 },
        { 20, 5, 0, 20 },          // no divisor: unchanged
    };
    for (const Case& c : cases) {
        Font f(2, 0, c.height, 0);
        f.ScaleHeight(c.num, c.den);
        EXPECT_EQ(f.height, c.scaled) << c.height << " * " << c.num << " / " << c.den;
    }
    Font standard = DefaultFont();
    standard.ScaleHeight(2, 1);
    // The marker has to be resolved before scaling; doubling its stored -32000 would only give a
    // clamped, meaningless height.
    EXPECT_EQ(standard.height, 2 * StandardHeight());
}

TEST(Font, IsValueType40WithItsOwnNullHashAndText)
{
    const Font f(2, Font::BOLD, 12, 0);
    Value v = f;
    EXPECT_EQ(v.TypeNumber(), 40u);
    EXPECT_EQ(v.TypeNumber(), dword(FONT_VALUE));
    EXPECT_EQ(Font(v), f);
    EXPECT_FALSE(v.IsNull());
    // Hash and text asked of the Value must be those of the Font inside it, not some general form.
    EXPECT_EQ(v.Hash(), f.Hash());
    EXPECT_EQ(v.ToText(), "<Arial:12 Bold>");
    EXPECT_EQ(v, Value(Font(2, Font::BOLD, 12, 0)));
    EXPECT_NE(v, Value(Font(2, 0, 12, 0)));
    EXPECT_NE(v, Value(12));
    EXPECT_TRUE(Value(Font(Null)).IsNull());
    EXPECT_TRUE(IsNull(Font(Value())));
    EXPECT_TRUE(IsNull(Font(Value(Null))));
    // A Value of another type converts to a Null font, so callers can test the result with IsNull.
    EXPECT_TRUE(IsNull(Font(Value(12))));   // not a Font
}
