/*
 * Checks how a style change reaches character formats, first attribute by attribute and then
 * through a whole paragraph. RestyleCharFormat changes a format in place, given an old and a new
 * base: an attribute equal to the old base takes the new value, a different one counts as the
 * text's own and stays. ApplyStyle gives results by the same rule, with the first run's format as
 * the old base, or the paragraph's own format when there are no runs. Formats are compared through
 * their Dump text.
 */
#include "richtext/Paragraph.h"

#include "ParagraphText.h"

#include <gtest/gtest.h>

using namespace Jov;
using RichTest::Dump;

namespace {

RichCharFormat With(word flags, int face = 2, int height = 100, Color ink = Black())
{
    RichCharFormat f;
    f.font = Font(face, flags, height, 0);
    f.inkColor = ink;
    return f;
}

struct RestyleCase {
    const char*    what;
    RichCharFormat f, old, neu;
    RichCharFormat expected;
};

}

TEST(RichStyle, RestyleTakesTheNewValueWhereTheFormatFollowedTheOldOne)
{
    RichCharFormat linked = With(0);
    linked.linkTarget = "x";
    linked.languageCode = 7;
    RichCharFormat linkedBig = With(Font::ITALIC, 3, 140, Color(1, 2, 3));
    linkedBig.linkTarget = "x";
    linkedBig.languageCode = 7;
    RichCharFormat caps = With(0);
    caps.smallCaps = 1;
    caps.verticalPosition = RichCharFormat::SUPERSCRIPT;
    RichCharFormat paper = With(0);
    paper.paperColor = Yellow();
    // Each font flag is judged alone. In the third row bold is set in both the format and the old
    // base, so it goes off with the new one; underline differs from the old base and stays; the
    // other three were off in both and come on.
    const RestyleCase cases[] = {
        { "own bold stays", With(Font::BOLD), With(0), With(0), With(Font::BOLD) },
        { "followed plain becomes bold", With(0), With(0), With(Font::BOLD), With(Font::BOLD) },
        { "flags one by one", With(Font::BOLD | Font::UNDERLINE), With(Font::BOLD),
          With(Font::ITALIC | Font::STRIKEOUT | Font::NON_ANTI_ALIASED),
          With(Font::UNDERLINE | Font::ITALIC | Font::STRIKEOUT | Font::NON_ANTI_ALIASED) },
        { "face, height and ink", With(0), With(0), With(Font::ITALIC, 3, 140, Color(1, 2, 3)),
          With(Font::ITALIC, 3, 140, Color(1, 2, 3)) },
        { "own face and height stay", With(0, 4, 80), With(0), With(0, 3, 140), With(0, 4, 80) },
        { "language and link untouched", linked, With(0), linkedBig, linkedBig },
        { "small caps and position follow", With(0), With(0), caps, caps },
        { "own paper stays", paper, With(0), With(Font::BOLD),
          [&] { RichCharFormat f = paper; f.font.flags = Font::BOLD; return f; }() },
    };
    for (const RestyleCase& c : cases) {
        RichCharFormat f = c.f;
        RestyleCharFormat(f, c.old, c.neu);
        EXPECT_EQ(Dump(f), Dump(c.expected)) << c.what;
    }
}

TEST(RichStyle, ApplyStyleRestylesRunsAgainstTheFirstRunAndTakesTheStyleFields)
{
    RichParaFormat style;
    style.font = Font(3, Font::BOLD, 120, 0);
    style.alignment = 3;
    style.labelText = "styled";
    style.styleId = Uuid(1, 2, 3, 4);
    RichParagraph p;
    p.format.leftMargin = 500;
    p.AddText(WString(L"a"), With(0));
    p.AddText(WString(L"b"), With(Font::ITALIC));
    p.ApplyStyle(style);
    EXPECT_EQ(Dump(p.runs[0].format), Dump(With(Font::BOLD, 3, 120)));
    // Italic is off in the first run, so it counts as this run's own and stays beside the style's
    // bold.
    EXPECT_EQ(Dump(p.runs[1].format), Dump(With(Font::BOLD | Font::ITALIC, 3, 120)));
    EXPECT_EQ(p.format.alignment, 3);
    // Paragraph fields are taken over outright: the margin of 500 gives way to the style's 0.
    EXPECT_EQ(p.format.leftMargin, 0);
    EXPECT_TRUE(p.format.styleId == Uuid(1, 2, 3, 4));
    // The paragraph's own format followed the first run's, so it follows the style too.
    EXPECT_EQ(Dump(p.format.CharFormat()), Dump(With(Font::BOLD, 3, 120)));
}

TEST(RichStyle, ApplyStyleWithoutRunsRestylesTheParagraphsOwnFormat)
{
    // The own format is its own old base, so every attribute follows the style; language, link and
    // index entry are the paragraph's.
    RichParaFormat style;
    style.font = Font(3, Font::BOLD, 120, 0);
    style.languageCode = 9;
    RichParagraph p;
    p.format.font = Font(2, Font::UNDERLINE, 100, 0);
    p.format.inkColor = Red();
    p.format.languageCode = 5;
    p.format.linkTarget = "own";
    p.ApplyStyle(style);
    // Underline and red are gone, since a format compared with itself has nothing of its own to
    // keep.
    RichCharFormat expected = With(Font::BOLD, 3, 120);
    expected.languageCode = 5;
    expected.linkTarget = "own";
    EXPECT_EQ(Dump(p.format.CharFormat()), Dump(expected));
    EXPECT_TRUE(p.runs.IsEmpty());
}
