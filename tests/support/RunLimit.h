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

// Counts the run's limit of limitMs from now and starts its watchdog.
void SetRunLimit(unsigned limitMs);
// SetRunLimit with the limit the environment gives (ctest's run); a program started by hand,
// without the variable, has no limit of its own.
void SetRunLimitFromEnvironment();

// How long a wait of ms that starts now may last: ms, or less where the run's waits must end sooner.
DWORD WaitWithinRun(DWORD ms);
// Why a wait that WaitWithinRun shortened ended there, in words for its failure.
std::string RunLimitCause();

// Ends the test program with the given exit code, once what it wrote is out.
[[noreturn]] void EndTestProgram(unsigned exitCode);

}
