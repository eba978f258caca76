// Character classes, case mappings, case-insensitive comparison and the text collations, all read
// from one static table of U+0000-U+07FF built from Unicode 3.2. Unlike <cctype> and the locale
// functions these take code points (or a byte and the charset that gives it meaning), never depend
// on a locale, and treat every character from U+0800 up as caseless and not a letter.
#pragma once

#include "String.h"
#include "WString.h"

namespace Jov {

// Entry c: lower form (bits 0-10), upper form (11-21), plain ASCII letter (22-28), Lu (30), Ll (31).
extern const dword CharacterTable[2048];

// The composed characters of one combining mark: {base, composed} pairs ending with a 0 base.
struct ComposeList {
    word        mark;
    const word* pairs;
};
extern const ComposeList ComposeLists[];   // ends with a 0 mark

enum {
    CHAR_UPPER_LETTER = 1u << 30,
    CHAR_LOWER_LETTER = 1u << 31,
};

inline bool HasCharEntry(int c)    { return unsigned(c) < 2048; }
inline int  ToLower(int c)         { return HasCharEntry(c) ? int(CharacterTable[c] & 0x7FF) : c; }
inline int  ToUpper(int c)         { return HasCharEntry(c) ? int(CharacterTable[c] >> 11 & 0x7FF) : c; }
inline int  ToAscii(int c)         { return HasCharEntry(c) ? int(CharacterTable[c] >> 22 & 0x7F) : 0; }
inline bool IsLetter(int c)        { return HasCharEntry(c) && (CharacterTable[c] & (CHAR_UPPER_LETTER | CHAR_LOWER_LETTER)); }
inline bool IsAlpha(int c)         { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsAlNum(int c)         { return (c >= '0' && c <= '9') || IsAlpha(c); }
inline bool IsLetterOrDigit(int c) { return (c >= '0' && c <= '9') || IsLetter(c); }

int ComposeCharacter(int base, int mark);

// One byte in a charset (0 the default); in UTF-8 the argument is a code point.
int  ToUpper(int b, byte charset);
int  ToLower(int b, byte charset);
int  ToAscii(int b, byte charset);
bool IsUpper(int b, byte charset);
bool IsLower(int b, byte charset);
bool IsLetter(int b, byte charset);
int  ToUpperAscii(int b);

// Buffers of an 8-bit charset, 16-bit buffers, and texts; each in a copying and an in-place form.
void    ToUpper(char* dst, const char* src, int n, byte charset);
void    ToUpper(char* buf, int n, byte charset);
void    ToUpper(wchar* dst, const wchar* src, int n);
void    ToUpper(wchar* buf, int n);
String  ToUpper(const String& s, byte charset = 0);
String  ToUpper(const char* s, byte charset = 0);
WString ToUpper(const WString& s);

void    ToLower(char* dst, const char* src, int n, byte charset);
void    ToLower(char* buf, int n, byte charset);
void    ToLower(wchar* dst, const wchar* src, int n);
void    ToLower(wchar* buf, int n);
String  ToLower(const String& s, byte charset = 0);
String  ToLower(const char* s, byte charset = 0);
WString ToLower(const WString& s);

void    ToAscii(char* dst, const char* src, int n, byte charset);
void    ToAscii(char* buf, int n, byte charset);
void    ToAscii(wchar* dst, const wchar* src, int n);
void    ToAscii(wchar* buf, int n);
String  ToAscii(const String& s, byte charset = 0);
String  ToAscii(const char* s, byte charset = 0);
WString ToAscii(const WString& s);

// Upper case at the start of each word, lower case elsewhere; a word ends at any character that is
// neither an ASCII digit nor a letter.
WString CapitalizeWords(const wchar* s);
WString CapitalizeWords(const WString& s);
String  CapitalizeWords(const char* s, byte charset = 0);

// Negative, 0 or positive: the difference of the first upper forms that differ.
int  CompareNoCase(const WString& a, const WString& b);
int  CompareNoCase(const WString& a, const wchar* b);
int  CompareNoCase(const String& a, const String& b, byte charset = 0);
int  CompareNoCase(const String& a, const char* b, byte charset = 0);
int  MemCompareNoCase(const void* a, const void* b, int n);
bool MemoryEquals(const void* a, const void* b, int n, bool casesensitive);

// Collation: space, other characters, digit runs by value, letters by plain letter, then accent,
// then case, then length. The second form treats "ch" as a letter after h (language 117882).
int     CollateText(const wchar* a, int an, const wchar* b, int bn);
int     CollateWithChDigraph(const wchar* a, int an, const wchar* b, int bn);
WString IndexLetter(const wchar* s);
WString IndexLetterWithChDigraph(const wchar* s);
// Compares the numbers of two runs of ASCII digits; when equal, moves a and b past them.
int     CompareDigitRuns(const wchar*& a, const wchar*& b, const wchar* aend, const wchar* bend);

}
