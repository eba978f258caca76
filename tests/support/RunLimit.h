// The limit of a whole run of a test program. ctest ends a program still running at the limit that
// jov_add_test gives it, and then names only the program: so the program learns that limit (from the
// variable JOV_TEST_LIMIT_SECONDS, which jov_add_test sets) and ends its own waits for children and
// threads a margin before it, failing the test that waits with what it waited for, and a watchdog
// names the test still running shortly before ctest would end the program.
#pragma once

#include <windows.h>

#include <string>

namespace JovTest {

// The variable of the environment that hands a test program its limit of time, in seconds.
const char RUN_LIMIT_VARIABLE[] = "JOV_TEST_LIMIT_SECONDS";

// How long before the run's limit the test support's waits end: room for ending what was waited
// for, reading its last output and writing the failure. The watchdog comes half way, or an eighth of
// the margin before the limit while a wait of the test support is in progress. A run of under four
// minutes keeps a quarter of its limit instead.
const unsigned RUN_LIMIT_MARGIN_MS = 60000;

// The exit code of a test program that the run's limit ended.
const unsigned RUN_LIMIT_EXIT_CODE = 4;

// Counts the run's limit of limitMs from now and starts its watchdog; the waits of the test support
// that began before end with the run too. Called once in a program.
void SetRunLimit(unsigned limitMs);
// SetRunLimit with the limit the environment gives (ctest's run); a program started by hand,
// without the variable, has no limit of its own.
void SetRunLimitFromEnvironment();

// Why a wait that the run's end ended stopped there, in words for its failure.
std::string RunLimitCause();

// A wait of the test support, marked while it lasts. Its Wait waits for the run's end besides what
// it is given; a wait that the run's end ended has its waiter write what it waited for and end the
// program. The watchdog leaves that to it, however long a busy machine makes the waiter take, until
// an eighth of the margin before the run's limit, and then names the test still running all the
// same: so does a wait in progress that does not see the run's end (one that waits for something else
// alone), which would otherwise keep the program until ctest ends it, unnamed.
class SupportWait {
public:
    SupportWait();
    ~SupportWait();
    SupportWait(const SupportWait&) = delete;
    SupportWait& operator=(const SupportWait&) = delete;

    // WaitForMultipleObjects over the count handles (at most three) and the run's end, which comes
    // after them (WAIT_OBJECT_0 + count), for up to ms.
    DWORD Wait(DWORD count, const HANDLE* handles, DWORD ms);
};

// Ends the test program with the given exit code, once what it wrote is out.
[[noreturn]] void EndTestProgram(unsigned exitCode);

}
