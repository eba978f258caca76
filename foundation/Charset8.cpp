// The charset registry, the reverse maps and the conversions of 8-bit text.
#include "CharsetInternal.h"

#include "CharClass.h"
#include "StringBuilder.h"
#include "Utf8.h"

#include <cstring>

namespace Jov {

extern const int StandardCharsetCount;
extern const char* const StandardCharsetNames[];
extern word* const StandardCharsetTables[];

namespace {

// Names and records, parallel: the charset number is the position in both.
struct CharsetRegistry {
    HashIndex<String>     names;
    Vector<CharsetTable*> tables;
};

CharsetRegistry& Registry()
{
    // Built on the first call, so a charset can be registered from another file's static
    // initializer.
    static CharsetRegistry registry;
    return registry;
}

// Two flags because registration re-enters itself: RegisterCharsetVerbatim calls
// EnsureStandardCharsets while the standard list is still being added. The first flag makes that
// nested call return at once; the second, set after the loop, spares later callers the call.
bool standardStarted;
bool standardDone;

// Shared by every charset for the ranges below 2048 its table does not reach.
byte unmappablePage[128] = {
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31,
};

inline void EnsureStandardCharsets()
{
    if (!standardDone)
        RegisterStandardCharsets();
}

// Digits and ASCII letters only, letters in lower case: "ISO_8859-1" and "iso88591" match.
String FilterCharsetName(const char* name)
{
    StringBuilder b;
    for (const char* p = name; *p; p++) {
        int c = (byte)*p;
        if ((c >= '0' && c <= '9') || IsAlpha(c))
            b.Append(ToLower(c));
    }
    return String(b);
}

}

// Inverts the table for Encode. A table entry 0xE9 at index 0x69 is stored in page 1 (0xE9 >> 7)
// at offset 0x69 as byte 0xE9, while an entry 0x20AC at index 0 goes to highCodes with byte 0x80
// beside it.
void CharsetTable::BuildReverseMap()
{
    byte* page0 = new byte[128];
    for (int i = 0; i < 128; i++)
        page0[i] = byte(i);
    for (int i = 0; i < 128; i++) {
        int c = table[i];
        int b = 0x80 + i;
        // Page 0 has to stay the plain ASCII identity, so entries below 128, the marker 31 among
        // them, are left out. Raw-byte escapes need no entry because Encode computes their byte.
        if (c < 128 || IsRawByteEscape(c))
            continue;
        if (c < 2048) {
            byte*& page = pages[c >> 7];
            // A page is made on its first hit and starts as all unmappable. If two bytes share a
            // code point below 2048, the higher byte wins.
            if (!page) {
                page = new byte[128];
                memset(page, CHARSET_UNMAPPABLE, 128);
            }
            page[c & 127] = byte(b);
            continue;
        }
        // The 16 pages of 128 end at 2048; both lists must grow together, since Encode uses a
        // position found in one to read the other.
        highCodes.Add(word(c));
        highBytes.Add(byte(b));
    }
    // Filling the gaps lets Encode index any page without a null test. It has to follow the loop
    // above, which takes a non-null page as its own and would write into the shared one.
    for (int k = 1; k < 16; k++)
        if (!pages[k])
            pages[k] = unmappablePage;
    pages[0] = page0;   // last: a null page 0 is what marks the map as unbuilt
}

int RegisterCharsetVerbatim(const char* name, word* table)
{
    // Puts the standard charsets in first, so that their numbers do not depend on when a caller
    // registers its own.
    EnsureStandardCharsets();
    CharsetRegistry& r = Registry();
    int number = r.tables.GetCount();
    r.names.Add(String(name));
    // The record keeps the pointer and not a copy, so the table must outlive the registry's use of
    // it.
    r.tables.Add(new CharsetTable(table));
    return number;
}

int RegisterCharset(const char* name, word* table)
{
    // Rewrites the caller's table in place so that undefined bytes survive a round trip: a 31 at
    // index 1 becomes 0xEE81, which decodes byte 0x81 to U+EE81 and encodes back to 0x81.
    for (int i = 0; i < 128; i++)
        if (table[i] == CHARSET_UNMAPPABLE)
            table[i] = word(CHARSET_RAW_BYTE + 0x80 + i);
    return RegisterCharsetVerbatim(name, table);
}

void RegisterStandardCharsets()
{
    if (standardStarted)
        return;
    standardStarted = true;
    for (int i = 0; i < StandardCharsetCount; i++)
        RegisterCharset(StandardCharsetNames[i], StandardCharsetTables[i]);
    standardDone = true;
}

int CharsetCount()
{
    EnsureStandardCharsets();
    return Registry().tables.GetCount();
}

const char* CharsetName(byte charset)
{
    // Number 0 therefore gives the name of the current default, not of entry 0.
    charset = ResolveCharset(charset);
    if (charset == CHARSET_UTF8)
        return "UTF-8";
    if (charset >= CharsetCount())
        return "";
    return Registry().names[charset].Begin();
}

int CharsetByName(const char* name)
{
    if (!name)
        return 0;
    String key = FilterCharsetName(name);
    if (key == "utf8")
        return CHARSET_UTF8;
    int count = CharsetCount();
    const HashIndex<String>& names = Registry().names;
    // The registry holds names as registered, so each is filtered and compared in turn instead of
    // being looked up. The scan starts at 1 because 0 is the answer for an unknown or null name.
    for (int i = 1; i < count; i++)
        if (FilterCharsetName(names[i].Begin()) == key)
            return i;
    return 0;
}

// A number that is not registered (UTF-8, to-ASCII, beyond the count) is outside the contract of the
// 8-bit forms; it reads as "NONE" rather than past the list.
CharsetTable& GetCharsetTable(byte charset)
{
    EnsureStandardCharsets();
    const Vector<CharsetTable*>& tables = Registry().tables;
    charset = ResolveCharset(charset);
    return *tables[charset < tables.GetCount() ? charset : 0];
}

void ToUnicode(wchar* dst, const char* src, int n, byte charset)
{
    const word* table = GetCharsetTable(charset).table;
    for (int i = 0; i < n; i++) {
        int b = (byte)src[i];
        dst[i] = wchar(b < 0x80 ? b : table[b - 0x80]);
    }
}

int ToUnicode(int b, byte charset)
{
    return GetCharsetTable(charset).Decode(b & 0xFF);
}

void FromUnicode(char* dst, const wchar* src, int n, byte charset, int defchar)
{
    CharsetTable& t = GetCharsetTable(charset);
    for (int i = 0; i < n; i++) {
        int b = t.Encode(src[i]);
        // U+001F itself also encodes to 31, so it is replaced by defchar too.
        dst[i] = char(b == CHARSET_UNMAPPABLE ? defchar : b);
    }
}

int FromUnicode(int code, byte charset, int defchar)
{
    // Encode takes 16-bit units only: a negative code would index before the pages, and a larger
    // one would be cut to 16 bits and could match another character.
    if (code < 0 || code > 0xFFFF)
        return defchar;
    int b = GetCharsetTable(charset).Encode(code);
    return b == CHARSET_UNMAPPABLE ? defchar : b;
}

WString ToUnicodeForFont(const char* s, int n, byte charset, int face)
{
    // A negative n means that s is NUL-terminated.
    if (n < 0)
        n = SafeStrLen(s);
    if (face != 4)
        return ToUnicode(s, n, charset);
    WStringBuilder b(n);
    for (int i = 0; i < n; i++)
        b[i] = wchar((byte)s[i]);
    return WString(b);
}

WString RawBytesToWide(const String& s)
{
    // An odd last byte is dropped: 5 bytes give 2 units.
    int n = s.GetLength() / 2;
    WStringBuilder b(n);
    const byte* p = (const byte*)s.Begin();
    for (int i = 0; i < n; i++)
        b[i] = wchar(p[2 * i] | p[2 * i + 1] << 8);
    return WString(b);
}

String WideToRawBytes(const WString& s)
{
    int n = s.GetLength();
    StringBuilder b(2 * n);
    for (int i = 0; i < n; i++) {
        // Low byte first, as RawBytesToWide reads it: U+20AC becomes AC 20.
        b[2 * i] = char(s[i] & 0xFF);
        b[2 * i + 1] = char(s[i] >> 8);
    }
    return String(b);
}

void ConvertCharsetBytes(char* dst, byte to, const char* src, byte from, int n)
{
    const word* table = GetCharsetTable(from).table;
    // Tested before any lookup of the destination, because 253 has no table of its own.
    if (to == CHARSET_TOASCII) {
        for (int i = 0; i < n; i++) {
            int b = (byte)src[i];
            int c = b < 0x80 ? b : table[b - 0x80];
            // Code points from 2048 up become a zero byte, so the output can hold NULs inside its
            // n bytes.
            dst[i] = char(c < 2048 ? ToAscii(c) : 0);
        }
        return;
    }
    CharsetTable& t = GetCharsetTable(to);
    // Each byte is read before its place is written, so dst may be the same buffer as src.
    for (int i = 0; i < n; i++) {
        int b = (byte)src[i];
        dst[i] = char(t.Encode(b < 0x80 ? b : table[b - 0x80]));
    }
}

String ConvertCharset(byte to, const String& text, byte from, int defchar)
{
    to = ResolveCharset(to);
    from = ResolveCharset(from);
    // Both numbers are resolved before the comparison, so 0 and the default's own number count as
    // the same charset and the text comes back unchanged.
    if (to == from)
        return text;
    if (from == CHARSET_UTF8)
        return FromUnicode(FromUtf8(text), to, defchar);
    if (to == CHARSET_UTF8)
        return ToUtf8(ToUnicode(text, from));
    int n = text.GetLength();
    StringBuilder b(n);
    ConvertCharsetBytes(b.Begin(), to, text.Begin(), from, n);
    return String(b);
}

}
