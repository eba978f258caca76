// The job object that ties a test program's children to it. A process started by a process in a job
// joins that job, and so do the processes it starts; a job made to end its processes when it closes
// does so once its last handle closes, which the system does when the program holding it ends,
// however it ends: returning, TerminateProcess, or under Wine a SIGKILL from ctest. The handle is not
// inheritable, so only this program holds it.
#include "Child.h"

#include <windows.h>

#include <cstdio>

namespace JovTest {

void EndChildrenWithThisProcess()
{
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits)) &&
        AssignProcessToJobObject(job, GetCurrentProcess()))
        return;  // the handle stays open until the process ends
    fprintf(stderr, "the processes this test program starts may outlive it: no job holds them (error %lu)\n",
            (unsigned long)GetLastError());
    if (job)
        CloseHandle(job);
}

}
