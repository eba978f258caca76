/*
 * Tests sectioned ini files, the placement of configuration files, the process-wide ini values and
 * the named configuration blocks. Settings files are written to a scratch folder and loaded in the
 * test process. Ini values and blocks keep state for the life of a process, so their cases are
 * TEST_CHILD bodies that print what they see, and a matching TEST starts the child by name and
 * compares its output. Cases that need files beside the executable run in a copy of it, which has
 * to be given its files before the child starts.
 */
#include "services/ConfigFile.h"

#include "support/CopiedChild.h"
#include "support/Child.h"
#include "support/CrtVariable.h"
#include "foundation/CodePage.h"
#include "foundation/NumberFormat.h"
#include "services/FileSystem.h"
#include "services/Framed.h"
#include "services/MemStream.h"
#include "services/Path.h"
#include "services/Startup.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

using namespace Jov;

namespace {

// A scratch folder of the test's own, removed with everything in it.
class ConfigFileTest : public testing::Test {
protected:
    // If the folder cannot be made, the ASSERT stops the test before its body runs; TearDown is
    // called all the same.
    void SetUp() override
    {
        folder_ = TempFileName("jovcfg");
        ASSERT_TRUE(MakeFolder(folder_));
    }
    void TearDown() override { RemoveFolderTree(folder_); }

    // Returns the full path so that the call can stand inside Load(). It uses EXPECT because the
    // ASSERT macros work only in functions returning void.
    String Write(const char* name, const char* text)
    {
        String path = JoinPath(folder_, name);
        EXPECT_TRUE(SaveFileText(path, text));
        return path;
    }

    String folder_;
};

}

// ---- Sectioned settings ----

TEST_F(ConfigFileTest, RepeatedSectionHeaderContinuesTheSection)
{
    SectionedSettings s;
    s.Load(Write("a.ini", "a=1\r\n[s]\r\nb=2\r\n[s]\r\nc=3\r\n"));
    EXPECT_EQ(s.Get("", "a"), "1");
    EXPECT_EQ(s.Get("s", "b"), "2");
    EXPECT_EQ(s.Get("s", "c"), "3");
    // Sections are numbered by first appearance, and number 0 is the unnamed one before any
    // header. The second [s] adds to section 1, where c becomes key 1 after b.
    EXPECT_EQ(s.Get(1, "c"), "3");
    EXPECT_EQ(s.Get(1, 0), "2");
    EXPECT_EQ(s.Get(1, 1), "3");
    EXPECT_EQ(s.Get(1, 2), "");     // a key index equal to the pair count
    EXPECT_EQ(s.Get(2, 0), "");     // one section s only
    // Indexes out of range on either side give "" just as unknown names do, so "" does not tell
    // whether a key exists.
    EXPECT_EQ(s.Get(-1, 0), "");
    EXPECT_EQ(s.Get("t", "a"), "");
    EXPECT_EQ(s.Get("s", "a"), "");
}

TEST_F(ConfigFileTest, LinesKeepEveryCharacterAndEmptyKeysAreIgnored)
{
    SectionedSettings s;
    s.Load(Write("b.ini",
                 " k = v \r\n"       // nothing is trimmed
                 "k\r\n"             // no '=': all key
                 "=v\r\n"            // empty key: ignored
                 "\r\n"
                 "x=1\r\n"
                 "y=Y\n"             // LF alone ends a line too
                 "x=2\r\n"           // keeps the place of the first x
                 "u=a=b\r\n"
                 "[t]junk\r\n"       // the rest after ']' is ignored
                 "t1=1\r\n"
                 "[open\r\n"         // no ']': the name runs to the end
                 "o=1\r\n"
                 "[]\r\n"            // the section "" again
                 "back=1\r\n"
                 "#c=1"));           // no comment syntax; the last line has no line end
    // Section 0 by position: " k ", "k", x, y, u, then back and #c, which were added after "[]"
    // returned to this section. The line without a key and the blank line take no position, x
    // holds its later value 2 in its first place, and 7 is one past the end.
    struct { int key; const char* value; } pairs[] = {
        { 0, " v " }, { 1, "" }, { 2, "2" }, { 3, "Y" }, { 4, "a=b" }, { 5, "1" }, { 6, "1" }, { 7, "" },
    };
    for (const auto& p : pairs)
        EXPECT_EQ(s.Get(0, p.key), p.value) << p.key;
    EXPECT_EQ(s.Get("", " k "), " v ");
    EXPECT_EQ(s.Get("", "k"), "");
    EXPECT_EQ(s.Get("", "#c"), "1");
    EXPECT_EQ(s.Get("t", "t1"), "1");
    EXPECT_EQ(s.Get("open", "o"), "1");
    // Only "", t and open exist. "[]" went back to section 0 and did not open a fourth.
    EXPECT_EQ(s.Get(3, 0), "");
    // Null pointers are allowed for both names.
    EXPECT_EQ(s.Get(nullptr, nullptr), "");
}

TEST_F(ConfigFileTest, LoadAddsToWhatIsAlreadyLoaded)
{
    SectionedSettings s;
    s.Load(Write("one.ini", "a=1\r\n[s]\r\nb=1\r\n"));
    // A key that exists gets the new value in place, a new key goes to the end of its section, and
    // a new section gets the next number. So c is key 1 of section 0 and [u] is section 2.
    s.Load(Write("two.ini", "a=2\r\nc=3\r\n[s]\r\nb=2\r\n[u]\r\nd=4\r\n"));
    // A file that does not exist leaves what is already loaded as it was.
    s.Load(JoinPath(folder_, "missing.ini"));
    EXPECT_EQ(s.Get("", "a"), "2");
    EXPECT_EQ(s.Get(0, 1), "3");
    EXPECT_EQ(s.Get("s", "b"), "2");
    EXPECT_EQ(s.Get(2, "d"), "4");
    EXPECT_EQ(s.Get(3, 0), "");
}

TEST(SectionedSettings, MissingFileGivesOnlyTheEmptySection)
{
    SectionedSettings s;
    s.Load("C:\\no such folder\\no such file.ini");
    EXPECT_EQ(s.Get(0, 0), "");
    EXPECT_EQ(s.Get("", "a"), "");
    EXPECT_EQ(s.Get(1, 0), "");
}

// ---- File placement ----

using JovTest::CrtVariable;

TEST(ConfigFile, NamesTheFileNextToTheExecutable)
{
    EXPECT_EQ(ConfigFile("x.cfg"), ExeFolderFile("x.cfg"));
    // The default name comes from the program, so this holds only while the test executable is
    // called CoreTests.
    EXPECT_EQ(ConfigFile(), ExeFolderFile("CoreTests.cfg"));
    EXPECT_EQ(ConfigFileNameOrDefault(nullptr), ExeFolderFile("CoreTests.cfg"));
    EXPECT_EQ(ConfigFileNameOrDefault("C:\\a\\b.cfg"), "C:\\a\\b.cfg");
    // Only a null pointer selects the default. An empty name is passed through as it is.
    EXPECT_EQ(ConfigFileNameOrDefault(""), "");
}

TEST_F(ConfigFileTest, HomeFolderFlagMakesAFolderNamedAfterTheProgram)
{
    std::wstring home(ToSystemWide(folder_).Begin());
    // With an empty drive, drive and path together are just the scratch folder, so nothing is
    // created in the user's real home.
    CrtVariable drive(L"HOMEDRIVE", L"");
    CrtVariable path(L"HOMEPATH", home);
    SetConfigInHomeFolder(true);
    String file = ConfigFile("x.cfg");
    // The flag is process-wide and has to be off again before the next test asks for a file beside
    // the executable. It is cleared before the first check.
    SetConfigInHomeFolder(false);
    EXPECT_EQ(file, JoinPath(JoinPath(folder_, "CoreTests"), "x.cfg"));
    // Asking for the name is enough to create the folder; no file has been written.
    EXPECT_TRUE(IsExistingFolder(JoinPath(folder_, "CoreTests")));
    EXPECT_EQ(ConfigFile("x.cfg"), ExeFolderFile("x.cfg"));
}

// ---- Ini values: read once per process, so each case runs in a child ----

TEST_CHILD(IniValuesFromExeFolder)
{
    Cout().PutString(IniValue("a") + "|" + IniValue("b") + "|" + IniValue("zz", "dflt"));
}

// Shared by several tests, which differ only in the files they prepare. Each key prints "-" when
// it is not found, so one output line shows which parts of the files were read.
TEST_CHILD(IniValuesFromNamedFile)
{
    // The name has to be set before the first IniValue call, since that call reads the files for
    // the rest of the process.
    Cout().PutText(SetIniFileName(ExeFolderFile("first.ini")) ? "set" : "refused");
    const char* keys[] = { "a", "b", "c", "notread", "k0", "k5", "k39" };
    for (const char* key : keys)
        Cout().PutString(String(" ") + key + "=" + IniValue(key, "-"));
}

// 259 characters are accepted and 260 refused, which fits a buffer of 260 with its terminating
// zero. The value of a is read between the two attempts to show that the refused name did not
// replace first.ini.
TEST_CHILD(IniNameTooLong)
{
    String tooLong(int('x'), 260);
    String longest(int('x'), 259);
    Cout().PutText(SetIniFileName(ExeFolderFile("first.ini")) ? "set" : "refused");
    Cout().PutText(SetIniFileName(tooLong) ? " set" : " refused");
    Cout().PutString(" " + IniValue("a", "-"));
    Cout().PutText(SetIniFileName(longest) ? " set" : " refused");
}

TEST_CHILD(IniNoFileAnywhere)
{
    // A q.ini in the root of drive C would supply values and spoil the case, so the child reports
    // it and the parent skips the test.
    if (IsExistingFile("c:\\q.ini")) {
        Cout().PutText("skip");
        return;
    }
    // This first call does the search and finds nothing. The file written next comes too late, so
    // the second call must return its own default d2 and not 1.
    String before = IniValue("a", "d1");
    SaveFileText(ExeFolderFile("q.ini"), "a=1\r\n");
    Cout().PutString(before + " " + IniValue("a", "d2"));
}

TEST(IniValue, ReadsQIniNextToTheExecutable)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    // Blanks around the key and the value are dropped here, so "b = two words" is found as b.
    // SectionedSettings keeps them.
    ASSERT_TRUE(SaveFileText(exe.File("q.ini"), "a=1\r\nb = two words\r\n"));
    JovTest::ChildResult r = exe.Run("IniValuesFromExeFolder");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "1|two words|dflt");
}

TEST(IniValue, NamedFileComesFirst)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    ASSERT_TRUE(SaveFileText(exe.File("q.ini"), "a=from q\r\nc=3\r\n"));
    ASSERT_TRUE(SaveFileText(exe.File("first.ini"), "a=1\r\n"));
    JovTest::ChildResult r = exe.Run("IniValuesFromNamedFile");
    // c stands only in q.ini, so "c=-" shows that q.ini is not consulted once the named file has
    // been read.
    EXPECT_EQ(r.output, "set a=1 b=- c=- notread=- k0=- k5=- k39=-");
}

TEST(IniValue, LinkCyclesEnd)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    String first = exe.File("first.ini");
    String second = exe.File("second.ini");
    // LINK works as a jump, not as an include: the lines after it are not read, whether or not the
    // target brings anything new. So "notread" and the c after the second link stay unset, while a
    // and b, which come before the links, are kept.
    struct { const char* name; String first; String second; const char* output; } cases[] = {
        { "a file linking to itself", "a=1\r\nLINK=" + first + "\r\nnotread=1\r\n", "",
          "set a=1 b=- c=- notread=- k0=- k5=- k39=-" },
        { "two files linking to each other", "a=1\r\nLINK=" + second + "\r\nnotread=1\r\n",
          "b=2\r\nLINK=" + first + "\r\nc=3\r\n", "set a=1 b=2 c=- notread=- k0=- k5=- k39=-" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SaveFileText(first, c.first));
        ASSERT_TRUE(SaveFileText(second, c.second));
        JovTest::ChildResult r = exe.Run("IniValuesFromNamedFile", "", nullptr, 30000);
        // A child that followed the cycle without end would not exit with 0.
        EXPECT_EQ(r.exitCode, 0u) << c.name;
        EXPECT_EQ(r.output, c.output) << c.name;
    }
}

TEST(IniValue, LongLinkChainStopsAtASmallDepth)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    const int files = 40;
    for (int i = 0; i < files; i++) {
        // The chain must begin with first.ini, the name the child asks for. File i sets key k<i>
        // and links to file i + 1; the last one names a file that does not exist.
        String name = i == 0 ? String("first.ini") : "chain" + FormatIntDecimal(i) + ".ini";
        String text = "k" + FormatIntDecimal(i) + "=" + FormatIntDecimal(i) + "\r\nLINK=" + exe.File(("chain" + FormatIntDecimal(i + 1) + ".ini").Begin()) + "\r\n";
        ASSERT_TRUE(SaveFileText(exe.File(name), text));
    }
    JovTest::ChildResult r = exe.Run("IniValuesFromNamedFile", "", nullptr, 30000);
    EXPECT_EQ(r.exitCode, 0u);
    // k5 is found and k39 is not, so the depth limit lies somewhere between. The exact number is
    // left open on purpose of the check: only a short chain has to work and a long one has to end.
    EXPECT_EQ(r.output, "set a=- b=- c=- notread=- k0=0 k5=5 k39=-");
}

TEST(IniValue, TooLongNameIsRefusedAndTheEarlierOneKept)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    ASSERT_TRUE(SaveFileText(exe.File("first.ini"), "a=1\r\n"));
    JovTest::ChildResult r = exe.Run("IniNameTooLong");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "set refused 1 set");
}

TEST(IniValue, NoFileGivesTheDefaultAndIsNotSearchedAgain)
{
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    JovTest::ChildResult r = exe.Run("IniNoFileAnywhere");
    EXPECT_EQ(r.exitCode, 0u);
    if (r.output == "skip")
        GTEST_SKIP() << "c:\\q.ini exists";
    EXPECT_EQ(r.output, "d1 d2");
}

// ---- Named configuration blocks: one registry per process, so each case runs in a child ----

namespace {

// Puts the blanks between the bytes only, so the result can be compared with a plain literal. The
// byte cast keeps chars above 0x7F from turning negative.
String Hex(const String& bytes)
{
    String out;
    for (int i = 0; i < bytes.GetLength(); i++) {
        if (i)
            out += ' ';
        out += FormatIntHexUpper(byte(bytes[i]), 2);
    }
    return out;
}

// A StringStream stores unless SetLoading is called, and SerializeConfigBlocks takes its direction
// from the stream.
String StoreBlocks()
{
    StringStream out;
    SerializeConfigBlocks(out);
    return out.GetText();
}

int flushes = 0;

// Stands for an owner that brings its block up to date just before it is used. Each run writes a
// different text, so the stored data tells which run it came from.
void FlushA()
{
    flushes++;
    SetConfigBlock("A", "state" + FormatIntDecimal(flushes));
}

}

TEST_CHILD(ConfigBlocksStoreBytes)
{
    RegisterConfigBlock("A");
    SetConfigBlock("A", "x");
    RegisterConfigBlock("B");
    Cout().PutString(Hex(StoreBlocks()));
}

TEST(ConfigBlocks, StoreWritesVersionCountPairsAndMarker)
{
    JovTest::ChildResult r = JovTest::RunChild("ConfigBlocksStoreBytes");
    EXPECT_EQ(r.exitCode, 0u);
    // Version 01, then 03 for two blocks, as the count is stored plus one. Each block is name
    // length, name, data length and data: A with "x", B with nothing. The marker {Mg} ends the
    // data.
    EXPECT_EQ(r.output, "01 03 01 41 01 78 01 42 00 7B 4D 67 7D");
}

TEST_CHILD(ConfigBlocksRoundTrip)
{
    RegisterConfigBlock("A", MakeCallback(&FlushA));
    RegisterConfigBlock("B");
    SetConfigBlock("B", String(int('b'), 300));   // a long length form
    String stored = StoreBlocks();
    // Without this change the check could not tell a load that restores B from one that does
    // nothing.
    SetConfigBlock("B", "changed");
    StringStream in(stored);
    // Has to come before the call, or the blocks would be stored into the stream instead of loaded
    // from it.
    in.SetLoading();
    SerializeConfigBlocks(in);
    // The flush ran before storing (state1) and before loading (state2); the load put state1 back.
    Cout().PutString(GetConfigBlock("A") + " " + FormatIntDecimal(flushes) + " " + FormatIntDecimal(GetConfigBlock("B").GetLength()) +
                     (in.IsOK() ? " ok" : " error"));
}

TEST(ConfigBlocks, LoadRestoresWhatWasStoredAndFlushesInBothDirections)
{
    JovTest::ChildResult r = JovTest::RunChild("ConfigBlocksRoundTrip");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "state1 2 300 ok");
}

TEST_CHILD(ConfigBlocksUnknownNames)
{
    RegisterConfigBlock("B");
    // Z is not registered: its entry is read past and not registered.
    String blob("\x01\x03\x01Z\x02zz\x01" "B\x02" "bb{Mg}", 16);
    // The literal above is split after \x01 and \x02 because B and b are hex digits and would be
    // taken into the escape. Its length 16 is given because the text holds binary counts, not
    // because a zero has to be kept.
    StringStream in(blob);
    in.SetLoading();
    SerializeConfigBlocks(in);
    Cout().PutString(GetConfigBlock("B") + (in.IsOK() ? " ok " : " error "));
    // Asking for an unknown name registers it with empty data.
    String asked = GetConfigBlock("N");
    Cout().PutString(asked + "|" + Hex(StoreBlocks()));
}

TEST(ConfigBlocks, UnknownNamesAreReadPastAndAskingRegisters)
{
    JovTest::ChildResult r = JovTest::RunChild("ConfigBlocksUnknownNames");
    EXPECT_EQ(r.exitCode, 0u);
    // Z is absent from the second blob. N is there with length 00, put in by the mere question for
    // its data.
    EXPECT_EQ(r.output, "bb ok |01 03 01 42 02 62 62 01 4E 00 7B 4D 67 7D");
}

TEST_CHILD(ConfigBlocksDamagedInput)
{
    RegisterConfigBlock("A");
    SetConfigBlock("A", "abc");
    String good = StoreBlocks();
    // Every cut of a good blob, a foreign marker and a count no data can hold.
    Vector<String> inputs;
    // The cuts run from the empty string to one byte short, so the intact blob is not among them.
    for (int n = 0; n < good.GetLength(); n++)
        inputs.Add(good.Left(n));
    String foreign = good;
    foreign.SetChar(good.GetLength() - 1, '!');
    inputs.Add(foreign);
    inputs.Add(String("\x01\xFF\xFF\xFF\xFF\x7F", 6));
    int errors = 0;
    for (const String& input : inputs) {
        StringStream in(input);
        in.SetLoading();
        SerializeConfigBlocks(in);
        // Another kind of stream error does not count, so the total also checks which error is
        // reported.
        if (in.IsError() && in.GetError() == Stream::ERR_LOAD)
            errors++;
    }
    // Printing both numbers shows on failure whether an input was accepted or the list itself has
    // changed length.
    Cout() << errors;
    Cout().PutText("/");
    Cout() << inputs.GetCount();
}

TEST(ConfigBlocks, TruncatedOrForeignInputIsALoadError)
{
    JovTest::ChildResult r = JovTest::RunChild("ConfigBlocksDamagedInput");
    EXPECT_EQ(r.exitCode, 0u);
    // The good blob is 01 02 01 'A' 03 'abc' '{Mg}': 12 cuts, the foreign marker and the count.
    EXPECT_EQ(r.output, "14/14");
}

// ---- The default configuration file of the framed forms ----

namespace {

struct Counter {
    int value = 0;
    // One function for both directions: it writes the value to a storing stream and sets it from a
    // loading one.
    void Serialize(Stream& s) { s.SerializeScalar(value); }
};

}

TEST_CHILD(FramedDefaultConfigFile)
{
    Counter c;
    c.value = 42;
    bool stored = StoreToFile(SerializeCallback(c), nullptr);
    // Cleared so that the 42 printed at the end can only come from the file.
    c.value = 0;
    bool loaded = LoadFromFile(SerializeCallback(c), nullptr);
    Cout().PutText(stored && loaded ? "ok " : "failed ");
    Cout() << c.value;
}

TEST(ConfigFile, FramedFileFormsWithoutANameUseTheDefaultConfigFile)
{
    // A copied executable keeps the default file out of the real program folder, and its
    // CoreTests.cfg is looked up next to that copy.
    JovTest::CopiedExe exe;
    ASSERT_TRUE(exe.IsReady());
    JovTest::ChildResult r = exe.Run("FramedDefaultConfigFile");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "ok 42");
    EXPECT_TRUE(IsExistingFile(exe.File("CoreTests.cfg")));
}
