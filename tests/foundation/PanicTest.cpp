/*
 * Checks how a fatal report travels: which channels it reaches, in what order, and that the
 * process then dies. Because a report ends its process, each such scenario is a TEST_CHILD body
 * that installs hooks and triggers the report, while a matching TEST runs it by name and checks
 * the exit code and captured text. The hooks wrap what they receive in markers such as <fatal
 * ...>, so one output string shows both the channel and the order. ShowFatalMessage returns to its
 * caller and is tested in the test process itself.
 */
#include "foundation/Panic.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <io.h>
#include <string>

using namespace Jov;

namespace {

// The children report through unbuffered writes to standard output, which the parent captures
// interleaved with standard error in the order written.
void Out(const char* text)
{
    // Writing straight to descriptor 1 leaves nothing in a stdio buffer that abort() could lose.
    _write(1, text, (unsigned)strlen(text));
}

void BugLogToOut(const char* text)
{
    // Adds no marker or newline, so the "PANIC: " prefix and the line end in the expected texts
    // are the reporter's own.
    Out(text);
}

void UserLogToOut(int indent, const char* text)
{
    char head[16];
    // Sixteen bytes hold an indent of up to eight digits: 6 for "<user ", 8 digits, the bracket
    // and the terminator.
    snprintf(head, sizeof(head), "<user %d>", indent);
    Out(head);
    Out(text);
    Out("\n");
}

void FatalMessageToOut(const char* title, const char* text)
{
    Out("<fatal ");
    Out(title);
    Out(">");
    Out(text);
    Out("</fatal>\n");
}

void AssertHookToOut(const char* text)
{
    Out("<assert>");
    Out(text);
    Out("</assert>\n");
}

void InstallWritersToOut()
{
    SetBugLogWriter(BugLogToOut);
    SetUserLogWriter(UserLogToOut);
    SetFatalMessageHook(FatalMessageToOut);
}

// A fatal-message hook that tries to report again while the first report is on its way.
void FatalMessagePanicsAgain(const char* title, const char* text)
{
    FatalMessageToOut(title, text);
    // Both calls must come back for the line below to be written. Their texts contain "second",
    // which the parent searches for to prove that nothing of them was reported.
    Panic("second panic");
    FailAssertion("other.cpp", 7, "second assertion");
    Out(IsPanicking() ? "<returned, panicking>\n" : "<returned, not panicking>\n");
}

// Reports the length and the start of the assertion text instead of the whole of it.
void FatalMessageLength(const char* title, const char* text)
{
    char line[128];
    snprintf(line, sizeof(line), "<length %u>", (unsigned)strlen(text));
    Out(line);
    // 38 is the 34 characters of the heading, its newline included, plus the first four x's of the
    // condition.
    Out(strncmp(text, "Assertion failed in f.cpp, line 1\nxxxx", 38) == 0 ? "<head ok>\n" : "<head wrong>\n");
}

// Runs the child; msvcrt's standard handles are in text mode, so its "\n" arrives as "\r\n".
JovTest::ChildResult RunFatalChild(const char* name)
{
    JovTest::ChildResult r = JovTest::RunChild(name);
    r.output = JovTest::ChildText(r);
    return r;
}

}

TEST_CHILD(PanicWithoutHooks)
{
    // Records the state before the report, so the test also proves that the flag starts out clear.
    Out(IsPanicking() ? "<panicking>" : "<not panicking>");
    Panic("Out of memory!");
    Out("<after panic>");
}

TEST_CHILD(PanicWithWriters)
{
    InstallWritersToOut();
    Panic("Out of memory!");
    Out("<after panic>");
}

TEST_CHILD(PanicWithNullText)
{
    InstallWritersToOut();
    Panic(nullptr);
}

TEST_CHILD(PanicInsidePanic)
{
    SetBugLogWriter(BugLogToOut);
    SetFatalMessageHook(FatalMessagePanicsAgain);
    Panic("first panic");
}

TEST_CHILD(AssertionInsideAssertion)
{
    SetBugLogWriter(BugLogToOut);
    SetFatalMessageHook(FatalMessagePanicsAgain);
    FailAssertion("first.cpp", 3, "first assertion");
}

TEST_CHILD(FailAssertionWithHooks)
{
    InstallWritersToOut();
    SetAssertFailedHook(AssertHookToOut);
    FailAssertion("Heap.cpp", 42, "block->size > 0");
}

TEST_CHILD(FailAssertionWithoutHooks)
{
    FailAssertion("Heap.cpp", 42, "block->size > 0");
}

TEST_CHILD(AssertMacro)
{
    SetFatalMessageHook(FatalMessageToOut);
    ASSERT(1 + 1 == 2);
    Out("<true passed>\n");
    ASSERT(1 + 1 == 3);
}

TEST_CHILD(LongAssertionText)
{
    static char cond[5000];
    // The array is static and so zero-filled; leaving its last byte alone keeps the terminator,
    // which gives a condition of 4999 characters.
    memset(cond, 'x', sizeof(cond) - 1);
    SetFatalMessageHook(FatalMessageLength);
    FailAssertion("f.cpp", 1, cond);
}

TEST(Panic, WithoutHooksWritesTextToStandardErrorAndAborts)
{
    JovTest::ChildResult r = RunFatalChild("PanicWithoutHooks");
    // abort() ends the process with msvcrt's exit code 3 (also under Wine); it may add its own note.
    EXPECT_EQ(r.exitCode, 3u);
    // rfind with position 0 can match only at the start, so this is a prefix test that tolerates
    // whatever abort() appends.
    EXPECT_EQ(r.output.rfind("<not panicking>Out of memory!\n", 0), 0u) << r.output;
    EXPECT_EQ(r.output.find("<after panic>"), std::string::npos) << r.output;
}

TEST(Panic, WritesBugLogThenUserLogThenShowsFatalMessage)
{
    JovTest::ChildResult r = RunFatalChild("PanicWithWriters");
    EXPECT_EQ(r.exitCode, 3u);
    EXPECT_EQ(r.output.rfind("PANIC: Out of memory!\n"
                             "<user 0>===== PANIC ================================================\n"
                             "<user 0>Out of memory!\n"
                             "<fatal Fatal error>Out of memory!</fatal>\n", 0), 0u) << r.output;
    EXPECT_EQ(r.output.find("<after panic>"), std::string::npos) << r.output;
}

TEST(Panic, NullTextReportsEmptyText)
{
    JovTest::ChildResult r = RunFatalChild("PanicWithNullText");
    EXPECT_EQ(r.exitCode, 3u);
    EXPECT_EQ(r.output.rfind("PANIC: \n", 0), 0u) << r.output;
    // Searched for anywhere, since the user log lines come between the bug log line and this one.
    EXPECT_NE(r.output.find("<fatal Fatal error></fatal>\n"), std::string::npos) << r.output;
}

TEST(Panic, SecondFatalReportDuringOneReturnsAtOnceWithoutWriting)
{
    struct Case { const char* child; const char* expected; };
    const Case cases[] = {
        { "PanicInsidePanic", "PANIC: first panic\n<fatal Fatal error>first panic</fatal>\n"
                              "<returned, panicking>\n" },
        { "AssertionInsideAssertion", "ASSERT FAILED: Assertion failed in first.cpp, line 3\nfirst assertion\n\n"
                                      "<fatal Fatal error>Assertion failed in first.cpp, line 3\nfirst assertion\n"
                                      "</fatal>\n<returned, panicking>\n" },
    };
    for (const Case& c : cases) {
        JovTest::ChildResult r = RunFatalChild(c.child);
        EXPECT_EQ(r.exitCode, 3u) << c.child;
        EXPECT_EQ(r.output.rfind(c.expected, 0), 0u) << c.child << ": " << r.output;
        // One word covers both nested texts, "second panic" and "second assertion".
        EXPECT_EQ(r.output.find("second"), std::string::npos) << c.child << ": " << r.output;
    }
}

TEST(FailAssertion, ReportsFileLineAndConditionThroughEveryChannel)
{
    const char* text = "Assertion failed in Heap.cpp, line 42\nblock->size > 0\n";
    JovTest::ChildResult r = RunFatalChild("FailAssertionWithHooks");
    EXPECT_EQ(r.exitCode, 3u);
    // The assert hook comes first, then the bug log, the user log and the fatal message. The text
    // already ends in a newline, so the newline added by the logs leaves an empty line.
    std::string expected = std::string("<assert>") + text + "</assert>\n"
                         + "ASSERT FAILED: " + text + "\n"
                         + "<user 0>===== ASSERT FAILED ================================================\n"
                         + "<user 0>" + text + "\n"
                         + "<fatal Fatal error>" + text + "</fatal>\n";
    EXPECT_EQ(r.output.rfind(expected, 0), 0u) << r.output;
}

TEST(FailAssertion, WithoutHooksWritesTextToStandardError)
{
    JovTest::ChildResult r = RunFatalChild("FailAssertionWithoutHooks");
    EXPECT_EQ(r.exitCode, 3u);
    EXPECT_EQ(r.output.rfind("Assertion failed in Heap.cpp, line 42\nblock->size > 0\n\n", 0), 0u) << r.output;
}

TEST(FailAssertion, TextLongerThanBufferIsCut)
{
    JovTest::ChildResult r = RunFatalChild("LongAssertionText");
    EXPECT_EQ(r.exitCode, 3u);
    EXPECT_EQ(r.output.rfind("<length 2047><head ok>\n", 0), 0u) << r.output;
}

TEST(FailAssertion, AssertMacroPassesTrueAndReportsFalseCondition)
{
    JovTest::ChildResult r = RunFatalChild("AssertMacro");
    EXPECT_EQ(r.exitCode, 3u);
    // The file name may carry a path and the line number moves with edits, so the message is
    // checked in three pieces around them.
    EXPECT_EQ(r.output.rfind("<true passed>\n<fatal Fatal error>Assertion failed in ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find("PanicTest.cpp, line "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\n1 + 1 == 3\n</fatal>"), std::string::npos) << r.output;
}

namespace {
// Strings keep copies, so the comparison does not depend on the hook's arguments outliving the
// call.
std::string shownTitle, shownText;
void RecordFatalMessage(const char* title, const char* text)
{
    shownTitle = title;
    shownText = text;
}
}

TEST(ShowFatalMessage, CallsInstalledHookWithTitleAndText)
{
    SetFatalMessageHook(RecordFatalMessage);
    ShowFatalMessage("Fatal error", "Out of memory!");
    // This test shares its process with the tests that follow, so the hook has to be removed
    // again.
    SetFatalMessageHook(nullptr);
    EXPECT_EQ(shownTitle, "Fatal error");
    EXPECT_EQ(shownText, "Out of memory!");
    // Showing a message alone must not mark the process as panicking.
    EXPECT_FALSE(IsPanicking());
}
