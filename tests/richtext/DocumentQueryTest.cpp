// The document's queries on laid-out pages: carets, positions and vertical moves across paragraphs
// and into and out of tables, table borders under the mouse, the natural width, labelled positions,
// and the paint and height forms of one endless page.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"
#include "LayoutSupport.h"

#include "richtext/QtfParser.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using namespace RichTest;

namespace {

// Tall enough that the short samples stay on page 0, and 2000 wide so that the column borders come
// out at round numbers.
const Rect PAGE(0, 0, 2000, 100000);

// "abc", a table of the cells "de" and "fg" (frame 10, grid 4), "hij": the cells begin at 4 and 7,
// the last paragraph at 10, the text ends at 13.
RichText ParaTablePara()
{
    RichText doc;
    doc.CatPara(Para(L"abc"), doc.GetStyles());
    RichTable t = Table(1, 2, { L"de", L"fg" });
    doc.CatTable(t);
    doc.CatPara(Para(L"hij"), doc.GetStyles());
    return doc;
}

// Where part 1, the table, begins, its frame included.
PagePos TableTop(const RichText& doc)
{
    return doc.GetPartContext(1, doc.MakeContext(PAGE));
}

// Where part 2 begins, which is the place just below the table.
PagePos TableEnd(const RichText& doc)
{
    return doc.GetPartContext(2, doc.MakeContext(PAGE));
}

}

TEST(DocumentQuery, CaretsLieInTheParagraphsAndCellsThatHoldThem)
{
    RichText doc = ParaTablePara();
    const int h = LineHeight();
    const int top = TableTop(doc).y;
    PagePos end = TableEnd(doc);
    // The table's columns share 10 to 1990, so their border is at 1000 with half the grid, 2, on
    // either side. A cell's text keeps 25 from the sides and 15 from the top: the first runs from
    // 10 + 25 = 35 to 1000 - 2 - 25 = 973, the second from 1027 to 1965. The caret's top counts
    // from the table's place, but the body's top and bottom count from the page's edges. Position
    // 100 gets the caret of the text's end, 13.
    struct CaretCase {
        int  pos;
        int  left, top;
        Rect body;
    } cases[] = {
        { 0, 0, 0, PAGE },
        { 2, Width(L"ab"), 0, PAGE },
        { 4, 10 + 25, top + 10 + 15, Rect(35, 10 + 15, 1000 - 2 - 25, 100000 - 10 - 15) },
        { 8, 1000 + 2 + 25 + Width(L"f"), top + 10 + 15, Rect(1027, 25, 1990 - 25, 100000 - 25) },
        { 10, 0, end.y, PAGE },
        { 13, Width(L"hij"), end.y, PAGE },
        { 100, Width(L"hij"), end.y, PAGE },
    };
    for (const CaretCase& c : cases) {
        RichCaretRect caret = doc.GetCaret(c.pos, PAGE);
        EXPECT_EQ(caret.left, c.left) << c.pos;
        EXPECT_EQ(caret.top, c.top) << c.pos;
        EXPECT_EQ(caret.bottom - caret.top, h) << c.pos;
        EXPECT_EQ(caret.page, 0) << c.pos;
        EXPECT_EQ(caret.bodyRect, c.body) << c.pos;
    }
}

TEST(DocumentQuery, PositionsUnderPointsAcrossParagraphsAndCells)
{
    RichText doc = ParaTablePara();
    const int top = TableTop(doc).y;
    const int end = TableEnd(doc).y;
    // The grid covers 998 to 1002, so 999 lies left of its middle and still goes to the cell on
    // the right. A point past a cell's text gives the cell's end, 9, and not the start of the next
    // part.
    struct PosCase {
        const char* what;
        int         x;
        PagePos     p;
        int         pos;
    } cases[] = {
        { "first paragraph", Width(L"a") + 1, PagePos(0, 5), 1 },
        { "first cell", 36, PagePos(0, top + 30), 4 },
        { "second cell, after its text", 1900, PagePos(0, top + 30), 9 },
        { "in the grid: the cell to its right", 999, PagePos(0, top + 30), 7 },
        { "last paragraph", 0, PagePos(0, end + 5), 10 },
        { "below the text", 0, PagePos(3, 0), 13 },
    };
    for (const PosCase& c : cases)
        EXPECT_EQ(doc.GetPos(c.x, c.p, PAGE), c.pos) << c.what;
    // A text without parts has no position to offer, so the answer is -1 and not 0.
    EXPECT_EQ(RichText().GetPos(0, PagePos(0, 0), PAGE), -1);
}

TEST(DocumentQuery, VerticalMovesEnterAndLeaveTables)
{
    RichText doc = ParaTablePara();
    // gx is the horizontal place the caret tries to keep, independent of where pos itself stands:
    // from 2 in "abc", gx 1900 leads into the second column. The table has one row, so a step down
    // from its cell leaves it. -1 means there is no line to move to.
    struct MoveCase {
        int pos, gx, dir, to;
    } cases[] = {
        { 0, 0, 1, 4 },        // into the first cell
        { 4, 0, 1, 10 },       // out of the table below
        { 10, 0, -1, 4 },      // into the table's last row from below
        { 4, 0, -1, 0 },       // out above
        { 2, 1900, 1, 9 },     // into the second column, past its text
        { 0, 0, -1, -1 },      // nothing above the first line
        { 12, 0, 1, -1 },      // nothing below the last
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(doc.GetVertMove(c.pos, c.gx, PAGE, c.dir), c.to) << c.pos << " " << c.dir;
    EXPECT_EQ(RichText().GetVertMove(0, 0, PAGE, 1), -1);
}

TEST(DocumentQuery, HotPositionsOnTableEdgesAndColumnBordersNestedTablesCounted)
{
    // Table 1 of two columns; its second cell holds table 2; table 3 follows.
    RichText doc;
    doc.CatPara(Para(L"abc"), doc.GetStyles());
    // Tables are numbered in text order with nested ones counted where they stand, so the table
    // after this one is number 3 although it is the second in the document's own body.
    RichTable outer = Table(1, 2, { L"de" });
    RichTable inner = Table(1, 2, { L"x", L"y" });
    RichTxt cellBody;
    cellBody.CatPara(Para(L"in"), NoStyles());
    cellBody.CatTable(inner);
    cellBody.CatPara(Para(L"out"), NoStyles());
    outer.SetCellText(0, 1, cellBody);
    doc.CatTable(outer);
    doc.CatPara(Para(L"mid"), doc.GetStyles());
    RichTable third = Table(1, 3, {});
    doc.CatTable(third);
    doc.CatPara(Para(L"end"), doc.GetStyles());

    RichLayoutContext rc = doc.MakeContext(PAGE);
    const int h = LineHeight();
    PagePos first = doc.GetPartContext(1, rc);
    // Down from the outer table's top: frame 10, cell margin 15, the line "in", the nested table's
    // frame 10, then 30 further into its row.
    PagePos inCell = PagePos(0, first.y + 10 + 15 + h + 10 + 30);   // in the nested table's row
    PagePos last = doc.GetPartContext(3, rc);
    // Column -1 is the left edge, -2 the right edge, and 0 upwards the border after that column.
    // delta is the point less the edge: 12 - 10 = 2, 1987 - 1990 = -3. left and width span the
    // columns, pageLeft and pageWidth the body around the table; the edge rows give left and width
    // as 0. The nested columns are 918 wide from 1037, so their border is at 1037 + 459 = 1496. In
    // table 3 the first border is at 10 + 3333 * 1980 / 10000 = 669.
    struct HotCase {
        const char* what;
        int         x;
        PagePos     p;
        int         table, column, delta, left, width, pageLeft, pageWidth;
    } cases[] = {
        { "left edge", 12, PagePos(0, first.y + 30), 1, -1, 2, 0, 0, 0, 2000 },
        { "right edge", 1987, PagePos(0, first.y + 30), 1, -2, -3, 0, 0, 0, 2000 },
        { "column border", 1003, PagePos(0, first.y + 30), 1, 0, 3, 10, 1980, 0, 2000 },
        { "inside a cell's text", 500, PagePos(0, first.y + 30), 0, Null, 0, 0, 0, 0, 0 },
        { "a paragraph", 12, PagePos(0, 5), 0, Null, 0, 0, 0, 0, 0 },
        // The second cell's text runs from 1027 to 1965; the nested table's columns from 1037 to 1955.
        { "the nested table's border", 1496 - 2, inCell, 2, 0, -2, 1037, 918, 1027, 938 },
        { "the table after", 10 + 3333 * 1980 / 10000 - 4, PagePos(0, last.y + 30), 3, 0, -4, 10, 1980, 0, 2000 },
    };
    for (const HotCase& c : cases) {
        // The 5 is how far from an edge a point may lie and still hit it; the rows stay within 4.
        RichHotPos hot = doc.GetHotPos(c.x, c.p, 5, PAGE);
        EXPECT_EQ(hot.table, c.table) << c.what;
        EXPECT_EQ(hot.column, c.column) << c.what;
        // Without a hit only the table number 0 and the Null column are compared.
        if (IsNull(c.column))
            continue;
        EXPECT_EQ(hot.delta, c.delta) << c.what;
        EXPECT_EQ(hot.left, c.left) << c.what;
        EXPECT_EQ(hot.width, c.width) << c.what;
        EXPECT_EQ(hot.page_left, c.pageLeft) << c.what;
        EXPECT_EQ(hot.page_width, c.pageWidth) << c.what;
    }
}

TEST(DocumentQuery, NaturalWidthIsTheWidestParagraphOnOneLine)
{
    // The indents add up to far more than the words, which shows that the natural width leaves
    // them out.
    RichParaFormat indented;
    indented.leftMargin = 500;
    indented.firstIndent = 300;
    RichText doc = Doc({ L"short", L"a longer paragraph of words" });
    doc.CatPara(FormattedPara(L"tiny", indented), doc.GetStyles());
    EXPECT_EQ(doc.GetWidth(), Width(L"a longer paragraph of words"));
    EXPECT_EQ(Doc({ L"tiny" }, indented).GetWidth(), Width(L"tiny"));
    EXPECT_EQ(RichText().GetWidth(), 0);
    // A text with a table answers 10000 here, not the width of its paragraphs.
    EXPECT_EQ(ParaTablePara().GetWidth(), 10000);
}

TEST(DocumentQuery, ListsLabelsAndIndexEntriesWithTheirLines)
{
    RichText doc;
    RichParaFormat labelled;
    labelled.labelText = "first";
    doc.CatPara(FormattedPara(L"abc", labelled), doc.GetStyles());
    RichTable t = Table(1, 2, { L"de" });
    RichParagraph cellPara = FormattedPara(L"fg", labelled);
    // The paragraph was made with the label "first", so it is overwritten to tell the two labels
    // apart.
    cellPara.format.labelText = "cell";
    RichTxt body;
    body.CatPara(cellPara, NoStyles());
    t.SetCellText(0, 1, body);
    doc.CatTable(t);
    RichParagraph indexed;
    RichCharFormat entry;
    entry.indexEntry = WString(L"idx");
    indexed.AddText(WString(L"h"), RichCharFormat());
    // The entry sits on the second run, so its position is that of "ij", 10 + 1 = 11, and not the
    // paragraph's start.
    indexed.AddText(WString(L"ij"), entry);
    doc.CatPara(indexed, doc.GetStyles());

    RichLayoutContext rc = doc.MakeContext(PAGE);
    const int tableTop = doc.GetPartContext(1, rc).y;
    const int last = doc.GetPartContext(2, rc).y;
    // The last argument picks the list: 0 gives the labels, 1 the index entries.
    Vector<RichValPos> labels = doc.ListValuePositions(PAGE, 0);
    ASSERT_EQ(labels.GetCount(), 2);
    EXPECT_EQ(labels[0].pos, 0);
    EXPECT_EQ(labels[0].text, WString(L"first"));
    EXPECT_EQ(Text(labels[0].py), "0:0");
    EXPECT_EQ(labels[1].pos, 7);
    EXPECT_EQ(labels[1].text, WString(L"cell"));
    // A label in a cell is placed at its text's line, below the frame of 10 and the margin of 15,
    // not at the table's top.
    EXPECT_EQ(Text(labels[1].py), Text(PagePos(0, tableTop + 10 + 15)));
    Vector<RichValPos> entries = doc.ListValuePositions(PAGE, 1);
    ASSERT_EQ(entries.GetCount(), 1);
    EXPECT_EQ(entries[0].pos, 11);
    EXPECT_EQ(entries[0].text, WString(L"idx"));
    EXPECT_EQ(Text(entries[0].py), Text(PagePos(0, last)));
}

TEST(DocumentPaint, OneEndlessPageOnADrawAtAPositionAndZoom)
{
    RichText doc = Doc({ L"one two three four five six seven eight nine ten eleven twelve" });
    const int h = LineHeight();
    // One unit wider than the first three words, so the text has to wrap into several lines.
    const int cx = Width(L"one two three ") + 1;
    int lines = doc.GetHeight(cx) / h;
    EXPECT_GT(lines, 2);
    EXPECT_EQ(doc.GetHeight(cx), lines * h);
    // The zoomed width is turned back into an unzoomed one for the layout, and the height is
    // scaled afterwards. cx / 2 * 2 repeats the loss of the halving: a cx of 101 is laid out at
    // 100.
    EXPECT_EQ(doc.GetHeight(ZoomRatio(1, 2), cx / 2), ZoomRatio(1, 2).Apply(doc.GetHeight(cx / 2 * 2)));

    DrawingDraw w(10000, 10000);
    doc.Paint(w, 10, 20, cx);
    Vector<DrawingCommand> cmds = w.GetCommands();
    ASSERT_GT(cmds.GetCount(), 2);
    // The place is applied once, as an offset pushed around the whole painting, so the text
    // commands inside count from 0 and a line's y is its number times the line height.
    EXPECT_EQ(cmds[0].opcode, DRAWING_PUSH_OFFSET);
    EXPECT_EQ(cmds[0].point, Point(10, 20));
    EXPECT_EQ(cmds.Top().opcode, DRAWING_POP_STATE);
    int texts = 0;
    for (const DrawingCommand& c : cmds)
        if (c.opcode == DRAWING_TEXT) {
            EXPECT_EQ(c.y, texts * h) << "line " << texts;
            texts++;
        }
    EXPECT_EQ(texts, lines);

    DrawingDraw half(10000, 10000);
    doc.Paint(ZoomRatio(1, 2), half, 0, 0, cx / 2);
    int halfTexts = 0;
    for (const DrawingCommand& c : half.GetCommands())
        halfTexts += c.opcode == DRAWING_TEXT;
    // At half size the lines must break as they do at the unzoomed width, so the count is compared
    // with the unzoomed height.
    EXPECT_EQ(halfTexts, doc.GetHeight(cx / 2 * 2) / h);
}

TEST(DocumentPaint, PaintAndHeightFromAPlaceOtherThanTheTop)
{
    RichText doc = Doc({ L"one", L"two" });
    const int h = LineHeight();
    const Rect page(0, 0, 2000, 10 * h);
    EXPECT_EQ(Text(doc.GetHeight(page)), Text(PagePos(0, 2 * h)));
    // The result is the place where the text ends, page included, not a distance. From 9 * h on
    // page 2 a single line fits the page of 10 * h; the second goes to page 3 and ends at h.
    EXPECT_EQ(Text(doc.GetHeight(PagePos(2, 9 * h), page)), Text(PagePos(3, h)));
    RecordingPages pages;
    TraceLog log;
    // The tracer has to be set before painting, since the paragraph places are noted while Paint
    // runs.
    pages.tracer = &log;
    doc.Paint(pages, PagePos(1, 3 * h), page, RichPaintParams());
    ASSERT_EQ(log.paraStarts.size(), 2u);
    EXPECT_EQ(Text(log.paraStarts[0]), Text(PagePos(1, 3 * h)));
    EXPECT_EQ(Text(log.paraStarts[1]), Text(PagePos(1, 4 * h)));
    EXPECT_EQ(pages.Texts(1), (std::vector<std::wstring>{ L"one", L"two" }));
}

TEST(DocumentQuery, PlacesOfLinesPastTheIntRangesEndSaturateThere)
{
    // The second paragraph begins a line below the first, whose space before puts it near the int
    // range's end: its lines, and the lines after them, lie past the end, where every place the
    // queries give stays, never wrapping around to the range's start.
    const Rect page(0, 0, 600, INT_MAX);
    RichText text = ParseQtf("[b2147483500 far&][ x&]");
    const int second = text.GetPartContext(1, text.MakeContext(page)).y;
    ASSERT_GT(second, 2147483500);
    for (int pos = 0; pos <= text.GetLength(); pos++) {
        const RichCaretRect caret = text.GetCaret(pos, page);
        // A sum that wrapped around would turn negative and fail here.
        EXPECT_GE(caret.top, 2147483500) << "caret " << pos;
        EXPECT_GE(caret.bottom, caret.top) << "caret " << pos;
    }
    const RichCaretRect x = text.GetCaret(4, page);
    EXPECT_EQ(x.top, second);
    // Fewer than 147 units are left below this line's top, so its bottom stops at the range's end
    // while the top is still exact.
    EXPECT_EQ(x.bottom, INT_MAX);

    // Words a narrow page wraps, each with an index entry: the first line ends past the range's end.
    RichText words = ParseQtf("[b2147483500 far&][Ia; aaa ][Ib; bbb ][Ic; ccc]&");
    const Rect narrow(0, 0, 200, INT_MAX);
    const int wrapped = words.GetPartContext(1, words.MakeContext(narrow)).y;
    Vector<RichValPos> entries = words.ListValuePositions(narrow, 1);
    ASSERT_EQ(entries.GetCount(), 3);
    // The first line still has its true place. The later ones would begin past the range and so
    // share its last value.
    EXPECT_EQ(entries[0].py.y, wrapped);
    for (int i = 1; i < entries.GetCount(); i++)
        EXPECT_EQ(entries[i].py.y, INT_MAX) << "entry " << i;
    // A point on the first of those lines finds that line.
    EXPECT_EQ(words.GetPos(0, PagePos(0, wrapped + 1), narrow), 4);
}
