// A paint of part of a long table shows what that area of the whole paint shows. Such a paint passes
// over the rows before its band and stops after it, so what it draws of the rows it reaches must not
// depend on the rows it left out: the frame around the last rows and around a header repeated on a
// later page, a cell spanning into the band from far above it, a cell's text hanging below the
// table's end, and the selection, the highlight and the selected block of a nested table in the
// cells it paints. Bands swept over each document on one endless page (told the band as a viewer
// tells it, and moved up without it) and on pages printed one at a time, told the band on a page.
#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "draw/GdiTestSupport.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>

using namespace Jov;
using JovTest::PixelDifference;

namespace {

const int ROWS = 100;
const int PAGE_CX = 300;              // pixels
const Size BAND(PAGE_CX, 40);
const int STEP = 23;                  // pixels between the bands swept
const int PRINTED_PAGE_CY = 5000;     // document units

// A table of three columns and ROWS rows of short cells ("0", "cell", "x" and so on) in the table's
// format codes; special gives a cell's own format codes and its text after a space, or "" for the
// plain cell. Text after the table follows.
String LongTable(const char* format, std::function<String(int r, int c)> special, const char* after)
{
    String qtf = "{{1:1:1";
    qtf << format;
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < 3; c++) {
            String cell = special ? special(r, c) : String();
            if (cell.IsEmpty())
                cell = String(" ") + (c == 0 ? FormatInt(r) : c == 1 ? String("cell") : String("x"));
            if (r || c)
                qtf << "::";
            // Each cell's format begins from the default one.
            qtf << "!" << cell;
        }
    return qtf << "}}" << after;
}

// The road a paint takes: on one endless page, told the band it shows or moved up without it, or
// on printed pages, told the band on a page.
enum Road { VIEWER_ROAD, STRAIGHT, PRINTED };

const char* RoadName(Road road)
{
    return road == VIEWER_ROAD ? "viewer's road" : road == STRAIGHT ? "straight road" : "printed pages";
}

struct Look {
    ZoomRatio       zoom;
    RichPaintParams pi;   // selection and highlight
};

// The area of w's size from scroll pixels down of the road's paint (of page `page` when printed);
// the row of the whole paint where its top stands is returned in top.
Image BandPixels(const RichText& text, Road road, const Look& look, int page, ImageDraw& w, Size size, int scroll,
                 bool told, int& top)
{
    const ZoomRatio z = look.zoom;
    w.FillRect(0, 0, size.cx, size.cy, White());
    RichPaintParams pi = look.pi;
    pi.zoom = z;
    top = scroll;
    if (told) {
        const int pos = DivideByZoom(scroll, z);
        top = z.Apply(pos);
        pi.top = PagePos(page, pos);
        pi.bottom = PagePos(page, DivideByZoomUp(top + size.cy, z));
    }
    w.MoveOrigin(0, -top);
    if (road == PRINTED) {
        PrintPageDraw pw(w);
        pw.page = page;
        text.Paint(pw, Rect(0, 0, DivideByZoom(PAGE_CX, z), PRINTED_PAGE_CY), pi);
    }
    else {
        SimplePageDraw pw(w);
        text.Paint(pw, Rect(0, 0, DivideByZoom(PAGE_CX, z), INT_MAX), pi);
    }
    w.Restore();
    return w;
}

// Bands step pixels apart swept over the whole paint of the road (each printed page in turn), or
// over its first pixels up to upTo, each against that area of it; "" when all agree, else what the
// first that differs shows.
std::string BandsAgainstTheWhole(const RichText& text, Road road, const Look& look, int step = STEP, int upTo = 0)
{
    const ZoomRatio z = look.zoom;
    int pages = 1;
    int height = z.Apply(PRINTED_PAGE_CY);
    if (road != PRINTED)
        height = z.Apply(text.GetHeight(Rect(0, 0, DivideByZoom(PAGE_CX, z), INT_MAX)).y) + BAND.cy;
    else
        pages = text.GetHeight(Rect(0, 0, DivideByZoom(PAGE_CX, z), PRINTED_PAGE_CY)).page + 1;
    if (upTo)
        height = std::min(height, upTo);
    const Size wholeSize(PAGE_CX, height + BAND.cy);
    ImageDraw wholeDraw(wholeSize);
    ImageDraw bandDraw(BAND);
    for (int page = 0; page < pages; page++) {
        int top;
        const Image whole = BandPixels(text, road, look, page, wholeDraw, wholeSize, 0, false, top);
        for (int scroll = 0; scroll + BAND.cy <= height; scroll += step) {
            const Image band = BandPixels(text, road, look, page, bandDraw, BAND, scroll, road != STRAIGHT, top);
            std::string d = PixelDifference(band, Crop(whole, 0, top, BAND.cx, BAND.cy));
            if (!d.empty())
                return "page " + std::to_string(page) + ", band at " + std::to_string(top) + ": " + d;
        }
    }
    return "";
}

// The text position of cell (r, c) of the document's first table.
int CellPos(const RichText& text, int r, int c)
{
    for (int i = 0; i < text.GetPartCount(); i++)
        if (text.IsTable(i))
            return text.GetPartPos(i) + text.GetTable(i).GetCellPos(Point(c, r));
    return -1;
}

// The numbers of the rows whose first cells a paint at the screen's zoom, told the band of BAND's
// height from top, puts on a recording (which takes everything it is handed as shown).
std::set<int> RowsPainted(const RichText& text, int top)
{
    const ZoomRatio z(96, 600);
    RichPaintParams pi;
    pi.zoom = z;
    pi.top = PagePos(0, top);
    pi.bottom = PagePos(0, top + DivideByZoomUp(BAND.cy, z));
    DrawingDraw w(BAND);
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(PAGE_CX, z), INT_MAX), pi);
    std::set<int> rows;
    for (const DrawingCommand& c : w.GetCommands())
        if (c.opcode == DRAWING_TEXT && !c.text.IsEmpty() && c.text[0] >= '0' && c.text[0] <= '9')
            rows.insert(std::stoi(std::wstring(c.text.Begin(), c.text.GetLength())));
    return rows;
}

struct LongTableCase {
    const char*                    what;
    String                         qtf;
    std::function<void(const RichText&, RichPaintParams&)> look;   // the selection and highlight, if any
};

}

TEST(LongTablePaint, ABandOfALongTableShowsWhatThatAreaOfTheWholePaintShows)
{
    const LongTableCase cases[] = {
        { "a table ending in a paragraph", LongTable("", nullptr, "&[ after the table]"), nullptr },
        // The frame, 60 dots wide, and a grid of 20 stand out beside the cells.
        { "a wide frame and grid", LongTable("f60g20", nullptr, "&[ after]"), nullptr },
        // Row 20's middle cell spans 50 rows, row 75's first cell two columns; both coloured.
        { "cells spanning rows and columns",
          LongTable("", [](int r, int c) { return r == 20 && c == 1 ? String("|50@3 spanned")
                                                  : r == 75 && c == 0 ? String("-1@4 wide")
                                                                      : String(); },
                    "&[ after]"),
          nullptr },
        // The last row's text ends far above its line, which stands below the table's end.
        { "a cell's text hanging below the table",
          LongTable("", [](int r, int c) { return r == ROWS - 1 && c == 2 ? String(" [a-1500 hanging]") : String(); },
                    "&[ after]"),
          nullptr },
        // The last row's rule, drawn from its paragraph's top as high as its thickness, stands below
        // its line and the table's end when a negative space before puts the line above it.
        { "a cell's rule hanging below the table",
          LongTable("", [](int r, int c) { return r == ROWS - 1 && c == 0 ? String(" [b-206H211 ruled]") : String(); },
                    "&[ after]"),
          nullptr },
        { "a selection in the middle of the table and a highlighted cell further down",
          LongTable("", nullptr, "&[ after]"),
          [](const RichText& text, RichPaintParams& pi) {
              pi.sel_start = CellPos(text, 40, 1) + 1;
              pi.sel_end = CellPos(text, 47, 2);
              pi.highlight_pos = CellPos(text, 70, 1);
          } },
        { "a selection reaching into the table from before it",
          String("[ before&]") + LongTable("", nullptr, "&[ after]"),
          [](const RichText& text, RichPaintParams& pi) {
              pi.sel_start = 0;
              pi.sel_end = CellPos(text, 3, 0);
          } },
        // Every seventh row holds a nested table; the block of the one in row 63 is selected.
        { "a selected block of a nested table",
          LongTable("", [](int r, int c) { return r % 7 == 0 && c == 1 ? String(" {{1:1 a:: b:: c:: d}}") : String(); },
                    "&[ after]"),
          [](const RichText&, RichPaintParams& pi) {
              pi.table_sel = 2 + 63 / 7;
              pi.cell_sel = Rect(0, 0, 1, 0);
          } },
        // A header row repeated at the top of every printed page after the first.
        { "a repeated header",
          LongTable("h1", [](int r, int c) { return r == 0 && c == 0 ? String("@3 header") : String(); }, "&[ after]"),
          nullptr },
    };
    const ZoomRatio zooms[] = { ZoomRatio(96, 600), ZoomRatio(11, 70) };
    for (const LongTableCase& c : cases) {
        const RichText text = ParseQtf(c.qtf);
        Look look;
        if (c.look)
            c.look(text, look.pi);
        for (ZoomRatio z : zooms) {
            look.zoom = z;
            for (Road road : { VIEWER_ROAD, STRAIGHT, PRINTED })
                EXPECT_EQ(BandsAgainstTheWhole(text, road, look), "")
                    << c.what << ", " << RoadName(road) << ", zoom " << z.m << "/" << z.d;
        }
    }
}


TEST(LongTablePaint, AFrameThinnerThanAPixelShowsInTheLastRowOfABandEndingAboveTheTable)
{
    // A frame of a few dots is drawn a pixel wide at a small zoom, above the place where the table
    // begins: a band that ends just above that place shows it in its last row. Bands one pixel apart
    // over the table's top on every road.
    for (const char* format : { "f4", "f1g1" }) {
        const RichText text = ParseQtf(String("[a1000 before&]") + LongTable(format, nullptr, "&[ after]"));
        for (ZoomRatio z : { ZoomRatio(96, 600), ZoomRatio(11, 70), ZoomRatio(1, 7) }) {
            Look look;
            look.zoom = z;
            for (Road road : { VIEWER_ROAD, STRAIGHT, PRINTED })
                EXPECT_EQ(BandsAgainstTheWhole(text, road, look, 1, 300), "")
                    << format << ", " << RoadName(road) << ", zoom " << z.m << "/" << z.d;
        }
    }
}

TEST(LongTablePaint, ABandOnOnePageShowsNothingOfThePagesDrawnOnTheSameTarget)
{
    // Told a band on the first page, a paint whose pages all draw on one target must show what that
    // page alone shows. Every cell's margin reaches outside it, so the cells on later pages are
    // painted too: none of their pieces, the grid line above each included, may land on the target.
    // The paragraph before the table puts its rows on the first page lower than on the others.
    const RichText text = ParseQtf(String("[a50 before&]") +
                                   LongTable("g40", [](int r, int c) { return "l0/-10 " + FormatInt(r * 3 + c); },
                                             "&[ after]"));
    const ZoomRatio z(96, 600);
    const Rect page(0, 0, DivideByZoom(PAGE_CX, z), PRINTED_PAGE_CY);
    ASSERT_GE(text.GetHeight(page).page, 2);
    const Size size(PAGE_CX, z.Apply(PRINTED_PAGE_CY));
    RichPaintParams pi;
    pi.zoom = z;
    pi.top = PagePos(0, 0);
    pi.bottom = PagePos(0, PRINTED_PAGE_CY);
    ImageDraw onePage(size);
    onePage.FillRect(0, 0, size.cx, size.cy, White());
    PrintPageDraw first(onePage);
    text.Paint(first, page, pi);
    ImageDraw allPages(size);
    allPages.FillRect(0, 0, size.cx, size.cy, White());
    SimplePageDraw every(allPages);
    text.Paint(every, page, pi);
    EXPECT_EQ(PixelDifference(allPages, onePage), "");
}

TEST(LongTablePaint, ABandFarDownPaintsOnlyTheRowsThePlatformCanMoveIntoIt)
{
    // Far down, a target that keeps its origin in single precision may place what it is handed a
    // few pixels off: 2^24 pixels down by two (half a step of single precision at twice the
    // distance), so the rows within PAINT_SLACK's 64 pixels of a band there cannot reach it. A band
    // of the table there paints the rows the same band near the origin paints, and at most one more
    // on either side.
    const ZoomRatio z(96, 600);
    const Rect page(0, 0, DivideByZoom(PAGE_CX, z), INT_MAX);
    const int before[2] = { 1000, DivideByZoom(1 << 24, z) };
    std::set<int> painted[2];
    for (int i = 0; i < 2; i++) {
        const RichText text = ParseQtf("[b" + FormatInt(before[i]) + " x&]" + LongTable("", nullptr, ""));
        painted[i] = RowsPainted(text, text.GetCaret(CellPos(text, 50, 0), page).top + 7);
    }
    ASSERT_FALSE(painted[0].empty());
    ASSERT_FALSE(painted[1].empty());
    EXPECT_GE(*painted[1].begin(), *painted[0].begin() - 1);
    EXPECT_LE(*painted[1].rbegin(), *painted[0].rbegin() + 1);
}
