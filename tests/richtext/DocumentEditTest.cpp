/*
 * Pastes, removes, copies and appends on whole documents and compares the outcome as two short
 * strings, the plain text with "|" at line ends and the shape with one alignment and style per
 * part. A line end counts as one position, just as "|" is one character, so the length of the
 * expected text is also the expected document length. The case tables are run on a freshly built
 * document each time, because the edits change it in place. Several tests reset update_kind first,
 * so that the value read afterwards comes from the edit.
 */
#include "DocumentBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

// Named after the letters Shape prints, so a document's setup and its expected shape read alike.
const int L = RichParaFormat::ALIGN_LEFT;
const int R = RichParaFormat::ALIGN_RIGHT;
const int C = RichParaFormat::ALIGN_CENTER;
const int J = RichParaFormat::ALIGN_JUSTIFY;

// A clip with style 5 "Clip" (150): its paragraphs ("" for a table of one cell "t") are centred
// in style 5, but for a second paragraph, justified in the default style.
RichText Clip(std::initializer_list<const wchar_t*> parts)
{
    RichText clip;
    // Added before any paragraph, because Para copies the style's format into the text when it is
    // called.
    clip.styles.Add(Id(5), Style("Clip", 150));
    bool first = true;
    for (const wchar_t* s : parts) {
        if (!*s) {
            RichTable t = Table(1, 1, { L"t" });
            clip.CatTable(t);
        }
        else
            clip.CatPara(Para(clip, s, first ? 5 : 0, first ? C : J));
        // A table uses up the first place as well, so a paragraph after a leading table would be
        // justified in the default style.
        first = false;
    }
    return clip;
}

struct PasteCase {
    std::initializer_list<const wchar_t*> clip;
    int         pos;
    const char* plain;
    const char* shape;
};

// Into "abcd" (right-aligned, default style) and "e".
const PasteCase pasteCases[] = {
    { { L"XY" }, 0, "XYabcd|e", "R0 L0" },   // one paragraph: the target keeps its format
    { { L"XY" }, 2, "abXYcd|e", "R0 L0" },
    { { L"XY" }, 4, "abcdXY|e", "R0 L0" },
    { { L"XY", L"Z" }, 0, "XY|Zabcd|e", "C5 R0 L0" },   // the head takes the clip's first format
    { { L"XY", L"Z" }, 2, "abXY|Zcd|e", "C5 R0 L0" },   // the last its own
    { { L"XY", L"Z" }, 4, "abcdXY|Z|e", "C5 R0 L0" },
    { { L"XY", L"", L"Z" }, 2, "abXY|t|Zcd|e", "C5 t R0 L0" },
    { { L"XY", L"" }, 2, "abXY|t|cd|e", "C5 t R0 L0" },   // a table at the clip's end: the tail after it
    { { L"" }, 2, "ab|t|cd|e", "R0 t R0 L0" },            // one at its start: the head keeps its format
    { { L"XY" }, -7, "XYabcd|e", "R0 L0" },
    { { L"XY" }, 99, "abcd|eXY", "R0 L0" },
};

}

// Traced for "XY", "Z" at 2: "abcd" splits into "ab" and "cd", "XY" joins the head and "Z" the
// tail, giving "abXY|Zcd|e". The head becomes C5 from the clip, while the tail keeps the R0 of the
// split paragraph. Positions before the start or past the end are clamped, so 99 appends to "e".
TEST(RichTextEdit, PastesOneOrManyParagraphsAnywhereInAParagraph)
{
    for (const PasteCase& c : pasteCases) {
        RichText text;
        text.CatPara(Para(text, L"abcd", 0, R));
        text.CatPara(Para(L"e"));
        text.update_kind = RichTxt::UPDATE_NONE;
        RichText clip = Clip(c.clip);
        text.Paste(c.pos, clip);
        EXPECT_EQ(Plain(text), c.plain) << c.plain;
        EXPECT_EQ(Shape(text, text.styles), c.shape) << c.plain;
        EXPECT_EQ(text.GetLength(), int(strlen(c.plain))) << c.plain;
        EXPECT_NE(text.update_kind, RichTxt::UPDATE_NONE) << c.plain;
        // The styles the clip uses are merged.
        EXPECT_EQ(text.styles.Find(Id(5)) >= 0, clip.IsPara(0)) << c.plain;
    }
}

TEST(RichTextEdit, PastedTextKeepsItsLookAndPastedParagraphsTheirStyle)
{
    RichText text = Doc({ L"abcd" });
    text.Paste(2, Clip({ L"XY", L"Z" }));
    RichParagraph head = ParaOf(text, 0);
    // The head now has the clip's style, yet "ab" keeps its height of 100 and only the pasted "XY"
    // has 150: a change of paragraph style by pasting must not alter the look of text already
    // there.
    ASSERT_EQ(head.runs.GetCount(), 2);
    EXPECT_EQ(head.runs[0].format.font.height, 100);
    EXPECT_EQ(head.runs[1].format.font.height, 150);
    // The paste added a part, so everything from the paragraph pasted into has to be painted
    // again, not that paragraph alone.
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_FROM);
    EXPECT_EQ(text.update_first, 0);
}

TEST(RichTextEdit, PastesBesideTablesAndIntoCells)
{
    struct Case { int pos; const char* plain; const char* cell; };
    // "ab" 0-2, the table's cell "x" 3-4, "cd" 5-7.
    const Case cases[] = {
        { 2, "abXY|Z|x|cd", "x" },
        { 5, "ab|x|XY|Zcd", "x" },
        { 4, "ab|xXY|Z|cd", "xXY|Z" },
        { 3, "ab|XY|Zx|cd", "XY|Zx" },
    };
    // Positions 2 and 3 are neighbours but lie on either side of the table's edge: 2 is the end of
    // "ab" and pastes outside, 3 is the start of the cell and pastes inside. At the far edge 4 is
    // still in the cell and 5 begins "cd".
    for (const Case& c : cases) {
        RichText text = Doc({ L"ab" });
        RichTable t = Table(1, 1, { L"x" });
        text.CatTable(t);
        text.CatPara(Para(L"cd"));
        text.Paste(c.pos, Clip({ L"XY", L"Z" }));
        EXPECT_EQ(Plain(text), c.plain) << c.pos;
        // Pasting two paragraphs into "ab" pushes the table from part 1 to part 2; in the other
        // cases it stays at part 1.
        int table = text.IsTable(1) ? 1 : text.IsTable(2) ? 2 : 3;
        EXPECT_EQ(CellText(text.GetTable(table), 0, 0), c.cell) << c.pos;
        EXPECT_EQ(text.GetLength(), int(strlen(c.plain))) << c.pos;
    }
}

TEST(RichTextEdit, PastesIntoEmptyDocumentsItselfAndNothingOfAnEmptyClip)
{
    RichText empty;
    // A document without parts takes over the clip's paragraphs alone, with no empty paragraph
    // left before or after them.
    empty.Paste(0, Clip({ L"XY", L"Z" }));
    EXPECT_EQ(Plain(empty), "XY|Z");

    RichText text = Doc({ L"ab" });
    // Source and target are the same object, so Paste must not read the clip from text it has
    // already changed: "ab" goes whole between "a" and "b".
    text.Paste(1, text);
    EXPECT_EQ(Plain(text), "aabb");

    RichText nothing;
    nothing.styles.Add(Id(8), Style("Only", 100));
    nothing.CatPara(Para(L""));
    text.Paste(1, nothing);
    EXPECT_EQ(Plain(text), "aabb");
    EXPECT_EQ(text.styles.GetCount(), 1);   // the empty paragraph uses no style of its own
}

namespace {

// "ab" (style 1, right) 0-2, "cd" (style 2, centred) 3-5, a table of "x" 6-7, "ef" (justified) 8-10.
RichText Mixed()
{
    RichText text;
    // Both styles come before the paragraphs that copy their heights.
    text.styles.Add(Id(1), Style("One", 120));
    text.styles.Add(Id(2), Style("Two", 200));
    text.CatPara(Para(text, L"ab", 1, R));
    text.CatPara(Para(text, L"cd", 2, C));
    RichTable t = Table(1, 1, { L"x" });
    text.CatTable(t);
    text.CatPara(Para(text, L"ef", 0, J));
    return text;
}

// Serves the removals, where plain and shape describe what is left, and the copies, where they
// describe what was taken.
struct RangeCase {
    int         pos, count;
    const char* plain;
    const char* shape;
};

// Traced for 4, 5 on "ab|cd|x|ef": the range runs to 9 and covers "d|x|e", so "c" and "f" join
// under the format of the last paragraph, J0. For 1, 6 the range ends at 7, inside the cell;
// "b|cd" goes, the cell keeps its "x", and the remaining "a" takes C2 from the last paragraph
// before the table.
const RangeCase removeCases[] = {
    { 1, 1, "a|cd|x|ef", "R1 C2 t J0" },
    { 2, 1, "abcd|x|ef", "C2 t J0" },       // the paragraph end: joined under the second's style
    { 1, 3, "ad|x|ef", "C2 t J0" },
    { 4, 5, "ab|cf", "R1 J0" },              // across the table
    { 1, 6, "a|x|ef", "C2 t J0" },           // ending in the table: the table stays
    { 6, 1, "ab|cd||ef", "R1 C2 t J0" },    // inside the cell
    { 8, 100, "ab|cd|x|", "R1 C2 t J0" },   // clamped at the end
    { -3, 1, "b|cd|x|ef", "R1 C2 t J0" },   // a negative position is 0
    { 0, -5, "ab|cd|x|ef", "R1 C2 t J0" },
    { 100, 5, "ab|cd|x|ef", "R1 C2 t J0" },
};

}

TEST(RichTextEdit, RemovesWithinAndAcrossParagraphsAndTables)
{
    for (const RangeCase& c : removeCases) {
        RichText text = Mixed();
        text.update_kind = RichTxt::UPDATE_NONE;
        text.RemoveText(c.pos, c.count);
        EXPECT_EQ(Plain(text), c.plain) << c.pos << "," << c.count;
        EXPECT_EQ(Shape(text, text.styles), c.shape) << c.pos << "," << c.count;
        EXPECT_EQ(text.GetLength(), int(strlen(c.plain))) << c.pos << "," << c.count;
    }
}

TEST(RichTextEdit, RemovingAcrossPartsRepaintsFromTheJoinedParagraph)
{
    RichText text = Doc({ L"a", L"b", L"c", L"d" });
    text.update_kind = RichTxt::UPDATE_NONE;
    // In "a|b|c|d" this removes "|c|", which joins "b" and "d" into part 1. Part 0 is untouched,
    // so repainting starts at 1.
    text.RemoveText(3, 3);
    EXPECT_EQ(Plain(text), "a|bd");
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_FROM);
    EXPECT_EQ(text.update_first, 1);
}

namespace {

// The document is 10 long. A range that runs past that counts the last paragraph's end as copied
// too, which gives the extra empty paragraph of "ef|"; 8, 2 stops at the end and does not. A
// negative count copies nothing but still yields one empty paragraph in the format found at the
// position.
const RangeCase copyCases[] = {
    { 1, 1, "b", "R1" },
    { 1, 3, "b|c", "R1 C2" },
    { 4, 5, "d|x|e", "C2 t J0" },
    { 1, 6, "b|cd|x", "R1 C2 t" },          // ending in the table: copied whole
    { 6, 1, "x", "L0" },                    // inside the cell
    { 8, 100, "ef|", "J0 L0" },             // past the end: one more empty paragraph
    { 8, 2, "ef", "J0" },
    { -2, 2, "ab", "R1" },
    { 3, -1, "", "C2" },
};

}

TEST(RichTextEdit, CopiesRangesWithTheDocumentsStyles)
{
    for (const RangeCase& c : copyCases) {
        RichText text = Mixed();
        RichText copy = text.Copy(c.pos, c.count);
        EXPECT_EQ(Plain(copy), c.plain) << c.pos << "," << c.count;
        EXPECT_EQ(Shape(copy, copy.styles), c.shape) << c.pos << "," << c.count;
        // The default style and both added ones come along even when the range uses none of them,
        // as in the copy from inside the cell.
        EXPECT_EQ(copy.styles.GetCount(), 3) << c.pos << "," << c.count;
        EXPECT_EQ(Plain(text), "ab|cd|x|ef") << c.pos << "," << c.count;
    }
    RichText one = Doc({ L"abc" });
    RichText all = one.Copy(0, one.GetLength() + 5);
    EXPECT_EQ(all.GetPartCount(), 2);
    EXPECT_EQ(Plain(all), "abc|");

    RichText text = Mixed();
    RichText copy = text.Copy(0, 2);
    // The copy owns its styles: renaming one there must not reach the document it came from.
    copy.styles[1].name = "Changed";
    EXPECT_EQ(text.GetStyle(Id(1)).name, "One");
    EXPECT_EQ(ParaOf(copy, 0).runs[0].format.font.height, 120);
}

TEST(RichTextEdit, AppendsParagraphsAndDocumentsMergingStyles)
{
    RichText text = Doc({ L"a" });
    RichText other = Mixed();
    other.update_kind = RichTxt::UPDATE_NONE;
    text.update_kind = RichTxt::UPDATE_NONE;
    text.CatText(other);
    EXPECT_EQ(Plain(text), "a|ab|cd|x|ef");
    EXPECT_EQ(Shape(text, text.styles), "L0 R1 C2 t J0");
    EXPECT_EQ(text.GetStyle(Id(2)).format.font.height, 200);
    EXPECT_EQ(text.GetLength(), 12);
    // An appended paragraph gets a serial of its own rather than sharing that of its source.
    EXPECT_NE(SerialOf(text, 1), SerialOf(other, 0));
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_FROM);
    // Repainting starts at the part that was last before the append, not at the first new one.
    EXPECT_EQ(text.update_first, 0);
    EXPECT_EQ(Plain(other), "ab|cd|x|ef");
    EXPECT_EQ(other.update_kind, RichTxt::UPDATE_NONE);

    // Appending a document to itself must stop after the five parts it had at the start, though
    // the body grows during the work.
    text.CatText(text);
    EXPECT_EQ(Plain(text), "a|ab|cd|x|ef|a|ab|cd|x|ef");

    text.CatPara(Para(L"z"));
    // The doubled text is 12 + 1 + 12 = 25 long; the new line end and "z" make it 27.
    EXPECT_EQ(text.GetLength(), 27);
    EXPECT_EQ(ParaOf(text, text.GetPartCount() - 1).GetText(), WString(L"z"));
}
