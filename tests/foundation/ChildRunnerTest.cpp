// The runner of child processes that the tests of fatal paths rest on: a start that the system
// refuses for a while (as a busy machine may) is tried again, so that a test sees the child's own
// end; a program that is not there is reported with the system's error, after one try; a limit is
// one of processor time, which a busy machine does not stretch, with room on the clock for a child
// that waits.
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <windows.h>

TEST_CHILD(EndsWithSeven)
{
    exit(7);
}

TEST(ChildRunner, AStartRefusedForAWhileIsTriedAgain)
{
    JovTest::RefuseNextStarts(3, ERROR_NOT_ENOUGH_MEMORY);
    JovTest::ChildResult r = JovTest::RunChild("EndsWithSeven");
    JovTest::RefuseNextStarts(0, 0);
    EXPECT_EQ(r.exitCode, 7u) << r.output;
}

// Two refusals of a missing program: each run takes one, so the third run starts the child.
TEST(ChildRunner, AMissingProgramIsReportedAfterOneTry)
{
    JovTest::RefuseNextStarts(2, ERROR_FILE_NOT_FOUND);
    for (int run = 0; run < 2; run++) {
        JovTest::ChildResult r = JovTest::RunChild("EndsWithSeven");
        EXPECT_EQ(r.exitCode, ~0u) << run;
        EXPECT_EQ(r.output, "the child did not start: error 2") << run;
    }
    EXPECT_EQ(JovTest::RunChild("EndsWithSeven").exitCode, 7u);
    JovTest::RefuseNextStarts(0, 0);
}

TEST_CHILD(SpinsForEver)
{
    for (volatile unsigned n = 0;; n++) {
    }
}

TEST_CHILD(SleepsFourSeconds)
{
    Sleep(4000);
}

TEST(ChildRunner, ALimitIsOneOfProcessorTime)
{
    JovTest::ChildResult spinning = JovTest::RunChild("SpinsForEver", 300);
    EXPECT_EQ(spinning.exitCode, ~1u);
    EXPECT_NE(spinning.output.find("the child used more than 300 ms of processor time"), std::string::npos)
        << spinning.output;
    JovTest::ChildResult sleeping = JovTest::RunChild("SleepsFourSeconds", 2000);
    EXPECT_EQ(sleeping.exitCode, 0u) << sleeping.output;
}
