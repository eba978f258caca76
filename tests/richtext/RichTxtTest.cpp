/*
 * Checks what can be asked of a rich-text body: length, plain text, parts and positions, nested
 * bodies and tables, languages and the first format. Most tests build a small body, often Mixed()
 * or Nested(), and compare the answers with values worked out by hand. Positions run through the
 * whole body, with one position between neighbouring parts and between neighbouring cells, and a
 * nested body counts with its full length. Lookups take the position by reference and turn it into
 * an offset within what they found.
 */
#include "richtext/Document.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using namespace RichTest;

namespace {

// "ab" | a 1 x 2 table of "x" and "y" | "z": length 2 + 1 + 3 + 1 + 1 = 8.
RichTxt Mixed()
{
    RichTxt body = Body(L"ab");
    RichTable t = Table(1, 2, { L"x", L"y" });
    body.CatTable(t);
    body.CatPara(Para(L"z"), NoStyles());
    return body;
}

// A 1 x 2 table whose second cell holds "p" and a 2 x 1 table of "q" and "rs", between two
// paragraphs.
RichTxt Nested()
{
    // Lengths from the inside out: the inner table 1 + 1 + 2 = 4, the cell 1 + 1 + 4 = 6, the
    // outer table 1 + 1 + 6 = 8, the body 0 + 1 + 8 + 1 + 1 = 11. So "o" stands at 1, "p" at 3,
    // "q" at 5, "rs" at 7 and "e" at 10.
    RichTable inner = Table(2, 1, { L"q", L"rs" });
    RichTxt cell = Body(L"p");
    cell.CatTable(inner);
    RichTable outer = Table(1, 2, { L"o" });
    outer.SetCellText(0, 1, cell);
    RichTxt body = Body(L"");
    body.CatTable(outer);
    body.CatPara(Para(L"e"), NoStyles());
    return body;
}

// The body is made by a function, so that each case gets a new one with nothing cached by another.
// In the plain text a bar stands for a line break.
struct ShapeCase {
    const char*              name;
    std::function<RichTxt()> make;
    int                      parts;
    int                      length;
    int                      tables;
    const char*              plain;
};

// The rows with invalidated caches must give the same numbers as those without, which shows that
// the cached values can be worked out again from the parts.
const ShapeCase shapeCases[] = {
    { "new", [] { return RichTxt(); }, 0, 0, 0, "" },
    { "empty, caches invalidated", [] { RichTxt b; b.InvalidateCaches(); return b; }, 0, 0, 0, "" },
    { "empty, normalised", [] { RichTxt b; b.Normalize(); return b; }, 1, 0, 0, "" },
    { "last part removed", [] { RichTxt b = Body(L"abc"); b.RemovePart(0); return b; }, 0, 0, 0, "" },
    { "paragraphs and a table", Mixed, 3, 8, 1, "ab|x|y|z" },
    { "nested tables", Nested, 3, 11, 2, "|o|p|q|rs|e" },
    { "nested tables, caches invalidated", [] { RichTxt b = Nested(); b.InvalidateCaches(); return b; }, 3, 11, 2,
      "|o|p|q|rs|e" },
};

}

TEST(RichTxtBody, LengthsTablesAndPlainTextByShape)
{
    for (const ShapeCase& c : shapeCases) {
        RichTxt body = c.make();
        EXPECT_EQ(body.GetPartCount(), c.parts) << c.name;
        EXPECT_EQ(body.GetLength(), c.length) << c.name;
        // Asked twice, since the first call may compute the length and keep it for the second.
        EXPECT_EQ(body.GetLength(), c.length) << c.name << " (cached)";
        EXPECT_EQ(body.GetTableCount(), c.tables) << c.name;
        EXPECT_EQ(Plain(body), c.plain) << c.name;
    }
}

TEST(RichTxtBody, PlainTextEndsLinesWithCrLfOnRequest)
{
    RichTxt body = Nested();
    // The leading line break belongs to the empty first paragraph.
    EXPECT_EQ(body.GetPlainText(true), WString(L"\r\no\r\np\r\nq\r\nrs\r\ne"));
    EXPECT_EQ(body.GetPlainText(false), WString(L"\no\np\nq\nrs\ne"));
}

TEST(RichTxtBody, FindsPartsAndTheirPositions)
{
    struct Case { int pos; int part; int offset; };
    // Parts start at 0, 3 and 7. The position at the end of a part still belongs to that part: 2
    // is the end of "ab" and 6 the end of the table.
    const Case cases[] = {
        { 0, 0, 0 }, { 2, 0, 2 }, { 3, 1, 0 }, { 6, 1, 3 }, { 7, 2, 0 }, { 8, 2, 1 },
        { 9, 3, 0 },   // past the end: the part count and 0
        { 500, 3, 0 },
    };
    RichTxt body = Mixed();
    for (const Case& c : cases) {
        // A copy, as FindPart overwrites it with the offset in the part.
        int pos = c.pos;
        EXPECT_EQ(body.FindPart(pos), c.part) << c.pos;
        EXPECT_EQ(pos, c.offset) << c.pos;
    }
    EXPECT_EQ(body.GetPartPos(0), 0);
    EXPECT_EQ(body.GetPartPos(1), 3);
    EXPECT_EQ(body.GetPartPos(2), 7);
    // For the part count the result is one past the length of 8, as if another part followed.
    EXPECT_EQ(body.GetPartPos(3), 9);
}

TEST(RichTxtBody, EmptyMeansNoPartsOrOneEmptyPart)
{
    EXPECT_TRUE(RichTxt().IsEmpty());
    EXPECT_TRUE(Body(L"").IsEmpty());
    EXPECT_FALSE(Body(L"a").IsEmpty());
    RichTxt two = Body(L"");
    two.CatPara(Para(L""), NoStyles());
    // Two empty paragraphs hold a position between them, so the body has length 1.
    EXPECT_FALSE(two.IsEmpty());
}

TEST(RichTxtBody, FindsInnerBodiesAndTablesByNumber)
{
    RichTxt body = Nested();
    struct Case { int pos; const char* inner; int offset; };
    // The search goes down to the innermost body. For 8: the outer table starts at 1, leaving 7;
    // its second cell at 2, leaving 5; the inner table at 2 in that cell, leaving 3; "rs" at 2 in
    // that table, leaving 1.
    const Case cases[] = {
        { 0, "|o|p|q|rs|e", 0 },   // a paragraph of the body itself
        { 1, "o", 0 },             // first cell of table 1
        { 3, "p|q|rs", 0 },        // second cell
        { 5, "q", 0 },             // first cell of table 2
        { 8, "rs", 1 },
        { 9, "rs", 2 },            // the end of both tables
        { 10, "|o|p|q|rs|e", 10 },   // positions stay relative to the body, not to its paragraph
        { 11, "|o|p|q|rs|e", 11 },
    };
    for (const Case& c : cases) {
        int pos = c.pos;
        EXPECT_EQ(Plain(body.GetTextAt(pos)), c.inner) << c.pos;
        EXPECT_EQ(pos, c.offset) << c.pos;
    }
    // Tables are numbered from 1 in the order of the text, a table before those nested in its
    // cells.
    EXPECT_EQ(CellText(body.GetTableByNumber(1), 0, 0), "o");
    EXPECT_EQ(CellText(body.GetTableByNumber(2), 1, 0), "rs");
}

TEST(RichTxtBody, UpdateFormsInvalidateEveryBodyOnTheWay)
{
    RichTxt body = Nested();
    RichTable& outer = body.parts[1].Get<RichTable>();
    // Fills the cached lengths, so that the -1 expected below shows they were dropped.
    EXPECT_EQ(body.GetLength(), 11);
    body.update_kind = RichTxt::UPDATE_NONE;
    outer.ResetUpdateState();

    int part = -1;
    // Returns the body that holds the table, here the second outer cell, and sets part to the
    // table's index in it. The caller may change what it gets, so the lengths on the way down are
    // dropped beforehand and the outer table is marked as a changed part.
    RichTxt& holder = body.FindTableByNumberForUpdate(2, part);
    EXPECT_EQ(&holder, &outer.GetCell(0, 1).text);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(body.length, -1);
    EXPECT_EQ(outer.length, -1);
    EXPECT_EQ(outer.changed_row, -1);
    EXPECT_EQ(body.update_kind, RichTxt::UPDATE_PART);
    EXPECT_EQ(body.update_first, 1);

    int pos = 8;
    RichTxt& inner = body.GetTextAtForUpdate(pos);
    EXPECT_EQ(Plain(inner), "rs");
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(body.GetTableByNumberForUpdate(2).GetLength(), 4);
}

TEST(RichTxtBody, CountsRunsWithFieldsByTheirOwnRuns)
{
    RichParagraph p = Para(L"abc");
    p.AddField(1, "", RichCharFormat());
    // Put in by hand, as the field is not evaluated here. The field counts as the 5 characters of
    // its result, the object as 1.
    p.runs.Top().fieldRuns.AddNew().text = WString(L"12345");
    RichEmbed object;
    object.data = Value(String("x"));
    p.AddObject(object, RichCharFormat());
    EXPECT_EQ(RichTxt::CountRunLength(p.runs), 3 + 5 + 1);
}

TEST(RichTxtBody, CollectsLanguagesInOrderOfFirstUse)
{
    RichCharFormat cz, de, fr;
    cz.languageCode = 7;
    de.languageCode = 9;
    fr.languageCode = 5;
    RichParagraph p = Para(L"a", cz);
    p.AddText(WString(L"b"), de);
    RichTxt body;
    body.CatPara(p, NoStyles());
    RichTable t = Table(1, 1);
    RichTxt cell;
    cell.CatPara(Para(L"c", fr), NoStyles());
    t.SetCellText(0, 0, cell);
    body.CatTable(t);
    // Each language is listed once. After the 9 from the paragraph's own format, the run "a" adds
    // 7, the run "b" repeats 9 and adds nothing, and the cell adds 5.
    Vector<int> languages = body.GetLanguages();
    // A stored paragraph's own format is the format in force at its end: de first.
    ASSERT_EQ(languages.GetCount(), 3);
    EXPECT_EQ(languages[0], 9);
    EXPECT_EQ(languages[1], 7);
    EXPECT_EQ(languages[2], 5);
}

TEST(RichTxtBody, FirstFormatIsThatOfPositionZero)
{
    // A body without parts has no position 0, so a default format comes back.
    EXPECT_EQ(RichTxt().GetFirstFormat(NoStyles()).alignment, RichParaFormat::ALIGN_LEFT);

    RichCharFormat bold;
    bold.font.flags = Font::BOLD;
    RichParagraph p = Para(L"", bold);
    p.AddText(WString(L""), RichCharFormat());   // an empty run holds no position
    p.AddText(WString(L"b"), bold);
    p.format.alignment = RichParaFormat::ALIGN_CENTER;
    RichTxt body;
    body.CatPara(p, NoStyles());
    RichParaFormat f = body.GetFirstFormat(NoStyles());
    EXPECT_EQ(f.alignment, RichParaFormat::ALIGN_CENTER);
    EXPECT_EQ(f.font.flags, Font::BOLD);

    RichTable t = Table(1, 2);
    t.SetCellText(0, 0, body);
    RichTxt table;
    table.CatTable(t);
    // For a table the search goes on into its first cell.
    EXPECT_EQ(table.GetFirstFormat(NoStyles()).font.flags, Font::BOLD);
}
