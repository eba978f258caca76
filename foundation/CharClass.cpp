// Case mappings of 16-bit text, case-insensitive comparison, composition and the collations.
#include "CharClass.h"

#include "StringBuilder.h"

#include <cstring>

namespace Jov {

namespace {

// Maps, compares and sorts 16-bit text one unit at a time through the character table, so a
// mapping keeps the length of its text. The upper, lower and ASCII forms all run through MapUnits,
// while CapitalizeWords carries a word-start flag from unit to unit. Both collations share
// Collate, which walks two texts in step, returns at the first difference of class, number or
// plain letter, and holds back accent and case differences until the texts prove otherwise equal.
inline bool IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }

template <class F>
void MapUnits(wchar* dst, const wchar* src, int n, F map)
{
    // Each unit is read before the same position is written, so dst may equal src, as the in-place
    // forms need.
    for (int i = 0; i < n; i++)
        dst[i] = wchar(map(src[i]));
}

template <class F>
WString MapText(const WString& s, F map)
{
    int n = s.GetLength();
    WStringBuilder b(n);
    MapUnits(b.Begin(), s.Begin(), n, map);
    return WString(b);
}

// ToAscii is overloaded, so its bare name can't be deduced as a template argument; this wrapper
// settles on the code point form.
inline int AsciiOfUnit(int c) { return ToAscii(c); }

// 0 space, 1 other, 2 ASCII digit, 3 letter: the order of the first collation level.
inline int CollationClass(int c)
{
    if (c == ' ')
        return 0;
    if (IsAsciiDigit(c))
        return 2;
    return IsLetter(c) ? 3 : 1;
}

inline int Sign(int x) { return (x > 0) - (x < 0); }

bool IsChDigraph(const wchar* p, const wchar* end)
{
    return (*p == 'c' || *p == 'C') && p + 1 < end && (p[1] == 'h' || p[1] == 'H');
}

// The plain letters whose accented forms differ only at the second level in the "ch" collation.
bool IsSecondaryAccentLetter(int c)
{
    switch (c) {
    case 'A': case 'E': case 'I': case 'N': case 'O': case 'T': case 'U': case 'Y':
        return true;
    }
    return false;
}

}

// Finds the list of the mark, then the pair of the base. The result is 0 when the two don't
// compose, and also for a base or mark of 0, since 0 ends both tables.
int ComposeCharacter(int base, int mark)
{
    for (const ComposeList* l = ComposeLists; l->mark; l++) {
        if (l->mark != mark)
            continue;
        for (const word* p = l->pairs; *p; p += 2)
            if (*p == base)
                return p[1];
        return 0;
    }
    return 0;
}

void ToUpper(wchar* dst, const wchar* src, int n) { MapUnits(dst, src, n, [](int c) { return ToUpper(c); }); }
void ToUpper(wchar* buf, int n)                   { ToUpper(buf, buf, n); }
WString ToUpper(const WString& s)                 { return MapText(s, [](int c) { return ToUpper(c); }); }

void ToLower(wchar* dst, const wchar* src, int n) { MapUnits(dst, src, n, [](int c) { return ToLower(c); }); }
void ToLower(wchar* buf, int n)                   { ToLower(buf, buf, n); }
WString ToLower(const WString& s)                 { return MapText(s, [](int c) { return ToLower(c); }); }

void ToAscii(wchar* dst, const wchar* src, int n) { MapUnits(dst, src, n, AsciiOfUnit); }
void ToAscii(wchar* buf, int n)                   { ToAscii(buf, buf, n); }
WString ToAscii(const WString& s)                 { return MapText(s, AsciiOfUnit); }

WString CapitalizeWords(const wchar* s)
{
    WStringBuilder b;
    bool wordStart = true;
    for (; s && *s; s++) {
        int c = *s;
        b.Append(wordStart ? ToUpper(c) : ToLower(c));
        // A digit keeps a word going but punctuation ends it: "jean-paul" becomes "Jean-Paul",
        // while "2nd" stays "2nd".
        wordStart = !IsLetterOrDigit(c);
    }
    return WString(b);
}

WString CapitalizeWords(const WString& s)
{
    int n = s.GetLength();
    WStringBuilder b(n);
    bool wordStart = true;
    for (int i = 0; i < n; i++) {
        int c = s[i];
        b[i] = wchar(wordStart ? ToUpper(c) : ToLower(c));
        wordStart = !IsLetterOrDigit(c);
    }
    return WString(b);
}

static int CompareUnitsNoCase(const wchar* a, int an, const wchar* b, int bn)
{
    int n = an < bn ? an : bn;
    for (int i = 0; i < n; i++) {
        int x = ToUpper(a[i]);
        int y = ToUpper(b[i]);
        if (x != y)
            return x - y;
    }
    // The common part is equal here, so the shorter text comes first.
    return an < bn ? -1 : an > bn;
}

int CompareNoCase(const WString& a, const WString& b)
{
    return CompareUnitsNoCase(a.Begin(), a.GetLength(), b.Begin(), b.GetLength());
}

int CompareNoCase(const WString& a, const wchar* b)
{
    return CompareUnitsNoCase(a.Begin(), a.GetLength(), b, SafeStrLen(b));
}

int MemCompareNoCase(const void* a, const void* b, int n)
{
    // Without a charset, each byte is folded as the code point of the same value, U+0000 to
    // U+00FF.
    const byte* p = (const byte*)a;
    const byte* q = (const byte*)b;
    for (int i = 0; i < n; i++) {
        int x = ToUpper(p[i]);
        int y = ToUpper(q[i]);
        if (x != y)
            return x - y;
    }
    return 0;
}

bool MemoryEquals(const void* a, const void* b, int n, bool casesensitive)
{
    if (casesensitive)
        return memcmp(a, b, n) == 0;
    return MemCompareNoCase(a, b, n) == 0;
}

// Without leading zeros, the longer run is the larger number, and runs of equal length compare
// digit by digit. Nothing is converted to an integer, so long runs can't overflow. "12" beats "9"
// by length, and "007" equals "7". When the numbers differ, a and b stay where they were.
int CompareDigitRuns(const wchar*& a, const wchar*& b, const wchar* aend, const wchar* bend)
{
    const wchar* p = a;
    const wchar* q = b;
    while (p < aend && *p == '0')
        p++;
    while (q < bend && *q == '0')
        q++;
    const wchar* pe = p;
    const wchar* qe = q;
    while (pe < aend && IsAsciiDigit(*pe))
        pe++;
    while (qe < bend && IsAsciiDigit(*qe))
        qe++;
    if (pe - p != qe - q)
        return pe - p > qe - q ? 1 : -1;
    for (; p < pe; p++, q++)
        if (*p != *q)
            return *p > *q ? 1 : -1;
    a = pe;
    b = qe;
    return 0;
}

// Both collations; withCh selects the "ch" digraph and its letter step.
static int Collate(const wchar* a, int an, const wchar* b, int bn, bool withCh)
{
    const wchar* p = a;
    const wchar* q = b;
    const wchar* pend = a + an;
    const wchar* qend = b + bn;
    // s keeps the first accent difference and t the first case difference; later ones don't count.
    int s = 0;
    int t = 0;
    while (p < pend && q < qend) {
        int x = *p;
        int y = *q;
        int cx = CollationClass(x);
        int cy = CollationClass(y);
        if (cx != cy)
            return Sign(cx - cy);
        if (cx < 2) {
            // Spaces and other characters are ordered by unit value, which includes everything
            // from U+0800 up, as those are not letters here.
            if (x != y)
                return Sign(x - y);
            p++;
            q++;
            continue;
        }
        if (cx == 2) {
            int r = CompareDigitRuns(p, q, pend, qend);
            if (r)
                return r;
            continue;
        }
        if (!withCh) {
            int X = ToUpper(x);
            int Y = ToUpper(y);
            int ax = ToAscii(X);
            int ay = ToAscii(Y);
            if (ax != ay)
                return ax < ay ? -1 : 1;
            if (X != Y && s == 0)
                s = X - Y;
            // A lower case letter counts 1 and an upper case one 0, so "A" sorts before "a".
            if (x != y && t == 0)
                t = (x != X) - (y != Y);
            p++;
            q++;
            continue;
        }
        int X = ToUpper(x);
        int Y = ToUpper(y);
        int px = 1;
        int py = 1;
        if (IsChDigraph(p, pend)) {
            // 0xFFFF stands for the whole digraph. Setting both x and X to it drops the case, so
            // "ch", "Ch" and "CH" are equal.
            x = X = 0xFFFF;
            px = 2;
        }
        if (IsChDigraph(q, qend)) {
            y = Y = 0xFFFF;
            py = 2;
        }
        // The digraph shares the plain letter H, which puts it after G and before I; against a
        // real H, the larger X then places it behind.
        int ax = X == 0xFFFF ? 'H' : ToAscii(X);
        int ay = Y == 0xFFFF ? 'H' : ToAscii(Y);
        if (ax != ay)
            return ax < ay ? -1 : 1;
        if (X != Y) {
            // An accented letter outside the list is a letter of its own and decides at once:
            // every word starting with C sorts before one starting with U+010C, whatever follows.
            if (!IsSecondaryAccentLetter(ax))
                return X < Y ? -1 : 1;
            if (s == 0)
                s = X - Y;
        }
        else if (x != y && t == 0)
            t = (x != X) - (y != X);
        p += px;
        q += py;
    }
    // t is between -1 and 1, so the factor 4 lets any accent difference outweigh case.
    int r = 4 * s + t;
    if (r)
        return Sign(r);
    // Runs such as "007" and "7" compare equal in the loop, so the full lengths, here 3 and 1,
    // still order the texts.
    return Sign(an - bn);
}

int CollateText(const wchar* a, int an, const wchar* b, int bn)
{
    return Collate(a, an, b, bn, false);
}

int CollateWithChDigraph(const wchar* a, int an, const wchar* b, int bn)
{
    return Collate(a, an, b, bn, true);
}

// The letter is returned as it stands, without folding case or accent; null or a leading
// non-letter gives an empty text.
WString IndexLetter(const wchar* s)
{
    if (!s || !IsLetter(*s))
        return WString();
    return WString(s, 1);
}

WString IndexLetterWithChDigraph(const wchar* s)
{
    if (!s || !IsLetter(*s))
        return WString();
    wchar r[2] = { wchar(ToUpper(s[0])), 0 };
    int n = 1;
    if (IsLetter(s[1])) {
        r[1] = wchar(ToLower(s[1]));
        if (r[0] == 'C' && r[1] == 'h')
            n = 2;
    }
    int plain = ToAscii(r[0]);
    // Accents that Collate ranks second are dropped, so U+00C9 is indexed under "E", while U+010C
    // keeps its own entry.
    if (IsSecondaryAccentLetter(ToUpper(plain)))
        r[0] = wchar(plain);
    return WString(r, n);
}

}
