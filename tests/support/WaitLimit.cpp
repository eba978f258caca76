#include "WaitLimit.h"
#include "RunLimit.h"

#include <gtest/gtest.h>

namespace JovTest {

void AwaitThread(HANDLE thread, const char* what, int ms)
{
    DWORD allowedMs = WaitWithinRun(DWORD(ms));
    if (WaitForSingleObject(thread, allowedMs) == WAIT_OBJECT_0)
        return;
    const bool runLimit = allowedMs < DWORD(ms);
    ADD_FAILURE() << what << " did not end within " << allowedMs << " ms"
                  << (runLimit ? ", where " + RunLimitCause() + " (its own limit: " + std::to_string(ms) + " ms)" : "")
                  << "; the test program ends here, for the thread still works on the test's data";
    EndTestProgram(runLimit ? RUN_LIMIT_EXIT_CODE : THREAD_LIMIT_EXIT_CODE);
}

}
