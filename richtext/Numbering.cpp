/*
 * Turns a paragraph's level styles and the caller's eight counters into a label. For a numbered
 * paragraph the restart comes first, then the advance, then the formatting, all on the same array.
 * With levels 1 and 2 decimal, counters 1, 2 advance to 1, 3 and the label reads "1.3" between
 * prefix and suffix.
 */
#include "Numbering.h"

#include "foundation/NumberFormat.h"

#include <climits>
#include <cstring>

namespace Jov {

RichNumberFormat::RichNumberFormat() : restartNumbering(false)
{
    memset(levelStyle, 0, sizeof(levelStyle));
}

bool RichNumberFormat::IsNumbered() const
{
    return GetLevel() >= 0;
}

int RichNumberFormat::GetLevel() const
{
    for (int i = LEVELS; i > 0; i--)
        if (levelStyle[i - 1])
            return i;
    return prefixText.IsEmpty() && suffixText.IsEmpty() ? -1 : 0;
}

bool operator!=(const RichNumberFormat& a, const RichNumberFormat& b)
{
    return a.prefixText != b.prefixText || a.suffixText != b.suffixText ||
           a.restartNumbering != b.restartNumbering ||
           memcmp(a.levelStyle, b.levelStyle, sizeof(a.levelStyle)) != 0;
}

namespace {

// The deepest used level among the first n, as an index (0-7); -1 when none is used.
int DeepestUsed(const RichNumberFormat& f, int n)
{
    for (int i = n - 1; i >= 0; i--)
        if (f.levelStyle[i])
            return i;
    return -1;
}

String FormatCounter(int style, int counter)
{
    switch (style) {
    case RichNumberFormat::NUMBER_DECIMAL:      return FormatInt(counter);
    // Shows one less than the counter, so 1 gives "0". The 64-bit subtraction keeps INT_MIN + 1
    // from becoming INT_MIN, the int Null.
    case RichNumberFormat::NUMBER_FROM_ZERO:    return counter == INT_MIN ? String() : FormatInt64(int64(counter) - 1);
    case RichNumberFormat::NUMBER_LOWER_LETTER: return FormatNumberLetters(counter, false);
    case RichNumberFormat::NUMBER_UPPER_LETTER: return FormatNumberLetters(counter, true);
    case RichNumberFormat::NUMBER_LOWER_ROMAN:  return FormatRoman(counter, false);
    case RichNumberFormat::NUMBER_UPPER_ROMAN:  return FormatRoman(counter, true);
    }
    return String();
}

}

void ClearNumberCounters(int counters[8])
{
    memset(counters, 0, 8 * sizeof(int));
}

void RestartNumberCounters(int counters[8], const RichNumberFormat& f)
{
    if (!f.restartNumbering)
        return;
    // Only this counter is reset: with level 2 deepest, 3, 5 becomes 3, 0 and the next advance
    // makes it 3, 1.
    int level = DeepestUsed(f, RichNumberFormat::LEVELS);
    if (level >= 0)
        counters[level] = 0;
    else if (counters[0] != INT_MIN)
        counters[0] = 0;
}

void AdvanceNumberCounters(int counters[8], const RichNumberFormat& f)
{
    const int last = RichNumberFormat::LEVELS - 1;
    // Level 8 has nothing deeper to clear, and the return leaves the other seven counters as they
    // are.
    if (f.levelStyle[last]) {
        counters[last]++;
        return;
    }
    int level = DeepestUsed(f, last);
    if (level < 0)
        return;
    counters[level]++;
    for (int i = level + 1; i < RichNumberFormat::LEVELS; i++)
        counters[i] = 0;
}

String FormatNumberLabel(const int counters[8], const RichNumberFormat& f)
{
    String t;
    for (int i = 0; i < RichNumberFormat::LEVELS; i++) {
        if (!f.levelStyle[i])
            continue;
        // Tests the text so far rather than the index, so unused or blank leading levels leave no
        // dot in front. A blank level in the middle still gets its dot: styles 1, 7, 1 with
        // counters 1, 2, 3 give "1..3".
        if (!t.IsEmpty())
            t << ".";
        t << FormatCounter(f.levelStyle[i], counters[i]);
    }
    return f.prefixText + t + f.suffixText;
}

String FormatNumberLetters(int n, bool upper)
{
    if (n == 0 || n == INT_MIN)
        return String();
    char buffer[16];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    // Bijective base 26: every position holds 1-26, so there is no zero digit.
    unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
    char a = upper ? 'A' : 'a';
    while (v) {
        // Shifts the digit from 1-26 to 0-25. For 28, v becomes 27 and gives "b", then v is 1,
        // becomes 0 and gives "a", so "ab".
        v--;
        *--p = char(a + v % 26);
        v /= 26;
    }
    if (n < 0)
        *--p = '-';
    return String(p, int(end - p));
}

}
