// The text core of Draw: runs of one font, characters the font lacks (replaced, from a fallback
// face, composed), rotated placement, advances given by the caller, and the 8-bit forms. Widths are
// measured through the fonts, never written as numbers.
#include "LogDraw.h"

#include "draw/FontMetrics.h"
#include "draw/GlyphCompose.h"
#include "foundation/Charset8.h"

using namespace Jov;
using JovTest::LogDraw;
using JovTest::TextCall;

namespace {

// The arguments are face, style, height and width; a width of 0 sets none.
const Font arial(2, 0, 20, 0);
const Font symbol(4, 0, 20, 0);
const int unassigned = 0x0FFF;   // in no face of the prefix
const int alef = 0x05D0;         // not in Liberation Sans; in the DejaVu faces

// Sums the advances up to the terminating zero, which is how the tests work out where the next run
// must start.
int Width(Font f, const wchar* text)
{
    int w = 0;
    for (; *text; text++)
        w += f.CharWidth(*text);
    return w;
}

// Compares position, text and font. Angle, ink and advances are left to the tests that care about
// them.
void ExpectCall(const TextCall& t, Point pos, const WString& text, Font font, const char* what)
{
    EXPECT_EQ(t.pos, pos) << what;
    EXPECT_TRUE(t.text == text) << what;
    EXPECT_EQ(t.font, font) << what;
}

}

TEST(DrawText, CharactersTheFontHasGoOutAsOneRun)
{
    LogDraw w;
    w.PutText(10, 20, L"abc", arial, Blue());
    ASSERT_EQ(w.texts.GetCount(), 1);
    ExpectCall(w.texts[0], Point(10, 20), L"abc", arial, "abc");
    EXPECT_EQ(w.texts[0].angle, 0);
    EXPECT_EQ(w.texts[0].ink, Blue());
    EXPECT_TRUE(w.texts[0].dx.IsEmpty());

    // n < 0: up to the terminating zero; the font is realised first.
    w.Clear();
    w.PutText(0, 0, L"xy", Font(), Black(), -1);
    ASSERT_EQ(w.texts.GetCount(), 1);
    // RealizeFont changes its argument in place, so a default font passed through it is what the
    // target must have received.
    Font realised;
    RealizeFont(realised);
    EXPECT_EQ(w.texts[0].font, realised);
    EXPECT_EQ(w.texts[0].text.GetLength(), 2);
}

TEST(DrawText, AMissingCharacterSplitsTheRunAndShowsAWhiteSquare)
{
    // A precondition on the installed faces: if the font had this character, the text would stay
    // one run and the counts below would mean nothing.
    ASSERT_TRUE(arial.IsMissingGlyph(unassigned));
    const wchar text[] = { 'a', 'b', wchar(unassigned), 'c', 'd', 0 };
    LogDraw w;
    w.PutText(10, 20, text, arial, Black());
    ASSERT_EQ(w.texts.GetCount(), 3);
    Font replacement(2, 0, 20, 0);
    wchar shown = replacement.HasGlyph(0x25A1) ? 0x25A1 : ' ';
    // The line above would accept a space instead; this check makes sure the square itself is
    // being tested.
    EXPECT_EQ(shown, 0x25A1) << "Liberation Sans has the white square";
    int ab = Width(arial, L"ab");
    ExpectCall(w.texts[0], Point(10, 20), L"ab", arial, "first run");
    ExpectCall(w.texts[1], Point(10 + ab, 20), WString(shown, 1), replacement, "replacement");
    // The second run starts after the width of the square in the replacement font, not after a
    // width of the missing character.
    ExpectCall(w.texts[2], Point(10 + ab + replacement.CharWidth(shown), 20), L"cd", arial, "second run");
}

TEST(DrawText, TheReplacementFontTakesThePixelHeightWithoutTheStyle)
{
    const Font boldItalic(3, Font::BOLD | Font::ITALIC, 17, 5);
    const wchar text[] = { wchar(unassigned), 0 };
    LogDraw w;
    w.PutText(0, 0, text, boldItalic, Black());
    ASSERT_EQ(w.texts.GetCount(), 1);
    // Of face 3, bold italic, height 17 and width 5, the height alone survives; face, style and
    // width are replaced.
    EXPECT_EQ(w.texts[0].font, Font(2, 0, 17, 0));
}

TEST(DrawText, AFallbackCharacterIsDrawnAloneOnTheSameBaseline)
{
    ASSERT_TRUE(arial.IsFallbackGlyph(alef));
    // For a fallback character the bearings don't hold bearings: leftBearing carries the face to
    // use and rightBearing the height. The next lines build the expected font from them.
    GlyphMetrics gm = GetGlyphMetrics(arial, alef);
    Font fallback = arial;
    fallback.face = word(gm.leftBearing);
    fallback.height = gm.rightBearing;
    const wchar text[] = { 'a', wchar(alef), 'b', 0 };
    LogDraw w;
    w.PutText(10, 20, text, arial, Black());
    ASSERT_EQ(w.texts.GetCount(), 3);
    int a = arial.CharWidth('a');
    ExpectCall(w.texts[0], Point(10, 20), L"a", arial, "before");
    // Positions are the top of the text, so the difference of the ascents lines up the baselines.
    // With ascents of 18 and 16, for example, the character starts at 22, and both baselines fall
    // on 38.
    ExpectCall(w.texts[1], Point(10 + a, 20 + arial.Ascent() - fallback.Ascent()), WString(alef, 1), fallback,
               "fallback");
    ExpectCall(w.texts[2], Point(10 + a + fallback.CharWidth(alef), 20), L"b", arial, "after");
}

TEST(DrawText, AComposedCharacterIsItsLetterWithTheAccentPlacedOverIt)
{
    const int cAcute = 0x0106;
    // The symbol font has no glyph of its own for this letter, C with an acute accent, so it is
    // drawn as two calls: the letter, then the accent.
    ASSERT_TRUE(symbol.IsComposedGlyph(cAcute));
    GlyphComposition c;
    ASSERT_TRUE(ComposeGlyph(symbol, cAcute, c));
    const wchar text[] = { 'A', wchar(cAcute), 'B', 0 };
    LogDraw w;
    w.PutText(10, 20, text, symbol, Black());
    ASSERT_EQ(w.texts.GetCount(), 4);
    int a = symbol.CharWidth('A');
    ExpectCall(w.texts[0], Point(10, 20), L"A", symbol, "before");
    ExpectCall(w.texts[1], Point(10 + a, 20), L"C", symbol, "letter");
    // The accent is placed relative to the letter's own origin, by the offset ComposeGlyph
    // returns, and in a font of its own.
    ExpectCall(w.texts[2], Point(10 + a + c.dx, 20 + c.dy), WString(c.accent, 1), c.accentFont, "accent");
    // The pen moves on by the width of C alone; the accent adds nothing.
    ExpectCall(w.texts[3], Point(10 + a + symbol.CharWidth('C'), 20), L"B", symbol, "after");
}

TEST(DrawText, RotatedTextGoesOutOneCharacterAtATimeAlongTheTurnedBaseline)
{
    const wchar* text = L"Hello";
    // Angles are in tenths of a degree: a quarter turn, 45 degrees, a full turn and -30 degrees. A
    // full turn is still treated as rotated, giving five calls that carry the angle 3600
    // unchanged.
    for (int angle : { 900, 450, 3600, -300 }) {
        LogDraw w;
        w.PutText(100, 200, angle, text, arial, Black());
        ASSERT_EQ(w.texts.GetCount(), 5) << angle;
        double s, c;
        TenthDegreeSinCos(angle, s, c);
        int pos = 0;
        for (int i = 0; i < 5; i++) {
            // Each position is worked out from the start and the unrotated distance so far, so
            // cutting to whole pixels doesn't add up along the text. The sine is subtracted
            // because y grows downwards.
            Point expected(int(100 + pos * c), int(200 - pos * s));
            ExpectCall(w.texts[i], expected, WString(text[i], 1), arial, "rotated");
            EXPECT_EQ(w.texts[i].angle, angle);
            pos += arial.CharWidth(text[i]);
        }
    }
    // A quarter turn: the second character straight above the first.
    LogDraw w;
    w.PutText(100, 200, 900, L"ab", arial, Black());
    EXPECT_EQ(w.texts[1].pos, Point(100, 200 - arial.CharWidth('a')));
}

TEST(DrawText, ARotatedFallbackCharacterTurnsItsBaselineShiftWithTheText)
{
    GlyphMetrics gm = GetGlyphMetrics(arial, alef);
    Font fallback = arial;
    fallback.face = word(gm.leftBearing);
    fallback.height = gm.rightBearing;
    int shift = arial.Ascent() - fallback.Ascent();
    // With equal ascents the shift would be 0, and the test could not tell a turned shift from an
    // unturned one.
    ASSERT_NE(shift, 0);
    const wchar text[] = { 'a', wchar(alef), 0 };
    LogDraw w;
    w.PutText(100, 200, 900, text, arial, Black());
    ASSERT_EQ(w.texts.GetCount(), 2);
    // At 90 degrees the baseline runs up and "down" points right.
    EXPECT_EQ(w.texts[1].pos, Point(100 + shift, 200 - arial.CharWidth('a')));
    EXPECT_EQ(w.texts[1].font, fallback);
}

TEST(DrawText, GivenAdvancesPlaceTheRunsAndTravelWithThem)
{
    const wchar text[] = { 'a', 'b', wchar(unassigned), 'c', 0 };
    const int dx[] = { 5, 6, 7, 8 };
    LogDraw w;
    // The advances add up to the positions: the second call starts at 10 + 5 + 6 = 21, and the
    // third at 21 + 7 = 28, whatever the font's own widths are.
    w.PutText(10, 20, text, arial, Black(), 4, dx);
    ASSERT_EQ(w.texts.GetCount(), 3);
    EXPECT_EQ(w.texts[0].pos, Point(10, 20));
    ASSERT_EQ(w.texts[0].dx.GetCount(), 2);
    EXPECT_EQ(w.texts[0].dx[1], 6);
    // A character drawn alone takes no advances of its own.
    EXPECT_EQ(w.texts[1].pos, Point(21, 20));
    EXPECT_TRUE(w.texts[1].dx.IsEmpty());
    EXPECT_EQ(w.texts[2].pos, Point(28, 20));
    // The last run gets the tail of the array that belongs to its characters: one entry, the 8 of
    // 'c'.
    ASSERT_EQ(w.texts[2].dx.GetCount(), 1);
    EXPECT_EQ(w.texts[2].dx[0], 8);
}

TEST(DrawText, ALongRunStaysOneCallAtThisLayer)
{
    // 70000 is more than a 16-bit count can hold.
    WString text('x', 70000);
    LogDraw w;
    w.PutText(0, 0, text, arial, Black());
    ASSERT_EQ(w.texts.GetCount(), 1);
    EXPECT_EQ(w.texts[0].text.GetLength(), 70000);
}

TEST(DrawText, EightBitTextIsConvertedForTheFontsFace)
{
    struct Case { const char* text; int charset; Font font; wchar expected; };
    // The first case turns two bytes into one character. In the last, a lone E9 is not valid
    // UTF-8, but the symbol font takes the byte as the character code whatever charset is named.
    const Case cases[] = {
        { "\xC3\xA9", CHARSET_UTF8, arial, 0x00E9 },                          // UTF-8
        { "\xE9", CharsetByName("windows-1252"), arial, 0x00E9 },
        { "\xE9", CHARSET_UTF8, symbol, 0x00E9 },                             // the symbol face widens bytes
    };
    for (const Case& c : cases) {
        LogDraw w;
        w.PutText(0, 0, c.text, byte(c.charset), c.font, Black());
        ASSERT_EQ(w.texts.GetCount(), 1) << c.text;
        EXPECT_EQ(w.texts[0].text[0], c.expected) << c.text;
    }
    LogDraw w;
    w.PutText(0, 0, 900, String("ab"), arial, Black());
    w.PutText(0, 0, "abc", arial, Black(), 2);
    // The rotated "ab" makes two calls, one per character, and "abc" cut to two characters makes
    // one, which is why index 2 below is the unrotated text.
    ASSERT_EQ(w.texts.GetCount(), 3);
    EXPECT_EQ(w.texts[2].text.GetLength(), 2);
}
