// The body's layout on pages: Advance and MustBreakPage over cached line heights (the page rules
// alone, with numbers chosen at their edges), the line layout Sync keeps, and the agreement of the
// body's advance with where the paragraphs paint themselves.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"
#include "LayoutSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace Jov;
using namespace RichTest;

namespace {

const int WIDTH = 2000;

// The width is always WIDTH, the same width the tests store their cached heights for, while page
// height and starting place vary. rc.styles is a pointer, so it needs styles that outlive this
// call.
RichLayoutContext Context(const RichTxt& body, int pageHeight, PagePos at)
{
    RichLayoutContext rc;
    rc.styles = &NoStyles();
    rc.page = Rect(0, 0, WIDTH, pageHeight);
    rc.py = at;
    return rc;
}

// Sets the heights and spaces alone and leaves the ruler and the flags at the defaults of
// CachedLines, so a case spells out just the numbers that matter to it.
CachedLines Lines(std::vector<int> heights, int before = 0, int after = 0)
{
    CachedLines l;
    l.heights = heights;
    l.before = before;
    l.after = after;
    return l;
}

// Works on its own copy and returns it, which lets an entry of the case table wrap Lines in a
// single expression.
CachedLines Flags(CachedLines l, bool newPage, bool keep, bool keepNext, bool orphan)
{
    l.newPage = newPage;
    l.keep = keep;
    l.keepNext = keepNext;
    l.orphan = orphan;
    return l;
}

struct AdvanceCase {
    const char* what;
    int         pageHeight;
    int         y;             // where the paragraph begins on page 0
    CachedLines para;
    CachedLines next;          // a second paragraph when it has lines
    PagePos     end;           // Advance of the first
};

// Traced: the first entry is before 90, ruler 10, two lines of 100 and after 50, so 350. The page
// bottom itself still belongs to the page: 800 + 100 + 100 = 1000 stays, 1001 gives 1:0 and the
// excess is dropped. Of five lines from 600 the fourth would end exactly at 1000, but the fifth
// would then stand alone, so both move and end at 1:200. Keep with next needs 700 + 100 + 50 + 150
// = 1000 to fit; a first line of 151 tips it over.
const AdvanceCase advanceCases[] = {
    { "lines, lead and space after on one page", 1000, 0, [] { CachedLines l = Lines({ 100, 100 }, 90, 50);
                                                               l.ruler = 10; return l; }(), {}, { 0, 350 } },
    { "space after ending at the page bottom stays", 1000, 800, Lines({ 100 }, 0, 100), {}, { 0, 1000 } },
    { "space after crossing the page foot does not carry over", 1000, 800, Lines({ 100 }, 0, 101), {},
      { 1, 0 } },
    { "a lone first line at the page foot moves with the rest", 1000, 850, Lines({ 100, 100, 100 }), {},
      { 1, 300 } },
    { "unless orphans are allowed", 1000, 850, Flags(Lines({ 100, 100, 100 }), false, false, false, true), {},
      { 1, 200 } },
    { "the last but one line moves with the last", 1000, 600, Lines({ 100, 100, 100, 100, 100 }), {},
      { 1, 200 } },
    { "keep together moves the whole paragraph", 1000, 750, Flags(Lines({ 100, 100, 100 }), false, true, false,
                                                                  false), {}, { 1, 300 } },
    { "which fits where it starts", 1000, 700, Flags(Lines({ 100, 100, 100 }), false, true, false, false), {},
      { 0, 1000 } },
    { "keep with next fits with the next lead and first line", 1000, 700,
      Flags(Lines({ 100 }), false, false, true, false), Lines({ 150, 100 }, 50), { 0, 800 } },
    { "and moves when they do not", 1000, 700, Flags(Lines({ 100 }), false, false, true, false),
      Lines({ 151, 100 }, 50), { 1, 100 } },
    { "a page break before, also at the top of the first page", 1000, 0,
      Flags(Lines({ 100 }), true, false, false, false), {}, { 1, 100 } },
    { "a line taller than the page stays and runs past the bottom", 400, 200, Lines({ 500 }), {}, { 1, 0 } },
    { "page control on a page 29999 high", 29999, 0, Lines({ 10000, 10000, 10000 }), {}, { 1, 20000 } },
    { "none on a page 30000 high", 30000, 0, Lines({ 10000, 10000, 10000 }), {}, { 0, 30000 } },
    { "not even a page break before", 30000, 0, Flags(Lines({ 100 }, 0, 100000), true, false, false, false), {},
      { 0, 100100 } },
};

}

TEST(BodyAdvance, PlacesParagraphsByThePageRulesOverCachedHeights)
{
    for (const AdvanceCase& c : advanceCases) {
        RichTxt body;
        body.CatPara(Para(L""), NoStyles());
        // The paragraph's real text is empty; the heights come from the cache. They are stored for
        // the page width of Context, because a different width makes the body lay the text out
        // again and the chosen numbers would be lost.
        SetCachedLines(body, 0, WIDTH, c.para);
        // A second paragraph exists only where the case gives it lines; the keep with next cases
        // need its lead and first line to decide about the first.
        if (!c.next.heights.empty()) {
            body.CatPara(Para(L""), NoStyles());
            SetCachedLines(body, 1, WIDTH, c.next);
        }
        PagePos end = body.Advance(0, Context(body, c.pageHeight, PagePos(0, c.y)));
        EXPECT_EQ(Text(end), Text(c.end)) << c.what;
    }
}

TEST(BodyAdvance, MustBreakPageKeepsOrphansAndWidowsOff)
{
    struct BreakCase {
        const char*      what;
        std::vector<int> heights;
        bool             orphan;
        int              line;
        int              y;
        bool             moves;
    } cases[] = {
        { "a line that fits", { 100, 100, 100 }, false, 1, 800, false },
        { "a line crossing the bottom", { 100, 100, 100 }, false, 1, 901, true },
        { "the first line alone at the foot", { 100, 100, 100 }, false, 0, 850, true },
        { "allowed with orphans", { 100, 100, 100 }, true, 0, 850, false },
        { "the last but one leaving the last alone", { 100, 100, 100 }, false, 1, 850, true },
        { "a middle line never looks ahead", { 100, 100, 100, 100 }, false, 1, 850, false },
        { "one line looks ahead at nothing", { 100 }, false, 0, 900, false },
        { "a line as high as the page stays", { 1000, 100 }, false, 0, 500, false },
    };
    for (const BreakCase& c : cases) {
        RichTxt body;
        body.CatPara(Para(L""), NoStyles());
        CachedLines l;
        l.heights = c.heights;
        l.orphan = c.orphan;
        SetCachedLines(body, 0, WIDTH, l);
        const RichTxt::Para& p = body.parts[0].Get<RichTxt::Para>();
        EXPECT_EQ(RichTxt::MustBreakPage(c.y, p, c.line, Rect(0, 0, WIDTH, 1000)), c.moves) << c.what;
    }
}

TEST(BodyAdvance, SyncLaysOutForTheWidthAndAgainWhenItChanges)
{
    RichParaFormat f;
    f.spaceBefore = 30;
    f.spaceAfter = 40;
    f.ruleThickness = 5;
    f.keepWithNext = true;
    RichText doc = Doc({ L"one two three four five six seven eight nine ten" }, f);
    // A page this wide takes the ten words in one line, so the expected height is exactly one
    // LineHeight().
    RichLayoutContext rc = doc.MakeContext(Rect(0, 0, 100000, 1000));
    doc.Sync(0, rc);
    // The reference is used across both Sync calls; this holds because no part is added or removed
    // in between.
    const RichTxt::Para& p = doc.parts[0].Get<RichTxt::Para>();
    EXPECT_EQ(p.cx, 100000);
    EXPECT_EQ(p.line_heights.GetCount(), 1);
    EXPECT_EQ(p.lines_height, LineHeight());
    EXPECT_EQ(p.before, 30);
    EXPECT_EQ(p.after, 40);
    EXPECT_EQ(p.ruler, 5);
    EXPECT_EQ(p.keep_next, 1);
    EXPECT_EQ(p.dirty, 0);

    // Leaves room for little more than two short words, so the ten words must wrap into more than
    // three lines if Sync notices the new width.
    rc.page.right = Width(L"one two ") + 1;
    doc.Sync(0, rc);
    EXPECT_GT(p.line_heights.GetCount(), 3);
    EXPECT_EQ(p.lines_height, p.line_heights.GetCount() * LineHeight());
    // The 35 is the lead, space before 30 plus ruler 5, and 40 is the space after. keepWithNext
    // has no effect here, as no paragraph follows.
    EXPECT_EQ(Text(doc.Advance(0, rc)), Text(PagePos(0, 35 + p.lines_height + 40)));
}

TEST(BodyAdvance, TopOfABodyIsBelowTheFirstLeadOrOnTheNextPage)
{
    RichTxt body;
    body.CatPara(Para(L""), NoStyles());
    SetCachedLines(body, 0, WIDTH, Lines({ 100, 100, 100 }, 50));
    // The lead of 50 is added to the start, 300 + 50 = 350. From 900 the first line would run from
    // 950 to 1050, so the top is that of the next page, without the lead. A body with no parts
    // gives back the position it was handed.
    EXPECT_EQ(Text(body.GetTop(Context(body, 1000, PagePos(2, 300)))), "2:350");
    EXPECT_EQ(Text(body.GetTop(Context(body, 1000, PagePos(2, 900)))), "3:0");
    EXPECT_EQ(Text(RichTxt().GetTop(Context(body, 1000, PagePos(2, 900)))), "2:900");
}

// Every paragraph paints where the body placed it: it begins where the walk says, its text lands on
// pages from there to where it ends, and the next part begins where its end and space after say.
TEST(BodyAdvance, ParagraphsPaintWhereTheBodyPlacesThem)
{
    // A fixed seed makes every run build the same document; the messages print it so that a
    // failure can be matched to its input.
    const unsigned seed = 20260611;
    std::mt19937 random(seed);
    const int h = LineHeight();
    // Nine lines high, so that sixty paragraphs of up to forty words cross many page ends and the
    // keep, orphan and break rules come into play together.
    const Rect page(0, 0, 20 * h, 9 * h);
    RichText doc;
    for (int i = 0; i < 60; i++) {
        RichParaFormat f;
        // Multiplied before dividing: the space before is 0, a half or a whole line, and the space
        // after is 0 to 3 thirds of a line. The fractions move paragraphs off the line grid, so
        // page ends fall at varied places within lines.
        f.spaceBefore = random() % 3 * h / 2;
        f.spaceAfter = random() % 4 * h / 3;
        f.keepTogether = random() % 5 == 0;
        f.keepWithNext = random() % 5 == 0;
        f.allowOrphans = random() % 4 == 0;
        f.pageBreakBefore = random() % 15 == 0;
        // The number at the front labels the paragraph, which lets its first painted text be found
        // on the pages again.
        std::wstring text = std::to_wstring(i) + L" ";
        for (int w = random() % 40; w > 0; w--)
            text += L"word ";
        doc.CatPara(FormattedPara(text.c_str(), f), doc.GetStyles());
    }
    RecordingPages pages;
    TraceLog log;
    pages.tracer = &log;
    doc.Paint(pages, page, RichPaintParams());
    // Stops the test here if the count is off, since the loop below indexes the log by paragraph.
    ASSERT_EQ(log.paraStarts.size(), 60u) << "seed " << seed;
    RichLayoutContext rc = doc.MakeContext(page);
    for (int i = 0; i < 60; i++) {
        PagePos start = doc.GetPartContext(i, rc);
        // For the last paragraph this asks for part 60, one past the end, which gives the place
        // where the body ends.
        PagePos next = doc.GetPartContext(i + 1, rc);
        PagePos end = log.paraEnds[i];
        int after = doc.parts[i].Get<RichTxt::Para>().after;
        // The carry rule worked out independently of the body: with the bottom at 9 lines, an end
        // at 8.5 lines and a space after of 1 line would reach 9.5, so the next part begins at the
        // top of the following page.
        PagePos expected = end.y + after > page.bottom ? PagePos(end.page + 1, page.top)
                                                       : PagePos(end.page, end.y + after);
        EXPECT_EQ(Text(log.paraStarts[i]), Text(start)) << "paragraph " << i << ", seed " << seed;
        EXPECT_EQ(Text(next), Text(expected)) << "paragraph " << i << ", seed " << seed;
        std::wstring label = std::to_wstring(i) + L" ";
        for (int p = 0; p < pages.GetPageCount(); p++)
            for (const std::wstring& t : pages.Texts(p)) {
                // The label includes its space, so "1 " does not also match paragraphs 10 to 19.
                if (t.compare(0, label.size(), label) == 0) {
                    EXPECT_TRUE(p >= start.page && p <= end.page) << "paragraph " << i << " on page " << p;
                }
            }
    }
    EXPECT_EQ(Text(doc.GetHeight(page)), Text(doc.GetPartContext(60, rc)));
    EXPECT_GT(doc.GetHeight(page).page, 3) << "the document should run over several pages";
}
