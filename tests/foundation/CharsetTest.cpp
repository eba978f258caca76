/*
 * Checks conversion between 8-bit charsets and Unicode: the registry that numbers and names
 * charsets, the tables in both directions, whole strings, and the bridges to Win32 code pages. A
 * byte that a table leaves undefined decodes to 0xEE00 plus the byte, an escape that encodes back
 * to it, so text survives a round trip. A character without a byte gives a default, 31 unless the
 * caller passes another. Charset 0 stands for a process-wide default; tests that change it put
 * UTF-8 back, since others count on it.
 */
#include "foundation/Charset8.h"
#include "foundation/CodePage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Jov;

namespace {

std::string Std(const String& s)    { return std::string(s.Begin(), s.GetLength()); }
std::wstring Std(const WString& s)  { return std::wstring(s.Begin(), s.GetLength()); }
String Bytes(const char* s, int n)  { return String(s, n); }

// Numbers are positions in the registry. The nine windows pages from 15 and the nine cp pages from
// 37 stand in the same order, which lets a test compare them by adding one offset to both.
enum {
    ISO8859_1 = 1, ISO8859_5 = 5, ISO8859_7 = 7, WINDOWS_1250 = 15, WINDOWS_1251 = 16,
    WINDOWS_1252 = 17, KOI8_R = 24, MJK = 26, CP1250 = 37, CP1251 = 38, CP437 = 46,
    MAC_ICELAND = 76, MAC_ROMAN = 77, TIS_620 = 87, JIS_X0201 = 88,
};

}

TEST(CharsetRegistry, StandardCharsetsHaveTheirNumbersAndNames)
{
    struct Case { int number; const char* name; };
    const Case cases[] = {
        { 0, "UTF-8" },        // the default, initially UTF-8
        { 1, "iso8859-1" }, { 10, "iso8859-10" }, { 11, "iso8859-13" }, { 14, "iso8859-16" },
        { 15, "windows-1250" }, { 23, "windows-1258" }, { 24, "koi8-r" }, { 26, "mjk" },
        { 37, "cp1250" }, { 45, "cp1258" }, { 46, "cp437" }, { 77, "MacRoman" },
        { 87, "TIS-620" }, { 88, "JIS-X0201" },
        { 200, "" }, { 253, "" }, { 255, "UTF-8" },
    };
    // At least, not exactly, 89: another test here registers two more charsets and may have run
    // before in the same process.
    ASSERT_GE(CharsetCount(), 89);
    // Number 0 reports the name of the current default charset, so its row needs that to be UTF-8.
    // A number with no charset, such as 200, gives an empty name and not a null pointer.
    for (const Case& c : cases)
        EXPECT_STREQ(CharsetName(byte(c.number)), c.name) << c.number;
}

TEST(CharsetRegistry, NamesMatchIgnoringCaseAndPunctuation)
{
    struct Case { const char* name; int number; };
    const Case cases[] = {
        { "utf-8", 255 }, { "UTF8", 255 }, { "Utf_8", 255 },
        { "NONE", 0 },        // entry 0 is never found by name
        { "latin1", 0 }, { "", 0 }, { "iso8859", 0 },
        { "ISO-8859-1", 1 }, { "iso_8859_15", 13 }, { "Windows1250", 15 }, { "CP1250", 37 },
        { "KOI8 R", 24 }, { "mac-roman", 77 }, { "jis_x0201", 88 }, { "TCVN", 85 },
    };
    // A 0 means not found. A name must match in full once case and punctuation are set aside:
    // iso8859 alone finds nothing, though several names begin with it.
    for (const Case& c : cases)
        EXPECT_EQ(CharsetByName(c.name), c.number) << c.name;
    EXPECT_EQ(CharsetByName(nullptr), 0);
}

TEST(CharsetTables, TellingRowsHoldTheSystemsEditions)
{
    struct Case { int charset; int byte; int code; };
    // Where editions of a charset differ, the rows tell which one the table follows: 0xDB in
    // MacRoman is the currency sign U+00A4, not the euro sign of later editions.
    const Case cases[] = {
        { ISO8859_1, 0xE9, 0x00E9 }, { ISO8859_1, 0x80, 0x0080 },
        { ISO8859_7, 0xA4, 0xEEA4 }, { ISO8859_7, 0xA5, 0xEEA5 }, { ISO8859_7, 0xAA, 0xEEAA },
        { ISO8859_7, 0xC1, 0x0391 },
        { KOI8_R, 0x9A, 0xEE9A }, { KOI8_R, 0xC1, 0x0430 },
        { MAC_ROMAN, 0xBD, 0x2126 }, { MAC_ROMAN, 0xDB, 0x00A4 }, { MAC_ROMAN, 0xF0, 0xEEF0 },
        { MAC_ROMAN, 0x80, 0x00C4 },
        { MAC_ICELAND, 0xA0, 0x00DD }, { MAC_ICELAND, 0xDC, 0x00D0 }, { MAC_ICELAND, 0xDD, 0x00F0 },
        { MAC_ICELAND, 0xE0, 0x00FD }, { MAC_ICELAND, 0xD0, 0x2013 }, { MAC_ICELAND, 0xD1, 0x2014 },
        { TIS_620, 0x80, 0xEE80 }, { TIS_620, 0x9F, 0xEE9F }, { TIS_620, 0xA1, 0x0E01 },
        { JIS_X0201, 0xA1, 0xFF61 }, { JIS_X0201, 0xDF, 0xFF9F }, { JIS_X0201, 0xA0, 0xEEA0 },
        { JIS_X0201, 0xE0, 0xEEE0 }, { JIS_X0201, 0x80, 0xEE80 },
        { MJK, 0x80, 0x010C }, { MJK, 0xAF, 0x00AB }, { MJK, 0xB0, 0xEEB0 }, { MJK, 0xFF, 0xEEFF },
        { WINDOWS_1252, 0x80, 0x20AC }, { WINDOWS_1252, 0x81, 0xEE81 },
        { WINDOWS_1251, 0xC0, 0x0410 }, { CP437, 0x80, 0x00C7 }, { CP437, 0xB0, 0x2591 },
        { WINDOWS_1250, 0x41, 0x0041 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUnicode(c.byte, byte(c.charset)), c.code) << CharsetName(byte(c.charset)) << " " << c.byte;
}

TEST(CharsetTables, CpAndWindowsNamesHoldTheSameTablesAndLatin1IsIdentity)
{
    for (int b = 0; b < 256; b++) {
        for (int i = 0; i < 9; i++)
            EXPECT_EQ(ToUnicode(b, byte(CP1250 + i)), ToUnicode(b, byte(WINDOWS_1250 + i))) << b;
        EXPECT_EQ(ToUnicode(b, ISO8859_1), b);
    }
}

// Every byte of every standard charset encodes back to itself, except where two bytes share a code
// point: below U+0800 the later byte is found, from U+0800 up the earlier one, and a byte that stands
// for an ASCII character (ARMSCII-8's punctuation) gives way to the ASCII byte.
TEST(CharsetTables, EveryByteRoundTripsThroughTheReverseMap)
{
    // Starts at 1 because 0 is an alias of the default charset, and ends at 88 to leave out
    // charsets that another test registers.
    for (int cs = 1; cs < 89; cs++) {
        std::vector<int> first(0x10000, -1);
        std::vector<int> last(0x10000, -1);
        for (int b = 0; b < 256; b++) {
            int c = ToUnicode(b, byte(cs));
            if (first[c] < 0)
                first[c] = b;
            last[c] = b;
        }
        // Needs its own pass: the last byte for a code is known only after all 256 have been
        // decoded.
        for (int b = 0; b < 256; b++) {
            int c = ToUnicode(b, byte(cs));
            // The order of the cases matters: escapes lie above U+0800 and ASCII below it, so both
            // are settled before shared codes. If bytes 0xA1 and 0xB1 both gave U+00A7, the result
            // would be 0xB1; with U+2014 it would be 0xA1.
            int expected = IsRawByteEscape(c) ? b : c < 128 ? c : c < 2048 ? last[c] : first[c];
            // The default has to be 31 here: code 31 counts as unmappable, so byte 31 gets back to
            // itself by way of the default.
            EXPECT_EQ(FromUnicode(c, byte(cs), 31), expected) << CharsetName(byte(cs)) << " " << b;
        }
    }
}

TEST(CharsetConversion, UndefinedBytesTravelAsRawByteEscapes)
{
    WString w = ToUnicode(Bytes("a\xA4", 2), ISO8859_7);
    EXPECT_EQ(Std(w), std::wstring(L"a\xEEA4"));
    EXPECT_EQ(Std(FromUnicode(w, ISO8859_7)), std::string("a\xA4"));
    // An escape of any byte encodes to that byte, whatever the charset.
    EXPECT_EQ(FromUnicode(0xEE41, ISO8859_5, '?'), 'A');
    EXPECT_EQ(FromUnicode(0xEEC8, WINDOWS_1252, '?'), 0xC8);
}

TEST(CharsetConversion, UnmappableCharactersGiveTheDefaultByte)
{
    struct Case { int code; int charset; int defchar; int byte; };
    const Case cases[] = {
        { 0x20AC, ISO8859_1, 31, 31 }, { 0x20AC, ISO8859_1, '?', '?' },
        { 0x20AC, WINDOWS_1252, '?', 0x80 },
        { 0x010C, WINDOWS_1250, '?', 0xC8 }, { 0x010C, WINDOWS_1252, '?', '?' },
        { 0x001F, ISO8859_1, '?', '?' },    // 31 itself counts as unmappable
        { 0xEE1F, ISO8859_1, '?', '?' },
        { 0x0800, ISO8859_1, '?', '?' }, { 0xFFFF, ISO8859_1, '?', '?' },
        { 0x10041, ISO8859_1, '?', '?' }, { -1, ISO8859_1, '?', '?' },   // not a 16-bit unit
        { 0xFF61, JIS_X0201, '?', 0xA1 }, { 0x3000, JIS_X0201, '?', '?' },
    };
    // 0x10041 tells whether the high bits are looked at: cut to 16 bits it would be 0x41 and give
    // 'A' instead of the default.
    for (const Case& c : cases)
        EXPECT_EQ(FromUnicode(c.code, byte(c.charset), c.defchar), c.byte) << c.code << " " << c.charset;
    WString w(L"\x20AC" L"a");
    EXPECT_EQ(Std(FromUnicode(w, byte(ISO8859_1), '?')), "?a");
    EXPECT_EQ(Std(FromUnicode(w, byte(ISO8859_1))), "\x1F" "a");
}

TEST(CharsetConversion, ConvertsBetweenCharsetsAndToAscii)
{
    struct Case { int to; const char* text; int from; const char* expected; int length; };
    const Case cases[] = {
        { CHARSET_TOASCII, "\xC4", WINDOWS_1252, "A", 1 },
        { CHARSET_TOASCII, "\xC4", ISO8859_5, "\0", 1 },    // U+0424 has no ASCII letter
        { CHARSET_TOASCII, "x\xE8\xDF", WINDOWS_1250, "xcs", 3 },
        { WINDOWS_1252, "\xC8\xE9", WINDOWS_1250, "\x1F\xE9", 2 },
        { WINDOWS_1250, "\xE9\x80", ISO8859_1, "\xE9\x1F", 2 },   // U+0080 has no byte in 1250
        { CHARSET_UTF8, "\xC8" "a", WINDOWS_1250, "\xC4\x8C" "a", 3 },
        { WINDOWS_1250, "\xC4\x8C" "a", CHARSET_UTF8, "\xC8" "a", 2 },
        { WINDOWS_1252, "\xC4\x8C", CHARSET_UTF8, "\x1F", 1 },
        { ISO8859_5, "\xC4", ISO8859_5, "\xC4", 1 },
        { KOI8_R, "\xB0", ISO8859_5, "\xE1", 1 },     // U+0410
    };
    for (const Case& c : cases) {
        // The inputs hold no zero byte, so strlen measures them, but the expected text needs its
        // length: one result is a single zero byte.
        String r = ConvertCharset(byte(c.to), Bytes(c.text, int(strlen(c.text))), byte(c.from));
        EXPECT_EQ(Std(r), std::string(c.expected, c.length)) << c.text << " " << c.from << " " << c.to;
    }
    EXPECT_EQ(Std(ConvertCharset(WINDOWS_1252, String("\xC4\x8C"), CHARSET_UTF8, '?')), "?");
}

TEST(CharsetConversion, ConvertCharsetBytesUsesTheDefaultForZero)
{
    // The conversion looks up the default charset when it runs, so it must stand between the two
    // settings. Byte 0xC0 becomes U+0420 and then 0xD0, its byte in windows-1251.
    SetDefaultCharset(WINDOWS_1251);
    char out[2];
    ConvertCharsetBytes(out, CHARSET_DEFAULT, "\xC0\xE9", ISO8859_5, 2);   // U+0420, U+0449
    SetDefaultCharset(CHARSET_UTF8);
    EXPECT_EQ(std::string(out, 2), "\xD0\xF9");
}

TEST(CharsetRegistry, RegisteredCharsetsNumberFromTheEnd)
{
    static word table[128];
    static word verbatim[128];
    for (int i = 0; i < 128; i++)
        table[i] = verbatim[i] = 31;
    // Index i stands for byte 0x80 + i, so these two entries are bytes 0x80 and 0x81.
    table[0] = table[1] = 0x0100;   // below U+0800: the later byte wins
    table[2] = table[3] = 0x3000;   // from U+0800 up: the earlier byte wins
    int count = CharsetCount();
    int n = RegisterCharset("Test-Charset", table);
    int m = RegisterCharsetVerbatim("Test-Verbatim", verbatim);
    EXPECT_EQ(n, count);
    EXPECT_EQ(m, count + 1);
    EXPECT_EQ(CharsetCount(), count + 2);
    EXPECT_STREQ(CharsetName(byte(n)), "Test-Charset");
    EXPECT_EQ(CharsetByName("test charset"), n);
    // RegisterCharset writes into the caller's table: entry 4, byte 0x84, was 31 and is now an
    // escape. The verbatim form leaves its table as given.
    EXPECT_EQ(table[4], 0xEE84);
    EXPECT_EQ(verbatim[4], 31);
    EXPECT_EQ(FromUnicode(0x0100, byte(n), '?'), 0x81);
    EXPECT_EQ(FromUnicode(0x3000, byte(n), '?'), 0x82);
    EXPECT_EQ(FromUnicode(0x0101, byte(n), '?'), '?');
    EXPECT_EQ(ToUnicode(0x90, byte(n)), 0xEE90);
    EXPECT_EQ(ToUnicode(0x90, byte(m)), 31);
}

TEST(CharsetConversion, RawBytesPairUpLittleEndian)
{
    // The first byte is the low half: 0x41 and 0x42 make 0x4241. The fifth byte has no partner and
    // is dropped.
    WString w = RawBytesToWide(Bytes("AB\x01\xFFZ", 5));
    EXPECT_EQ(Std(w), std::wstring(L"\x4241\xFF01"));
    EXPECT_EQ(Std(WideToRawBytes(w)), std::string("AB\x01\xFF", 4));
    EXPECT_EQ(Std(WideToRawBytes(WString())), "");
}

TEST(CharsetConversion, SymbolFaceWidensBytesWithoutTheCharset)
{
    // A last argument of 4 widens bytes as they are, 0xC8 to U+00C8; with 0 or 1 the charset
    // decides and gives U+010C. A length of -1 takes the whole text, while 2 leaves the b out.
    EXPECT_EQ(Std(ToUnicodeForFont("a\xC8", -1, WINDOWS_1250, 4)), std::wstring(L"a\x00C8"));
    EXPECT_EQ(Std(ToUnicodeForFont("a\xC8", -1, WINDOWS_1250, 0)), std::wstring(L"a\x010C"));
    EXPECT_EQ(Std(ToUnicodeForFont("a\xC8" "b", 2, WINDOWS_1250, 1)), std::wstring(L"a\x010C"));
}

// The tables against the platform's code pages, on every byte the code page defines.
TEST(CharsetCodePages, TablesAgreeWithWin32OnEveryDefinedByte)
{
    struct Case { int codepage; int charset; };
    const Case cases[] = { { 1250, WINDOWS_1250 }, { 1251, WINDOWS_1251 }, { 437, CP437 } };
    for (const Case& c : cases) {
        for (int b = 0x80; b < 0x100; b++) {
            int code = ToUnicode(b, byte(c.charset));
            if (IsRawByteEscape(code))
                continue;
            char in = char(b);
            wchar w = 0;
            ASSERT_EQ(MultiByteToWideChar(c.codepage, MB_ERR_INVALID_CHARS, &in, 1, &w, 1), 1);
            EXPECT_EQ(int(w), code) << c.codepage << " " << b;
            char out = 0;
            BOOL usedDefault = FALSE;
            wchar u = wchar(code);
            // WC_NO_BEST_FIT_CHARS keeps Win32 from putting in a lookalike, and usedDefault tells
            // a real mapping from the default character.
            ASSERT_EQ(WideCharToMultiByte(c.codepage, WC_NO_BEST_FIT_CHARS, &u, 1, &out, 1, nullptr, &usedDefault), 1);
            EXPECT_FALSE(usedDefault);
            // Without the cast, a byte from 0x80 up could be negative as a char and differ from
            // the value FromUnicode returns.
            EXPECT_EQ(FromUnicode(code, byte(c.charset), '?'), (byte)out) << c.codepage << " " << b;
        }
    }
}

// Exactly the bytes the published code page leaves undefined are escapes; the comparison with Win32
// above skips escapes, so a defined byte missing from a table is caught here.
TEST(CharsetCodePages, UndefinedBytesOfAPublishedCodePageAreEscapesHere)
{
    struct Case { int charset; std::vector<int> undefined; };
    const Case cases[] = {
        { WINDOWS_1250, { 0x81, 0x83, 0x88, 0x90, 0x98 } },
        { WINDOWS_1251, { 0x98 } },
        { CP437, {} },
    };
    for (const Case& c : cases) {
        std::vector<int> escaped;
        for (int b = 0x80; b < 0x100; b++)
            if (IsRawByteEscape(ToUnicode(b, byte(c.charset))))
                escaped.push_back(b);
        EXPECT_EQ(escaped, c.undefined) << CharsetName(byte(c.charset));
        for (int b : escaped)
            EXPECT_EQ(ToUnicode(b, byte(c.charset)), 0xEE00 + b);
    }
}

TEST(CodePageBridges, ConvertFromExplicitCodePagesToTheDefaultCharset)
{
    struct Case { int codepage; const char* text; const char* utf8; };
    const Case cases[] = {
        { 1250, "\xC8\xE8 a", "\xC4\x8C\xC4\x8D a" },
        { 1251, "\xC0\xFF", "\xD0\x90\xD1\x8F" },
        { 437, "\x80\xB0", "\xC3\x87\xE2\x96\x91" },
        { 1252, "", "" },
    };
    // The result is in the default charset, so the expected bytes need that to be UTF-8. In code
    // page 1250, 0xC8 is U+010C, which comes out as 0xC4 0x8C.
    for (const Case& c : cases)
        EXPECT_EQ(Std(FromCodePage(String(c.text), c.codepage)), c.utf8) << c.codepage;
    // The OEM and ANSI pages differ between machines, so the explicit form supplies the expected
    // text.
    EXPECT_EQ(Std(FromOemCodePage(String("\x80"))), Std(FromCodePage(String("\x80"), GetOEMCP())));
    EXPECT_EQ(Std(FromSystemCodePage(String("\xE9"))), Std(FromCodePage(String("\xE9"), GetACP())));
}

TEST(CodePageBridges, FailingPlatformCallGivesTheInputBack)
{
    // 12345 names no code page, so the conversion fails and the bytes come back unchanged, 0xE9
    // included.
    EXPECT_EQ(Std(FromCodePage(String("abc\xE9"), 12345)), "abc\xE9");
    EXPECT_EQ(Std(ToSystemCodePage(String())), "");
}

TEST(CodePageBridges, ToSystemCodePageEncodesForTheAnsiCodePage)
{
    String utf8("a\xC3\xA9");   // a, U+00E9
    wchar w[2] = { L'a', 0x00E9 };
    char expected[16];
    // Win32 supplies the expected bytes because the ANSI page varies: under 1252, U+00E9 is the
    // single byte 0xE9. As the input length is given, n counts no terminator.
    int n = WideCharToMultiByte(CP_ACP, 0, w, 2, expected, sizeof(expected), nullptr, nullptr);
    EXPECT_EQ(Std(ToSystemCodePage(utf8)), std::string(expected, n));
}

TEST(CodePageBridges, WideTextForWin32AndBack)
{
    EXPECT_EQ(Std(ToSystemWide("a\xC4\x8C")), std::wstring(L"a\x010C"));
    EXPECT_EQ(Std(ToSystemWide(nullptr)), std::wstring());
    EXPECT_EQ(Std(FromSystemWide(L"a\x010C")), "a\xC4\x8C");
    EXPECT_EQ(Std(FromSystemWide(nullptr)), "");
    // FromSystemWide follows the default charset: ISO 8859-1 has a byte for U+00E9 but none for
    // U+010C, so 0x1F takes its place.
    SetDefaultCharset(ISO8859_1);
    EXPECT_EQ(Std(FromSystemWide(L"a\x010C\x00E9")), "a\x1F\xE9");
    SetDefaultCharset(CHARSET_UTF8);
}
