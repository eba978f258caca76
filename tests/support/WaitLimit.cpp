#include "WaitLimit.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace JovTest {

void AwaitThread(HANDLE thread, const char* what, int ms)
{
    if (WaitForSingleObject(thread, DWORD(ms)) == WAIT_OBJECT_0)
        return;
    ADD_FAILURE() << what << " did not end within " << ms << " ms; the test process ends here, "
                  << "for the thread still works on the test's data";
    fflush(stdout);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
}

}
