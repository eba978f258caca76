#include "RunLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace JovTest {

namespace {

// On GetTickCount64's clock: where the watchdog names the test still running, and where it does so
// while a wait of the test support is in progress.
ULONGLONG watchdogEnd;
ULONGLONG lastEnd;
unsigned  runLimitMs;
unsigned  marginMs;

// The waits of the test support in progress (SupportWait), and whether one of them saw the run's end.
volatile LONG supportWaits;
volatile LONG runEndSeen;

// A manual-reset timer, so that every wait sees it once it has come.
HANDLE RunWaitsEnd()
{
    static HANDLE end = CreateWaitableTimerA(nullptr, TRUE, nullptr);
    return end;
}

void SleepUntil(ULONGLONG end)
{
    for (ULONGLONG now; (now = GetTickCount64()) < end;)
        Sleep(DWORD(std::min<ULONGLONG>(end - now, 60000)));
}

DWORD WINAPI WatchRun(void*)
{
    SleepUntil(watchdogEnd);
    // A wait in progress ends with the run's waits, and its waiter names what it waited for.
    bool waiting = InterlockedCompareExchange(&supportWaits, 0, 0) > 0 || runEndSeen;
    if (waiting)
        SleepUntil(lastEnd);
    std::string why;
    if (runEndSeen)
        why = "; a wait of the test support that the run's end ended had not named what it waited for by then";
    else if (waiting)
        why = "; a wait of the test support in progress did not end with the run's waits";
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string running = test ? std::string("the test ") + test->test_suite_name() + "." + test->name()
                               : std::string("the program, with no test running,");
    printf("\n%s still ran %u ms before the test run's limit of %u ms, at which ctest ends the program%s: "
           "the program ends here, and every process it started with it\n",
           running.c_str(), waiting ? marginMs / 8 : marginMs / 2, runLimitMs, why.c_str());
    EndTestProgram(RUN_LIMIT_EXIT_CODE);
}

}

void SetRunLimit(unsigned limitMs)
{
    runLimitMs = limitMs;
    marginMs = std::min(RUN_LIMIT_MARGIN_MS, limitMs / 4);
    LARGE_INTEGER due;
    due.QuadPart = -LONGLONG(limitMs - marginMs) * 10000;   // relative, in units of 100 ns
    SetWaitableTimer(RunWaitsEnd(), &due, 0, nullptr, nullptr, FALSE);
    ULONGLONG now = GetTickCount64();
    watchdogEnd = now + (limitMs - marginMs / 2);
    lastEnd = now + (limitMs - marginMs / 8);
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

DWORD SupportWait::Wait(DWORD count, const HANDLE* handles, DWORD ms)
{
    HANDLE all[4];
    std::copy(handles, handles + count, all);
    all[count] = RunWaitsEnd();
    DWORD ended = WaitForMultipleObjects(count + 1, all, FALSE, ms);
    if (ended == WAIT_OBJECT_0 + count)
        InterlockedExchange(&runEndSeen, 1);
    return ended;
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
