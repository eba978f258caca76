/*
 * Checks the conversion between UTF-8 bytes and 16-bit units, and the choice of charset built on
 * top of it. The central rule is that decoding loses nothing: a byte that is not part of an
 * accepted sequence becomes the unit 0xEE00 plus the byte, and encoding turns that unit back into
 * the byte. Validation is a separate question with other answers, since it accepts four-byte
 * sequences that decoding escapes. The charset tests share one default setting, so a test that
 * changes it must put it back.
 */
#include <foundation/Charset.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace Jov;

namespace {

std::vector<int> Units(const WString& w)
{
    return std::vector<int>(w.Begin(), w.End());
}

// Takes ints, so that values above 0x7F need no cast in the tables and a zero is appended like any
// other byte.
String Bytes(std::initializer_list<int> bytes)
{
    String s;
    for (int b : bytes)
        s += (char)b;
    return s;
}

struct DecodeCase { const char* name; String bytes; std::vector<int> units; };

TEST(Utf8, DecodesValidTextAndEscapesEveryOtherByte)
{
    // In "bad continuation" the lead 0xC3 becomes 0xEEC3. The bytes of "encoded escape" are the
    // regular encoding of 0xEE00. Decoded normally, that unit would be written back as the single
    // byte 0, so its three bytes are escaped instead.
    const DecodeCase cases[] = {
        { "ascii", Bytes({ 'A', 'b', 0x7F }), { 'A', 'b', 0x7F } },
        { "two bytes", Bytes({ 0xC3, 0xA9 }), { 0xE9 } },
        { "three bytes", Bytes({ 0xE2, 0x82, 0xAC }), { 0x20AC } },
        { "bad continuation", Bytes({ 0xC3, 0x41 }), { 0xEEC3, 0xEE41 } },   // the ASCII byte is escaped too
        { "lead at the end", Bytes({ 'x', 0xC3 }), { 'x', 0xEEC3 } },
        { "cut three-byte lead", Bytes({ 0xE2, 0x82 }), { 0xEEE2, 0xEE82 } },
        { "stray continuation", Bytes({ 0x80, 'a' }), { 0xEE80, 'a' } },
        { "overlong lead", Bytes({ 0xC0, 0x80 }), { 0xEEC0, 0xEE80 } },
        { "overlong three bytes", Bytes({ 0xE0, 0x80, 0x80 }), { 0xEEE0, 0xEE80, 0xEE80 } },
        { "four bytes", Bytes({ 0xF0, 0x9F, 0x98, 0x80 }), { 0xEEF0, 0xEE9F, 0xEE98, 0xEE80 } },
        { "encoded escape", Bytes({ 0xEE, 0xB8, 0x80 }), { 0xEEEE, 0xEEB8, 0xEE80 } },
        { "surrogate", Bytes({ 0xED, 0xA0, 0x80 }), { 0xD800 } },
        { "nul inside", Bytes({ 'a', 0, 'b' }), { 'a', 0, 'b' } },
        { "empty", String(), {} },
    };
    for (const DecodeCase& c : cases) {
        WString w = FromUtf8(c.bytes);
        EXPECT_EQ(Units(w), c.units) << c.name;
        // The length function must predict the number of units that decoding really produces.
        EXPECT_EQ(Utf8Length(c.bytes.Begin(), c.bytes.GetLength()), (int)c.units.size()) << c.name;
        EXPECT_EQ(ToUtf8(w), c.bytes) << c.name;   // back byte for byte
    }
}

TEST(Utf8, EncodesUnitsOneByOne)
{
    // The closing 0 ends the array for the calls without a length. The seven units take 1 + 2 + 3
    // + 3 + 1 + 1 + 3 = 14 bytes, the first three of them 6.
    const wchar units[] = { 'A', 0xE9, 0x20AC, 0xD800, 0xEE41, 0xEEFF, 0xFFFF, 0 };
    String s = ToUtf8(units);
    EXPECT_EQ(s, Bytes({ 'A', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xED, 0xA0, 0x80, 'A', 0xFF, 0xEF, 0xBF, 0xBF }));
    EXPECT_EQ(Utf8ByteCount(units), s.GetLength());
    EXPECT_EQ(Utf8ByteCount(units, 3), 6);
    EXPECT_EQ(ToUtf8(0x41), "A");
    EXPECT_EQ(ToUtf8(0xEE41), "A");   // a raw-byte escape returns to its byte
    // 0x7FF is the largest value that fits in two bytes.
    EXPECT_EQ(ToUtf8(0x7FF), Bytes({ 0xDF, 0xBF }));
    EXPECT_EQ(ToUtf8((const wchar*)nullptr), "");
    EXPECT_EQ(WideLength(units), 7);
}

TEST(Utf8, RandomBytesRoundTripWithoutLoss)
{
    const unsigned seed = 1111;
    printf("random bytes, seed %u\n", seed);
    std::mt19937 random(seed);
    for (int round = 0; round < 2000; round++) {
        String s;
        int n = random() % 40;
        for (int i = 0; i < n; i++) {
            // Bias toward the bytes that start and continue sequences.
            int r = random() % 4;
            // A quarter of the bytes are forced into 0x80-0xBF and a quarter into 0xC0-0xFF.
            // Purely random bytes would seldom line up as a sequence, and then little but escaping
            // would be tested.
            s += (char)(r == 0 ? 0x80 + random() % 64 : r == 1 ? 0xC0 + random() % 64 : random() % 256);
        }
        WString w = FromUtf8(s);
        ASSERT_EQ(w.GetLength(), Utf8Length(s.Begin(), s.GetLength()));
        ASSERT_EQ(ToUtf8(w), s) << "round " << round;
        ASSERT_EQ(Utf8ByteCount(w.Begin(), w.GetLength()), s.GetLength());
    }
}

struct ValidCase { const char* name; String bytes; bool valid; };

TEST(Utf8, ValidationIsStrictButAcceptsSurrogatesAndFourBytes)
{
    // The overlong rows sit just below each limit: E0 9F BF would be 0x7FF, which fits in two
    // bytes, and F0 8F BF BF would be 0xFFFF, which fits in three. "largest" is U+10FFFF itself.
    const ValidCase cases[] = {
        { "empty", String(), true },
        { "ascii", Bytes({ 'a', 'b' }), true },
        { "two bytes", Bytes({ 0xC3, 0xA9 }), true },
        { "surrogate", Bytes({ 0xED, 0xA0, 0x80 }), true },
        { "four bytes", Bytes({ 0xF0, 0x9F, 0x98, 0x80 }), true },
        { "largest", Bytes({ 0xF4, 0x8F, 0xBF, 0xBF }), true },
        { "beyond U+10FFFF", Bytes({ 0xF4, 0x90, 0x80, 0x80 }), false },
        { "lead F5", Bytes({ 0xF5, 0x80, 0x80, 0x80 }), false },
        { "overlong two", Bytes({ 0xC1, 0xBF }), false },
        { "overlong three", Bytes({ 0xE0, 0x9F, 0xBF }), false },
        { "overlong four", Bytes({ 0xF0, 0x8F, 0xBF, 0xBF }), false },
        { "stray continuation", Bytes({ 0x80 }), false },
        { "cut at the end", Bytes({ 0xE2, 0x82 }), false },
        { "bad continuation", Bytes({ 0xC3, 0x41 }), false },
    };
    for (const ValidCase& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
    const char text[] = "\xC3\xA9";
    // The second byte is there in memory, but it lies outside the given length and may not be
    // used.
    EXPECT_FALSE(IsValidUtf8(text, 1));   // the buffer ends inside the sequence
}

TEST(Charset, DefaultIsUtf8AndZeroResolvesToIt)
{
    EXPECT_EQ(GetDefaultCharset(), CHARSET_UTF8);
    EXPECT_EQ(ResolveCharset(0), CHARSET_UTF8);
    EXPECT_EQ(ResolveCharset(5), 5);
    String text = Bytes({ 'a', 0xC3, 0xA9, 0xFF });
    WString w = ToUnicode(text, 0);
    EXPECT_EQ(Units(w), std::vector<int>({ 'a', 0xE9, 0xEEFF }));
    EXPECT_EQ(FromUnicode(w, 0), text);
    EXPECT_EQ(FromUnicode(w.Begin(), w.GetLength(), CHARSET_UTF8, '?'), text);   // UTF-8 ignores defchar
    EXPECT_EQ(FromUnicode(w.Begin()), text);
    EXPECT_EQ(Units(ToUnicode(text.Begin(), 1, CHARSET_UTF8)), std::vector<int>({ 'a' }));
}

TEST(Charset, DefaultFollowsSetDefaultCharset)
{
    // The default outlives this test, and the test above expects UTF-8, so it is saved here and
    // restored below. The checks in between are EXPECT and not ASSERT, because a failing ASSERT
    // would return before the restore.
    byte saved = GetDefaultCharset();
    SetDefaultCharset(1);
    EXPECT_EQ(ResolveCharset(0), 1);
    // An 8-bit charset never produces UTF-8 sequences: each byte is one unit and back.
    String text = Bytes({ 'a', 0xC3, 0xA9 });
    WString w = ToUnicode(text, 0);
    EXPECT_EQ(w.GetLength(), 3);
    EXPECT_EQ(w[0], 'a');
    EXPECT_EQ(FromUnicode(w, 0), text);
    SetDefaultCharset(saved);
    EXPECT_EQ(GetDefaultCharset(), saved);
}

}
