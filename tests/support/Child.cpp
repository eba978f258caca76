#include "Child.h"

#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace JovTest {

static std::map<std::string, void (*)()>& Children()
{
    static std::map<std::string, void (*)()> children;
    return children;
}

void RegisterChild(const char* name, void (*body)())
{
    Children()[name] = body;
}

// A child with a limit learns it from this variable of its environment, so that its command line
// stays the one its routine may read.
static const char cpuLimitVariable[] = "JOVTEST_CHILD_CPU_MS";

static ULONGLONG ProcessorTime100ns()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return (ULONGLONG(kernel.dwHighDateTime) << 32 | kernel.dwLowDateTime) +
           (ULONGLONG(user.dwHighDateTime) << 32 | user.dwLowDateTime);
}

// Ends the child once it has used its processor time: a machine kept busy stretches the clock time
// of a child, not the work it does.
static DWORD WINAPI WatchProcessorTime(void* limitMs)
{
    ULONGLONG limit = ULONGLONG(uintptr_t(limitMs)) * 10000;
    while (ProcessorTime100ns() <= limit)
        Sleep(20);
    char text[100];
    int n = snprintf(text, sizeof(text), "\nthe child used more than %u ms of processor time\n",
                     unsigned(uintptr_t(limitMs)));
    DWORD written;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, DWORD(n), &written, nullptr);
    TerminateProcess(GetCurrentProcess(), ~1u);
    return 0;
}

bool RunChildFromCommandLine(int argc, char** argv, int& exitCode)
{
    if (argc < 3 || strcmp(argv[1], "--child") != 0)
        return false;
    auto it = Children().find(argv[2]);
    if (it == Children().end()) {
        exitCode = 99;
        return true;
    }
    // Keep Windows from showing an error box for a child that is meant to die.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    char limit[16];
    DWORD length = GetEnvironmentVariableA(cpuLimitVariable, limit, sizeof(limit));
    if (length > 0 && length < sizeof(limit)) {
        SetEnvironmentVariableA(cpuLimitVariable, nullptr);
        CloseHandle(CreateThread(nullptr, 0, WatchProcessorTime, reinterpret_cast<void*>(uintptr_t(atoi(limit))),
                                 0, nullptr));
    }
    it->second();
    exitCode = 0;
    return true;
}

std::string ChildText(const ChildResult& r)
{
    std::string text;
    for (size_t i = 0; i < r.output.size(); i++)
        if (!(r.output[i] == '\r' && i + 1 < r.output.size() && r.output[i + 1] == '\n'))
            text += r.output[i];
    return text;
}

ChildResult RunChild(const char* name, unsigned timeoutMs)
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string line = std::string("\"") + exe + "\" --child " + name;
    if (timeoutMs == INFINITE)
        return RunProcess(line, 0, nullptr, INFINITE);
    SetEnvironmentVariableA(cpuLimitVariable, std::to_string(timeoutMs).c_str());
    ChildResult r = RunProcess(line, 0, nullptr, CHILD_CLOCK_FACTOR * timeoutMs);
    SetEnvironmentVariableA(cpuLimitVariable, nullptr);
    return r;
}

static int   refusedStarts;
static DWORD refusalError;

void RefuseNextStarts(int count, unsigned error)
{
    refusedStarts = count;
    refusalError = error;
}

static BOOL CreateChildProcess(std::string& commandLine, DWORD flags, const wchar_t* environment,
                               STARTUPINFOA& si, PROCESS_INFORMATION& pi)
{
    if (refusedStarts > 0) {
        refusedStarts--;
        SetLastError(refusalError);
        return FALSE;
    }
    return CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, flags,
                          const_cast<wchar_t*>(environment), nullptr, &si, &pi);
}

// Errors that a second try cannot mend: the program is not there or is no program.
static bool StartFailureIsFinal(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_BAD_EXE_FORMAT;
}

// The system may refuse to bring up a new process while the machine is loaded (under Wine a
// child can die before its start completes, and CreateProcess then fails): such a start is tried
// again after a pause, a few times. A child that did start is never run again, whatever its end.
static BOOL StartChild(std::string& commandLine, const wchar_t* environment, STARTUPINFOA& si,
                       PROCESS_INFORMATION& pi, DWORD& error)
{
    DWORD flags = environment ? CREATE_UNICODE_ENVIRONMENT : 0;
    for (DWORD pause = 100;; pause *= 2) {
        if (CreateChildProcess(commandLine, flags, environment, si, pi))
            return TRUE;
        error = GetLastError();
        if (StartFailureIsFinal(error) || pause > 3200)
            return FALSE;
        Sleep(pause);
    }
}

ChildResult RunProcess(std::string commandLine, unsigned pipeSize, const wchar_t* environment,
                       unsigned timeoutMs)
{
    ChildResult result;
    result.exitCode = ~0u;
    SECURITY_ATTRIBUTES sa = { sizeof(sa), nullptr, TRUE };
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &sa, pipeSize)) {
        result.output = "no pipe for the child: error " + std::to_string(GetLastError());
        return result;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    PROCESS_INFORMATION pi = {};
    DWORD error = 0;
    BOOL started = StartChild(commandLine, environment, si, pi, error);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        result.output = "the child did not start: error " + std::to_string(error);
        return result;
    }
    bool ranOut = timeoutMs != INFINITE && WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_TIMEOUT;
    if (ranOut) {
        TerminateProcess(pi.hProcess, ~1u);
        WaitForSingleObject(pi.hProcess, INFINITE);
    }
    char buffer[4096];
    DWORD got;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        result.output.append(buffer, got);
    if (ranOut)
        result.output += "\nthe child still ran after " + std::to_string(timeoutMs) + " ms\n";
    CloseHandle(readEnd);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    result.exitCode = code;
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return result;
}

}
