#include "RunLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace JovTest {

namespace {

// On GetTickCount64's clock: where the watchdog ends the program.
ULONGLONG watchdogEnd;
unsigned  runLimitMs;
unsigned  marginMs;

// The waits of the test support in progress (SupportWait).
volatile LONG supportWaits;

DWORD WINAPI WatchRun(void*)
{
    for (ULONGLONG now; (now = GetTickCount64()) < watchdogEnd;)
        Sleep(DWORD(std::min<ULONGLONG>(watchdogEnd - now, 60000)));
    // The run's end has ended every wait in progress: its waiter names what it waited for.
    if (InterlockedCompareExchange(&supportWaits, 0, 0) > 0)
        return 0;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string running = test ? std::string("the test ") + test->test_suite_name() + "." + test->name()
                               : std::string("the program, with no test running,");
    printf("\n%s still ran %u ms before the test run's limit of %u ms, at which ctest ends the program: "
           "the program ends here, and every process it started with it\n",
           running.c_str(), marginMs / 2, runLimitMs);
    EndTestProgram(RUN_LIMIT_EXIT_CODE);
}

}

HANDLE RunWaitsEnd()
{
    // A manual-reset timer, so that every wait sees it once it has come.
    static HANDLE end = CreateWaitableTimerA(nullptr, TRUE, nullptr);
    return end;
}

void SetRunLimit(unsigned limitMs)
{
    runLimitMs = limitMs;
    marginMs = std::min(RUN_LIMIT_MARGIN_MS, limitMs / 4);
    LARGE_INTEGER due;
    due.QuadPart = -LONGLONG(limitMs - marginMs) * 10000;   // relative, in units of 100 ns
    SetWaitableTimer(RunWaitsEnd(), &due, 0, nullptr, nullptr, FALSE);
    watchdogEnd = GetTickCount64() + (limitMs - marginMs / 2);
    CloseHandle(CreateThread(nullptr, 0, WatchRun, nullptr, 0, nullptr));
}

void SetRunLimitFromEnvironment()
{
    char text[16];
    DWORD length = GetEnvironmentVariableA(RUN_LIMIT_VARIABLE, text, sizeof(text));
    if (length == 0 || length >= sizeof(text))
        return;
    unsigned long seconds = strtoul(text, nullptr, 10);
    if (seconds > 0 && seconds < 24 * 3600)
        SetRunLimit(unsigned(seconds * 1000));
}

std::string RunLimitCause()
{
    return "the test run's waits end " + std::to_string(marginMs) + " ms before its limit of " +
           std::to_string(runLimitMs) + " ms, at which ctest ends the program";
}

SupportWait::SupportWait()
{
    InterlockedIncrement(&supportWaits);
}

SupportWait::~SupportWait()
{
    InterlockedDecrement(&supportWaits);
}

void EndTestProgram(unsigned exitCode)
{
    fflush(stdout);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), exitCode);
    for (;;)
        Sleep(INFINITE);
}

}
