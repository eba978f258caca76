// Storing a style: the stored copy, and which paragraphs take new serials.
#include "richtext/Document.h"
#include "richtext/RichTable.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

// Two different keys; neither is the empty id, which belongs to the default style.
const Uuid heading(1, 2, 3, 4);
const Uuid quote(5, 6, 7, 8);

RichParagraph StyledPara(const wchar_t* text, const Uuid& style)
{
    RichParagraph p = Para(text);
    p.format.styleId = style;
    return p;
}

}

TEST(RichTextSetStyle, StoresACopyWithTheIdNoLanguageAndNoPageBreak)
{
    RichText text;
    RichParaStyle s;
    s.name = "Heading";
    s.next = quote;
    s.format.font.height = 200;
    // This and the next two settings are the ones storing must replace: the language becomes 0,
    // the page break is dropped, and the id becomes the key the style is stored under, heading,
    // even though quote is set here.
    s.format.languageCode = 178867;
    s.format.pageBreakBefore = true;
    s.format.styleId = quote;
    s.format.tabStops.AddNew().position = 500;
    text.SetStyle(heading, s);
    // A new text already has the default style under the empty id, so one stored style makes two.
    ASSERT_EQ(text.styles.GetCount(), 2);
    const RichParaStyle& stored = text.GetStyle(heading);
    EXPECT_EQ(stored.name, "Heading");
    EXPECT_EQ(stored.next, quote);
    EXPECT_EQ(stored.format.font.height, 200);
    EXPECT_EQ(stored.format.styleId, heading);
    EXPECT_EQ(stored.format.languageCode, 0);
    EXPECT_FALSE(stored.format.pageBreakBefore);
    ASSERT_EQ(stored.format.tabStops.GetCount(), 1);
    EXPECT_EQ(s.format.languageCode, 178867);   // the argument is not touched

    // Storing again replaces the style where it stands in the map.
    s.name = "Title";
    // The default style is replaced like any other, keeping index 0, and takes the empty id as its
    // own.
    text.SetStyle(Uuid(), s);
    text.SetStyle(heading, s);
    ASSERT_EQ(text.styles.GetCount(), 2);
    EXPECT_EQ(text.styles.GetKey(0), Uuid());
    EXPECT_EQ(text.styles.GetKey(1), heading);
    EXPECT_EQ(text.styles[0].name, "Title");
    EXPECT_EQ(text.styles[0].format.styleId, Uuid());
}

TEST(RichTextSetStyle, GivesNewSerialsToTheParagraphsOfThatStyleOnly)
{
    RichText text;
    RichParaStyle s;
    text.SetStyle(heading, s);
    text.SetStyle(quote, s);
    text.CatPara(StyledPara(L"a", heading), text.styles);
    text.CatPara(StyledPara(L"b", quote), text.styles);
    RichTable table = Table(1, 1);
    RichTxt cell;
    cell.CatPara(StyledPara(L"c", heading), text.styles);
    table.SetCellText(0, 0, cell);
    text.CatTable(table);
    // The serials are looked up afresh on each call, so the same lambda serves before and after
    // the change. Part 2 is the table, whose only cell holds the third paragraph.
    auto serial = [&](int part) { return text.parts[part].Get<RichTxt::Para>().serial; };
    auto cellSerial = [&] { return text.GetTable(2).cell[0][0].text.parts[0].Get<RichTxt::Para>().serial; };
    uint64 a = serial(0), b = serial(1), c = cellSerial();
    // Building the text has marked it as changed. Clearing the mark makes the UPDATE_FROM seen
    // later the work of SetStyle.
    text.update_kind = RichTxt::UPDATE_NONE;

    s.format.font.flags = Font::BOLD;
    text.SetStyle(heading, s);
    EXPECT_NE(serial(0), a);
    EXPECT_EQ(serial(1), b);
    EXPECT_NE(cellSerial(), c);
    EXPECT_EQ(text.GetParaStyle(0), heading);
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_FROM);
    // The paragraph shows the new style's format.
    EXPECT_EQ(text.GetPara(0, text.styles).format.font.flags, Font::BOLD);
}

TEST(RichTextSetStyle, StyleChangeOpMovesOnlyTheParagraphsOfTheOldStyle)
{
    RichText text;
    text.CatPara(StyledPara(L"a", heading), text.styles);
    text.CatPara(StyledPara(L"b", quote), text.styles);
    uint64 b = text.parts[1].Get<RichTxt::Para>().serial;
    // The op changes style ids in the paragraphs and needs neither style to be in the text's map,
    // where they are not stored here.
    RichText::StyleChangeOp op(heading, quote);
    EXPECT_TRUE(text.UpdateParagraphs(op));
    EXPECT_EQ(text.GetParaStyle(0), quote);
    EXPECT_EQ(text.GetParaStyle(1), quote);
    EXPECT_EQ(text.parts[1].Get<RichTxt::Para>().serial, b);
    // No paragraph of the old style is left, so the second run changes nothing and says so.
    EXPECT_FALSE(text.UpdateParagraphs(op));
}
