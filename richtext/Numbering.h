// RichNumberFormat: the numbering of a paragraph in up to eight levels (1, 1.1, 1.1.a, ...) with a
// text before and after the number. The counters are not part of it: whoever walks the paragraphs in
// order owns eight ints, restarts and advances them per numbered paragraph and formats the label.
#pragma once

#include "foundation/String.h"

namespace Jov {

struct RichNumberFormat {
    // levelStyle values: how a level shows its counter; 0 the level is not used, 7-255 nothing.
    enum {
        NUMBER_UNUSED = 0, NUMBER_DECIMAL = 1, NUMBER_FROM_ZERO = 2, NUMBER_LOWER_LETTER = 3,
        NUMBER_UPPER_LETTER = 4, NUMBER_LOWER_ROMAN = 5, NUMBER_UPPER_ROMAN = 6,
    };
    enum { LEVELS = 8 };

    String prefixText;
    String suffixText;
    bool   restartNumbering;
    byte   levelStyle[LEVELS];   // levels 1 to 8

    RichNumberFormat();

    // A prefix, a suffix or any level in use.
    bool IsNumbered() const;
    // The deepest level in use (1-8); 0 when only a prefix or suffix is set; -1 when not numbered.
    int  GetLevel() const;
};

// Any of the eleven fields differs.
bool operator!=(const RichNumberFormat& a, const RichNumberFormat& b);

void ClearNumberCounters(int counters[8]);
// With restartNumbering: the counter of the deepest used level becomes 0 (counter 1 when no level is
// used, unless it holds the int Null). So a restart followed by an advance counts from 1 again.
void RestartNumberCounters(int counters[8], const RichNumberFormat& f);
// The deepest used level counts one up and the deeper levels start again from 0; level 8 counts alone.
void AdvanceNumberCounters(int counters[8], const RichNumberFormat& f);
// prefixText, the used levels' counters as their styles show them joined by ".", suffixText.
String FormatNumberLabel(const int counters[8], const RichNumberFormat& f);

// Letters as list numbering counts them: 1 "a", 26 "z", 27 "aa", 28 "ab", 703 "aaa" (the core's
// FormatAlphabetic gives "ba" for 27). 0 and the int Null give the empty text, a negative n a "-"
// before the letters of -n.
String FormatNumberLetters(int n, bool upper);

}
