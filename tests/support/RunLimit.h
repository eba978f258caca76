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
// for, reading its last output and writing the failure (the watchdog comes half way). A run of under
// four minutes keeps a quarter of its limit instead.
const unsigned RUN_LIMIT_MARGIN_MS = 60000;

// The exit code of a test program that the run's limit ended.
const unsigned RUN_LIMIT_EXIT_CODE = 4;

// Counts the run's limit of limitMs from now and starts its watchdog; the waits of the test support
// that began before end with the run too. Called once in a program.
void SetRunLimit(unsigned limitMs);
// SetRunLimit with the limit the environment gives (ctest's run); a program started by hand,
// without the variable, has no limit of its own.
void SetRunLimitFromEnvironment();

// Signalled once the run's waits must end; never while the run has no limit. Every wait of the test
// support waits for it besides what it waits for.
HANDLE RunWaitsEnd();
// Why a wait that RunWaitsEnd ended stopped there, in words for its failure.
std::string RunLimitCause();

// Marks a wait of the test support while it lasts. The run's end ends such a wait, whose waiter then
// writes what it waited for and ends the program; the watchdog leaves that to it, however long a
// busy machine makes the waiter take, instead of ending the program first with less to say.
class SupportWait {
public:
    SupportWait();
    ~SupportWait();
    SupportWait(const SupportWait&) = delete;
    SupportWait& operator=(const SupportWait&) = delete;
};

// Ends the test program with the given exit code, once what it wrote is out.
[[noreturn]] void EndTestProgram(unsigned exitCode);

}
