// Case mappings, letter tests and comparison of bytes and texts in a charset (UTF-8 or 8-bit).
#include "CharClass.h"

#include "CharsetInternal.h"
#include "StringBuilder.h"
#include "Utf8.h"

#include <cstring>

namespace Jov {

namespace {

// Applies the case and ASCII mappings to text held as bytes. A byte of an 8-bit charset is decoded
// to a code point, mapped there and encoded again, while UTF-8 texts are rewritten in one pass by
// MapUtf8. The text functions resolve the charset and then choose between these two ways; the
// buffer functions go straight to MapBytes, so they work on 8-bit charsets and keep the byte
// count. Comparison folds decoded characters without encoding them back, and CapitalizeWords goes
// through 16-bit text.
enum MapKind { MAP_UPPER, MAP_LOWER, MAP_ASCII };

inline int MapChar(int c, MapKind kind)
{
    switch (kind) {
    case MAP_UPPER: return ToUpper(c);
    case MAP_LOWER: return ToLower(c);
    default:        return ToAscii(c);
    }
}

inline int MapByte(int b, byte charset, MapKind kind)
{
    charset = ResolveCharset(charset);
    if (charset == CHARSET_UTF8)
        return MapChar(b, kind);
    // The mask lets a byte from a signed char, which may be negative, reach the table as 0 to 255;
    // the UTF-8 branch above takes a full code point and must not mask it.
    CharsetTable& t = GetCharsetTable(charset);
    return t.Encode(MapChar(t.Decode(b & 0xFF), kind));
}

inline dword ByteFlags(int b, byte charset)
{
    charset = ResolveCharset(charset);
    int c = charset == CHARSET_UTF8 ? b : GetCharsetTable(charset).Decode(b & 0xFF);
    // A code point beyond the table has no flags, so it is neither upper case, lower case nor a
    // letter.
    return HasCharEntry(c) ? CharacterTable[c] : 0;
}

void MapBytes(char* dst, const char* src, int n, byte charset, MapKind kind)
{
    // The charset is used as given, without ResolveCharset. One byte is written for each byte
    // read, so dst may be src.
    CharsetTable& t = GetCharsetTable(charset);
    for (int i = 0; i < n; i++)
        dst[i] = char(t.Encode(MapChar(t.Decode((byte)src[i]), kind)));
}

inline bool IsContinuation(int c) { return (c & 0xC0) == 0x80; }

// What FromUtf8, a per-unit mapping and ToUtf8 give, in one pass. The decoder's windows are followed
// exactly: units below U+0800 come only from well-formed two-byte sequences (and ASCII); everything
// else (three-byte units, raw-byte escapes) is kept byte for byte, or turned into one 0 byte per unit
// for the ASCII mapping. No mapping lengthens a character, so the input length bounds the output.
template <MapKind kind>
String MapUtf8(const char* s, int n)
{
    const byte* p = (const byte*)s;
    const byte* end = p + n;
    StringBuilder b(n);
    char* out = b.Begin();
    while (p < end) {
        int c = *p;
        if (c < 0x80) {
            *out++ = char(MapChar(c, kind));
            p++;
            continue;
        }
        // Leads C0 and C1 are left out because they could only encode ASCII in overlong form.
        // Bytes C3 A9 give U+00E9, whose upper form U+00C9 is written as C3 89.
        if (c >= 0xC2 && c <= 0xDF && end - p >= 2 && IsContinuation(p[1])) {
            int m = MapChar((c & 0x1F) << 6 | (p[1] & 0x3F), kind);
            // A two-byte character can map to ASCII, as U+0131 does to "I", and then shrinks to
            // one byte. Mapped values stay below U+0800, so two bytes are enough otherwise.
            if (m < 0x80)
                *out++ = char(m);
            else {
                *out++ = char(0xC0 | m >> 6);
                *out++ = char(0x80 | (m & 0x3F));
            }
            p += 2;
            continue;
        }
        // len is the number of input bytes taken and units the number of 16-bit units they decode
        // to. A lone continuation byte or a lead from F0 up counts as one of each.
        int len = 1;
        int units = 1;
        if (c >= 0xC2 && c <= 0xDF)
            len = units = end - p >= 2 ? 2 : 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = end - p >= 3 ? 3 : int(end - p);
            // A broken or cut-off sequence gives one unit per byte, a well-formed one a single
            // unit. For the ASCII mapping, E2 82 AC therefore becomes one 0 byte, but E2 41 42
            // becomes three.
            units = len;
            if (len == 3 && IsContinuation(p[1]) && IsContinuation(p[2])) {
                int u = (c & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
                if (u >= 0x800 && !IsRawByteEscape(u))
                    units = 1;
            }
        }
        if (kind == MAP_ASCII) {
            memset(out, 0, units);
            out += units;
        }
        else {
            // Characters from U+0800 up have no case here, so copying the bytes equals mapping
            // them, and malformed input survives unchanged.
            memcpy(out, p, len);
            out += len;
        }
        p += len;
    }
    int length = int(out - b.Begin());
    // The builder starts with n characters and needs cutting only when some character shrank.
    if (length != n)
        b.SetLength(length);
    return String(b);
}

String MapText(const char* s, int n, byte charset, MapKind kind)
{
    // Resolving comes first because 0 means the default charset, which may turn out to be UTF-8.
    charset = ResolveCharset(charset);
    if (charset == CHARSET_UTF8) {
        switch (kind) {
        case MAP_UPPER: return MapUtf8<MAP_UPPER>(s, n);
        case MAP_LOWER: return MapUtf8<MAP_LOWER>(s, n);
        default:        return MapUtf8<MAP_ASCII>(s, n);
        }
    }
    StringBuilder b(n);
    MapBytes(b.Begin(), s, n, charset, kind);
    return String(b);
}

}

int  ToUpper(int b, byte charset)  { return MapByte(b, charset, MAP_UPPER); }
int  ToLower(int b, byte charset)  { return MapByte(b, charset, MAP_LOWER); }
int  ToAscii(int b, byte charset)  { return MapByte(b, charset, MAP_ASCII); }
bool IsUpper(int b, byte charset)  { return ByteFlags(b, charset) & CHAR_UPPER_LETTER; }
bool IsLower(int b, byte charset)  { return ByteFlags(b, charset) & CHAR_LOWER_LETTER; }
bool IsLetter(int b, byte charset) { return ByteFlags(b, charset) & (CHAR_UPPER_LETTER | CHAR_LOWER_LETTER); }
// The accent goes first, then the case: U+00E9 becomes "e", then "E". A character with no plain
// letter gives 0.
int  ToUpperAscii(int b)           { return ToUpper(ToAscii(b, 0)); }

void   ToUpper(char* dst, const char* src, int n, byte charset) { MapBytes(dst, src, n, charset, MAP_UPPER); }
void   ToUpper(char* buf, int n, byte charset)                  { MapBytes(buf, buf, n, charset, MAP_UPPER); }
String ToUpper(const String& s, byte charset)                   { return MapText(s.Begin(), s.GetLength(), charset, MAP_UPPER); }
String ToUpper(const char* s, byte charset)                     { return MapText(s, SafeStrLen(s), charset, MAP_UPPER); }

void   ToLower(char* dst, const char* src, int n, byte charset) { MapBytes(dst, src, n, charset, MAP_LOWER); }
void   ToLower(char* buf, int n, byte charset)                  { MapBytes(buf, buf, n, charset, MAP_LOWER); }
String ToLower(const String& s, byte charset)                   { return MapText(s.Begin(), s.GetLength(), charset, MAP_LOWER); }
String ToLower(const char* s, byte charset)                     { return MapText(s, SafeStrLen(s), charset, MAP_LOWER); }

void   ToAscii(char* dst, const char* src, int n, byte charset) { MapBytes(dst, src, n, charset, MAP_ASCII); }
void   ToAscii(char* buf, int n, byte charset)                  { MapBytes(buf, buf, n, charset, MAP_ASCII); }
String ToAscii(const String& s, byte charset)                   { return MapText(s.Begin(), s.GetLength(), charset, MAP_ASCII); }
String ToAscii(const char* s, byte charset)                     { return MapText(s, SafeStrLen(s), charset, MAP_ASCII); }

String CapitalizeWords(const char* s, byte charset)
{
    // Word starts depend on whole characters, and a single UTF-8 byte can't tell whether it
    // belongs to a letter, hence the detour through 16-bit text. On the way back to an 8-bit
    // charset, CHARSET_UNMAPPABLE is passed for characters it lacks.
    int n = SafeStrLen(s);
    charset = ResolveCharset(charset);
    if (charset == CHARSET_UTF8)
        return ToUtf8(CapitalizeWords(FromUtf8(s, n)));
    return FromUnicode(CapitalizeWords(ToUnicode(s, n, charset)), charset, CHARSET_UNMAPPABLE);
}

// The bytes are compared by the upper forms of the code points they stand for, so two letters whose
// upper forms have no byte in the charset (both would give 31) still differ.
static int CompareBytesNoCase(const char* a, int an, const char* b, int bn, byte charset)
{
    charset = ResolveCharset(charset);
    // UTF-8 is compared as 16-bit units, so the order follows their upper forms and not the raw
    // bytes.
    if (charset == CHARSET_UTF8)
        return CompareNoCase(FromUtf8(a, an), FromUtf8(b, bn));
    const CharsetTable& t = GetCharsetTable(charset);
    int n = an < bn ? an : bn;
    for (int i = 0; i < n; i++) {
        int x = ToUpper(t.Decode((byte)a[i]));
        int y = ToUpper(t.Decode((byte)b[i]));
        if (x != y)
            return x - y;
    }
    // With an equal common part, the shorter text comes first. Only the sign of the result carries
    // meaning, as the loop returns differences of any size.
    return an < bn ? -1 : an > bn;
}

int CompareNoCase(const String& a, const String& b, byte charset)
{
    return CompareBytesNoCase(a.Begin(), a.GetLength(), b.Begin(), b.GetLength(), charset);
}

int CompareNoCase(const String& a, const char* b, byte charset)
{
    return CompareBytesNoCase(a.Begin(), a.GetLength(), b, SafeStrLen(b), charset);
}

}
