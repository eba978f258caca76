// Composed glyphs: a character of Latin Extended-A (U+0100..U+017F) that the font lacks is drawn as its
// base letter with an accent placed over, under or after it. The placement is a pure function of the
// row, the two advances, the height, italic and fixed pitch (ComposeGlyphLayout), so that it can be
// checked without a font; ComposeGlyph measures through the glyph caches and calls it.
#pragma once

#include "Font.h"

namespace Jov {

struct GlyphComposition {
    int  baseLetter;
    int  dx;            // the accent's offset from the letter's origin
    int  dy;
    int  accent;        // the character drawn as the accent
    Font accentFont;
};

// false for every character outside U+0100..U+017F, for the rows without composition, and when the
// font lacks the base letter or the accent.
bool ComposeGlyph(Font font, int ch, GlyphComposition& out);

// One row of the table: the letter case (0 no composition, 1 capital, 2 small), the base letter and
// the accent, or one of the codes COMMA_AFTER and COMMA_AFTER_CAPITAL, drawn as a ',' after the letter.
struct ComposeRow {
    byte letterCase;
    char base;
    word accent;
};
enum { COMMA_AFTER = 1, COMMA_AFTER_CAPITAL = 2 };

// The row of ch; null outside U+0100..U+017F and for the rows without composition.
const ComposeRow* FindComposeRow(int ch);
// The character drawn as the accent: ',' for the comma codes, except that COMMA_AFTER becomes the caron
// U+02C7 in a fixed-pitch font (a comma after the letter would leave its cell).
int  ComposeDrawnAccent(const ComposeRow& row, bool fixedPitch);
// True when the accent is drawn in the font at 9/10 of its height (other accents over a capital).
bool ComposeUsesReducedAccent(const ComposeRow& row, bool fixedPitch);
// The composition of the row, given the base letter's advance and the drawn accent's advance in the
// font it is drawn in.
void ComposeGlyphLayout(const ComposeRow& row, int baseAdvance, int accentAdvance, Font font, bool fixedPitch,
                        GlyphComposition& out);

}
