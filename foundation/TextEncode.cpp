// C literals, hexadecimal text, the printable encoding and the byte scrambler.
#include "TextEncode.h"
#include "StringBuilder.h"

#include <climits>
#include <cstring>

namespace Jov {

static const char lowerHexDigits[] = "0123456789abcdef";

// The escape letter of a byte, 0 when it has none.
static char CEscapeLetter(byte c)
{
    // Octal escapes could express these bytes too; QuoteAsCLiteral asks here first, so the short
    // form wins. The quote and the backslash must be escaped, or they would end the literal or
    // start an escape.
    switch (c) {
    case 7:    return 'a';
    case 8:    return 'b';
    case 9:    return 't';
    case 10:   return 'n';
    case 11:   return 'v';
    case 12:   return 'f';
    case 13:   return 'r';
    case '"':  return '"';
    case '\\': return '\\';
    }
    return 0;
}

String QuoteAsCLiteral(const char* begin, const char* end, int linemax, const char* lineprefix,
                       dword flags)
{
    StringBuilder b;
    b.Append('"');
    // The builder length from which the current line is measured. After a break it is set behind
    // the new opening quote, so lineprefix does not count towards linemax.
    int mark = 0;
    bool breakAllowed = false;
    for (const char* p = begin; p < end; p++) {
        // Checked before a byte is written, so an escape is never split between two lines and no
        // empty literal follows the last byte. With flags bit 0 a line may run well past linemax
        // until a space or line feed has been written.
        if (b.GetLength() - mark > linemax && (!(flags & 1) || breakAllowed)) {
            b.Append("\"\r\n");
            b.Append(lineprefix ? lineprefix : "");
            b.Append('"');
            mark = b.GetLength();
        }
        // Taken unsigned, so that bytes above 127 pass the range tests and shift into proper octal
        // digits: 255 gives 3, 7, 7.
        byte c = *p;
        if (char letter = CEscapeLetter(c)) {
            b.Append('\\');
            b.Append(letter);
        }
        else if (c < 32 || c == 255 || (c >= 127 && (flags & 2))) {
            // Always three digits, the most a C octal escape can take, so a digit that follows in
            // the text is not absorbed: byte 1 before '2' gives \0012.
            b.Append('\\');
            b.Append('0' + (c >> 6));
            b.Append('0' + ((c >> 3) & 7));
            b.Append('0' + (c & 7));
        }
        else
            b.Append(c);
        breakAllowed = c == 10 || c == ' ';
    }
    b.Append('"');
    return String(b);
}

String QuoteAsCLiteral(const char* s, int linemax, const char* lineprefix, dword flags)
{
    if (!s)
        s = "";
    return QuoteAsCLiteral(s, s + strlen(s), linemax, lineprefix, flags);
}

String QuoteAsCLiteral(const String& s, int linemax, const char* lineprefix, dword flags)
{
    // Passing the range keeps embedded zero bytes, which come out as \000.
    return QuoteAsCLiteral(s.Begin(), s.End(), linemax, lineprefix, flags);
}

String BytesToHex(const void* data, int n, int group, int sep)
{
    if (n <= 0)
        return String();
    // One separator precedes each group but the first: 5 bytes in groups of 2 need (5 - 1) / 2 =
    // 2, so the text is 10 + 2 = 12 characters.
    int separators = group >= 1 ? (n - 1) / group : 0;
    StringBuilder b;
    b.SetLength(2 * n + separators);
    char* q = b.Begin();
    const byte* p = static_cast<const byte*>(data);
    for (int i = 0; i < n; i++) {
        if (i && group >= 1 && i % group == 0)
            *q++ = char(sep);
        *q++ = lowerHexDigits[p[i] >> 4];
        *q++ = lowerHexDigits[p[i] & 15];
    }
    return String(b);
}

String BytesToHex(const String& data, int group)
{
    return BytesToHex(data.Begin(), data.GetLength(), group, ' ');
}

// The value of a hexadecimal digit of either case, -1 for any other character.
static int HexDigitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

String HexToBytes(const char* begin, const char* end)
{
    if (!begin || end <= begin)
        return String();
    StringBuilder b;
    // An upper bound, since a byte takes at least two characters; the length is cut to what was
    // written at the end.
    b.SetLength(int((end - begin) / 2));
    char* q = b.Begin();
    // The pending first digit of a pair; -1 means none, because 0 is a valid digit.
    int high = -1;
    for (const char* p = begin; p < end; p++) {
        int d = HexDigitValue(*p);
        // A skipped character leaves a pending digit in place, so "4 a" still gives the byte 0x4A.
        if (d < 0)
            continue;
        if (high < 0)
            high = d;
        else {
            *q++ = char(high << 4 | d);
            high = -1;
        }
    }
    b.SetLength(int(q - b.Begin()));
    return String(b);
}

dword ParseHex8(const char* s)
{
    dword v = 0;
    for (int i = 0; i < 8; i++) {
        int d = 0;
        // The pointer stops at the terminator, so the remaining rounds shift in zeros: "1F" gives
        // 0x1F000000. A character that is no digit still uses up its place.
        if (s && *s)
            d = HexDigitValue(*s++);
        v = v << 4 | (d < 0 ? 0 : d);
    }
    return v;
}

String EncodePrintable(const String& data)
{
    const byte* p = reinterpret_cast<const byte*>(data.Begin());
    int n = data.GetLength();
    char count[16];
    int countLength = 0;
    // Digits come out lowest first and are written back in reverse below. The test on countLength
    // makes a count of 0 yield one digit, so empty data encodes as "0:".
    for (unsigned m = n; countLength == 0 || m; m /= 10)
        count[countLength++] = char('0' + m % 10);
    StringBuilder b;
    b.SetLength(countLength + 1 + (n + 2) / 3 * 4);
    char* q = b.Begin();
    while (countLength)
        *q++ = count[--countLength];
    *q++ = ':';
    // Three bytes become four 6-bit values, each offset by 33: bytes 1, 2, 3 give 0, 16, 8, 3 and
    // so "!1)$". Bytes missing from the last group count as 0; the leading count tells the decoder
    // to drop them.
    for (int i = 0; i < n; i += 3) {
        int b0 = p[i];
        int b1 = i + 1 < n ? p[i + 1] : 0;
        int b2 = i + 2 < n ? p[i + 2] : 0;
        *q++ = char(33 + (b0 >> 2));
        *q++ = char(33 + ((b0 & 3) << 4 | b1 >> 4));
        *q++ = char(33 + ((b1 & 15) << 2 | b2 >> 6));
        *q++ = char(33 + (b2 & 63));
    }
    return String(b);
}

// The count is bounded while it is read: a long run of digits can neither wrap round to a small or
// negative count nor make the length check pass.
String DecodePrintable(const String& text)
{
    const char* p = text.Begin();
    const char* e = text.End();
    if (p == e || *p < '0' || *p > '9')
        return text;
    int64 n = 0;
    while (p < e && *p >= '0' && *p <= '9') {
        n = n * 10 + (*p++ - '0');
        if (n > INT_MAX)
            return text;
    }
    if (p == e || *p != ':')
        return text;
    p++;
    // Four characters are needed for each started group of three bytes, so the loop below can read
    // whole groups. Characters after the last group are ignored.
    if ((n + 2) / 3 * 4 > e - p)
        return text;
    StringBuilder b;
    b.SetLength(int(n));
    char* q = b.Begin();
    // left is the number of bytes still to be written; the last group may yield only one or two of
    // them, though four characters are consumed.
    for (int64 left = n; left > 0; left -= 3, p += 4) {
        int v0 = byte(p[0]) - 33;
        int v1 = byte(p[1]) - 33;
        int v2 = byte(p[2]) - 33;
        int v3 = byte(p[3]) - 33;
        *q++ = char(v0 << 2 | (v1 >> 4 & 3));
        if (left > 1)
            *q++ = char((v1 & 15) << 4 | (v2 >> 2 & 15));
        if (left > 2)
            *q++ = char((v2 & 3) << 6 | (v3 & 63));
    }
    return String(b);
}

// An 8-bit shift register: shifted left each byte, folded back with the feedback polynomial
// x^8 + x^4 + x^3 + x^2 + 1 when bit 8 comes out.
static const unsigned scrambleStartKey = 0xA7;
static const unsigned scrambleFeedback = 0x11D;

String ScrambleBytes(const char* begin, const char* end)
{
    if (!begin)
        return String();
    if (!end)
        end = begin + strlen(begin);
    if (end <= begin)
        return String();
    StringBuilder b;
    b.SetLength(int(end - begin));
    char* q = b.Begin();
    // The key restarts on every call, so a text scrambled whole must be unscrambled whole, not in
    // pieces.
    unsigned key = scrambleStartKey;
    for (const char* p = begin; p < end; p++) {
        *q++ = char(byte(*p) ^ key);
        // The key stays within 1 to 255: 0xA7 shifts to 0x14E and folds to 0x53. It cannot reach
        // 0, because a fold always sets bit 0.
        key <<= 1;
        if (key & 0x100)
            key ^= scrambleFeedback;
    }
    return String(b);
}

String ScrambleBytes(const String& s)
{
    // The end is passed explicitly, so zero bytes inside the text are scrambled as well.
    return ScrambleBytes(s.Begin(), s.End());
}

}
