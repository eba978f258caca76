#include "RunLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace JovTest {

namespace {

// On GetTickCount64's clock: where the waits end and where the watchdog ends the program; 0 while
// the run has no limit.
ULONGLONG waitsEnd;
ULONGLONG watchdogEnd;
unsigned  runLimitMs;
unsigned  marginMs;

DWORD WINAPI WatchRun(void*)
{
    for (ULONGLONG now; (now = GetTickCount64()) < watchdogEnd;)
        Sleep(DWORD(std::min<ULONGLONG>(watchdogEnd - now, 60000)));
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string running = test ? std::string("the test ") + test->test_suite_name() + "." + test->name()
                               : std::string("the program, with no test running,");
    printf("\n%s still ran %u ms before the test run's limit of %u ms, at which ctest ends the program: "
           "the program ends here, and every process it started with it\n",
           running.c_str(), marginMs / 2, runLimitMs);
    EndTestProgram(RUN_LIMIT_EXIT_CODE);
}

}

void SetRunLimit(unsigned limitMs)
{
    runLimitMs = limitMs;
    marginMs = std::min(RUN_LIMIT_MARGIN_MS, limitMs / 4);
    ULONGLONG now = GetTickCount64();
    waitsEnd = now + (limitMs - marginMs);
    watchdogEnd = now + (limitMs - marginMs / 2);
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

DWORD WaitWithinRun(DWORD ms)
{
    if (!waitsEnd)
        return ms;
    ULONGLONG now = GetTickCount64();
    return DWORD(std::min<ULONGLONG>(ms, waitsEnd - std::min(waitsEnd, now)));
}

std::string RunLimitCause()
{
    return "the test run's waits end " + std::to_string(marginMs) + " ms before its limit of " +
           std::to_string(runLimitMs) + " ms, at which ctest ends the program";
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
