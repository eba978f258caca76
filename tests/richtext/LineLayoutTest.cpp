// Line layout: where lines break, how tabs resolve, line metrics and alignment, justification, and
// the line layout cache. Widths come from the font, never from numbers written here.
#include "LayoutSupport.h"

#include "richtext/ParagraphLines.h"

#include "draw/FontMetrics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace Jov;
using RichTest::BodyFont;
using RichTest::LineText;
using RichTest::TextParagraph;
using RichTest::Width;

namespace {

// The width is a function so that the font is measured while the test runs, not while static
// objects are being initialised.
struct BreakCase {
    const char*               what;
    const wchar_t*            text;
    int                     (*width)();
    std::vector<std::wstring> lines;
};

// Spaces at a line's end may hang over its edge, which is why "aaaa aaaa " stands in a width
// measured without its last space. With one unit less the second word no longer fits and moves
// down, leaving "aaaa ". A word that cannot fit on a line of its own is cut by characters: seven
// letters in a width of three give 3, 3 and 1. A line takes at least one character, or a width of
// 1 would never end.
const BreakCase breakCases[] = {
    { "two words fill the width exactly", L"aaaa aaaa aaaa", [] { return Width(L"aaaa aaaa"); },
      { L"aaaa aaaa ", L"aaaa" } },
    { "one unit less moves the second word down", L"aaaa aaaa aaaa", [] { return Width(L"aaaa aaaa") - 1; },
      { L"aaaa ", L"aaaa ", L"aaaa" } },
    { "a word longer than the line breaks inside", L"aaaaaaa", [] { return Width(L"aaa"); },
      { L"aaa", L"aaa", L"a" } },
    { "a line narrower than a character holds one", L"abc", [] { return 1; }, { L"a", L"b", L"c" } },
    { "spaces before an overflowing word stay on the line", L"aa   b", [] { return Width(L"aa   b") - 1; },
      { L"aa   ", L"b" } },
    { "a space never breaks a line", L"a a", [] { return Width(L"a"); }, { L"a ", L"a" } },
};

RichParagraphLines Lines(const RichParagraph& p, int width)
{
    return p.BreakLines(width);
}

// The range is half open: the advance at index to is not added.
int SumAdvances(const RichParagraphLines& l, int from, int to)
{
    int s = 0;
    for (int k = from; k < to; k++)
        s += l.advances[k];
    return s;
}

}

TEST(LineBreaking, BreaksAfterSpacesAndInsideWordsLongerThanTheLine)
{
    for (const BreakCase& c : breakCases) {
        RichParagraph p = TextParagraph(c.text);
        RichParagraphLines l = Lines(p, c.width());
        std::vector<std::wstring> got;
        // The lines are collected before comparing, so a wrong number of lines shows up with their
        // text in the failure message.
        for (int i = 0; i < l.GetCount(); i++)
            got.push_back(LineText(l, i));
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

TEST(LineBreaking, LinesSpanTheirTextPositionsAndWidthsStopBeforeTheLastSpace)
{
    RichParagraph p = TextParagraph(L"aa   b");
    // One unit short of the full text sends "b" down. The first line keeps all three spaces and so
    // spans positions 0 to 4, but its width is that of "aa  ", without the space it broke at.
    RichParagraphLines l = Lines(p, Width(L"aa   b") - 1);
    ASSERT_EQ(l.GetCount(), 2);
    EXPECT_EQ(l[0].width, Width(L"aa  "));
    EXPECT_EQ(l[0].firstPos, 0);
    EXPECT_EQ(l[0].posCount, 5);
    EXPECT_EQ(l[1].firstPos, 5);
    EXPECT_EQ(l[1].posCount, 1);
    EXPECT_EQ(l[1].width, Width(L"b"));
}

TEST(LineBreaking, AnEmptyParagraphHasOneLineOfItsOwnFont)
{
    // With no characters to measure, the line's height has to come from the paragraph's own font,
    // here 200 high and so different from the default of 100.
    RichParagraph p;
    p.format.font = Font(2, 0, 200, 0);
    p.format.lineSpacing = RichParaFormat::SPACING_DOUBLE;   // not applied to it
    p.format.alignment = RichParaFormat::ALIGN_RIGHT;
    p.format.leftMargin = 100;
    RichParagraphLines l = Lines(p, 3000);
    ASSERT_EQ(l.GetCount(), 1);
    EXPECT_EQ(l[0].charCount, 0);
    EXPECT_EQ(l[0].posCount, 0);
    EXPECT_EQ(l[0].ascent, Font(2, 0, 200, 0).Ascent());
    EXPECT_EQ(l[0].descent, Font(2, 0, 200, 0).Descent());
    // The left margin of 100 plus the 2900 that remain put an empty right-aligned line at 3000,
    // the right edge.
    EXPECT_EQ(l[0].x, 3000);
    EXPECT_EQ(l.BodyHeight(), l[0].Height());
}

TEST(LineBreaking, ObjectsAndFieldsTakeOnePositionEach)
{
    // The paragraph has more shown characters than positions: two letters, the object, three
    // characters of the field and one letter make 7, while the field counts as a single position
    // and brings the length to 5.
    RichTest::BoxKind kind;
    RichParagraph p;
    RichCharFormat f;
    p.AddText(L"ab", f);
    p.AddObject(RichTest::BoxObject(kind, Size(300, 200), 40), f);
    RichRun& field = p.runs.AddNew();
    field.fieldId = 7;
    // The field's shown text is set by hand, so the layout is tested without a field type that
    // would compute it.
    field.fieldRuns.AddNew().text = L"xyz";
    RichRun& nested = field.fieldRuns.AddNew();   // a field in a field shows nothing
    nested.fieldId = 8;
    nested.fieldRuns.AddNew().text = L"hidden";
    p.AddText(L"c", f);
    RichParagraphLines l = Lines(p, 100000);
    EXPECT_EQ(l.length, 5);
    EXPECT_EQ(l.shownCount, 7);
    ASSERT_EQ(l.chars.GetCount(), 7);
    // The object is shown as one "x" at index 2; the "xyz" after it is the field's text.
    EXPECT_EQ(LineText(l, 0), L"abxxyzc");
    // All three characters of the field share position 3, so a caret cannot stand between them,
    // and the "c" after it is at 4.
    const int positions[] = { 0, 1, 2, 3, 3, 3, 4 };
    for (int k = 0; k < 7; k++)
        EXPECT_EQ(l.positions[k], positions[k]) << k;
    EXPECT_EQ(l.advances[2], 300);
    // The offset of 40 moves that much of the 200 high object below the baseline: 160 above and 40
    // under it.
    EXPECT_EQ(l.metrics[2].ascent, 160);
    EXPECT_EQ(l.metrics[2].descent, 40);
    EXPECT_EQ(l.metrics[2].baselineOffset, 40);
    ASSERT_NE(l.metrics[2].object, nullptr);
    EXPECT_TRUE(l.metrics[2].object->size == Size(300, 200));
    EXPECT_EQ(l[0].posCount, 5);
}

TEST(LineBreaking, SmallCapitalsShowLowerCaseLettersUpperCaseAtFourFifths)
{
    RichParagraph p;
    RichCharFormat f;
    f.smallCaps = 1;
    // The digit and the capital must keep their full size; the Greek letter shows that the change
    // of case is not limited to ASCII.
    p.AddText(L"aB1\x3B1", f);   // and a Greek alpha, below U+0800
    RichParagraphLines l = Lines(p, 100000);
    EXPECT_EQ(LineText(l, 0), L"AB1\x391");
    Font reduced = Font(2, 0, 80, 0);
    // Four fifths of the body font's 100 is 80. The format is replaced for each reduced character,
    // not for the run, since the capital in the same run stays at 100.
    EXPECT_EQ(l.formats[0]->font.height, 80);
    EXPECT_EQ(l.formats[1]->font.height, 100);
    EXPECT_EQ(l.formats[3]->font.height, 80);
    EXPECT_EQ(l.advances[0], reduced.CharWidth('A'));
    EXPECT_EQ(l.advances[1], BodyFont().CharWidth('B'));
    EXPECT_EQ(l.metrics[0].ascent, reduced.Ascent());
    // The line is as tall as its tallest character, which is the unreduced capital.
    EXPECT_EQ(l[0].ascent, BodyFont().Ascent());
}

TEST(LineBreaking, SuperscriptAndSubscriptMeasureAtThreeFifthsWithTheFullFontsHeights)
{
    for (int vp : { RichCharFormat::SUPERSCRIPT, RichCharFormat::SUBSCRIPT }) {
        RichParagraph p;
        RichCharFormat f;
        f.verticalPosition = vp;
        p.AddText(L"W", f);
        RichParagraphLines l = Lines(p, 100000);
        // The advance is measured at three fifths, 60 of 100, while the line's height stays that
        // of the full font, so a raised or lowered character does not make its line shorter.
        EXPECT_EQ(l.advances[0], Font(2, 0, 60, 0).CharWidth('W')) << vp;
        EXPECT_EQ(l[0].ascent, BodyFont().Ascent()) << vp;
        EXPECT_EQ(l[0].descent, BodyFont().Descent()) << vp;
    }
}

namespace {

RichTabStop Stop(int position, int alignment = RichTabStop::LEFT, int fill = RichTabStop::NO_FILL)
{
    RichTabStop t;
    t.position = position;
    t.alignment = byte(alignment);
    t.fill = byte(fill);
    return t;
}

// The expected advance is a function for the same reason as the width above. The shown value is
// the code the layout leaves in place of the tab: 9 with no fill, 10 for dots and 12 for
// underscores.
struct TabCase {
    const char*    what;
    void         (*setup)(RichParaFormat& f);
    const wchar_t* text;
    int            index;        // of the tab
    int          (*advance)();   // expected
    wchar_t        shown;
};

// This is the width of the line given to the layout, not the distance between default tabs. It is
// wide enough to keep each case on one line.
const int TAB_WIDTH = 5000;

// An advance is the stop's place less where the tab starts. On the default grid of 296, the second
// of two tabs starts at 296 exactly and goes on to 592, not zero units. Stops count from the
// page's left edge, so a left margin of 100 shortens the advance to a stop at 1000. From the
// right, 5000 less 300 of margins less 500 is a stop at 4200. Where the text cannot fit before a
// stop, or the grid has no usable step, the advance is 0, never negative.
const TabCase tabCases[] = {
    { "default grid", [](RichParaFormat&) {}, L"a\tb", 1, [] { return 296 - Width(L"a"); }, 9 },
    { "default grid from a multiple goes to the next", [](RichParaFormat&) {}, L"a\t\tb", 2, [] { return 296; }, 9 },
    { "left stop", [](RichParaFormat& f) { f.tabStops.Add(Stop(1000)); }, L"a\tb", 1,
      [] { return 1000 - Width(L"a"); }, 9 },
    { "left stop counts the left margin", [](RichParaFormat& f) { f.leftMargin = 100; f.tabStops.Add(Stop(1000)); },
      L"a\tb", 1, [] { return 900 - Width(L"a"); }, 9 },
    { "the nearest stop beyond x", [](RichParaFormat& f) { f.tabStops.Add(Stop(2000)); f.tabStops.Add(Stop(1000)); },
      L"a\tb", 1, [] { return 1000 - Width(L"a"); }, 9 },
    { "right stop ends the text at it", [](RichParaFormat& f) { f.tabStops.Add(Stop(2000, RichTabStop::RIGHT)); },
      L"a\tbbb", 1, [] { return 2000 - Width(L"a") - Width(L"bbb"); }, 9 },
    { "right stop takes the text up to the next tab", [](RichParaFormat& f) { f.tabStops.Add(Stop(2000, RichTabStop::RIGHT)); },
      L"a\tbb\tccc", 1, [] { return 2000 - Width(L"a") - Width(L"bb"); }, 9 },
    { "centre stop centres the text on it", [](RichParaFormat& f) { f.tabStops.Add(Stop(2000, RichTabStop::CENTER)); },
      L"a\tbbb", 1, [] { return 2000 - Width(L"a") - Width(L"bbb") / 2; }, 9 },
    { "text that does not fit before a right stop", [](RichParaFormat& f) { f.tabStops.Add(Stop(Width(L"a") + 10, RichTabStop::RIGHT)); },
      L"a\tbbbbbb", 1, [] { return 0; }, 9 },
    { "from-right stop mid-line against the width less the margins",
      [](RichParaFormat& f) { f.leftMargin = 100; f.rightMargin = 200; f.tabStops.Add(Stop(RichTabStop::FROM_RIGHT | 500)); },
      L"a\tb", 1, [] { return TAB_WIDTH - 300 - 500 - 100 - Width(L"a"); }, 9 },
    { "fill dots", [](RichParaFormat& f) { f.tabStops.Add(Stop(1000, RichTabStop::LEFT, RichTabStop::DOT_FILL)); },
      L"a\tb", 1, [] { return 1000 - Width(L"a"); }, 10 },
    { "fill underscores", [](RichParaFormat& f) { f.tabStops.Add(Stop(1000, RichTabStop::LEFT, RichTabStop::UNDERSCORE_FILL)); },
      L"a\tb", 1, [] { return 1000 - Width(L"a"); }, 12 },
    { "an unknown fill fills nothing", [](RichParaFormat& f) { f.tabStops.Add(Stop(1000, RichTabStop::LEFT, 23)); },
      L"a\tb", 1, [] { return 1000 - Width(L"a"); }, 9 },
    { "a zero tab width never moves back", [](RichParaFormat& f) { f.tabWidth = 0; }, L"a\tb", 1, [] { return 0; }, 9 },
    { "a negative tab width never moves back", [](RichParaFormat& f) { f.tabWidth = -100; }, L"aaaa\tb", 4, [] { return 0; }, 9 },
    { "text bullet indent is a left tab", [](RichParaFormat& f) { f.bulletKind = RichParaFormat::BULLET_TEXT; f.firstIndent = 400; },
      L"a\tb", 1, [] { return 400 - Width(L"a"); }, 9 },
    { "text bullet indent only when nearer than a stop",
      [](RichParaFormat& f) { f.bulletKind = RichParaFormat::BULLET_TEXT; f.firstIndent = 400; f.tabStops.Add(Stop(300)); },
      L"a\tb", 1, [] { return 300 - Width(L"a"); }, 9 },
};

}

TEST(LineTabs, ResolveAgainstStopsGridAndBullet)
{
    for (const TabCase& c : tabCases) {
        // A fresh format for each case keeps one case's stops from reaching the next.
        RichParaFormat f;
        c.setup(f);
        RichParagraph p = TextParagraph(c.text, f);
        RichParagraphLines l = Lines(p, TAB_WIDTH);
        ASSERT_EQ(l.GetCount(), 1) << c.what;
        EXPECT_EQ(l.advances[c.index], c.advance()) << c.what;
        EXPECT_EQ(l.chars[c.index], c.shown) << c.what;
        EXPECT_TRUE(l[0].hasTab) << c.what;
    }
}

TEST(LineTabs, ATabPastTheLineBreaksItAndOpensTheNextAgainstTheWholeWidth)
{
    // In mid-line the margins count: 3000 - 300 - 500 is 2200. For a tab that opens a line they do
    // not: 3000 - 500 is 2500. The available width is 2700, so the stop at 2800 lies beyond it.
    RichParaFormat f;
    f.leftMargin = 100;
    f.rightMargin = 200;
    f.tabStops.Add(Stop(RichTabStop::FROM_RIGHT | 500));   // 2200 mid-line, 2500 opening a line
    f.tabStops.Add(Stop(2800));                             // at the available width: cannot stand
    std::wstring text = L"aaa";
    // Spaces are added until the tab starts past 2300 and so beyond the stop at 2200. The next
    // stop ahead is then the one at 2800, which the line cannot hold.
    while (Width(text.c_str()) + 100 <= 2300)
        text += L' ';
    int tab = int(text.size());
    text += L"\tb";
    RichParagraph p = TextParagraph(text.c_str(), f);
    RichParagraphLines l = Lines(p, 3000);
    ASSERT_EQ(l.GetCount(), 2);
    // The tab itself moves down: the first line ends just before it and so reports no tab.
    EXPECT_EQ(l[0].charCount, tab);
    EXPECT_FALSE(l[0].hasTab);
    EXPECT_TRUE(l[1].hasTab);
    // The tab now starts at the left margin of 100 and runs to 2500, which makes 2400.
    EXPECT_EQ(l.advances[tab], 3000 - 500 - 100);
}

// A right stop at 3000 in a line of 3000 is still usable and leaves all three characters on the
// line. At 3001 the tab goes down and only "a" stays.
TEST(LineTabs, ARightStopPastTheAvailableWidthBreaksButOneAtItStays)
{
    for (int beyond : { 0, 1 }) {
        RichParaFormat f;
        f.tabStops.Add(Stop(3000 + beyond, RichTabStop::RIGHT));
        RichParagraph p = TextParagraph(L"a\tb", f);
        RichParagraphLines l = Lines(p, 3000);
        EXPECT_EQ(l[0].charCount, beyond ? 1 : 3) << beyond;
    }
}

TEST(LineMetricsAndAlignment, LineSpacingScalesAscentAndDescent)
{
    // The factor is kept in halves, so 3 over 2 is one and a half. The shift rounds down as the
    // layout does: an ascent of 95 would give 285 / 2, which is 142. External leading is not
    // scaled.
    const struct { int spacing; int num; int den; } cases[] = {
        { RichParaFormat::SPACING_SINGLE, 2, 2 },
        { RichParaFormat::SPACING_ONE_AND_HALF, 3, 2 },
        { RichParaFormat::SPACING_DOUBLE, 4, 2 },
    };
    for (auto c : cases) {
        RichParaFormat f;
        f.lineSpacing = c.spacing;
        RichParagraphLines l = Lines(TextParagraph(L"Hg", f), 10000);
        EXPECT_EQ(l[0].ascent, (BodyFont().Ascent() * c.num) >> 1) << c.spacing;
        EXPECT_EQ(l[0].descent, (BodyFont().Descent() * c.num) >> 1) << c.spacing;
        EXPECT_EQ(l[0].externalLeading, BodyFont().Metrics().externalLeading) << c.spacing;
    }
}

// The available width is 4000 - 100 - 300, or 3600. A right-aligned line ends at 3700 whatever the
// indent, because the indent is taken from the free room it is then shifted by. A centred line
// starts at 300 plus half of what 3400 leaves beside the text. A line with a tab ignores the
// alignment and starts at 300, since shifting it would move the text off its stop.
TEST(LineMetricsAndAlignment, RightAndCentreLinesShiftButLinesWithATabStartLeft)
{
    const int width = 4000;
    const int lm = 100, rm = 300, indent = 200;
    const int avail = width - lm - rm;
    const int text = Width(L"abc");
    const struct { int alignment; const wchar_t* s; int x; } cases[] = {
        { RichParaFormat::ALIGN_LEFT, L"abc", indent + lm },
        { RichParaFormat::ALIGN_RIGHT, L"abc", lm + avail - text },
        { RichParaFormat::ALIGN_CENTER, L"abc", indent + lm + (avail - indent - text) / 2 },
        { RichParaFormat::ALIGN_RIGHT, L"a\tc", indent + lm },
        { RichParaFormat::ALIGN_CENTER, L"a\tc", indent + lm },
    };
    for (auto c : cases) {
        RichParaFormat f;
        f.alignment = c.alignment;
        f.leftMargin = lm;
        f.rightMargin = rm;
        f.firstIndent = indent;
        RichParagraphLines l = Lines(TextParagraph(c.s, f), width);
        EXPECT_EQ(l[0].x, c.x) << c.alignment << " " << (c.s[1] == '\t' ? "tab" : "");
    }
}

TEST(LineMetricsAndAlignment, IndentsOfPlainBulletedAndTextBulletParagraphs)
{
    // The indent has three readings. In a plain paragraph it moves the first line alone; with a
    // bullet or a number it moves all lines, leaving room for the mark; with a text bullet it
    // moves the lines after the first, as the mark is part of the text and starts at 0.
    const struct { int bullet; bool numbered; int first; int next; } cases[] = {
        { RichParaFormat::BULLET_NONE, false, 300, 0 },
        { 1, false, 300, 300 },
        { RichParaFormat::BULLET_NONE, true, 300, 300 },
        { RichParaFormat::BULLET_TEXT, false, 0, 300 },
    };
    for (auto c : cases) {
        RichParaFormat f;
        f.bulletKind = c.bullet;
        f.firstIndent = 300;
        if (c.numbered)
            f.levelStyle[0] = RichNumberFormat::NUMBER_DECIMAL;
        // The room covers one word, the indent of 300 and 20 more, so the second word goes down
        // and there is a second line to check.
        RichParagraphLines l = Lines(TextParagraph(L"aaaaaaaa aaaaaaaa", f), Width(L"aaaaaaaa") + 320);
        ASSERT_EQ(l.GetCount(), 2) << c.bullet;
        EXPECT_EQ(l.firstIndent, c.first) << c.bullet;
        EXPECT_EQ(l.nextIndent, c.next) << c.bullet;
        EXPECT_EQ(l[0].x, c.first) << c.bullet;
        EXPECT_EQ(l[1].x, c.next) << c.bullet;
    }
}

TEST(LineJustification, SpreadsTheFreeRoomExactlyOverInnerSpaces)
{
    RichParaFormat f;
    f.alignment = RichParaFormat::ALIGN_JUSTIFY;
    f.leftMargin = 50;
    f.rightMargin = 70;
    f.firstIndent = 30;
    // The margins and the indent take 150 of the 190, so the first line has 40 units more than its
    // characters need. The text begins with a space and has two before "dd" to tell leading and
    // trailing spaces from inner ones.
    const int width = Width(L" aa bb cc  ") + 190;
    RichParagraph p = TextParagraph(L" aa bb cc  dd ee ff gg hh i", f);
    RichParagraphLines l = Lines(p, width);
    ASSERT_GE(l.GetCount(), 3);
    // The second argument asks for a copy. The layout needs its own advances afterwards, and
    // Justify changes them in place.
    Vector<int> before(l.advances, 0);
    l.Justify(f);
    EXPECT_TRUE(l.justified);
    // The last line is left out: it is not spread and is checked on its own below.
    for (int i = 0; i + 1 < l.GetCount(); i++) {
        const RichParagraphLine& line = l[i];
        // All but the space the line broke at, which the unjustified width left out too.
        int end = line.firstChar + line.charCount - 1;
        ASSERT_EQ(l.chars[end], ' ');
        // The sum stops before the space the line broke at, so it gives the place where the
        // visible text and the remaining trailing spaces end.
        int reach = line.x + SumAdvances(l, line.firstChar, end);
        EXPECT_LE(reach, width - f.rightMargin) << i;
        EXPECT_GE(reach, width - f.rightMargin - 1) << "the carry loses at most one unit, line " << i;
        // Walks back over the trailing spaces: from e to end they must be unchanged, and before e
        // lie the spaces that may grow.
        int e = end;
        while (e > line.firstChar && l.chars[e - 1] == ' ')
            e--;
        for (int k = e; k <= end; k++)
            EXPECT_EQ(l.advances[k], before[k]) << "trailing spaces keep their widths, line " << i;
        // The smallest and largest growth are compared: each inner space must grow, and no two may
        // differ by more than the one unit that comes from dividing the room into whole numbers.
        int lo = INT_MAX, hi = INT_MIN;
        for (int k = line.firstChar; k < e; k++)
            if (l.chars[k] == ' ' && !(i == 0 && k == 0)) {
                int grown = l.advances[k] - before[k];
                lo = grown < lo ? grown : lo;
                hi = grown > hi ? grown : hi;
            }
        EXPECT_GT(lo, 0) << i;
        EXPECT_LE(hi - lo, 1) << i;
    }
    EXPECT_EQ(l.advances[0], before[0]) << "a leading space keeps its width";
    const RichParagraphLine& last = l[l.GetCount() - 1];
    for (int k = last.firstChar; k < last.firstChar + last.charCount; k++)
        EXPECT_EQ(l.advances[k], before[k]) << "the last line keeps its widths";
    // A second call must find the flag set and change nothing, or the spaces would grow each time
    // a layout is used.
    Vector<int> once(l.advances, 0);
    l.Justify(f);
    EXPECT_TRUE(l.advances == once) << "justified once per layout";
}

TEST(LineLayoutCache, AReleasedLayoutIsTakenBackByKeyAndWidthOnce)
{
    // The cache is shared by the whole process, so layouts left by earlier tests would upset the
    // counts below.
    LineLayoutCache().Clear();
    RichParagraph p = TextParagraph(L"cached text");
    // Without a key a layout is not kept at all; the key is what a later call is matched by,
    // together with the width.
    p.SetCacheKey(0x1234, 0);
    {
        // The block matters: a layout goes to the cache when it is destroyed, so nothing is there
        // to find before the closing brace.
        RichParagraphLines l = p.BreakLines(3000);
        // No font gives an advance of -77, so finding it later proves that the layout was taken
        // back and not computed anew.
        l.advances[0] = -77;   // marks the cached copy
    }
    ASSERT_EQ(LineLayoutCache().GetCount(), 1);
    EXPECT_NE(p.BreakLines(2999).advances[0], -77) << "another width misses";
    RichParagraph other = TextParagraph(L"cached text");
    other.SetCacheKey(0x1235, 0);
    EXPECT_NE(other.BreakLines(3000).advances[0], -77) << "another key misses";
    {
        // The two misses above released layouts of their own, so the marked one has to be made
        // again before the hit is tested.
        RichParagraphLines l = p.BreakLines(3000);
        l.advances[0] = -77;
    }
    {
        RichParagraphLines hit = p.BreakLines(3000);
        EXPECT_EQ(hit.advances[0], -77);
        // The layout is moved out, not shared, so its holder may change it without affecting
        // anyone else.
        EXPECT_EQ(LineLayoutCache().GetCount(), 0) << "a hit leaves the cache";
    }
    EXPECT_EQ(LineLayoutCache().GetCount(), 1) << "and enters it again when released";
    RichParagraph keyless = TextParagraph(L"no key");
    // The temporary is released at the end of this statement, and the entry found next must still
    // be the one with the key.
    keyless.BreakLines(3000);
    EXPECT_EQ(LineLayoutCache()[0].cacheKey, 0x1234u) << "a layout without a key never enters";
    LineLayoutCache().Clear();
}

TEST(LineLayoutCache, AJustifiedLayoutIsNotServedWhereUnjustifiedLinesAreAsked)
{
    LineLayoutCache().Clear();
    RichParaFormat f;
    f.alignment = RichParaFormat::ALIGN_JUSTIFY;
    RichParagraph p = TextParagraph(L"aa bb cc dd ee ff gg", f);
    p.SetCacheKey(99, 0);
    // The width holds just a few of the seven words, so there are lines before the last one that
    // justification can change.
    const Rect page(0, 0, Width(L"aa bb cc") + 200, 10000);
    // The advances are copied out before the temporary dies; its layout then goes to the cache
    // still unjustified.
    Vector<int> unjustified(p.BreakLines(page.GetWidth()).advances, 0);
    {
        // Begin justifies the lines it places. When this block ends, the stretched layout is
        // released under the same key and width.
        RichPlace pos(0, 0);
        RichParagraphLines placed = p.Begin(page, pos, 0, 0);
        EXPECT_TRUE(placed.justified);
        EXPECT_FALSE(placed.advances == unjustified);
    }
    {
        // Line breaking must not return the stretched advances, although a layout for this key and
        // width has just been released.
        RichParagraphLines again = p.BreakLines(page.GetWidth());
        EXPECT_FALSE(again.justified);
        EXPECT_TRUE(again.advances == unjustified);
    }
    {
        RichPlace pos(0, 0);
        RichParagraphLines placed = p.Begin(page, pos, 0, 0);
        EXPECT_TRUE(placed.justified) << "an unjustified layout taken from the cache is justified";
        // A count of zero while the layout is held shows that it came out of the cache, so the
        // justified flag was set on a reused layout.
        EXPECT_EQ(LineLayoutCache().GetCount(), 0);
    }
    // Leaves nothing behind for the tests that follow.
    LineLayoutCache().Clear();
}
