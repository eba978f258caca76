/*
 * Exercises program start-up: translation files, the export option, the environment maps and the
 * arguments. Start-up changes process-wide state and may end the process, so it runs in child
 * processes started from a copied executable. The TEST_CHILD bodies print what they see, while the
 * matching tests choose arguments, environment and files, then compare output, exit code and
 * folder contents. The closing StartupServices tests run in the test process itself and put back
 * the values they replace.
 */
#include "services/Startup.h"

#include "support/CopiedChild.h"
#include "foundation/Charset8.h"
#include "foundation/CodePage.h"
#include "services/CommandLine.h"
#include "services/FileFinder.h"
#include "services/FileSystem.h"
#include "services/Language.h"
#include "services/MemStream.h"
#include "services/Path.h"
#include "services/Translate.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// What the entry point does with its command line, taken from the child's own: the words after
// "PROGRAM --child NAME" become the arguments.
void TakeArgumentsFromOwnCommandLine()
{
    Vector<WString> words = SplitCommandLine(FromSystemCodePage(GetCommandLineA()));
    // Words 0 to 2 are the program, --child and the name. From "CoreTests.exe --child
    // StartUpAndExit --export-tr CSCZ" the arguments are --export-tr and CSCZ.
    for (int i = 3; i < words.GetCount(); i++)
        CommandLineArgs().Add(words[i]);
}

// The English text serves as the key of a translation; the first test supplies a Czech text for it
// from a file.
const char abortedKey[] = "Aborted by user.";

String Running()
{
    return IsMainRunning() ? "running" : "stopped";
}

// The names of the files in folder that match mask.
std::vector<std::string> FilesIn(const String& folder, const char* mask)
{
    // Names come without their folder, in the order the finder gives them. The callers here expect
    // no file or one, so that order does not matter.
    std::vector<std::string> names;
    FileFinder finder;
    for (bool found = finder.Search(JoinPath(folder, mask)); found; found = finder.Next())
        if (!finder.IsDirectory())
            names.push_back(finder.GetName().Begin());
    return names;
}

int CountOf(const String& text, const char* part)
{
    int n = 0;
    // The search resumes one character after the last match, so overlapping matches count too:
    // "aa" occurs twice in "aaa".
    for (const char* p = strstr(text.Begin(), part); p; p = strstr(p + 1, part))
        n++;
    return n;
}

String LanguageLine(const char* language, int charset)
{
    // Builds the line that opens a language's section in an exported file. The charset is put into
    // the language code before it is turned into text, so the same language with another charset
    // may give another line. The line end is part of the comparison.
    return "LANGUAGE \"" + LanguageCodeText(SetLanguageCharset(ParseLanguageCode(language), charset)) + "\";\r\n";
}

}

// The start-up road of the entry point, without its windows.
TEST_CHILD(StartUpAndExit)
{
    // The arguments must be in place before InitEnvironment, which acts on them.
    TakeArgumentsFromOwnCommandLine();
    // Printed before start-up, so it is all the output there is when an export ends the process
    // inside InitEnvironment.
    Cout().PutString(Running());
    InitEnvironment();
    Cout().PutString(" " + Running() + " [" + GetTranslation(ParseLanguageCode("CS-CZ"), abortedKey) + "] ");
    MarkAppExit();
    Cout().PutString(Running() + " ");
    Cout() << ExitCode();
}

TEST(CommonStartup, LoadsTranslationFilesNextToTheExecutableAndSetsTheRunningFlag)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    // Must be written before the child starts, since start-up is when it is loaded.
    ASSERT_TRUE(SaveFileText(exe.File("in.tr"), "LANGUAGE \"CS-CZ\";\r\n\"Aborted by user.\",\r\n\t\"ZKOUSKA\";\r\n"));
    // The breakpoint option is accepted and changes nothing; a language word alone is no option.
    JovTest::ChildResult r = exe.Run("StartUpAndExit", "--memory-breakpoint__ CSCZ");
    EXPECT_EQ(r.exitCode, 0u);
    // In order: stopped before start-up, running after it, the text from in.tr in place of the
    // English one, stopped again after MarkAppExit, and exit code 0.
    EXPECT_EQ(r.output, "stopped running [ZKOUSKA] stopped 0");
    // Had the lone CSCZ been taken for an export, a second .tr file would be here.
    EXPECT_EQ(FilesIn(exe.Folder(), "*.tr"), std::vector<std::string>{ "in.tr" });
}

namespace {

// One child run: its arguments and what the exported file must be called and contain.
struct ExportCase {
    const char* args;
    const char* file;        // the one file written
    const char* language;    // its only language, or null for every language
    int         charset;
};

// In these rows a word of four or five characters names the file, and any other length falls back
// to all.tr. A fifth character picks the charset: letters by their place in the alphabet, B giving
// 2 and J 10, and digits counted from 15, so 0 gives 15 and 8 gives 23. Z and 9 stay at 255, as
// does a word without a fifth character. The hyphen in CS-CZ is kept in the file name though the
// language is the same as CSCZ.
const ExportCase exportCases[] = {
    { "--export-tr",                   "all.tr",    nullptr, 255 },
    { "--export-tr CSCZ",              "CSCZ.tr",   "CSCZ",  255 },
    { "--export-tr CS-CZ",             "CS-CZ.tr",  "CSCZ",  255 },   // a fifth 'Z' keeps UTF-8
    { "--export-tr CSCZB",             "CSCZB.tr",  "CSCZ",  2 },
    { "--export-tr DEDEJ",             "DEDEJ.tr",  "DEDE",  10 },
    { "--export-tr CSCZ0",             "CSCZ0.tr",  "CSCZ",  15 },
    { "--export-tr CSCZ8",             "CSCZ8.tr",  "CSCZ",  23 },
    { "--export-tr CSCZ9",             "CSCZ9.tr",  "CSCZ",  255 },
    { "--export-tr ab12",              "ab12.tr",   nullptr, 255 },   // not a language: only the name
    { "--export-tr ab12B",             "ab12B.tr",  nullptr, 2 },
    { "--export-tr abc",               "all.tr",    nullptr, 255 },   // too short to be the name
    { "--export-tr abcdef",            "all.tr",    nullptr, 255 },   // too long
    { "x --export-tr CSCZ --export-tr", "CSCZ.tr",  "CSCZ",  255 },   // the first option ends the process
};

}

TEST(CommonStartup, ExportTrWritesTheTranslationFileAndEnds)
{
    for (const ExportCase& c : exportCases) {
        // A new copy for each case, so a file exported by one cannot be found by the next.
        JovTest::CopiedExe exe;
        ASSERT_TRUE(exe.IsReady());
        JovTest::ChildResult r = exe.Run("StartUpAndExit", c.args);
        EXPECT_EQ(r.exitCode, 0u) << c.args;
        // The process ended inside the start-up step.
        EXPECT_EQ(r.output, "stopped") << c.args;
        EXPECT_EQ(FilesIn(exe.Folder(), "*.tr"), std::vector<std::string>{ c.file }) << c.args;
        String text = LoadFileText(exe.File(c.file));
        if (c.language) {
            EXPECT_EQ(text.Left(LanguageLine(c.language, c.charset).GetLength()), LanguageLine(c.language, c.charset)) << c.args;
            // Each section opens with one LANGUAGE line, so this count is the number of languages
            // in the file.
            EXPECT_EQ(CountOf(text, "LANGUAGE "), 1) << c.args;
        }
        else {
            // English-US comes first: every compiled key has its English entry first.
            EXPECT_EQ(text.Left(LanguageLine("ENUS", c.charset).GetLength()), LanguageLine("ENUS", c.charset)) << c.args;
            EXPECT_EQ(CountOf(text, LanguageLine("CSCZ", c.charset)), 1) << c.args;
            // More than English and Czech alone, so a full export cannot pass with just the two
            // languages checked above.
            EXPECT_GT(CountOf(text, "LANGUAGE "), 2) << c.args;
        }
        EXPECT_GT(CountOf(text, "\"Aborted by user.\""), 0) << c.args;
    }
}

TEST(CommonStartup, ExportTrRefusesANameThatLeavesTheExecutableFolder)
{
    // Each name has four or five characters, so its length alone would let it through as a file
    // name. Between them they try a parent folder, a drive, a slash, a dot and a colon.
    const char* names[] = { "..\\ab", "C:\\x", "a/bc", "ab.c", "ab:cd" };
    for (const char* name : names) {
        JovTest::CopiedExe exe;
        ASSERT_TRUE(exe.IsReady());
        JovTest::ChildResult r = exe.Run("StartUpAndExit", (std::string("--export-tr ") + name).c_str());
        EXPECT_EQ(r.exitCode, 0u) << name;
        EXPECT_NE(r.output.find("refused"), std::string::npos) << name << ": " << r.output;
        EXPECT_NE(r.output.find(name), std::string::npos) << name;
        // "running" is printed only once InitEnvironment has returned, so its absence shows that
        // the refusal ended the process there, though with exit code 0.
        EXPECT_EQ(r.output.find("running"), std::string::npos) << name;
        EXPECT_TRUE(FilesIn(exe.Folder(), "*.tr").empty()) << name;
        // Where "..\ab" would have put its file; the next check does the same for "C:\x".
        EXPECT_FALSE(IsExistingFile(JoinPath(ParentFolder(exe.Folder()), "ab.tr"))) << name;
        EXPECT_FALSE(IsExistingFile("C:\\x.tr")) << name;
        std::vector<std::string> logs = FilesIn(exe.Folder(), "*.buglog");
        ASSERT_EQ(logs.size(), 1u) << name;
        // The refusal must also be in the one log beside the executable, with the rejected name.
        EXPECT_GT(CountOf(LoadFileText(exe.File(logs[0].c_str())), name), 0) << name;
    }
}

TEST_CHILD(DumpEnvironment)
{
    InitEnvironment();
    // Looked up in capitals, because start-up stores the names that way whatever their case in the
    // environment.
    const char* names[] = { "JOVTEST_LATER", "JOVTEST_EARLIER", "=JOVTEST_DRIVE", "JOVTEST_EQ" };
    for (const char* name : names) {
        const WString* value = EnvironmentMap().Lookup(WString(name));
        // The placeholder tells a missing variable from one that is set but empty.
        Cout().PutString(String(name) + "=" + (value ? value->ToNarrow() : String("<none>")) + ";");
    }
    // The narrow map is filled separately from the wide one read above, so one entry is checked
    // there as well.
    const String* narrow = Environment().Lookup("JOVTEST_LATER");
    Cout().PutString(narrow ? *narrow : String("<none>"));
}

TEST(InitEnvironment, UpperCasesNamesAndKeepsTheLaterOfTwoEntries)
{
    std::wstring block;
    if (wchar_t* own = GetEnvironmentStringsW()) {
        // An environment block is a row of zero-terminated entries closed by an empty one. Each
        // entry is copied with its zero, and the step of length + 1 lands on the next.
        for (const wchar_t* e = own; *e; e += wcslen(e) + 1)
            block.append(e, wcslen(e) + 1);
        FreeEnvironmentStringsW(own);
    }
    // The order within each pair matters: the names differ only in case, so they meet under one
    // capitalised name and the second value must win.
    const wchar_t* extra[] = {
        L"jovtest_later=first", L"JovTest_Later=caf\u00E9",
        L"JOVTEST_EARLIER=one", L"jovtest_earlier=two",
        L"=JovTest_Drive=D:\\x",   // a leading '=' belongs to the name
        L"JOVTEST_EQ=a=b",
    };
    for (const wchar_t* e : extra)
        block.append(e, wcslen(e) + 1);
    // The entries bring their own terminators; this further zero is the empty entry that ends the
    // block.
    block.push_back(L'\0');
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    JovTest::ChildResult r = exe.Run("DumpEnvironment", "", block.c_str());
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "JOVTEST_LATER=caf\xC3\xA9;JOVTEST_EARLIER=two;=JOVTEST_DRIVE=D:\\x;JOVTEST_EQ=a=b;caf\xC3\xA9");
}

TEST_CHILD(AppInitWithArguments)
{
    char program[] = "program";
    // UTF-8 bytes, each accented letter taking two. The parent expects the same bytes back, so the
    // arguments must survive being stored and read again.
    char first[] = "\xC3\xA9t\xC3\xA9";
    char second[] = "two words";
    char* argv[] = { program, first, second, nullptr };
    AppInit(3, argv);
    Cout() << CommandLineArgs().GetCount();
    for (const String& arg : CommandLine())
        Cout().PutString(" [" + arg + "]");
    Cout().PutString(" " + LanguageCodeText(CurrentLanguage()) + " " + Running());
}

TEST(AppInit, AppendsTheArgumentsInEnglishAndStartsUp)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    JovTest::ChildResult r = exe.Run("AppInitWithArguments");
    EXPECT_EQ(r.exitCode, 0u);
    // Three entries go in and two come out, because the program name is not an argument. The space
    // in "two words" does not split it, as argv is already divided.
    EXPECT_EQ(r.output, "2 [\xC3\xA9t\xC3\xA9] [two words] EN-US running");
}

TEST(StartupServices, NameTheExecutableAndSystemFolder)
{
    EXPECT_EQ(ExeTitle(), FileTitle(ExecutablePath()));
    EXPECT_EQ(ExeTitle(), "CoreTests");
    String system = GetSystemFolder();
    EXPECT_FALSE(system.IsEmpty());
    EXPECT_TRUE(IsExistingFolder(system)) << system.Begin();
}

// The handle is kept once asked for: a replaced one is what every later call returns, where a
// call that asked the system each time would give the executable's again.
TEST(StartupServices, ModuleHandleIsTheExecutablesAndIsKeptUntilReplaced)
{
    HINSTANCE own = GetAppModuleHandle();
    EXPECT_EQ(own, GetModuleHandleA(nullptr));
    // An invented value that is only stored and compared, never used as a module.
    HINSTANCE other = reinterpret_cast<HINSTANCE>(uintptr_t(0x10000));
    SetAppModuleHandle(other);
    EXPECT_EQ(GetAppModuleHandle(), other);
    EXPECT_EQ(GetAppModuleHandle(), other);
    // Put back so that later code in this process gets the executable's handle again.
    SetAppModuleHandle(own);
    EXPECT_EQ(GetAppModuleHandle(), own);
}

TEST(StartupServices, ExitCodeIsWhatWasSet)
{
    // Holds only while nothing earlier in this process has set an exit code, which is why the test
    // ends by setting 0 again.
    EXPECT_EQ(ExitCode(), 0);
    SetProcessExitCode(3);
    EXPECT_EQ(ExitCode(), 3);
    SetProcessExitCode(0);
}
