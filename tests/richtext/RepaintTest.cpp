// The band a viewer paints again after edits and selection moves (GetInvalid), from the body's update
// state and the single-cell record of tables, and ResetUpdateState.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using namespace RichTest;

namespace {

// With 100000 units of height the short documents here never leave page 0, which Lines takes for
// granted when it builds its positions.
const Rect PAGE(0, 0, 2000, 100000);

// Five one-line paragraphs "para0".."para4"; paragraph i holds the positions 6i to 6i + 5. Laid out
// and painted: no change pending.
RichText FreshParagraphs()
{
    RichText doc = Doc({ L"para0", L"para1", L"para2", L"para3", L"para4" });
    // The order matters: GetHeight lays the paragraphs out while they still count as new, then the
    // reset drops that state, so a later band stems from the case's own edit or selection.
    doc.GetHeight(PAGE);
    doc.ResetUpdateState();
    return doc;
}

// Turns both outcomes of GetInvalid into one comparable string. The two positions are read only
// after it returned true.
std::string Band(const RichText& doc, int sel_start, int sel_end, int old_start, int old_end)
{
    PagePos top, bottom;
    if (!doc.GetInvalid(top, bottom, PAGE, sel_start, sel_end, old_start, old_end))
        return "none";
    return Text(top) + " " + Text(bottom);
}

// The bottom is exclusive: Lines(2, 3) covers paragraph 2 alone, since each fresh paragraph is
// exactly one line high.
std::string Lines(int from, int to)
{
    return Text(PagePos(0, from * LineHeight())) + " " + Text(PagePos(0, to * LineHeight()));
}

}

TEST(Repaint, BandsFromTheUpdateStateAndTheSelection)
{
    struct RepaintCase {
        const char*                   what;
        std::function<void(RichText&)> edit;
        int                           sel_start, sel_end, old_start, old_end;
        // An empty string marks the case whose bottom edge is known only once the edited document
        // is laid out again; the loop fills it in.
        std::string                   band;
    } cases[] = {
        { "nothing changed", [](RichText&) {}, 2, 2, 2, 2, "none" },
        { "a caret moved", [](RichText&) {}, 3, 3, 2, 2, "none" },
        { "a selection end moved within a paragraph", [](RichText&) {}, 7, 9, 7, 8, Lines(1, 2) },
        { "a selection start moved across paragraphs", [](RichText&) {}, 13, 20, 7, 20, Lines(0, 5) },
        { "both ends moved", [](RichText&) {}, 8, 9, 7, 8, Lines(0, 5) },
        { "an edit keeping the paragraph's metrics",
          [](RichText& d) { d.SetPara(2, Para(L"PARA2"), d.GetStyles()); }, 0, 0, 0, 0, Lines(2, 3) },
        { "an edit changing its height",
          [](RichText& d) {
              // Space after paragraph 2 pushes paragraphs 3 and 4 down, so the band has to run
              // from the top of paragraph 2 to the new end of the document.
              RichParaFormat f;
              f.spaceAfter = 7;
              d.SetPara(2, FormattedPara(L"x", f), d.GetStyles());
          },
          0, 0, 0, 0, "" },
        { "an edit and a selection move", [](RichText& d) { d.SetPara(2, Para(L"PARA2"), d.GetStyles()); }, 7, 9, 7,
          8, Lines(0, 5) },
        { "everything from the first paragraph changed on",
          [](RichText& d) {
              d.SetPara(3, Para(L"PARA3"), d.GetStyles());
              d.InvalidateFrom(4);
          },
          0, 0, 0, 0, Lines(3, 5) },
    };
    for (const RepaintCase& c : cases) {
        // A document per case keeps the pending state of one edit from widening the band of the
        // next.
        RichText doc = FreshParagraphs();
        c.edit(doc);
        std::string band = c.band;
        if (band.empty())
            band = Text(PagePos(0, 2 * LineHeight())) + " " + Text(doc.GetHeight(PAGE));
        EXPECT_EQ(Band(doc, c.sel_start, c.sel_end, c.old_start, c.old_end), band) << c.what;
    }
}

TEST(Repaint, ANewDocumentPaintsWholeAndResetStopsThat)
{
    RichText doc = Doc({ L"para0", L"para1" });
    // Equal old and new selections add nothing, so this band comes from the update state alone.
    EXPECT_EQ(Band(doc, 0, 0, 0, 0), Lines(0, 2));
    doc.ResetUpdateState();
    EXPECT_EQ(doc.update_kind, RichTxt::UPDATE_NONE);
    EXPECT_EQ(Band(doc, 0, 0, 0, 0), "none");
}

TEST(Repaint, ACellEditRepaintsItsRowWhileTheRowKeepsItsHeight)
{
    const int h = LineHeight();
    // "ab", a table of two rows of cells "c" "d" / "e" "f" (cell (1, 1) at position 3 + 6 = 9), "g".
    auto fresh = [] {
        RichText doc;
        doc.CatPara(Para(L"ab"), doc.GetStyles());
        RichTable t = Table(2, 2, { L"c", L"d", L"e", L"f" });
        doc.CatTable(t);
        doc.CatPara(Para(L"g"), doc.GetStyles());
        // Painting lays the table out before the reset. A table that was never laid out records a
        // cell change as -1, and the single-row band could not arise.
        DrawingDraw w(10000, 10000);
        SimplePageDraw pw(w);
        doc.Paint(pw, PAGE, RichPaintParams());
        doc.ResetUpdateState();
        return doc;
    };
    auto editCell = [](RichText& doc, int pos, const wchar_t* text) {
        RichTxt& body = doc.GetTextAtForUpdate(pos);
        body.SetPara(0, Para(text), doc.GetStyles());
    };

    RichText same = fresh();
    RichLayoutContext rc = same.MakeContext(PAGE);
    rc.py = same.GetPartContext(1, rc);
    // The bounds of row 1 become text before the edit, because this reference points into layout
    // data that the edit may renew.
    const RichTableLayout& before = same.GetTable(1).Realize(rc);
    std::string row1 = Text(before.row[1].pyy) + " " + Text(before.row[1].pye);
    editCell(same, 9, L"F");
    EXPECT_EQ(same.GetTable(1).changed_row, 1);
    EXPECT_EQ(Band(same, 0, 0, 0, 0), row1);

    RichText taller = fresh();
    int pos = 9;
    RichTxt& cell = taller.GetTextAtForUpdate(pos);
    // A second paragraph makes row 1 taller and moves what follows, so the band starts at the top
    // of the table and runs to the document's end. The position in rc still fits, as both
    // documents start with the same "ab".
    cell.CatPara(Para(L"second line"), taller.GetStyles());
    EXPECT_EQ(Band(taller, 0, 0, 0, 0), Text(rc.py) + " " + Text(taller.GetHeight(PAGE)));
    EXPECT_GT(taller.GetHeight(PAGE).y, same.GetHeight(PAGE).y + h / 2);

    RichText twoCells = fresh();
    // Position 9 lies in row 1 and position 3 in row 0. One record can't hold two cells, so it
    // drops to -1 and the whole table onwards is painted.
    editCell(twoCells, 9, L"F");
    editCell(twoCells, 3, L"C");
    EXPECT_EQ(twoCells.GetTable(1).changed_row, -1);
    EXPECT_EQ(Band(twoCells, 0, 0, 0, 0), Text(rc.py) + " " + Text(twoCells.GetHeight(PAGE)));

    RichText untouched = fresh();
    // The part is marked as changed but no cell was recorded, so there is no row to paint.
    untouched.InvalidatePart(1);
    EXPECT_EQ(Band(untouched, 0, 0, 0, 0), "none") << "a table without a changed cell paints nothing";
}
