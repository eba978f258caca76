// The character filters and the text filtering built on them.
#include "CharFilter.h"
#include "CharClass.h"
#include "StringBuilder.h"

namespace Jov {

int AsciiLetterFilter(int c)
{
    return IsAlpha(c) ? c : 0;
}

int DigitFilter(int c)
{
    return c >= '0' && c <= '9' ? c : 0;
}

int IntegerFilter(int c)
{
    return c == '+' || c == '-' ? c : DigitFilter(c);
}

int RealNumberFilter(int c)
{
    // The comma and the lower-case e are replaced rather than rejected, so FilterText turns
    // "1,5e-3" into "1.5E-3". Signs and digits are left to IntegerFilter, and nothing here checks
    // their order or number.
    if (c == ',')
        return '.';
    if (c == 'e')
        return 'E';
    return c == '.' || c == 'E' ? c : IntegerFilter(c);
}

int Latin1Filter(int c)
{
    return c >= 32 && c <= 255 ? c : 0;
}

int PrintableAsciiFilter(int c)
{
    return c >= 32 && c <= 127 ? c : 0;
}

int BmpFilter(int c)
{
    return c >= 32 && c <= 0xFFFF ? c : 0;
}

int TextCharFilter(int c)
{
    return c >= 32 && c <= 0xFFFF ? c : 0;
}

// Only the control characters below 32 are rejected; testing the low 8 bits alone would also reject
// letters such as U+0100-U+011F and Cyrillic A-P.
int NoControlFilter(int c)
{
    return c >= 32 ? c : 0;
}

static bool IsWhitespaceChar(int c)
{
    // Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return; the no-break
    // space U+00A0 does not count.
    return (c >= 9 && c <= 13) || c == 32;
}

int WhitespaceFilter(int c)
{
    return IsWhitespaceChar(c) ? c : 0;
}

int NonWhitespaceFilter(int c)
{
    return IsWhitespaceChar(c) ? 0 : c;
}

int LineBreakFilter(int c)
{
    return c == 13 || c == 10 ? c : 0;
}

int NoLineBreakFilter(int c)
{
    return c == 13 || c == 10 ? 0 : c;
}

int LowerCaseFilter(int c)
{
    return IsAlpha(c) ? ToLower(c) : 0;
}

int UpperCaseFilter(int c)
{
    return IsAlpha(c) ? ToUpper(c) : 0;
}

int LowerAlnumFilter(int c)
{
    // Capitals are folded first because the last line returns c unchanged.
    if (c >= 'A' && c <= 'Z')
        return ToLower(c);
    return IsAlNum(c) ? c : 0;
}

int UnmappableToUnderscore(int c)
{
    return c == 31 ? '_' : c;
}

bool IsWordChar(int c)
{
    return IsLetterOrDigit(c) || c == '_';
}

String FilterText(const char* s, CharFilter filter)
{
    StringBuilder b;
    // A null s gives an empty text. The byte cast keeps codes from 0x80 up positive: as a signed
    // char, 0xE9 would reach the filter as -23 and fail a test such as c >= 32.
    if (s)
        for (; *s; s++)
            if (int c = filter((byte)*s))
                b.Append(c);
    return String(b);
}

WString FilterText(const wchar* s, CharFilter filter)
{
    WStringBuilder b;
    // The filter sees one 16-bit unit at a time, so the two halves of a surrogate pair are judged
    // separately.
    if (s)
        for (; *s; s++)
            if (int c = filter((word)*s))
                b.Append(c);
    return WString(b);
}

String FilterTextWhile(const char* s, CharFilter filter)
{
    StringBuilder b;
    if (s)
        for (; *s; s++) {
            int c = filter((byte)*s);
            // Where FilterText would skip the character, the text ends: "12a3" through DigitFilter
            // gives "12", not "123".
            if (!c)
                break;
            b.Append(c);
        }
    return String(b);
}

WString FilterTextWhile(const wchar* s, CharFilter filter)
{
    WStringBuilder b;
    if (s)
        for (; *s; s++) {
            int c = filter((word)*s);
            if (!c)
                break;
            b.Append(c);
        }
    return WString(b);
}

}
