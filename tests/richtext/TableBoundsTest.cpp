// Table and cell formats, spans and pages as a document read from outside may hold them (the QTF
// reader passes them on): layout, paint and every query end, on pages of any shape and at any zoom.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using namespace RichTest;

namespace {

// spoil runs on a finished table, after its texts and nested table are set and before the document
// takes it. It is a plain function pointer, so the lambdas in the table can't capture anything.
struct TableBoundsCase {
    const char* what;
    Rect        page;
    ZoomRatio   zoom;
    void      (*spoil)(RichTable& t);
};

const TableBoundsCase tableBoundsCases[] = {
    { "huge frame and grid", Rect(0, 0, 3000, 5000), ZoomRatio(1, 1), [](RichTable& t) {
          t.format.frame = INT_MAX;
          t.format.grid = INT_MAX;
      } },
    { "negative frame, grid and spaces", Rect(0, 0, 3000, 5000), ZoomRatio(96, 600), [](RichTable& t) {
          t.format.frame = INT_MIN;
          t.format.grid = -7;
          t.format.before = INT_MIN;
          t.format.after = INT_MIN;
      } },
    { "huge margins and spaces", Rect(0, 0, 3000, 5000), ZoomRatio(1, 1), [](RichTable& t) {
          t.format.left_margin = INT_MAX;
          t.format.right_margin = INT_MAX;
          t.format.before = INT_MAX;
          t.format.after = INT_MAX;
      } },
    { "cell borders, margins and heights at the ends of int", Rect(0, 0, 3000, 5000), ZoomRatio(1, 1),
      [](RichTable& t) {
          RichCellFormat f;
          // Left and right are at one end of int and top and bottom at the other, with the margin
          // the other way round, so plain sums of opposite sides would overflow in both
          // directions.
          f.border = Rect(INT_MAX, INT_MIN, INT_MAX, INT_MIN);
          f.margin = Rect(INT_MIN, INT_MAX, INT_MIN, INT_MAX);
          f.min_height = INT_MAX;
          f.align = 2;
          t.SetCellFormat(0, 0, f);
          // The same format is reused, so cell (1, 1), which holds the nested table, gets the
          // extreme borders and margins too, with the opposite extreme of height.
          f.min_height = INT_MIN;
          f.align = 3;
          t.SetCellFormat(1, 1, f);
      } },
    { "every row a header, kept, spans everywhere", Rect(0, 0, 3000, 400), ZoomRatio(1, 3), [](RichTable& t) {
          t.format.header = INT_MAX;
          t.format.keep = true;
          t.SetSpan(0, 0, INT_MAX, INT_MAX);
      } },
    { "a page of height 1", Rect(0, 0, 3000, 1), ZoomRatio(96, 600), [](RichTable&) {} },
    { "an upside-down page", Rect(3000, 5000, 0, 0), ZoomRatio(96, 600), [](RichTable&) {} },
    { "a page at the ends of int", Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), ZoomRatio(1, 1), [](RichTable&) {} },
    { "zooms by 0 and by huge ratios", Rect(0, 0, 3000, 5000), ZoomRatio(0, 0), [](RichTable&) {} },
    { "a huge zoom", Rect(0, 0, 3000, 5000), ZoomRatio(INT_MAX, 1), [](RichTable&) {} },
};

}

TEST(TableBounds, LayoutPaintAndQueriesEndOnHostileFormats)
{
    for (const TableBoundsCase& c : tableBoundsCases) {
        RichText doc;
        doc.CatPara(Para(L"before"), doc.GetStyles());
        RichTable t = Table(3, 3, { L"a b c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k" });
        // Set before spoil runs, so a case that leaves the formats alone still has a header row.
        t.format.header = 1;
        RichTable inner = Table(2, 2, { L"x", L"y" });
        RichTxt body;
        body.CatPara(Para(L"in"), NoStyles());
        body.CatTable(inner);
        body.CatPara(Para(L"out"), NoStyles());
        // The middle cell gets a table between two paragraphs, so layout and queries also have to
        // pass through a nested table.
        t.SetCellText(1, 1, body);
        c.spoil(t);
        doc.CatTable(t);
        doc.CatPara(Para(L"after"), doc.GetStyles());

        PagePos end = doc.GetHeight(c.page);
        RecordingPages pages;
        RichPaintParams pi;
        pi.zoom = c.zoom;
        pi.sel_start = 3;
        pi.sel_end = 20;
        pi.table_sel = 1;
        pi.cell_sel = Rect(0, 0, 2, 2);
        pi.codes_color = Color(0, 0, 255);
        // Painting stops at page 20 at the latest, since an extreme format may spread the document
        // over a great many pages.
        pi.bottom = PagePos(std::min(end.page, 20), 0);
        doc.Paint(pages, c.page, pi);
        // Each caret found is fed back as the point for the reverse lookup and for the moves down
        // and up, so the queries also meet coordinates that the extreme layout itself produced.
        for (int pos = 0; pos <= doc.GetLength(); pos += 3) {
            RichCaretRect caret = doc.GetCaret(pos, c.page);
            doc.GetPos(caret.left, PagePos(caret.page, caret.top), c.page);
            doc.GetVertMove(pos, caret.left, c.page, 1);
            doc.GetVertMove(pos, caret.left, c.page, -1);
            doc.GetHotPos(caret.left, PagePos(caret.page, caret.top), 5, c.page);
        }
        doc.ListValuePositions(c.page, 0);
        PagePos top, bottom;
        doc.GetInvalid(top, bottom, c.page, 0, 5, 0, 7);
        // The results above are ignored on purpose: what counts is that each call returns. This
        // adds that the page count didn't wrap to a negative number.
        EXPECT_GE(end.page, 0) << c.what;
    }
}
