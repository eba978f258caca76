// Text that passes the int range's end: its places saturate there, and what follows a part that
// begins past the end stays there, whatever negative space, rule, frame, grid line, border or margin
// comes next. A place held at the end stands for any place past it, so nothing after it may come back
// above it: a caret moving on would jump up, and later text would paint above earlier text. A place
// that a sum reaches exactly is exact, and so is everything after it while no sum passes the end.
#include "BodyBuild.h"
#include "PageLayoutSupport.h"

#include "richtext/QtfParser.h"

#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

using namespace Jov;
using namespace RichTest;

namespace {

const Rect PAGE(0, 0, 600, INT_MAX);

// Documents of paragraphs and tables with distances of either sign around their texts, some words
// with index entries and some paragraphs with labels, some cells with no room between their sides.
// The page wraps the longer paragraphs.
class Documents {
public:
    explicit Documents(unsigned seed) : random_(seed) {}

    RichText Next()
    {
        RichText doc;
        doc.CatPara(Paragraph(), doc.GetStyles());
        for (int parts = Between(2, 7); parts > 0; parts--)
            if (Between(0, 3) == 0) {
                RichTable t = Table();
                doc.CatTable(t);
            }
            else
                doc.CatPara(Paragraph(), doc.GetStyles());
        return doc;
    }

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

private:
    std::mt19937 random_;
    int          entries_ = 0;

    int Distance(int most)      { return Between(0, 2) == 0 ? 0 : Between(-most, most); }

    RichParagraph Paragraph()
    {
        RichParagraph p;
        p.format.spaceBefore = Distance(300);
        p.format.spaceAfter = Distance(300);
        p.format.ruleThickness = Between(0, 3) == 0 ? Distance(80) : 0;
        if (Between(0, 3) == 0)
            p.format.labelText = "label";
        for (int words = Between(1, 12); words > 0; words--) {
            RichCharFormat f;
            if (Between(0, 2) == 0)
                f.indexEntry = WString(L"entry ") + WString(std::to_wstring(++entries_).c_str());
            p.AddText(WString(L"word "), f);
        }
        return p;
    }

    RichTable Table()
    {
        const int rows = Between(1, 3), columns = Between(1, 2);
        RichTable t = RichTest::Table(rows, columns);
        t.format.before = Distance(200);
        t.format.after = Distance(200);
        t.format.frame = Distance(40);
        t.format.grid = Distance(40);
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++) {
                RichTxt body;
                body.CatPara(Paragraph(), NoStyles());
                t.SetCellText(r, c, body);
                RichCellFormat f;
                f.border = Rect(Distance(30), Distance(30), Distance(30), Distance(30));
                f.margin = Rect(Distance(60), Distance(60), Distance(60), Distance(60));
                if (Between(0, 9) == 0)
                    f.margin.left = 1000;
                f.align = Between(1, 3);
                f.min_height = Between(0, 300);
                t.SetCellFormat(r, c, f);
            }
        return t;
    }
};

// The 64-bit places of a document: laid out from the top of the page, where no place comes near the
// int range's ends, and moved by the start it is laid out from elsewhere, as every place moves with
// the start until something saturates. For every text position it keeps its caret's top and the
// greatest place the layout sums to on the way there: the start of each part, the top of a
// paragraph's line below its rule and space before, a table's place below its space before, its
// rows' starts, content tops and ends, a cell's text start below its top border and margin and, in
// an aligned cell, below the free room, and the end of each body. A position in a cell counts every
// place of its row, whose end the alignment reads, and of the cells before it.
class Reference {
public:
    std::vector<int64> top;          // per text position
    std::vector<int64> most;         // per text position
    std::vector<int64> partStart;    // per part of the document
    std::vector<int64> partMost;     // per part: the greatest place up to its start
    std::vector<int64> steps;        // the greatest place so far after each place, in layout order

    explicit Reference(const RichText& doc) : styles_(doc.GetStyles())
    {
        const int n = doc.GetLength() + 1;
        most.assign(n, 0);
        Body(doc, doc.MakeContext(PAGE), 0, true, true);
        for (int pos = 0; pos < n; pos++)
            top.push_back(doc.GetCaret(pos, PAGE).top);
    }

private:
    const RichStyles& styles_;
    int64             most_ = INT64_MIN;

    void Sum(int64 place)
    {
        most_ = std::max(most_, place);
        steps.push_back(most_);
    }

    void Body(const RichTxt& body, RichLayoutContext rc, int pos, bool record, bool parts)
    {
        for (int i = 0; i < body.GetPartCount(); i++) {
            Sum(rc.py.y);
            if (parts) {
                partStart.push_back(rc.py.y);
                partMost.push_back(most_);
            }
            if (body.IsTable(i))
                Table(body.GetTable(i), rc, pos, record);
            else {
                const RichParaFormat f = body.GetPara(i, styles_).format;
                Sum(int64(rc.py.y) + f.ruleThickness + f.spaceBefore);
                for (int k = 0; record && k <= body.GetPartLength(i); k++)
                    most[pos + k] = most_;
            }
            pos += body.GetPartLength(i) + 1;
            rc.py = body.Advance(i, rc);
        }
        Sum(rc.py.y);
    }

    void Table(const RichTable& t, const RichLayoutContext& rc, int pos, bool record)
    {
        Sum(int64(rc.py.y) + t.format.before);
        const RichTableLayout& l = t.Realize(rc);
        const int rows = l.row.GetCount();
        for (int r = 0; r < rows; r++) {
            const RichTableRowLayout& row = l.row[r];
            Sum(row.py.y);
            Sum(row.pyy.y);
            auto cellContext = [&](int c) {
                RichLayoutContext cc = rc;
                cc.page = row.cell[c].rect;
                cc.py = row.pyy;
                return cc;
            };
            for (int c = 0; c < t.GetColumns(); c++) {
                if (!t.IsMaster(r, c))
                    continue;
                const RichTableCell& x = t.GetCell(r, c);
                RichLayoutContext text = cellContext(c);
                if (x.ReduceRect(text)) {
                    text.py.y += x.format.border.top + x.format.margin.top;
                    Body(x.text, text, 0, false, false);
                }
            }
            Sum(row.pye.y);
            for (int c = 0; c < t.GetColumns(); c++) {
                if (!t.IsMaster(r, c))
                    continue;
                const RichTableCell& x = t.GetCell(r, c);
                const PagePos end = l.row[std::min(r + std::max(x.vspan, 0), rows - 1)].pye;
                const RichLayoutContext text = x.TextContext(cellContext(c), end);
                Sum(text.py.y);
                Body(x.text, text, pos, record, false);
                pos += x.text.GetLength() + 1;
            }
        }
    }
};

// The same document laid out from start, a place given as exact.
RichLayoutContext From(const RichText& doc, int start)
{
    RichLayoutContext rc = doc.MakeContext(PAGE);
    rc.py = PagePos(0, start);
    return rc;
}

// A start from which the reference's greatest place so far lands on the int range's end at one of
// its steps, or one unit before or past it.
int StartNearTheEnd(const Reference& ref, Documents& documents)
{
    static const int offsets[] = { -1, 0, 0, 1 };
    const int64 landing = ref.steps[documents.Between(0, int(ref.steps.size()) - 1)];
    return int(std::min<int64>(int64(INT_MAX) - landing + offsets[documents.Between(0, 3)], INT_MAX));
}

}

TEST(PlacesPastTheEnd, ANegativeSpaceBeforeLeavesAParagraphAfterTheEndThere)
{
    // The second paragraph begins where the first one's line passed the end; the third one's space
    // before is less than that line's height, so it begins past the end too.
    ASSERT_GT(LineHeight(), 50);
    RichText text = ParseQtf("[b2147483600 far&][ x&][b-50 y&]");
    const RichLayoutContext rc = text.MakeContext(PAGE);
    EXPECT_EQ(text.GetPartContext(1, rc).y, INT_MAX);
    EXPECT_EQ(text.GetPartContext(2, rc).y, INT_MAX);
    for (int pos = 4; pos <= text.GetLength(); pos++)
        EXPECT_EQ(text.GetCaret(pos, PAGE).top, INT_MAX) << "caret " << pos;

    RichText indexed = ParseQtf("[b2147483600;Ifar; far&][Ix; x&][b-50;:y:Iy; y&]");
    Vector<RichValPos> entries = indexed.ListValuePositions(PAGE, 1);
    ASSERT_EQ(entries.GetCount(), 3);
    EXPECT_EQ(entries[0].py.y, 2147483600);
    EXPECT_EQ(entries[1].py.y, INT_MAX);
    EXPECT_EQ(entries[2].py.y, INT_MAX);
    // The "&" that ends the third paragraph begins a fourth, empty, in the same format and label.
    Vector<RichValPos> labels = indexed.ListValuePositions(PAGE, 0);
    ASSERT_EQ(labels.GetCount(), 2);
    EXPECT_EQ(labels[0].py.y, INT_MAX);
    EXPECT_EQ(labels[1].py.y, INT_MAX);
}

TEST(PlacesPastTheEnd, ARowAfterCellTextPastTheEndBeginsThereWhateverTheCellsBottomMargin)
{
    // The table begins above the end; its first cell's lines pass it by far more than the cell's
    // negative bottom margin takes back, so the second row begins past the end.
    RichText doc = ParseQtf("[b2147483000 far]");
    RichTable t = Table(2, 1, { L"", L"x" });
    RichTxt body;
    RichParagraph words;
    for (int i = 0; i < 60; i++)
        words.AddText(WString(L"word "), RichCharFormat());
    body.CatPara(words, NoStyles());
    t.SetCellText(0, 0, body);
    RichCellFormat f;
    f.margin.bottom = -50;
    t.SetCellFormat(0, 0, f);
    doc.CatTable(t);
    const int table = doc.GetPartPos(1);
    ASSERT_LT(doc.GetCaret(table, PAGE).top, INT_MAX);
    const int second = table + doc.GetTable(1).GetCell(0, 0).text.GetLength() + 1;
    EXPECT_EQ(doc.GetCaret(second, PAGE).top, INT_MAX);
}

TEST(PlacesPastTheEnd, ARowAfterCellTextPastTheEndBeginsThereThoughItsRowBeganExactlyThere)
{
    // Below the paragraph and the table's frame of 10 the first row's content begins exactly at the
    // end, and its cell's text passes it; a grid of -20 would take the second row back above the end
    // if the first row ended where it began.
    RichText doc = ParseQtf("[b" + FormatInt(INT_MAX - LineHeight() - 10) + " far]");
    RichTable t = Table(2, 1, { L"word", L"x" });
    t.format.frame = 10;
    t.format.grid = -20;
    doc.CatTable(t);
    const RichLayoutContext rc = doc.MakeContext(PAGE);
    RichLayoutContext at = rc;
    at.py = doc.GetPartContext(1, rc);
    const RichTableLayout& l = doc.GetTable(1).Realize(at);
    ASSERT_EQ(l.row[0].pyy.y, INT_MAX);
    ASSERT_FALSE(l.row[0].pyy.past_end);
    const int second = doc.GetPartPos(1) + doc.GetTable(1).GetCell(0, 0).text.GetLength() + 1;
    EXPECT_EQ(doc.GetCaret(second, PAGE).top, INT_MAX);
}

TEST(PlacesPastTheEnd, WhatBeginsAtTheEndMovesBackOnlyWhenItLandedThereExactly)
{
    ASSERT_GT(LineHeight(), 50);
    // A paragraph whose space before is negative; a table with a frame, which its first row's top is
    // reckoned back by, and which the frame puts past the end; a cell whose top margin is negative;
    // a cell with no room between its sides, which ends 80 below where it begins plus its borders and
    // margins, -200 here.
    RichTxt para;
    RichParagraph y = Para(L"y");
    y.format.spaceBefore = -50;
    para.CatPara(y, NoStyles());
    RichTxt framed;
    RichTable t = Table(1, 1, { L"x" });
    t.format.frame = 40;
    framed.CatTable(t);
    RichTable margined = Table(1, 1, { L"x" });
    RichCellFormat f;
    f.margin.top = -50;
    margined.SetCellFormat(0, 0, f);
    RichTable narrow = Table(1, 1, { L"x" });
    f.margin = Rect(1000, -200, 0, 0);
    narrow.SetCellFormat(0, 0, f);
    // A table whose space before of -100 takes its cell's text, 10 + 20 below its top, above the end:
    // its layout, made first from the held place, must not serve the exact one.
    RichTxt spaced;
    RichTable s = Table(1, 1, { L"x" });
    s.format.before = -100;
    s.format.frame = 10;
    f.margin = Rect(0, 20, 0, 0);
    s.SetCellFormat(0, 0, f);
    spaced.CatTable(s);
    // A cell aligned to the bottom of a span that ends at the end, whose text ends 1000 less a line
    // above where it begins: aligned, its text begins past the end.
    RichTable aligned = Table(1, 1);
    RichTxt back;
    RichParagraph x = Para(L"x");
    x.format.spaceBefore = x.format.spaceAfter = -500;
    back.CatPara(x, NoStyles());
    aligned.SetCellText(0, 0, back);
    f.margin = Rect(0, 0, 0, 0);
    f.align = RichCellFormat::ALIGN_BOTTOM;
    aligned.SetCellFormat(0, 0, f);

    struct Case {
        bool held;
        int  paragraph, table, cell, narrowEnd, spacedText, alignedText;
    };
    const Case cases[] = {
        { true, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX },
        { false, INT_MAX - 50, INT_MAX, INT_MAX - 50, INT_MAX - 120, INT_MAX - 70, INT_MAX },
    };
    for (const Case& c : cases) {
        RichLayoutContext rc;
        rc.page = PAGE;
        rc.py = PagePos(0, INT_MAX);
        rc.py.past_end = c.held;
        const char* how = c.held ? "held at the end" : "exactly at the end";
        EXPECT_EQ(para.GetTop(rc).y, c.paragraph) << "a paragraph " << how;
        EXPECT_EQ(framed.GetTop(rc).y, c.table) << "a framed table " << how;
        EXPECT_EQ(margined.GetCell(0, 0).GetTop(rc).y, c.cell) << "a cell " << how;
        EXPECT_EQ(narrow.GetCell(0, 0).GetHeight(rc).y, c.narrowEnd) << "a cell without room " << how;
        EXPECT_EQ(spaced.GetCaret(0, rc).top, c.spacedText) << "a table with a negative space before " << how;
        EXPECT_EQ(aligned.GetCell(0, 0).GetCaret(0, rc, rc.py).top, c.alignedText) << "an aligned cell " << how;
    }
}

TEST(PlacesPastTheEnd, ALineEndingExactlyAtTheEndLeavesWhatFollowsExact)
{
    // The first paragraph's line ends `past` units past the end: at 0 exactly there, as
    // "[b2147483532 far&][b-50 y&]" does with a line 115 high. The second paragraph's space before
    // puts its line back above the end unless the first one's passed it.
    const int h = LineHeight();
    struct Case {
        int past;
        int second, line;
    };
    const Case cases[] = {
        { -1, INT_MAX - 1, INT_MAX - 51 },
        { 0, INT_MAX, INT_MAX - 50 },
        { 1, INT_MAX, INT_MAX },
    };
    for (const Case& c : cases) {
        RichText text = ParseQtf("[b" + FormatInt(INT_MAX - h + c.past) + ";Ifar; far&][b-50;:y:Iy; y&]");
        EXPECT_EQ(text.GetPartContext(1, text.MakeContext(PAGE)).y, c.second) << "past " << c.past;
        for (int pos = 4; pos <= 5; pos++)
            EXPECT_EQ(text.GetCaret(pos, PAGE).top, c.line) << "past " << c.past << ", caret " << pos;
        Vector<RichValPos> entries = text.ListValuePositions(PAGE, 1);
        ASSERT_EQ(entries.GetCount(), 2);
        EXPECT_EQ(entries[1].py.y, c.line) << "past " << c.past;
        Vector<RichValPos> labels = text.ListValuePositions(PAGE, 0);
        ASSERT_GE(labels.GetCount(), 1);
        EXPECT_EQ(labels[0].py.y, c.line) << "past " << c.past;
    }
}

TEST(PlacesPastTheEnd, ACellsMinimumHeightEndsItsRowNearTheEndOfAnEndlessPage)
{
    // The table's frame takes 40 off the bottom of the page its cells run in, which only a page with
    // page control keeps them above: the cell's minimum height ends the row `past` units past the
    // end, and the table's space after of -100 takes the next part back above the end unless the row
    // passed it.
    const int h = LineHeight();
    const int height = 10 * h;
    struct Case {
        int past;
        int next;
    };
    const Case cases[] = {
        { -10, INT_MAX - 70 },
        { 0, INT_MAX - 60 },
        { 10, INT_MAX },
    };
    for (const Case& c : cases) {
        RichText doc;
        RichParagraph first = Para(L"far");
        first.format.spaceBefore = INT_MAX - 40 - height + c.past - h;
        doc.CatPara(first, doc.GetStyles());
        RichTable t = Table(1, 1, { L"x" });
        t.format.frame = 40;
        t.format.after = -100;
        RichCellFormat f;
        f.margin = Rect(0, 0, 0, 0);
        f.min_height = height;
        t.SetCellFormat(0, 0, f);
        doc.CatTable(t);
        doc.CatPara(Para(L"y"), doc.GetStyles());
        EXPECT_EQ(doc.GetPartContext(2, doc.MakeContext(PAGE)).y, c.next) << "past " << c.past;
    }
}

TEST(PlacesPastTheEnd, OnAPageWithPageControlEndingThereAPlaceAtItsFootIsExact)
{
    // Nothing passes the foot of such a page: the first paragraph ends exactly at it, and the second
    // one's negative space before puts its line back on the page, where it fits.
    const int h = LineHeight();
    const Rect page(0, INT_MAX - 10000, 600, INT_MAX);
    RichText text = ParseQtf("[b" + FormatInt(10000 - h) + " x&][b-200 y]");
    EXPECT_EQ(Text(text.GetPartContext(1, text.MakeContext(page))), Text(PagePos(0, INT_MAX)));
    const RichCaretRect y = text.GetCaret(2, page);
    EXPECT_EQ(Text(PagePos(y.page, y.top)), Text(PagePos(0, INT_MAX - 200)));
}

TEST(PlacesPastTheEnd, PlacesAreExactUntilASumOnTheWayPassesTheEnd)
{
    // Each document is laid out from a start that puts one of its places exactly on the end, or one
    // unit before or past it: whatever follows a place that landed there exactly stays exact until
    // a sum passes the end.
    const unsigned seed = 83;
    Documents documents(seed);
    int landed = 0;
    for (int n = 0; n < 300; n++) {
        const RichText doc = documents.Next();
        const Reference ref(doc);
        const int start = StartNearTheEnd(ref, documents);
        const RichLayoutContext rc = From(doc, start);
        bool lands = false;
        auto exact = [&](int64 most) { return most + start <= INT_MAX; };
        auto moved = [&](int64 y) { return int(std::min<int64>(y + start, INT_MAX)); };
        for (int i = 0; i < doc.GetPartCount(); i++) {
            if (!exact(ref.partMost[i]))
                continue;
            EXPECT_EQ(doc.GetPartContext(i, rc).y, moved(ref.partStart[i]))
                << "seed " << seed << ", document " << n << ", from " << start << ": part " << i;
        }
        for (int pos = 0; pos <= doc.GetLength(); pos++) {
            if (!exact(ref.most[pos]))
                continue;
            // A caret below a place on the end, which one held there would have kept there.
            lands = lands || (ref.most[pos] + start == INT_MAX && ref.top[pos] + start < INT_MAX);
            EXPECT_EQ(doc.RichTxt::GetCaret(pos, rc).top, moved(ref.top[pos]))
                << "seed " << seed << ", document " << n << ", from " << start << ": caret " << pos;
        }
        for (int kind = 0; kind < 2; kind++) {
            Vector<RichValPos> near = doc.ListValuePositions(PAGE, kind);
            Vector<RichValPos> far;
            doc.GatherValuePositions(far, rc, 0, kind);
            ASSERT_EQ(near.GetCount(), far.GetCount());
            for (int i = 0; i < far.GetCount(); i++) {
                if (!exact(ref.most[far[i].pos]))
                    continue;
                EXPECT_EQ(far[i].py.y, moved(near[i].py.y))
                    << "seed " << seed << ", document " << n << ", from " << start << ": "
                    << (kind ? "index entry" : "label") << " at " << far[i].pos;
            }
        }
        if (HasFailure())
            return;
        landed += lands;
    }
    // The documents land on the end at every kind of place; those whose places after the landing
    // all lie past it test nothing here.
    EXPECT_GT(landed, 60);
}

TEST(PlacesPastTheEnd, NothingAfterAPartThatBeginsPastTheEndComesBackAboveIt)
{
    const unsigned seed = 79;
    Documents documents(seed);
    int reached = 0;
    for (int n = 0; n < 300; n++) {
        const RichText doc = documents.Next();
        const Reference ref(doc);
        const int start = StartNearTheEnd(ref, documents);
        const RichLayoutContext rc = From(doc, start);
        int part = 0;
        while (part < doc.GetPartCount() && ref.partStart[part] + start <= INT_MAX)
            part++;
        if (part == doc.GetPartCount())
            continue;
        reached++;
        for (int i = part; i < doc.GetPartCount(); i++)
            EXPECT_EQ(doc.GetPartContext(i + 1, rc).y, INT_MAX)
                << "seed " << seed << ", document " << n << ", from " << start << ": after part " << i;
        const int from = doc.GetPartPos(part);
        for (int pos = from; pos <= doc.GetLength(); pos++)
            EXPECT_EQ(doc.RichTxt::GetCaret(pos, rc).top, INT_MAX)
                << "seed " << seed << ", document " << n << ", from " << start << ": caret " << pos;
        for (int kind = 0; kind < 2; kind++) {
            Vector<RichValPos> out;
            doc.GatherValuePositions(out, rc, 0, kind);
            for (const RichValPos& v : out) {
                if (v.pos < from)
                    continue;
                EXPECT_EQ(v.py.y, INT_MAX) << "seed " << seed << ", document " << n << ", from " << start << ": "
                                           << (kind ? "index entry" : "label") << " at " << v.pos;
            }
        }
        if (HasFailure())
            return;
    }
    // Documents whose parts all begin before the end test nothing here.
    EXPECT_GT(reached, 150);
}
