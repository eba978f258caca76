// Printing documents page by page on a dot target: the pages printed and their order, the page
// rectangle centred on the paper, only each page's own content, the footer line, and the print
// settings of the document.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"

#include "richtext/PrintRichText.h"

#include "draw/TextMeasure.h"
#include "services/Format.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Jov;
using namespace RichTest;

namespace {

// An A4 sheet at 600 dots per inch that records, besides the commands, where each page begins and
// ends.
struct Printer : DrawingDraw {
    std::vector<int> begins, ends;

    Printer() : DrawingDraw(4960, 7016, TargetDots | TargetPrinter) {}
    void BeginPage() override  { begins.push_back(GetCommands().GetCount()); }
    void FinishPage() override { ends.push_back(GetCommands().GetCount()); }

    // The commands of printed page i.
    std::vector<DrawingCommand> Page(int i)
    {
        Vector<DrawingCommand> all = GetCommands();
        return std::vector<DrawingCommand>(all.begin() + begins[i], all.begin() + ends[i]);
    }
    std::vector<std::wstring> Texts(int i)
    {
        std::vector<std::wstring> t;
        for (const DrawingCommand& c : Page(i))
            if (c.opcode == DRAWING_TEXT)
                t.push_back(std::wstring(c.text));
        return t;
    }
};

// 209 x 297 mm of paper are 4937 x 7015 dots: the page below lies 468 dots in and 507 down.
const Rect PAGE(0, 0, 4000, 6000);
const int X0 = 468;
const int Y0 = 507;

// Paragraphs "p0", "p1", ... each on a page of its own.
RichText Pages(int n)
{
    RichText doc;
    for (int i = 0; i < n; i++) {
        RichParaFormat f;
        f.pageBreakBefore = i > 0;
        doc.CatPara(FormattedPara((L"p" + std::to_wstring(i)).c_str(), f), doc.GetStyles());
    }
    return doc;
}

}

TEST(PrintRichText, PrintsEveryPageCentredWithOnlyItsOwnContent)
{
    RichText doc = Pages(3);
    doc.footer = "Page %d of %d";
    Printer printer;
    PrintRichText(printer, doc, PAGE);
    ASSERT_EQ(printer.begins.size(), 3u);
    ASSERT_EQ(printer.ends.size(), 3u);
    Font font(2, Font::ITALIC, 90, 0);
    for (int p = 0; p < 3; p++) {
        std::vector<DrawingCommand> page = printer.Page(p);
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page[0].opcode, DRAWING_PUSH_OFFSET);
        EXPECT_EQ(page[0].point, Point(X0, Y0));
        std::vector<std::wstring> texts = printer.Texts(p);
        String footer = Format("Page %d of %d", p + 1, 3);
        ASSERT_EQ(texts.size(), 2u) << "page " << p;
        EXPECT_EQ(texts[0], L"p" + std::to_wstring(p));
        EXPECT_EQ(texts[1], std::wstring(footer.Begin(), footer.Begin() + footer.GetLength()));
        const DrawingCommand& last = page.back();
        EXPECT_EQ(last.opcode, DRAWING_TEXT);
        EXPECT_EQ(last.x, X0 + PAGE.GetWidth() - MeasureText(footer, font).cx);
        EXPECT_EQ(last.y, Y0 + PAGE.GetHeight() + 100);
        EXPECT_EQ(last.font, font);
        EXPECT_EQ(last.color, Color(0, 0, 0));
    }
}

TEST(PrintRichText, ASinglePageHasNoFooter)
{
    RichText doc = Pages(1);
    doc.footer = "Page %d of %d";
    Printer printer;
    PrintRichText(printer, doc, PAGE);
    ASSERT_EQ(printer.begins.size(), 1u);
    EXPECT_EQ(printer.Texts(0), std::vector<std::wstring>{ L"p0" });
}

TEST(PrintRichText, PrintsListedPagesInTheListsOrderAndEmptyOnesPastTheEnd)
{
    RichText doc = Pages(3);
    Printer printer;
    Vector<int> pages;
    for (int p : { 2, 0, 2, 7 })
        pages.Add(p);
    PrintRichTextPages(printer, doc, PAGE, pages);
    ASSERT_EQ(printer.begins.size(), 4u);
    EXPECT_EQ(printer.Texts(0), std::vector<std::wstring>{ L"p2" });
    EXPECT_EQ(printer.Texts(1), std::vector<std::wstring>{ L"p0" });
    EXPECT_EQ(printer.Texts(2), std::vector<std::wstring>{ L"p2" });
    EXPECT_TRUE(printer.Texts(3).empty());
}

TEST(PrintRichText, LinksPrintAsTextWhenTheDocumentSaysSo)
{
    for (bool plain : { false, true }) {
        RichText doc;
        RichParagraph p;
        RichCharFormat link;
        link.linkTarget = "target";
        p.AddText(WString(L"link"), link);
        doc.CatPara(p, doc.GetStyles());
        doc.no_link_color = plain;
        Printer printer;
        PrintRichText(printer, doc, PAGE);
        std::vector<DrawingCommand> page = printer.Page(0);
        const DrawingCommand* text = nullptr;
        for (const DrawingCommand& c : page)
            if (c.opcode == DRAWING_TEXT)
                text = &c;
        ASSERT_TRUE(text);
        EXPECT_EQ(text->color, plain ? link.inkColor : RichPaintParams().link_color) << plain;
        EXPECT_EQ(bool(text->font.flags & Font::UNDERLINE), !plain);
    }
}
