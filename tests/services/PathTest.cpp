/*
 * Checks path splitting, joining and conversion, wildcard and mask matching, and the lookup of
 * full, executable, temporary and home paths. Many tests run a table of inputs and expected
 * results through one loop and print the failing case. The splitting and matching tests work on
 * text alone, while later ones take their expected values from the current folder, the running
 * program or environment variables. The default charset is shared state that matching depends on,
 * so the test that changes it puts it back.
 */
#include "services/Path.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"
#include "services/ShellFolders.h"
#include "support/CrtVariable.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <windows.h>

using namespace Jov;

namespace {

// One path with the expected result of each splitting function. In every row folder + name gives
// back the path and title + extension gives back the name; a new row should keep both sums.
struct PartsCase {
    const char* path;
    const char* name;
    const char* folder;
    const char* parent;
    const char* extension;
    const char* title;
};

// The parent is the folder without its last separator, except at a drive root. The last dot of the
// name starts the extension, so ".profile" is all extension and has an empty title. A path ending
// in a separator has an empty name.
const PartsCase partsCases[] = {
    { "C:\\a\\b",          "b",        "C:\\a\\",         "C:\\a",         "",     "b" },
    { "C:\\a",             "a",        "C:\\",            "C:\\",          "",     "a" },   // the root keeps its backslash
    { "a",                 "a",        "",                "",              "",     "a" },
    { "\\a",               "a",        "\\",              "",              "",     "a" },
    { "C:\\dir.x\\file",   "file",     "C:\\dir.x\\",     "C:\\dir.x",     "",     "file" }, // the dot lies in the folder
    { "a.tar.gz",          "a.tar.gz", "",                "",              ".gz",  "a.tar" },
    { "C:\\x\\a.tar.gz",   "a.tar.gz", "C:\\x\\",         "C:\\x",         ".gz",  "a.tar" },
    { "d:/u/v.txt",        "v.txt",    "d:/u/",           "d:/u",          ".txt", "v" },
    { "\\\\srv\\share\\f", "f",        "\\\\srv\\share\\", "\\\\srv\\share", "",   "f" },
    { "C:\\x\\",           "",         "C:\\x\\",         "C:\\x",         "",     "" },
    { ".profile",          ".profile", "",                "",              ".profile", "" },
    { "",                  "",         "",                "",              "",     "" },
};

TEST(PathParts, SplitIntoFolderNameTitleAndExtension)
{
    for (const PartsCase& c : partsCases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(FileFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(FileTitle(c.path), c.title) << c.path;
        // The expected answer follows from the extension column: a first character other than the
        // terminator means there is one.
        EXPECT_EQ(HasExtension(c.path), *c.extension != '\0') << c.path;
    }
}

TEST(PathParts, PointersStayInsideTheText)
{
    const char* path = "C:\\dir.x\\file";
    // "C:\dir.x\" takes 9 characters, so the name starts at offset 9.
    EXPECT_EQ(FileNameStart(path), path + 9);
    // Without an extension the result points at the terminator, not null, so it can be read as an
    // empty string. The dot in "dir.x" does not count.
    EXPECT_EQ(FindExtension(path), path + strlen(path));
    const char* archive = "a.tar.gz";
    // "a.tar" is 5 characters long, which puts the last dot at offset 5.
    EXPECT_EQ(FindExtension(archive), archive + 5);
}

TEST(PathParts, NullTextCountsAsEmpty)
{
    // The pointer functions must answer null with a readable empty string.
    EXPECT_STREQ(FileNameStart(nullptr), "");
    EXPECT_STREQ(FindExtension(nullptr), "");
    EXPECT_EQ(FileFolder(nullptr), "");
    EXPECT_EQ(ParentFolder(nullptr), "");
    // A null name still gets the separator after a folder that is not empty.
    EXPECT_EQ(JoinPath("a", nullptr), "a\\");
    EXPECT_FALSE(IsAbsolutePath(nullptr));
    EXPECT_EQ(BackslashPath(nullptr), "");
    EXPECT_EQ(CanonicalPath(nullptr, nullptr), "");
}

TEST(PathText, AbsolutePathsNeedADriveOrTwoSeparators)
{
    struct Case { const char* path; bool absolute; };
    // A drive letter with a colon is enough, even in "c:x". Two leading separators must be the
    // same character: "\\/x" begins with one of each and is refused.
    const Case cases[] = {
        { "C:\\x", true }, { "C:", true }, { "c:x", true }, { "\\\\srv", true }, { "//srv", true },
        { "\\x", false }, { "/x", false }, { "x", false }, { "", false }, { "C", false }, { "\\/x", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

TEST(PathText, SeparatorsAndWildcards)
{
    // The result is the separator itself rather than a plain true, and 0 for other characters. The
    // colon after a drive is not a separator here.
    EXPECT_EQ(IsPathSeparator('\\'), '\\');
    EXPECT_EQ(IsPathSeparator('/'), '/');
    EXPECT_EQ(IsPathSeparator(':'), 0);
    EXPECT_TRUE(HasWildcard("a*"));
    EXPECT_TRUE(HasWildcard("a?"));
    EXPECT_FALSE(HasWildcard("a.b"));
}

TEST(PathText, SlashConversionsStopAtEndOrZero)
{
    const char* text = "a/b\\c/d";
    EXPECT_EQ(BackslashPath(text), "a\\b\\c\\d");
    // The end pointer is exclusive: text + 3 covers "a/b". A null end means up to the terminator.
    EXPECT_EQ(BackslashPath(text, text + 3), "a\\b");
    EXPECT_EQ(BackslashPath(text, nullptr), "a\\b\\c\\d");
    EXPECT_EQ(SystemPath("c:/x/y"), "c:\\x\\y");
    EXPECT_EQ(ForwardSlashPath(text, nullptr), "a/b/c/d");
    EXPECT_EQ(ForwardSlashPath(text, text + 5), "a/b/c");
    const char zeroInside[] = "a/b\0c/d";
    // The range passed is 7 characters long, but the zero at index 3 ends the conversion first.
    EXPECT_EQ(BackslashPath(zeroInside, zeroInside + sizeof(zeroInside) - 1), "a\\b");
}

TEST(PathText, JoinPutsOneBackslashBetween)
{
    struct Case { const char* folder; const char* name; const char* joined; };
    // A backslash on either side is enough, and none is added after an empty folder, since that
    // would turn the relative "a" into a path from the root.
    const Case cases[] = {
        { "C:\\", "a", "C:\\a" },
        { "", "a", "a" },
        { "C:\\x", "a", "C:\\x\\a" },
        { "C:\\x", "\\a", "C:\\x\\a" },
        { "C:\\x\\", "a\\b", "C:\\x\\a\\b" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(PathText, ExtensionsAreReplacedOrDefaulted)
{
    // Forward slashes come out as backslashes along with the new extension.
    EXPECT_EQ(ReplaceExtension("c:/x/a.txt", ".log"), "c:\\x\\a.log");
    EXPECT_EQ(ReplaceExtension("a", ".log"), "a.log");
    // An empty extension removes the last one and leaves the earlier dot alone: "a.b.c" becomes
    // "a.b".
    EXPECT_EQ(ReplaceExtension("a.b.c", ""), "a.b");
    EXPECT_EQ(ReplaceExtension("dir.x/a", ".y"), "dir.x\\a.y");
    EXPECT_EQ(DefaultExtension("a/b", ".txt"), "a\\b.txt");
    // A name that already has an extension keeps it; just the slashes change.
    EXPECT_EQ(DefaultExtension("a/b.c", ".txt"), "a\\b.c");
}

// Shared by the wildcard, mask and mask list tables; in the last of these, pattern holds the whole
// list.
struct MatchCase {
    const char* pattern;
    const char* name;
    bool        match;
};

// A pattern must cover the whole name. For "*ab" on "aab" the star first takes nothing, 'b' fails
// against the second 'a', and the star then takes one character so that "ab" fits the rest. The
// last four rows need UTF-8 as the default charset, where C3 A9 is a single character.
const MatchCase wildcardCases[] = {
    { "*.txt",   "A.TXT",   true },
    { "a?c",     "abc",     true },
    { "a?c",     "ac",      false },
    { "*?.txt",  "a.txt",   true },     // '?' after '*' takes any character
    { "*?.txt",  ".txt",    false },
    { "*??",     "ab",      true },
    { "*??",     "a",       false },
    { "*?",      "",        false },
    { "a*b*c",   "aXXbYYc", true },
    { "a*b*c",   "aXXbYY",  false },
    { "*ab",     "aab",     true },     // the star gives back what the rest needs
    { "*a",      "xab",     false },
    { "**a",     "xa",      true },
    { "*",       "",        true },
    { "",        "",        true },
    { "",        "a",       false },
    { "a",       "",        false },
    { "?",       "",        false },
    { "*.*",     "abc",     false },
    { "A*",      "abc",     true },
    { "\xC3\xA9*", "\xC3\x89t\xC3\xA9",  true },  // e acute matches E acute
    { "?.txt",   "\xC3\xA9.txt", true },          // one character, two bytes
    { "??.txt",  "\xC3\xA9.txt", false },
    { "\xC3\xA9", "\xC3\xA8", false },
};

TEST(MatchWildcard, StarQuestionMarkAndCaseTable)
{
    for (const MatchCase& c : wildcardCases)
        EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(MatchWildcard, EightBitCharsetFoldsItsOwnLetters)
{
    byte saved = GetDefaultCharset();
    int latin1 = 0;
    // Looks up a suitable charset by behaviour instead of by a fixed number: E9 must become C9 and
    // 'a' must become 'A'. Zero stays free to mean that none was found.
    for (int charset = 1; charset < 89 && !latin1; charset++)
        if (ToUpper(0xE9, byte(charset)) == 0xC9 && ToUpper('a', byte(charset)) == 'A')
            latin1 = charset;
    // Leaves the test before the default charset is touched if no such charset exists.
    ASSERT_NE(latin1, 0);
    SetDefaultCharset(byte(latin1));
    EXPECT_TRUE(MatchWildcard("\xE9*", "\xC9t\xE9"));
    EXPECT_TRUE(MatchWildcard("?.txt", "\xE9.txt"));
    // The EXPECT checks above do not leave the test when they fail, so this line is still reached
    // and later tests match under the old charset.
    SetDefaultCharset(saved);
}

namespace {

// Adds the kernel and user time of the whole process, so a caller takes the difference of two
// calls to time a piece of work.
double ProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    // Each FILETIME is a count of 100 ns units in two 32-bit halves. The high half is widened
    // before the shift, which would otherwise exceed its 32 bits. Dividing by 1e7 gives seconds:
    // 5000000 units are 0.5.
    return ((ULONGLONG(kernel.dwHighDateTime) << 32 | kernel.dwLowDateTime) +
            (ULONGLONG(user.dwHighDateTime) << 32 | user.dwLowDateTime)) / 1e7;
}

}

// Counted in processor time, which a busy machine does not stretch: a matcher that backtracks takes
// ages, the linear one microseconds.
TEST(MatchWildcard, PathologicalMaskEndsQuickly)
{
    std::string name(4000, 'a');
    double start = ProcessorSeconds();
    // The name has no 'b', so a matcher that retries every star would go through all placements of
    // the 'a's before it could say no.
    EXPECT_FALSE(MatchWildcard("*a*a*a*a*a*a*a*a*a*a*b", name.c_str()));
    EXPECT_TRUE(MatchWildcard("*a*a*a*a*a*a*a*a*a*a*", name.c_str()));
    EXPECT_LT(ProcessorSeconds() - start, 1.0);
}

// Masks treat the extension specially where plain wildcards do not: "*.*" accepts "noext" here,
// while MatchWildcard refuses "abc" for the same pattern. A missing extension is not accepted by
// "*.t*", which asks for a 't'.
const MatchCase maskCases[] = {
    { "*.txt",  "A.TXT",  true },
    { "a.*",    "a",      true },   // x.* also matches a name without extension
    { "a.*",    "a.b",    true },
    { "a.*",    "ab",     false },
    { "a.",     "a",      true },   // x. matches only names without extension
    { "a.",     "a.b",    false },
    { "?b",     "ab",     true },
    { "?b",     "b",      false },
    { "*",      "",       true },
    { "*.*",    "noext",  true },
    { "*.t*",   "a",      false },
    { "*.txt",  "a.txtx", false },
};

TEST(MatchFileMask, ExtensionRulesTable)
{
    for (const MatchCase& c : maskCases)
        EXPECT_EQ(MatchFileMask(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(MatchesAnyFileMask, SeparatorRunsSplitTheMasks)
{
    // Spaces, commas and semicolons separate masks, and a run such as ";; ," counts as one break.
    // In ";*.h" the empty mask before the semicolon matches the empty name; in "*.h;" nothing
    // after the semicolon is tested. The last row shows that the extension rules of MatchFileMask
    // apply to list entries too.
    const MatchCase cases[] = {
        { "*.cpp *.h",      "a.h",   true },
        { "*.cpp,*.h",      "a.cpp", true },
        { "*.cpp;; ,*.h",   "b.h",   true },
        { "*.cpp;*.h",      "a.c",   false },
        { "",               "",      false },   // an empty list tests nothing
        { ";*.h",           "",      true },    // the empty mask before a separator is tested
        { "*.h;",           "",      false },
        { "a.*",            "a",     true },
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(MatchesAnyFileMask(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(CanonicalPath, ResolvesDotsSeparatorsAndRootsTable)
{
    struct Case { const char* path; const char* current; const char* canonical; };
    // A relative path is put behind the current folder before dots are resolved: "..\b" in
    // "C:\x\y" becomes "C:\x\y\..\b", and the ".." removes "y", leaving "C:\x\b". With an empty
    // current folder the result stays relative. "C:foo" is taken from the root of its own drive,
    // whatever the current folder is. A trailing backslash is dropped except at a drive root, and
    // the case of the drive letter is kept.
    const Case cases[] = {
        { "C:\\a\\.\\b\\..\\c",  "D:\\",        "C:\\a\\c" },
        { "\\\\srv\\x\\\\y\\",   "C:\\",        "\\\\srv\\x\\y" },
        { "C:\\..",              "",            "C:\\" },        // a .. at the root is ignored
        { "C:\\a\\..\\..\\..",   "",            "C:\\" },
        { "..\\b",               "C:\\x\\y",    "C:\\x\\b" },
        { "\\z",                 "C:\\x",       "C:\\z" },       // rooted on the current drive
        { "/z",                  "",            "\\z" },
        { "C:foo",               "D:\\",        "C:\\foo" },
        { "c:/a//b/",            "",            "c:\\a\\b" },
        { "a\\b",                "C:\\x\\",     "C:\\x\\a\\b" },
        { "a\\..\\b",            "",            "b" },
        { ".",                   "C:\\x",       "C:\\x" },
        { "C:\\a\\b\\..",          "",            "C:\\a" },
        { "C:\\a\\.\\",            "",            "C:\\a" },
        { "//srv/x",             "C:\\",        "\\\\srv\\x" },  // a network path in forward slashes
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanonicalPath(c.path, c.current), c.canonical) << c.path << " in " << c.current;
}

TEST(CanonicalPath, RelativePathStartsAtTheCurrentFolder)
{
    // Without a second argument the current folder of the process is the base; "x" and ".." cancel
    // out.
    EXPECT_EQ(CanonicalPath("x\\..\\y"), JoinPath(CurrentFolder(), "y"));
}

TEST(FullPath, LongPathsComeBackWhole)
{
    std::string path = "C:";
    // Ten folders of 8 characters and fifty of 9, plus the drive, make 532 characters, well over
    // MAX_PATH, so a result cut at that size would show.
    for (int i = 0; i < 60; i++)
        path += "\\folder" + std::to_string(i);
    ASSERT_GT(path.size(), 500u);
    EXPECT_EQ(JovTest::StdString(FullPath(path.c_str())), path);
    EXPECT_EQ(FullPath("C:/a/./b/../c"), "C:\\a\\c");
    EXPECT_EQ(FullPath("name.txt"), JoinPath(CurrentFolder(), "name.txt"));
}

TEST(SamePath, IgnoresCaseAndSpelling)
{
    // The second path resolves to "c:\dir\file.txt", which then differs from the first in case
    // alone.
    EXPECT_TRUE(SamePath("C:\\Dir\\File.TXT", "c:/dir/x/../file.txt"));
    EXPECT_FALSE(SamePath("C:\\dir\\a", "C:\\dir\\b"));
}

TEST(ExecutablePath, NamesThisTestProgram)
{
    String exe = ExecutablePath();
    // Lowered first because the case of the reported path is not fixed. The name is that of the
    // test program, so renaming the program means changing this line.
    EXPECT_TRUE(ToLower(exe).EndsWith("coretests.exe")) << JovTest::StdString(exe);
    EXPECT_TRUE(IsAbsolutePath(exe));
    EXPECT_EQ(ExeFolderFile("x.tr"), JoinPath(ParentFolder(exe), "x.tr"));
}

TEST(ExecutablePath, ExtensionIsReplacedWithinTheBuffer)
{
    char buffer[600];
    ExePathWithExtension(buffer, sizeof(buffer), ".log");
    String expected = ReplaceExtension(ExecutablePath(), ".log");
    EXPECT_EQ(ToLower(String(buffer)), ToLower(expected));

    // A buffer too small is filled and terminated, never overrun.
    char small[12 + 4];
    // The function is told of 12 bytes; the 4 behind them keep their 'G' unless it writes too far.
    memset(small, 'G', sizeof(small));
    ExePathWithExtension(small, 12, ".verylongextension");
    // Of the 12 bytes one goes to the terminator, leaving 11 characters.
    EXPECT_EQ(strlen(small), 11u);
    EXPECT_EQ(std::string(small + 12, 4), "GGGG");
    // The short result must be the front of the full one. Even "C:\coretests" has 12 characters,
    // so the cut at 11 comes before the extension, where the two texts would differ.
    EXPECT_EQ(strncmp(small, buffer, 11), 0);
}

TEST(TempFileName, PrefixThirtyTwoHexDigitsAndTmp)
{
    String name = TempFileName("abc");
    String folder = GetTempDirectory();
    // An empty folder would make the prefix comparison below succeed without testing anything.
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(name.Left(folder.GetLength()), folder);
    String file = FileNamePart(name);
    // Prefix, digits and ".tmp" make 39 characters. Stopping here on a wrong length keeps the loop
    // over indexes 3 to 34 inside the text.
    ASSERT_EQ(file.GetLength(), 3 + 32 + 4) << JovTest::StdString(file);
    EXPECT_TRUE(file.StartsWith("abc"));
    EXPECT_TRUE(file.EndsWith(".tmp"));
    for (int i = 3; i < 35; i++)
        EXPECT_TRUE(strchr("0123456789ABCDEF", file[i])) << JovTest::StdString(file);
    // A second call with the same prefix must give another name.
    EXPECT_NE(TempFileName("abc"), name);
}

TEST(HomeFile, JoinsTheNameToTheHomeFolderWithOneBackslash)
{
    struct HomeCase { const wchar_t* path; const char* name; const char* file; };
    // The backslash may end the home folder, begin the name or be absent, and the result is the
    // same.
    const HomeCase cases[] = {
        { L"\\Users\\someone",   "a.ini",   "C:\\Users\\someone\\a.ini" },
        { L"\\Users\\someone\\", "a.ini",   "C:\\Users\\someone\\a.ini" },
        { L"\\Users\\someone",   "\\a.ini", "C:\\Users\\someone\\a.ini" },
    };
    JovTest::CrtVariable drive(L"HOMEDRIVE", L"C:");
    for (const HomeCase& c : cases) {
        // Declared inside the loop so that each row has its own HOMEPATH in place while HomeFile
        // runs; HOMEDRIVE is set once for all rows.
        JovTest::CrtVariable path(L"HOMEPATH", c.path);
        EXPECT_EQ(HomeFile(c.name), c.file) << c.name;
    }
}

}
