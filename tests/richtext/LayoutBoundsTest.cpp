// Formats and sizes as a document read from outside may hold them (the QTF reader passes them on):
// the layout, paint and queries end, never divide by zero, and keep their invariants.
#include "LayoutSupport.h"

#include "richtext/CaretRect.h"

#include "foundation/BitSet.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;

namespace {

// The casts to byte let values through that no enumerator names, such as alignment 9 or fill 200,
// just as a reader could deliver them.
RichTabStop Stop(int position, int alignment, int fill)
{
    RichTabStop t;
    t.position = position;
    t.alignment = byte(alignment);
    t.fill = byte(fill);
    return t;
}

// Everything one layout run depends on, with ordinary defaults. A case spoils a few members and
// leaves the others usable, so a failure points at those.
struct Hostile {
    RichParagraph p;
    Rect          page = Rect(0, 0, 3000, 20000);
    ZoomRatio     zoom = ZoomRatio(96, 600);
    Size          object = Size(300, 200);
    int           yDelta = 0;
};

// A plain function pointer is enough because the lambdas capture nothing; each works on the object
// it is handed.
struct BoundsCase {
    const char* what;
    void      (*spoil)(Hostile& h);
};

// Cases may index runs 0 to 2, which the test adds before it calls them. The object is added
// afterwards from the size and offset a case has set, so a case cannot reach it through the runs.
const BoundsCase boundsCases[] = {
    { "no tab width", [](Hostile& h) { h.p.format.tabWidth = 0; } },
    { "a negative tab width", [](Hostile& h) { h.p.format.tabWidth = -296; } },
    { "a tab width of 1", [](Hostile& h) { h.p.format.tabWidth = 1; } },
    { "far, odd and empty stops", [](Hostile& h) {
          // The stops are added in no order and lie far outside the line on both sides, so the
          // search for the nearest one has to cope with unsorted and extreme positions.
          h.p.format.tabStops.Add(Stop(INT_MIN, 1, 0));
          h.p.format.tabStops.Add(Stop(0x07FFFFFF, 2, 200));
          h.p.format.tabStops.Add(Stop(RichTabStop::FROM_RIGHT | 0x07FFFFFF, 3, 1));
          h.p.format.tabStops.Add(Stop(-5000, 9, 3));
          h.p.format.tabStops.Add(Stop(INT_MAX, 0, 2));
      } },
    { "huge margins", [](Hostile& h) { h.p.format.leftMargin = 0x7FFF0000; h.p.format.rightMargin = 0x7FFF0000; } },
    { "negative margins and indent", [](Hostile& h) {
          // Subtracting two such margins from the width would exceed an int: 3000 + 2 * 0x7FFF0000
          // is about 4.29 * 10^9.
          h.p.format.leftMargin = -0x7FFF0000;
          h.p.format.rightMargin = -0x7FFF0000;
          h.p.format.firstIndent = INT_MIN + 1;
      } },
    { "justified with a huge indent", [](Hostile& h) { h.p.format.alignment = 4; h.p.format.firstIndent = 0x7FFFFFF0; } },
    { "tiny, huge and negative fonts", [](Hostile& h) {
          h.p.runs[0].format.font.height = 1;
          h.p.runs[1].format.font.height = 32767;
          h.p.runs[2].format.font.height = -40;
          h.p.runs[2].format.verticalPosition = RichCharFormat::SUPERSCRIPT;
          h.p.runs[0].format.smallCaps = 1;
          h.p.runs[1].format.dashedUnderline = 1;
      } },
    { "a huge object with double spacing", [](Hostile& h) {
          // With double spacing even the height of one line, twice almost 2^31, no longer fits an
          // int, and INT_MIN as offset has no positive counterpart.
          h.object = Size(0x7FFFFFF0, 0x7FFFFFF0);
          h.yDelta = INT_MIN;
          h.p.format.lineSpacing = -2;
      } },
    { "a negative object", [](Hostile& h) { h.object = Size(-100, -100); h.yDelta = 0x7FFFFFFF; } },
    { "a page of negative width", [](Hostile& h) { h.page = Rect(3000, 0, 0, 20000); } },
    { "an upside-down page", [](Hostile& h) { h.page = Rect(0, 20000, 3000, 0); } },
    { "a huge page", [](Hostile& h) { h.page = Rect(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2); } },
    { "no zoom divisor", [](Hostile& h) { h.zoom = ZoomRatio(1, 0); } },
    { "an overflowing zoom", [](Hostile& h) { h.zoom = ZoomRatio(INT_MAX, 1); } },
    { "every page flag", [](Hostile& h) {
          // Together the flags ask for page breaks around a paragraph whose spacing and rule alone
          // are taller than any page.
          h.p.format.pageBreakBefore = h.p.format.keepTogether = h.p.format.keepWithNext = true;
          h.p.format.spaceBefore = INT_MAX;
          h.p.format.ruleThickness = INT_MAX;
          h.p.format.spaceAfter = INT_MAX;
      } },
};

}

TEST(LayoutBounds, HostileFormatsAndSizesLayOutPaintAndAnswer)
{
    RichTest::BoxKind kind;
    for (const BoundsCase& c : boundsCases) {
        Hostile h;
        RichCharFormat f;
        RichTabStop dots = Stop(900, 1, 1);
        // An ordinary dotted stop is present in each case, so the tabs in the text also meet a
        // valid stop beside the spoiled ones.
        h.p.format.tabStops.Add(dots);
        h.p.AddText(L"word\tword  \xA0 tabs\t\tand", f);
        h.p.AddText(L" more words here ", f);
        h.p.AddText(L"x\ty", f);
        c.spoil(h);
        h.p.AddObject(RichTest::BoxObject(kind, h.object, h.yDelta), f);
        h.p.AddText(L" end", f);

        // The widths reach from -3000 for the reversed page to INT_MAX for the huge one, since
        // INT_MAX / 2 - INT_MIN / 2 is 1073741823 + 1073741824.
        RichParagraphLines lines = h.p.BreakLines(h.page.GetWidth());
        ASSERT_GE(lines.GetCount(), 1) << c.what;
        // The lines must cover the paragraph's positions without loss or overlap, so their counts
        // add up to its length. At least one character per line also guarantees that breaking
        // makes progress at any width.
        int spanned = 0;
        for (int i = 0; i < lines.GetCount(); i++) {
            EXPECT_GE(lines[i].charCount, 1) << c.what;
            spanned += lines[i].posCount;
        }
        EXPECT_EQ(spanned, h.p.GetLength()) << c.what;

        DrawingDraw w(2000, 2000);
        SimplePageDraw pw(w);
        RichPaintParams pi;
        pi.zoom = h.zoom;
        pi.codes_color = Color(1, 2, 3);
        // The selection starts before the paragraph and ends past it, so the paint has to cut it
        // to the text.
        pi.sel_start = -1;
        pi.sel_end = 1000;
        pi.cache_objects = true;
        pi.clip_objects = true;
        const int counters[8] = {};
        // Nothing is compared after the paint: returning from it without a crash or an endless
        // loop is what is tested here.
        h.p.Paint(pw, h.page, PagePos(0, 100), pi, counters, BitSet(), INT_MAX, INT_MAX);
        // The positions run one past either end, so callers with a stale caret are covered too.
        for (int pos = -1; pos <= h.p.GetLength() + 1; pos++) {
            RichCaretRect r = h.p.GetCaret(pos, h.page, PagePos(0, 100), 0, 0);
            EXPECT_GE(r.lineIndex, 0) << c.what;
            int vm = h.p.GetVertMove(pos, 500, h.page, 1);
            EXPECT_LE(vm, h.p.GetLength()) << c.what;
        }
        // The point lies 4900 below the paragraph's start on the page, possibly past its last
        // line, and must still map to a position within the text.
        int at = h.p.GetPos(500, PagePos(0, 5000), h.page, PagePos(0, 100), 0, 0);
        EXPECT_GE(at, 0) << c.what;
        EXPECT_LE(at, h.p.GetLength()) << c.what;
    }
}
