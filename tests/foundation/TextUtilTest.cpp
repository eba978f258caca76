/*
 * Checks how texts are searched, split, joined, trimmed, quoted and turned into hexadecimal,
 * printable or scrambled form. The separator objects come first, because SplitByTest works through
 * their contract: Find examines only the position it is given and returns the place after the
 * separator, or null. Larger groups of inputs sit in tables that one loop walks through, so a new
 * case is usually one more row. Where two functions undo each other, random bytes from a fixed
 * seed go through both and must come back.
 */
#include "foundation/TextUtil.h"

#include "support/StdString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// Copies into standard types, so that a result can be compared with a braced list and a mismatch
// printed by gtest.
std::vector<std::string> Pieces(const Vector<String>& v)
{
    std::vector<std::string> r;
    for (const String& s : v)
        r.push_back(JovTest::StdString(s));
    return r;
}

typedef std::vector<std::string> Texts;

// A filter accepts a character by returning nonzero. Returning c itself works even for '0', whose
// code is 48.
int OnlyDigits(int c) { return c >= '0' && c <= '9' ? c : 0; }

// --- separator tests ---

TEST(TextTest, ChrTextTestMatchesOneByteWhateverItsSign)
{
    chrTextTest semicolon(';');
    // The semicolon is at index 1, so Find(text) must return null: a match further on does not
    // count.
    const char* text = "a;b";
    EXPECT_EQ(semicolon.Find(text), nullptr);
    EXPECT_EQ(semicolon.Find(text + 1), text + 2);

    // The same byte is asked for once as 233 and once as a negative signed char. Both must match,
    // so the comparison has to be made on the byte and not on the int passed in.
    const char* high = "x\xE9y";
    EXPECT_EQ(chrTextTest(0xE9).Find(high + 1), high + 2);
    EXPECT_EQ(chrTextTest((signed char)0xE9).Find(high + 1), high + 2);
    EXPECT_EQ(chrTextTest(0xE9).Find(high), nullptr);
}

// Starts at -1, a value no unsigned byte can have, so a filter that was not called cannot pass the
// check.
int lastFiltered = -1;
int RecordingFilter(int c) { lastFiltered = c; return 0; }

TEST(TextTest, CharFilterTextTestTakesBytesUnsigned)
{
    CharFilterTextTest digits(OnlyDigits);
    const char* text = "a1b";
    EXPECT_EQ(digits.Find(text), nullptr);
    EXPECT_EQ(digits.Find(text + 1), text + 2);
    // Where char is signed, handing the byte on without conversion would give the filter -16
    // instead of 0xF0.
    CharFilterTextTest(RecordingFilter).Find("\xF0");
    EXPECT_EQ(lastFiltered, 0xF0);
}

TEST(TextTest, StringSplitNeedsWholeSeparatorAndNeverMatchesEmpty)
{
    StringSplit sep(", ");
    const char* text = "a, b,";
    // Both separator characters, at 1 and 2, are consumed, so the result is index 3.
    EXPECT_EQ(sep.Find(text + 1), text + 3);
    EXPECT_EQ(sep.Find(text + 4), nullptr);        // the text ends inside the separator
    EXPECT_EQ(StringSplit("").Find(text), nullptr);
}

// --- splitting and joining ---

struct SplitCase { const char* text; int chr; bool ignoreempty; Texts pieces; };
// With ignoreempty false, n separators give n + 1 pieces, so even an empty text gives one empty
// piece. With true the empty pieces go, and the empty text leaves no piece at all. The last row
// passes the separator as 233, which must still match a char that may be negative.
const SplitCase splitCases[] = {
    { "a;;b",  ';', true,  { "a", "b" } },
    { "a;;b",  ';', false, { "a", "", "b" } },
    { "a,,b,", ',', false, { "a", "", "b", "" } },
    { "a,,b,", ',', true,  { "a", "b" } },
    { "",      ',', false, { "" } },
    { "",      ',', true,  { } },
    { ",",     ',', false, { "", "" } },
    { "abc",   ',', false, { "abc" } },
    { "\xE9x\xE9", 0xE9, false, { "", "x", "" } },
};

TEST(TextSplit, SplitByCharKeepsOrDropsEmptyPieces)
{
    for (const SplitCase& c : splitCases)
        EXPECT_EQ(Pieces(SplitByChar(c.text, c.chr, c.ignoreempty)), c.pieces)
            << "'" << c.text << "' " << c.ignoreempty;
}

TEST(TextSplit, SplitByStringAndFilter)
{
    // Two separators stand back to back between b and c, and the empty text between them is a
    // piece of its own.
    EXPECT_EQ(Pieces(SplitByString("a::b::::c", "::", false)), (Texts{ "a", "b", "", "c" }));
    EXPECT_EQ(Pieces(SplitByString("a::b::::c", "::", true)), (Texts{ "a", "b", "c" }));
    EXPECT_EQ(Pieces(SplitByString("a:b", "", false)), (Texts{ "a:b" }));   // empty separator
    EXPECT_EQ(Pieces(SplitByString("ab:", "::", false)), (Texts{ "ab:" }));
    // Each accepted character is one separator, so 1 and 2 have an empty piece between them, and
    // the closing 3 leaves another after it.
    EXPECT_EQ(Pieces(SplitByFilter("ab12c3", OnlyDigits, false)), (Texts{ "ab", "", "c", "" }));
    EXPECT_EQ(Pieces(SplitByFilter("ab12c3", OnlyDigits, true)), (Texts{ "ab", "c" }));
}

TEST(TextSplit, SplitByTestSurvivesTestWithoutProgress)
{
    // Find reports a match that ends where it began. A splitter that simply continued from the
    // returned position would loop forever, so such a result has to count as no match.
    struct Stuck : TextTest {
        const char* Find(const char* p) const override { return p; }
    };
    EXPECT_EQ(Pieces(SplitByTest("abc", Stuck(), false)), (Texts{ "abc" }));
}

TEST(TextSplit, JoinStringsPutsDelimiterBetweenOnly)
{
    Vector<String> items;
    EXPECT_EQ(JoinStrings(items, ", "), "");
    items.Add("one");
    EXPECT_EQ(JoinStrings(items, ", "), "one");
    items.Add("");
    items.Add("three");
    EXPECT_EQ(JoinStrings(items, ", "), "one, , three");
    // The empty item adds nothing, and with an empty delimiter it leaves no trace in the result.
    EXPECT_EQ(JoinStrings(items, ""), "onethree");

    Vector<WString> wide;
    EXPECT_TRUE(JoinStrings(wide, L"-") == WString());
    wide.Add(L"\x0410");
    wide.Add(L"b");
    EXPECT_TRUE(JoinStrings(wide, L" - ") == WString(L"\x0410 - b"));
}

TEST(TextSplit, SplitThenJoinGivesTheTextBack)
{
    // The round trip needs ignoreempty false: ";a;;b;" splits into five pieces, three of them
    // empty, and dropping those would lose separators.
    const char* texts[] = { "", ";", "a", "a;b", ";a;;b;", "long piece of text;and another one;;" };
    for (const char* t : texts)
        EXPECT_EQ(JoinStrings(SplitByChar(t, ';', false), ";"), t) << t;
}

struct ListCase { const char* word; const char* list; int index; };
// The index counts items from 0, including empty ones, and the first of several equal items wins.
// A word must equal the whole item: neither "b" in "bc" nor "bc" in "b" is a match.
const ListCase listCases[] = {
    { "b",  "a;b;c", 1  },
    { "b",  "a;bc",  -1 },
    { "bc", "a;b",   -1 },
    { "a",  "a",     0  },
    { "c",  "a;b;c", 2  },
    { "",   "",      0  },     // an empty list holds one empty item
    { "",   "a;;b",  1  },
    { "",   "a;b",   -1 },
    { "x",  "",      -1 },
    { "b",  "a;b;b", 1  },
};

TEST(TextSplit, SemicolonListFindsExactItems)
{
    for (const ListCase& c : listCases) {
        EXPECT_EQ(FindInSemicolonList(c.word, c.list), c.index) << c.word << " in " << c.list;
        EXPECT_EQ(IsInSemicolonList(c.word, c.list), c.index >= 0) << c.word << " in " << c.list;
    }
}

// --- white space ---

TEST(TextUtil, TrimWhitespaceRemovesBothEnds)
{
    EXPECT_EQ(TrimWhitespace("\t  Smith \r\n"), "Smith");
    EXPECT_EQ(TrimWhitespace("   "), "");
    EXPECT_EQ(TrimWhitespace(""), "");
    EXPECT_EQ(TrimWhitespace("a b"), "a b");
    EXPECT_EQ(TrimWhitespace("\v\fx\x0B"), "x");
    EXPECT_EQ(TrimWhitespace("\x01x\x01"), "\x01x\x01");   // only 9-13 and 32
    EXPECT_EQ(TrimLeadingWhitespace(" \tx "), "x ");
    EXPECT_EQ(TrimTrailingWhitespace(" x \t"), " x");
    // U+2003 is a Unicode space, but the wide form does not trim it, and the ordinary blanks
    // behind it are then no longer leading.
    EXPECT_TRUE(TrimLeadingWhitespace(WString(L"\x2003 \tx ")) == WString(L"\x2003 \tx "));
    EXPECT_TRUE(TrimLeadingWhitespace(WString(L" \tx ")) == WString(L"x "));
    EXPECT_TRUE(TrimTrailingWhitespace(WString(L" x\r\n")) == WString(L" x"));
    EXPECT_TRUE(TrimTrailingWhitespace(WString(L"\n\n")) == WString());
}

TEST(TextUtil, TrimWithNothingToTrimSharesStorage)
{
    // Equal Begin pointers prove that no new block was made. The text has to be long, because a
    // short one may be stored inside the String object, where each copy has an address of its own.
    String s("a text long enough to live in a shared block");
    EXPECT_EQ(TrimWhitespace(s).Begin(), s.Begin());
    WString w(L"a wide text long enough to live in a shared block");
    EXPECT_EQ(TrimLeadingWhitespace(w).Begin(), w.Begin());
    EXPECT_EQ(TrimTrailingWhitespace(w).Begin(), w.Begin());
}

struct CollapseCase { const char* text; const char* result; };
// Control bytes count as blanks here, unlike in the trimming functions, which leave \x01 alone.
// The literal "a\x01" "b" is in two parts because \x01b would be read as a single escape.
const CollapseCase collapseCases[] = {
    { "  a \t\n b  ", "a b" },
    { "",             ""    },
    { " \x01\x1F ",   ""    },
    { "a",            "a"   },
    { "a\x01" "b",    "a b" },     // every byte 1-32 counts
    { "\xE9 \xE9",    "\xE9 \xE9" },
    { "one  two   three", "one two three" },
};

TEST(TextUtil, CollapseWhitespaceMakesOneSpaceOfEachInnerRun)
{
    for (const CollapseCase& c : collapseCases)
        EXPECT_EQ(CollapseWhitespace(c.text), c.result) << "'" << c.text << "'";
}

TEST(TextUtil, CollapseWhitespaceRangeReadsOnlyTheRange)
{
    // The range is " a  b ", from index 2 up to but not including index 8, so neither the x nor
    // the y characters may show up in the result.
    const char text[] = "xx a  b yy";
    EXPECT_EQ(CollapseWhitespace(text + 2, text + 8), "a b");
    // There is no terminator, so the end pointer is the only thing that can stop the reading.
    char unterminated[4] = { ' ', 'a', ' ', 'b' };
    EXPECT_EQ(CollapseWhitespace(unterminated, unterminated + 4), "a b");
}

TEST(TextUtil, EscapePercentAndForwardSlashes)
{
    // Doubling makes the text come out unchanged when it is later used as a printf format.
    EXPECT_EQ(EscapePercent("100% of %d"), "100%% of %%d");
    EXPECT_EQ(EscapePercent(""), "");
    EXPECT_EQ(ToForwardSlashes("C:\\dir\\file.txt"), "C:/dir/file.txt");
    EXPECT_EQ(ToForwardSlashes("a/b"), "a/b");
}

TEST(TextUtil, AppendRawBytesIsLittleEndian)
{
    String s;
    // The int adds 4 bytes and the int64 adds 8, each with its lowest byte first, which gives 01
    // to 0C in sequence.
    AppendRawBytes(s, 0x04030201);
    AppendRawBytes(s, (int64)0x0C0B0A0908070605);
    EXPECT_EQ(s, String("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"));
    StringBuilder b;
    AppendRawBytes(b, 1.0f);
    // 1.0f is 0x3F800000. Its low bytes are zero, so the expected String needs the explicit length
    // 4; as a C string it would end at once.
    EXPECT_EQ(String(b), String("\x00\x00\x80\x3F", 4));
}

// --- C literals ---

struct QuoteCase { const char* text; int linemax; const char* prefix; dword flags; const char* result; };
// Flag value 2 also escapes 0x7F and the bytes above it: 0xC8 becomes \310, while without the flag
// it stays as it is. 0xFF is escaped either way. Octal escapes have three digits, so a digit that
// follows in the text cannot be taken for part of them. A null prefix adds nothing after a line
// break.
const QuoteCase quoteCases[] = {
    { "a\tb\"c\xC8",   INT_MAX, nullptr, 0, "\"a\\tb\\\"c\xC8\"" },
    { "a\tb\"c\xC8",   INT_MAX, nullptr, 2, "\"a\\tb\\\"c\\310\"" },
    { "\a\b\n\v\f\r\\", INT_MAX, nullptr, 0, "\"\\a\\b\\n\\v\\f\\r\\\\\"" },
    { "\x01\x1F\xFF\x7F", INT_MAX, nullptr, 0, "\"\\001\\037\\377\x7F\"" },
    { "\x7F\x80",       INT_MAX, nullptr, 2, "\"\\177\\200\"" },
    { "",               INT_MAX, nullptr, 0, "\"\"" },
    // the opening quote counts towards the first line
    { "abcdef",         3,       nullptr, 0, "\"abc\"\r\n\"def\"" },
    { "abcdef",         3,       "\t",    0, "\"abc\"\r\n\t\"def\"" },
    // flag bit 0: breaks only after a space or an escaped line feed
    { "ab cdef",        1,       "\t",    1, "\"ab \"\r\n\t\"cdef\"" },
    { "a\nbcd",         1,       "",      1, "\"a\\n\"\r\n\"bcd\"" },
    { "abcd",           1,       "",      1, "\"abcd\"" },
};

TEST(QuoteAsCLiteral, EscapesAndBreaksLines)
{
    for (const QuoteCase& c : quoteCases) {
        String text(c.text, (int)strlen(c.text));
        EXPECT_EQ(QuoteAsCLiteral(text, c.linemax, c.prefix, c.flags), c.result)
            << "'" << c.text << "' " << c.linemax << " " << c.flags;
        // The C string overload must agree with the String one on every row.
        EXPECT_EQ(QuoteAsCLiteral(c.text, c.linemax, c.prefix, c.flags), c.result);
    }
}

TEST(QuoteAsCLiteral, RangeFormQuotesEmbeddedZero)
{
    // The end pointer decides the length, so the zero is quoted like other control bytes and b
    // still follows.
    const char text[] = { 'a', 0, 'b' };
    EXPECT_EQ(QuoteAsCLiteral(text, text + 3, INT_MAX, nullptr, 0), "\"a\\000b\"");
}

// --- hexadecimal ---

TEST(HexText, BytesToHexGroupsWithSeparator)
{
    const byte data[] = { 0x01, 0xAB, 0xFF };
    // The separator stands between groups and not after the last one, even when that group is
    // short.
    EXPECT_EQ(BytesToHex(data, 3, 2, ' '), "01ab ff");
    EXPECT_EQ(BytesToHex(data, 3, 1, '-'), "01-ab-ff");
    EXPECT_EQ(BytesToHex(data, 3, 3, ' '), "01abff");
    EXPECT_EQ(BytesToHex(data, 0, 2, ' '), "");
    // A group size of 0 means no separators and must not end in a division by zero.
    EXPECT_EQ(BytesToHex(data, 3, 0, ' '), "01abff");
    EXPECT_EQ(BytesToHex(String("\x12\x34"), 1), "12 34");
    // Two digits for each byte, plus one separator for each full group that has a byte after it.
    // For n = 9 and group = 4 that is 18 + 8 / 4 = 20.
    for (int n = 1; n < 10; n++)
        for (int group = 1; group < 5; group++)
            EXPECT_EQ(BytesToHex(String('x', n), group).GetLength(), 2 * n + (n - 1) / group);
}

TEST(HexText, HexToBytesSkipsOtherCharacters)
{
    // Digits pair up across whatever stands between them: "f f" still gives 0xFF.
    const char* text = "01 AB-f f\n7";
    EXPECT_EQ(HexToBytes(text, text + strlen(text)), String("\x01\xAB\xFF"));   // the last 7 is dropped
    const char* other = "zz0g1";
    EXPECT_EQ(HexToBytes(other, other + strlen(other)), String("\x01"));
    // Only "3456" lies in the range. The digits after it would pair up as well if the end pointer
    // were ignored.
    const char window[] = "12345678";
    EXPECT_EQ(HexToBytes(window + 2, window + 6), String("\x34\x56"));
    EXPECT_EQ(HexToBytes(window, window), "");
}

TEST(HexText, HexRoundTripsRandomBytes)
{
    const unsigned seed = 4242;
    // The printed seed belongs to the failure report; mt19937 gives the same sequence for the same
    // seed on every platform.
    std::printf("hex round trip seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 50; round++) {
        String data;
        int n = rng() % 40;
        for (int i = 0; i < n; i++)
            data.AppendChar(rng() & 255);
        int group = 1 + rng() % 5;
        // The groups vary from 1 to 5 bytes, so the decoder meets separators at changing places
        // and has to skip them.
        String hex = BytesToHex(data, group);
        EXPECT_EQ(HexToBytes(hex.Begin(), hex.End()), data) << "round " << round;
    }
}

struct Hex8Case { const char* text; dword value; };
// Each character fills one nibble from the top down, and one that is not a digit counts as 0. In
// "0000001G" the 1 is the seventh, so it lands in the second lowest nibble and gives 0x10.
const Hex8Case hex8Cases[] = {
    { "0000001G",   0x10       },
    { "DEADbeef",   0xDEADBEEF },
    { "123456789",  0x12345678 },   // only the first 8
    { "1F",         0x1F000000 },   // stops at the terminator; the first stays the highest nibble
    { "",           0          },
    { "zzzzzzzz",   0          },
};

TEST(HexText, ParseHex8ReadsEightDigitsAndStopsAtTheEnd)
{
    for (const Hex8Case& c : hex8Cases)
        EXPECT_EQ(ParseHex8(c.text), c.value) << c.text;
    // Nothing beyond the terminator is read: the digits after it would change the value.
    const char buffer[9] = { 'A', 0, '1', '1', '1', '1', '1', '1', 0 };
    // Reading on past the terminator would give 0xA0111111.
    EXPECT_EQ(ParseHex8(buffer), 0xA0000000u);
}

// --- printable encoding ---

TEST(PrintableEncoding, EncodesThreeBytesAsFourCharacters)
{
    // The number before the colon is the count of original bytes. "abc" is 61 62 63 in
    // hexadecimal, whose 24 bits cut into sixes are 24, 22, 9 and 35; adding 33 to each gives a
    // printable character.
    String expected = "3:";
    expected.AppendChar(33 + 24);
    expected.AppendChar(33 + 22);
    expected.AppendChar(33 + 9);
    expected.AppendChar(33 + 35);
    EXPECT_EQ(EncodePrintable("abc"), expected);
    EXPECT_EQ(DecodePrintable(expected), "abc");
    EXPECT_EQ(EncodePrintable(""), "0:");
    EXPECT_EQ(DecodePrintable("0:"), "");
    // An incomplete group still takes four characters: 2 + 4 = 6 for one byte and 2 + 8 = 10 for
    // four. The count in front tells the decoder how many bytes are real.
    EXPECT_EQ(EncodePrintable("a").GetLength(), 6);
    EXPECT_EQ(EncodePrintable("abcd").GetLength(), 10);
}

TEST(PrintableEncoding, RoundTripsRandomBytes)
{
    const unsigned seed = 777;
    std::printf("printable round trip seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 100; round++) {
        String data;
        int n = rng() % 50;
        for (int i = 0; i < n; i++)
            data.AppendChar(rng() & 255);
        String text = EncodePrintable(data);
        // The payload may itself contain a colon, but the first one ends the count. Six bits plus
        // 33 range from '!' (33) to '`' (96).
        for (const char* p = strchr(text.Begin(), ':') + 1; p < text.End(); p++)
            ASSERT_TRUE(*p >= '!' && *p <= '`') << "round " << round;
        EXPECT_EQ(DecodePrintable(text), data) << "round " << round;
    }
}

TEST(PrintableEncoding, MalformedTextComesBackUnchanged)
{
    // 4294967299 is 2^32 + 3 and 18446744073709551619 is 2^64 + 3. Wrapped round, both would
    // become 3, which fits the four characters that follow.
    const char* malformed[] = {
        "x:abc", "5:abcd", "3abcd", "", "3", "3:", ":abcd", "-3:abcd",
        // counts that wrap round 32 or 64 bits must not pass the length check
        "4294967299:abcd", "18446744073709551619:abcd", "99999999999999999999999999:abcd",
    };
    for (const char* t : malformed)
        EXPECT_EQ(DecodePrintable(t), t) << t;
}

// --- scrambling ---

TEST(ScrambleBytes, ScramblingTwiceGivesTheTextBack)
{
    // The same call scrambles and restores, so the length may not change.
    String text("some text to hide \x01\xFF and more");
    String scrambled = ScrambleBytes(text);
    EXPECT_EQ(scrambled.GetLength(), text.GetLength());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(ScrambleBytes(scrambled), text);
    // A null second argument must give the same result as leaving it out.
    EXPECT_EQ(ScrambleBytes("abc", nullptr), ScrambleBytes(String("abc")));
    EXPECT_EQ(ScrambleBytes(""), "");
    // The key stream does not depend on the data: equal prefixes scramble alike.
    EXPECT_EQ(ScrambleBytes("abcX").Left(3), ScrambleBytes("abcY").Left(3));
}

}
