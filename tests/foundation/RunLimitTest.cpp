// The limit of a whole test run: ctest ends a test program at the limit jov_add_test gives it, so a
// wait of the test support that would outlast it ends a margin before, failing the test with what it
// waited for (a child's output too), and the program ends there; a test that hangs elsewhere is named
// by the watchdog half way through the margin. Each case runs in a child whose run has a limit of a
// few seconds.
#include "support/Child.h"
#include "support/RunLimit.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The run of each case: its waits end at 9000 ms (a quarter of the limit kept back), which leaves a
// busy machine room to start the child that hangs and let it write; the watchdog comes at 10500 ms.
const unsigned caseRunLimitMs = 12000;
const unsigned longLimitMs = 600000;

DWORD WINAPI SleepLong(void*)
{
    Sleep(60000);
    return 0;
}

}

TEST_CHILD(WritesAndWaitsForEver)
{
    printf("waiting for ever\n");
    fflush(stdout);
    for (;;)
        Sleep(1000);
}

TEST_CHILD(RunLimitCutsAChildsWait)
{
    JovTest::SetRunLimit(caseRunLimitMs);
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
    Sleep(60000);
    printf("the sleep returned\n");
}

// The waits end a little less than 9000 ms after the run began: the texts around the number are
// checked, in their order.
TEST(RunLimit, AWaitThatWouldOutlastTheRunFailsBeforeItsEndNamingWhatItWaitedFor)
{
    const std::string cause = "the test run's waits end 3000 ms before its limit of 12000 ms, at which "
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
          { "the program, with no test running, still ran 1500 ms before the test run's limit of 12000 ms, at "
            "which ctest ends the program: the program ends here, and every process it started with it" } },
    };
    for (const Case& c : cases) {
        JovTest::ChildResult r = JovTest::RunChild(c.child);
        std::string text = JovTest::ChildText(r);
        EXPECT_EQ(r.exitCode, JovTest::RUN_LIMIT_EXIT_CODE) << c.child << "\n" << text;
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
