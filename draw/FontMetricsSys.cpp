// Font and glyph metrics read from GDI: the selected handle on the screen information context.
#include "FontHandle.h"
#include "FontInternal.h"
#include "ScreenContext.h"

#include "foundation/CharClass.h"

#include <cstring>

namespace Jov {

namespace {

typedef DWORD (WINAPI *GetGlyphIndicesFn)(HDC, LPCWSTR, int, LPWORD, DWORD);

// Looked up by name: older systems lack the function, and then every character counts as present.
GetGlyphIndicesFn GlyphIndicesFunction()
{
    static GetGlyphIndicesFn fn = [] {
        HMODULE gdi = LoadLibraryA("gdi32");
        return gdi ? (GetGlyphIndicesFn)(void*)GetProcAddress(gdi, "GetGlyphIndicesW") : nullptr;
    }();
    return fn;
}

// The fields are 16 bits and GLYPH_MARKER marks a missing character, so a very large font's values
// stop at 32767 either way.
int16_t ClampMetric(int v)
{
    return int16_t(v < -32767 ? -32767 : v > 32767 ? 32767 : v);
}

void SetMetrics(GlyphMetrics& gm, int advance, int left, int right)
{
    gm.advance = ClampMetric(advance);
    gm.leftBearing = ClampMetric(left);
    gm.rightBearing = ClampMetric(right);
}

// Fonts without ABC widths (raster fonts): plain widths less the overhang, and the bearings of the
// ANSI table, where it has the character's plain letter.
void ReadWidthsOnly(HDC ic, Font font, UINT first, GlyphMetrics* metrics)
{
    ABC abc[GLYPH_PAGE_SIZE];
    bool ansi = GetCharABCWidthsA(ic, first, first + GLYPH_PAGE_SIZE - 1, abc);
    INT widths[GLYPH_PAGE_SIZE] = {};
    GetCharWidthW(ic, first, first + GLYPH_PAGE_SIZE - 1, widths);
    int overhang = GetFontMetricsSys(font).overhang;
    for (int i = 0; i < GLYPH_PAGE_SIZE; i++) {
        int letter = ToAscii(int(first) + i) - int(first);
        bool bearings = ansi && letter >= 0 && letter < GLYPH_PAGE_SIZE;
        SetMetrics(metrics[i], widths[i] - overhang, bearings ? abc[letter].abcA : 0,
                   bearings ? abc[letter].abcC : 0);
    }
}

void MarkMissingGlyphs(HDC ic, UINT first, GlyphMetrics* metrics)
{
    GetGlyphIndicesFn glyphIndices = GlyphIndicesFunction();
    if (!glyphIndices)
        return;
    wchar chars[GLYPH_PAGE_SIZE];
    WORD indices[GLYPH_PAGE_SIZE];
    for (int i = 0; i < GLYPH_PAGE_SIZE; i++)
        chars[i] = wchar(first + i);
    if (glyphIndices(ic, chars, GLYPH_PAGE_SIZE, indices, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return;
    for (int i = 0; i < GLYPH_PAGE_SIZE; i++)
        if (indices[i] == 0xFFFF)
            metrics[i] = GlyphMetrics{ GLYPH_MARKER, 0, 0 };
}

}

FontMetrics GetFontMetricsSys(Font font)
{
    FontMetrics m;
    memset(&m, 0, sizeof(m));
    HFONT handle = GetFontHandle(font, 0);
    if (!handle)
        return m;
    HDC ic = ScreenIC();
    HGDIOBJ old = SelectObject(ic, handle);
    TEXTMETRICA tm;
    if (GetTextMetricsA(ic, &tm)) {
        m.ascent = tm.tmAscent;
        m.descent = tm.tmDescent;
        m.externalLeading = tm.tmExternalLeading;
        m.internalLeading = tm.tmInternalLeading;
        m.cellHeight = m.ascent + m.descent;
        m.lineHeight = m.cellHeight + m.externalLeading;
        m.overhang = tm.tmOverhang;
        m.averageWidth = tm.tmAveCharWidth;
        m.maxWidth = tm.tmMaxCharWidth;
        m.firstChar = tm.tmFirstChar;
        m.charCount = tm.tmLastChar - tm.tmFirstChar + 1;
        m.defaultChar = tm.tmDefaultChar;
        // The bit is named for the opposite: set means a variable pitch.
        m.fixedPitch = !(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);
        m.scalable = (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
        ABC o;
        if (m.scalable && GetCharABCWidthsA(ic, 'o', 'o', &o)) {
            m.oLeftBearing = o.abcA;
            m.oRightBearing = o.abcC;
        }
    }
    SelectObject(ic, old);
    return m;
}

void ReadGlyphPage(Font font, int page, GlyphMetrics* metrics)
{
    memset(metrics, 0, GLYPH_PAGE_SIZE * sizeof(GlyphMetrics));
    // GDI takes 16-bit characters: a page beyond them has no character the font could show.
    if (page < 0 || page > 0xFF) {
        for (int i = 0; i < GLYPH_PAGE_SIZE; i++)
            metrics[i] = GlyphMetrics{ GLYPH_MARKER, 0, 0 };
        return;
    }
    HFONT handle = GetFontHandle(font, 0);
    if (!handle)
        return;
    HDC ic = ScreenIC();
    HGDIOBJ old = SelectObject(ic, handle);
    UINT first = UINT(page) * GLYPH_PAGE_SIZE;
    ABC abc[GLYPH_PAGE_SIZE];
    if (GetCharABCWidthsW(ic, first, first + GLYPH_PAGE_SIZE - 1, abc))
        for (int i = 0; i < GLYPH_PAGE_SIZE; i++)
            SetMetrics(metrics[i], abc[i].abcA + int(abc[i].abcB) + abc[i].abcC, abc[i].abcA, abc[i].abcC);
    else
        ReadWidthsOnly(ic, font, first, metrics);
    MarkMissingGlyphs(ic, first, metrics);
    SelectObject(ic, old);
}

}
