// Text helpers: the access-key underline under the character a position or a key picks, multi-line
// text with lines, tab stops, control characters and the underlined key drawn alone, and text cut
// with an ellipsis. Positions and widths come from the font, never from literals.
#include "LogDraw.h"

#include "draw/LookVars.h"
#include "draw/TextHelpers.h"
#include "draw/TextMeasure.h"

using namespace Jov;
using JovTest::ColorText;
using JovTest::LogDraw;

namespace {

const Font arial(2, 0, 20, 0);

// Characters from 128 up become '?', so expected strings stay plain ASCII: the accented text in
// the access-key cases below reads "?_ t?".
std::string Narrow(const WString& s)
{
    std::string t;
    for (int i = 0; i < s.GetLength(); i++)
        t += char(s[i] < 128 ? s[i] : '?');
    return t;
}

// The text calls as "x,y:text", with "_" after an underlined one.
std::string Texts(const LogDraw& w)
{
    std::string s;
    for (const JovTest::TextCall& t : w.texts)
        s += (s.empty() ? "" : " ") + std::to_string(t.pos.x) + "," + std::to_string(t.pos.y) + ":" + Narrow(t.text) +
             (t.font.flags & Font::UNDERLINE ? "_" : "");
    return s;
}

// With n given, only the first n characters count, which yields the offset of character n:
// Width(text, 5) on "Save As" is the width of "Save ", where the 'A' begins. The default of -1
// measures the whole text.
int Width(const wchar* s, int n = -1)
{
    return MeasureText(s, arial, n).cx;
}

// The one Rect line of a log, or "" when there is none.
std::string RectLine(const LogDraw& w)
{
    std::string found;
    for (const String& line : w.log)
        if (line.StartsWith("Rect"))
            found = line.Begin();
    return found;
}

}

TEST(DrawTextWithAccessKey, UnderlinesTheCharacterAPositionOrAKeyPicks)
{
    const WString text = L"Save As";
    struct Case { dword key; int index; const char* why; };
    // The high 16 bits of a key hold a position counted from 1, the low bits a letter. So 7 << 16
    // picks index 6, the last of seven characters, while position 8 is past the end and the 'A'
    // beside it decides, giving index 5. For 'a' the upper-case 'A' at 5 wins over the earlier 'a'
    // at 1; 'V' has no upper-case match and lands on the 'v' at 2. An index of -1 means no
    // underline.
    const Case cases[] = {
        { 1 << 16, 0, "the first position" },
        { 7 << 16, 6, "a position equal to the length: the last character" },
        { (8 << 16) | 'A', 5, "a position past the end falls back to the key" },
        { 'a', 5, "the upper-case form of the key first" },
        { 'V', 2, "then the lower-case form" },
        { 'Z', -1, "a key the text lacks" },
        { 0, -1, "no key" },
    };
    for (const Case& c : cases) {
        for (bool menu : { false, true }) {
            LogDraw w;
            DrawTextWithAccessKey(w, 10, 20, "Save As", arial, Black(), c.key, menu);
            // The underline must not split the text here, and the next check reads texts[0], so a
            // wrong count ends the test.
            ASSERT_EQ(w.texts.GetCount(), 1) << c.why;
            EXPECT_EQ(Narrow(w.texts[0].text), "Save As");
            if (c.index < 0) {
                EXPECT_EQ(RectLine(w), "") << c.why;
                continue;
            }
            String want;
            // The underline is a rectangle one pixel high, one pixel below the baseline (top +
            // ascent + 1). It starts after the width of the characters before the picked one and
            // is as wide as that character. Only its colour depends on the menu flag.
            want << "Rect " << 10 + Width(text, c.index) << " " << 20 + arial.Ascent() + 1 << " "
                 << arial.CharWidth(text[c.index]) << " 1 " << ColorText(menu ? LookMenuMark() : LookMark());
            EXPECT_EQ(RectLine(w), want.Begin()) << c.why << (menu ? " (menu)" : "");
        }
    }
}

TEST(DrawMultiLineText, PutsLinesOneCellApartAndTabsOnStopsOfTwoCells)
{
    const int cell = arial.CellHeight();
    const int tab = 2 * cell;
    struct Case { const wchar* text; std::string expected; };
    // Tab stops count from the left edge of the text, x = 5, not from zero: a tab after "a" puts
    // "b" at 5 + tab, a second one at 5 + 2 * tab. Empty runs and empty lines make no text call
    // but still move the position, so "\n\nz" draws only "z", two cells down. The literal with
    // \x1F is split because 'b' is a hex digit and would join the escape.
    const Case cases[] = {
        { L"ab\ncd\n", "5,7:ab 5," + std::to_string(7 + cell) + ":cd" },
        { L"a\tb", "5,7:a " + std::to_string(5 + tab) + ",7:b" },
        { L"\tb", std::to_string(5 + tab) + ",7:b" },
        { L"a\t\tb", "5,7:a " + std::to_string(5 + 2 * tab) + ",7:b" },
        // Control characters take no room and split the run.
        { L"a\x01\x1F" L"b", "5,7:a " + std::to_string(5 + Width(L"a")) + ",7:b" },
        { L"", "" },
        { L"\n\nz", "5," + std::to_string(7 + 2 * cell) + ":z" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        DrawMultiLineText(w, 5, 7, 1000, c.text, arial, Black(), 0);
        EXPECT_EQ(Texts(w), c.expected) << Narrow(c.text);
    }
}

TEST(DrawMultiLineText, DrawsTheAccessKeyAloneAndUnderlinedOnce)
{
    struct Case { const wchar* text; dword key; const char* pieces; };
    // A run ends at a tab as well as at a line end, and a position counts within the run. With
    // position 2, "Sis" has 'i' there and is passed over, then "as" has its 's' there; with
    // position 3 the last 's' of "Sis" matches first. Position 9 finds nothing and, unlike in
    // DrawTextWithAccessKey, does not fall back to the letter alone.
    const Case cases[] = {
        // Without a position, the first 'S' or 's' of the first run that has one.
        { L"Ask\nsave", 'S', "A s_ k save" },
        { L"no key", 'Q', "no key" },
        { L"Ssss", 'S', "S_ sss" },
        // With one, the character must also be that one of its run.
        { L"Sis\tas", (2 << 16) | 'S', "Sis a s_" },
        { L"Sis\tas", (3 << 16) | 'S', "Si s_ as" },
        { L"Sis", (9 << 16) | 'S', "Sis" },
        // Plain letters: an accented letter matches its base letter.
        { L"\u00e9t\u00e9", 'E', "?_ t?" },
        { L"x", 0, "x" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        DrawMultiLineText(w, 0, 0, 0, c.text, arial, Black(), c.key);
        // Pieces are joined in drawing order with "_" after an underlined one, leaving positions
        // to the other tests.
        std::string pieces;
        for (const JovTest::TextCall& t : w.texts)
            pieces += (pieces.empty() ? "" : " ") + Narrow(t.text) + (t.font.flags & Font::UNDERLINE ? "_" : "");
        EXPECT_EQ(pieces, c.pieces) << Narrow(c.text);
    }
}

// If characters with no plain letter were reduced to 0, they would compare equal to an absent key,
// so zero has to be ruled out before any comparison.
TEST(DrawMultiLineText, AKeyOfZeroMatchesNoCharacterEvenOneWithoutAPlainLetter)
{
    LogDraw w;
    DrawMultiLineText(w, 0, 0, 0, L"x\u4e2d\u0416", arial, Black(), 0);
    // Without a text call the loop below would pass having checked nothing.
    ASSERT_FALSE(w.texts.IsEmpty());
    for (const JovTest::TextCall& t : w.texts)
        EXPECT_FALSE(t.font.flags & Font::UNDERLINE) << Narrow(t.text);
}

TEST(DrawMultiLineText, SplitRunsFollowEachOtherAtTheirMeasuredWidths)
{
    LogDraw w;
    DrawMultiLineText(w, 3, 0, 0, L"Ask", arial, Blue(), 'S');
    // The key's piece is measured in the font it is drawn with, underline flag included, because
    // the piece after it starts at that width.
    Font underlined = arial;
    underlined.flags |= Font::UNDERLINE;
    int a = Width(L"A");
    std::string expected = "3,0:A " + std::to_string(3 + a) + ",0:s_ " +
                           std::to_string(3 + a + MeasureText(L"s", underlined).cx) + ",0:k";
    EXPECT_EQ(Texts(w), expected);
    // Each of the pieces must keep the ink given for the whole text.
    for (const JovTest::TextCall& t : w.texts)
        EXPECT_EQ(t.ink, Blue());
}

TEST(PutTextWithEllipsis, CutsTheTextToLeaveRoomForTheEllipsis)
{
    const int wide = arial.CharWidth('W');
    const int dots = 3 * arial.CharWidth('.');
    struct Case { int cx; int n; const char* expected; const char* why; };
    // The dots take their room first: with 2 * wide + dots, exactly two letters remain; one pixel
    // less leaves 2 * wide - 1, enough for one. At least one letter is drawn even when the width
    // is zero or negative. With n = 2 only "WW" is measured, which fits in 3 * wide, so the
    // letters left out by n bring no dots.
    const Case cases[] = {
        { 4 * wide, -1, "WWWW", "the text fits exactly" },
        { 1000, -1, "WWWW", "the text fits" },
        { 2 * wide + dots, -1, "WW ...", "two characters and the dots fit" },
        { 2 * wide + dots - 1, -1, "W ...", "one character and the dots fit" },
        { 0, -1, "W ...", "nothing fits: one character stays" },
        { -5, -1, "W ...", "a negative width" },
        { 3 * wide, 2, "WW", "n characters of a longer text" },
    };
    for (const Case& c : cases) {
        // The 8-bit and the wide overload must cut at the same place.
        for (bool narrow : { false, true }) {
            LogDraw w;
            if (narrow)
                PutTextWithEllipsis(w, 4, 6, c.cx, "WWWW", "...", arial, Black(), c.n);
            else
                PutTextWithEllipsis(w, 4, 6, c.cx, L"WWWW", "...", arial, Black(), c.n);
            std::string got;
            for (const JovTest::TextCall& t : w.texts)
                got += (got.empty() ? "" : " ") + Narrow(t.text);
            EXPECT_EQ(got, c.expected) << c.why << (narrow ? " (8-bit)" : "");
            // A second text call exists only when the text was cut. The dots must then start where
            // the kept letters end, on the same y.
            if (w.texts.GetCount() == 2) {
                EXPECT_EQ(w.texts[1].pos.x, 4 + Width(L"WWWW", w.texts[0].text.GetLength())) << c.why;
                EXPECT_EQ(w.texts[1].pos.y, 6);
            }
        }
    }
}

TEST(PutTextWithEllipsis, DrawsNothingForAnEmptyOrMissingText)
{
    LogDraw w;
    PutTextWithEllipsis(w, 0, 0, 10, L"", "...", arial, Black());
    // The casts choose the overload, since a bare nullptr would fit both pointer types.
    PutTextWithEllipsis(w, 0, 0, 10, static_cast<const wchar*>(nullptr), "...", arial, Black());
    PutTextWithEllipsis(w, 0, 0, 10, static_cast<const char*>(nullptr), "...", arial, Black());
    EXPECT_EQ(w.Joined(), "");
}
