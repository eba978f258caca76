#include "Child.h"

#include <windows.h>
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
    return RunProcess(std::string("\"") + exe + "\" --child " + name, 0, nullptr, timeoutMs);
}

ChildResult RunProcess(std::string commandLine, unsigned pipeSize, const wchar_t* environment,
                       unsigned timeoutMs)
{
    ChildResult result;
    result.exitCode = ~0u;
    SECURITY_ATTRIBUTES sa = { sizeof(sa), nullptr, TRUE };
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &sa, pipeSize))
        return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    PROCESS_INFORMATION pi = {};
    DWORD flags = environment ? CREATE_UNICODE_ENVIRONMENT : 0;
    BOOL started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, flags,
                                  const_cast<wchar_t*>(environment), nullptr, &si, &pi);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return result;
    }
    if (timeoutMs != INFINITE && WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_TIMEOUT) {
        TerminateProcess(pi.hProcess, ~1u);
        WaitForSingleObject(pi.hProcess, INFINITE);
    }
    char buffer[4096];
    DWORD got;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        result.output.append(buffer, got);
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
