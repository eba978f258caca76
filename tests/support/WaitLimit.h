// The one limit of the tests' waits for something that should happen, and the wait for a thread a
// test started. A wait ends as soon as what it waits for happens, so the limit costs nothing on a
// fast machine and leaves room on one kept busy; past it, the test fails saying what it waited for.
#pragma once

#include <windows.h>

namespace JovTest {

// How long a test waits for something that should happen (a message, a paint, a timer, another
// thread or process) before it calls its absence a failure.
const int WAIT_LIMIT_MS = 20000;

// The exit code of a test program that AwaitThread ended.
const unsigned THREAD_LIMIT_EXIT_CODE = 3;

// Waits up to ms for a thread the test started to end, or less where the test run's waits must end
// sooner (RunLimit.h). A thread still running then fails the test, naming what and the limit, and
// ends the test program with THREAD_LIMIT_EXIT_CODE (RUN_LIMIT_EXIT_CODE when the run's limit
// came first): the thread still works on the test's data, which would go away under it.
void AwaitThread(HANDLE thread, const char* what, int ms = WAIT_LIMIT_MS);

}
