/*
 * Pins down how a text parser moves its cursor, counts lines and columns, reads tokens and words
 * its errors. Most tests run a table of small texts, each through a parser of its own, then
 * compare the value read with the place where the cursor came to rest. ErrorOf turns a thrown
 * parser error into text, so message and position are checked together, and Offset turns the
 * cursor into a byte index. Building a parser or calling Reset already skips leading white space
 * and comments, so a test that needs them untouched switches skipping off on an empty parser first
 * and only then hands over the text.
 */
#include "services/CParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace Jov;

namespace {

// The text of the CParser::Error that f throws, or "no error".
String ErrorOf(const std::function<void()>& f)
{
    // Only CParser::Error is caught here; another exception leaves the helper and fails the test.
    // A call that throws nothing yields a text that no expected message equals.
    try {
        f();
    }
    catch (const CParser::Error& e) {
        return e;
    }
    return "no error";
}

// Subtracts pointers, so text must be the very buffer the parser reads, not an equal copy of it.
int Offset(const CParser& p, const char* text)
{
    return int(p.GetPosition().cur - text);
}

}

TEST(CParserSkip, CommentsAndNewLinesMoveLineAndColumn)
{
    const char* text = "  // note\n  /* a\n b */ x";
    CParser p(text);
    EXPECT_EQ(*p.GetPosition().cur, 'x');
    EXPECT_EQ(p.GetLine(), 3);
    EXPECT_EQ(p.GetColumn(4), 7);
}

TEST(CParserSkip, AdjacentCommentsAreAllSkipped)
{
    // White space and comments may alternate in any order, so the skip has to look again after
    // each one. The last text goes from a tab and high bytes to an empty comment and then a CR LF
    // pair.
    for (const char* text : { "/* a *//* b */x", "/* a */ // b\nx", "\t\x80\xff/**/ \r\nx" }) {
        CParser p(text);
        EXPECT_EQ(*p.GetPosition().cur, 'x') << text;
    }
}

TEST(CParserSkip, UnterminatedCommentsRunToTheEnd)
{
    // The last text ends between the star and the slash, so the search for the closing pair must
    // also stop at the terminating zero.
    for (const char* text : { "/* open\n", "// open", "/* a *" }) {
        CParser p(text);
        EXPECT_TRUE(p.IsEof()) << text;
    }
}

TEST(CParserSkip, SkipSpacesReportsWhetherTheCursorStoodOnSpaceOrComment)
{
    struct Case { const char* text; bool skipped; int offset; };
    // The result is not simply whether the cursor moved: the empty text answers true with offset
    // 0, while a lone slash answers false.
    const Case cases[] = {
        { "x",      false, 0 },
        { "/x",     false, 0 },   // a slash that starts no comment
        { "",       true,  0 },
        { " x",     true,  1 },
        { "\xA0x",  true,  1 },   // bytes from 0x80 up are white space
        { "//\nx",  true,  3 },
    };
    for (const Case& c : cases) {
        CParser p;
        // Must come before Reset, which would otherwise skip the leading space itself and leave
        // nothing for the explicit call to report.
        p.SetSkipSpaces(false);
        p.Reset(c.text);
        EXPECT_EQ(p.SkipSpaces(), c.skipped) << c.text;
        EXPECT_EQ(Offset(p, c.text), c.offset) << c.text;
    }
}

TEST(CParserSkip, HighByteAfterATokenDoesNotStartTheAutoSkip)
{
    // A high byte is skipped by an explicit SkipSpaces, or once a tab has set the automatic skip
    // going, but it cannot start that skip. Here the cursor stays at 0, and after "ab" it stays at
    // 2 although a space follows the high byte.
    const char* text = "\xC3x";
    CParser p(text);
    EXPECT_EQ(Offset(p, text), 0);
    const char* text2 = "ab\xC3 c";
    CParser q(text2);
    EXPECT_EQ(q.ReadId(), "ab");
    EXPECT_EQ(Offset(q, text2), 2);
}

TEST(CParserSkip, SkippingOffKeepsSpacesAfterTokens)
{
    const char* text = "ab  cd";
    CParser p(text);
    // Switching off after construction is enough here because the text has no leading space to
    // lose.
    p.SetSkipSpaces(false);
    EXPECT_EQ(p.ReadId(), "ab");
    EXPECT_EQ(Offset(p, text), 2);
}

TEST(CParserPosition, TabsAdvanceToTheNextStop)
{
    struct Case { const char* text; int tab; int column; };
    // Columns count from 1, and a tab moves to the next multiple of the tab width plus 1. In
    // "ab\tx" with width 4 the tab stands in column 3 and x lands in 5; in "abcd\tx" the tab is
    // already in column 5, so x lands in 9.
    const Case cases[] = {
        { "\tx",     4, 5 },
        { "ab\tx",   4, 5 },
        { "abcd\tx", 4, 9 },
        { "a\tx",    8, 9 },
        { "a\t\tx",  2, 5 },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        // For "\tx" the loop does not run at all, since the constructor has skipped the tab, yet
        // the column still has to include it.
        while (!p.IsChar('x'))
            p.TakeChar();
        EXPECT_EQ(p.GetColumn(c.tab), c.column) << c.text << " " << c.tab;
    }
}

TEST(CParserPosition, SetPositionRestoresCursorLineAndFileName)
{
    const char* text = "a\nb c";
    CParser p(text, "one.tr", 1);
    p.ReadId();
    CParser::Position at = p.GetPosition();
    EXPECT_EQ(p.ReadId(), "b");
    EXPECT_EQ(p.ReadId(), "c");
    // Moves the parser to a different buffer. The saved position points into the first text, so
    // that text must still exist when the position is restored.
    p.Reset("zz");
    p.SetPosition(at);
    EXPECT_EQ(p.GetLine(), 2);
    EXPECT_EQ(ErrorOf([&] { p.ReadInt(); }), "one.tr(2,1): missing number");
}

TEST(CParserPosition, ConstructorTakesFileNameAndFirstLine)
{
    CParser p("      x", "lang.tr", 3);
    EXPECT_EQ(ErrorOf([&] { p.ReadString(); }), "lang.tr(3,7): missing string");
    // A null file name leaves just the bracketed line and column in front of the message.
    CParser q("x", nullptr, 1);
    EXPECT_EQ(ErrorOf([&] { q.ReadString(); }), "(1,1): missing string");
}

TEST(CParserPosition, ErrorIsAnExcHoldingTheWholeMessage)
{
    CParser p("x");
    try {
        p.ExpectChar(';');
        // Without this a parser that accepts the wrong character would pass, because no assertion
        // would run.
        FAIL() << "no error";
    }
    catch (const Exc& e) {
        EXPECT_EQ(e, "(1,1): missing ';'");
    }
}

TEST(CParserPosition, NullTextReadsAsEmpty)
{
    CParser p(nullptr);
    EXPECT_TRUE(p.IsEof());
    EXPECT_EQ(p.TakeChar(), 0);
}

TEST(CParserChars, TakeCharStopsAtTheEndAndCountsLines)
{
    const char* text = "a\nb";
    CParser p(text);
    EXPECT_EQ(p.TakeChar(), 'a');
    EXPECT_EQ(p.TakeChar(), '\n');
    EXPECT_EQ(p.GetLine(), 2);
    EXPECT_EQ(p.GetColumn(4), 1);
    EXPECT_EQ(p.TakeChar(), 'b');
    // At the end TakeChar returns 0 and does not advance, so the offset is still 3 after the
    // second call.
    EXPECT_EQ(p.TakeChar(), 0);
    EXPECT_EQ(p.TakeChar(), 0);
    EXPECT_EQ(Offset(p, text), 3);
}

TEST(CParserChars, TakeCharReturnsHighBytesUnsigned)
{
    CParser p("\xE9");
    // Where char is signed, a plain conversion would give -23 instead of 0xE9 and could not be
    // told from a negative code.
    EXPECT_EQ(p.TakeChar(), 0xE9);
}

TEST(CParserChars, ExpectCharsConsumeAllOrThrowAtTheFirst)
{
    const char* text = "-> ::= x";
    CParser p(text);
    p.ExpectChars('-', '>');
    p.ExpectChars(':', ':', '=');
    EXPECT_EQ(ErrorOf([&] { p.ExpectChars('-', '>'); }), "(1,8): missing '->'");
    // The x does match, but a partial match consumes nothing: the offset stays at 7, and the
    // message names the whole sequence rather than the character that differed.
    EXPECT_EQ(ErrorOf([&] { p.ExpectChars('x', 'y', 'z'); }), "(1,8): missing 'xyz'");
    EXPECT_EQ(Offset(p, text), 7);
    p.ExpectChar('x');
    EXPECT_TRUE(p.IsEof());
    // A zero never matches the terminator, otherwise the cursor could step past the end. The
    // message stops after the opening quote, where the zero byte falls.
    EXPECT_EQ(ErrorOf([&] { p.ExpectChar('\0'); }), "(1,9): missing '");
}

TEST(CParserChars, IsIntStartLooksPastSignAndSpace)
{
    struct Case { const char* text; bool start; };
    const Case cases[] = {
        { "7", true }, { "-7", true }, { "+ \n 7", true }, { "-", false }, { "- x", false }, { "x", false },
    };
    for (const Case& c : cases) {
        CParser p;
        p.SetSkipSpaces(false);
        p.Reset(c.text);
        EXPECT_EQ(p.IsIntStart(), c.start) << c.text;
        // The test looks ahead across the sign, spaces and even a line break, but must leave the
        // cursor on the sign for the read that follows.
        EXPECT_EQ(Offset(p, c.text), 0) << c.text;
    }
}

TEST(CParserChars, IsDigitOfTakesLettersBelowTheBase)
{
    struct Case { const char* text; int base; bool digit; };
    // Decimal digits pass whatever the base, so "9" is accepted for base 2; the base limits only
    // letters. With f as 15 and g as 16, base 16 takes the first and refuses the second.
    const Case cases[] = {
        { "9", 2, true }, { "f", 16, true }, { "F", 16, true }, { "g", 16, false },
        { "z", 36, true }, { "a", 10, false }, { "_", 36, false }, { "\xE9", 36, false },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_EQ(p.IsDigitOf(c.base), c.digit) << c.text << " " << c.base;
    }
}

TEST(CParserIds, TakeIdNeedsTheWholeWord)
{
    const char* text = "format";
    CParser p(text);
    EXPECT_FALSE(p.TakeId("for"));
    EXPECT_EQ(Offset(p, text), 0);
    const char* text2 = "for (";
    CParser q(text2);
    EXPECT_TRUE(q.TakeId("for"));
    EXPECT_EQ(*q.GetPosition().cur, '(');
    EXPECT_EQ(ErrorOf([&] { q.ExpectId("while"); }), "(1,5): missing 'while'");
}

TEST(CParserIds, ReadIdAndTypeName)
{
    struct Case { const char* text; bool typeName; const char* result; char next; };
    // A type name keeps its inner spaces exactly as written, while the space behind it is skipped
    // and not returned. A comma belongs to the name only inside angle brackets, so "T, U" ends
    // after T.
    const Case cases[] = {
        { "abc_9 x",                                 false, "abc_9",                          'x' },
        { "_a+",                                     false, "_a",                             '+' },
        { "Map<int, String> x",                      true,  "Map<int, String>",               'x' },
        { "a::b c",                                  true,  "a::b",                           'c' },
        { "Vector<Vector<int> >::Iterator next",     true,  "Vector<Vector<int> >::Iterator", 'n' },
        { "T, U",                                    true,  "T",                              ',' },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_EQ(c.typeName ? p.ReadTypeName() : p.ReadId(), c.result) << c.text;
        EXPECT_EQ(*p.GetPosition().cur, c.next) << c.text;
    }
}

TEST(CParserIds, MissingId)
{
    CParser p(" 9a");
    EXPECT_EQ(ErrorOf([&] { p.ReadId(); }), "(1,2): missing id");
    // Reports the same column as the call before it, since a failed ReadId consumes nothing.
    EXPECT_EQ(ErrorOf([&] { p.ReadTypeName(); }), "(1,2): missing id");
}

TEST(CParserNumbers, ReadIntSignsSpacesAndLimits)
{
    struct Case { const char* text; int value; };
    // The magnitude 2147483648 is valid only behind a minus sign, so the limit depends on the
    // sign. Spaces and comments may stand between sign and digits.
    const Case cases[] = {
        { "-2147483648", INT_MIN },
        { "2147483647",  INT_MAX },
        { "- 5",         -5 },
        { "+/**/12",     12 },
        { "007",         7 },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_EQ(p.ReadInt(), c.value) << c.text;
        EXPECT_TRUE(p.IsEof()) << c.text;
    }
}

// Overflow is reported at the start of the number, which stays unconsumed.
TEST(CParserNumbers, ReadIntOverflowThrowsOutOfRangeAtTheToken)
{
    // The texts lie one past each limit, beyond 64 bits, and at 2 to the power 32, which would
    // wrap to 0 in 32-bit arithmetic.
    for (const char* number : { "2147483648", "-2147483649", "99999999999999999999", "+4294967296" }) {
        String text = String("x ") + number;
        CParser p(text);
        p.ReadId();
        EXPECT_EQ(ErrorOf([&] { p.ReadInt(); }), "(1,3): number is out of range") << number;
        EXPECT_EQ(Offset(p, text), 2) << number;
    }
}

TEST(CParserNumbers, ReadIntErrors)
{
    CParser p("+x");
    // The sign has been consumed by the time the digit is found missing, hence column 2.
    EXPECT_EQ(ErrorOf([&] { p.ReadInt(); }), "(1,2): missing number");
    CParser q("11;");
    // The range is checked after the number has been read, so the error points behind "11", unlike
    // an overflow, which points at its start. Both limits are inclusive, as the 10 below shows.
    EXPECT_EQ(ErrorOf([&] { q.ReadIntInRange(1, 10); }), "(1,3): number is out of range");
    CParser r("10");
    EXPECT_EQ(r.ReadIntInRange(1, 10), 10);
}

TEST(CParserNumbers, ReadNumberInABase)
{
    struct Case { const char* text; int base; int value; char next; };
    // Digits are gathered as an unsigned pattern and returned signed, so 4294967295 reads as -1. A
    // digit not below the base ends the number: "102" in base 2 gives 2 and stops at the last
    // character. "zz" is 35 * 36 + 35 = 1295.
    const Case cases[] = {
        { "ff;",       16, 255, ';' },
        { "FFFFFFFF",  16, -1,  0   },   // the whole 32-bit pattern
        { "102",       2,  2,   '2' },
        { "zz",        36, 1295, 0  },
        { "4294967295", 10, -1, 0   },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_EQ(p.ReadNumber(c.base), c.value) << c.text;
        EXPECT_EQ(*p.GetPosition().cur, c.next) << c.text;
    }
    CParser q("g");
    EXPECT_EQ(ErrorOf([&] { q.ReadNumber(16); }), "(1,1): missing number");
    CParser r("-1");
    EXPECT_EQ(ErrorOf([&] { r.ReadNumber(10); }), "(1,1): missing number");
}

TEST(CParserNumbers, ReadNumberPastItsWidthIsOutOfRange)
{
    CParser p("100000000");
    EXPECT_EQ(ErrorOf([&] { p.ReadNumber(16); }), "(1,1): number is out of range");
    // Reads the same digits again, which works because the failed 32-bit read left them
    // unconsumed.
    EXPECT_EQ(p.ReadNumber64(16), 0x100000000ll);
    CParser q("FFFFFFFFFFFFFFFF 10000000000000000");
    EXPECT_EQ(q.ReadNumber64(16), -1);
    EXPECT_EQ(ErrorOf([&] { q.ReadNumber64(16); }), "(1,18): number is out of range");
}

TEST(CParserNumbers, ReadDouble)
{
    struct Case { const char* text; double value; char next; };
    // The exponent has to be combined with the digits before the range is judged: 0.0001e310 is a
    // valid 1e306 although 1e310 is not. The huge negative exponents are one off a power of two,
    // so that a wrapped 32-bit or 64-bit counter would turn -4294967295 into +1 and give 10
    // instead of 0.
    const Case cases[] = {
        { "1.5e-3",      0.0015, 0   },
        { "2. 5",        2.5,    0   },   // spaces after the point are skipped
        { "2 .5",        2,      '.' },
        { "1.",          1,      0   },
        { "- 3.25",      -3.25,  0   },
        { "1E+2x",       100,    'x' },
        { "0.1",         0.1,    0   },
        { "0e400",       0,      0   },
        { "0.0001e310",  1e306,  0   },
        { "1e-400",      0,      0   },
        // An exponent past every double gives 0 however far it goes, never a wrapped power.
        { "1e-4294967295",             0,     0   },
        { "2.5e-18446744073709551617", 0,     0   },
        { "-1e- 99999999999;",         -0.0,  ';' },
        { "1e000000000000000000000002", 100,  0   },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_DOUBLE_EQ(p.ReadDouble(), c.value) << c.text;
        EXPECT_EQ(*p.GetPosition().cur, c.next) << c.text;
    }
}

TEST(CParserNumbers, ReadDoubleErrors)
{
    struct Case { const char* text; const char* error; };
    // Missing digits are reported where a digit was expected, an excessive value at the start of
    // the number, sign included. 4294967297 would wrap to 1 and look like a valid 10; 2147483648
    // would turn negative in a signed int and give 0.
    const Case cases[] = {
        { "1e",       "(1,3): missing number" },
        { ".5",       "(1,1): missing number" },
        { "-x",       "(1,2): missing number" },
        { "1e400",    "(1,1): number is out of range" },
        // However many digits the exponent has, the number is what is out of range.
        { "-1e99999999999", "(1,1): number is out of range" },
        { "1e4294967297",   "(1,1): number is out of range" },
        { "1e2147483648",   "(1,1): number is out of range" },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_EQ(ErrorOf([&] { p.ReadDouble(); }), c.error) << c.text;
    }
}

TEST(CParserStrings, Escapes)
{
    struct Case { const char* text; const char* bytes; int length; };
    // The length is given separately because some results contain a zero byte. In "\x4142" the
    // digits 414 are taken, the low byte 0x14 is kept and the 2 remains as text; octal 777 is 511,
    // which becomes 255.
    const Case cases[] = {
        { "\"a\\tb\\x41\\101\"",          "a\tb" "AA",            5 },
        { "\"\\a\\b\\f\\n\\r\\t\\v\"",    "\a\b\f\n\r\t\v",       7 },
        { "\"\\x\"",                      "\0",                   1 },
        { "\"\\x4142\"",                  "\x14" "2",             2 },   // three hex digits at most
        { "\"\\0\\777\"",                 "\0\xFF",               2 },   // octal modulo 256
        { "\"\\q\\\\\\\"\\'\"",           "q\\\"'",               4 },
        { "\"\\xfF\"",                    "\xFF",                 1 },
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        EXPECT_EQ(p.ReadString(false), String(c.bytes, c.length)) << c.text;
        EXPECT_TRUE(p.IsEof()) << c.text;
    }
}

TEST(CParserStrings, EndOfTextInsideALiteral)
{
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        { "\"abc",   "(1,5): Unterminated string" },
        { "\"abc\\", "(1,6): Unterminated string" },   // a backslash at the end
    };
    for (const Case& c : cases) {
        CParser p(c.text);
        // Without the end check, the text gathered so far is returned and the cursor rests on the
        // terminator, even when a trailing backslash asks for one more character.
        EXPECT_EQ(p.ReadString(false), "abc") << c.text;
        EXPECT_TRUE(p.IsEof());
        CParser q(c.text);
        EXPECT_EQ(ErrorOf([&] { q.ReadString(true); }), c.error) << c.text;
    }
}

TEST(CParserStrings, ControlAndHighBytesFailOnlyWithEndCheck)
{
    CParser p("\"\xC3\xA9\"");
    EXPECT_EQ(ErrorOf([&] { p.ReadString(true); }), "(1,2): Unterminated string");
    CParser q("\"\xC3\xA9\"");
    EXPECT_EQ(q.ReadString(false), "\xC3\xA9");
    // A raw line break inside a literal is kept as text and must still be counted, or later errors
    // would name the wrong line.
    CParser r("\"a\nb\" x");
    EXPECT_EQ(r.ReadString(false), "a\nb");
    EXPECT_EQ(r.GetLine(), 2);
    EXPECT_EQ(r.GetColumn(4), 4);
}

TEST(CParserStrings, JoinedLiterals)
{
    CParser p("\"a\" \"b\"  \"c\"");
    EXPECT_EQ(p.ReadStringJoined('\"'), "abc");
    CParser q("\"ab\" /* c */ \"cd\"");
    EXPECT_EQ(q.ReadString(), "abcd");

    const char* text = "\"ab\"\"cd\" \"ef\"";
    CParser r(text);
    r.SetSkipSpaces(false);
    EXPECT_EQ(r.ReadString(), "abcd");
    // With skipping off, just the literals that touch are joined: 4 + 4 bytes are consumed, and
    // the space before "ef" ends the run.
    EXPECT_EQ(Offset(r, text), 8);

    CParser s("'a' 'b'\"c\"");
    EXPECT_EQ(s.ReadOneString('\''), "a");
    // Joining stops at a literal with a different delimiter, which leaves "c" for the next read.
    EXPECT_EQ(s.ReadStringJoined('\''), "b");
    EXPECT_EQ(s.ReadOneString(), "c");
}

TEST(CParserStrings, LineEndDelimitersAreCountedAsLines)
{
    CParser p;
    // With skipping on, Reset would swallow the first line break as white space and the opening
    // delimiter would be gone.
    p.SetSkipSpaces(false);
    p.Reset("\nab\ny");
    EXPECT_EQ(p.ReadOneString('\n'), "ab");
    EXPECT_EQ(p.GetLine(), 3);
    EXPECT_EQ(p.GetColumn(4), 1);
    EXPECT_EQ(ErrorOf([&] { p.ReadInt(); }), "(3,1): missing number");
    p.Reset("\na\n\nb\nc");
    EXPECT_EQ(p.ReadStringJoined('\n'), "ab");
    EXPECT_EQ(p.GetLine(), 5);
}

TEST(CParserStrings, MissingString)
{
    CParser p("  x");
    EXPECT_EQ(ErrorOf([&] { p.ReadOneString('\''); }), "(1,3): missing string");
    CParser q("");
    // A zero delimiter equals the terminator; accepting it as an opening quote would carry the
    // cursor past the end of the text.
    EXPECT_EQ(ErrorOf([&] { q.ReadOneString(0); }), "(1,1): missing string");
}

TEST(CParserTokens, SkipTokenWalksEveryKindOfToken)
{
    const char* text = "123 abc \"s\" \"t\" 'c' + ;";
    CParser p(text);
    // Offsets after each call, with the following space skipped. The step from 8 to 16 takes both
    // double-quoted literals as one joined string, and the repeated 23 shows that a call at the
    // end does not move.
    const int after[] = { 4, 8, 16, 20, 22, 23, 23 };
    for (int expected : after) {
        p.SkipToken();
        EXPECT_EQ(Offset(p, text), expected);
    }
}

TEST(CParserTokens, SkipTokenCountsANewLineWhenSkippingIsOff)
{
    CParser p;
    p.SetSkipSpaces(false);
    // With skipping off the line break is a token of its own, and the line count must rise on this
    // path too.
    p.Reset("\nx");
    p.SkipToken();
    EXPECT_EQ(p.GetLine(), 2);
    EXPECT_EQ(p.GetColumn(4), 1);
}

// A ".tr"-like block read the way the translation loader reads it.
TEST(CParserTokens, TranslationBlockReadsTokenByToken)
{
    const char* text =
        "LANGUAGE \"de-de\";\r\n"
        "// module\r\n"
        "\"Hello\",\r\n"
        "\t\"Hal\"\r\n\t\"lo\";\r\n";
    CParser p(text, "de.tr", 1);
    p.ExpectId("LANGUAGE");
    EXPECT_EQ(p.ReadString(), "de-de");
    p.ExpectChar(';');
    EXPECT_TRUE(p.IsChar('\"'));
    EXPECT_EQ(p.ReadString(), "Hello");
    p.ExpectChar(',');
    // The two literals stand on different lines, with a CR LF and a tab between them, and are
    // still joined.
    EXPECT_EQ(p.ReadString(), "Hallo");
    p.ExpectChar(';');
    EXPECT_TRUE(p.IsEof());
    EXPECT_EQ(p.GetLine(), 6);
}
