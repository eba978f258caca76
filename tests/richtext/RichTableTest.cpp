/*
 * Checks the table model without painting: a grid whose spanning cells are masters and whose
 * covered entries point back to them. Most tests fill a table, set widths, header rows and spans,
 * then call Normalize, which cuts spans, empties covered entries, folds away needless rows and
 * columns and scales the widths to 10000. Positions, formats, row and column edits, splitting,
 * pasting and copying are checked on the result. Small printers turn grid, widths and spans into
 * strings, so an expected table can be read at a glance. The last tests cover ownership on
 * assignment and the record of changed cells.
 */
#include "richtext/RichTable.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using namespace RichTest;

namespace {

// The grid as text: per row the cells' texts, a covered entry as "-", rows separated by "/".
std::string Grid(const RichTable& t)
{
    // An empty master prints as nothing, so " /a b" starts with a row of two empty cells, and two
    // spaces in a row have an empty cell between them.
    std::string s;
    for (int r = 0; r < t.GetRows(); r++) {
        if (r)
            s += "/";
        for (int c = 0; c < t.GetColumns(); c++) {
            if (c)
                s += " ";
            s += t.IsMaster(r, c) ? CellText(t, r, c) : "-";
        }
    }
    return s;
}

std::string Widths(const RichTable& t)
{
    std::string s;
    for (int w : t.format.column)
        s += (s.empty() ? "" : " ") + std::to_string(w);
    return s;
}

// Spans count the extra rows and columns beyond the cell itself: an hspan of 1 makes it two
// columns wide, and 0 means no span.
struct Span { int row, col, vspan, hspan; };

struct NormalizeCase {
    const char*                       name;
    int                               rows, cols, header;
    // An initializer_list only refers to its elements. They live as long as the case table because
    // the whole of it is brace-initialised at namespace scope.
    std::initializer_list<const wchar_t*> texts;
    std::initializer_list<Span>       spans;
    const char*                       grid;
    const char*                       spansAfter;   // "vspan,hspan" of every master, row-major
};

// In the staircase case a covers rows 0 and 1 and b covers rows 1 and 2, so no cell lies within
// row 1 alone. That row is folded away, a and b each lose one row of span, and b lands beside x. A
// span from (1, 1) in a 3 x 3 table has just 3 - 1 - 1 = 1 row and column left to take, however
// long it claims to be.
const NormalizeCase normalizeCases[] = {
    { "a span covers and empties", 2, 2, 0, { L"a", L"b", L"c", L"d" }, { { 0, 0, 0, 1 } },
      "a -/c d", "0,1 0,0 0,0" },
    { "spans are cut to the table", 3, 3, 0, { L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i" },
      { { 1, 1, 9, 9 } }, "a b c/d e -/g - -", "0,0 0,0 0,0 0,0 1,1 0,0" },
    { "a span as long as int is cut without overflow", 3, 3, 0, { L"a", L"b", L"c", L"d", L"e" },
      { { 1, 1, INT_MAX, INT_MAX } }, "a b c/d e -/ - -", "0,0 0,0 0,0 0,0 1,1 0,0" },
    { "negative spans count as none", 2, 2, 0, { L"a", L"b", L"c", L"d" }, { { 0, 0, -3, -1 } },
      "a b/c d", "0,0 0,0 0,0 0,0" },
    { "a header span ends in the header", 3, 2, 1, { L"a", L"b", L"c", L"d", L"e", L"f" }, { { 0, 0, 2, 0 } },
      "a b/c d/e f", "0,0 0,0 0,0 0,0 0,0 0,0" },
    { "a row without a cell of its own is merged", 2, 2, 0, { L"a", L"b" },
      { { 0, 0, 1, 0 }, { 0, 1, 1, 0 } }, "a b", "0,0 0,0" },
    { "staircase: the merged row's spans lose it", 3, 2, 0, { L"a", L"t", L"", L"b", L"x" },
      { { 0, 0, 1, 0 }, { 1, 1, 1, 0 } }, "a t/x b", "0,0 0,0 0,0 0,0" },
    { "a column without a cell of its own is merged", 1, 3, 0, { L"a", L"", L"x" }, { { 0, 0, 0, 1 } },
      "a x", "0,0 0,0" },
};

std::string Spans(const RichTable& t)
{
    std::string s;
    for (int r = 0; r < t.GetRows(); r++)
        for (int c = 0; c < t.GetColumns(); c++)
            if (t.IsMaster(r, c)) {
                // GetSpan puts columns in cx and rows in cy, the reverse of the order in which
                // SetSpan takes them.
                Size span = t.GetSpan(r, c);
                s += (s.empty() ? "" : " ") + std::to_string(span.cy) + "," + std::to_string(span.cx);
            }
    return s;
}

}

TEST(RichTableModel, NormalizeCutsSpansAndMergesRowsAndColumns)
{
    for (const NormalizeCase& c : normalizeCases) {
        RichTable t = Table(c.rows, c.cols, c.texts);
        // Header rows have to be set before Normalize, which ends a header cell's span at the last
        // header row.
        t.format.header = c.header;
        for (const Span& s : c.spans)
            t.SetSpan(s.row, s.col, s.vspan, s.hspan);
        t.Normalize();
        EXPECT_EQ(Grid(t), c.grid) << c.name;
        EXPECT_EQ(Spans(t), c.spansAfter) << c.name;
        for (int r = 0; r < t.GetRows(); r++)
            for (int col = 0; col < t.GetColumns(); col++)
                if (!t.IsMaster(r, col)) {
                    Point m = t.GetMaster(r, col);
                    // A covered entry keeps the number of columns still to go to its master's
                    // right edge. For a master at column 1 with an hspan of 1, the entry below it
                    // holds 1 + 1 - 1 = 1 and the one to its right 1 + 1 - 2 = 0.
                    EXPECT_EQ(t.GetCell(r, col).hspan, m.x + t.GetSpan(m.y, m.x).cx - col) << c.name;
                    EXPECT_EQ(Plain(t.GetCell(r, col).text), "") << c.name;
                }
    }
}

// Each width becomes its share of the sum, and the last column takes the rounding rest: three
// equal ones give 3333, 3333 and 3334. If no positive width is left, all columns count as equal.
TEST(RichTableModel, NormalizeBringsWidthsTo10000)
{
    struct Case { std::initializer_list<int> widths; const char* after; };
    const Case cases[] = {
        { { 1, 1, 2 }, "2500 2500 5000" },
        { { 0, 0, 0 }, "3333 3333 3334" },
        { { 7 }, "10000" },
        { { -5000, 15000 }, "0 10000" },                // a negative width counts as none
        { { -1, -1 }, "5000 5000" },
        { { 300000, 100000 }, "7500 2500" },           // width * 10000 past int
        { { INT_MAX, INT_MAX, INT_MAX }, "3333 3333 3334" },
        { { 2000, 8000 }, "2000 8000" },
    };
    for (const Case& c : cases) {
        RichTable t;
        for (int w : c.widths)
            t.AddColumn(w);
        t.SetCellText(0, 0, *new RichTxt(Body(L"a")));
        t.Normalize();
        EXPECT_EQ(Widths(t), c.after) << c.after;
    }
}

TEST(RichTableModel, MergedColumnGivesItsWidthToTheLeft)
{
    RichTable t = Table(2, 3, { L"a", L"", L"b", L"c", L"", L"d" });
    t.format.column[0] = 1;
    t.format.column[1] = 1;
    t.format.column[2] = 2;
    // With both rows spanning column 1, no cell lies in it alone and it disappears. Widths of 1, 1
    // and 2 scale to 2500, 2500 and 5000, and the first two add up to 5000.
    t.SetSpan(0, 0, 0, 1);
    t.SetSpan(1, 0, 0, 1);
    t.Normalize();
    EXPECT_EQ(Grid(t), "a b/c d");
    EXPECT_EQ(Widths(t), "5000 5000");
}

TEST(RichTableModel, FindsCellsAndTheirPositions)
{
    RichTable t = Table(3, 2, { L"a", L"bb", L"", L"ccc", L"d", L"" });
    t.SetSpan(2, 0, 0, 1);
    t.Normalize();
    EXPECT_EQ(t.GetLength(), 2 + 3 + 1 + 4 + 1);   // d spans the last row; each cell + 1, less 1
    struct Case { int pos; Point cell; int offset; };
    const Case cases[] = {
        { 0, Point(0, 0), 0 }, { 1, Point(0, 0), 1 }, { 2, Point(1, 0), 0 }, { 4, Point(1, 0), 2 },
        { 5, Point(0, 1), 0 }, { 6, Point(1, 1), 0 }, { 9, Point(1, 1), 3 }, { 10, Point(0, 2), 0 },
        { 11, Point(0, 2), 1 }, { 99, Point(0, 2), 1 },   // past the end: the last cell's end
    };
    for (const Case& c : cases) {
        // FindCell takes the position by reference and replaces it with the offset inside the cell
        // it found, so each case works on a copy. Points carry the column in x and the row in y.
        int pos = c.pos;
        EXPECT_EQ(t.FindCell(pos), c.cell) << c.pos;
        EXPECT_EQ(pos, c.offset) << c.pos;
    }
    EXPECT_EQ(t.GetCellPos(Point(1, 1)), 6);
    EXPECT_EQ(t.GetCellPos(Point(0, 2)), 10);
    EXPECT_EQ(t.GetMaster(2, 1), Point(0, 2));
    EXPECT_EQ(t.GetMaster(99, -4), Point(0, 2));   // clamped first
    int pos = 0;
    EXPECT_EQ(RichTable().FindCell(pos), Point(0, 0));
    EXPECT_EQ(RichTable().GetLength(), 0);
}

TEST(RichTableModel, CountsNestedTablesBeforeCells)
{
    RichTable inner = Table(1, 1);
    RichTxt cell;
    cell.CatTable(inner);
    RichTable t = Table(1, 3);
    t.SetCellText(0, 1, cell);
    t.Normalize();
    EXPECT_EQ(t.GetTableCount(), 1);
    // The base counts tables in the cells before the given one. The cell holding the nested table
    // therefore still has 0, and the next one has 1.
    EXPECT_EQ(t.GetCellTableBase(Point(1, 0)), 0);
    EXPECT_EQ(t.GetCellTableBase(Point(2, 0)), 1);
}

TEST(RichTableModel, CommonCellFormatNullsWhatDiffers)
{
    RichTable t = Table(2, 2);
    t.Normalize();
    // Only the left margin differs between the two cells of row 0, so Null is expected for that
    // side and the shared values for the other three.
    t.GetCell(0, 1).format.margin.left = 30;
    t.GetCell(1, 0).format.color = Red();
    t.GetCell(1, 1).format.align = RichCellFormat::ALIGN_TOP;
    t.GetCell(1, 1).format.min_height = 50;
    RichCellFormat f = t.GetCellFormat(Rect(0, 0, 1, 0));
    EXPECT_TRUE(IsNull(f.margin.left));
    EXPECT_EQ(f.margin, Rect(int(Null), 15, 25, 15));
    EXPECT_EQ(f.color, White());
    f = t.GetCellFormat(Rect(0, 0, 1, 1));
    EXPECT_TRUE(f.color.IsNull());
    EXPECT_TRUE(IsNull(f.align));
    EXPECT_EQ(f.border_color, Black());
    EXPECT_EQ(f.min_height, 0);   // the first cell's
}

TEST(RichTableModel, SetsCellFormatsOverABlock)
{
    RichTable t = Table(2, 2);
    t.Normalize();
    RichCellFormat changes;
    // A Null field means "leave as it is": only the top border becomes 5, while margin, alignment
    // and colour keep the cell's own values. Blocks are inclusive, so the one used first is column
    // 1 in both rows.
    changes.border = Rect(Null, 5, Null, Null);
    changes.margin = Rect(Null, Null, Null, Null);
    changes.align = Null;
    changes.min_height = 80;
    changes.color = Color();
    changes.border_color = Blue();
    changes.keep = 1;
    t.SetCellFormat(Rect(1, 0, 1, 1), changes, false);
    const RichCellFormat& f = t.GetCell(1, 1).format;
    EXPECT_EQ(f.border, Rect(0, 5, 0, 0));
    EXPECT_EQ(f.margin, Rect(25, 15, 25, 15));
    EXPECT_EQ(f.align, RichCellFormat::ALIGN_CENTER);
    EXPECT_EQ(f.min_height, 80);
    EXPECT_EQ(f.color, White());
    EXPECT_EQ(f.border_color, Blue());
    // The keep field is applied only when the last argument is true, as in the second call; here
    // it stays 0 although the changes hold 1.
    EXPECT_EQ(f.keep, 0);
    EXPECT_EQ(t.GetCell(1, 0).format.min_height, 0);
    t.SetCellFormat(Rect(0, 0, 0, 0), changes, true);
    EXPECT_EQ(t.GetCell(0, 0).format.keep, 1);
}

TEST(RichTableModel, InsertsAndRemovesRowsAcrossSpans)
{
    RichTable t = Table(3, 2, { L"a", L"b", L"", L"c", L"d", L"e" });
    t.format.header = 1;
    t.SetSpan(1, 0, 1, 0);
    t.GetCell(1, 1).format.color = Red();
    t.Normalize();
    ASSERT_EQ(Grid(t), "a b/ c/- e");

    t.InsertRow(2, NoStyles());
    EXPECT_EQ(Grid(t), "a b/ c/- /- e");   // the span from row 1 grows over the new row
    EXPECT_EQ(t.GetSpan(1, 0), Size(0, 2));
    EXPECT_EQ(t.GetCell(2, 1).format.color, White());   // copied from the row that was at 2
    EXPECT_EQ(t.format.header, 1);

    // A row inserted above the header's end joins the header, raising it from 1 to 2. The earlier
    // insertion at row 2 lay below and left it alone.
    t.InsertRow(0, NoStyles());
    EXPECT_EQ(t.format.header, 2);
    EXPECT_EQ(Grid(t), " /a b/ c/- /- e");

    t.RemoveRow(0);
    // After the first removal, row 3 is the one with e. It is the last row the span covers, so the
    // span shrinks from 2 to 1.
    t.RemoveRow(3);
    EXPECT_EQ(t.format.header, 1);
    EXPECT_EQ(Grid(t), "a b/ c/- ");
    EXPECT_EQ(t.GetSpan(1, 0), Size(0, 1));

    t.InsertRow(3, NoStyles());   // appended like the last row
    // The new row begins where the span ends, so it isn't covered and gets two cells of its own.
    EXPECT_EQ(Grid(t), "a b/ c/- / ");
}

TEST(RichTableModel, RemovingTheOnlyRowWithCellsOfAColumnMergesIt)
{
    RichTable t = Table(2, 2, { L"a", L"", L"b", L"c" });
    t.SetSpan(0, 0, 0, 1);
    t.Normalize();
    // Without b and c nothing ends at the first column any more, so removing the row also folds
    // the two columns into one of full width.
    t.RemoveRow(1);
    EXPECT_EQ(t.GetColumns(), 1);
    EXPECT_EQ(Grid(t), "a");
    EXPECT_EQ(Widths(t), "10000");
}

TEST(RichTableModel, InsertsAndRemovesColumnsAcrossSpans)
{
    RichTable t = Table(2, 2, { L"a", L"", L"b", L"c" });
    t.format.column[0] = 3;
    t.format.column[1] = 1;
    t.SetSpan(0, 0, 0, 1);
    t.Normalize();
    t.InsertColumn(1, NoStyles());
    EXPECT_EQ(Grid(t), "a - -/b  c");
    EXPECT_EQ(t.GetSpan(0, 0), Size(2, 0));
    // Widths 3 and 1 were scaled to 7500 and 2500. A further 2500 makes 12500, which scales back
    // to 6000, 2000 and 2000.
    EXPECT_EQ(Widths(t), "6000 2000 2000");   // the new column as wide as the one that was at 1
    t.InsertColumn(3, NoStyles());
    // The end of the table lies outside a's span, so the added column has an empty cell in the
    // first row instead of a covered entry.
    EXPECT_EQ(Grid(t), "a - - /b  c ");
    t.RemoveColumn(1);
    t.RemoveColumn(2);
    EXPECT_EQ(Grid(t), "a -/b c");
    EXPECT_EQ(t.GetSpan(0, 0), Size(1, 0));
}

TEST(RichTableModel, NewCellsTakeTheFirstFormatOfTheirNeighbour)
{
    RichCharFormat bold;
    // Bold and the uneven margins are recognisable values: finding them in an empty new cell
    // proves that both character and cell format were copied.
    bold.font.flags = Font::BOLD;
    RichTxt body;
    body.CatPara(Para(L"x", bold), NoStyles());
    RichTable t = Table(1, 1);
    t.SetCellText(0, 0, body);
    t.GetCell(0, 0).format.margin = Rect(1, 2, 3, 4);
    t.Normalize();
    t.InsertRow(1, NoStyles());
    t.InsertColumn(1, NoStyles());
    for (Point p : { Point(0, 1), Point(1, 0), Point(1, 1) }) {
        // Cell (1, 1) gets its format in two steps: the new row copies row 0, then the new column
        // copies column 0.
        EXPECT_EQ(t.GetCell(p).text.GetFirstFormat(NoStyles()).font.flags, Font::BOLD) << p.x << p.y;
        EXPECT_EQ(t.GetCell(p).format.margin, Rect(1, 2, 3, 4)) << p.x << p.y;
        EXPECT_EQ(Plain(t.GetCell(p).text), "");
    }
}

TEST(RichTableModel, SplitsACellIntoColumnsAndRows)
{
    RichTable t = Table(2, 2, { L"a", L"b", L"c", L"d" });
    t.GetCell(0, 0).format.color = Red();
    t.Normalize();
    t.SplitCell(Point(0, 0), Size(3, 2), NoStyles());
    // Two columns inserted after the cell share its width, a row is inserted below it; the other
    // cells end where the insertions begin, so no span crosses them and they get cells of their own.
    EXPECT_EQ(Grid(t), "a   b/   /c   d");
    // 5000 shared by three columns is 1666 each, and the 2 left over stay with the column of the
    // split cell.
    EXPECT_EQ(Widths(t), "1668 1666 1666 5000");
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_EQ(t.GetCell(r, c).format.color, Red()) << r << c;
    EXPECT_EQ(t.GetCell(1, 3).format.color, White());

    RichTable spanned = Table(1, 2, { L"x" });
    spanned.SetSpan(0, 0, 0, 1);
    spanned.Normalize();
    // The point names a covered entry, so the split works on its master, x. That cell already
    // spans two columns; giving up the span is enough and no column is inserted.
    spanned.SplitCell(Point(1, 0), Size(2, 1), NoStyles());
    EXPECT_EQ(Grid(spanned), "x ");
}

TEST(RichTableModel, PastesCopiesAndSelectsBlocks)
{
    RichTable t = Table(2, 2, { L"a", L"b", L"c", L"d" });
    t.Normalize();
    RichTable src = Table(2, 2, { L"p", L"q", L"r", L"s" });
    src.Normalize();
    t.PasteCells(Point(1, 1), src);
    EXPECT_EQ(Grid(t), "a b/c p/c r");   // a row added as a copy of the last; q and s dropped

    RichTable big = Table(4, 3, { L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l" });
    big.format.header = 2;
    big.format.column[0] = 2;
    big.SetSpan(2, 1, 1, 0);
    big.Normalize();
    // The block takes columns 1 and 2 and rows 1 to 3. One of the two header rows lies above it,
    // so one remains, and the two equal widths are scaled up to 10000 again.
    RichTable part = big.CopyBlock(Rect(1, 1, 2, 3));
    EXPECT_EQ(Grid(part), "e f/h i/- l");
    EXPECT_EQ(part.format.header, 1);
    EXPECT_EQ(Widths(part), "5000 5000");
    EXPECT_EQ(Grid(big), "a b c/d e f/g h i/j - l");   // the source is untouched

    Rect block(0, 3, 1, 3);
    big.NormalizeSelection(block);
    EXPECT_EQ(block, Rect(0, 2, 1, 3));   // grown up to h's first row
}

TEST(RichTableModel, AssignmentTransfersAndSelfAssignmentKeepsTheCells)
{
    RichTable t = Table(1, 2, { L"a", L"b" });
    t.Normalize();
    RichTable& alias = t;
    t = alias;
    EXPECT_EQ(Grid(t), "a b");
    RichTable u;
    // Assignment moves the cells: u takes them over and t is left with no rows. The constructor
    // with a second argument, used below, makes an independent copy, so changing it doesn't touch
    // u.
    u = t;
    EXPECT_EQ(Grid(u), "a b");
    EXPECT_EQ(t.GetRows(), 0);
    RichTable copy(u, 0);
    copy.GetCell(0, 0).text = Body(L"z");
    EXPECT_EQ(Grid(u), "a b");
    EXPECT_EQ(CellText(copy, 0, 0), "z");
}

TEST(RichTableModel, PickedCellTextLeavesAnEmptyBody)
{
    RichTable t = Table(1, 1, { L"abc" });
    RichTxt text = t.PickCellText(0, 0);
    EXPECT_EQ(Plain(text), "abc");
    // The body left behind has no parts at all, not even an empty paragraph.
    EXPECT_EQ(t.GetCell(0, 0).text.GetPartCount(), 0);
    EXPECT_EQ(t.GetCell(0, 0).text.GetLength(), 0);
}

TEST(RichTableModel, ChangesAreRecordedAsUnusableUntilTablesAreLaidOut)
{
    RichTable t = Table(2, 1, { L"h", L"b" });
    t.format.header = 1;
    t.Normalize();
    t.ResetUpdateState();
    EXPECT_EQ(t.changed_row, -2);
    // "h" and "b" with one position between them make 3. This call also fills the cached length,
    // so the -1 checked below shows that InvalidateCell dropped it.
    EXPECT_EQ(t.GetLength(), 3);
    t.InvalidateCell(1, 0);
    // A record of -2 means no change and -1 a change that can't be narrowed to one row. Without a
    // layout there are no row bounds to repaint, so even a single changed cell gives -1.
    EXPECT_EQ(t.changed_row, -1);
    EXPECT_EQ(t.length, -1);
    EXPECT_EQ(t.layout_py.page, -1);
    t.ResetUpdateState();
    t.InvalidateCell(Point(0, 0));
    EXPECT_EQ(t.changed_row, -1);
}
