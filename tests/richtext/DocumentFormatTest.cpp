/*
 * Reads a combined format from a range, applies it to others and saves and restores formatting. A
 * RichRangeFormat carries values together with valid bits: reading clears the bit of an attribute
 * on which the range disagrees, and applying changes only attributes whose bit is set. That
 * pairing lets a format read from one range go onto another without flattening the differences.
 * Character attributes follow the exact range, while paragraph attributes reach whole paragraphs,
 * even those only partly covered.
 */
#include "DocumentBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

RichCharFormat Bold()
{
    RichCharFormat f;
    f.font.flags = Font::BOLD;
    return f;
}

// Paragraphs of runs: "aaBB" (upper case bold) right-aligned 0-4, "cc" right-aligned 5-7, "DDee"
// centred 8-12.
RichText Runs()
{
    RichText text;
    const wchar_t* const texts[] = { L"aaBB", L"cc", L"DDee" };
    const int aligns[] = { RichParaFormat::ALIGN_RIGHT, RichParaFormat::ALIGN_RIGHT, RichParaFormat::ALIGN_CENTER };
    for (int i = 0; i < 3; i++) {
        RichParagraph p;
        // Each pass takes the longest stretch of one case as a run: "aaBB" gives "aa" plain and
        // then "BB" bold.
        for (const wchar_t* s = texts[i]; *s;) {
            const wchar_t* e = s;
            bool upper = *s < 'a';
            // The end of the text is tested first, because the terminating zero is also below 'a'
            // and would otherwise continue an upper case stretch past the string.
            while (*e && (*e < 'a') == upper)
                e++;
            p.AddText(WString(s, int(e - s)), upper ? Bold() : RichCharFormat());
            s = e;
        }
        p.format.alignment = aligns[i];
        text.CatPara(p);
    }
    return text;
}

struct RangeFormatCase {
    int  pos, count;
    bool boldValid;   // every piece agrees on bold
    bool bold;        // the stored flag: on only while every piece is bold
    bool alignment;   // the alignment bit stays set
};

// Positions in "aaBB|cc|DDee": "cc" begins at 5 and "DDee" at 8. An empty range at 2 sits between
// two runs and reads the one after it, BB. The range 2, 6 ends at 8, where it touches "DDee"
// without entering it: the centred paragraph already clears the alignment bit. In 6, 3 the end at
// 9 is inside "DD", so that run counts and disagrees with "cc".
const RangeFormatCase rangeFormatCases[] = {
    { 2, 2, true, true, true },      // BB
    { 0, 4, false, false, true },    // aaBB
    { 2, 0, true, true, true },      // the run at the position only
    { 1, 0, true, false, true },
    { 2, 3, true, true, true },      // BB to the start of "cc": none of its runs
    { 2, 5, false, false, true },    // BB, cc
    { 2, 6, false, false, false },   // to the start of "DDee": its paragraph format but none of its runs
    { 2, 7, false, false, false },
    { 6, 3, false, false, false },   // c and the D the end lies in
    { 8, 2, true, true, true },      // DD
    { 8, 99, false, false, true },   // clamped at the end
    { -5, 2, true, false, true },    // a negative position is 0: "aa"
};

}

TEST(RichTextRangeFormat, CombinesTheRunsOfTheRangeAndTheParagraphsItTouches)
{
    RichText text = Runs();
    for (const RangeFormatCase& c : rangeFormatCases) {
        RichRangeFormat f = text.GetRangeFormat(c.pos, c.count);
        SCOPED_TRACE(testing::Message() << c.pos << "," << c.count);
        EXPECT_EQ((f.char_valid & RichRangeFormat::CHAR_BOLD) != 0, c.boldValid);
        EXPECT_EQ((f.font.flags & Font::BOLD) != 0, c.bold);
        EXPECT_EQ((f.para_valid & RichRangeFormat::PARA_ALIGNMENT) != 0, c.alignment);
        // The runs share one height, so this bit must survive in every case: a disagreement about
        // bold clears the bold bit alone.
        EXPECT_TRUE(f.char_valid & RichRangeFormat::CHAR_HEIGHT);
    }
}

TEST(RichTextRangeFormat, CombinesTablesBetweenWhole)
{
    RichText text;
    text.CatPara(Para(L"aa", Bold()));
    RichTable t = Table(1, 2, { L"x" });
    RichTxt bold;
    bold.CatPara(Para(L"y", Bold()), NoStyles());
    // The two cells differ, plain "x" and bold "y", while the paragraphs around the table are
    // bold; for a range from "aa" to "cc" only the table's own text can clear the bit.
    t.SetCellText(0, 1, bold);
    text.CatTable(t);
    text.CatPara(Para(L"cc", Bold()));
    // "aa" 0-2, the table 3-6, "cc" 7-9.
    EXPECT_FALSE(text.GetRangeFormat(1, 7).char_valid & RichRangeFormat::CHAR_BOLD);
    // Position 5 is the start of "y", and a range within one cell ignores the plain cell beside
    // it.
    EXPECT_TRUE(text.GetRangeFormat(5, 1).char_valid & RichRangeFormat::CHAR_BOLD);   // in a cell alone
    EXPECT_FALSE(text.GetRangeFormat(0, 4).char_valid & RichRangeFormat::CHAR_BOLD);  // ends in the table
}

TEST(RichTextRangeFormat, AppliesCharactersToTheRangeAndParagraphAttributesToItsParagraphs)
{
    RichText text = Doc({ L"aaaa", L"bbb" });
    RichTable t = Table(1, 1, { L"x" });
    text.CatTable(t);
    text.CatPara(Para(L"cccc"));
    text.CatPara(Para(L"d"));
    // "aaaa" 0-4, "bbb" 5-8, the table 9-10, "cccc" 11-15, "d" 16-17.
    RichRangeFormat f;
    f.font.flags = Font::BOLD;
    f.alignment = RichParaFormat::ALIGN_JUSTIFY;
    f.char_valid = RichRangeFormat::CHAR_BOLD;
    f.para_valid = RichRangeFormat::PARA_ALIGNMENT;
    // The range 2 to 13 covers the last two letters of "aaaa", the whole of "bbb" and the table,
    // and the first two letters of "cccc". Bold stops at those letters, but "aaaa" and "cccc"
    // become justified as a whole.
    text.ApplyFormat(f, 2, 11);
    EXPECT_EQ(Plain(text), "aaaa|bbb|x|cccc|d");
    EXPECT_EQ(Shape(text, text.styles), "J0 J0 t J0 L0");
    const struct { int part; const wchar_t* bold; } expect[] = {
        { 0, L"..BB" }, { 1, L"BBB" }, { 3, L"CC.." }, { 4, L"." },
    };
    for (auto e : expect) {
        RichParagraph p = ParaOf(text, e.part);
        std::wstring seen;
        // Writes one mark per character, so the comparison does not depend on how the text is
        // divided into runs.
        for (const RichRun& r : p.runs)
            seen += std::wstring(r.text.GetLength(), r.format.font.flags & Font::BOLD ? 'B' : '.');
        std::wstring want(e.bold);
        // Letters in the expectation are only there for reading; whatever is not a dot stands for
        // a bold character.
        for (wchar_t& c : want)
            c = c == '.' ? '.' : 'B';
        EXPECT_EQ(seen, want) << e.part;
    }
    RichParagraph cell = text.GetTable(2).GetCell(0, 0).text.GetPara(0, text.styles);
    EXPECT_EQ(cell.runs[0].format.font.flags, Font::BOLD);
    EXPECT_EQ(cell.format.alignment, RichParaFormat::ALIGN_JUSTIFY);
    EXPECT_EQ(text.GetLength(), 17);
}

TEST(RichTextRangeFormat, AFormatReadFromOneRangeAppliesToAnother)
{
    RichText text = Runs();
    // Covers 2 to 10. The cleared bold and alignment bits stay cleared in f, while the height bit
    // stays set, so the 300 stored next will take effect.
    RichRangeFormat f = text.GetRangeFormat(2, 8);   // BB, cc, DD: bold differs, the height agrees
    f.font.height = 300;
    // One letter is enough to split "cc" into a bold and a plain run, and to centre the whole
    // paragraph.
    text.ApplyFormat(text.GetRangeFormat(8, 2), 5, 1);   // DD's format onto the first c
    RichParagraph c = ParaOf(text, 1);
    ASSERT_EQ(c.runs.GetCount(), 2);
    EXPECT_EQ(c.runs[0].format.font.flags, Font::BOLD);
    EXPECT_EQ(c.runs[1].format.font.flags, 0);
    EXPECT_EQ(c.format.alignment, RichParaFormat::ALIGN_CENTER);

    // Only the height is applied; "aa" stays plain and "BB" stays bold although f holds some value
    // for bold.
    text.ApplyFormat(f, 0, 4);
    RichParagraph a = ParaOf(text, 0);
    EXPECT_EQ(a.runs[0].format.font.flags, 0);   // not applied: the bit was cleared
    EXPECT_EQ(a.runs[1].format.font.flags, Font::BOLD);
    EXPECT_EQ(a.runs[0].format.font.height, 300);
    EXPECT_EQ(a.runs[1].format.font.height, 300);
}

TEST(RichTextRangeFormat, AppliesAStyleToTheParagraphsOfTheRange)
{
    RichText text = Doc({ L"ab", L"cd", L"ef" });
    text.styles.Add(Id(1), Style("Big", 300));
    RichRangeFormat f;
    f.styleId = Id(1);
    f.para_valid = RichRangeFormat::PARA_STYLE;
    // The range 1 to 4 begins in "ab" and ends in "cd", and both take the style although neither
    // is fully covered.
    text.ApplyFormat(f, 1, 3);
    EXPECT_EQ(Shape(text, text.styles), "L1 L1 L0");
    // The text follows too: its height changes to the 300 of the new style.
    EXPECT_EQ(ParaOf(text, 1).runs[0].format.font.height, 300);
    EXPECT_EQ(text.GetRangeFormat(0, 4).styleId, Id(1));
    EXPECT_TRUE(text.GetRangeFormat(0, 4).para_valid & RichRangeFormat::PARA_STYLE);
    // Position 7 lies in "ef", which still has the default style, so the range no longer agrees on
    // one.
    EXPECT_FALSE(text.GetRangeFormat(0, 7).para_valid & RichRangeFormat::PARA_STYLE);
}

TEST(RichTextRangeFormat, SavesAndRestoresTheFormattingOfTheRangesParagraphs)
{
    RichText text;
    text.CatPara(Para(L"ab", Bold()));
    RichTable t = Table(1, 1);
    RichTxt cell;
    cell.CatPara(Para(L"x", Bold()), NoStyles());
    t.SetCellText(0, 0, cell);
    text.CatTable(t);
    text.CatPara(Para(L"cd", Bold()));
    // "ab" 0-2, the cell 3-4, "cd" 5-7.
    RichFormatSnapshot all = text.SaveFormat(1, 5);
    // One entry per paragraph touched: "ab", the one in the cell, and "cd".
    EXPECT_EQ(all.content.GetCount(), 3);
    // An empty range still saves the paragraph it stands in, here the one in the cell.
    RichFormatSnapshot inCell = text.SaveFormat(3, 0);
    EXPECT_EQ(inCell.content.GetCount(), 1);
    // Negative position and count act as an empty range at 0, which again saves one paragraph.
    EXPECT_EQ(text.SaveFormat(-3, -3).content.GetCount(), 1);

    RichRangeFormat plain;
    // The bit is set while the flag itself stays off, which means "make it not bold" rather than
    // "leave bold alone".
    plain.char_valid = RichRangeFormat::CHAR_BOLD;
    text.ApplyFormat(plain, 0, 99);
    EXPECT_FALSE(text.GetRangeFormat(0, 7).font.flags & Font::BOLD);
    // Restores the cell's paragraph and nothing else; "ab" is still plain afterwards.
    text.RestoreFormat(3, inCell);
    EXPECT_EQ(text.GetTable(1).GetCell(0, 0).text.GetPara(0, text.styles).runs[0].format.font.flags, Font::BOLD);
    EXPECT_EQ(ParaOf(text, 0).runs[0].format.font.flags, 0);
    // The snapshot was taken from 1, but 0 lies in the same first paragraph, and whole paragraphs
    // are restored from there on.
    text.RestoreFormat(0, all);
    EXPECT_TRUE(text.GetRangeFormat(0, 7).font.flags & Font::BOLD);
    // Neither applying nor restoring a format may change the text.
    EXPECT_EQ(Plain(text), "ab|x|cd");
}
