/*
 * Checks the operations that change a text's styles, one paragraph's style or the scale of its
 * formats, and the making of a text from a plain string or an object. The style operations run on
 * the text built by Styled, and StoredPara reads the stored paragraphs back, with the style id
 * showing where a paragraph went and the serial whether it was renewed. Paragraphs inside table
 * cells are checked beside those of the main body, since the operations have to reach both.
 */
#include "DocumentBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

// Styles Default, 1 "Body" (120) and 2 "Heading" (200); paragraphs of Default, 1, 2 and 1 whose text
// follows the style, then a table whose one cell holds a paragraph of style 2.
RichText Styled()
{
    RichText text;
    text.styles.Add(Id(1), Style("Body", 120));
    text.styles.Add(Id(2), Style("Heading", 200));
    const int ids[] = { 0, 1, 2, 1 };
    for (int id : ids) {
        // The run starts out with the style's own format and so has nothing that differs from it.
        // This is what lets the text take on a new height when the style changes.
        RichParagraph p = Para(L"text", text.GetStyle(Id(id)).format);
        p.format.styleId = Id(id);
        text.CatPara(p);
    }
    RichTable t = Table(1, 1);
    RichTxt cell;
    RichParagraph p = Para(L"cell", text.GetStyle(Id(2)).format);
    p.format.styleId = Id(2);
    // A cell's body has no styles of its own, so the document's are passed for the paragraph to be
    // stored against.
    cell.CatPara(p, text.styles);
    t.SetCellText(0, 0, cell);
    text.CatTable(t);
    return text;
}

const int PARAS = 5;   // the four paragraphs and the cell's

// Numbers 0 to 3 are the body's parts, and 4 is the paragraph in the cell of the table, which is
// part 4. It gives the paragraph as stored, without resolving its style.
const RichTxt::Para& StoredPara(const RichText& text, int k)
{
    const RichTxt& body = k < 4 ? text : text.GetTable(4).GetCell(0, 0).text;
    return body.parts[k < 4 ? k : 0].Get<RichTxt::Para>();
}

RichStyles Styles(std::initializer_list<std::pair<int, RichParaStyle>> list)
{
    RichStyles styles;
    for (const auto& s : list)
        styles.Add(Id(s.first), s.second);
    return styles;
}

// The arrays follow StoredPara's numbering, the cell's paragraph last. styles is the count after
// the operation, the default style included; Styled starts with 3.
struct StyleOpCase {
    const char* name;
    void (*op)(RichText&);
    int  styleAfter[PARAS];   // Id numbers
    bool renewed[PARAS];      // a new serial
    int  styles;
};

// In OverrideStyles the first flag matches old styles to new ones by name, the second keeps those
// whose id is missing from the new set. By name, style 1 "Body" moves to 3, the first "Body"
// listed, and not to 4. When the missing are kept, the new 0 and 3 are joined by the old 1 and 2,
// making 4. A paragraph whose style finds neither way falls to the default. RemoveStyle renews
// only the paragraphs it moves, while replacing the set renews them all.
const StyleOpCase styleOpCases[] = {
    { "RemoveStyle of style 1", [](RichText& t) { t.RemoveStyle(Id(1)); },
      { 0, 0, 2, 0, 2 }, { false, true, false, true, false }, 2 },
    { "RemoveStyle of an unknown style", [](RichText& t) { t.RemoveStyle(Id(9)); },
      { 0, 1, 2, 1, 2 }, { false, false, false, false, false }, 3 },
    { "RemoveStyle of the default style", [](RichText& t) { t.RemoveStyle(Uuid()); },
      { 0, 1, 2, 1, 2 }, { false, false, false, false, false }, 3 },
    { "SetStyles without style 1",
      [](RichText& t) { t.SetStyles(Styles({ { 0, Style("Default", 100) }, { 2, Style("Heading", 300) } })); },
      { 0, 0, 2, 0, 2 }, { true, true, true, true, true }, 2 },
    { "OverrideStyles matching names",
      [](RichText& t) {
          t.OverrideStyles(Styles({ { 0, Style("Default", 100) }, { 3, Style("Body", 130) },
                                    { 4, Style("Body", 140) }, { 2, Style("Heading", 210) } }),
                           true, false);
      },
      { 0, 3, 2, 3, 2 }, { true, true, true, true, true }, 4 },
    { "OverrideStyles adding the missing",
      [](RichText& t) {
          t.OverrideStyles(Styles({ { 0, Style("Default", 100) }, { 3, Style("Body", 130) } }), false, true);
      },
      { 0, 1, 2, 1, 2 }, { true, true, true, true, true }, 4 },
    { "OverrideStyles with neither",
      [](RichText& t) {
          t.OverrideStyles(Styles({ { 0, Style("Default", 100) }, { 3, Style("Body", 130) } }), false, false);
      },
      { 0, 0, 0, 0, 0 }, { true, true, true, true, true }, 2 },
    { "OverrideStyles matching names, no name found",
      [](RichText& t) {
          t.OverrideStyles(Styles({ { 0, Style("Default", 100) }, { 3, Style("Other", 130) } }), true, false);
      },
      { 0, 0, 0, 0, 0 }, { true, true, true, true, true }, 2 },
};

}

TEST(RichTextStyles, OperationsMoveParagraphsAndRenewOnlyThoseThatMayLookDifferent)
{
    for (const StyleOpCase& c : styleOpCases) {
        RichText text = Styled();
        uint64 before[PARAS];
        // The serials are noted before the operation, as a renewed paragraph can be recognised
        // only by comparison.
        for (int k = 0; k < PARAS; k++)
            before[k] = StoredPara(text, k).serial;
        c.op(text);
        EXPECT_EQ(text.styles.GetCount(), c.styles) << c.name;
        for (int k = 0; k < PARAS; k++) {
            EXPECT_EQ(StoredPara(text, k).style, Id(c.styleAfter[k])) << c.name << " paragraph " << k;
            EXPECT_EQ(StoredPara(text, k).serial != before[k], c.renewed[k]) << c.name << " paragraph " << k;
        }
        // Whatever happens to the styles, the words must stay. Plain gives the paragraphs in
        // order, the cell's last.
        EXPECT_EQ(Plain(text), "text|text|text|text|cell") << c.name;
        EXPECT_GE(text.update_kind, RichTxt::UPDATE_FROM) << c.name;
    }
}

TEST(RichTextStyles, OverridingKeepsTheNewFormatsAndReaddsTheMissingWithTheirOwn)
{
    RichText text = Styled();
    // Style 2 is in the new set and takes its 210; style 1 is missing from it and comes back with
    // its old 120.
    text.OverrideStyles(Styles({ { 0, Style("Default", 100) }, { 2, Style("Heading", 210) } }), false, true);
    EXPECT_EQ(text.GetStyle(Id(2)).format.font.height, 210);
    ASSERT_GE(text.styles.Find(Id(1)), 0);
    EXPECT_EQ(text.GetStyle(Id(1)).name, "Body");
    EXPECT_EQ(text.GetStyle(Id(1)).format.font.height, 120);
    EXPECT_EQ(text.GetStyle(Id(1)).format.styleId, Id(1));
    EXPECT_EQ(ParaOf(text, 1).runs[0].format.font.height, 120);
    EXPECT_EQ(ParaOf(text, 2).runs[0].format.font.height, 210);   // follows its style's new format
}

TEST(RichTextStyles, MergingAddsTheMissingStylesInUseAndLeavesTheOtherDocumentAlone)
{
    RichText text = Styled();
    RichText other;
    other.styles.Add(Id(1), Style("Body", 999));
    other.styles.Add(Id(5), Style("Quote", 150));
    other.styles.Add(Id(6), Style("Unused", 160));
    other.styles.Add(Id(7), Style("In a cell", 170));
    RichParagraph p = Para(L"q");
    p.format.styleId = Id(5);
    other.CatPara(p);
    p.format.styleId = Id(1);
    other.CatPara(p);
    RichTable t = Table(1, 1);
    RichTxt cell;
    p.format.styleId = Id(7);
    cell.CatPara(p, other.styles);
    t.SetCellText(0, 0, cell);
    other.CatTable(t);
    // The length is asked for ahead of the merge, because the length field itself is read
    // afterwards: three paragraphs "q" with their steps make 1 + 1 + 1 + 1 + 1 = 5.
    other.GetLength();
    other.update_kind = RichTxt::UPDATE_NONE;
    uint64 serial = SerialOf(other, 0);

    text.MergeStyles(other);
    // The 3 styles present are joined by 5, used in the body, and 7, used in a cell. 6 has no
    // paragraph and stays out, and 1 is known here already.
    EXPECT_EQ(text.styles.GetCount(), 5);
    EXPECT_EQ(text.GetStyle(Id(5)).name, "Quote");
    EXPECT_EQ(text.GetStyle(Id(5)).format.font.height, 150);
    EXPECT_EQ(text.GetStyle(Id(5)).format.styleId, Id(5));
    EXPECT_EQ(text.GetStyle(Id(7)).format.font.height, 170);
    EXPECT_LT(text.styles.Find(Id(6)), 0);
    EXPECT_EQ(text.GetStyle(Id(1)).format.font.height, 120);   // present here: not replaced

    EXPECT_EQ(other.styles.GetCount(), 5);
    EXPECT_EQ(other.update_kind, RichTxt::UPDATE_NONE);
    EXPECT_EQ(other.length, 5);
    EXPECT_EQ(SerialOf(other, 0), serial);
}

TEST(RichTextStyles, SetParaStyleTakesTheNewStylesLookAndSetParaStyleIdKeepsTheOld)
{
    RichText text;
    text.styles.Add(Id(1), Style("Body", 120));
    text.styles.Add(Id(2), Style("Heading", 200));
    RichCharFormat body;
    body.font.height = 120;
    RichCharFormat italic = body;
    italic.font.flags = Font::ITALIC;
    RichParagraph p = Para(L"ab", body);
    p.AddText(WString(L"cd"), italic);
    p.format.styleId = Id(1);
    // The paragraph's own height is set to that of style 1 as well, so that it agrees with its
    // style and only the italic of "cd" differs.
    p.format.font.height = 120;
    text.CatPara(Para(L"x"));
    text.CatPara(p);
    RichTable t = Table(1, 1);
    RichTxt cell;
    cell.CatPara(p, text.styles);
    t.SetCellText(0, 0, cell);
    text.CatTable(t);
    text.CatPara(Para(L""));

    // "x" takes 0-1, the two-run paragraph 2-6 and its twin in the cell 7-11, so 3 and 8 both lie
    // inside a styled paragraph and 7 divides the body from the table.
    struct { bool keepLook; int pos; } cases[] = { { false, 3 }, { true, 3 }, { false, 8 }, { true, 8 } };
    for (auto c : cases) {
        // Every case works on its own copy, so a change made for one does not reach the next.
        RichText copy(text, 0);
        if (c.keepLook)
            copy.SetParaStyleId(c.pos, Id(2));
        else
            copy.SetParaStyle(c.pos, Id(2));
        const RichTxt& body = c.pos < 7 ? copy : copy.GetTable(2).GetCell(0, 0).text;
        RichParagraph back = body.GetPara(c.pos < 7 ? 1 : 0, copy.styles);
        SCOPED_TRACE(testing::Message() << "keep look " << c.keepLook << " pos " << c.pos);
        EXPECT_EQ(body.GetParaStyle(c.pos < 7 ? 1 : 0), Id(2));
        EXPECT_EQ(back.format.styleId, Id(2));
        ASSERT_EQ(back.runs.GetCount(), 2);
        EXPECT_EQ(back.runs[0].format.font.height, c.keepLook ? 120 : 200);
        EXPECT_EQ(back.runs[1].format.font.height, c.keepLook ? 120 : 200);
        // The italic is the run's own difference from the style and survives both ways; only the
        // height depends on whether the look is kept.
        EXPECT_EQ(back.runs[1].format.font.flags, Font::ITALIC);
        EXPECT_EQ(copy.GetPara(0, copy.styles).format.styleId, Uuid());   // only that paragraph
    }
}

TEST(RichTextStyles, ScalingScalesStylesParagraphsAndTablesOnce)
{
    RichText text;
    text.styles.Add(Id(1), Style("Body", 120));
    RichParagraph p = Para(L"ab");
    p.format.styleId = Id(1);
    p.format.leftMargin = 100;
    // A height of its own, unlike the style's 120, which must be scaled as well as the style.
    p.runs[0].format.font.height = 150;
    text.CatPara(p);
    RichTable t = Table(1, 1, { L"c" });
    text.CatTable(t);
    text.CatPara(Para(L""));
    uint64 serial = SerialOf(text, 0);

    // A ratio of one is no change, so the paragraphs are not even renewed.
    text.ScaleFormats(3, 3);
    EXPECT_EQ(SerialOf(text, 0), serial);
    EXPECT_EQ(text.GetStyle(Id(1)).format.font.height, 120);

    text.ScaleFormats(2, 1);
    EXPECT_EQ(text.GetStyle(Id(1)).format.font.height, 240);
    EXPECT_EQ(text.GetStyle(Uuid()).format.font.height, 200);
    RichParagraph back = ParaOf(text, 0);
    EXPECT_EQ(back.format.leftMargin, 200);
    // 150 * 2 = 300. If scaling reached the run a second time through its style or paragraph, the
    // result would be larger.
    EXPECT_EQ(back.runs[0].format.font.height, 300);
    EXPECT_EQ(text.GetTable(1).format.frame, 20);
    // The margins inside the cells grow along with the frame, here from 25 to 50.
    EXPECT_EQ(text.GetTable(1).GetCell(0, 0).format.margin.left, 50);
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_FROM);
    EXPECT_EQ(text.update_first, 0);
}

TEST(AsRichText, SplitsLinesAndDropsControlCharacters)
{
    struct Case { const wchar_t* text; const char* plain; };
    // Characters below the space are dropped, except the tab and the line feed, which ends a
    // paragraph; 0x7F lies above that range and stays. A line feed at the very end opens one more,
    // empty paragraph. A null pointer reads as an empty string.
    const Case cases[] = {
        { L"a\tb\r\nc", "a\tb|c" },           // the CR goes, the tab stays
        { L"x\x01y\x1Fz\x7F", "xyz\x7F" },
        { L"one\n\ntwo\n", "one||two|" },     // empty lines are empty paragraphs
        { L"", "" },
        { nullptr, "" },
    };
    RichParaFormat format;
    format.alignment = RichParaFormat::ALIGN_CENTER;
    format.styleId = Id(4);
    for (const Case& c : cases) {
        RichText text = AsRichText(c.text, format);
        EXPECT_EQ(Plain(text), c.plain) << c.plain;
        for (int i = 0; i < text.GetPartCount(); i++) {
            RichParagraph p = ParaOf(text, i);
            EXPECT_EQ(p.format.alignment, RichParaFormat::ALIGN_CENTER) << c.plain;
            // A line's text goes in as one run, and an empty line needs none.
            EXPECT_LE(p.runs.GetCount(), 1) << c.plain;
        }
    }
}

TEST(AsRichText, StylesTheTextWithTheFormatLessItsCharacterMarks)
{
    RichParaFormat format;
    format.styleId = Id(4);
    format.font.height = 150;
    format.verticalPosition = RichCharFormat::SUPERSCRIPT;
    format.linkTarget = "http://x";
    format.indexEntry = WString(L"entry");
    format.labelText = "label";
    format.languageCode = 0x12345;
    RichText text = AsRichText(L"ab\ncd", format);
    // The given format is stored as a style under its styleId, next to the default style.
    ASSERT_EQ(text.styles.GetCount(), 2);
    const RichParaFormat& style = text.GetStyle(Id(4)).format;
    EXPECT_EQ(style.font.height, 150);
    // The style keeps the font but not what marks single characters or places: superscript, link,
    // index entry and label are cleared, and the language is 178867 instead of the one given.
    EXPECT_EQ(style.verticalPosition, RichCharFormat::NORMAL);
    EXPECT_TRUE(style.linkTarget.IsEmpty());
    EXPECT_TRUE(style.indexEntry.IsEmpty());
    EXPECT_TRUE(style.labelText.IsEmpty());
    EXPECT_EQ(style.languageCode, 178867);

    RichParagraph p = ParaOf(text, 1);   // every paragraph has the format itself
    EXPECT_EQ(p.format.styleId, Id(4));
    EXPECT_EQ(p.format.linkTarget, "http://x");
    EXPECT_EQ(p.format.labelText, "label");
    EXPECT_EQ(p.runs[0].format.verticalPosition, RichCharFormat::SUPERSCRIPT);
    // The run keeps the language that the style did not take over, so the two must be stored as
    // different.
    EXPECT_EQ(p.runs[0].format.languageCode, 0x12345);
}

TEST(AsRichText, MakesAnObjectADocumentOfOneParagraph)
{
    RichEmbed object;
    object.data = Value(String("o"));
    RichText text = AsRichText(object);
    ASSERT_EQ(text.GetPartCount(), 1);
    // An object counts as one character, so this single paragraph has the length 1.
    EXPECT_EQ(text.GetLength(), 1);
    RichPosInfo info = text.GetPosInfo(0, 0);
    EXPECT_EQ(info.chr, RichPosInfo::OBJECT);
    EXPECT_EQ(info.object.data.ToString(), "o");
    EXPECT_EQ(ParaOf(text, 0).format.alignment, RichParaFormat().alignment);
}
