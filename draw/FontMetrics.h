// What GDI says about a realized font, kept in fixed process-wide caches because text is measured on
// every paint: FontMetrics (the vertical and overall metrics of one font) and GlyphMetrics (advance and
// bearings of one character). A GlyphMetrics whose advance is GLYPH_MARKER describes a character the
// font lacks, and its bearing fields then say how it is drawn instead: composed from a letter and an
// accent, taken from a fallback face, or missing. The caches are used from the GUI thread only.
#pragma once

#include "Font.h"

namespace Jov {

struct FontMetrics {
    int  ascent;
    int  descent;
    int  externalLeading;
    int  internalLeading;
    int  cellHeight;       // ascent + descent
    int  lineHeight;       // ascent + descent + external leading
    int  overhang;
    int  averageWidth;
    int  maxWidth;
    int  firstChar;
    int  charCount;
    int  defaultChar;
    int  oLeftBearing;     // ABC a and c of the letter 'o', TrueType fonts only
    int  oRightBearing;
    byte fixedPitch;
    byte scalable;         // TrueType
};

enum : int { GLYPH_MARKER = -32768 };

struct GlyphMetrics {
    int16_t advance;        // a + b + c; GLYPH_MARKER for a character the font lacks
    int16_t leftBearing;    // ABC a; with the marker: -1 composed, -2 missing, else the fallback face
    int16_t rightBearing;   // ABC c; with the marker: the base letter, or the fallback pixel height

    bool IsComposed() const { return advance == GLYPH_MARKER && leftBearing == -1; }
    bool IsFallback() const { return advance == GLYPH_MARKER && leftBearing >= 0; }
    bool IsMissing() const  { return advance == GLYPH_MARKER && leftBearing == -2; }
};

#if !defined(_WIN64)
static_assert(sizeof(GlyphMetrics) == 6, "three 16-bit fields");
#endif

// One slot of the glyph caches.
struct GlyphCacheEntry {
    Font         font;
    GlyphMetrics metrics;
    word         ch;
};

// Read from GDI through the screen information context, no cache; all 0 when the font has no handle.
FontMetrics GetFontMetricsSys(Font font);
// The realized font's metrics from the 64-slot cache.
const FontMetrics& CachedFontMetrics(Font font);

// The realized font's glyph from the 512-slot front cache, filled from GetGlyphMetricsSys. Characters
// beyond 16 bits are never kept: they are looked up again each time.
GlyphMetrics    GetGlyphMetrics(Font font, int ch);
// The 4093-slot cache under the front one; a miss reads the page and, for a character the font lacks,
// decides composition, fallback or missing. hash is GlyphHash(font, ch).
GlyphCacheEntry GetGlyphMetricsSys(Font font, int ch, unsigned hash);
// The font's own metrics of the character, from the 31-page cache; a miss reads the 256 characters
// of its page at once. Characters beyond 16 bits are never present.
GlyphMetrics    GetGlyphPageMetrics(Font font, int ch);
// A fallback marker becomes the character's metrics in the fallback font; then a composed marker
// becomes the base letter's metrics in the font.
void            ReplacementGlyphMetrics(GlyphMetrics& gm, Font font, int ch);
// GetGlyphMetrics; a missing character takes the metrics of '?', then the replacements.
GlyphMetrics    GetGlyphMetricsResolved(Font font, int ch);
// Whether the face itself has the character; answered from the 4093-slot cache when its slot holds
// this font and character, else from the page cache, without filling the slot.
bool            FontHasGlyph(Font font, int ch);

// ((Font::Hash ^ 0xE2F62FF2) * 17) ^ ch: HashCombiner of the font's hash and the character.
unsigned GlyphHash(Font font, int ch);

}
