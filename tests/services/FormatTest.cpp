#include "services/Format.h"

#include "foundation/Heap.h"
#include "foundation/NumberFormat.h"
#include "services/Date.h"
#include "services/FormatInternal.h"
#include "services/Translate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace Jov;

namespace {

String FormatList(const char* text, const std::vector<Value>& args)
{
    std::vector<const Value*> pointers;
    for (const Value& v : args)
        pointers.push_back(&v);
    return FormatCore(0, text, pointers.data(), int(pointers.size()));
}

// Shows what the engine hands a formatter: <format|id>.
String EchoFormatter(const FormatItem& item)
{
    String s = "<";
    s << item.format << "|" << item.id << ">";
    return s;
}

String FirstFormatter(const FormatItem&)  { return "first"; }
String SecondFormatter(const FormatItem&) { return "second"; }
String LanguageFormatter(const FormatItem& item) { return FormatIntDecimal(item.language); }

struct EngineCase {
    const char*        text;
    std::vector<Value> args;
    const char*        expected;
};

void CheckCases(const std::vector<EngineCase>& cases)
{
    for (const EngineCase& c : cases)
        EXPECT_EQ(FormatList(c.text, c.args), c.expected) << "template: " << c.text;
}

class FormatEngine : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFormatter(INT_VALUE, "echo", EchoFormatter);
        RegisterFormatter(INT_VALUE, "once", FirstFormatter);
        RegisterFormatter(INT_VALUE, "once", SecondFormatter);
        RegisterFormatter(INT_VALUE, "nofn", nullptr);
        RegisterFormatterForAny("lang", LanguageFormatter);
    }
};

}

TEST_F(FormatEngine, PositionsPercentAndMissingArguments)
{
    CheckCases({
        { "%d%%", { 5 }, "5%" },
        { "%2:d %1:d", { 1, 2 }, "2 1" },
        { "%2$d %1$d", { 1, 2 }, "2 1" },
        { "%d %d", { 1 }, "1 !!ARGPOS=1" },
        { "%3:d", { 1, 2 }, "!!ARGPOS=2" },
        { "%0:d|", { 1 }, "!!ARGPOS=-1|" },
        { "%3:d`x", { 1 }, "!!ARGPOS=2x" },
        { "%d %d %1:d", { 7, 8 }, "7 8 7" },
        { "plain text", {}, "plain text" },
        { "", { 1 }, "" },
        { "%", { 5 }, "5" },
        { "%d", {}, "!!ARGPOS=0" },
        { "%99999999999:d", { 1 }, "!!ARGPOS=999999998" },
    });
}

TEST_F(FormatEngine, NullTemplateGivesEmptyText)
{
    EXPECT_EQ(FormatList(nullptr, { 1 }), "");
}

TEST_F(FormatEngine, AlignsToWidthAndCutsLongerTexts)
{
    CheckCases({
        { "%5>d|", { 42 }, "   42|" },
        { "%5<d|", { 42 }, "42   |" },
        { "%5=d|", { 42 }, " 42  |" },
        { "%7=d|", { 42 }, "  42   |" },
        { "%2>s", { "abcdef" }, "ab" },
        { "%2<s", { "ab" }, "ab" },
        { "%0>d|", { 42 }, "|" },
        { "%*>d", { 6, 42 }, "    42" },
        { "%*<d|", { -3, 42 }, "|" },
        { "%2:*>d", { 42, 4, 7 }, "   7" },
    });
}

TEST_F(FormatEngine, HugeAlignmentWidthIsCapped)
{
    String s = FormatList("%999999999999>d", { 5 });
    ASSERT_EQ(s.GetLength(), 4096);
    EXPECT_EQ(s.Right(2), " 5");
    // Cutting never pads: a longer text keeps its width when the limit is below it.
    String longText(int('x'), 5000);
    EXPECT_EQ(FormatList("%999999>s", { longText }).GetLength(), 5000);
}

TEST_F(FormatEngine, StarTakesAnIntForTheFormatPositionOrWidth)
{
    CheckCases({
        { "%*echo", { 5, 42 }, "<5|echo>" },
        { "%-*echo", { 5, 42 }, "<-5|echo>" },
        { "%*:d", { 2, 7, 8 }, "7" },
        { "%*$d", { 3, 7, 8 }, "8" },
        { "%*echo", { Value(Null), 42 }, "<-2147483648|echo>" },
        { "%*:d", { Value(Null) }, "!!ARGPOS=-2147483648" },
    });
}

TEST_F(FormatEngine, StarWithoutArgumentGivesMissingArgumentTextAndConsumesNothing)
{
    CheckCases({
        { "%*d", {}, "!!ARGPOS=0" },
        { "%d %*d", { 1 }, "1 !!ARGPOS=1" },
        { "%*d %*d", {}, "!!ARGPOS=0 !!ARGPOS=0" },
        { "%5:*d %d", { 1 }, "!!ARGPOS=4 !!ARGPOS=4" },
        { "%*d %d", {}, "!!ARGPOS=0 !!ARGPOS=0" },
        { "%*>d`x", {}, "!!ARGPOS=0x" },
        { "%*:d", {}, "!!ARGPOS=0" },
    });
}

TEST_F(FormatEngine, CollectsFormatTextForTheFormatter)
{
    CheckCases({
        { "%-5echo", { 1 }, "<-5|echo>" },
        { "%.2echo", { 1 }, "<.2|echo>" },
        { "%+#08.3echo", { 1 }, "<+#08.3|echo>" },
        { "%[abc]echo", { 1 }, "<abc|echo>" },
        { "%1:-5echo", { 1 }, "<-5|echo>" },
        { "%5>-2echo|", { 1 }, "<-2|e|" },
        { "%.[y]echo", { 1 }, "<.y|echo>" },
        { "%-[y]z[w]echo", { 1 }, "1z[w]echo" },
        { "%[a:b;c]echo", { 1 }, "<a:b;c|echo>" },
    });
}

TEST_F(FormatEngine, BracketEndsItemUnlessLetterOrTildeFollows)
{
    CheckCases({
        { "%[x]5d", { 5 }, "55d" },
        { "%[x]`d", { 5 }, "5d" },
        { "%[abc", { 5 }, "5" },
        { "%[abc", { String("t") }, "t" },
        { "%[n]~echo", { Value(Null) }, "n" },
        { "%[n]~[f]echo", { 1 }, "<f|echo>" },
    });
}

TEST_F(FormatEngine, NullTextReplacesNullArguments)
{
    CheckCases({
        { "%[none]~d", { Value(Null) }, "none" },
        { "%[none]~d", { 5 }, "5" },
        { "%~d|", { Value(Null) }, "|" },
        { "%[-]~5>d|", { Value(Null) }, "    -|" },
        { "%[none]~s", { String() }, "none" },
        { "%[none]~d", { Value() }, "none" },
    });
}

TEST_F(FormatEngine, UnknownIdLettersAreCopiedAsText)
{
    CheckCases({
        { "%dx", { 5 }, "5x" },
        { "%d`x", { 5 }, "5x" },
        { "%dx`y", { 5 }, "5x`y" },
        { "%2:02d/%3:02d/%1:4d", { 2011, 9, 16 }, "09/16/2011" },
        { "%q", { String("ab") }, "abq" },
        { "%`", { Value(Null) }, "" },
        { "%echos", { 1 }, "<|echo>s" },
    });
}

// The letters of a long run are dropped from the id one by one until a formatter matches: a long
// run from a translation file must not cost one lookup of the whole run per letter.
TEST_F(FormatEngine, LongLetterRunAfterItemIsCopiedAsText)
{
    String letters(int('q'), 300000);
    EXPECT_EQ(FormatList("%" + letters + "|", { 5 }), "5" + letters + "|");
    EXPECT_EQ(FormatList("%echo" + letters, { 5 }), "<|echo>" + letters);
}

TEST_F(FormatEngine, EntryWithoutFunctionGivesNotAvailableText)
{
    CheckCases({
        { "%nofn", { 1 }, "<N/A 'nofn' for type 1>" },
    });
}

TEST_F(FormatEngine, FirstRegistrationOfAKeyWins)
{
    CheckCases({ { "%once", { 1 }, "first" } });
}

TEST_F(FormatEngine, AnyTypeEntryIsTheFallback)
{
    CheckCases({
        { "%lang", { 1 }, "0" },
        { "%lang", { String("x") }, "0" },
    });
}

// Lookups and the readings of templates are kept; a formatter registered after them is found all the
// same, for an id longer than any registered before and for a short one whose letters were copied.
TEST_F(FormatEngine, AFormatterRegisteredLaterServesTemplatesSeenBefore)
{
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(FormatList("%latecomer|", { 5 }), "5latecomer|");
        EXPECT_EQ(FormatList("%dz|", { 5 }), "5z|");
    }
    RegisterFormatter(INT_VALUE, "latecomer", EchoFormatter);
    RegisterFormatter(INT_VALUE, "dz", EchoFormatter);
    EXPECT_EQ(FormatList("%latecomer|", { 5 }), "<|latecomer>|");
    EXPECT_EQ(FormatList("%dz|", { 5 }), "<|dz>|");
}

namespace {

// The engine's text of templates: each formatted from a copy at an address of its own, which no
// reading was kept for. The copies live as long as the object, so that no later one takes the same
// address.
class FreshCopies {
public:
    String Format(const char* text, const std::vector<Value>& args)
    {
        size_t n = strlen(text) + 1;
        copies_.emplace_back(new char[n]);
        memcpy(copies_.back().get(), text, n);
        return FormatList(copies_.back().get(), args);
    }

private:
    std::vector<std::unique_ptr<char[]>> copies_;
};

// From its second call on, formats templates of its own, each twice so that it is read ahead, at
// addresses that reach every kept reading: the template that called it is then written through its
// own reading, which must stay as it was.
String NestingFormatter(const FormatItem& item)
{
    static int calls = 0;
    static char templates[200][16];
    if (++calls > 1)
        for (int i = 0; i < 200; i++) {
            snprintf(templates[i], sizeof(templates[i]), "%%d-%d|", i);
            for (int k = 0; k < 2; k++)
                FormatList(templates[i], { i });
        }
    return "nested";
}

}

// A template is read ahead on its second use and kept by address and argument types: the first, the
// second and later uses give the same text, also when arguments of other types come to the same
// address or a formatter formats templates of its own meanwhile.
TEST_F(FormatEngine, RepeatedTemplatesGiveTheSameTextAsTheFirstTime)
{
    for (int i = 0; i < 3; i++)
        CheckCases({
            { "%[none]~dx|%d", { Value(Null), 1 }, "none|1" },   // the Null text keeps the whole id
            { "%[none]~dx|%d", { 3, 1 }, "3x|1" },
            { "%s|%5>s|%-4d|", { 2, "ab", 7 }, "|   ab|7   |" },
            { "%s|%5>s|%-4d|", { "x", 2, 7 }, "x|     |7   |" },   // "s" of an int is a choice
            { "%.2f %g %.10g %e", { 0.125, 1e-5, 1.0 / 3, 1.0 }, "0.13 1e-005 0.3333333333 1.000000e+000" },
            { "%d%dx%3:d", { 1, 2 }, "12x!!ARGPOS=2" },
        });
    RegisterFormatter(INT_VALUE, "nest", NestingFormatter);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(FormatList("a%nest b%d c%s d%.1f", { 1, 2, "three", 4.0 }), "anested b2 cthree d4.0");

    // One template in one buffer with arguments of many types: more kinds of arguments than there
    // are kept readings.
    const Value kinds[] = { 5, Value(Null), 0.25, String("t"), int64(3), true, Value(), Date(2011, 9, 16) };
    static char buffer[] = "%s|%d|%g|%vt";
    FreshCopies engine;
    for (const Value& a : kinds)
        for (const Value& b : kinds) {
            String expected = engine.Format(buffer, { a, b, a, b });
            for (int k = 0; k < 3; k++)
                ASSERT_EQ(FormatList(buffer, { a, b, a, b }), expected) << a.ToText() << " " << b.ToText();
        }
}

namespace {

const char* const registeringTemplate = "x%registering y%d z%s";

// Registers a formatter and formats the template that called it, while that template is written
// through its reading, which must stay as it was.
String RegisteringFormatter(const FormatItem& item)
{
    static int depth = 0;
    static int registered = 0;
    if (depth == 0) {
        depth++;
        char id[16];
        snprintf(id, sizeof(id), "registered%c", 'a' + registered++);
        RegisterFormatter(INT_VALUE, id, EchoFormatter);
        EXPECT_EQ(FormatList(registeringTemplate, { 1, 2, "s" }), "xr y2 zs");
        depth--;
    }
    return "r";
}

// Registers a formatter for the item after it on its third call, when the template is written through
// its reading.
String MidwayRegisteringFormatter(const FormatItem& item)
{
    static int calls = 0;
    if (++calls == 3)
        RegisterFormatter(INT_VALUE, "midway", EchoFormatter);
    return "r";
}

}

TEST_F(FormatEngine, AFormatterMayRegisterFormattersWhileItsTemplateIsWritten)
{
    RegisterFormatter(INT_VALUE, "registering", RegisteringFormatter);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(FormatList(registeringTemplate, { 1, 2, "s" }), "xr y2 zs");
    // The items after the formatter find what it registered, as the engine reads them after it.
    RegisterFormatter(INT_VALUE, "registermidway", MidwayRegisteringFormatter);
    const char* const expected[] = { "r 5midway|", "r 5midway|", "r <|midway>|", "r <|midway>|" };
    for (const char* text : expected)
        EXPECT_EQ(FormatList("%registermidway %midway|", { 1, 5 }), text);
}

TEST(FormatterKey, EqualByTypeAndIdHashedTypeFirst)
{
    FormatterKey a { "month", 4 }, b { "month", 4 }, c { "month", 5 };
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(HashOf(a), (4u ^ 0xE2F62FF2u) * 17 ^ HashBytes("month", 5));
    HashMap<FormatterKey, int> map;
    map.Add(a, 1);
    map.Add(c, 2);
    EXPECT_EQ(map.Get(b), 1);
}

TEST_F(FormatEngine, WrappersPassArgumentsAndLanguage)
{
    EXPECT_EQ(Format("%d-%s", 1, "two"), "1-two");
    EXPECT_EQ(Format("%d", Value(3)), "3");
    EXPECT_EQ(Format("%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d",
                     1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20),
              "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    EXPECT_EQ(FormatValues("%2:d%1:d", 1, 2), "21");
    EXPECT_EQ(FormatInLanguage(178867, "%lang", 1), "178867");
    EXPECT_EQ(FormatValuesInLanguage(5, "%lang", 1), "5");
    EXPECT_EQ(Format("%lang", 1), FormatIntDecimal(CurrentLanguage()));

    Vector<Value> args;
    args.Add(Value(4));
    args.Add(Value("x"));
    EXPECT_EQ(Format("%d%s", args), "4x");
    EXPECT_EQ(FormatValues("%2:s%1:d", args), "x4");
    EXPECT_EQ(FormatInLanguage(7, "%lang", args), "7");
    EXPECT_EQ(FormatValueVector(9, "%d %lang", args), "4 9");
    EXPECT_EQ(Format("%d", Vector<Value>()), "!!ARGPOS=0");
}

TEST_F(FormatEngine, AppendingAValueAppendsItsText)
{
    String s = "n=";
    s << Value(5);
    EXPECT_EQ(s, "n=5");
}

// Random templates made of the characters that mean something to the reader (and some arbitrary
// bytes), over arguments of every plain type: nothing crashes, every result stays bounded, and the
// template's buffer, formatted again, gives the same text (the engine's: from a copy at a new address).
TEST_F(FormatEngine, RandomTemplatesStayBoundedAndRepeatTheirText)
{
    const unsigned seed = 20261212;
    printf("random template seed %u\n", seed);
    std::mt19937 random(seed);
    static const char alphabet[] = "%%%%*:$<>=[]~`0123456789999.-+# !^,;dsxXfegEGcoilnvtaAMrRmonthDayDYw";
    std::vector<Value> args = { 5, Value(Null), 3.25, String("text"), int64(1) << 40, true, Value(),
                                -1e308, WString(L"wide"), -7 };
    int longest = 0;
    char text[40];
    FreshCopies engine;
    for (int i = 0; i < 5000; i++) {
        int n = int(random() % 39);
        // Every fourth template mixes in arbitrary bytes.
        bool anyBytes = i % 4 == 0;
        for (int k = 0; k < n; k++)
            text[k] = anyBytes && random() % 2 ? char(1 + random() % 255)
                                               : alphabet[random() % (sizeof(alphabet) - 1)];
        text[n] = 0;
        int count = int(random() % (args.size() + 1));
        std::vector<Value> some(args.begin(), args.begin() + count);
        int before = GetHeapKilobytes();
        String s = engine.Format(text, some);
        // Each of at most 20 items gives at most the width limit plus a number's digits.
        ASSERT_LE(s.GetLength(), 20 * (4096 + 400)) << text;
        ASSERT_LE(GetHeapKilobytes() - before, 4096) << text;
        for (int k = 0; k < 3; k++)
            ASSERT_EQ(FormatList(text, some), s) << text;
        if (s.GetLength() > longest)
            longest = s.GetLength();
    }
    printf("longest result %d\n", longest);
}
