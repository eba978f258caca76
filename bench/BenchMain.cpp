/*
 * Registered groups collect in one static table, which main walks in registration order, running
 * the groups named on the command line. A group that needs an untouched process has this program
 * started again with its own name, reads that child's output through a pipe and prints the child's
 * rows as its own. The two leading spaces of Report and Note are what marks a row in that output,
 * so they must stay in step with PrintRows.
 */
#include "Bench.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace JovBench {

struct Entry { const char* name; void (*body)(); };

static Entry entries[256];
// Zero before any constructor runs, so the static registrars of other source files can add entries
// before main whatever their order.
static int   entryCount;

void RegisterBench(const char* name, void (*body)())
{
    if (entryCount < 256)
        entries[entryCount++] = { name, body };
}

void Report(const char* operation, double ns, const char* baseline, double baselineNs)
{
    // A baseline of 0 or less prints ratio 0.000 instead of dividing by it.
    printf("  %-48s %9.2f ns   %-16s %9.2f ns   ratio %6.3f\n", operation, ns, baseline, baselineNs,
           baselineNs > 0 ? ns / baselineNs : 0.0);
    fflush(stdout);
}

void Note(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    printf("  ");
    vprintf(format, args);
    printf("\n");
    va_end(args);
    fflush(stdout);
}

void RequireWork(bool happened, const char* what)
{
    if (happened)
        return;
    fflush(stdout);
    fprintf(stderr, "benchmark stopped: the work did not happen: %s\n", what);
    exit(1);
}

namespace {

// Prints the rows and notes (the indented lines) of a program's output; gives how many it printed.
int PrintRows(const std::string& output)
{
    int printed = 0;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The group name that the child's main prints has no indent, so it is dropped here and not
        // counted.
        if (line.compare(0, 2, "  ") == 0) {
            printf("%s\n", line.c_str());
            printed++;
        }
        start = end + 1;
    }
    fflush(stdout);
    return printed;
}

std::wstring Widen(const char* text)
{
    return std::wstring(text, text + strlen(text));
}

}

bool HasArgument(const char* argument)
{
    for (int i = 1; i < __argc; i++)
        if (strcmp(__argv[i], argument) == 0)
            return true;
    return false;
}

int RunInFreshProcess(const char* group, const char* extra)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    // Only the path is quoted: a group or extra argument holding a space would reach the child as
    // two arguments.
    std::wstring line = L"\"" + std::wstring(path) + L"\" " + Widen(group) + L" --fresh-process";
    if (extra)
        line += L" " + Widen(extra);
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        return 0;
    // The child inherits handles, but the read end must stay with the parent alone.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = writeEnd;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi = {};
    fflush(stdout);
    bool started = CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    // The parent's copy of the write end has to go before the loop below: ReadFile reports the end
    // only once no write handle is left, so keeping it would block forever.
    CloseHandle(writeEnd);
    std::string output;
    char buffer[4096];
    DWORD n;
    // The pipe is emptied before the wait, since a child blocked on a full pipe would never exit.
    while (started && ReadFile(readEnd, buffer, sizeof(buffer), &n, nullptr) && n)
        output.append(buffer, n);
    CloseHandle(readEnd);
    if (!started)
        return 0;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    int rows = PrintRows(output);
    // A failed child's rows have been printed by now, but they count as none.
    return code == 0 ? rows : 0;
}

}

int main(int argc, char** argv)
{
    using namespace JovBench;
    for (int i = 0; i < entryCount; i++) {
        bool wanted = argc < 2;
        for (int a = 1; a < argc; a++)
            wanted = wanted || strcmp(argv[a], entries[i].name) == 0;
        if (!wanted)
            continue;
        printf("%s\n", entries[i].name);
        entries[i].body();
    }
    return 0;
}
