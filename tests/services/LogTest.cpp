/*
 * Exercises log files from the single stream up to the logs a whole process shares. Tests of
 * LogStream open their own file in a fresh folder and read it back, often while it is still open,
 * because finished lines are written at once. The bug, user and standard logs are driven in child
 * processes, since a panic ends the process and the logs are flushed at its exit. Such a child
 * prints its log names, and the parent extracts them with NameAt, loads the files and removes
 * them.
 */
#include "services/Log.h"
#include "services/LogDiagnostics.h"

#include "foundation/CharClass.h"
#include "foundation/CodePage.h"
#include "foundation/NumberFormat.h"
#include "foundation/Panic.h"
#include "services/FileSystem.h"
#include "services/MemStream.h"
#include "services/ShellFolders.h"
#include "services/Uuid.h"
#include "support/Child.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <io.h>
#include <string>

using namespace Jov;

namespace {

// A folder of the test's own under the system's temporary folder, removed after the test.
class LogFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uuid id;
        id.Generate();
        // The generated ID makes the folder unique, so no earlier run can leave a log or an .old
        // file that would change a result.
        root_ = JoinPath(GetTempDirectory(), "jovlog-" + id.ToText());
        ASSERT_TRUE(MakeFolder(root_));
        name_ = JoinPath(root_, "t.log");
    }
    void TearDown() override
    {
        // The logs are locals of the test bodies and thus closed by now; an open file would keep
        // the folder from being removed.
        EXPECT_TRUE(RemoveFolderTree(root_));
    }

    // The file's text after its header line (which ends in "\n\r\n").
    std::string Body(const String& name) const
    {
        std::string text = JovTest::StdString(LoadFileText(name));
        // The first header found counts, so an appended log's body starts after the header that
        // followed the earlier text. A log with a part number ends its header differently and
        // would come back marked as having none.
        size_t end = text.find("\n\r\n");
        return end == std::string::npos ? "<no header>" + text : text.substr(end + 3);
    }
    std::string Body() const { return Body(name_); }

    String root_;
    String name_;
};

// The header and the log names hold the path in the ANSI code page, so the expected path is
// fetched the same way and can be compared byte by byte.
std::string ExeAnsiPath()
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return exe;
}

bool IsDigits(const std::string& s, size_t at, size_t n)
{
    for (size_t i = at; i < at + n; i++)
        if (i >= s.size() || s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// "DD.MM.YYYY HH:MM:SS" at position at.
bool IsStamp(const std::string& s, size_t at)
{
    // The order matters: each digit check proves the text reaches that far, so the separator
    // looked at next is at most the string's terminator.
    return IsDigits(s, at, 2) && s[at + 2] == '.' && IsDigits(s, at + 3, 2) && s[at + 5] == '.' &&
           IsDigits(s, at + 6, 4) && s[at + 10] == ' ' && IsDigits(s, at + 11, 2) && s[at + 13] == ':' &&
           IsDigits(s, at + 14, 2) && s[at + 16] == ':' && IsDigits(s, at + 17, 2);
}

TEST_F(LogFolder, CreateWritesTheHeaderLine)
{
    struct Case { int part; const char* tail; };
    const Case cases[] = { { 0, "\n\r\n" }, { 3, "\n, #3\r\n" } };
    for (const Case& c : cases) {
        LogStream log;
        log.SetPart(c.part);
        log.Create(name_, false);
        EXPECT_TRUE(log.IsOpen());
        log.Close();
        std::string text = JovTest::StdString(LoadFileText(name_));
        std::string head = "* " + ExeAnsiPath() + " ";
        std::string tail = ", user: " + JovTest::StdString(UserName()) + c.tail;
        // The stamp has 19 characters: 10 for the date, a space and 8 for the time. Only its form
        // is checked, as its value changes.
        ASSERT_EQ(text.size(), head.size() + 19 + tail.size()) << text;
        EXPECT_EQ(text.substr(0, head.size()), head);
        EXPECT_TRUE(IsStamp(text, head.size())) << text;
        EXPECT_EQ(text.substr(head.size() + 19), tail);
        // The size counts what was logged after the header, so it is still 0 here.
        EXPECT_EQ(log.GetSize(), 0);
    }
}

TEST_F(LogFolder, LineGetsIndentationAndTimeStamp)
{
    LogStream log;
    log.Create(name_, false);
    log.SetOptions(LogStream::LOG_FILE | LogStream::LOG_TIMESTAMP);
    // An indent byte is not written itself; it deepens the following lines by one tab each.
    log.PutByte(LogStream::INDENT);
    log.PutByte(LogStream::INDENT);
    log.PutText("a\tb");
    log.PutText("c\n");
    std::string body = Body();
    // Two tabs, a stamp of 19 characters with a space, and the five characters "a, tab, b, c, line
    // feed". The text came in two calls, yet the line got one stamp.
    ASSERT_EQ(body.size(), 2 + 20 + 5u) << body;
    EXPECT_EQ(body.substr(0, 2), "\t\t");
    EXPECT_TRUE(IsStamp(body, 2)) << body;
    EXPECT_EQ(body.substr(21), " a\tbc\n");
    EXPECT_EQ(log.GetSize(), int64(body.size()));
}

TEST(LogStream, IndentationStaysWithinZeroAndTwenty)
{
    LogStream log;
    // With the options at 0 nothing goes to a file, so no name is needed. The depth stops at 20
    // after 25 indents and at 0 after 30 steps back.
    log.SetOptions(0);
    for (int i = 0; i < 25; i++)
        log.PutByte(LogStream::INDENT);
    EXPECT_EQ(log.GetDepth(), 20);
    for (int i = 0; i < 30; i++)
        log.PutByte(LogStream::UNINDENT);
    EXPECT_EQ(log.GetDepth(), 0);
}

TEST_F(LogFolder, LongLineIsWrittenAtFiveHundredTwelveCharacters)
{
    LogStream log;
    log.Create(name_, false);
    // The first 512 characters go out without a line end and the other 88 wait for one. The second
    // check shows that no break was put between the two pieces.
    std::string text(600, 'x');
    log.PutText(text.c_str());
    EXPECT_EQ(Body(), std::string(512, 'x'));
    log.PutText("\n");
    EXPECT_EQ(Body(), text + "\n");
}

TEST_F(LogFolder, SizeLimitRotatesToOld)
{
    LogStream log;
    log.Create(name_, false);
    log.SetSizeLimit(100);
    // A line is 60 bytes, so the first stays under the limit of 100 and the second brings the file
    // to 120. The file moves aside after that write, so neither line is split, and the new file
    // starts with a header and size 0.
    std::string line = std::string(59, 'a') + "\n";
    log.PutText(line.c_str());
    EXPECT_FALSE(IsExistingFile(name_ + ".old"));
    log.PutText(line.c_str());
    EXPECT_EQ(Body(name_ + ".old"), line + line);
    EXPECT_EQ(Body(), "");
    EXPECT_EQ(log.GetSize(), 0);
    log.PutText("next\n");
    EXPECT_EQ(Body(), "next\n");
}

TEST_F(LogFolder, CreateMovesTheOldFileAsideButAppendContinuesIt)
{
    ASSERT_TRUE(SaveFileText(name_ + ".old", "oldest"));
    ASSERT_TRUE(SaveFileText(name_, "earlier\n"));
    {
        LogStream log;
        log.Create(name_, true);
        // In append mode the size starts at the 8 bytes already in the file, so a size limit
        // covers them as well.
        EXPECT_EQ(log.GetSize(), 8);
        log.PutText("more\n");
    }
    std::string text = JovTest::StdString(LoadFileText(name_));
    EXPECT_EQ(text.substr(0, 10), "earlier\n* ");
    EXPECT_EQ(Body(), "more\n");
    EXPECT_EQ(LoadFileText(name_ + ".old"), "oldest");

    // A log that does not append moves the existing file to .old and replaces the "oldest" text
    // there. The inner block above closed the first log beforehand.
    LogStream fresh;
    fresh.Create(name_, false);
    EXPECT_EQ(JovTest::StdString(LoadFileText(name_ + ".old")), text);
    EXPECT_EQ(Body(), "");
}

TEST_F(LogFolder, PartialLineIsFlushedOnCloseAndDestruction)
{
    {
        LogStream log;
        log.Create(name_, false);
        log.PutText("no line end");
    }
    EXPECT_EQ(Body(), "no line end");
    LogStream log;
    log.Create(name_, false);
    log.PutText("closed");
    log.Close();
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(Body(), "closed");
}

TEST_F(LogFolder, DeleteRemovesTheFile)
{
    LogStream log;
    log.Create(name_, false);
    log.PutText("x\n");
    EXPECT_TRUE(log.Delete());
    EXPECT_FALSE(IsExistingFile(name_));
    EXPECT_STREQ(log.GetFileName(), "");
    // A second delete has no name left to act on and still counts as success.
    EXPECT_TRUE(log.Delete());
}

// The log opens its name through the ANSI call; deleting must find the same file.
TEST_F(LogFolder, DeleteFindsAFileWithAnAnsiName)
{
    String name = JoinPath(root_, "caf\xC3\xA9.log");
    LogStream log;
    // The name goes in converted to the system code page, whereas the existence check takes the
    // UTF-8 form; both must lead to one file.
    log.Create(ToSystemCodePage(name), false);
    ASSERT_TRUE(log.IsOpen());
    EXPECT_TRUE(IsExistingFile(name));
    EXPECT_TRUE(log.Delete());
    EXPECT_FALSE(IsExistingFile(name));
}

TEST_F(LogFolder, FileOptionOffAndUnopenableFileWriteNothing)
{
    LogStream quiet;
    quiet.Create(name_, false);
    quiet.SetOptions(0);
    quiet.PutText("hidden\n");
    EXPECT_EQ(Body(), "");
    // The size grows by the 7 characters of the text even though the file option is off and
    // nothing was written.
    EXPECT_EQ(quiet.GetSize(), 7);

    LogStream nowhere;
    // The folder does not exist, so the open fails. Later text is dropped and the stream does not
    // enter an error state, so a program can log without checking.
    nowhere.Create(JoinPath(root_, "missing\\t.log"), false);
    EXPECT_FALSE(nowhere.IsOpen());
    nowhere.PutText("dropped\n");
    EXPECT_FALSE(nowhere.IsError());
}

TEST(LogStream, LongNameKeepsNoBackupInsteadOfClobberingItself)
{
    std::string name = "C:\\" + std::string(LogStream::NAME_SIZE + 20, 'n');
    LogStream log;
    log.Create(name.c_str(), false);
    // The stored name is cut to fit its buffer, with the last place kept for the terminator.
    EXPECT_EQ(strlen(log.GetFileName()), size_t(LogStream::NAME_SIZE - 1));
    EXPECT_FALSE(log.IsOpen());
}

TEST(LogFileName, ExecutableNameLocalTimeAndSuffix)
{
    char name[700];
    LogFileName(name, sizeof(name), ".buglog");
    std::string exe = ExeAnsiPath();
    std::string stem = exe.substr(0, exe.rfind('.'));
    std::string s = name;
    // The time part ".YYYY-MM-DD-HH-MM-SS" takes 20 characters and ".buglog" takes 7. The
    // executable's own extension is dropped first.
    ASSERT_EQ(s.size(), stem.size() + 20 + 7) << s;
    EXPECT_EQ(s.substr(0, stem.size()), stem);
    std::string time = s.substr(stem.size(), 20);
    EXPECT_TRUE(time[0] == '.' && IsDigits(time, 1, 4) && time[5] == '-' && IsDigits(time, 6, 2) &&
                time[8] == '-' && IsDigits(time, 9, 2) && time[11] == '-' && IsDigits(time, 12, 2) &&
                time[14] == '-' && IsDigits(time, 15, 2) && time[17] == '-' && IsDigits(time, 18, 2)) << s;
    EXPECT_EQ(s.substr(s.size() - 7), ".buglog");

    // The buffer is larger than the size passed on, and its filling shows any write past the
    // limit: 15 characters and a terminator fill 16 bytes, and the last 8 must still be G.
    char small[24];
    memset(small, 'G', sizeof(small));
    LogFileName(small, 16, ".buglog");
    EXPECT_EQ(strlen(small), 15u);
    EXPECT_EQ(std::string(small + 16, 8), "GGGGGGGG");
}

TEST(GetErrorMessage, OneLineSystemTextOrTheCode)
{
    String missing = GetErrorMessage(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(missing.IsEmpty());
    // Eight hex digits are the fallback for a code without a system text, so error 2 must not give
    // them, while 0x12345678 must.
    EXPECT_NE(missing, "00000002");
    EXPECT_EQ(missing.Find('\r'), -1);
    EXPECT_EQ(missing.Find('\n'), -1);
    EXPECT_NE(*missing.Last(), ' ');
    EXPECT_EQ(GetErrorMessage(0x12345678), "12345678");
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastErrorMessage(), missing);
}

TEST(HexDump, RowsOfSixteenCellsThenCharacters)
{
    // The array has room for 16 letters, the byte 01, Q, R and the terminating zero: one full row
    // and one of four bytes.
    const char data[20] = "ABCDEFGHIJKLMNOP\x01QR";
    StringStream out;
    HexDump(out, data, 20, 64);
    // Addresses differ from run to run, so the expected text is built from the real ones.
    std::string expected = JovTest::StdString(PrintfToString("Memory at %p, size 0x14 = 20\n", data));
    expected += JovTest::StdString(PrintfToString("    +0 0x%08IX ", uintptr_t(data)));
    for (int i = 0; i < 16; i++)
        expected += JovTest::StdString(PrintfToString("%02X ", byte(data[i])));
    expected += "    ABCDEFGHIJKLMNOP\n";
    expected += JovTest::StdString(PrintfToString("   +16 0x%08IX ", uintptr_t(data + 16)));
    // The twelve missing cells are filled with three spaces each, so that the characters stay in
    // their column. Bytes 01 and 00 have no printable form and show as points.
    expected += "01 51 52 00 " + std::string(12 * 3, ' ') + "    .QR." + std::string(12, ' ') + "\n";
    EXPECT_EQ(JovTest::StdString(out.GetText()), expected);

    StringStream limited;
    HexDump(limited, data, 20, 8);
    // A limit of 8 leaves the heading and one row, hence two line ends.
    EXPECT_EQ(std::count(limited.GetText().Begin(), limited.GetText().End(), '\n'), 2);

    StringStream bad;
    // Windows never maps the lowest addresses, so reading address 16 faults. The dump must note
    // that in its text and return.
    HexDump(bad, reinterpret_cast<const void*>(16), 10, 64);
    EXPECT_NE(JovTest::StdString(bad.GetText()).find("\n   <MEMORY ACCESS VIOLATION>\n"), std::string::npos);
}

TEST(FormatSeconds, ChoosesTheUnitTable)
{
    struct Case { double s; const char* text; };
    // The unit changes at the full thousand: 0.001 is 1.00 ms, not 1000.00 us. Numbers are padded
    // to six characters and the unit to two, so columns of times line up.
    const Case cases[] = {
        { 0.0005, "500.00 us" }, { 2, " 2.00 s " }, { 5e-9, " 5.00 ns" }, { 0.25, "250.00 ms" },
        { 1e-6, " 1.00 us" }, { 0.001, " 1.00 ms" }, { 1, " 1.00 s " },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSeconds(c.s), c.text) << c.s;
}

TEST(UserLog, WritesNothingBeforeItIsEnabled)
{
    // The log state belongs to the process, so this holds only because the tests that enable the
    // user log do it in children.
    ASSERT_FALSE(IsUserLogEnabled());
    EXPECT_EQ(&UserLog(), &NilStream());
    EXPECT_EQ(&UserLog("text"), &NilStream());
    EXPECT_EQ(&UserLogLine(2, "text"), &NilStream());
}

// --- The process's own logs, in children: they are named after the executable and live for the
// process. Each child reports the names it used between brackets; the parent reads and removes them.

void Out(const char* text)
{
    // Writes straight to the descriptor without the C library's buffer, so the text is out even
    // when the process ends abruptly right after.
    _write(1, text, unsigned(strlen(text)));
}

void OutName(const char* name)
{
    Out("[");
    Out(name);
    Out("]");
}

void QuietFatalMessage(const char*, const char*) {}

// Gives the bracketed name with this index, counted from 0, or an empty string when there are
// fewer. In "[a][b]" index 1 skips past the first bracket, finds the second and returns "b".
std::string NameAt(const std::string& output, int index)
{
    size_t at = 0;
    for (int i = 0; i <= index; i++) {
        at = output.find('[', at);
        if (at == std::string::npos)
            return "";
        at++;
    }
    return output.substr(at, output.find(']', at) - at);
}

// Parent and child both call this, so they agree on the file without passing its name along. The
// tests that use it remove the file afterwards.
String TestStdLogName()
{
    // A letter outside ASCII: the name is given in the default charset.
    return JoinPath(GetTempDirectory(), "jov-logtest-standard-\xC3\xA9.log");
}

TEST_CHILD(LogPanicToBugLog)
{
    SetFatalMessageHook(QuietFatalMessage);
    // The name goes out before the panic, because nothing after that call runs.
    OutName(static_cast<LogStream&>(BugLogStream()).GetFileName());
    Panic("boom");
}

TEST(BugLog, PanicWritesItsLineToTheBugLogNamedAfterTheExecutable)
{
    JovTest::ChildResult r = JovTest::RunChild("LogPanicToBugLog");
    EXPECT_EQ(r.exitCode, 3u);
    std::string name = NameAt(r.output, 0);
    ASSERT_FALSE(name.empty()) << r.output;
    EXPECT_TRUE(ToLower(String(name.c_str())).EndsWith(".buglog")) << name;
    std::string text = JovTest::StdString(LoadFileText(name.c_str()));
    // The file is removed before the checks, so a failing one leaves nothing behind.
    RemoveFile(name.c_str());
    EXPECT_EQ(text.substr(0, 2), "* ");
    ASSERT_GE(text.size(), 14u) << text;
    EXPECT_EQ(text.substr(text.size() - 14), "\r\nPANIC: boom\n");
}

TEST_CHILD(LogAssertionToBothLogs)
{
    SetFatalMessageHook(QuietFatalMessage);
    // The order of these two lines is what the parent relies on: index 0 is the bug log and index
    // 1 the user log.
    OutName(static_cast<LogStream&>(BugLogStream()).GetFileName());
    OutName(static_cast<LogStream&>(EnableUserLog()).GetFileName());
    FailAssertion("f.cpp", 7, "x > 0");
}

TEST(BugLog, AssertionFailureWritesTheBugLogAndUserLogLines)
{
    JovTest::ChildResult r = JovTest::RunChild("LogAssertionToBothLogs");
    EXPECT_EQ(r.exitCode, 3u);
    std::string bugName = NameAt(r.output, 0);
    std::string userName = NameAt(r.output, 1);
    ASSERT_FALSE(userName.empty()) << r.output;
    std::string bug = JovTest::StdString(LoadFileText(bugName.c_str()));
    std::string user = JovTest::StdString(LoadFileText(userName.c_str()));
    RemoveFile(bugName.c_str());
    RemoveFile(userName.c_str());
    EXPECT_TRUE(ToLower(String(userName.c_str())).EndsWith(".usrlog")) << userName;
    EXPECT_NE(bug.find("\r\nASSERT FAILED: Assertion failed in f.cpp, line 7\nx > 0\n\n"), std::string::npos) << bug;
    size_t banner = user.find(" ===== ASSERT FAILED ====");
    ASSERT_NE(banner, std::string::npos) << user;
    // The time HH:MM:SS stands directly before the banner, so its hour is 8 characters back and
    // its first colon 6.
    EXPECT_TRUE(IsDigits(user, banner - 8, 2) && user[banner - 6] == ':') << user;
    EXPECT_NE(user.find(" Assertion failed in f.cpp, line 7\nx > 0\n\r\n"), std::string::npos) << user;
}

TEST_CHILD(LogUserLogDeletedAtClose)
{
    OutName(static_cast<LogStream&>(EnableUserLog()).GetFileName());
    UserLogLine(2, "event");
    UserLog("---------- About to delete this log...");
    // Closing deletes this log with the lines just written, and the user log counts as disabled
    // afterwards.
    CloseUserLog();
    Out(IsUserLogEnabled() ? "<enabled>" : "<disabled>");
}

TEST_CHILD(LogPersistentUserLogKept)
{
    OutName(static_cast<LogStream&>(EnablePersistentUserLog()).GetFileName());
    UserLogLine(2, "event");
    UserLog("plain");
    CloseUserLog();
}

TEST(UserLog, ClosingDeletesItUnlessPersistent)
{
    JovTest::ChildResult deleted = JovTest::RunChild("LogUserLogDeletedAtClose");
    EXPECT_EQ(deleted.exitCode, 0u);
    std::string name = NameAt(deleted.output, 0);
    ASSERT_FALSE(name.empty()) << deleted.output;
    EXPECT_FALSE(IsExistingFile(name.c_str()));
    EXPECT_NE(deleted.output.find("<disabled>"), std::string::npos);

    JovTest::ChildResult kept = JovTest::RunChild("LogPersistentUserLogKept");
    EXPECT_EQ(kept.exitCode, 0u);
    name = NameAt(kept.output, 0);
    std::string text = JovTest::StdString(LoadFileText(name.c_str()));
    RemoveFile(name.c_str());
    // The line ends in CR LF, so the match is 10 characters long and the next line begins at event
    // + 10. The time takes the 8 characters before the match.
    size_t event = text.find("   event\r\n");
    ASSERT_NE(event, std::string::npos) << text;
    EXPECT_TRUE(IsDigits(text, event - 8, 2) && text[event - 6] == ':' && text[event - 3] == ':') << text;
    // The note has no line end: it reaches the file when the process ends.
    EXPECT_EQ(text.substr(event + 10), "plain\r\nlog is persistent");
}

TEST_CHILD(LogStandardLogDefaultName)
{
    LogStream& log = StandardLog();
    OutName(log.GetFileName());
    Out(&DebugLog() == &log ? "<debug log is standard>" : "<debug log elsewhere>");
    // Deletes the log, which the default name would otherwise leave beside the executable.
    log.Delete();
}

TEST_CHILD(LogStandardLogSetFileAndExitFlush)
{
    SetStdLogFile(TestStdLogName());
    OutName(StandardLog().GetFileName());
    {
        // The counter reports when it is destroyed, so its block ends here to put the count before
        // the unfinished line. That line has no line end and reaches the file only through the
        // flush at exit.
        HitCounter hits("loop");
        ++hits;
        ++hits;
    }
    DebugLog().PutText("unfinished");
}

TEST(StandardLog, DefaultsToTheExecutableNameWithLogExtension)
{
    JovTest::ChildResult r = JovTest::RunChild("LogStandardLogDefaultName");
    std::string name = NameAt(r.output, 0);
    // Both sides are lowered because Windows file names ignore case.
    EXPECT_EQ(ToLower(String(name.c_str())), ToLower(ReplaceExtension(ExeAnsiPath().c_str(), ".log")));
    EXPECT_FALSE(IsExistingFile(name.c_str()));
    EXPECT_NE(r.output.find("<debug log is standard>"), std::string::npos) << r.output;
}

TEST(StandardLog, SetFileTakesDebugOutputAndFlushesAtExit)
{
    String name = TestStdLogName();
    JovTest::ChildResult r = JovTest::RunChild("LogStandardLogSetFileAndExitFlush");
    EXPECT_EQ(r.exitCode, 0u);
    // The log holds its name in the system code page, so the UTF-8 name is converted before
    // comparing.
    EXPECT_EQ(NameAt(r.output, 0), JovTest::StdString(ToSystemCodePage(name)));
    std::string text = JovTest::StdString(LoadFileText(name));
    RemoveFile(name);
    RemoveFile(name + ".old");
    size_t end = text.find("\n\r\n");
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(end + 3), "HITCOUNT loop: hit count = 2\r\nunfinished");
}

TEST_CHILD(LogStandardLogAppends)
{
    SetStdLogAppend();
    SetStdLogFile(TestStdLogName());
    DebugLog().PutText("second\n");
}

TEST(StandardLog, AppendModeContinuesTheFile)
{
    String name = TestStdLogName();
    ASSERT_TRUE(SaveFileText(name, "first\n"));
    JovTest::ChildResult r = JovTest::RunChild("LogStandardLogAppends");
    EXPECT_EQ(r.exitCode, 0u);
    std::string text = JovTest::StdString(LoadFileText(name));
    // Looked up before the clean-up below, which removes the .old file too and would hide a
    // rotation.
    bool rotated = IsExistingFile(name + ".old");
    RemoveFile(name);
    RemoveFile(name + ".old");
    EXPECT_FALSE(rotated);
    EXPECT_EQ(text.substr(0, 8), "first\n* ") << text;
    EXPECT_EQ(text.substr(text.size() - 7), "second\n") << text;
}

TEST_CHILD(LogTimingMeterAndPanicWithDump)
{
    SetFatalMessageHook(QuietFatalMessage);
    SetStdLogFile(TestStdLogName());
    OutName(static_cast<LogStream&>(BugLogStream()).GetFileName());
    {
        TimingMeter meter("work");
        // Dumping before the first start covers the text for a meter without hits. The bars let
        // the parent cut the two dumps apart.
        Out(meter.Dump());
        meter.Start();
        // The second start nests inside the first, so the two pairs count as one hit with a
        // nesting depth of 2. The sleep makes the time long enough to be shown in milliseconds.
        meter.Start();
        Sleep(30);
        meter.End();
        meter.End();
        Out("|");
        Out(meter.Dump());
        Out("|");
    }
    const char block[4] = { 'a', 'b', 'c', 'd' };
    // The meter's block has ended by now, so its report is in the log before this call ends the
    // process.
    PanicWithDump("bad block", block, 4);
}

TEST(TimingMeter, MeasuresNestedCallsAndReportsToTheStandardLog)
{
    String name = TestStdLogName();
    JovTest::ChildResult r = JovTest::RunChild("LogTimingMeterAndPanicWithDump");
    EXPECT_EQ(r.exitCode, 3u);
    std::string bugName = NameAt(r.output, 0);
    std::string bug = JovTest::StdString(LoadFileText(bugName.c_str()));
    std::string text = JovTest::StdString(LoadFileText(name));
    RemoveFile(bugName.c_str());
    RemoveFile(name);
    RemoveFile(name + ".old");

    EXPECT_NE(r.output.find("]TIMING work           : No active hit|"), std::string::npos) << r.output;
    size_t first = r.output.find('|');
    // Takes the text between the first two bars, which is the dump made after the timed hit.
    std::string dump = r.output.substr(first + 1, r.output.find('|', first + 1) - first - 1);
    EXPECT_EQ(dump.substr(0, 24), "TIMING work           : ") << dump;
    EXPECT_NE(dump.find(" ms - "), std::string::npos) << dump;
    EXPECT_NE(dump.find(" / 1 ), min: "), std::string::npos) << dump;
    EXPECT_EQ(dump.substr(dump.size() - 16), ", nesting: 2 - 2") << dump;
    // The report written on destruction must equal the dump the child printed, with a line end
    // added.
    EXPECT_NE(text.find(dump + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nbad block\n\r\nMemory at "), std::string::npos) << text;
    EXPECT_NE(text.find("61 62 63 64 "), std::string::npos) << text;
    EXPECT_NE(bug.find("PANIC: bad block\n"), std::string::npos) << bug;
}

TEST_CHILD(LogHitCounterToSetDebugLog)
{
    StringStream capture;
    SetDebugLog(&capture);
    {
        HitCounter hits("x");
        ++hits;
    }
    // The debug log is detached before capture goes out of scope, and after the counter's block,
    // whose end writes the report.
    SetDebugLog(nullptr);
    Out(capture.GetText());
}

TEST(HitCounter, ReportsToTheDebugLogSet)
{
    JovTest::ChildResult r = JovTest::RunChild("LogHitCounterToSetDebugLog");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "HITCOUNT x: hit count = 1\r\r\n");   // standard output adds a CR to the LF
}

}
