#include "Child.h"
#include "RunLimit.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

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

static unsigned childLimitMs;

unsigned ChildLimitMs()
{
    return childLimitMs;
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
    char pause[16];
    DWORD pauseLength = GetEnvironmentVariableA(CHILD_START_PAUSE_VARIABLE, pause, sizeof(pause));
    if (pauseLength > 0 && pauseLength < sizeof(pause))
        Sleep(DWORD(strtoul(pause, nullptr, 10)));
    char limit[16];
    DWORD length = GetEnvironmentVariableA(CHILD_LIMIT_VARIABLE, limit, sizeof(limit));
    if (length > 0 && length < sizeof(limit)) {
        SetEnvironmentVariableA(CHILD_LIMIT_VARIABLE, nullptr);
        childLimitMs = unsigned(strtoul(limit, nullptr, 10));
        CloseHandle(CreateThread(nullptr, 0, WatchProcessorTime, reinterpret_cast<void*>(uintptr_t(childLimitMs)),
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

// The pipe of the child's output. Its read end is read with overlapped calls, so that the runner
// waits for output, for the child's end and for the limit at once: a child that writes more than a
// pipe holds goes on writing while the runner waits. The write end is the child's, inherited.
static bool MakeOutputPipe(HANDLE& readEnd, HANDLE& writeEnd)
{
    static volatile LONG pipes;
    char name[80];
    snprintf(name, sizeof(name), "\\\\.\\pipe\\JovTestChild-%lu-%ld", (unsigned long)GetCurrentProcessId(),
             (long)InterlockedIncrement(&pipes));
    readEnd = CreateNamedPipeA(name, PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                               PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 1 << 16, 0, nullptr);
    if (readEnd == INVALID_HANDLE_VALUE)
        return false;
    SECURITY_ATTRIBUTES sa = { sizeof(sa), nullptr, TRUE };
    writeEnd = CreateFileA(name, GENERIC_WRITE, 0, &sa, OPEN_EXISTING, 0, nullptr);
    if (writeEnd != INVALID_HANDLE_VALUE)
        return true;
    CloseHandle(readEnd);
    return false;
}

// How long the output pipe may stay open once the child has ended: only a process the child started
// and left running can hold it then.
const DWORD pipeAfterEndMs = 10000;

// One overlapped read of the output pipe: the system writes into it until the read completes, so a
// read that would not complete, even cancelled, keeps it (it is then never freed).
struct PipeRead {
    OVERLAPPED overlapped = {};
    char       buffer[4096];
};

static void AddProblem(std::string& problems, const std::string& problem)
{
    problems += (problems.empty() ? "" : "; ") + problem;
}

// The end of a long output is what tells where the child stopped.
static std::string OutputEnd(const ChildResult& r)
{
    const size_t shown = 4000;
    std::string text = ChildText(r);
    if (text.size() <= shown)
        return text;
    return "(the last " + std::to_string(shown) + " of " + std::to_string(text.size()) + " characters)\n" +
           text.substr(text.size() - shown);
}

// What went wrong with a child's wait, in words (empty when nothing did), and whether the test run's
// limit ended it before the child's own.
struct WaitProblems {
    std::string text;
    bool        runLimit = false;
};

// Reads the output until the pipe ends and waits for the child's end, ending the child once limitMs
// passed on the clock since its start, or sooner where the test run's waits end.
static WaitProblems AwaitChild(SupportWait& supportWait, HANDLE readEnd, HANDLE process, ULONGLONG start,
                               DWORD limitMs, std::string& output)
{
    PipeRead* read = new PipeRead;
    HANDLE done = read->overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    WaitProblems result;
    std::string& problems = result.text;
    ULONGLONG deadline = start + limitMs;
    auto left = [&deadline] { return DWORD(deadline - std::min(deadline, GetTickCount64())); };
    // The wait's result tells which ended it: the run's end, or (a time-out) the child's own limit.
    auto endChild = [&](DWORD wait, DWORD runEndIndex) {
        TerminateProcess(process, ~1u);
        result.runLimit = wait == WAIT_OBJECT_0 + runEndIndex;
        ULONGLONG ran = result.runLimit ? GetTickCount64() - start : limitMs;
        AddProblem(problems, "still ran after " + std::to_string(ran) + " ms on the clock" +
                             (result.runLimit ? ", where " + RunLimitCause() + "," : "") + " and was ended");
    };
    bool running = true;
    for (bool reading = true; reading;) {
        if (!ReadFile(readEnd, read->buffer, sizeof(read->buffer), nullptr, &read->overlapped) &&
            GetLastError() != ERROR_IO_PENDING)
            break;  // every write end is closed
        for (;;) {
            HANDLE handles[2] = { done, process };
            DWORD wait = running ? supportWait.Wait(2, handles, left()) : WaitForSingleObject(done, left());
            if (wait == WAIT_OBJECT_0)
                break;
            if (running) {
                if (wait != WAIT_OBJECT_0 + 1)
                    endChild(wait, 2);
                running = false;
                deadline = GetTickCount64() + pipeAfterEndMs;
                continue;
            }
            CancelIo(readEnd);
            if (WaitForSingleObject(done, pipeAfterEndMs) != WAIT_OBJECT_0) {
                AddProblem(problems, "its output pipe could not be closed");
                return result;
            }
            AddProblem(problems, "ended, but a process it started still held its output " +
                                 std::to_string(pipeAfterEndMs) + " ms later");
            reading = false;
            break;
        }
        DWORD got = 0;
        if (!GetOverlappedResult(readEnd, &read->overlapped, &got, FALSE))
            break;
        output.append(read->buffer, got);
    }
    CloseHandle(done);
    delete read;
    // A child may close its output before it ends.
    if (running) {
        DWORD wait = supportWait.Wait(1, &process, left());
        if (wait != WAIT_OBJECT_0)
            endChild(wait, 1);
    }
    return result;
}

// A child started and not yet waited for; readEnd is null when it did not start (its result says why).
struct StartedChild {
    HANDLE              readEnd = nullptr;
    PROCESS_INFORMATION pi = {};
    ULONGLONG           start = 0;   // on GetTickCount64's clock
};

// Starts commandLine as RunProcess describes.
static StartedChild Start(std::string commandLine, const wchar_t* environment, ChildResult& result)
{
    StartedChild child;
    result.exitCode = ~0u;
    HANDLE readEnd, writeEnd;
    if (!MakeOutputPipe(readEnd, writeEnd)) {
        result.output = "no pipe for the child: error " + std::to_string(GetLastError());
        return child;
    }
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    DWORD error = 0;
    BOOL started = StartChild(commandLine, environment, si, child.pi, error);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        result.output = "the child did not start: error " + std::to_string(error);
        return child;
    }
    child.readEnd = readEnd;
    child.start = GetTickCount64();
    return child;
}

// Waits for a started child within timeoutMs of its start; what went wrong with the limit.
static WaitProblems Finish(SupportWait& wait, StartedChild& child, unsigned timeoutMs, ChildResult& result)
{
    if (!child.readEnd)
        return {};
    HANDLE process = child.pi.hProcess;
    WaitProblems problem = AwaitChild(wait, child.readEnd, process, child.start, timeoutMs, result.output);
    CloseHandle(child.readEnd);
    // Ending a process takes a moment.
    if (WaitForSingleObject(process, pipeAfterEndMs) != WAIT_OBJECT_0)
        AddProblem(problem.text, "did not end when it was ended");
    DWORD code = ~1u;
    GetExitCodeProcess(process, &code);
    result.exitCode = code;
    CloseHandle(process);
    CloseHandle(child.pi.hThread);
    return problem;
}

// A wait that the test run's limit ended leaves the run no time for the tests after this one.
static void EndProgramAfterRunLimit(const WaitProblems& problem)
{
    if (!problem.runLimit)
        return;
    printf("the test program ends here: its run has no time left for the tests after this one\n");
    EndTestProgram(RUN_LIMIT_EXIT_CODE);
}

ChildResult RunProcess(std::string commandLine, const wchar_t* environment, unsigned timeoutMs)
{
    SupportWait wait;
    ChildResult r;
    StartedChild child = Start(commandLine, environment, r);
    WaitProblems problem = Finish(wait, child, timeoutMs, r);
    if (!problem.text.empty())
        ADD_FAILURE() << commandLine << " " << problem.text << "; its output:\n" << OutputEnd(r);
    EndProgramAfterRunLimit(problem);
    return r;
}

// Starts this executable again as "--child NAME"; the child learns its limit of processor time from
// its environment.
static StartedChild StartNamedChild(const char* name, unsigned timeoutMs, ChildResult& result)
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string line = std::string("\"") + exe + "\" --child " + name;
    SetEnvironmentVariableA(CHILD_LIMIT_VARIABLE, std::to_string(timeoutMs).c_str());
    StartedChild child = Start(line, nullptr, result);
    SetEnvironmentVariableA(CHILD_LIMIT_VARIABLE, nullptr);
    return child;
}

// Waits for a child StartNamedChild started and fails the test with what went wrong.
static void FinishNamedChild(SupportWait& wait, const char* name, unsigned timeoutMs, StartedChild& child,
                             ChildResult& r)
{
    WaitProblems problem = Finish(wait, child, CHILD_CLOCK_FACTOR * timeoutMs, r);
    // The child ends itself with ~1u once it has used its processor time, and says so in its output.
    if (problem.text.empty() && r.exitCode == ~1u)
        problem.text = "used its processor time and was ended";
    if (!problem.text.empty())
        ADD_FAILURE() << "the child " << name << " (limit " << timeoutMs << " ms of processor time, "
                      << CHILD_CLOCK_FACTOR * timeoutMs << " ms on the clock) " << problem.text
                      << "; its output:\n" << OutputEnd(r);
    EndProgramAfterRunLimit(problem);
}

ChildResult RunChild(const char* name, unsigned timeoutMs)
{
    SupportWait wait;
    ChildResult r;
    StartedChild child = StartNamedChild(name, timeoutMs, r);
    FinishNamedChild(wait, name, timeoutMs, child, r);
    return r;
}

std::vector<ChildResult> RunChildren(const std::vector<const char*>& names, unsigned timeoutMs)
{
    SupportWait wait;
    std::vector<ChildResult> results(names.size());
    std::vector<StartedChild> children;
    for (size_t i = 0; i < names.size(); i++)
        children.push_back(StartNamedChild(names[i], timeoutMs, results[i]));
    for (size_t i = 0; i < names.size(); i++)
        FinishNamedChild(wait, names[i], timeoutMs, children[i], results[i]);
    return results;
}

}
