// Plain-or-QTF text: the first byte deciding, the sizes of both kinds measured through their fonts,
// and the QTF paint at the screen zoom with its access key.
#include "richtext/PlainOrRichText.h"
#include "richtext/QtfParser.h"

#include "ParagraphText.h"

#include "draw/LogDraw.h"
#include "draw/TextMeasure.h"

#include <gtest/gtest.h>

using namespace Jov;
using RichTest::Std;
using JovTest::LogDraw;

namespace {

const Font font = DefaultFont()(13);

// Expected heights in this file are whole multiples of this value, so they follow the font's own
// metrics and need no pixel numbers.
int Cell()
{
    return font.CellHeight();
}

}

// Both the height function and the size function must agree on lines = newlines + 1. "a\nb\n" has
// two newlines and so counts three lines, the last one empty, and the empty text still takes one
// line. "[* x]\n" has no leading byte 1, so its brackets are ordinary characters and it counts two
// lines. The width of 5 is too narrow for real text and shows that plain text is not wrapped.
TEST(PlainOrRichText, PlainHeightCountsOneLineMoreThanNewlines)
{
    const struct {
        const char* text;
        int         lines;
    } cases[] = {
        { "", 1 }, { "a", 1 }, { "a\nb", 2 }, { "a\nb\n", 3 }, { "\n\n", 3 }, { "[* x]\n", 2 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainOrRichTextHeight(c.text, 5, font), c.lines * Cell()) << c.text;
        EXPECT_EQ(MeasurePlainOrRichText(c.text, font, 5).cy, c.lines * Cell()) << c.text;
    }
}

TEST(PlainOrRichText, PlainTextMeasuresItsWidestLineInTheFont)
{
    const char* texts[] = { "", "Caption", "short\nthe longer line", "[* not qtf]" };
    for (const char* text : texts) {
        Size expected = MeasureMultilineText(WString(text).Begin(), font);
        // A limit of 1 pixel must leave the measured width alone, since plain lines are not
        // wrapped.
        EXPECT_TRUE(MeasurePlainOrRichText(text, font, 1) == expected) << text;
    }
    EXPECT_EQ(MeasurePlainOrRichText("", font, 100).cx, 0);
}

TEST(PlainOrRichText, ByteOneMakesTheRestQtf)
{
    RichText bold = ParseScreenQtf("[* x]");
    EXPECT_EQ(MeasurePlainOrRichText("\x01[* x]", font, 1000).cx, bold.GetWidth());
    // Without byte 1 the brackets and the star are measured as characters, so the two widths have
    // to differ.
    EXPECT_NE(MeasurePlainOrRichText("\x01[* x]", font, 1000).cx, MeasurePlainOrRichText("[* x]", font, 1000).cx);
    // Byte 1 alone is an empty document.
    RichText empty = ParseScreenQtf("");
    Size none = MeasurePlainOrRichText("\x01", font, 1000);
    EXPECT_EQ(none.cx, std::min(1000, empty.GetWidth()));
    EXPECT_EQ(none.cy, empty.GetHeight(ZoomRatio(1, 1), none.cx));
    LogDraw w;
    DrawPlainOrRichText(w, 0, 0, 100, "\x01", font, Black(), 0);
    EXPECT_EQ(w.texts.GetCount(), 0);
}

TEST(PlainOrRichText, QtfIsMeasuredAtItsNaturalWidthOrWrappedToTheGivenOne)
{
    // The hex escape ends at "T" because that is no hex digit; a text starting with 0-9 or a-f
    // would be swallowed into the escape. Adding 1 below skips the marker byte, so the reference
    // document is parsed from the QTF alone.
    const char* qtf = "\x01The quick brown fox jumps over the lazy dog";
    RichText text = ParseScreenQtf(qtf + 1);
    int natural = text.GetWidth();
    int oneLine = text.GetHeight(ZoomRatio(1, 1), natural);
    // Keeps natural / 2 at 20 pixels or more, so the wrapping case has a usable width.
    ASSERT_GT(natural, 40);
    const struct {
        int  cx, width;
        bool wraps;
    } cases[] = {
        { natural, natural, false }, { natural * 2, natural, false }, { natural / 2, natural / 2, true },
    };
    for (const auto& c : cases) {
        Size s = MeasurePlainOrRichText(qtf, font, c.cx);
        EXPECT_EQ(s.cx, c.width) << c.cx;
        EXPECT_EQ(s.cy > oneLine, c.wraps) << c.cx;
        // The height is compared at the given width, not at the narrower width reported when there
        // is room to spare.
        EXPECT_EQ(PlainOrRichTextHeight(qtf, c.cx, font), text.GetHeight(ZoomRatio(1, 1), c.cx)) << c.cx;
    }
}

TEST(PlainOrRichText, QtfIsScaledToTheScreenZoom)
{
    // A 600-dot (one inch) font height at 96 / 600 is 96 pixels of text.
    RichText text = ParseScreenQtf("[+600 x]");
    RichText dots = ParseQtf("[+600 x]");
    ZoomRatio z = GetRichTextScreenZoom();
    EXPECT_EQ(text.GetHeight(ZoomRatio(1, 1), 10000), dots.GetHeight(z, 10000));
}

TEST(PlainOrRichText, QtfPaintsInItsOwnFormatsWithTheAccessKeyUnderlined)
{
    LogDraw w;
    // The italic font and the red ink are passed in to prove that they are ignored: the text must
    // come out bold, upright and black. The key 'B' matches the small "b" and splits the run into
    // three calls, "a", "b" and "c".
    DrawPlainOrRichText(w, 10, 20, 1000, "\x01[* abc]", Font(0, Font::ITALIC, 40, 0), Red(), 'B');
    ASSERT_EQ(w.texts.GetCount(), 3);
    EXPECT_EQ(Std(w.texts[1].text.ToNarrow()), "b");
    EXPECT_TRUE(w.texts[1].font.flags & Font::UNDERLINE);
    EXPECT_FALSE(w.texts[0].font.flags & Font::UNDERLINE);
    for (const JovTest::TextCall& t : w.texts) {
        EXPECT_TRUE(t.font.flags & Font::BOLD);
        EXPECT_FALSE(t.font.flags & Font::ITALIC);
        EXPECT_TRUE(t.ink == Black());
    }
    // The document's origin moves to (x, y).
    EXPECT_EQ(w.log[0], "PushOffset 10 20") << w.Joined();
    EXPECT_EQ(w.texts[0].pos.x, 0);
}

TEST(PlainOrRichText, PlainTextPaintsItsLinesInTheFontAndInkWithTheAccessKeyUnderlined)
{
    LogDraw w;
    // "Open" holds no "A", so the key is found on the second line, which is painted as "A" and "s
    // b" one cell height below y = 20.
    DrawPlainOrRichText(w, 10, 20, 1000, "Open\nAs b", font, Red(), 'A');
    ASSERT_GE(w.texts.GetCount(), 3);
    EXPECT_EQ(Std(w.texts[0].text.ToNarrow()), "Open");
    EXPECT_TRUE(w.texts[0].pos == Point(10, 20));
    EXPECT_FALSE(w.texts[0].font.flags & Font::UNDERLINE);
    EXPECT_EQ(Std(w.texts[1].text.ToNarrow()), "A");
    EXPECT_TRUE(w.texts[1].pos == Point(10, 20 + Cell()));
    EXPECT_TRUE(w.texts[1].font.flags & Font::UNDERLINE);
    EXPECT_EQ(Std(w.texts[2].text.ToNarrow()), "s b");
    for (const JovTest::TextCall& t : w.texts)
        EXPECT_TRUE(t.ink == Red());
}
