/*
 * Checks what is known about a language: its place in the fixed list, its locale ID and names, and
 * the profile that formats numbers and lists months and days. A language code packs four letters
 * into 20 bits with a charset number above them, and profiles are looked up by the letters alone.
 * GetLanguageProfile returns references to profiles kept for the process, so the test that stores
 * some uses invented codes that the other tests do not read.
 */
#include "services/LanguageProfile.h"

#include "foundation/CharClass.h"
#include "foundation/Charset8.h"
#include "services/Language.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Jov;

namespace {

// Each letter takes five bits with A as 1: E, N, U, S give 5 << 15 | 14 << 10 | 21 << 5 | 19 =
// 178867.
const int EN_US = 178867;
const int CS_CZ = 117882;
const int DE_DE = MakeLanguageCode('D', 'E', 'D', 'E');

// Sets just the two separators, so number tests built on it do not depend on the system's locale
// data.
LanguageProfile CommaPointProfile()
{
    LanguageProfile p;
    p.thousandSeparator = ",";
    p.decimalPoint = ".";
    return p;
}

}

TEST(KnownLanguages, ListHoldsTheCodesInTheirFixedOrder)
{
    const int* codes = GetKnownLanguages();
    int n = 0;
    // A zero code ends the list, so the count stops there and the last of 171 codes has index 170.
    while (codes[n])
        n++;
    EXPECT_EQ(n, 171);
    EXPECT_EQ(codes[0], MakeLanguageCode('A', 'R', 'S', 'A'));
    EXPECT_EQ(codes[8], EN_US);
    EXPECT_EQ(codes[170], MakeLanguageCode('M', 'L', 'I', 'N'));
}

TEST(KnownLanguages, LcidOfTheFirstRowCharsetIgnored)
{
    // The second row carries charset bits, which must not disturb the lookup. An unlisted language
    // and the zero code both give 0.
    struct { int lang; int lcid; } cases[] = {
        { EN_US, 0x0409 },
        { CS_CZ | 255 << 20, 0x0405 },
        { MakeLanguageCode('A', 'Z', 'A', 'Z'), 0x042C },   // Latin comes before Cyrillic
        { MakeLanguageCode('E', 'S', 'E', 'S'), 0x040A },
        { MakeLanguageCode('E', 'N', 'G', 'B'), 0x0809 },
        { MakeLanguageCode('Q', 'Q', 'Q', 'Q'), 0 },
        { 0, 0 },
    };
    for (auto& c : cases)
        EXPECT_EQ(LanguageLcid(c.lang), c.lcid) << LanguageCodeText(c.lang).Begin();
}

TEST(KnownLanguages, NamesComeInTheLanguageCharset)
{
    // The Czech literal is split before the e because a hex escape swallows each hex digit that
    // follows it, and e is one.
    struct { int lang; const char* english; const char* native; } cases[] = {
        { EN_US, "English", "English" },
        { CS_CZ, "Czech", "\xC4\x8D" "e\xC5\xA1tina" },
        { MakeLanguageCode('R', 'U', 'R', 'U'), "Russian", "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9" },
        { MakeLanguageCode('Z', 'H', 'C', 'N'), "Chinese", "\xE4\xB8\xAD\xE6\x96\x87(\xE7\xAE\x80\xE4\xBD\x93)" },
        { MakeLanguageCode('N', 'B', 'N', 'O'), "Norwegian (Bokm\xC3\xA5l)", nullptr },
    };
    for (auto& c : cases) {
        String english, native;
        EXPECT_NE(LookupKnownLanguage(c.lang, &english, &native), 0);
        EXPECT_EQ(english, c.english);
        if (c.native) {
            EXPECT_EQ(native, c.native) << c.english;
        }
    }
    // The charset bits of the code choose the encoding of the returned name, so the expected text
    // is the UTF-8 name converted to windows-1250. A null pointer skips the name that is not
    // wanted.
    int cp1250 = CharsetByName("windows-1250");
    String native;
    LookupKnownLanguage(SetLanguageCharset(CS_CZ, cp1250), nullptr, &native);
    EXPECT_EQ(native, ConvertCharset(byte(cp1250), String("\xC4\x8D" "e\xC5\xA1tina"), CHARSET_UTF8));

    // A failed lookup returns 0 and must leave the caller's string alone.
    String untouched = "x";
    EXPECT_EQ(LookupKnownLanguage(MakeLanguageCode('Q', 'Q', 'Q', 'Q'), &untouched, nullptr), 0);
    EXPECT_EQ(untouched, "x");
}

TEST(LanguageProfiles, OneCachedProfilePerLanguageWhateverTheCharset)
{
    LanguageProfile& plain = GetLanguageProfile(CS_CZ);
    LanguageProfile& utf8 = GetLanguageProfile(CS_CZ | 255 << 20);
    // Comparing addresses shows that both codes reach one object, not merely equal copies.
    EXPECT_EQ(&plain, &utf8);
    EXPECT_EQ(plain.language, CS_CZ);
    EXPECT_EQ(plain.collate, &CollateWithChDigraph);
    EXPECT_EQ(plain.indexLetter, &IndexLetterWithChDigraph);
    EXPECT_EQ(GetLanguageProfile(DE_DE).collate, &CollateText);
    EXPECT_EQ(LanguageEnglishName(DE_DE), "German");
    EXPECT_EQ(NativeLanguageName(DE_DE), "Deutsch");
}

TEST(LanguageProfiles, LocaleDataGivesSeparatorsAndNames)
{
    LanguageProfile& en = GetLanguageProfile(EN_US);
    EXPECT_EQ(en.decimalPoint, ".");
    EXPECT_EQ(en.thousandSeparator, ",");
    EXPECT_EQ(en.monthNames[0], "January");
    EXPECT_EQ(en.wShortMonthNames[11].ToNarrow(), "Dec");
    EXPECT_EQ(en.dayNames[0], "Monday");                // days run Monday to Sunday
    EXPECT_EQ(en.dayNames[6], "Sunday");
    EXPECT_TRUE(en.datePattern.IsEmpty());
    LanguageProfile& de = GetLanguageProfile(DE_DE);
    EXPECT_EQ(de.decimalPoint, ",");
    EXPECT_EQ(de.thousandSeparator, ".");
    EXPECT_EQ(de.dayNames[0], "Montag");
}

TEST(LanguageProfiles, UnknownLanguageGivesEmptyProfileWithDefaultFunctions)
{
    LanguageProfile& p = GetLanguageProfile(MakeLanguageCode('Q', 'Q', 'Q', 'Q'));
    EXPECT_TRUE(p.englishName.IsEmpty());
    EXPECT_TRUE(p.decimalPoint.IsEmpty());
    EXPECT_TRUE(p.monthNames[0].IsEmpty());
    EXPECT_EQ(p.collate, &CollateText);
    EXPECT_EQ(p.indexLetter, &IndexLetter);
}

TEST(LanguageProfiles, StoredProfileIsFoundOnlyWithoutCharsetBits)
{
    // QQST and QQSU serve this test alone: stored profiles outlast it, and another test expects
    // QQQQ to be empty.
    const int lang = MakeLanguageCode('Q', 'Q', 'S', 'T');
    LanguageProfile p = CommaPointProfile();
    p.englishName = "Test";
    p.collate = CollateWithChDigraph;
    SetLanguageProfile(lang, p);
    EXPECT_EQ(GetLanguageProfile(lang).englishName, "Test");
    EXPECT_EQ(GetLanguageProfile(lang).collate, &CollateWithChDigraph);
    const int other = MakeLanguageCode('Q', 'Q', 'S', 'U');
    // Lookup drops the charset bits but storing keeps them, so a profile stored under such a code
    // is not found, and the lookup gives an empty one.
    SetLanguageProfile(other | 255 << 20, p);
    EXPECT_TRUE(GetLanguageProfile(other | 255 << 20).englishName.IsEmpty());
}

TEST(LanguageProfiles, NumbersAreGroupedOnlyBeforeThePoint)
{
    LanguageProfile p = CommaPointProfile();
    // Digits are grouped in threes from the point leftwards, and the fraction stays whole.
    EXPECT_EQ(p.FormatNumber(1234567.891, 10, 0, 0), "1,234,567.891");
    EXPECT_EQ(p.FormatNumber(-1234.5, 10, 0, 0), "-1,234.5");
    EXPECT_EQ(p.FormatNumber(12, 10, 0, 0), "12");
    // A value too large to format gives empty text, and so does INT_MIN, whose magnitude does not
    // fit an int.
    EXPECT_EQ(p.FormatNumber(-1e308, 10, 0, 0), "");
    EXPECT_EQ(p.FormatInt(-1234), "-1,234");
    EXPECT_EQ(p.FormatInt(123), "123");
    EXPECT_EQ(p.FormatInt(INT_MIN), "");
    // With the two separators swapped, the point of the plain number must become a comma without
    // the new grouping points being changed too.
    p.thousandSeparator = ".";
    p.decimalPoint = ",";
    EXPECT_EQ(p.FormatNumber(1234567.891, 10, 0, 0), "1.234.567,891");
}

TEST(LanguageProfiles, NumberTextKeepsAPointWhenTheProfileHasNone)
{
    LanguageProfile p;
    EXPECT_EQ(p.FormatNumber(3.14, 10, 0, 0), "3.14");
    EXPECT_EQ(GetLanguageProfile(-1).FormatNumber(3.14, 10, 0, 0), "3.14");
}

TEST(LanguageProfiles, GroupDigitsSplitsTheFirstRunOfDigits)
{
    // The last column is how far the returned pointer moved. For "123456.78" it stops at the point
    // after 6 characters and the rest is not copied; text without digits is copied and consumed
    // whole.
    struct { const char* in; const char* out; int consumed; } cases[] = {
        { "12", "12", 2 },
        { "1234", "1'234", 4 },
        { "-1234567", "-1'234'567", 8 },
        { "123456.78", "123'456", 6 },
        { "abc", "abc", 3 },
        { "", "", 0 },
    };
    for (auto& c : cases) {
        String out;
        const char* end = GroupDigits(c.in, out, "'");
        EXPECT_EQ(out, c.out) << c.in;
        EXPECT_EQ(end - c.in, c.consumed) << c.in;
    }
}

TEST(LanguageProfiles, TextFormListsMonthsAndDays)
{
    std::string text = JovTest::StdString(GetLanguageProfile(EN_US).ToString());
    EXPECT_EQ(text.find("LANGUAGE={EN-US}\nENGLISH_NAME={English}\nNATIVE_NAME={English}\n"), 0u);
    EXPECT_NE(text.find("DECIMAL_POINT={.}\nMONTH_NAMES={\n    {January} / {Jan}\n"), std::string::npos);
    EXPECT_NE(text.find("    {December} / {Dec}\n}\nDAY_NAMES={\n    {Monday} / {Mon}\n"), std::string::npos);
    int lines = 0;
    for (size_t i = text.find("\n    {"); i != std::string::npos; i = text.find("\n    {", i + 1))
        lines++;
    // Twelve months and seven days make 19 indented lines.
    EXPECT_EQ(lines, 19);
    EXPECT_EQ(text.substr(text.size() - 3), "\n}\n");
}

TEST(LanguageProfiles, SystemLanguageIsAKnownCodeWithAnAnsiCharset)
{
    int lang = GetSystemLanguage();
    // The low 20 bits hold the four letters, so a nonzero value there means a language was found.
    // The charset is read from the eight bits above.
    EXPECT_NE(lang & 0xFFFFF, 0);
    int charset = (lang >> 20) & 0xFF;
    EXPECT_TRUE(charset == 0 || (charset >= 15 && charset <= 23)) << charset;
    EXPECT_EQ(GetSystemLanguage(), lang);
}
