// Carets, positions under points, positions in lines, vertical moves, what stands at a position, and
// the labelled positions of a paragraph, on a paragraph of two lines laid out on one page.
#include "LayoutSupport.h"

#include "richtext/CaretRect.h"
#include "richtext/PosInfo.h"

#include "draw/FontMetrics.h"
#include "foundation/BitSet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace Jov;
using RichTest::BodyFont;
using RichTest::TextParagraph;
using RichTest::Width;

namespace {

// "aaaa " and "bbbb": positions 0-4 on line 0, 5-8 on line 1, the end at 9.
RichParagraph TwoLines()
{
    // The single space is the one place where the line can break, and it stays with the first
    // line.
    return TextParagraph(L"aaaa bbbb");
}

// The left edge of 100 exposes a method that forgets to add it. The width takes "aaaa bb" but not
// the whole text, which forces the break after the space.
Rect Narrow()
{
    return Rect(100, 0, 100 + Width(L"aaaa bb"), 100000);
}

const PagePos start(0, 1000);

int LineHeight()
{
    return TextParagraph(L"a").BreakLines(1000)[0].Height();
}

}

TEST(ParagraphCaret, StandsBeforeTheCharacterAtItsPositionAndPastTheEndToTheRight)
{
    RichParagraph p = TwoLines();
    const int h = LineHeight();
    ASSERT_EQ(p.BreakLines(Narrow().GetWidth()).GetCount(), 2);
    const struct { int pos; int left, right, top, line; } cases[] = {
        { 0, 100, 100 + Width(L"a"), 1000, 0 },
        { 2, 100 + Width(L"aa"), 100 + Width(L"aaa"), 1000, 0 },
        { 4, 100 + Width(L"aaaa"), 100 + Width(L"aaaa "), 1000, 0 },
        { 5, 100, 100 + Width(L"b"), 1000 + h, 1 },
        { 9, 100 + Width(L"bbbb"), Narrow().right, 1000 + h, 1 },
        { 50, 100 + Width(L"bbbb"), Narrow().right, 1000 + h, 1 },
    };
    const FontMetrics m = BodyFont().Metrics();
    for (auto c : cases) {
        RichCaretRect r = p.GetCaret(c.pos, Narrow(), start, 0, 0);
        EXPECT_EQ(r.left, c.left) << c.pos;
        EXPECT_EQ(r.right, c.right) << c.pos;
        EXPECT_EQ(r.top, c.top) << c.pos;
        EXPECT_EQ(r.bottom, c.top + h) << c.pos;
        EXPECT_EQ(r.page, 0) << c.pos;
        EXPECT_EQ(r.lineIndex, c.line) << c.pos;
        EXPECT_EQ(r.lineAscent, m.ascent) << c.pos;
        EXPECT_EQ(r.caretAscent, m.ascent) << c.pos;
        EXPECT_EQ(r.caretDescent, m.descent) << c.pos;
        EXPECT_TRUE(r.bodyRect == Rect()) << "left for the body";
    }
}

TEST(ParagraphCaret, AtAnObjectCarriesItsHeightAndBaselineOffset)
{
    RichTest::BoxKind kind;
    RichParagraph p;
    p.AddText(L"a", RichCharFormat());
    p.AddObject(RichTest::BoxObject(kind, Size(300, 200), 40), RichCharFormat());
    // charAscent and charOffset describe the object, but caretAscent comes from the letter before
    // it, so the caret keeps the height of the text beside a taller object.
    RichCaretRect r = p.GetCaret(1, Rect(0, 0, 5000, 100000), start, 0, 0);
    EXPECT_EQ(r.left, Width(L"a"));
    EXPECT_EQ(r.right, Width(L"a") + 300);
    EXPECT_EQ(r.charAscent, 200);
    EXPECT_EQ(r.charOffset, 40);
    EXPECT_EQ(r.caretAscent, BodyFont().Ascent()) << "the character passed";
    RichCaretRect after = p.GetCaret(2, Rect(0, 0, 5000, 100000), start, 0, 0);
    EXPECT_EQ(after.left, Width(L"a") + 300);
    EXPECT_EQ(after.right, 5000);
}

TEST(ParagraphPosition, FindsTheCharacterWhoseRightEdgePassesThePoint)
{
    RichParagraph p = TwoLines();
    const int h = LineHeight();
    const struct { int x; PagePos target; int pos; } cases[] = {
        { 101, PagePos(0, 1010), 0 },
        { 100 + Width(L"aa") - 1, PagePos(0, 1010), 1 },
        { 100 + Width(L"aa"), PagePos(0, 1010), 2 },
        { Narrow().right, PagePos(0, 1010), 4 },       // right of a wrapped line: its space
        { 50, PagePos(0, 0), 0 },                      // above: the first line
        { 100 + Width(L"b"), PagePos(0, 1000 + h), 6 },
        { Narrow().right, PagePos(0, 1000 + h), 9 },   // right of the last line: the end
        { 101, PagePos(3, 0), 5 },                     // below: the last line
    };
    for (auto c : cases)
        EXPECT_EQ(p.GetPos(c.x, c.target, Narrow(), start, 0, 0), c.pos) << c.x << " " << c.target.y;
    EXPECT_EQ(RichParagraph().GetPos(500, start, Narrow(), start, 0, 0), 0);
}

TEST(ParagraphPosition, VerticalMovesStopAtTheParagraphsEnds)
{
    RichParagraph p = TwoLines();
    const int x = 100 + Width(L"b");
    const struct { int pos; int dir; int result; } cases[] = {
        { 2, 1, 6 },
        { 4, 1, 6 },
        { 6, -1, 1 },
        { 9, -1, 1 },
        { 2, -1, -1 },
        { 6, 1, -1 },
        { -1, 1, 1 },    // entering from above: the first line
        { -1, -1, 6 },   // entering from below: the last line
    };
    for (auto c : cases)
        EXPECT_EQ(p.GetVertMove(c.pos, x, Narrow(), c.dir), c.result) << c.pos << " " << c.dir;
}

TEST(ParagraphPosition, AVerticalMoveAnswersTheSameWithOrWithoutAPaintBefore)
{
    LineLayoutCache().Clear();
    RichParaFormat f;
    f.alignment = RichParaFormat::ALIGN_JUSTIFY;
    RichParagraph p = TextParagraph(L"a bb c dd eeeeeee f g", f);
    p.SetCacheKey(4242, 0);
    const Rect narrow(0, 0, Width(L"a bb c dd e"), 100000);
    // Near the right end of the second line: justified, the text reaches it; unjustified it does not.
    const int x = narrow.right - 2;
    // Taken with an empty cache. The paint that follows places the same text justified, and a move
    // that read those shifted edges could answer differently.
    const int cold = p.GetVertMove(0, x, narrow, 1);
    {
        DrawingDraw w(10000, 10000);
        SimplePageDraw pw(w);
        const int counters[8] = {};
        p.Paint(pw, narrow, PagePos(0, 0), RichPaintParams(), counters, BitSet(), 0, 0);
    }
    EXPECT_EQ(p.GetVertMove(0, x, narrow, 1), cold);
    // Guards the test itself: if justified and unjustified edges gave the same character at x, the
    // equality above would prove nothing.
    EXPECT_NE(p.GetPos(x, PagePos(0, LineHeight() + 1), narrow, PagePos(0, 0), 0, 0), cold)
        << "the placed paragraph is justified, so the point finds another character there";
    LineLayoutCache().Clear();
}

// Positions are "a" 0, "b" 1, the object 2, the field 3 and the end 4; -3 is taken as 0. The ink
// shows whose format is reported: the run's up to the field, the paragraph's own at the end. The
// alignment is the paragraph's in each case.
TEST(ParagraphRichPos, TellsTheCharacterObjectOrFieldAndItsFormat)
{
    RichTest::BoxKind kind;
    RichParagraph p;
    p.format.alignment = RichParaFormat::ALIGN_CENTER;
    p.format.inkColor = Color(1, 1, 1);
    RichCharFormat bold, red, inner;
    bold.font.flags = Font::BOLD;
    red.inkColor = Color(255, 0, 0);
    inner.inkColor = Color(0, 0, 255);
    p.AddText(L"ab", bold);
    p.AddObject(RichTest::BoxObject(kind, Size(10, 10)), red);
    RichRun& field = p.runs.AddNew();
    field.fieldId = 12;
    field.fieldParam = "param";
    field.format = red;
    field.fieldRuns.AddNew().format = inner;
    const struct { int pos; int chr; Color ink; } cases[] = {
        { -3, 'a', Black() },
        { 1, 'b', Black() },
        { 2, RichPosInfo::OBJECT, Color(255, 0, 0) },
        { 3, RichPosInfo::FIELD, Color(255, 0, 0) },
        { 4, RichPosInfo::PARAGRAPH_END, Color(1, 1, 1) },
    };
    for (auto c : cases) {
        RichPosInfo info;
        p.GetRichPos(info, c.pos);
        EXPECT_EQ(info.chr, c.chr) << c.pos;
        EXPECT_TRUE(info.format.inkColor == c.ink) << c.pos;
        EXPECT_EQ(info.format.alignment, RichParaFormat::ALIGN_CENTER) << c.pos;
    }
    RichPosInfo at;
    p.GetRichPos(at, 0);
    EXPECT_TRUE(at.format.font.flags & Font::BOLD);
    p.GetRichPos(at, 2);
    EXPECT_TRUE(at.object.size == Size(10, 10));
    EXPECT_EQ(at.object.type, &kind);
    RichPosInfo f;
    p.GetRichPos(f, 3);
    EXPECT_EQ(f.field_id, 12);
    EXPECT_EQ(std::string(f.field_param.Begin()), "param");
    // field_format is that of the run inside the field, blue, while format above gave the field's
    // own red.
    EXPECT_TRUE(f.field_format.inkColor == Color(0, 0, 255));
}

TEST(ParagraphRichPos, ANewRecordKnowsNothingYet)
{
    RichPosInfo info;
    EXPECT_EQ(info.chr, '?');
    EXPECT_TRUE(IsNull(info.table_base));
    EXPECT_EQ(info.level, 0);
    EXPECT_EQ(info.para_pos, 0);
    EXPECT_FALSE(bool(info.object));
}

TEST(ParagraphLabels, TheLabelStandsAtTheFirstLineWhereverItGoes)
{
    RichParaFormat f;
    f.labelText = "chapter";
    f.spaceBefore = 60;
    RichParagraph p = TextParagraph(L"aaaa bbbb cccc", f);
    const int h = LineHeight();
    const Rect narrow(0, 0, Width(L"aaaa "), 2000);
    Vector<RichValPos> out;
    p.GatherLabels(out, narrow, PagePos(0, 100), 17, 0, 0);
    // A lone first line at the page foot goes to the next page with the one after it.
    p.GatherLabels(out, narrow, PagePos(0, 2000 - 60 - h - h / 2), 30, 0, 0);
    // Both calls append to one vector. The first label stands below the space before, at 100 + 60
    // = 160. In the second call the first line would start 1.5 h above the page foot, with room
    // for one line but not two, so the label follows it to the top of page 1, where the space
    // before is not repeated.
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_TRUE(out[0].py == PagePos(0, 160));
    EXPECT_EQ(out[0].pos, 17);
    EXPECT_TRUE(out[0].text == WString(L"chapter"));
    EXPECT_TRUE(out[1].py == PagePos(1, 0));
    EXPECT_EQ(out[1].pos, 30);
    RichParagraph plain = TextParagraph(L"no label");
    plain.GatherLabels(out, narrow, PagePos(0, 100), 0, 0, 0);
    EXPECT_EQ(out.GetCount(), 2);
}

TEST(ParagraphLabels, IndexEntriesWhereEachBeginsOnItsLine)
{
    RichParagraph p;
    RichCharFormat x, none, y;
    x.indexEntry = L"x";
    y.indexEntry = L"y";
    p.AddText(L"aa", x);
    p.AddText(L"aa ", x);    // the same entry goes on
    p.AddText(L"bb ", none);
    p.AddText(L"cc", y);
    p.AddText(L"dd", x);
    const int h = LineHeight();
    const Rect narrow(0, 0, Width(L"aaaa bb "), 100000);
    Vector<RichValPos> out;
    p.GatherIndexEntries(out, narrow, PagePos(0, 100), 1000, 0, 0);
    ASSERT_EQ(out.GetCount(), 3);
    const struct { PagePos py; int pos; const wchar_t* text; } expected[] = {
        { PagePos(0, 100), 1000, L"x" },
        { PagePos(0, 100 + h), 1008, L"y" },
        { PagePos(0, 100 + h), 1010, L"x" },
    };
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(out[i].py == expected[i].py) << i << ": " << out[i].py.y;
        EXPECT_EQ(out[i].pos, expected[i].pos) << i;
        EXPECT_TRUE(out[i].text == WString(expected[i].text)) << i;
    }
}
