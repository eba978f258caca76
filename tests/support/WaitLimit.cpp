#include "WaitLimit.h"
#include "RunLimit.h"

#include <gtest/gtest.h>

namespace JovTest {

void AwaitThread(HANDLE thread, const char* what, int ms)
{
    DWORD allowedMs = WaitWithinRun(DWORD(ms));
    if (WaitForSingleObject(thread, allowedMs) == WAIT_OBJECT_0)
        return;
    if (allowedMs < DWORD(ms))
        ADD_FAILURE() << what << " did not end within " << allowedMs << " ms, where " << RunLimitCause()
                      << " (its own limit: " << ms << " ms); the test program ends here, for the thread "
                      << "still works on the test's data";
    else
        ADD_FAILURE() << what << " did not end within " << ms << " ms; the test program ends here, "
                      << "for the thread still works on the test's data";
    EndTestProgram(allowedMs < DWORD(ms) ? RUN_LIMIT_EXIT_CODE : THREAD_LIMIT_EXIT_CODE);
}

}
