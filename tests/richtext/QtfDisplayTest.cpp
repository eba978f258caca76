// The QTF displays: the ink given as the text's opening colour, the paper, vertical centring, and the
// sizes of string and other values.
#include "richtext/PlainOrRichText.h"
#include "richtext/QtfDisplay.h"

#include "ParagraphText.h"

#include "draw/LogDraw.h"

#include <gtest/gtest.h>

using namespace Jov;
using RichTest::Std;
using JovTest::LogDraw;

namespace {

const ZoomRatio ONE(1, 1);

// Parses with the screen zoom already applied, which is why the height is taken at a ratio of one
// to one.
int HeightAt(const char* qtf, int cx)
{
    return ParseScreenQtf(qtf).GetHeight(ONE, cx);
}

}

TEST(QtfDisplay, PaintsTheValueInTheInkOnThePaper)
{
    // The last case gives a null ink, for which the text has to come out black.
    const struct {
        Color ink;
        Color expected;
    } cases[] = {
        { Color(255, 0, 0), Color(255, 0, 0) }, { Color(1, 2, 3), Color(1, 2, 3) }, { Null, Black() },
    };
    for (const auto& c : cases) {
        LogDraw w;
        GetQTFDisplay().PaintValue(w, Rect(5, 6, 205, 56), Value("x [* bold]"), c.ink, Yellow(), 0);
        // The log writes a filled rectangle as position and size, 200 by 50 here, but the clip
        // below as its four edges. The paper must come before the clip, and the closing PopState
        // has to balance it.
        EXPECT_EQ(w.log[0], "Rect 5 6 200 50 #FFFF00");
        EXPECT_EQ(w.log[1], "PushClipOffset 5 6 205 56");
        EXPECT_EQ(w.log.Top(), "PopState");
        ASSERT_EQ(w.texts.GetCount(), 2);
        EXPECT_EQ(Std(w.texts[0].text.ToNarrow()), "x ");
        EXPECT_EQ(Std(w.texts[1].text.ToNarrow()), "bold");
        EXPECT_TRUE(w.texts[1].font.flags & Font::BOLD);
        for (const JovTest::TextCall& t : w.texts)
            EXPECT_TRUE(t.ink == c.expected) << Std(ColorHtmlCode(t.ink));
    }
}

// The offset is half of the spare height, rounded down: 41 spare pixels and 40 both give 20. At
// height - 4 plain halving would give -2, which would cut off the top of the text, so 0 is
// expected.
TEST(QtfDisplay, TheCentredDisplayStartsAtTheTopOfARectangleLowerThanTheText)
{
    // The explicit black opening colour mirrors the ink that the display puts before the value.
    int height = HeightAt("[@(0.0.0) x", 100);
    ASSERT_GT(height, 4);
    const struct {
        int rectHeight;
        int y;
    } cases[] = {
        { height + 41, 20 }, { height + 40, 20 }, { height, 0 }, { height - 4, 0 }, { 1, 0 },
    };
    for (const auto& c : cases) {
        LogDraw w;
        GetQTFDisplayCentered().PaintValue(w, Rect(0, 0, 100, c.rectHeight), Value("x"), Null, White(), 0);
        // Entry 2 follows the paper and the clip, so a further command painted before the text
        // would shift this index.
        EXPECT_EQ(Std(w.log[2]), "PushOffset 0 " + std::to_string(c.y)) << c.rectHeight;
        LogDraw top;
        GetQTFDisplay().PaintValue(top, Rect(0, 0, 100, c.rectHeight), Value("x"), Null, White(), 0);
        EXPECT_EQ(top.log[2], "PushOffset 0 0") << c.rectHeight;
    }
}

TEST(QtfDisplay, AnEmptyTextPaintsOnlyThePaper)
{
    LogDraw w;
    GetQTFDisplay().PaintValue(w, Rect(0, 0, 30, 10), Value(), Black(), White(), 0);
    EXPECT_EQ(w.texts.GetCount(), 0);
    EXPECT_EQ(w.log[0], "Rect 0 0 30 10 #FFFFFF");
}

// The width counts when it is positive and the height is 0. Thus (100, 0) wraps the text at 100,
// while (100, 20), (0, 30) and (-5, 0) all fall back to the preferred size.
TEST(QtfDisplay, ScaledSizeHonoursOnlyAWidth)
{
    const char* text = "a text long enough to wrap at a width of one hundred pixels";
    Value v(text);
    Size preferred = GetQTFDisplay().PreferredSize(v);
    int natural = ParseScreenQtf(text).GetWidth();
    EXPECT_EQ(preferred.cx, natural);
    EXPECT_EQ(preferred.cy, HeightAt(text, natural));
    const struct {
        int  cx, cy;
        Size result;
    } cases[] = {
        { 100, 0, Size(100, HeightAt(text, 100)) }, { 100, 20, preferred }, { 0, 0, preferred },
        { -5, 0, preferred }, { 0, 30, preferred },
    };
    for (const auto& c : cases) {
        Size s = GetQTFDisplay().ScaledSize(v, c.cx, c.cy);
        EXPECT_TRUE(s == c.result) << c.cx << " " << c.cy << ": " << s.cx << "x" << s.cy;
    }
    // Proves that 100 pixels really wrap this text; otherwise the first case could pass without
    // any scaling.
    EXPECT_GT(HeightAt(text, 100), preferred.cy);
}

TEST(QtfDisplay, ValuesThatAreNotStringsAreMeasuredByTheirText)
{
    const struct {
        Value       v;
        const char* text;
    } cases[] = {
        { Value(12345), "12345" }, { Value(2.5), "2.5" }, { Value(int64(1) << 40), "1099511627776" },
        { Value(), "" }, { Value(WString(L"wide")), "wide" },
    };
    for (const auto& c : cases) {
        // The width is settled first because the height depends on it. An empty value is measured
        // like an empty QTF text.
        Size expected(ParseScreenQtf(c.text).GetWidth(), 0);
        expected.cy = HeightAt(c.text, expected.cx);
        EXPECT_TRUE(GetQTFDisplay().PreferredSize(c.v) == expected) << c.text;
        EXPECT_EQ(GetQTFDisplay().ScaledSize(c.v, 80, 0).cy, HeightAt(c.text, 80)) << c.text;
    }
}
