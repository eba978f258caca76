#include "services/CommandLine.h"

#include "support/Child.h"
#include "support/CrtVariable.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "services/ConfigFile.h"
#include "services/MemStream.h"
#include "services/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Jov;

namespace {

std::vector<std::wstring> Words(const Vector<WString>& v)
{
    std::vector<std::wstring> out;
    for (const WString& w : v)
        out.push_back(std::wstring(w));
    return out;
}

struct SplitCase {
    const char*               line;
    std::vector<std::wstring> words;
};

const SplitCase splitCases[] = {
    // A quote inside an unquoted word is an ordinary byte; a doubled quote inside a quoted one is one.
    { "a  \"b c\" \"d\"\"e\" f\"g\"",  { L"a", L"b c", L"d\"e", L"f\"g\"" } },
    { "\"abc def",                     { L"abc def" } },          // no closing quote: to the end
    { "\"\"",                          { L"" } },                 // an empty quoted word is an argument
    { "\"\" x",                        { L"", L"x" } },
    { "\"a\"\"",                       { L"a\"" } },              // a doubled quote at the very end
    { "\"a\"b",                        { L"a", L"b" } },          // scanning goes on right after the quote
    { "\t a\r\n b \x01" "c\x1F",       { L"a", L"b", L"c" } },    // every byte below '!' separates
    { "!x~",                           { L"!x~" } },
    { "\xC3\xA9t\xC3\xA9 \"\xE2\x82\xAC 1\"", { L"\u00E9t\u00E9", L"\u20AC 1" } },  // bytes above 127 are text
    { "",                              {} },
    { "   \t ",                        {} },
};

}

TEST(SplitCommandLine, SplitsWordsAndQuotedWords)
{
    for (const SplitCase& c : splitCases)
        EXPECT_EQ(Words(SplitCommandLine(c.line)), c.words) << c.line;
    EXPECT_TRUE(SplitCommandLine(nullptr).IsEmpty());
}

TEST(SplitCommandLine, WidensThroughTheDefaultCharset)
{
    byte saved = GetDefaultCharset();
    int latin1 = CharsetByName("ISO-8859-1");
    ASSERT_GT(latin1, 0);
    SetDefaultCharset(byte(latin1));
    std::vector<std::wstring> words = Words(SplitCommandLine("\xE9t\xE9"));
    SetDefaultCharset(saved);
    EXPECT_EQ(words, std::vector<std::wstring>{ L"\u00E9t\u00E9" });
}

using JovTest::CrtVariable;

TEST(GetEnv, ReadsTheVariableInTheDefaultCharset)
{
    {
        CrtVariable v(L"JOVTEST_GETENV", L"caf\u00E9 1");
        EXPECT_EQ(GetEnv("JOVTEST_GETENV"), "caf\xC3\xA9 1");
        EXPECT_EQ(GetEnv("jovtest_getenv"), "caf\xC3\xA9 1");
    }
    {
        CrtVariable v(L"JOVTEST_GETENV", L"");
        EXPECT_EQ(GetEnv("JOVTEST_GETENV"), "");
    }
    EXPECT_EQ(GetEnv(nullptr), "");
}

TEST(GetDataFile, JoinsTheMainFolderOrFallsBackToTheExecutableFolder)
{
    {
        CrtVariable v(L"JOV_MAIN__", L"C:\\data");
        EXPECT_EQ(GetDataFile("x"), "C:\\data\\x");   // the missing backslash is inserted
    }
    {
        CrtVariable v(L"JOV_MAIN__", L"C:\\data\\");
        EXPECT_EQ(GetDataFile("x"), "C:\\data\\x");
    }
    {
        CrtVariable v(L"JOV_MAIN__", L"");
        EXPECT_EQ(GetDataFile("x"), ExeFolderFile("x"));
    }
}

// CommandLine's caches last for the process: it runs in a child of its own.
TEST_CHILD(CommandLineCachesPerCharset)
{
    CommandLineArgs() = SplitCommandLine("\xC3\xA9 b");
    const Vector<String>& utf8 = CommandLine();
    CommandLineArgs().Add(WString("later"));
    Cout() << CommandLine().GetCount();
    Cout().PutText(&CommandLine() == &utf8 ? " same" : " other");
    byte saved = GetDefaultCharset();
    SetDefaultCharset(byte(CharsetByName("ISO-8859-1")));
    const Vector<String>& latin1 = CommandLine();
    Cout() << latin1.GetCount();
    Cout().PutText(latin1[0] == "\xE9" ? " latin1" : " wrong");
    SetDefaultCharset(saved);
    Cout().PutText(utf8[0] == "\xC3\xA9" && &CommandLine() == &utf8 ? " utf8" : " wrong");
}

TEST(CommandLine, ConvertsOncePerCharsetAndKeepsTheFirstState)
{
    JovTest::ChildResult r = JovTest::RunChild("CommandLineCachesPerCharset");
    EXPECT_EQ(r.exitCode, 0u);
    // The UTF-8 form was made before "later" was added; the Latin-1 form after.
    EXPECT_EQ(r.output, "2 same3 latin1 utf8");
}
