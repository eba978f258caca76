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

ChildResult RunChild(const char* name)
{
    ChildResult result;
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string cmd = std::string("\"") + exe + "\" --child " + name;

    SECURITY_ATTRIBUTES sa = { sizeof(sa), nullptr, TRUE };
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) {
        result.exitCode = ~0u;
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
    std::string line = cmd;
    BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        result.exitCode = ~0u;
        return result;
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
