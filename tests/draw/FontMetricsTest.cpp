/*
 * Compares the cached font and glyph metrics with what GDI answers when asked directly. Selected
 * puts the cache's own handle into a private memory context, so both sides measure the same font;
 * each sample font then goes through the line metrics and through the first 512 characters. The
 * remaining tests cover the edges of the 16-bit storage: character codes that do not fit a 16-bit
 * key, and glyphs so wide that their advance has to be clamped.
 */
#include "draw/FontFace.h"
#include "draw/FontHandle.h"
#include "draw/FontMetrics.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// The cache's handle of a font selected into a memory context of the test's own, so that GDI can be
// asked directly about the very font the caches measured.
class Selected {
public:
    explicit Selected(Font f)
    {
        // The font is taken by value, so only the copy is realized. That fills in a face or height
        // of zero, as in the sample Font(), before the handle is asked for.
        RealizeFont(f);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, GetFontHandle(f, 0));
    }
    ~Selected()
    {
        // The handle belongs to the cache and is not deleted here. It has to be selected out
        // first, since GDI does not delete a font properly while a context still holds it.
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }

private:
    HDC     dc_;
    HGDIOBJ old_;
};

bool DirectHasGlyph(HDC dc, int ch)
{
    wchar c = wchar(ch);
    WORD index;
    // With this flag GDI writes 0xFFFF for a character the font lacks; without it the index of the
    // default glyph would come back and look like a hit.
    return GetGlyphIndicesW(dc, &c, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR && index != 0xFFFF;
}

const Font sampleFonts[] = {
    Font(2, 0, 13, 0), Font(1, Font::BOLD, 20, 0), Font(3, Font::ITALIC, 11, 0), Font(6, 0, 11, 0),
    Font(4, 0, 16, 0), Font(2, 0, 9, 12), Font(),
};

}

TEST(FontMetrics, EqualWhatGetTextMetricsGivesForTheSameFont)
{
    for (const Font& f : sampleFonts) {
        Selected s(f);
        TEXTMETRICA tm;
        ASSERT_TRUE(GetTextMetricsA(s.Dc(), &tm));
        const FontMetrics m = CachedFontMetrics(f);
        EXPECT_EQ(m.ascent, tm.tmAscent) << ToTextOf(f);
        EXPECT_EQ(m.descent, tm.tmDescent) << ToTextOf(f);
        EXPECT_EQ(m.externalLeading, tm.tmExternalLeading) << ToTextOf(f);
        EXPECT_EQ(m.internalLeading, tm.tmInternalLeading) << ToTextOf(f);
        EXPECT_EQ(m.cellHeight, tm.tmAscent + tm.tmDescent) << ToTextOf(f);
        EXPECT_EQ(m.lineHeight, tm.tmAscent + tm.tmDescent + tm.tmExternalLeading) << ToTextOf(f);
        EXPECT_EQ(m.overhang, tm.tmOverhang) << ToTextOf(f);
        EXPECT_EQ(m.averageWidth, tm.tmAveCharWidth) << ToTextOf(f);
        EXPECT_EQ(m.maxWidth, tm.tmMaxCharWidth) << ToTextOf(f);
        EXPECT_EQ(m.firstChar, tm.tmFirstChar) << ToTextOf(f);
        // Both ends count: a font running from 32 to 255 has 224 characters.
        EXPECT_EQ(m.charCount, tm.tmLastChar - tm.tmFirstChar + 1) << ToTextOf(f);
        EXPECT_EQ(m.defaultChar, tm.tmDefaultChar) << ToTextOf(f);
        // The GDI bit is named the wrong way round: TMPF_FIXED_PITCH set means a variable pitch,
        // hence the negation.
        EXPECT_EQ(m.fixedPitch, !(tm.tmPitchAndFamily & TMPF_FIXED_PITCH)) << ToTextOf(f);
        EXPECT_EQ(m.scalable, (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0) << ToTextOf(f);
        ABC o;
        ASSERT_TRUE(GetCharABCWidthsA(s.Dc(), 'o', 'o', &o));
        EXPECT_EQ(m.oLeftBearing, o.abcA) << ToTextOf(f);
        EXPECT_EQ(m.oRightBearing, o.abcC) << ToTextOf(f);

        EXPECT_EQ(f.Ascent(), m.ascent);
        EXPECT_EQ(f.Descent(), m.descent);
        EXPECT_EQ(f.InternalLeading(), m.internalLeading);
        EXPECT_EQ(f.CellHeight(), m.cellHeight);
        EXPECT_EQ(f.AverageWidth(), m.averageWidth);
    }
    EXPECT_TRUE(CachedFontMetrics(Font(3, 0, 12, 0)).fixedPitch);
    EXPECT_FALSE(CachedFontMetrics(Font(2, 0, 12, 0)).fixedPitch);
}

TEST(GlyphMetrics, EqualWhatGetCharABCWidthsGivesForTheSameFont)
{
    for (const Font& f : sampleFonts) {
        Selected s(f);
        // GetGlyphPageMetrics is given a realized font, while the methods of f below are called on
        // the font as it stands and must reach the same numbers.
        Font realized = f;
        RealizeFont(realized);
        // Two whole pages, each read at once on its first miss, then from the caches.
        for (int ch = 0; ch < 0x200; ch++) {
            ABC abc;
            ASSERT_TRUE(GetCharABCWidthsW(s.Dc(), ch, ch, &abc));
            GlyphMetrics page = GetGlyphPageMetrics(realized, ch);
            // GDI returns widths for a lacking character too, so they cannot tell whether it
            // exists. The page must hold the marker instead, and the widths are not compared.
            if (!DirectHasGlyph(s.Dc(), ch)) {
                EXPECT_EQ(page.advance, GLYPH_MARKER) << ToTextOf(f) << " " << ch;
                EXPECT_FALSE(f.HasGlyph(ch)) << ToTextOf(f) << " " << ch;
                continue;
            }
            // abcB is unsigned; the cast keeps the sum signed when a bearing is negative, as in -1
            // + 7 + 0 = 6.
            int advance = abc.abcA + int(abc.abcB) + abc.abcC;
            EXPECT_EQ(page.advance, advance) << ToTextOf(f) << " " << ch;
            EXPECT_EQ(page.leftBearing, abc.abcA) << ToTextOf(f) << " " << ch;
            EXPECT_EQ(page.rightBearing, abc.abcC) << ToTextOf(f) << " " << ch;
            EXPECT_TRUE(f.HasGlyph(ch));
            EXPECT_EQ(f.CharWidth(ch), advance) << ToTextOf(f) << " " << ch;
            EXPECT_EQ(f.LeftBearing(ch), abc.abcA) << ToTextOf(f) << " " << ch;
            EXPECT_EQ(f.RightBearing(ch), abc.abcC) << ToTextOf(f) << " " << ch;
        }
    }
}

TEST(GlyphMetrics, CharactersBeyondSixteenBitsAreNeverKeptInTheCaches)
{
    const Font f(2, 0, 15, 0);
    int question = f.CharWidth('?');
    int a = f.CharWidth('A');
    // Were the two widths equal, the checks below could not tell a mixed-up slot from the right
    // answer.
    ASSERT_NE(question, a);
    // 0x10041 shares the low 16 bits with 'A': a slot keyed by 16 bits would give one for the other.
    EXPECT_FALSE(f.HasGlyph(0x10041));
    EXPECT_EQ(f.CharWidth(0x10041), question);
    EXPECT_EQ(f.CharWidth('A'), a);
    EXPECT_TRUE(f.HasGlyph('A'));
    // Asked again after 'A' has been measured, when a slot filled by 'A' could be taken for this
    // character.
    EXPECT_EQ(f.CharWidth(0x10041), question);
    EXPECT_EQ(f.CharWidth(-1), question);
}

TEST(GlyphMetrics, VeryLargeFontsStayInSixteenBitsAndNeverLookMissing)
{
    const Font huge(2, 0, 32767, 32767);
    for (int ch : { 'W', 'M', 'i', ' ' }) {
        GlyphMetrics gm = GetGlyphMetrics(huge, ch);
        // The marker is a value of the advance field itself, so a clamped width must never come
        // out equal to it.
        EXPECT_NE(gm.advance, GLYPH_MARKER) << ch;
        EXPECT_TRUE(huge.HasGlyph(ch)) << ch;
        EXPECT_GE(huge.CharWidth(ch), 0) << ch;
        EXPECT_GE(gm.leftBearing, -32767) << ch;
        EXPECT_GE(gm.rightBearing, -32767) << ch;
    }
    EXPECT_EQ(huge.CharWidth('W'), 32767);   // clamped: wider than 16 bits hold
}
