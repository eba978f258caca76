#include "draw/FontMetrics.h"
#include "draw/GlyphCompose.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

const int MACRON = 0x00AF, RING = 0x02DA, CARON = 0x02C7, CEDILLA = 0x00B8, OGONEK = 0x02DB,
          DIAERESIS = 0x00A8, DOT = 0x02D9;

struct LayoutCase {
    int  ch;
    int  baseAdvance, accentAdvance, height;
    bool italic, fixedPitch;
    int  dx, dy, accent, accentHeight;
    bool reduced;
};

// Heights of 20 and advances of 10 (letter) and 6 (accent) unless the case says otherwise.
const LayoutCase layoutCases[] = {
    // ch      bw  aw  h   italic fixed   dx   dy   accent   accent height
    { 0x0100, 10, 6, 20, false, false,   2,  -2, MACRON,    18, true  },   // Ā: over a capital, 9/10 high
    { 0x0100, 10, 6, 20, true,  false,   3,  -2, MACRON,    18, true  },   // italic adds aw / 5
    { 0x0101, 10, 6, 20, false, false,   2,   0, MACRON,    20, false },   // ā: centred
    { 0x0101, 10, 6, 20, true,  false,   3,   0, MACRON,    20, false },
    { 0x016E, 10, 6, 20, false, false,   2,  -1, RING,      18, true  },   // Ů: the ring sits lower
    { 0x0178, 10, 6, 20, false, false,   2,  -2, DIAERESIS, 18, true  },   // Ÿ
    { 0x0130, 10, 6, 57, false, false,   2,  -5, DOT,       51, true  },   // İ
    { 0x0122, 10, 6, 20, false, false,   2,   0, CEDILLA,   20, false },   // Ģ: under the letter, full size
    { 0x0122, 10, 6, 20, true,  false,   3,   0, CEDILLA,   20, false },
    { 0x0104, 10, 6, 20, false, false,   2,   0, OGONEK,    20, false },   // Ą
    { 0x0105,  7, 10, 20, false, false, -1,   0, OGONEK,    20, false },   // ą: (7 - 10) / 2 truncates
    { 0x0165, 10, 6, 20, false, false,   4, -15, ',',       20, false },   // ť: a comma above right
    { 0x0165, 10, 6, 20, true,  false,   7, -15, ',',       20, false },   // italic adds aw / 2
    { 0x010F, 10, 6, 20, false, false,   9, -13, ',',       20, false },   // ď: a comma after the letter
    { 0x010F, 10, 6, 20, true,  false,  11, -13, ',',       20, false },   // italic adds aw / 3
    { 0x013E, 10, 6, 20, false, true,    2,   0, CARON,     20, false },   // ľ fixed pitch: a centred caron
    { 0x013E, 10, 6, 20, true,  true,    3,   0, CARON,     20, false },
    { 0x013D, 10, 6, 20, false, false,   7, -13, ',',       20, false },   // Ľ: after a capital
    { 0x013D, 10, 6, 20, false, true,    7, -13, ',',       20, false },   // the same in fixed pitch
    { 0x013D, 10, 6, 20, true,  false,   9, -13, ',',       20, false },
    { 0x0141, 10, 6, 20, true,  false,   0,   0, '-',       20, false },   // Ł: the stroke in place
    { 0x010C, 12, 5, 13, false, false,   3,  -1, CARON,     11, true  },   // Č
    { 0x010D, 12, 5, 13, false, false,   3,   0, CARON,     13, false },   // č
};

}

TEST(GlyphCompose, PlacesTheAccentByRowAdvancesHeightItalicAndPitch)
{
    for (const LayoutCase& c : layoutCases) {
        const ComposeRow* row = FindComposeRow(c.ch);
        ASSERT_NE(row, nullptr) << std::hex << c.ch;
        EXPECT_EQ(ComposeUsesReducedAccent(*row, c.fixedPitch), c.reduced) << std::hex << c.ch;
        EXPECT_EQ(ComposeDrawnAccent(*row, c.fixedPitch), c.accent) << std::hex << c.ch;
        Font font(2, c.italic ? Font::ITALIC : 0, c.height, 0);
        GlyphComposition out;
        ComposeGlyphLayout(*row, c.baseAdvance, c.accentAdvance, font, c.fixedPitch, out);
        EXPECT_EQ(out.dx, c.dx) << std::hex << c.ch << (c.italic ? " italic" : "");
        EXPECT_EQ(out.dy, c.dy) << std::hex << c.ch;
        EXPECT_EQ(out.accent, c.accent) << std::hex << c.ch;
        EXPECT_EQ(out.accentFont, font(c.accentHeight)) << std::hex << c.ch;
    }
}

TEST(GlyphCompose, BaseLettersComeFromTheRow)
{
    struct Case { int ch; int base; };
    const Case cases[] = {
        { 0x0100, 'A' }, { 0x0101, 'a' }, { 0x0110, 'D' }, { 0x0111, 'd' }, { 0x0126, 'H' }, { 0x0130, 'I' },
        { 0x013F, 'L' }, { 0x0140, 'l' }, { 0x0150, 'O' }, { 0x0167, 't' }, { 0x017E, 'z' },
    };
    for (const Case& c : cases) {
        const ComposeRow* row = FindComposeRow(c.ch);
        ASSERT_NE(row, nullptr) << std::hex << c.ch;
        GlyphComposition out;
        ComposeGlyphLayout(*row, 10, 6, Font(2, 0, 20, 0), false, out);
        EXPECT_EQ(out.baseLetter, c.base) << std::hex << c.ch;
    }
}

TEST(GlyphCompose, RowsWithoutCompositionAndCharactersOutsideTheBlockGiveNone)
{
    // ı Ĳ ĳ ĸ ŉ Ŋ ŋ Œ œ ſ have no letter-and-accent form; the rest of the block has.
    const int none[] = { 0x0131, 0x0132, 0x0133, 0x0138, 0x0149, 0x014A, 0x014B, 0x0152, 0x0153, 0x017F };
    int composed = 0;
    for (int ch = 0x100; ch <= 0x17F; ch++)
        composed += FindComposeRow(ch) != nullptr;
    EXPECT_EQ(composed, 128 - 10);
    const Font font(2, 0, 20, 0);
    GlyphComposition out;
    for (int ch : none) {
        EXPECT_EQ(FindComposeRow(ch), nullptr) << std::hex << ch;
        EXPECT_FALSE(ComposeGlyph(font, ch, out)) << std::hex << ch;
    }
    for (int ch : { 0x00FF, 0x0180, int('A'), 0, -1, 0x10100 }) {
        EXPECT_EQ(FindComposeRow(ch), nullptr) << std::hex << ch;
        EXPECT_FALSE(ComposeGlyph(font, ch, out)) << std::hex << ch;
    }
}

// The Symbol face has Latin letters, the comma and the acute accent but not these letters themselves.
TEST(GlyphCompose, AFontWithoutTheLetterComposesItFromItsOwnGlyphs)
{
    const Font symbol(4, 0, 20, 0);
    ASSERT_FALSE(FontHasGlyph(symbol, 0x0106));
    ASSERT_TRUE(symbol.HasGlyph('C'));
    ASSERT_TRUE(symbol.HasGlyph(0x00B4));
    GlyphComposition out;
    ASSERT_TRUE(ComposeGlyph(symbol, 0x0106, out));   // Ć
    GlyphComposition expected;
    Font realized = symbol;
    RealizeFont(realized);
    ComposeGlyphLayout(*FindComposeRow(0x0106), GetGlyphMetrics(symbol, 'C').advance,
                       GetGlyphMetrics(symbol(18), 0x00B4).advance, realized, false, expected);
    EXPECT_EQ(out.baseLetter, 'C');
    EXPECT_EQ(out.accent, 0x00B4);
    EXPECT_EQ(out.dx, expected.dx);
    EXPECT_EQ(out.dy, expected.dy);
    EXPECT_EQ(out.accentFont, symbol(18));
    EXPECT_TRUE(symbol.IsComposedGlyph(0x0106));
    EXPECT_EQ(symbol.CharWidth(0x0106), symbol.CharWidth('C'));
    EXPECT_EQ(symbol.LeftBearing(0x0106), symbol.LeftBearing('C'));
}

// The rows of ď, ľ and Ľ draw a comma: it is the comma whose presence counts, not a character 1 or 2.
TEST(GlyphCompose, CommaRowsComposeWhenTheFontHasTheComma)
{
    const Font symbol(4, 0, 20, 0);
    for (int ch : { 0x010F, 0x013E, 0x013D }) {
        ASSERT_FALSE(FontHasGlyph(symbol, ch)) << std::hex << ch;
        GlyphComposition out;
        EXPECT_TRUE(ComposeGlyph(symbol, ch, out)) << std::hex << ch;
        EXPECT_EQ(out.accent, ',');
        EXPECT_TRUE(symbol.IsComposedGlyph(ch)) << std::hex << ch;
        EXPECT_EQ(symbol.CharWidth(ch), symbol.CharWidth(FindComposeRow(ch)->base)) << std::hex << ch;
    }
}

TEST(GlyphCompose, AFontWithTheLetterDrawsItItself)
{
    const Font arial(2, 0, 20, 0);
    EXPECT_TRUE(arial.HasGlyph(0x010D));
    EXPECT_FALSE(arial.IsComposedGlyph(0x010D));
    EXPECT_FALSE(arial.IsFallbackGlyph(0x010D));
    EXPECT_FALSE(arial.IsMissingGlyph(0x010D));
    EXPECT_TRUE(arial.IsDrawableGlyph(0x010D));
}
