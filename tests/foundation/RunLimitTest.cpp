// The limit of a whole test run: ctest ends a test program at the limit jov_add_test gives it, so a
// wait of the test support that would outlast it ends a margin before, failing the test with what it
// waited for (a child's output too), and the program ends there; a test that hangs elsewhere is named
// by the watchdog half way through the margin, and one that hangs in a wait of the test support,
// whether that wait saw the run's end or not, an eighth of the margin before the limit. Each case runs
// in a child whose run has a limit of a few seconds, and the children run at once, each within a
// limit of its own far below the test's: a case that hangs fails the test naming its child.
#include "support/Child.h"
#include "support/RunLimit.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The run of each case: its waits end at 3000 ms (a quarter of the limit kept back), the watchdog
// comes at 3500 ms, or at 3875 ms while a wait of the test support is in progress. Nothing in a case
// has to happen before then but what the case itself waits for, so that a busy machine only makes the
// cases slower.
const unsigned caseRunLimitMs = 4000;
const unsigned longLimitMs = 600000;

// The limit of each case's child: time for a busy machine to start it (and the child that hangs,
// whose line it waits for up to WAIT_LIMIT_MS) and to run it, a minute on the clock.
const unsigned caseChildLimitMs = 10000;

// Names the event that the child which hangs sets once its line is out.
const char writtenVariable[] = "JOVTEST_LINE_WRITTEN";

DWORD WINAPI SleepLong(void*)
{
    Sleep(60000);
    return 0;
}

// The run's limit counts from the moment the child that hangs has written its line, however long a
// busy machine takes to start it: the line is then in the output that the failure shows. (The wait
// for the child began before, and ends with the run all the same.) A child that wrote none within
// the wait limit is named, and the case ends all the same.
DWORD WINAPI SetRunLimitOnceWritten(void* written)
{
    if (WaitForSingleObject(written, JovTest::WAIT_LIMIT_MS) != WAIT_OBJECT_0) {
        printf("the child WritesAndWaitsForEver wrote no line within %d ms\n", JovTest::WAIT_LIMIT_MS);
        fflush(stdout);
    }
    JovTest::SetRunLimit(caseRunLimitMs);
    return 0;
}

}

TEST_CHILD(WritesAndWaitsForEver)
{
    printf("waiting for ever\n");
    fflush(stdout);
    char name[64];
    DWORD length = GetEnvironmentVariableA(writtenVariable, name, sizeof(name));
    if (length > 0 && length < sizeof(name))
        SetEvent(OpenEventA(EVENT_MODIFY_STATE, FALSE, name));
    for (;;)
        Sleep(1000);
}

TEST_CHILD(RunLimitCutsAChildsWait)
{
    std::string name = "JovTestLineWritten-" + std::to_string(GetCurrentProcessId());
    HANDLE written = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
    SetEnvironmentVariableA(writtenVariable, name.c_str());
    CloseHandle(CreateThread(nullptr, 0, SetRunLimitOnceWritten, written, 0, nullptr));
    JovTest::RunChild("WritesAndWaitsForEver", longLimitMs);
    printf("the wait returned\n");
}

TEST_CHILD(RunLimitCutsAThreadsWait)
{
    JovTest::SetRunLimit(caseRunLimitMs);
    JovTest::AwaitThread(CreateThread(nullptr, 0, SleepLong, nullptr, 0, nullptr), "the sleeping thread",
                         int(longLimitMs));
    printf("the wait returned\n");
}

TEST_CHILD(RunLimitEndsAHangOutsideTheWaits)
{
    JovTest::SetRunLimit(caseRunLimitMs);
    for (;;)
        Sleep(1000);
}

// A wait of the test support that waits for something else alone.
TEST_CHILD(RunLimitEndsAWaitBlindToTheRunsEnd)
{
    JovTest::SupportWait wait;
    JovTest::SetRunLimit(caseRunLimitMs);
    for (;;)
        Sleep(1000);
}

// A waiter that the run's end reached and that never names what it waited for, as one that a busy
// machine holds up past the watchdog's time.
TEST_CHILD(RunLimitLeavesTheEndToAWaiterThatSawIt)
{
    JovTest::SupportWait wait;
    JovTest::SetRunLimit(caseRunLimitMs);
    HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (wait.Wait(1, &never, INFINITE) == WAIT_OBJECT_0 + 1)
        printf("the run's end ended the wait\n");
    fflush(stdout);
    for (;;)
        Sleep(1000);
}

// The waits end a little less than 3000 ms after the run began: the texts around the number are
// checked, in their order.
TEST(RunLimit, AWaitThatWouldOutlastTheRunFailsBeforeItsEndNamingWhatItWaitedFor)
{
    const std::string cause = "the test run's waits end 1000 ms before its limit of 4000 ms, at which "
                              "ctest ends the program";
    struct Case {
        const char*              child;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        { "RunLimitCutsAChildsWait",
          { "the child WritesAndWaitsForEver (limit 600000 ms of processor time, 3600000 ms on the clock) "
            "still ran after ",
            " ms on the clock, where " + cause + ", and was ended; its output:\nwaiting for ever\n",
            "the test program ends here" } },
        { "RunLimitCutsAThreadsWait",
          { "the sleeping thread did not end within ", " ms, where " + cause + " (its own limit: 600000 ms)" } },
        { "RunLimitEndsAHangOutsideTheWaits",
          { "the program, with no test running, still ran 500 ms before the test run's limit of 4000 ms, at "
            "which ctest ends the program: the program ends here, and every process it started with it" } },
        { "RunLimitEndsAWaitBlindToTheRunsEnd",
          { "the program, with no test running, still ran 125 ms before the test run's limit of 4000 ms, at "
            "which ctest ends the program; a wait of the test support in progress did not end with the run's "
            "waits: the program ends here" } },
        { "RunLimitLeavesTheEndToAWaiterThatSawIt",
          { "the run's end ended the wait\n",
            "the program, with no test running, still ran 125 ms before the test run's limit of 4000 ms, at "
            "which ctest ends the program; a wait of the test support that the run's end ended had not named "
            "what it waited for by then: the program ends here" } },
    };
    std::vector<const char*> children;
    for (const Case& c : cases)
        children.push_back(c.child);
    std::vector<JovTest::ChildResult> results = JovTest::RunChildren(children, caseChildLimitMs);
    for (size_t i = 0; i < children.size(); i++) {
        const Case& c = cases[i];
        std::string text = JovTest::ChildText(results[i]);
        EXPECT_EQ(results[i].exitCode, JovTest::RUN_LIMIT_EXIT_CODE) << c.child << "\n" << text;
        size_t at = 0;
        for (const std::string& part : c.says) {
            at = text.find(part, at);
            if (at == std::string::npos) {
                ADD_FAILURE() << c.child << " does not say, in its place: " << part << "\n" << text;
                break;
            }
        }
        EXPECT_EQ(text.find("returned"), std::string::npos) << c.child << "\n" << text;
    }
}
