// The page rule shared by the paragraph's placement and the body's advance, and the paragraph's own
// use of it: where it starts (Begin) and which lines move to the next page.
#include "LayoutSupport.h"

#include "richtext/CaretRect.h"
#include "richtext/PageRule.h"

#include "draw/FontMetrics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace Jov;
using RichTest::TextParagraph;
using RichTest::Width;

namespace {

// A body height of 0 stands for a paragraph of one line, whose body is as high as its first line.
// The heights of the next paragraph stay 0 unless a case is about them.
ParagraphStart Start(int lead, int first, int body = 0, int nextLead = 0, int nextFirst = 0)
{
    ParagraphStart s;
    s.lead = lead;
    s.firstHeight = first;
    s.bodyHeight = body ? body : first;
    s.nextLead = nextLead;
    s.nextFirst = nextFirst;
    return s;
}

// Takes the start by value and returns the changed copy, so it can wrap Start inside the table.
ParagraphStart With(ParagraphStart s, bool newPage, bool keep, bool keepNext)
{
    s.newPage = newPage;
    s.keepTogether = keep;
    s.keepWithNext = keepNext;
    return s;
}

struct StartCase {
    const char*    what;
    int            pageHeight;
    int            y;
    ParagraphStart start;
    bool           next;
};

// The page runs from y 1000 to 1000 plus its height, so the bottom is 5000 for a height of 4000.
// From 4700, a lead of 100 and a line of 200 end at 5000 and stay; from 4701 they cross. With keep
// with next, 4500 + 200 + 100 + 201 is 5001 and moves.
const StartCase startCases[] = {
    { "lead and first line fit", 4000, 1000, Start(100, 200), false },
    { "they end exactly at the bottom", 4000, 4700, Start(100, 200), false },
    { "they cross the bottom", 4000, 4701, Start(100, 200), true },
    { "a page break before, also at the page top", 4000, 1000, With(Start(0, 200), true, false, false), true },
    { "keep together counts every line", 4000, 2000, With(Start(100, 200, 3000), false, true, false), true },
    { "without it only the first line", 4000, 2000, Start(100, 200, 3000), false },
    { "a paragraph as high as the page stays", 4000, 2000, With(Start(100, 200, 3900), false, true, false), false },
    { "keep with next counts the next lead and first line", 4000, 4500,
      With(Start(0, 200, 200, 100, 201), false, false, true), true },
    { "which count only with keep with next", 4000, 4500, Start(0, 200, 200, 100, 201), false },
    { "page control up to a page of 29999", 29999, 1000, With(Start(0, 200), true, false, false), true },
    { "none on a page of 30000", 30000, 1000, With(Start(0, 200), true, false, false), false },
    { "nor when crossing its bottom", 30000, 30990, Start(0, 200), false },
};

// One line of a paragraph: h is its height, nextHeight that of the line after it, line its index
// from 0 and count the number of lines. orphans means that a lone first line may stay at the foot.
struct LineCase {
    const char* what;
    int         pageHeight;
    int         y, h, nextHeight, line, count;
    bool        orphans;
    bool        moves;
};

const LineCase lineCases[] = {
    { "a line as high as the page stays", 1000, 500, 1000, 0, 0, 1, false, false },
    { "a line crossing the bottom moves", 1000, 950, 100, 0, 1, 3, false, true },
    { "a line ending at the bottom stays", 1000, 900, 100, 0, 1, 3, false, false },
    { "a lone first line at the foot moves", 1000, 800, 100, 150, 0, 3, false, true },
    { "unless orphans are allowed", 1000, 800, 100, 150, 0, 3, true, false },
    { "the last but one goes with the last", 1000, 850, 100, 100, 3, 5, false, true },
    { "a middle line does not look ahead", 1000, 850, 100, 100, 1, 5, false, false },
    { "one line alone does not look ahead", 1000, 850, 100, 100, 0, 1, false, false },
    { "page control up to a page of 29999", 29999, 29950, 100, 0, 0, 1, false, true },
    { "none on a page of 30000", 30000, 29950, 100, 0, 0, 1, false, false },
};

}

TEST(PageRule, ParagraphStartsNextPageByTheBodysRule)
{
    for (const StartCase& c : startCases) {
        Rect page(0, 1000, 5000, 1000 + c.pageHeight);
        EXPECT_EQ(ParagraphStartsNextPage(page, c.y, c.start), c.next) << c.what;
    }
}

TEST(PageRule, LineMovesToNextPageWithOrphanAndWidowControl)
{
    for (const LineCase& c : lineCases) {
        Rect page(0, 0, 5000, c.pageHeight);
        EXPECT_EQ(LineMovesToNextPage(page, c.y, c.h, c.nextHeight, c.line, c.count, c.orphans), c.moves) << c.what;
    }
}

namespace {

// The top is 500 rather than 0, so a paragraph that moves must land on y 500 of the next page; a
// start reset to 0 would show.
const Rect page(0, 500, 3000, 4500);

RichParagraph Spaced(int before, int rule, int after)
{
    RichParaFormat f;
    f.spaceBefore = before;
    f.ruleThickness = rule;
    f.spaceAfter = after;
    return TextParagraph(L"text", f);
}

}

// Begin changes the position it is given: 1000 plus 50 before and a rule of 10 gives 1060 on the
// same page. The lines it returns are broken for the page's width of 3000.
TEST(ParagraphBegin, AddsSpaceBeforeAndRuleBelowWhereItStarts)
{
    RichParagraph p = Spaced(50, 10, 0);
    RichPlace pos(2, 1000);
    RichParagraphLines l = p.Begin(page, pos, 0, 0);
    EXPECT_TRUE(pos == PagePos(2, 1060));
    EXPECT_EQ(l.width, 3000);
}

// The starting heights are worked out from the font's line height, so the cases sit exactly on the
// boundary with any font. A line begun at 4500 - h ends on the bottom and stays; one unit lower it
// moves.
TEST(ParagraphBegin, MovesToTheNextPageByTheSharedRule)
{
    const int h = RichTest::BodyFont().Metrics().lineHeight;
    struct Case {
        const char* what;
        void      (*setup)(RichParaFormat& f);
        int         y;
        int         nextBefore, nextHeight;
        PagePos     expected;
    };
    // For keep with next, the line ends at 4400, and the next paragraph's 50 and 51 bring it to
    // 4501, one past the bottom. The same heights without the flag change nothing.
    const Case cases[] = {
        { "fits", [](RichParaFormat&) {}, 4500 - h, 0, 0, PagePos(0, 4500 - h) },
        { "crosses", [](RichParaFormat&) {}, 4501 - h, 0, 0, PagePos(1, 500) },
        { "page break before at the page top", [](RichParaFormat& f) { f.pageBreakBefore = true; }, 500, 0, 0,
          PagePos(1, 500) },
        { "space after never counts", [](RichParaFormat& f) { f.spaceAfter = 300; f.keepWithNext = true; }, 4500 - h,
          0, 0, PagePos(0, 4500 - h) },
        { "keep with next counts the next paragraph", [](RichParaFormat& f) { f.keepWithNext = true; }, 4400 - h, 50,
          51, PagePos(1, 500) },
        { "whose heights count only with keep with next", [](RichParaFormat&) {}, 4400 - h, 50, 51,
          PagePos(0, 4400 - h) },
    };
    for (const Case& c : cases) {
        RichParaFormat f;
        c.setup(f);
        RichParagraph p = TextParagraph(L"text", f);
        RichPlace pos(0, c.y);
        p.Begin(page, pos, c.nextBefore, c.nextHeight);
        EXPECT_TRUE(pos == c.expected) << c.what << ": " << pos.page << ", " << pos.y;
    }
}

// The page break would move the paragraph at once, so the page number shows directly whether page
// control is on. It is on at PAGE_CONTROL_HEIGHT itself and off one unit above.
TEST(ParagraphBegin, NeverMovesOnAPageHigherThanPageControlReaches)
{
    RichParaFormat f;
    f.pageBreakBefore = true;
    RichParagraph p = TextParagraph(L"text", f);
    // The cast gives both elements the type int, since a braced list in a range for needs a single
    // type.
    for (int height : { int(PAGE_CONTROL_HEIGHT), PAGE_CONTROL_HEIGHT + 1 }) {
        RichPlace pos(0, 0);
        p.Begin(Rect(0, 0, 3000, height), pos, 0, 0);
        EXPECT_EQ(pos.page, height == PAGE_CONTROL_HEIGHT ? 1 : 0) << height;
    }
}

TEST(ParagraphBegin, ALoneFirstLineAtThePageFootGoesWithTheNextUnlessOrphansAreAllowed)
{
    RichParaFormat f;
    const std::wstring text = L"aaaa aaaa aaaa";
    // The width of one word with its space makes each of the three words a line of its own.
    const int width = Width(L"aaaa ");
    for (bool orphans : { false, true }) {
        f.allowOrphans = orphans;
        RichParagraph p = TextParagraph(text.c_str(), f);
        RichParagraphLines l = p.BreakLines(width);
        ASSERT_EQ(l.GetCount(), 3);
        const int h = l[0].Height();
        const Rect narrow(0, 0, width, 4000);
        // With h of 100 the start is 3850: the first line ends at 3950, and the second would end
        // at 4050, past the bottom of 4000.
        PagePos start(0, 4000 - h - h / 2);   // room for one line and a half
        RichCaretRect first = p.GetCaret(0, narrow, start, 0, 0);
        // Position 5 is the first character of the second line, after four letters and a space.
        // When orphans are not allowed both lines move and this one lies h below the page top;
        // otherwise it moves alone and stands at 0.
        RichCaretRect second = p.GetCaret(5, narrow, start, 0, 0);
        EXPECT_EQ(first.page, orphans ? 0 : 1) << orphans;
        EXPECT_EQ(second.page, 1) << orphans;
        EXPECT_EQ(second.top, orphans ? 0 : h) << orphans;
    }
}
