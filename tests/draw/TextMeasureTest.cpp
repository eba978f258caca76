/*
 * Checks measured text sizes against widths added up one character at a time from the font, so a
 * text's width must be the plain sum of its characters. The single-line tests cover wide text, a
 * limited count, and 8-bit text that is converted before measuring. The multi-line test expects
 * the widest line as the width and the number of lines times the cell height as the height, and
 * MultilineTextHeight has to agree with it.
 */
#include "draw/TextMeasure.h"

#include "foundation/Charset8.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

const Font sans(2, 0, 15, 0);

int Width(const wchar* text, Font f = sans)
{
    int cx = 0;
    for (; *text; text++)
        cx += f.CharWidth(*text);
    return cx;
}

}

TEST(MeasureText, SumsTheCharacterWidthsByTheCellHeight)
{
    // The height does not depend on the content: an empty text is 0 wide but still one cell high.
    const int cy = sans.CellHeight();
    EXPECT_EQ(MeasureText(L"Hello, world", sans), Size(Width(L"Hello, world"), cy));
    EXPECT_EQ(MeasureText(L"Hello, world", sans, 5), Size(Width(L"Hello"), cy));
    EXPECT_EQ(MeasureText(L"", sans), Size(0, cy));
    EXPECT_EQ(MeasureText(WString(L"Wide text"), sans), Size(Width(L"Wide text"), cy));
    // A missing character is measured as the '?' shown for it, a composed one as its letter.
    EXPECT_EQ(MeasureText(L"a\x0FFF", sans).cx, Width(L"a?"));
    const Font bold(1, Font::BOLD, 22, 0);
    EXPECT_EQ(MeasureText(L"Hello", bold), Size(Width(L"Hello", bold), bold.CellHeight()));
}

TEST(MeasureText, EightBitTextIsConvertedThroughItsCharset)
{
    // The same three characters in each encoding: U+010D is the two bytes C4 8D in UTF-8 and the
    // single byte E8 in windows-1250. The literals are split before "a", which would otherwise be
    // read as another hex digit.
    const wchar wide[] = { 'c', 0x010D, 'a', 0 };
    EXPECT_EQ(MeasureText("c\xC4\x8D" "a", sans), MeasureText(wide, sans));   // UTF-8, the default
    EXPECT_EQ(MeasureText(String("c\xC4\x8D" "a"), sans), MeasureText(wide, sans));
    EXPECT_EQ(MeasureText("c\xC4\x8D" "a", sans, 1), MeasureText(L"c", sans));
    byte cp1250 = byte(CharsetByName("windows-1250"));
    ASSERT_GT(cp1250, 0);
    EXPECT_EQ(MeasureText("c\xE8" "a", cp1250, sans, -1), MeasureText(wide, sans));
    // The symbol face takes the bytes themselves.
    const Font symbol(4, 0, 15, 0);
    EXPECT_EQ(MeasureText("\xE1\xF0", symbol).cx, symbol.CharWidth(0xE1) + symbol.CharWidth(0xF0));
}

TEST(MeasureMultilineText, MeasuresTheWidestLineTabsAndControlCharacters)
{
    const int cy = sans.CellHeight();
    const int tab = 2 * cy;
    // The tab cases need "a" to end before the first stop; a wider one would push "b" to the
    // second.
    ASSERT_LT(Width(L"a"), tab);
    struct Case { const wchar* text; int cx; int lines; };
    // In "\tx\ty" the first tab leads to one tab width, "x" ends before the next stop, and the
    // second tab leads to 2 * tab, where "y" is added.
    const Case cases[] = {
        { L"", 0, 1 },
        { L"abc", Width(L"abc"), 1 },
        { L"a\tb", tab + Width(L"b"), 1 },                 // b at the next multiple of the tab width
        { L"\t\t", 2 * tab, 1 },
        { L"\tx\ty", 2 * tab + Width(L"y"), 1 },
        { L"ab\nlonger line\nc", Width(L"longer line"), 3 },
        { L"first\n", Width(L"first"), 2 },              // a line after the last '\n'
        { L"\n\n", 0, 3 },
        { L"x\r\ny\x01z", Width(L"yz"), 2 },              // control characters take no width
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeasureMultilineText(c.text, sans), Size(c.cx, c.lines * cy));
        EXPECT_EQ(MultilineTextHeight(c.text, sans), c.lines * cy);
    }
}
