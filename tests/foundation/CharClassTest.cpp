/*
 * Checks character mapping, case conversion, comparison and collation against tables of worked
 * cases. Single code points come first, then bytes read through a charset, then whole strings,
 * since the later functions are expected to agree with the earlier ones. UTF-8 mapping is also
 * compared with a slower route through wide text on random bytes. The ordering tests run each pair
 * in both directions. Small helpers turn the library's strings into standard ones and supply
 * lengths to the collation functions.
 */
#include "foundation/CharClass.h"
#include "foundation/Charset8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// Built from pointer and length, so zero characters inside the text are kept; ToAscii produces
// them for characters it cannot convert.
std::string Std(const String& s)    { return std::string(s.Begin(), s.GetLength()); }
std::wstring Std(const WString& s)  { return std::wstring(s.Begin(), s.GetLength()); }

enum { ISO8859_1 = 1, ISO8859_2 = 2, WINDOWS_1250 = 15 };

// The length comes from wcslen, so the test texts must not contain a zero character.
int Collate(const wchar_t* a, const wchar_t* b)
{
    return CollateText(a, int(wcslen(a)), b, int(wcslen(b)));
}

int CollateCh(const wchar_t* a, const wchar_t* b)
{
    return CollateWithChDigraph(a, int(wcslen(a)), b, int(wcslen(b)));
}

}

TEST(CharacterTable, CaseMappingsFollowUnicode32)
{
    struct Case { int c; int upper; int lower; };
    // Title-case letters such as 0x01C5 stay as they are in both directions. So do 0x0800, 0xFF41
    // and -5, even though Unicode gives the fullwidth a at 0xFF41 a capital.
    const Case cases[] = {
        { 'a', 'A', 'a' }, { 'Z', 'Z', 'z' }, { '1', '1', '1' },
        { 0x00FF, 0x0178, 0x00FF },   // y with diaeresis: its capital lies outside Latin-1
        { 0x00B5, 0x039C, 0x00B5 },   // micro sign
        { 0x0131, 'I', 0x0131 },      // dotless i
        { 0x017F, 'S', 0x017F },      // long s
        { 0x0130, 0x0130, 'i' },      // capital I with dot: the simple mapping, one character
        { 0x03C2, 0x03A3, 0x03C2 }, { 0x03F2, 0x03A3, 0x03F2 },
        { 0x00DF, 0x00DF, 0x00DF },   // sharp s has no simple capital
        { 0x01C6, 0x01C4, 0x01C6 }, { 0x01C4, 0x01C4, 0x01C6 },
        { 0x01C5, 0x01C5, 0x01C5 }, { 0x01C8, 0x01C8, 0x01C8 }, { 0x01F2, 0x01F2, 0x01F2 },
        { 0x0345, 0x0345, 0x0345 },
        { 0x0180, 0x0180, 0x0180 },   // its capital came after 3.2
        { 0x0561, 0x0531, 0x0561 }, { 0x0410, 0x0410, 0x0430 },
        { 0x0800, 0x0800, 0x0800 }, { 0xFF41, 0xFF41, 0xFF41 }, { -5, -5, -5 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpper(c.c), c.upper) << std::hex << c.c;
        EXPECT_EQ(ToLower(c.c), c.lower) << std::hex << c.c;
    }
}

TEST(CharacterTable, AsciiLettersComeFromTheLatinNames)
{
    struct Case { int c; int ascii; };
    // The result is the first letter of the descriptive word in the character's Latin name, which
    // can surprise: schwa (0x0259) gives s and dotless i (0x0131) gives d. Zero means that there
    // is no such letter.
    const Case cases[] = {
        { 'x', 'x' }, { '%', '%' }, { 0x00C4, 'A' }, { 0x00DF, 's' }, { 0x00C6, 'A' }, { 0x0259, 's' },
        { 0x0131, 'd' }, { 0x00E9, 'e' }, { 0x010C, 'C' }, { 0x01C4, 'D' }, { 0x00AA, 0 },
        { 0x03A9, 0 }, { 0x0430, 0 }, { 0x0800, 0 }, { -1, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToAscii(c.c), c.ascii) << std::hex << c.c;
}

TEST(CharacterTable, LettersAreTheUpperAndLowerCaseCategories)
{
    // IsAlpha and IsAlNum accept ASCII only, while IsLetter and IsLetterOrDigit go beyond it:
    // 0x00E9 passes the second pair and fails the first.
    struct Case { int c; bool letter; bool alpha; bool alnum; bool letterOrDigit; };
    const Case cases[] = {
        { 'a', true, true, true, true }, { '7', false, false, true, true }, { '_', false, false, false, false },
        { 0x00E9, true, false, false, true },
        { 0x00AA, true, false, false, true }, { 0x00BA, true, false, false, true },
        { 0x0294, true, false, false, true },
        { 0x05D0, false, false, false, false },   // Hebrew alef is Lo
        { 0x01C5, false, false, false, false },   // title case
        { 0x0800, false, false, false, false }, { -1, false, false, false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLetter(c.c), c.letter) << std::hex << c.c;
        EXPECT_EQ(IsAlpha(c.c), c.alpha) << std::hex << c.c;
        EXPECT_EQ(IsAlNum(c.c), c.alnum) << std::hex << c.c;
        EXPECT_EQ(IsLetterOrDigit(c.c), c.letterOrDigit) << std::hex << c.c;
    }
}

TEST(ComposeCharacter, ComposesBaseAndMarkFromOneLevelDecompositions)
{
    struct Case { int base; int mark; int composed; };
    // The base may itself be a mark, as in 0x0308 with 0x0301. Only a direct pair counts: O with
    // ogonek gives 0x01EA, but O with macron plus ogonek gives 0, as marks are not reordered. Zero
    // is the answer whenever there is no composition.
    const Case cases[] = {
        { 'A', 0x0301, 0x00C1 }, { 'Q', 0x0301, 0 }, { 'A', 0x0309, 0 }, { 'a', 0x030A, 0x00E5 },
        { 0x0308, 0x0301, 0x0344 }, { 'O', 0x0328, 0x01EA }, { 0x014C, 0x0328, 0 },
        { 'C', 0x030C, 0x010C }, { 'S', 0x0326, 0x0218 }, { 0x0627, 0x0653, 0x0622 },
        { 'A', 0x0340, 0 },   // not a supported mark
        { 'A', 0, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeCharacter(c.base, c.mark), c.composed) << std::hex << c.base << " " << c.mark;
}

TEST(CaseOfBytes, MapsThroughTheCharsetAndGives31WithoutAByte)
{
    // A byte is decoded, mapped and encoded again. In Windows-1250, 0xE8 is U+010D, its capital is
    // U+010C, and that goes back to 0xC8. When the mapped character has no byte in the charset the
    // result is 31.
    struct Case { int b; int charset; int upper; int lower; int ascii; };
    const Case cases[] = {
        { 0xE9, ISO8859_1, 0xC9, 0xE9, 'e' }, { 0xC9, ISO8859_1, 0xC9, 0xE9, 'E' },
        { 0xFF, ISO8859_1, 31, 0xFF, 'y' },      // U+0178 has no byte in Latin-1
        { 0xB5, ISO8859_1, 31, 0xB5, 0 },
        { 0xDF, ISO8859_1, 0xDF, 0xDF, 's' },
        { 0xE8, WINDOWS_1250, 0xC8, 0xE8, 'c' },
        { 0xFF, CHARSET_UTF8, 0x178, 0xFF, 'y' },  // UTF-8: the argument is a code point
        { 0x131, CHARSET_UTF8, 'I', 0x131, 'd' },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpper(c.b, byte(c.charset)), c.upper) << c.b << " " << c.charset;
        EXPECT_EQ(ToLower(c.b, byte(c.charset)), c.lower) << c.b << " " << c.charset;
        EXPECT_EQ(ToAscii(c.b, byte(c.charset)), c.ascii) << c.b << " " << c.charset;
    }
    EXPECT_EQ(ToUpper(0xE9, CHARSET_DEFAULT), 0xC9);   // the default is UTF-8
    // Goes to the plain letter and then to its capital; a Greek letter has no plain form and gives
    // 0.
    EXPECT_EQ(ToUpperAscii(0xE9), 'E');
    EXPECT_EQ(ToUpperAscii(0x3B1), 0);
}

TEST(CaseOfBytes, LetterTestsDecodeThroughTheCharset)
{
    // 0xC8 is U+010C in Windows-1250 and 0xE8 its small form, so case is judged on the decoded
    // character and not on the byte.
    EXPECT_TRUE(IsUpper(0xC8, WINDOWS_1250));
    EXPECT_FALSE(IsLower(0xC8, WINDOWS_1250));
    EXPECT_TRUE(IsLower(0xE8, WINDOWS_1250));
    EXPECT_TRUE(IsLetter(0xAA, ISO8859_1));
    EXPECT_FALSE(IsLetter(0xD7, ISO8859_1));   // multiplication sign
    EXPECT_TRUE(IsUpper(0x178, CHARSET_UTF8));
    EXPECT_FALSE(IsLetter(0x5D0, CHARSET_DEFAULT));
}

TEST(CaseOfText, Utf8KeepsCharactersWithoutCaseAndTheirCount)
{
    // The literal is split after \x9F because the following e would otherwise be read as another
    // hex digit.
    String s("stra\xC3\x9F" "e \xC3\xBF \xC4\xB1 \xC2\xB5 \xE2\x82\xAC");   // straße ÿ ı µ €
    String upper = ToUpper(s);
    EXPECT_EQ(Std(upper), "STRA\xC3\x9F" "E \xC5\xB8 I \xCE\x9C \xE2\x82\xAC");
    EXPECT_EQ(Utf8Length(upper.Begin(), upper.GetLength()), Utf8Length(s.Begin(), s.GetLength()));
    EXPECT_EQ(Std(ToLower(String("\xC4\xB0X"))), "ix");
    // The euro sign has no ASCII form and becomes a zero character, so four characters stay four.
    // The expected string needs its explicit length to include that zero.
    EXPECT_EQ(Std(ToAscii(String("\xC3\x86r\xC3\xB8\xE2\x82\xAC"))), std::string("Aro\0", 4));
}

TEST(CaseOfText, BrokenUtf8KeepsItsBytes)
{
    // A lead byte shields the bytes it lays claim to: after \xE0 the letter a stays small even in
    // the upper-case result. \xFF claims nothing, so the b behind it is mapped. After a complete
    // sequence mapping goes on as usual.
    struct Case { const char* text; int length; const char* upper; const char* lower; };
    const Case cases[] = {
        { "\xC3" "a", 2, "\xC3" "a", "\xC3" "a" },            // the byte after a bad lead is escaped
        { "\xC3", 1, "\xC3", "\xC3" },
        { "\xFF" "b", 2, "\xFF" "B", "\xFF" "b" },
        { "\xE0\x80" "a", 3, "\xE0\x80" "a", "\xE0\x80" "a" },
        { "\xE0" "a", 2, "\xE0" "a", "\xE0" "a" },
        { "\xEE\xB8\x81" "a", 4, "\xEE\xB8\x81" "A", "\xEE\xB8\x81" "a" },
        { "\xF0\x9F\x98\x80" "a", 5, "\xF0\x9F\x98\x80" "A", "\xF0\x9F\x98\x80" "a" },
    };
    for (const Case& c : cases) {
        String s(c.text, c.length);
        // One length serves input and results alike, because in these cases neither mapping
        // changes the number of bytes.
        EXPECT_EQ(Std(ToUpper(s)), std::string(c.upper, c.length)) << c.text;
        EXPECT_EQ(Std(ToLower(s)), std::string(c.lower, c.length)) << c.text;
    }
}

// The one-pass UTF-8 mapping must give exactly what decoding, mapping each unit and encoding gives.
TEST(CaseOfText, Utf8MappingEqualsDecodeMapEncodeOnRandomBytes)
{
    const unsigned seed = 20261212;
    // The seed is fixed and printed, so a failing round can be repeated.
    printf("seed %u\n", seed);
    std::mt19937 random(seed);
    // Mostly lead and continuation bytes, with few plain characters, so that short strings often
    // hold truncated, misplaced or complete sequences. Two draws in three come from here and the
    // rest from all 256 values.
    const byte alphabet[] = { 'a', 'Z', ' ', 0x80, 0xBF, 0xC2, 0xC3, 0xC4, 0xCE, 0xDF, 0xE0, 0xE2, 0xEE, 0xEF, 0xF0, 0xFF, 0xB8 };
    for (int round = 0; round < 2000; round++) {
        std::string text;
        // Lengths run from 0 to 11, so empty text is covered too.
        int n = random() % 12;
        for (int i = 0; i < n; i++)
            text += char(random() % 3 ? alphabet[random() % sizeof(alphabet)] : random() % 256);
        String s(text.data(), int(text.size()));
        WString w = FromUtf8(s);
        EXPECT_EQ(Std(ToUpper(s)), Std(ToUtf8(ToUpper(w)))) << round;
        EXPECT_EQ(Std(ToLower(s)), Std(ToUtf8(ToLower(w)))) << round;
        EXPECT_EQ(Std(ToAscii(s)), Std(ToUtf8(ToAscii(w)))) << round;
    }
}

TEST(CaseOfText, EightBitTextKeepsItsByteLength)
{
    // The capital of 0xFF has no byte in Latin-1 and becomes 0x1F, one byte for one byte, which is
    // what keeps the length.
    EXPECT_EQ(Std(ToUpper(String("\xE9t\xE9 \xFF"), ISO8859_1)), "\xC9T\xC9 \x1F");
    EXPECT_EQ(Std(ToLower("\xC8X", WINDOWS_1250)), "\xE8x");
    EXPECT_EQ(Std(ToAscii(String("\xC6r\xF8\xD7"), ISO8859_1)), std::string("Aro\0", 4));
    char buf[] = "\xE8" "a";
    ToUpper(buf, 2, WINDOWS_1250);
    EXPECT_EQ(std::string(buf), "\xC8" "A");
    // There is no room for a terminator: the function is given a length of 2 and must write
    // exactly that many bytes. The comparison passes the length for the same reason.
    char dst[2];
    ToLower(dst, "\xC8" "A", 2, WINDOWS_1250);
    EXPECT_EQ(std::string(dst, 2), "\xE8" "a");
}

TEST(CaseOfText, WideTextMapsPerUnit)
{
    EXPECT_EQ(Std(ToAscii(WString(L"\x00C6r\x00F8"))), std::wstring(L"Aro"));
    // Each Greek letter turns into a zero unit, so the result has length 2 and is not empty. A
    // literal would end at its first zero, hence the counted constructor.
    EXPECT_EQ(Std(ToAscii(WString(L"\x03A9\x03BC"))), std::wstring(2, L'\0'));
    EXPECT_EQ(Std(ToUpper(WString(L"a\x00FF\x01C5\x0800"))), std::wstring(L"A\x0178\x01C5\x0800"));
    wchar buf[] = L"AbC";
    ToLower(buf, 3);
    EXPECT_EQ(std::wstring(buf), L"abc");
}

TEST(CapitalizeWords, UpperCasesEachWordStartAndLowerCasesTheRest)
{
    struct Case { const wchar_t* text; const wchar_t* expected; };
    // An apostrophe, a hyphen or a character that is not a cased letter (0x4E00) starts a new
    // word, but a digit does not: 2nd keeps its small n.
    const Case cases[] = {
        { L"jOHN o'neil 2nd", L"John O'Neil 2nd" }, { L"ABC-DEF", L"Abc-Def" },
        { L"", L"" }, { L"\x00E9T\x00C9", L"\x00C9t\x00E9" }, { L"a\x4E00" L"b", L"A\x4E00" L"B" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Std(CapitalizeWords(c.text)), std::wstring(c.expected));
        EXPECT_EQ(Std(CapitalizeWords(WString(c.text))), std::wstring(c.expected));
    }
    EXPECT_EQ(Std(CapitalizeWords("\xC3\xA9T\xC3\x89")), "\xC3\x89t\xC3\xA9");
    // A word start whose capital has no byte in the charset becomes 0x1F, as with ToUpper.
    EXPECT_EQ(Std(CapitalizeWords("\xFF" "es", ISO8859_1)), "\x1F" "es");   // U+0178 has no byte
    EXPECT_EQ(Std(CapitalizeWords("\xE8" "AS", WINDOWS_1250)), "\xC8" "as");
}

TEST(CompareNoCase, ComparesUpperFormsThenLengths)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        { "abc", "ABD", -1 }, { "ab", "AB", 0 }, { "abc", "AB", 1 }, { "AB", "abc", -1 }, { "", "", 0 },
        { "\xC3\xA9", "\xC3\x89", 0 }, { "\xC3\xBF", "\xC5\xB8", 0 }, { "a", "\xC3\xA1", -1 },
    };
    for (const Case& c : cases) {
        int r = CompareNoCase(String(c.a), String(c.b));
        // Reduced to its sign because the size of the result varies with the characters; the two
        // exact values are checked after the loop.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
        r = CompareNoCase(String(c.a), c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
        r = CompareNoCase(FromUtf8(c.a), FromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    }
    // With equal beginnings the difference in length is returned, 3 - 2 = 1. Otherwise it is the
    // difference of the first upper-cased characters that disagree, as in the next line.
    EXPECT_EQ(CompareNoCase(String("abc"), String("AB")), 1);
    EXPECT_EQ(CompareNoCase(WString(L"abc"), L"ABD"), 'C' - 'D');
}

// Two letters whose upper forms both lack a byte in the charset would both read as 31; comparing
// the upper-cased code points keeps them apart.
TEST(CompareNoCase, EightBitLettersWithoutUpperBytesStayDistinct)
{
    // Establishes the collision: both letters map to 31 here, so comparing mapped bytes would call
    // them equal.
    EXPECT_EQ(ToUpper(0xFF, ISO8859_1), ToUpper(0xB5, ISO8859_1));
    EXPECT_NE(CompareNoCase(String("\xFF"), String("\xB5"), ISO8859_1), 0);
    EXPECT_EQ(CompareNoCase(String("\xE9t\xE9"), "\xC9T\xC9", ISO8859_1), 0);
    // Upper-cased code points are compared, 0x010C - 0x00C9 = 67. Comparing the upper-cased bytes
    // 0xC8 and 0xC9 would give -1, the opposite order.
    EXPECT_EQ(CompareNoCase(String("\xE8"), String("\xC9"), WINDOWS_1250), 0x010C - 0x00C9);
    EXPECT_GT(CompareNoCase(String("ab"), String("A"), ISO8859_2), 0);
}

TEST(CompareNoCase, MemoryComparisonTakesBytesAsCodePoints)
{
    EXPECT_LT(MemCompareNoCase("aBc", "AbD", 3), 0);
    EXPECT_EQ(MemCompareNoCase("aBc", "AbC", 3), 0);
    // There is no charset argument: the bytes count as the code points U+00E9 and U+00C9, a case
    // pair.
    EXPECT_EQ(MemCompareNoCase("\xE9", "\xC9", 1), 0);
    EXPECT_EQ(MemCompareNoCase("ax", "ay", 1), 0);
    // The last argument asks for exact case; false lets aBc equal AbC.
    EXPECT_TRUE(MemoryEquals("aBc", "AbC", 3, false));
    EXPECT_FALSE(MemoryEquals("aBc", "AbC", 3, true));
    EXPECT_TRUE(MemoryEquals("abc", "abc", 3, true));
}

TEST(CollateText, OrdersByPlainLetterThenAccentThenCaseThenLength)
{
    // Accents matter only once the plain letters agree, so a-acute followed by b comes before ac.
    // Digit runs compare by value, which puts x9 before x10, and for equal values the shorter run
    // comes first, x7 before x007.
    const wchar_t* ordered[][2] = {
        { L"a", L"B" }, { L"A", L"a" }, { L"a", L"\x00E1" }, { L"\x00E1", L"b" }, { L"x9", L"x10" },
        { L"x7", L"x007" }, { L" a", L"a" }, { L"a", L"ab" }, { L"-", L"0" }, { L"0", L"a" },
        { L"\x03B1", L"\x03B2" }, { L"\x00E1" L"b", L"a" L"c" }, { L"Ab", L"ab" },
        { L"file2", L"file10" }, { L"a\x00E1", L"\x00E1" L"a" },
    };
    // Each pair is tried both ways round and must give exactly -1 and 1, since std::sort below
    // needs a consistent order.
    for (auto& p : ordered) {
        EXPECT_EQ(Collate(p[0], p[1]), -1) << std::wstring(p[0]).size() << " " << p[1][0];
        EXPECT_EQ(Collate(p[1], p[0]), 1) << std::wstring(p[0]).size() << " " << p[1][0];
    }
    EXPECT_EQ(Collate(L"x7", L"x7"), 0);
    EXPECT_EQ(Collate(L"", L""), 0);
}

TEST(CollateText, ChDigraphSortsAfterHAndCaronLettersAfterTheirBase)
{
    // The pair ch counts as one letter between h and i, whatever its case. A caron on c makes a
    // separate letter, so cb precedes c-caron followed by a, while an acute accent still waits
    // until the plain letters have been compared.
    const wchar_t* ordered[][2] = {
        { L"hz", L"ch" }, { L"ch", L"i" }, { L"cz", L"\x010D" }, { L"\x00E1", L"b" }, { L"h", L"Ch" },
        { L"\x00E1" L"b", L"ac" },   // A: the accent is secondary
        { L"cb", L"\x010D" L"a" },   // C: the caron decides at once
        { L"ch", L"chb" }, { L"\x0161", L"t" },
    };
    for (auto& p : ordered) {
        EXPECT_EQ(CollateCh(p[0], p[1]), -1) << p[0][0] << " " << p[1][0];
        EXPECT_EQ(CollateCh(p[1], p[0]), 1) << p[0][0] << " " << p[1][0];
    }
    EXPECT_EQ(CollateCh(L"chata", L"chata"), 0);
}

// The first accent difference outranks the length: ab sorts before a-acute.
TEST(CollateText, SortsWordsByTheCollation)
{
    std::vector<std::wstring> words = { L"b", L"\x00E1", L"A", L"a", L"x10", L"x9", L" z", L"ab", L"B" };
    std::sort(words.begin(), words.end(), [](const std::wstring& a, const std::wstring& b) {
        return Collate(a.c_str(), b.c_str()) < 0;
    });
    const std::vector<std::wstring> expected = { L" z", L"A", L"a", L"ab", L"\x00E1", L"B", L"b", L"x9", L"x10" };
    EXPECT_EQ(words, expected);
}

TEST(CompareDigitRuns, ComparesByValueAndStepsPastEqualRuns)
{
    struct Case { const wchar_t* a; const wchar_t* b; int result; int aStep; int bStep; };
    // Leading zeros do not count: 123 is less than 0124. The steps matter only for equal runs,
    // where each pointer must pass its own digits: 007 moves by 3 and 7 by 1.
    const Case cases[] = {
        { L"007x", L"7y", 0, 3, 1 }, { L"10", L"9", 1, 0, 0 }, { L"12", L"13", -1, 0, 0 },
        { L"0", L"00", 0, 1, 2 }, { L"123", L"0124", -1, 0, 0 },
    };
    for (const Case& c : cases) {
        // Copies, because the function advances the pointers it is given while the case must keep
        // the starts to measure from.
        const wchar* a = c.a;
        const wchar* b = c.b;
        EXPECT_EQ(CompareDigitRuns(a, b, c.a + wcslen(c.a), c.b + wcslen(c.b)), c.result) << c.a;
        if (c.result == 0) {
            EXPECT_EQ(a - c.a, c.aStep) << c.a;
            EXPECT_EQ(b - c.b, c.bStep) << c.a;
        }
    }
}

TEST(IndexLetter, GivesTheFirstLetterOrItsDigraph)
{
    struct Case { const wchar_t* text; const wchar_t* plain; const wchar_t* ch; };
    // The plain form returns the first letter unchanged; the digraph form returns a heading. There
    // a-acute becomes A, c-caron keeps its caron as a capital, and chata and CHATA both give Ch.
    // Text that does not begin with a letter gives an empty string in both.
    const Case cases[] = {
        { L"abc", L"a", L"A" }, { L"1a", L"", L"" }, { L"", L"", L"" },
        { L"chata", L"c", L"Ch" }, { L"CHATA", L"C", L"Ch" }, { L"cz", L"c", L"C" },
        { L"\x00E1" L"bc", L"\x00E1", L"A" }, { L"\x010D" L"ap", L"\x010D", L"\x010C" },
        { L"\x03B1", L"\x03B1", L"\x0391" }, { L"c", L"c", L"C" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Std(IndexLetter(c.text)), std::wstring(c.plain)) << c.text;
        EXPECT_EQ(Std(IndexLetterWithChDigraph(c.text)), std::wstring(c.ch)) << c.text;
    }
}
