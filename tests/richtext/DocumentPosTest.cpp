/*
 * Checks how a rich text translates between plain cursor positions and what stands at them, down
 * through tables inside cells. Nested builds the sample text behind the nesting tests, so the
 * numbers in their case tables follow from its layout. Positions run through the parts in order: a
 * paragraph takes its characters plus one place for its end, a table takes the places of its
 * cells, and the next part starts one past the last position of the part before. A change to the
 * sample therefore shifts the expected values in several tests at once.
 */
#include "DocumentBuild.h"

#include "richtext/TableCellPos.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

// "ab" 0-2; table 1 (one row, two columns) 3-13: cell (0, 0) "c" 3-4, cell (1, 0) 5-13 holding "d",
// table 2 (two rows: "e", "fg") and "h"; "i" 14-15; table 3 with "j" 16-17; "k" 18-19.
RichText Nested()
{
    RichText text = Doc({ L"ab" });
    RichTxt cell = Body(L"d");
    RichTable inner = Table(2, 1, { L"e", L"fg" });
    cell.CatTable(inner);
    cell.CatPara(Para(L"h"), NoStyles());
    RichTable outer = Table(1, 2, { L"c" });
    // SetCellText takes the row first, while the positions report a cell as (column, row). The
    // cell is complete by now and 8 long: "d" 1, its end 1, table 2 4, the step past it 1, "h" 1.
    // With "c" and the step between the cells, the outer table is 1 + 1 + 8 = 10 long.
    outer.SetCellText(0, 1, cell);
    text.CatTable(outer);
    text.CatPara(Para(L"i"));
    RichTable third = Table(1, 1, { L"j" });
    text.CatTable(third);
    text.CatPara(Para(L"k"));
    return text;
}

// table_start counts from the body that holds the table, not from the text: table 2 stands at 7 in
// the text but has table_start 2, since its cell begins at 5. body_length is the length of that
// same body, 19 for the whole text and 8 within the outer cell.
struct PosCase {
    int pos, max_level;
    int level, table_number, table_base;
    int table_part, table_parts, table_start, body_length, columns, rows;
    int cell_x, cell_y, table_length, table_pos, cell_length, cell_pos;
    int para_part, para_parts, para_pos, para_length, chr;
};

// A traced row, position 10: 10 - 3 = 7 in table 1, 7 - 2 = 5 in its second cell, 5 - 2 = 3 in
// table 2, 3 - 2 = 1 in "fg", hence 'g'. With max_level 1 the descent ends at the outer cell and
// the paragraph fields stay 0. A negative position acts as 0; one past the end gives a para_part
// equal to para_parts.
const PosCase posCases[] = {
    // pos mx  lv no base  tpart parts start body col row  cx cy tlen tpos clen cpos  pp pps ppos plen chr
    { 0, 9,    0, 0, 0,    0, 0, 0, 0, 0, 0,               0, 0, 0, 0, 0, 0,          0, 5, 0, 2, 'a' },
    { 2, 9,    0, 0, 0,    0, 0, 0, 0, 0, 0,               0, 0, 0, 0, 0, 0,          0, 5, 2, 2, 10 },
    { -4, 9,   0, 0, 0,    0, 0, 0, 0, 0, 0,               0, 0, 0, 0, 0, 0,          0, 5, 0, 2, 'a' },
    { 3, 9,    1, 1, 0,    1, 5, 3, 19, 2, 1,              0, 0, 10, 0, 1, 0,         0, 1, 0, 1, 'c' },
    { 10, 9,   2, 2, 1,    1, 3, 2, 8, 1, 2,               0, 1, 4, 3, 2, 1,          0, 1, 1, 2, 'g' },
    { 10, 1,   1, 1, 0,    1, 5, 3, 19, 2, 1,              1, 0, 10, 7, 8, 5,         0, 0, 0, 0, 63 },
    { 12, 9,   1, 1, 0,    1, 5, 3, 19, 2, 1,              1, 0, 10, 9, 8, 7,         2, 3, 0, 1, 'h' },
    { 16, 9,   1, 3, 0,    3, 5, 16, 19, 1, 1,             0, 0, 1, 0, 1, 0,          0, 1, 0, 1, 'j' },
    { 19, 9,   0, 0, 0,    0, 0, 0, 0, 0, 0,               0, 0, 0, 0, 0, 0,          4, 5, 1, 1, 10 },
    { 100, 9,  0, 0, 0,    0, 0, 0, 0, 0, 0,               0, 0, 0, 0, 0, 0,          5, 5, 0, 0, 63 },
};

}

TEST(RichTextPositions, TellWhatStandsAtAPositionThroughNestedTables)
{
    RichText text = Nested();
    // The rows above are counted against this length, so a mismatch ends the test before they are
    // tried.
    ASSERT_EQ(text.GetLength(), 19);
    for (const PosCase& c : posCases) {
        RichPosInfo i = text.GetPosInfo(c.pos, c.max_level);
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << " max level " << c.max_level);
        EXPECT_EQ(i.level, c.level);
        EXPECT_EQ(i.table_number, c.table_number);
        EXPECT_EQ(i.table_base, c.table_base);
        EXPECT_EQ(i.table_part, c.table_part);
        EXPECT_EQ(i.table_parts, c.table_parts);
        EXPECT_EQ(i.table_start, c.table_start);
        EXPECT_EQ(i.body_length, c.body_length);
        EXPECT_EQ(i.columns, c.columns);
        EXPECT_EQ(i.rows, c.rows);
        EXPECT_EQ(i.cell, Point(c.cell_x, c.cell_y));
        EXPECT_EQ(i.table_length, c.table_length);
        EXPECT_EQ(i.table_pos, c.table_pos);
        EXPECT_EQ(i.cell_length, c.cell_length);
        EXPECT_EQ(i.cell_pos, c.cell_pos);
        EXPECT_EQ(i.para_part, c.para_part);
        EXPECT_EQ(i.para_parts, c.para_parts);
        EXPECT_EQ(i.para_pos, c.para_pos);
        EXPECT_EQ(i.para_length, c.para_length);
        EXPECT_EQ(i.chr, c.chr);
    }
}

TEST(RichTextPositions, TellObjectsFieldsAndTheFormatInForce)
{
    RichCharFormat bold;
    bold.font.flags = Font::BOLD;
    RichCharFormat link;
    link.linkTarget = "http://x";
    RichParagraph p = Para(L"a", bold);
    RichEmbed object;
    object.data = Value(String("o"));
    p.AddObject(object, RichCharFormat());
    p.AddField(77, "param", RichCharFormat());
    // The field takes a single position, 2, however long its result is: "12" adds nothing, so "b"
    // stands at 3 and the paragraph's end at 4.
    p.runs.Top().fieldRuns.AddNew().text = WString(L"12");
    // The link goes on the field's result and not on the field, which was added with a plain
    // format, so field_format below must come from the result.
    p.runs.Top().fieldRuns.Top().format = link;
    p.AddText(WString(L"b"), link);
    p.format.alignment = RichParaFormat::ALIGN_CENTER;
    RichText text;
    text.CatPara(p);

    RichPosInfo a = text.GetPosInfo(0, 0);
    EXPECT_EQ(a.chr, 'a');
    // One format answers for both levels: the font comes from the character's run, the alignment
    // from the paragraph.
    EXPECT_EQ(a.format.font.flags, Font::BOLD);
    EXPECT_EQ(a.format.alignment, RichParaFormat::ALIGN_CENTER);
    RichPosInfo o = text.GetPosInfo(1, 0);
    EXPECT_EQ(o.chr, RichPosInfo::OBJECT);
    EXPECT_EQ(o.object.data.ToString(), "o");
    RichPosInfo f = text.GetPosInfo(2, 0);
    EXPECT_EQ(f.chr, RichPosInfo::FIELD);
    EXPECT_EQ(f.field_id, 77);
    EXPECT_EQ(f.field_param, "param");
    EXPECT_EQ(f.field_format.linkTarget, "http://x");
    RichPosInfo b = text.GetPosInfo(3, 0);
    EXPECT_EQ(b.chr, 'b');
    EXPECT_EQ(b.format.linkTarget, "http://x");
    EXPECT_EQ(text.GetPosInfo(4, 0).chr, RichPosInfo::PARAGRAPH_END);
}

TEST(RichTextPositions, FindCellsOfNumberedTables)
{
    // cell_pos counts from the table's start here, unlike the field of that name in RichPosInfo:
    // the second cell of table 1 has 5 - 3 = 2. x is the column and y the row.
    struct Case { int table, x, y; int pos, level, table_start, body_length, table_length, cell_pos, columns, rows; };
    const Case cases[] = {
        { 1, 0, 0, 3, 1, 3, 19, 10, 0, 2, 1 },
        { 1, 1, 0, 5, 1, 3, 19, 10, 2, 2, 1 },
        { 2, 0, 1, 9, 2, 2, 8, 4, 2, 1, 2 },
        { 3, 0, 0, 16, 1, 16, 19, 1, 0, 1, 1 },
        { 1, 7, 7, 5, 1, 3, 19, 10, 2, 2, 1 },   // a cell outside: the last one
        { 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },     // no such table
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    };
    RichText text = Nested();
    for (const Case& c : cases) {
        RichTableCellPos p = text.GetTablePos(c.table, Point(c.x, c.y));
        SCOPED_TRACE(testing::Message() << "table " << c.table << " cell " << c.x << "," << c.y);
        EXPECT_EQ(p.pos, c.pos);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.table_start, c.table_start);
        EXPECT_EQ(p.body_length, c.body_length);
        EXPECT_EQ(p.table_length, c.table_length);
        EXPECT_EQ(p.cell_pos, c.cell_pos);
        EXPECT_EQ(p.columns, c.columns);
        EXPECT_EQ(p.rows, c.rows);
        if (c.level == 0)
            continue;
        RichPosInfo at = text.GetPosInfo(p.pos, 9);   // the position found lies in that table and cell
        EXPECT_EQ(at.table_number, c.table);
        // GetMaster takes the row first. For the outside cell (7, 7) it must give the same last
        // cell, (1, 0), that GetTablePos fell back to.
        EXPECT_EQ(at.cell, text.GetTableByNumber(c.table).GetMaster(c.y, c.x));
        EXPECT_EQ(at.cell_pos, 0);
    }

    RichText spanned = Doc({ L"a" });
    RichTable t = Table(1, 2, { L"x", L"" });
    // The first cell now spreads over one more column. Without the span, (1, 0) would begin at 4,
    // after "x" at 2-3.
    t.SetSpan(0, 0, 0, 1);
    spanned.CatTable(t);
    EXPECT_EQ(spanned.GetTablePos(1, Point(1, 0)).pos, 2);   // a covered cell answers for its master
}

TEST(RichTextPositions, AdjustCursorKeepsItInTheAnchorsBodyAndOutOfItsTables)
{
    // The side of the anchor decides the direction: position 3 in the same table gives 5 from
    // anchor 0 but 2 from anchor 7.
    struct Case { const char* shape; int anchor, pos, result; };
    const Case cases[] = {
        // "ab" 0-2, the table "x" 3-4, "cd" 5-7.
        { "P T P", 0, 4, 5 },     // forwards into the table: the start of the paragraph after it
        { "P T P", 0, 3, 5 },
        { "P T P", 7, 3, 2 },     // backwards: the end of the one before it
        { "P T P", 0, 6, 6 },
        { "P T P", 0, -3, 0 },
        { "P T P", 0, 100, 7 },
        { "P T P", -5, 100, 7 },
        { "P T P", 3, 0, 3 },     // an anchor in a cell keeps the cursor in the cell
        { "P T P", 3, 100, 4 },
        { "P T", 0, 4, 2 },       // no paragraph after: the end of the one before
        { "T P", 4, 0, 2 },       // none before: the start of the one after ("x" 0-1, "cd" 2-4)
        { "T P", 4, 1, 2 },
    };
    for (const Case& c : cases) {
        RichText text;
        // Spaces in the shape are skipped. A paragraph is "ab" only as the first part, so the one
        // in "T P" is "cd".
        for (const char* s = c.shape; *s; s++)
            if (*s == 'P')
                text.CatPara(Para(text.GetPartCount() == 0 ? L"ab" : L"cd"));
            else if (*s == 'T') {
                RichTable t = Table(1, 1, { L"x" });
                text.CatTable(t);
            }
        EXPECT_EQ(text.AdjustCursor(c.anchor, c.pos), c.result) << c.shape << " " << c.anchor << " " << c.pos;
    }

    RichText nested = Nested();
    EXPECT_EQ(nested.AdjustCursor(5, 10), 12);   // within the outer cell: past table 2 to "h"
    EXPECT_EQ(nested.AdjustCursor(13, 8), 6);    // back to the end of "d"
    EXPECT_EQ(nested.AdjustCursor(5, 0), 5);     // out of the cell: its start
}
