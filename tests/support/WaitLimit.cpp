/*
 * Waits for a test's thread and returns only once it has ended; any other outcome records a
 * failure and ends the program.
 */
#include "WaitLimit.h"
#include "RunLimit.h"

#include <gtest/gtest.h>

namespace JovTest {

void AwaitThread(HANDLE thread, const char* what, int ms)
{
    SupportWait wait;
    ULONGLONG start = GetTickCount64();
    DWORD ended = wait.Wait(1, &thread, DWORD(ms));
    if (ended == WAIT_OBJECT_0)
        return;
    // The run's end sits after the one handle given, so index 1 means it came first.
    const bool runLimit = ended == WAIT_OBJECT_0 + 1;
    const ULONGLONG waited = runLimit ? GetTickCount64() - start : ULONGLONG(ms);
    ADD_FAILURE() << what << " did not end within " << waited << " ms"
                  << (runLimit ? ", where " + RunLimitCause() + " (its own limit: " + std::to_string(ms) + " ms)" : "")
                  << "; the test program ends here, for the thread still works on the test's data";
    EndTestProgram(runLimit ? RUN_LIMIT_EXIT_CODE : THREAD_LIMIT_EXIT_CODE);
}

}
