// Tables on pages: column rectangles, rows with the grid between them, spans, rows moved whole,
// a header repeated on later pages, kept tables, cells without room for text; and their paint
// through the tracer and the recording target: grid lines, frames at small zooms, borders,
// alignment, selected blocks and tables selected whole.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"

#include "foundation/NumberFormat.h"
#include "richtext/QtfParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

using namespace Jov;
using namespace RichTest;

namespace {

const Color GRID(0, 128, 0);
const Color FRAME(128, 0, 0);

RichCellFormat NoMargins()
{
    RichCellFormat f;
    f.margin = Rect(0, 0, 0, 0);
    return f;
}

// Texts of n lines: "1", "1\n2"... as paragraphs, one line each.
RichTxt Lines(int n)
{
    RichTxt body;
    for (int i = 0; i < n; i++)
        body.CatPara(Para(std::to_wstring(i).c_str()), NoStyles());
    return body;
}

// A table of rows x columns, cell (r, c) holding lines[r * columns + c] lines, without margins, frame
// 0, grid 0 unless changed later.
RichTable LinesTable(int rows, int columns, std::initializer_list<int> lines)
{
    RichTable t;
    t.format.frame = 0;
    t.format.grid = 0;
    t.format.frame_color = FRAME;
    t.format.grid_color = GRID;
    for (int c = 0; c < columns; c++)
        t.AddColumn(1);
    const int* n = lines.begin();
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            RichTxt body = Lines(n != lines.end() ? *n++ : 1);
            t.SetCellText(r, c, body);
            t.SetCellFormat(r, c, NoMargins());
        }
    return t;
}

RichText WithTable(RichTable& t)
{
    RichText doc;
    doc.CatTable(t);
    return doc;
}

int Count(const Vector<DrawingCommand>& commands, Color color)
{
    int n = 0;
    for (const DrawingCommand& c : commands)
        n += c.opcode == DRAWING_RECT && c.color == color;
    return n;
}

std::vector<Rect> Rects(const Vector<DrawingCommand>& commands, Color color)
{
    std::vector<Rect> r;
    for (const DrawingCommand& c : commands)
        if (c.opcode == DRAWING_RECT && c.color == color)
            r.push_back(Rect(c.x, c.y, c.x + c.cx, c.y + c.cy));
    return r;
}

std::string Text(const Rect& r)
{
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

}

TEST(TableLayout, ColumnRectanglesComeFromTheWidthsAlsoOnWidePages)
{
    struct ColumnCase {
        int              pageWidth;
        std::vector<int> widths;
        std::vector<int> rights;
    } cases[] = {
        { 1000, { 2500, 2500, 5000 }, { 250, 500, 1000 } },
        { 300000, { 1, 1, 2 }, { 75000, 150000, 300000 } },
        { 2000000000, { 1, 1, 2 }, { 500000000, 1000000000, 2000000000 } },
        { 1000, { 1, 1, 1 }, { 333, 666, 1000 } },
    };
    for (const ColumnCase& c : cases) {
        RichTable t = LinesTable(1, int(c.widths.size()), {});
        for (int i = 0; i < int(c.widths.size()); i++)
            t.format.column[i] = c.widths[i];
        RichText doc = WithTable(t);
        const RichTableLayout& l = doc.GetTable(0).Realize(doc.MakeContext(Rect(0, 0, c.pageWidth, 10000)));
        ASSERT_EQ(l.col.GetCount(), int(c.rights.size())) << c.pageWidth;
        for (int i = 0; i < l.col.GetCount(); i++) {
            EXPECT_EQ(l.col[i].right, c.rights[i]) << c.pageWidth << " column " << i;
            EXPECT_EQ(l.col[i].left, i ? c.rights[i - 1] : 0);
        }
    }
}

TEST(TableLayout, RowsFollowEachOtherWithGridFrameAndSpaceAround)
{
    const int h = LineHeight();
    RichTable t = LinesTable(2, 2, { 1, 2, 1, 1 });
    t.format.frame = 10;
    t.format.grid = 4;
    t.format.before = 100;
    t.format.after = 50;
    t.format.left_margin = 30;
    t.format.right_margin = 70;
    RichText doc = WithTable(t);
    const RichTable& table = doc.GetTable(0);
    RichLayoutContext rc = doc.MakeContext(Rect(0, 0, 1000, 10000));
    const RichTableLayout& l = table.Realize(rc);
    EXPECT_EQ(Text(table.reduced_page), "40 10 920 9990");
    EXPECT_EQ(Text(l.row[0].py), "0:110");
    EXPECT_EQ(Text(l.row[0].pyy), "0:110");
    EXPECT_EQ(Text(l.row[0].pye), Text(PagePos(0, 110 + 2 * h)));
    EXPECT_EQ(Text(l.row[1].py), Text(l.row[0].pye));
    EXPECT_EQ(Text(l.row[1].pyy), Text(PagePos(0, 110 + 2 * h + 4)));
    EXPECT_EQ(Text(l.row[1].pye), Text(PagePos(0, 114 + 3 * h)));
    EXPECT_EQ(l.row[0].first, 1);
    EXPECT_EQ(l.row[1].first, 0);
    // The grid between the columns: half of it from the right cell, the rest from the left one.
    EXPECT_EQ(Text(l.row[0].cell[0].rect), "40 10 478 9990");
    EXPECT_EQ(Text(l.row[0].cell[1].rect), "482 10 920 9990");
    EXPECT_EQ(Text(table.GetTop(rc)), "0:100");
    EXPECT_EQ(Text(table.GetHeight(rc)), Text(PagePos(0, 114 + 3 * h + 10 + 50)));
    EXPECT_EQ(Text(doc.GetHeight(Rect(0, 0, 1000, 10000))), Text(table.GetHeight(rc)));
}

TEST(TableLayout, ARowMovesWholeUnlessASpanFromAboveHoldsIt)
{
    const int h = LineHeight();
    const Rect page(0, 0, 1000, 3 * h + h / 2);
    // Row 1's first line does not fit below row 0: the row moves whole to the next page.
    RichTable plain = LinesTable(2, 2, { 3, 1, 1, 3 });
    RichText moving = WithTable(plain);
    const RichTableLayout& l = moving.GetTable(0).Realize(moving.MakeContext(page));
    EXPECT_EQ(l.row[1].first, 1);
    EXPECT_EQ(Text(l.row[1].pyy), "1:0");
    EXPECT_EQ(Text(l.row[1].pye), Text(PagePos(1, 3 * h)));

    // With cell (0, 0) spanning both rows, row 1 stays and its text runs over.
    RichTable spanned = LinesTable(2, 2, { 3, 1, 1, 3 });
    spanned.SetSpan(0, 0, 1, 0);
    RichText held = WithTable(spanned);
    const RichTableLayout& s = held.GetTable(0).Realize(held.MakeContext(page));
    EXPECT_EQ(s.row[1].first, 0);
    EXPECT_EQ(Text(s.row[1].pyy), Text(PagePos(0, h)));
    EXPECT_EQ(s.row[1].cell[0].master, 0);
    EXPECT_EQ(s.row[1].cell[0].last, 1);
    EXPECT_EQ(s.row[0].cell[0].last, 0);
    EXPECT_EQ(Text(s.row[1].cell[0].end), Text(PagePos(0, 3 * h)));
    EXPECT_EQ(Text(s.row[1].pye), Text(PagePos(1, h)));

    // The span's cell paints its background on both pages, down to where its last row ends.
    RecordingPages pages;
    TraceLog log;
    pages.tracer = &log;
    RichPaintParams pi;
    held.Paint(pages, page, pi);
    EXPECT_EQ(log.events[2], "cell 0 0 0:0 end 1:" + std::to_string(h));
    EXPECT_EQ(Rects(pages.Commands(0), Color(255, 255, 255))[0].bottom, page.bottom);
    EXPECT_EQ(Text(Rects(pages.Commands(1), Color(255, 255, 255))[0]), "0 0 500 " + std::to_string(h));
}

TEST(TableLayout, AHeaderRowRepeatsAtTheTopOfEveryLaterPageWithItsGridLine)
{
    const int h = LineHeight();
    const Rect page(0, 0, 1000, 7 * h);
    RichTable t = LinesTable(9, 1, { 1, 2, 2, 2, 2, 2, 2, 2, 2 });
    t.format.header = 1;
    t.format.grid = 4;
    RichTxt header = Body(L"H");
    t.SetCellText(0, 0, header);
    // Body rows are kept together, so they move whole below the repeated header.
    RichCellFormat kept = NoMargins();
    kept.keep = true;
    for (int r = 1; r < 9; r++)
        t.SetCellFormat(r, 0, kept);
    RichText doc = WithTable(t);
    const RichTable& table = doc.GetTable(0);
    const RichTableLayout& l = table.Realize(doc.MakeContext(page));
    EXPECT_TRUE(table.repeat_header);
    EXPECT_EQ(Text(table.header_layout.end), Text(PagePos(0, h)));
    int moved = 0;
    for (int r = 1; r < 9; r++)
        if (l.row[r].first) {
            EXPECT_EQ(l.row[r].pyy.y, h + 4) << "row " << r << " begins below the repeated header";
            moved++;
        }
    EXPECT_GE(moved, 2);
    int lastPage = table.GetHeight(doc.MakeContext(page)).page;
    ASSERT_GE(lastPage, 2);

    RecordingPages pages;
    TraceLog log;
    pages.tracer = &log;
    doc.Paint(pages, page, RichPaintParams());
    for (int p = 0; p <= lastPage; p++) {
        std::vector<std::wstring> texts = pages.Texts(p);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), L"H"), 1) << "the header on page " << p;
        // On page 0 the grid line above row 1, on later pages the one under the repeated header.
        int under = 0;
        for (const Rect& r : Rects(pages.Commands(p), GRID))
            under += r == Rect(0, h, 1000, h + 4);
        EXPECT_EQ(under, 1) << "page " << p;
    }
    int headerRows = 0;
    for (const std::string& e : log.events)
        headerRows += e.compare(0, 6, "row 0 ") == 0;
    EXPECT_EQ(headerRows, lastPage + 1);
}

// Records pages up to a last one; a page past it ends the paint with an exception, so that a paint
// that keeps asking for later pages fails instead of running on.
class PagesUpTo : public RecordingPages {
public:
    explicit PagesUpTo(int last) : last_(last) {}

    Draw& ForPage(int page) override
    {
        if (page > last_)
            throw std::out_of_range("paint asked for page " + std::to_string(page));
        return RecordingPages::ForPage(page);
    }

private:
    int last_;
};

TEST(TablePaint, AHeaderPushedOffItsFirstPageRepeatsOnceOnEveryLaterPage)
{
    // A frame higher than the page pushes the first row to the next page, in the header's layout
    // too: the header lies on page 1 there, and on page 2 in the table, which the header trial
    // moved to page 1.
    const int h = LineHeight();
    const Rect page(0, 0, 1000, 7 * h);
    RichTable t = LinesTable(9, 1, { 1, 2, 2, 2, 2, 2, 2, 2, 2 });
    t.format.header = 1;
    t.format.frame = 8 * h;
    RichTxt header = Body(L"H");
    t.SetCellText(0, 0, header);
    RichText doc = WithTable(t);
    const RichTable& table = doc.GetTable(0);
    const RichTableLayout& l = table.Realize(doc.MakeContext(page));
    ASSERT_TRUE(table.repeat_header);
    EXPECT_EQ(table.header_layout.end.page, 1);
    EXPECT_EQ(l.row[0].pyy.page, 2);
    const int lastRows = l.end.page;
    ASSERT_GE(lastRows, 4);

    // The bottom frame takes the page after the rows.
    PagesUpTo pages(lastRows + 1);
    try {
        doc.Paint(pages, page, RichPaintParams());
    }
    catch (const std::out_of_range& e) {
        FAIL() << e.what();
    }
    for (int p = 0; p <= lastRows; p++) {
        std::vector<std::wstring> texts = pages.Texts(p);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), L"H"), p < 2 ? 0 : 1) << "the header on page " << p;
    }
}

TEST(TableLayout, OnAnEndlessPageATableFarDownStaysOnItsPage)
{
    // One endless page has no page control: a table below its foot, as a paragraph placed 2^28 dots
    // down puts it on the page a document is measured on, goes on down as a paragraph would, and
    // a viewer measures it where it paints it. At the end of the int range its places saturate.
    struct FarCase {
        const char* what;
        const char* table;
    } cases[] = {
        { "a table", "{{1 x}}" },
        { "a cell without room for its text", "{{1l0/3000r0/3000 x}}" },
        { "a table in a cell", "{{1 {{1 x}}}}" },
        { "a kept table", "{{1K x:: y}}" },
        { "a header row", "{{1h1 x:: y}}" },
    };
    for (const FarCase& c : cases)
        for (int far : { 268435456, 1500000000, INT_MAX }) {
            const String before = "[b" + FormatInt(far) + " far&]";
            RichText text = ParseQtf(before + c.table + "&[ after]");
            const int alone = ParseQtf(before + "[ after]").GetHeight(ZoomRatio(1, 1), 300);
            const int height = text.GetHeight(ZoomRatio(1, 1), 300);
            if (far == INT_MAX)
                EXPECT_EQ(height, INT_MAX) << c.what;
            else
                EXPECT_GT(height, alone) << c.what << " " << far;
            const PagePos painted = text.GetHeight(Rect(0, 0, 300, INT_MAX));
            EXPECT_EQ(Text(painted), Text(PagePos(0, height))) << c.what << " " << far;
        }
}

TEST(TableLayout, AKeptTableMovesOnceToTheNextPage)
{
    const int h = LineHeight();
    const Rect page(0, 0, 1000, 6 * h);
    struct KeepCase {
        const char* what;
        int         rows;
        bool        keep;
        int         firstPage;
        int         endPage;
    } cases[] = {
        { "not kept: runs over", 3, false, 0, 1 },
        { "kept: fits on the next page", 3, true, 1, 1 },
        { "kept but higher than a page: starts on the next and runs over", 8, true, 1, 2 },
    };
    for (const KeepCase& c : cases) {
        RichText doc;
        doc.CatPara(FormattedPara(L"x", RichParaFormat()), doc.GetStyles());
        for (int i = 0; i < 3; i++)
            doc.CatPara(FormattedPara(L"x", RichParaFormat()), doc.GetStyles());
        RichTable t = LinesTable(c.rows, 1, {});
        t.format.keep = c.keep;
        doc.CatTable(t);
        RichLayoutContext rc = doc.MakeContext(page);
        rc.py = doc.GetPartContext(4, rc);
        ASSERT_EQ(Text(rc.py), Text(PagePos(0, 4 * h)));
        const RichTableLayout& l = doc.GetTable(4).Realize(rc);
        EXPECT_EQ(l.row[0].pyy.page, c.firstPage) << c.what;
        EXPECT_EQ(l.end.page, c.endPage) << c.what;
    }
}

TEST(TableLayout, ACellWithoutRoomForItsTextKeepsItsRectangleAndLaysNoTextOut)
{
    RichTable t;
    t.AddColumn(1);
    t.format.frame = 0;
    RichTxt body = Lines(3);
    t.SetCellText(0, 0, body);
    RichCellFormat f;
    f.border = Rect(5, 1, 5, 2);
    t.SetCellFormat(0, 0, f);
    RichText doc = WithTable(t);
    const RichTableCell& cell = doc.GetTable(0).GetCell(0, 0);

    RichLayoutContext rc = doc.MakeContext(Rect(0, 0, 60, 1000));
    RichLayoutContext reduced = rc;
    EXPECT_FALSE(cell.ReduceRect(reduced));
    EXPECT_EQ(Text(reduced.page), Text(rc.page));
    rc.py = PagePos(2, 300);
    EXPECT_EQ(Text(cell.GetHeight(rc)), "2:" + std::to_string(300 + 1 + 15 + 15 + 2 + 80));
    rc.py = PagePos(2, 1000 - 113);
    EXPECT_EQ(Text(cell.GetHeight(rc)), "3:80");

    RecordingPages pages;
    doc.Paint(pages, Rect(0, 0, 60, 1000), RichPaintParams());
    EXPECT_TRUE(pages.Texts(0).empty());
    EXPECT_EQ(Text(Rects(pages.Commands(0), Color(255, 255, 255))[0]), Text(Rect(5, 1, 55, 111)));
}

TEST(TableLayout, ACellEndsBelowItsTextBordersAndMarginsOrAtItsMinimumHeight)
{
    const int h = LineHeight();
    RichTable t;
    t.AddColumn(1);
    RichTxt body = Lines(2);
    t.SetCellText(0, 0, body);
    RichCellFormat f;
    f.border = Rect(1, 2, 3, 4);
    t.SetCellFormat(0, 0, f);
    RichText doc = WithTable(t);
    RichTableCell& cell = const_cast<RichTableCell&>(doc.GetTable(0).GetCell(0, 0));
    RichLayoutContext rc = doc.MakeContext(Rect(0, 0, 1000, 10 * h));
    rc.py = PagePos(0, 100);
    EXPECT_EQ(Text(cell.GetTop(rc)), Text(PagePos(0, 100 + 2 + 15)));
    EXPECT_EQ(Text(cell.GetHeight(rc)), Text(PagePos(0, 100 + 2 + 15 + 2 * h + 15 + 4)));
    cell.format.min_height = 5 * h;
    EXPECT_EQ(Text(cell.GetHeight(rc)), Text(PagePos(0, 100 + 2 + 15 + 5 * h + 15 + 4)));
    // A minimum end beyond the page does not count.
    cell.format.min_height = 10 * h;
    EXPECT_EQ(Text(cell.GetHeight(rc)), Text(PagePos(0, 100 + 2 + 15 + 2 * h + 15 + 4)));
}

TEST(TableLayout, CellTextsAlignInTheirRowsHeight)
{
    const int h = LineHeight();
    struct AlignCase {
        int align;
        int offset;   // of the short cell's text, in lines
    } cases[] = { { RichCellFormat::ALIGN_TOP, 0 }, { RichCellFormat::ALIGN_CENTER, 1 }, { RichCellFormat::ALIGN_BOTTOM, 2 } };
    for (const AlignCase& c : cases) {
        RichTable t = LinesTable(1, 2, { 3, 1 });
        RichCellFormat f = NoMargins();
        f.align = c.align;
        t.SetCellFormat(0, 1, f);
        RichText doc = WithTable(t);
        RecordingPages pages;
        TraceLog log;
        pages.tracer = &log;
        doc.Paint(pages, Rect(0, 0, 1000, 10000), RichPaintParams());
        ASSERT_EQ(log.paraStarts.size(), 4u);
        EXPECT_EQ(Text(log.paraStarts[3]), Text(PagePos(0, c.offset * h))) << c.align;
    }
}

TEST(TablePaint, GridLinesAndCellsMeetWithoutGaps)
{
    for (int grid : { 4, 5 }) {
        RichTable t = LinesTable(2, 2, {});
        t.format.grid = grid;
        RichText doc = WithTable(t);
        RecordingPages pages;
        doc.Paint(pages, Rect(0, 0, 1000, 10000), RichPaintParams());
        Vector<DrawingCommand> cmds = pages.Commands(0);
        std::vector<Rect> cells = Rects(cmds, Color(255, 255, 255));
        std::vector<Rect> lines = Rects(cmds, GRID);
        ASSERT_EQ(cells.size(), 4u) << grid;
        // Row 0: its vertical line; row 1: the line above each cell, then the vertical one.
        ASSERT_EQ(lines.size(), 4u) << grid;
        const Rect& vertical = lines[0];
        EXPECT_EQ(vertical.GetWidth(), grid);
        EXPECT_EQ(cells[0].right, vertical.left) << grid;
        EXPECT_EQ(cells[1].left, vertical.right) << grid;
        EXPECT_EQ(vertical.left, 500 - (grid - grid / 2));
        const Rect& above = lines[1];
        EXPECT_EQ(Text(above), Text(Rect(0, cells[0].bottom, cells[0].right, cells[2].top)));
        EXPECT_EQ(lines[3].left, vertical.left) << "the line above the second cell covers the crossing";
    }
}

TEST(TablePaint, FramesAndGridsStayVisibleAtSmallZooms)
{
    struct ZoomCase {
        const char* what;
        int         frame, grid;
        Color       codes;
        int         frameRects;   // of the frame colour
        int         gridRects;
        int         codesRects;
    } cases[] = {
        { "one pixel each", 10, 4, Null, 4, 1, 0 },
        { "zero widths draw nothing", 0, 0, Null, 0, 0, 0 },
        { "zero widths show as hairlines with codes", 0, 0, Color(0, 0, 255), 0, 0, 5 },
    };
    for (const ZoomCase& c : cases) {
        RichTable t = LinesTable(1, 2, {});
        t.format.frame = c.frame;
        t.format.grid = c.grid;
        RichText doc = WithTable(t);
        RecordingPages pages;
        RichPaintParams pi;
        pi.zoom = ZoomRatio(96, 600);
        pi.codes_color = c.codes;
        doc.Paint(pages, Rect(0, 0, 6000, 60000), pi);
        Vector<DrawingCommand> cmds = pages.Commands(0);
        EXPECT_EQ(Count(cmds, FRAME), c.frameRects) << c.what;
        EXPECT_EQ(Count(cmds, GRID), c.gridRects) << c.what;
        if (!IsNull(c.codes)) {
            EXPECT_EQ(Count(cmds, c.codes), c.codesRects) << c.what;
        }
        for (const Rect& r : Rects(cmds, FRAME))
            EXPECT_EQ(std::min(r.GetWidth(), r.GetHeight()), 1) << c.what;
    }
}

TEST(TablePaint, ASelectedBlockOfCellsIsInverted)
{
    RichTable t = LinesTable(2, 3, {});
    RichText doc = WithTable(t);
    RecordingPages pages;
    RichPaintParams pi;
    pi.table_sel = 1;
    pi.cell_sel = Rect(1, 0, 2, 0);
    doc.Paint(pages, Rect(0, 0, 3000, 10000), pi);
    Vector<DrawingCommand> cmds = pages.Commands(0);
    std::vector<Rect> inverted = Rects(cmds, InvertColor());
    std::vector<Rect> cells = Rects(cmds, Color(255, 255, 255));
    ASSERT_EQ(inverted.size(), 2u);
    EXPECT_EQ(Text(inverted[0]), Text(cells[1]));
    EXPECT_EQ(Text(inverted[1]), Text(cells[2]));

    RecordingPages other;
    pi.table_sel = 2;
    doc.Paint(other, Rect(0, 0, 3000, 10000), pi);
    EXPECT_TRUE(Rects(other.Commands(0), InvertColor()).empty());
}

TEST(TablePaint, ASelectionFromBeforeTheTableInvertsItWholeAndNoTextInside)
{
    RichText doc;
    doc.CatPara(FormattedPara(L"ab", RichParaFormat()), doc.GetStyles());
    RichTable t = LinesTable(1, 2, {});
    t.format.frame = 10;
    doc.CatTable(t);
    doc.CatPara(FormattedPara(L"cd", RichParaFormat()), doc.GetStyles());
    RecordingPages pages;
    RichPaintParams pi;
    pi.sel_start = 1;
    pi.sel_end = 5;
    const Rect page(0, 0, 2000, 10000);
    doc.Paint(pages, page, pi);
    RichLayoutContext rc = doc.MakeContext(page);
    rc.py = doc.GetPartContext(1, rc);
    PagePos end = doc.GetTable(1).GetHeight(rc);
    std::vector<Rect> inverted = Rects(pages.Commands(0), InvertColor());
    Rect table(0, rc.py.y, 2000, end.y);
    int whole = 0;
    for (const Rect& r : inverted) {
        whole += r == table;
        EXPECT_FALSE(r.top > table.top && r.bottom < table.bottom) << "a piece inside: " << Text(r);
    }
    EXPECT_EQ(whole, 1);
}

TEST(TablePaint, TheFrameOnEveryPageGoesAroundTheCellsThere)
{
    // Rows of one to three lines over several pages, a header repeated at the top of each later
    // page, a cell spanning rows across a page break and one spanning two columns: on every page
    // the frame stands around every cell piece painted there (the white backgrounds), header
    // included, closing under the last row.
    const int h = LineHeight();
    const Rect page(0, 0, 1000, 7 * h);
    RichTable t = LinesTable(16, 3, { 1, 1, 1, 2, 1, 3, 1, 1, 2, 3, 1, 1, 2, 2, 1, 1, 3, 1, 1, 1, 2, 1, 1, 1 });
    t.format.header = 1;
    t.format.frame = 30;
    t.format.grid = 4;
    t.SetSpan(4, 1, 3, 0);
    t.SetSpan(9, 0, 0, 1);
    RichText doc = WithTable(t);
    const int lastPage = doc.GetHeight(page).page;
    ASSERT_GE(lastPage, 3);
    for (ZoomRatio z : { ZoomRatio(1, 1), ZoomRatio(96, 600) }) {
        RecordingPages pages;
        RichPaintParams pi;
        pi.zoom = z;
        doc.Paint(pages, page, pi);
        const int f = ZoomLineWidth(z, 30);
        for (int p = 0; p <= lastPage; p++) {
            Rect cells(Null, Null, Null, Null);
            for (const Rect& r : Rects(pages.Commands(p), Color(255, 255, 255)))
                cells.Union(r);
            Rect frame(Null, Null, Null, Null);
            for (const Rect& r : Rects(pages.Commands(p), FRAME))
                frame.Union(r);
            if (IsNull(cells)) {
                EXPECT_TRUE(IsNull(frame)) << "page " << p << " zoom " << z.m << "/" << z.d;
                continue;
            }
            cells.Inflate(f);
            EXPECT_EQ(Text(frame), Text(cells)) << "page " << p << " zoom " << z.m << "/" << z.d;
        }
    }
}

TEST(TableLayout, RowsKeepRoomForTheirTextUnderALargeHeaderAndBetweenLargeMargins)
{
    const int h = LineHeight();
    // A header of four lines on a page of six: repeated, it would leave the rows below it less room
    // than their margins take, and their texts would go; it is not repeated.
    RichTable big = Table(6, 1, { L"h0", L"a", L"b", L"c", L"d", L"e" });
    RichTxt header = Lines(4);
    big.SetCellText(0, 0, header);
    big.format.header = 1;
    RichText doc = WithTable(big);
    const Rect page(0, 0, 1000, 6 * h);
    doc.GetHeight(page);
    EXPECT_FALSE(doc.GetTable(0).repeat_header);
    RecordingPages pages;
    doc.Paint(pages, page, RichPaintParams());
    int texts = 0;
    for (int p = 0; p < pages.GetPageCount(); p++)
        texts += int(pages.Texts(p).size());
    EXPECT_EQ(texts, 4 + 5);

    // A cell whose top and bottom margins take more than the page still shows its text.
    RichTable tall = Table(1, 1, { L"text" });
    RichCellFormat f;
    f.margin = Rect(25, 4 * h, 25, 4 * h);
    tall.SetCellFormat(0, 0, f);
    RichText margins = WithTable(tall);
    RecordingPages marginPages;
    margins.Paint(marginPages, page, RichPaintParams());
    int shown = 0;
    for (int p = 0; p < marginPages.GetPageCount(); p++)
        shown += int(marginPages.Texts(p).size());
    EXPECT_EQ(shown, 1);
}
