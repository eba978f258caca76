// Painting a paragraph, read back from a recording target: text pieces and their advances, the
// selection above, within and below it, paper and highlight, run decorations, formatting marks,
// bullets and labels, objects, marker underlines, the rule, the page-break mark, tab fills, the paint
// band and the tracer.
#include "LayoutSupport.h"

#include "richtext/PageDraw.h"

#include "draw/RichTextImg.h"
#include "foundation/BitSet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace Jov;
using RichTest::BodyFont;
using RichTest::BoxKind;
using RichTest::BoxObject;
using RichTest::PaintCommands;
using RichTest::TextParagraph;
using RichTest::Width;

namespace {

// Neither the left edge nor the start is zero, so an offset left out of the painting shows in the
// recorded coordinates.
const Rect page(100, 0, 5100, 100000);
const PagePos start(0, 1000);

std::vector<DrawingCommand> Of(const Vector<DrawingCommand>& all, int opcode)
{
    std::vector<DrawingCommand> out;
    for (const DrawingCommand& c : all)
        if (c.opcode == opcode)
            out.push_back(c);
    return out;
}

std::vector<DrawingCommand> RectsIn(const Vector<DrawingCommand>& all, Color color)
{
    std::vector<DrawingCommand> out;
    for (const DrawingCommand& c : Of(all, DRAWING_RECT))
        if (c.color == color)
            out.push_back(c);
    return out;
}

Rect RectOf(const DrawingCommand& c)
{
    return Rect(c.x, c.y, c.x + c.cx, c.y + c.cy);
}

std::string Text(const Rect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Cuts each character to one byte, which is enough for the ASCII texts of these tests.
std::string Text(const WString& s)
{
    std::string out;
    for (int i = 0; i < s.GetLength(); i++)
        out += char(s[i]);
    return out;
}

int LineHeight()
{
    RichParagraph p = TextParagraph(L"a");
    return p.BreakLines(1000)[0].Height();
}

// The line's ascent, not the font's: added to the line's top it gives the baseline, from which the
// tests take off a font's own ascent to get the top of its text.
int Ascent()
{
    return TextParagraph(L"a").BreakLines(1000)[0].ascent;
}

}

TEST(ParagraphPaint, DrawsEachPieceOfOneFormatOnTheBaselineWithItsAdvances)
{
    RichParagraph p;
    RichCharFormat plain, bold;
    bold.font.flags = Font::BOLD;
    p.AddText(L"ab", plain);
    p.AddText(L"cd", bold);
    // A change of format ends a piece, so the four letters give two commands. Their y is the top
    // of the text, not the baseline, and dx holds one advance per character.
    auto texts = Of(PaintCommands(p, page, start, RichPaintParams()), DRAWING_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(Text(texts[0].text), "ab");
    EXPECT_EQ(texts[0].x, 100);
    EXPECT_EQ(texts[0].y, 1000 + Ascent() - BodyFont().Ascent());
    ASSERT_EQ(texts[0].dx.GetCount(), 2);
    EXPECT_EQ(texts[0].dx[0], BodyFont().CharWidth('a'));
    EXPECT_EQ(Text(texts[1].text), "cd");
    EXPECT_EQ(texts[1].x, 100 + Width(L"ab"));
    EXPECT_TRUE(texts[1].font.flags & Font::BOLD);
}

TEST(ParagraphPaint, ZoomedAdvancesAddUpToTheZoomedLine)
{
    RichParagraph p = TextParagraph(L"abcdefghij");
    RichPaintParams pi;
    pi.zoom = ZoomRatio(96, 600);
    auto texts = Of(PaintCommands(p, page, start, pi), DRAWING_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, pi.zoom.Apply(100));
    EXPECT_EQ(texts[0].font.height, pi.zoom.Apply(100));
    // An advance is the difference of two zoomed edges, not a zoomed width, so rounding does not
    // pile up. Were each letter 53 wide, 96/600 would make it 8.48: ten advances rounded alone to
    // 8 add up to 80, while the line is nearly 85 long.
    int x = 100;
    for (int k = 0; k < 10; k++) {
        int next = x + BodyFont().CharWidth('a' + k);
        EXPECT_EQ(texts[0].dx[k], pi.zoom.Apply(next) - pi.zoom.Apply(x)) << k;
        x = next;
    }
}

TEST(ParagraphPaint, SelectionsAboveWithinAndBelowInvertTheirBands)
{
    RichParaFormat f;
    f.spaceBefore = 100;
    f.spaceAfter = 50;
    RichParagraph p = TextParagraph(L"aaaa bbbb", f);
    const Rect narrow(100, 0, 100 + Width(L"aaaa bb"), 100000);
    ASSERT_EQ(p.BreakLines(narrow.GetWidth()).GetCount(), 2);
    const int h = LineHeight();
    const int y0 = 1100, y1 = 1100 + h, y2 = 1100 + 2 * h;
    const int r = narrow.right;
    const struct {
        int                    from, to;
        std::vector<Rect>      inverted;
    } cases[] = {
        { -5, 2, { Rect(100, 1000, r, 1100), Rect(100, y0, 100 + Width(L"aa"), y1) } },
        { 2, 7, { Rect(100 + Width(L"aa"), y0, r, y1), Rect(100, y1, 100 + Width(L"bb"), y2) } },
        { 7, 20, { Rect(100 + Width(L"bb"), y1, r, y2), Rect(100, y2, r, y2 + 50) } },
        { 3, 3, {} },
    };
    for (auto& c : cases) {
        RichPaintParams pi;
        pi.sel_start = c.from;
        pi.sel_end = c.to;
        std::vector<std::string> got, expected;
        for (const DrawingCommand& cmd : RectsIn(PaintCommands(p, narrow, start, pi), InvertColor()))
            got.push_back(Text(RectOf(cmd)));
        for (const Rect& e : c.inverted)
            expected.push_back(Text(e));
        EXPECT_EQ(got, expected) << c.from << ".." << c.to;
    }
}

TEST(ParagraphPaint, PaperUnlessHighlightedAndTheHighlightAcrossThePage)
{
    RichParagraph p;
    RichCharFormat paper;
    paper.paperColor = Color(10, 20, 30);
    p.AddText(L"x", RichCharFormat());
    p.AddText(L"ab", paper);
    const int h = LineHeight();
    RichPaintParams pi;
    auto cmds = PaintCommands(p, page, start, pi);
    auto papers = RectsIn(cmds, Color(10, 20, 30));
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_EQ(Text(RectOf(papers[0])), Text(Rect(100 + Width(L"x"), 1000, 100 + Width(L"xab"), 1000 + h)));
    // Positions 0 and 2 lie within the three characters; 3 is the end and lights nothing. The
    // highlight replaces the paper on its line instead of lying over it, and spans the page, while
    // paper covers just its own characters.
    for (int pos : { 0, 2, 3 }) {
        pi.highlight_pos = pos;
        cmds = PaintCommands(p, page, start, pi);
        bool lit = pos < 3;
        EXPECT_EQ(RectsIn(cmds, Color(10, 20, 30)).size(), lit ? 0u : 1u) << pos;
        auto bands = RectsIn(cmds, pi.highlight_color);
        ASSERT_EQ(bands.size(), lit ? 1u : 0u) << pos;
        if (lit) {
            EXPECT_EQ(Text(RectOf(bands[0])), Text(Rect(100, 1000, 5100, 1000 + h)));
        }
    }
}

TEST(ParagraphPaint, IndexEntriesBarAndDashedUnderlinesStepUnderTheText)
{
    RichParagraph p;
    RichCharFormat f;
    f.indexEntry = L"entry";
    f.dashedUnderline = 1;
    p.AddText(L"abcdef", f);
    const int baseline = 1000 + Ascent();
    const int w = Width(L"abcdef");
    RichPaintParams pi;
    auto cmds = PaintCommands(p, page, start, pi);
    auto bars = RectsIn(cmds, pi.index_entry_color);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(Text(RectOf(bars[0])), Text(Rect(100, baseline, 100 + w, baseline + 2)));
    // The dash pitch is a fifth of the ascent but at least 2, with half of it drawn and half left
    // open. The count rounds up: a text 300 wide at a pitch of 16 gives (300 + 15) / 16 = 19
    // dashes, the last starting at 288, still inside the text.
    const int step = BodyFont().Ascent() / 5 > 2 ? BodyFont().Ascent() / 5 : 2;
    const int descent = BodyFont().Descent();
    auto dashes = RectsIn(cmds, Black());
    ASSERT_EQ(int(dashes.size()), (w + step - 1) / step);
    for (size_t i = 0; i < dashes.size(); i++)
        EXPECT_EQ(Text(RectOf(dashes[i])), Text(RectOf(dashes[0]) + Point(int(i) * step, 0))) << i;
    EXPECT_EQ(Text(RectOf(dashes[0])), Text(Rect(100, baseline + descent / 2, 100 + step / 2,
                                                   baseline + descent / 2 + (descent / 3 > 1 ? descent / 3 : 1))));
    // A null colour turns the bar off. The search then uses the default colour, the one a bar
    // would show if the setting were ignored.
    pi.index_entry_color = Null;
    EXPECT_TRUE(RectsIn(PaintCommands(p, page, start, pi), RichPaintParams().index_entry_color).empty());
}

TEST(ParagraphPaint, LinksAreUnderlinedInTheLinkColourUnlessTheirFontIsUnderlined)
{
    // A plain link gets both the underline and the link colour. A font already underlined keeps
    // its own ink, and a dashed underline keeps both the solid underline and the link colour away.
    const struct { word flags; bool dashed; bool looks; bool underlined; Color ink; } cases[] = {
        { 0, false, false, true, Color(0, 0, 255) },
        { Font::UNDERLINE, false, false, true, Color(9, 9, 9) },
        { 0, true, false, false, Color(9, 9, 9) },
        { 0, false, true, true, Black() },   // look colours: LookText, no link colour
    };
    for (auto c : cases) {
        RichParagraph p;
        RichCharFormat f;
        f.linkTarget = "http://target";
        f.inkColor = Color(9, 9, 9);
        f.font.flags = c.flags;
        f.dashedUnderline = c.dashed;
        p.AddText(L"link", f);
        RichPaintParams pi;
        pi.link_color = Color(0, 0, 255);
        pi.look_colors = c.looks;
        auto texts = Of(PaintCommands(p, page, start, pi), DRAWING_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(bool(texts[0].font.flags & Font::UNDERLINE), c.underlined) << c.flags << c.dashed << c.looks;
        EXPECT_TRUE(texts[0].color == c.ink) << c.flags << c.dashed << c.looks;
    }
}

TEST(ParagraphPaint, SuperscriptTopsAtTheFullAscentAndSubscriptBottomsAtTheFullDescent)
{
    const int baseline = 1000 + Ascent();
    // The small character has a height of 60 against the body font's 100. As y is the top of the
    // text, superscript starts one full ascent above the baseline; subscript has its small cell
    // height taken off the full descent, which puts its bottom edge there.
    const Font small(2, 0, 60, 0);
    for (int vp : { RichCharFormat::SUPERSCRIPT, RichCharFormat::SUBSCRIPT }) {
        RichParagraph p;
        RichCharFormat f;
        f.verticalPosition = vp;
        p.AddText(L"2", f);
        auto texts = Of(PaintCommands(p, page, start, RichPaintParams()), DRAWING_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font.height, 60) << vp;
        int y = vp == RichCharFormat::SUPERSCRIPT ? baseline - BodyFont().Ascent()
                                                  : baseline + BodyFont().Descent() - small.CellHeight();
        EXPECT_EQ(texts[0].y, y) << vp;
    }
}

TEST(ParagraphPaint, FormattingMarksOnlyWithACodesColour)
{
    RichParaFormat f;
    f.labelText = "here";
    RichParagraph p = TextParagraph(L"a b\tc", f);
    RichPaintParams pi;
    EXPECT_TRUE(Of(PaintCommands(p, page, start, pi), DRAWING_IMAGE).empty());
    pi.codes_color = Color(200, 0, 0);
    pi.show_labels = true;
    auto images = Of(PaintCommands(p, page, start, pi), DRAWING_IMAGE);
    ASSERT_EQ(images.size(), 4u);   // label, space, tab, paragraph end
    for (const DrawingCommand& c : images)
        EXPECT_TRUE(c.color == pi.codes_color);
    const int ascent = Ascent();
    EXPECT_EQ(images[0].x, 100 - 12);
    EXPECT_EQ(images[0].y, 1000 + (ascent - 7) / 2);
    EXPECT_TRUE(images[0].image.GetSize() == RichTextImg::Label().GetSize());
    EXPECT_TRUE(images[1].image.GetSize() == RichTextImg::SpaceChar().GetSize());
    // Centred in the advance of the space: were that 28 and the image 4 wide, the mark would stand
    // 12 in. Taking the image height off the baseline sets its bottom on it.
    EXPECT_EQ(images[1].x, 100 + Width(L"a") + (Width(L" ") - RichTextImg::SpaceChar().GetWidth()) / 2);
    EXPECT_EQ(images[1].y, 1000 + ascent - RichTextImg::SpaceChar().GetHeight());
    EXPECT_TRUE(images[2].image.GetSize() == RichTextImg::TabChar().GetSize());
    // The tab's width results from the layout, so the end of the text is found by adding up the
    // advances of the laid-out line.
    RichParagraphLines l = p.BreakLines(page.GetWidth());
    int end = 100;
    for (int k = 0; k < l.chars.GetCount(); k++)
        end += l.advances[k];
    EXPECT_TRUE(images[3].image.GetSize() == RichTextImg::EndParaChar().GetSize());
    EXPECT_EQ(images[3].x, end);
    EXPECT_EQ(images[3].y, 1000 + ascent - RichTextImg::EndParaChar().GetHeight());
    // The paragraph's own index entry recolours its end mark, the last image, although the codes
    // colour is still set.
    p.format.indexEntry = L"own";
    images = Of(PaintCommands(p, page, start, pi), DRAWING_IMAGE);
    EXPECT_TRUE(images.back().color == pi.index_entry_color) << "the end mark of an indexed paragraph";
}

TEST(ParagraphPaint, BulletsAndNumberLabelsStandInTheFirstLinesIndent)
{
    // The mark is half the ascent in size, with four fifths of the free height above it. With an
    // ascent of 80 it is 40 high and starts at 1000 + 40 * 4 / 5 = 1032, which leaves 8 to the
    // baseline. The inner shape is inset by a / 4, here 10, on each side. The x of 150 is the
    // page's 100 plus the left margin of 50.
    const int ascent = Ascent();
    const int a = ascent / 2;
    const int top = 1000 + ((ascent - a) * 4) / 5;
    const Rect box(150, top, 150 + a, top + a);
    Rect inner = box;
    inner.Deflate(a / 4);
    const Color ink(7, 7, 7);
    // A hollow mark is a filled shape with a smaller white one on top, so the order counts: the
    // other way round the ink would cover the white.
    const struct { int kind; std::vector<int> opcodes; std::vector<Rect> rects; std::vector<Color> colors; } cases[] = {
        { 1, { DRAWING_ELLIPSE }, { box }, { ink } },
        { 2, { DRAWING_ELLIPSE, DRAWING_ELLIPSE }, { box, inner }, { ink, White() } },
        { 3, { DRAWING_RECT }, { box }, { ink } },
        { 4, { DRAWING_RECT, DRAWING_RECT }, { box, inner }, { ink, White() } },
    };
    for (auto& c : cases) {
        RichParaFormat f;
        f.bulletKind = c.kind;
        f.leftMargin = 50;
        f.firstIndent = 300;
        f.inkColor = ink;
        auto cmds = PaintCommands(TextParagraph(L"item", f), page, start, RichPaintParams());
        std::vector<DrawingCommand> marks;
        for (const DrawingCommand& cmd : cmds)
            if (cmd.opcode == DRAWING_ELLIPSE || cmd.opcode == DRAWING_RECT)
                marks.push_back(cmd);
        ASSERT_EQ(marks.size(), c.opcodes.size()) << c.kind;
        for (size_t i = 0; i < marks.size(); i++) {
            EXPECT_EQ(marks[i].opcode, c.opcodes[i]) << c.kind;
            // An ellipse command carries a rectangle and a fill, a rectangle command an origin, a
            // size and a colour, so both are brought to one form before comparing.
            Rect r = marks[i].opcode == DRAWING_ELLIPSE ? marks[i].rect : RectOf(marks[i]);
            EXPECT_EQ(Text(r), Text(c.rects[i])) << c.kind << " " << i;
            Color color = marks[i].opcode == DRAWING_ELLIPSE ? marks[i].fill : marks[i].color;
            EXPECT_TRUE(color == c.colors[i]) << c.kind << " " << i;
        }
    }
    RichParaFormat f;
    f.leftMargin = 50;
    f.firstIndent = 300;
    f.levelStyle[0] = RichNumberFormat::NUMBER_DECIMAL;
    f.suffixText = ".";
    // The first level's counter of 3, written as a decimal with the suffix, becomes "3.". The
    // label is painted after the item's text, hence index 1 below.
    const int counters[8] = { 3 };
    auto texts = Of(PaintCommands(TextParagraph(L"item", f), page, start, RichPaintParams(), counters), DRAWING_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(Text(texts[1].text), "3.");
    EXPECT_EQ(texts[1].x, 150);
    EXPECT_EQ(texts[1].y, 1000 + ascent - BodyFont().Ascent());
}

TEST(ParagraphPaint, ObjectsAsBoxesCachedOrDirectInTheirClippedPlace)
{
    // The last column is how often the object draws itself: not at all for a box, once when
    // painted directly, once to fill the cache. At 4097 wide it still fits the page of 5000, so
    // that row concerns the cache's size limit and not clipping.
    const struct {
        const char* what;
        bool        boxes, cached, clip;
        Size        size;
        int         paints;
    } cases[] = {
        { "direct", false, false, false, Size(300, 200), 1 },
        { "as a box", true, true, false, Size(300, 200), 0 },
        { "cached", false, true, false, Size(300, 200), 1 },
        { "too large for the image cache, painted directly", false, true, false, Size(4097, 10), 1 },
        { "clipped to the page", false, false, true, Size(300, 200), 1 },
    };
    for (auto& c : cases) {
        BoxKind kind;
        RichParagraph p;
        RichCharFormat paper;
        paper.paperColor = Color(1, 1, 99);
        p.AddObject(BoxObject(kind, c.size, 40), paper);
        const Rect tight(100, 0, 200, 100000);
        RichPaintParams pi;
        pi.objects_as_boxes = c.boxes;
        pi.cache_objects = c.cached;
        pi.clip_objects = c.clip;
        const Rect& pg = c.clip ? tight : page;
        auto cmds = PaintCommands(p, pg, start, pi);
        EXPECT_EQ(kind.paints, c.paints) << c.what;
        if (c.paints) {
            EXPECT_TRUE(kind.lastSize == c.size) << c.what;
        }
        RichParagraphLines l = p.BreakLines(c.clip ? tight.GetWidth() : page.GetWidth());
        const int x = 100;
        // With clipping, the object's 300 units are cut to the 100 between its left edge and the
        // page's right edge at 200; the clip rectangle and the paper both use the cut width.
        const int width = c.clip ? tight.right - x : c.size.cx;
        const int baseline = 1000 + l[0].ascent;
        auto clips = Of(cmds, DRAWING_PUSH_CLIP_OFFSET);
        ASSERT_EQ(clips.size(), 1u) << c.what;
        // The offset of 40 lets the object hang that far below the baseline: at 200 high it
        // reaches 160 above and 40 below. The paper takes the full line height instead.
        EXPECT_EQ(Text(clips[0].rect), Text(Rect(x, baseline - (c.size.cy - 40), x + width, baseline - (c.size.cy - 40) + c.size.cy)))
            << c.what;
        auto papers = RectsIn(cmds, Color(1, 1, 99));
        ASSERT_EQ(papers.size(), 1u) << c.what;
        EXPECT_EQ(Text(RectOf(papers[0])), Text(Rect(x, 1000, x + width, 1000 + l[0].Height()))) << c.what;
        auto boxes = RectsIn(cmds, Color::FromRaw(0xC0C0C0));
        EXPECT_EQ(boxes.size(), c.boxes ? 1u : 0u) << c.what;
    }
}

// The image cache keeps the rendering under the object's serial: a new object is rendered anew.
TEST(ParagraphPaint, ACachedObjectIsRenderedOnceAndDrawnAsItsImage)
{
    BoxKind kind;
    RichParagraph p;
    p.AddObject(BoxObject(kind, Size(30, 20)), RichCharFormat());
    RichPaintParams pi;
    pi.cache_objects = true;
    // Painted for its effect on the cache; the commands examined come from the second paint, and a
    // total of one rendering shows that the image was reused.
    PaintCommands(p, page, start, pi);
    auto images = Of(PaintCommands(p, page, start, pi), DRAWING_IMAGE);
    EXPECT_EQ(kind.paints, 1);
    ASSERT_EQ(images.size(), 1u);
    // The clip offset pushed around the object sets its place, so the image is drawn at 0, 0 and
    // not at page coordinates.
    EXPECT_EQ(images[0].x, 0);
    EXPECT_EQ(images[0].y, 0);
    ASSERT_TRUE(images[0].image.GetSize() == Size(30, 20));
    EXPECT_TRUE(images[0].image[10][15] == BoxKind::PaintColor().ToPixel());

    RichParagraph other;
    other.AddObject(BoxObject(kind, Size(30, 20)), RichCharFormat());
    PaintCommands(other, page, start, pi);
    EXPECT_EQ(kind.paints, 2);
}

namespace {

// Sets bit 1 alone, the second character. The function is both the hook in the parameters and the
// source of the bits handed to Paint.
BitSet MarkSecond(const RichParagraph&)
{
    BitSet b;
    b.Set(1, true);
    return b;
}

}

TEST(ParagraphPaint, MarkedCharactersAreUnderlinedAtTheLineBottom)
{
    RichParagraph p = TextParagraph(L"abc");
    const int h = LineHeight();
    for (int zoomed : { 0, 1 }) {
        DrawingDraw w(10000, 10000);
        SimplePageDraw pw(w);
        RichPaintParams pi;
        pi.marker_hook = MarkSecond;
        if (zoomed)
            pi.zoom = ZoomRatio(16, h);   // the line 16 high: only the first underline
        BitSet marks = MarkSecond(p);
        const int counters[8] = {};
        p.Paint(pw, page, start, pi, counters, marks, 0, 0);
        auto cmds = w.GetCommands();
        auto red = RectsIn(cmds, Color::FromRaw(0x0000FF));
        auto dark = RectsIn(cmds, Color::FromRaw(0x000080));
        // The underlines are placed in target units up from the zoomed line bottom, and their
        // thickness of 1 is not zoomed. Red takes bottom - 2 to bottom - 1, dark the row above it.
        // The width is again the difference of two zoomed edges.
        int bottom = pi.zoom.Apply(1000 + h);
        int x = pi.zoom.Apply(100 + Width(L"a"));
        int dx = pi.zoom.Apply(100 + Width(L"ab")) - x;
        ASSERT_EQ(red.size(), 1u) << zoomed;
        EXPECT_EQ(Text(RectOf(red[0])), Text(Rect(x, bottom - 2, x + dx, bottom - 1))) << zoomed;
        ASSERT_EQ(dark.size(), zoomed ? 0u : 1u);
        if (!zoomed) {
            EXPECT_EQ(Text(RectOf(dark[0])), Text(Rect(x, bottom - 3, x + dx, bottom - 2)));
        }
    }
}

TEST(ParagraphPaint, RuleAboveAndPageBreakMarkAcrossThePage)
{
    RichParaFormat f;
    f.ruleThickness = 20;
    f.ruleColor = Color(5, 6, 7);
    f.spaceBefore = 30;
    f.leftMargin = 40;
    f.rightMargin = 60;
    RichParagraph p = TextParagraph(L"text", f);
    // The rule starts at the paragraph's top, ahead of the space before, and keeps within the
    // margins: 100 + 40 = 140 to 5100 - 60 = 5040.
    auto rules = RectsIn(PaintCommands(p, page, start, RichPaintParams()), Color(5, 6, 7));
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(Text(RectOf(rules[0])), Text(Rect(140, 1000, 5040, 1020)));

    p.format.pageBreakBefore = true;
    // The mark ignores the margins and crosses the full page width of 400, which makes 50 dashes,
    // each 4 wide with 4 left open.
    const Rect low(100, 0, 500, 3000);
    RichPaintParams pi;
    pi.codes_color = Color(0, 99, 0);
    auto dashes = RectsIn(PaintCommands(p, low, start, pi), pi.codes_color);
    ASSERT_EQ(dashes.size(), 400u / 8);   // a pixel target: a step of 8
    EXPECT_EQ(Text(RectOf(dashes[0])), Text(Rect(100, 1000, 104, 1001)));
    EXPECT_EQ(dashes[1].x, 108);
}

TEST(ParagraphPaint, TabFillsStandAtMultiplesOfTheirWidthInsideTheTab)
{
    RichParaFormat f;
    RichTabStop stop;
    stop.position = 1000;
    stop.fill = RichTabStop::DOT_FILL;
    f.tabStops.Add(stop);
    RichParagraph p = TextParagraph(L"a\tb", f);
    const Rect left(0, 0, 5000, 100000);
    auto texts = Of(PaintCommands(p, left, start, RichPaintParams()), DRAWING_TEXT);
    const int m = BodyFont().CharWidth('.');
    const int from = Width(L"a"), to = 1000;
    int expected = 0;
    // Starts at the first multiple of m not before the tab: with m 25 and a tab from 55, (55 + 24)
    // / 25 * 25 = 75. The strict end test leaves out a dot that would just touch the stop.
    for (int x = (from + m - 1) / m * m; x + m < to; x += m)
        expected++;
    ASSERT_EQ(int(texts.size()), expected + 1);
    for (int i = 0; i < expected; i++) {
        EXPECT_EQ(Text(texts[i].text), ".");
        EXPECT_EQ(texts[i].x % m, 0) << i;
        EXPECT_GE(texts[i].x, from) << i;
        EXPECT_LT(texts[i].x + m, to) << i;
    }
    EXPECT_EQ(Text(texts.back().text), "a b") << "the tab is drawn as a space";

    // At 1/100 the font height drops to 1 and the dot has no width. Steps of zero would never
    // leave the starting point, so the tab has to stay empty.
    RichPaintParams tiny;
    tiny.zoom = ZoomRatio(1, 100);
    ASSERT_EQ(Font(2, 0, 1, 0).CharWidth('.'), 0) << "a font height at which the dot has no width";
    texts = Of(PaintCommands(p, left, start, tiny), DRAWING_TEXT);
    EXPECT_EQ(texts.size(), 1u) << "a fill character without width fills nothing";
}

TEST(ParagraphPaint, OnlyLinesInsideThePaintBandArePainted)
{
    RichParagraph p = TextParagraph(L"aaaa bbbb cccc");
    const Rect narrow(100, 0, 100 + Width(L"aaaa "), 100000);
    const int h = LineHeight();
    RichPaintParams pi;
    pi.top = PagePos(0, 1000 + h + 1);        // line 0 ends before it
    pi.bottom = PagePos(0, 1000 + 2 * h - 1); // line 2 begins after it
    // The middle line sticks out of the band by one unit at top and bottom and is still painted
    // whole: lines are chosen by overlap, not cut to the band.
    auto texts = Of(PaintCommands(p, narrow, start, pi), DRAWING_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Text(texts[0].text), "bbbb ");
}

TEST(ParagraphPaint, APrintPageDrawShowsOnlyThePrintedPage)
{
    RichParagraph p = TextParagraph(L"aaaa bbbb cccc");
    const int h = LineHeight();
    // The page holds exactly two lines, and filling it would leave the third alone on page 1. The
    // second line moves along with it, so page 0 keeps just "aaaa " and y starts again at 0 on
    // page 1.
    const Rect low(100, 0, 100 + Width(L"aaaa "), 2 * h);
    for (int printed : { 0, 1 }) {
        DrawingDraw printer(10000, 10000);
        PrintPageDraw pw(printer);
        pw.page = printed;
        const int counters[8] = {};
        p.Paint(pw, low, PagePos(0, 0), RichPaintParams(), counters, BitSet(), 0, 0);
        auto texts = Of(printer.GetCommands(), DRAWING_TEXT);
        std::vector<std::string> got;
        for (auto& t : texts)
            got.push_back(Text(t.text) + "@" + std::to_string(t.y));
        // The last but one line goes with the last.
        std::vector<std::string> expected = printed == 0 ? std::vector<std::string>{ "aaaa @0" }
                                                         : std::vector<std::string>{ "bbbb @0", "cccc@" + std::to_string(h) };
        EXPECT_EQ(got, expected) << printed;
    }
}

namespace {

// Writes each call down as text, so that one comparison checks the calls, their order and their
// arguments.
struct Trace : RichTextLayoutTracer {
    std::vector<std::string> calls;

    void BeginPara(const Rect& page, PagePos start, const RichParagraph& p) override
    {
        calls.push_back("begin " + Text(page) + " " + std::to_string(start.page) + "," + std::to_string(start.y) +
                        " " + std::to_string(p.GetLength()));
    }
    void EndPara(PagePos end) override
    {
        calls.push_back("end " + std::to_string(end.page) + "," + std::to_string(end.y));
    }
};

}

TEST(ParagraphPaint, TellsTheTracerWhereItBeginsAndEnds)
{
    RichParaFormat f;
    f.spaceBefore = 40;
    RichParagraph p = TextParagraph(L"abc", f);
    DrawingDraw w(10000, 10000);
    SimplePageDraw pw(w);
    Trace trace;
    pw.tracer = &trace;
    const int counters[8] = {};
    p.Paint(pw, page, start, RichPaintParams(), counters, BitSet(), 0, 0);
    // The start is reported before the space before is added, the end after it and the one line:
    // 1000 + 40 + h. The 3 is the paragraph's length.
    std::vector<std::string> expected = { "begin " + Text(page) + " 0,1000 3",
                                          "end 0," + std::to_string(1040 + LineHeight()) };
    EXPECT_EQ(trace.calls, expected);
}
