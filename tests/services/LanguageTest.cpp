/*
 * Checks the packing of a language code into an int and its conversion to and from text such as
 * "CS-CZ UTF-8". The cases sit in two tables, one for each direction, and a round trip through a
 * charset name joins the two.
 */
#include "services/Language.h"

#include "foundation/Charset8.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

const int EN_US = 178867;
// C, S, C, Z give 3 << 15 | 19 << 10 | 3 << 5 | 26 = 117882; a charset number goes in from bit 20
// up.
const int CS_CZ = 117882;

struct CodeTextCase {
    int         code;
    const char* text;
};

const CodeTextCase codeTextCases[] = {
    { EN_US, "EN-US" },
    { CS_CZ, "CS-CZ" },
    { CS_CZ | 255 << 20, "CS-CZ UTF-8" },
    { 0, "" },
    { 5 << 15 | 14 << 10, "EN" },            // no country: no dash
    { 5 << 15 | 14 << 10 | 21 << 5, "EN-U" }, // a missing fourth letter is left out
};

struct ParseCase {
    const char* text;
    int         code;
};

// Parsing is all or nothing: an unknown charset name gives 0 even after a good language part.
const ParseCase parseCases[] = {
    { "EN-US", EN_US },
    { "en-us", EN_US },
    { "EN_US", EN_US },
    { "EN US", EN_US },
    { "ENUS", EN_US },
    { "EN", 0 },                          // no country letters
    { "E", 0 },
    { "", 0 },
    { "EN-U", 0 },
    { "E1-US", 0 },
    { "EN--US", 0 },                      // only one separator is skipped
    { "CS-CZ UTF-8", CS_CZ | 255 << 20 },
    { "CS-CZ no-such-charset", 0 },
    { "EN-USA", EN_US },                  // letters after the code are ignored
};

}

TEST(LanguageCode, TextFormShowsLettersDashAndCharsetName)
{
    for (const CodeTextCase& c : codeTextCases)
        EXPECT_EQ(LanguageCodeText(c.code), c.text) << c.code;
}

TEST(LanguageCode, ParsesSeparatorsCaseAndCharsetOrGivesZero)
{
    for (const ParseCase& c : parseCases)
        EXPECT_EQ(ParseLanguageCode(c.text), c.code) << c.text;
    EXPECT_EQ(ParseLanguageCode(nullptr), 0);
}

TEST(LanguageCode, CharsetNameRoundTripsThroughText)
{
    int cp1250 = CharsetByName("windows-1250");
    ASSERT_GT(cp1250, 0);
    int code = SetLanguageCharset(CS_CZ, cp1250);
    EXPECT_EQ(ParseLanguageCode(LanguageCodeText(code).Begin()), code);
}

TEST(LanguageCode, CharsetBitsDefaultToUtf8)
{
    EXPECT_EQ(LanguageCharset(EN_US), 255);
    EXPECT_EQ(LanguageCharset(EN_US | 17 << 20), 17);
    // Setting a charset replaces the old bits, and 0 clears them. Without the mask, 0x1FF would
    // spill into bit 28.
    EXPECT_EQ(SetLanguageCharset(EN_US | 17 << 20, 255), EN_US | 255 << 20);
    EXPECT_EQ(SetLanguageCharset(EN_US, 0x1FF), EN_US | 255 << 20);   // only the low byte counts
    EXPECT_EQ(SetLanguageCharset(EN_US | 17 << 20, 0), EN_US);
}

TEST(LanguageCode, MakeLanguageCodePacksLetters)
{
    EXPECT_EQ(MakeLanguageCode('E', 'N', 'U', 'S'), EN_US);
    EXPECT_EQ(MakeLanguageCode('C', 'S', 'C', 'Z', 255), CS_CZ | 255 << 20);
}
