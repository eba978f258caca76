// The runner of child processes that the tests of fatal paths rest on: a start that the system
// refuses for a while (as a busy machine may) is tried again, so that a test sees the child's own
// end; a program that is not there is reported with the system's error, after one try; every run has
// a limit, one of processor time, which a busy machine does not stretch, with room on the clock for a
// child that waits; a child past its limit is ended and fails the test with what was waited for; the
// output is read while the child runs, however much it writes; what a child starts ends with it. Also
// the wait for a test's thread.
#include "support/Child.h"
#include "support/WaitLimit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <windows.h>

namespace {

// The failures the runner reports while run runs, caught so that the test can read them.
std::string RunnerFailures(const std::function<void()>& run)
{
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter catcher(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        run();
    }
    std::string text;
    for (int i = 0; i < failures.size(); i++)
        text += failures.GetTestPartResult(i).message();
    return text;
}

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}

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

namespace {

DWORD WINAPI Spin(void*)
{
    for (volatile unsigned n = 0;; n++) {
    }
}

}

// On four threads, so that a machine kept busy still gives the child its processor time soon.
TEST_CHILD(SpinsForEver)
{
    printf("spinning\n");
    fflush(stdout);
    for (int i = 0; i < 3; i++)
        CreateThread(nullptr, 0, Spin, nullptr, 0, nullptr);
    Spin(nullptr);
}

// Sleeps on the clock twice as long as its limit of processor time.
TEST_CHILD(SleepsPastItsLimit)
{
    Sleep(2 * JovTest::ChildLimitMs());
    printf("slept past the limit\n");
}

// The child's own watchdog ends it once it has used its processor time, whatever the clock says: a
// child that spins is ended, one that sleeps twice as long as its limit is not. The limit reaches them
// through their environment, as RunChild hands it, and the runner waits as long as it waits for any
// child on the clock: however little of the processor a busy machine gives them, their processor time
// alone decides. The limit leaves room for Wine's start of a process, which alone takes some hundred
// milliseconds of processor time.
TEST(ChildRunner, ALimitIsOneOfProcessorTime)
{
    struct Case {
        const char* child;
        unsigned    exitCode;
        const char* says;
    };
    const Case cases[] = {
        { "SpinsForEver", ~1u, "spinning\n\nthe child used more than 2000 ms of processor time\n" },
        { "SleepsPastItsLimit", 0, "slept past the limit\n" },
    };
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    SetEnvironmentVariableA(JovTest::CHILD_LIMIT_VARIABLE, "2000");
    for (const Case& c : cases) {
        std::string line = std::string("\"") + exe + "\" --child " + c.child;
        JovTest::ChildResult r = JovTest::RunProcess(line, nullptr, JovTest::CHILD_CLOCK_FACTOR * JovTest::CHILD_LIMIT_MS);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.child << "\n" << r.output;
        EXPECT_EQ(JovTest::ChildText(r), c.says) << c.child;
    }
    SetEnvironmentVariableA(JovTest::CHILD_LIMIT_VARIABLE, nullptr);
}

// Ends as its limit of processor time ends a child.
TEST_CHILD(EndsAsItsLimitEndsIt)
{
    printf("working\n");
    fflush(stdout);
    TerminateProcess(GetCurrentProcess(), ~1u);
}

TEST_CHILD(PrintsItsLimit)
{
    printf("%u", JovTest::ChildLimitMs());
}

// RunChild hands the child the limit it was given, and a child that its limit ended fails the test
// saying so, with the limit on the clock and the child's output.
TEST(ChildRunner, RunChildHandsItsLimitToTheChildAndNamesAChildThatUsedIt)
{
    EXPECT_EQ(JovTest::RunChild("PrintsItsLimit", 2000).output, "2000");
    JovTest::ChildResult r;
    std::string failure = RunnerFailures([&] { r = JovTest::RunChild("EndsAsItsLimitEndsIt", 2000); });
    EXPECT_EQ(r.exitCode, ~1u);
    EXPECT_TRUE(Holds(failure, "the child EndsAsItsLimitEndsIt (limit 2000 ms of processor time, 12000 ms on the "
                               "clock) used its processor time and was ended; its output:\nworking\n")) << failure;
}

// Hangs without working, so that only the clock ends it.
TEST_CHILD(WaitsForEver)
{
    for (;;)
        Sleep(1000);
}

// The same hang through RunChild's limit of processor time (six times as much on the clock) and
// through RunProcess's limit on the clock.
TEST(ChildRunner, AChildThatHangsIsEndedAtItsLimitAndTheTestFailsNamingIt)
{
    JovTest::ChildResult r;
    std::string failure = RunnerFailures([&] { r = JovTest::RunChild("WaitsForEver", 2000); });
    EXPECT_EQ(r.exitCode, ~1u);
    EXPECT_TRUE(Holds(failure, "the child WaitsForEver (limit 2000 ms of processor time, 12000 ms on the clock) "
                               "still ran after 12000 ms on the clock and was ended; its output:\n")) << failure;

    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string line = std::string("\"") + exe + "\" --child WaitsForEver";
    failure = RunnerFailures([&] { r = JovTest::RunProcess(line, nullptr, 1000); });
    EXPECT_EQ(r.exitCode, ~1u);
    EXPECT_TRUE(Holds(failure, line + " still ran after 1000 ms on the clock and was ended; its output:\n")) << failure;
}

// Starts a process that hangs, prints its id and is killed, as ctest kills a test program.
TEST_CHILD(StartsAProcessAndIsKilled)
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string line = std::string("\"") + exe + "\" --child WaitsForEver";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        exit(2);
    printf("%lu\n", (unsigned long)pi.dwProcessId);
    fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 9);
}

// The job that holds what a test program starts: a child's own child ends with it, whatever ends it.
TEST(ChildRunner, AProcessThatAChildStartedEndsWithTheChild)
{
    JovTest::ChildResult r = JovTest::RunChild("StartsAProcessAndIsKilled");
    ASSERT_EQ(r.exitCode, 9u) << r.output;
    DWORD id = DWORD(strtoul(r.output.c_str(), nullptr, 10));
    HANDLE started = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
    if (!started)
        return;  // it has ended already
    bool ended = WaitForSingleObject(started, JovTest::WAIT_LIMIT_MS) == WAIT_OBJECT_0;
    EXPECT_TRUE(ended) << "the process " << id << " outlived the child that started it";
    if (!ended)
        TerminateProcess(started, 1);
    CloseHandle(started);
}

TEST(ChildRunner, AChildRunWithoutALimitOfItsOwnHasTheDefaultOne)
{
    JovTest::ChildResult r = JovTest::RunChild("PrintsItsLimit");
    EXPECT_EQ(r.output, std::to_string(JovTest::CHILD_LIMIT_MS));
}

// Four megabytes, far more than a pipe holds: the child can write them only while the runner reads.
TEST_CHILD(WritesFourMegabytes)
{
    std::string chunk(1 << 16, 'x');
    DWORD written;
    for (int i = 0; i < 64; i++)
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), chunk.data(), DWORD(chunk.size()), &written, nullptr);
}

TEST(ChildRunner, AChildWritingMoreThanAPipeHoldsIsReadWhileItRuns)
{
    JovTest::ChildResult r = JovTest::RunChild("WritesFourMegabytes", 10000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output.size(), 64u << 16);
}

namespace {

DWORD WINAPI SleepLong(void*)
{
    Sleep(60000);
    return 0;
}

}

TEST_CHILD(AwaitsAThreadThatSleeps)
{
    printf("waiting for the thread\n");
    fflush(stdout);
    JovTest::AwaitThread(CreateThread(nullptr, 0, SleepLong, nullptr, 0, nullptr), "the sleeping thread", 100);
    printf("the wait returned\n");
}

// The thread still uses what the test gave it: the test process ends, saying what it waited for.
TEST(ThreadWait, AThreadThatOutlivesItsLimitFailsAndEndsTheTestProcess)
{
    JovTest::ChildResult r = JovTest::RunChild("AwaitsAThreadThatSleeps");
    EXPECT_EQ(r.exitCode, 3u);
    std::string text = JovTest::ChildText(r);
    EXPECT_TRUE(Holds(text, "the sleeping thread did not end within 100 ms")) << text;
    EXPECT_FALSE(Holds(text, "the wait returned")) << text;
}
