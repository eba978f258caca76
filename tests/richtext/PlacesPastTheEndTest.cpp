// Text that passes the int range's end: its places saturate there, and what follows a part that
// begins at the end stays there, whatever negative space, rule, frame, grid line, border or margin
// comes next. A place at the end stands for any place past it, so nothing after it may come back
// above it: a caret moving on would jump up, and later text would paint above earlier text.
#include "BodyBuild.h"
#include "PageLayoutSupport.h"

#include "richtext/QtfParser.h"

#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace Jov;
using namespace RichTest;

namespace {

const Rect PAGE(0, 0, 600, INT_MAX);

// Documents that pass the end: a paragraph placed just above it by its space before, then
// paragraphs and tables with distances of either sign around their texts, some words with index
// entries and some paragraphs with labels. The page wraps the longer paragraphs.
class FarDocuments {
public:
    explicit FarDocuments(unsigned seed) : random_(seed) {}

    RichText Next()
    {
        RichText doc;
        RichParagraph first = Para(L"far");
        first.format.spaceBefore = INT_MAX - Between(0, 2000);
        doc.CatPara(first, doc.GetStyles());
        for (int parts = Between(2, 7); parts > 0; parts--)
            if (Between(0, 3) == 0) {
                RichTable t = Table();
                doc.CatTable(t);
            }
            else
                doc.CatPara(Paragraph(), doc.GetStyles());
        return doc;
    }

private:
    std::mt19937 random_;
    int          entries_ = 0;

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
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
                f.align = Between(1, 3);
                f.min_height = Between(0, 300);
                t.SetCellFormat(r, c, f);
            }
        return t;
    }
};

// The text position of the first part that begins at the end, -1 when none does; every part after
// it, and the text's end, must lie there too.
int FirstPartAtTheEnd(const RichText& doc, unsigned seed)
{
    const RichLayoutContext rc = doc.MakeContext(PAGE);
    int from = -1;
    for (int i = 0; i <= doc.GetPartCount(); i++) {
        const int y = doc.GetPartContext(i, rc).y;
        if (from >= 0)
            EXPECT_EQ(y, INT_MAX) << "seed " << seed << ": part " << i;
        else if (y == INT_MAX && i < doc.GetPartCount())
            from = doc.GetPartPos(i);
    }
    return from;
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

TEST(PlacesPastTheEnd, TheFirstLineOfWhatBeginsAtTheEndLandsThere)
{
    RichLayoutContext rc;
    rc.page = PAGE;
    rc.py = PagePos(0, INT_MAX);
    // A paragraph whose space before is negative, and a table with a frame, which its first row's
    // top is reckoned back by.
    RichTxt para;
    RichParagraph y = Para(L"y");
    y.format.spaceBefore = -50;
    para.CatPara(y, NoStyles());
    EXPECT_EQ(para.GetTop(rc).y, INT_MAX) << "a paragraph";
    RichTxt framed;
    RichTable t = Table(1, 1, { L"x" });
    t.format.frame = 40;
    framed.CatTable(t);
    EXPECT_EQ(framed.GetTop(rc).y, INT_MAX) << "a framed table";
    // A cell whose top margin is negative.
    RichTable margined = Table(1, 1, { L"x" });
    RichCellFormat f;
    f.margin.top = -50;
    margined.SetCellFormat(0, 0, f);
    EXPECT_EQ(margined.GetCell(0, 0).GetTop(rc).y, INT_MAX) << "a cell";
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

TEST(PlacesPastTheEnd, NothingAfterAPartThatBeginsAtTheEndComesBackAboveIt)
{
    const unsigned seed = 79;
    FarDocuments documents(seed);
    int reached = 0;
    for (int n = 0; n < 300; n++) {
        RichText doc = documents.Next();
        const int from = FirstPartAtTheEnd(doc, seed);
        if (from < 0)
            continue;
        reached++;
        for (int pos = from; pos <= doc.GetLength(); pos++)
            EXPECT_EQ(doc.GetCaret(pos, PAGE).top, INT_MAX) << "seed " << seed << ", document " << n
                                                            << ": caret " << pos;
        for (int kind = 0; kind < 2; kind++)
            for (const RichValPos& v : doc.ListValuePositions(PAGE, kind)) {
                if (v.pos < from)
                    continue;
                EXPECT_EQ(v.py.y, INT_MAX) << "seed " << seed << ", document " << n << ": "
                                           << (kind ? "index entry" : "label") << " at " << v.pos;
            }
        if (HasFailure())
            return;
    }
    // Most documents pass the end at a part's start; those that do not test nothing here.
    EXPECT_GT(reached, 150);
}
