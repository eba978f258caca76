// Wildcard matching against the shell's PathMatchSpecA (loaded from shlwapi.dll at run time), an
// ordinary and a pathological mask; and writing 10^6 lines to a LogStream against fputs to a stdio
// file. A log line reaches the file when its line end is written (one WriteFile per line), while stdio
// gathers lines in its buffer, so the log is expected to cost more per line.
#include "Bench.h"

#include "services/FileSystem.h"
#include "services/Log.h"
#include "services/Uuid.h"

#include <cstdio>
#include <string>

namespace {

using namespace JovBench;
using namespace Jov;

typedef BOOL (WINAPI* PathMatchSpecFunction)(const char* name, const char* spec);

struct MatchCase {
    const char* operation;
    const char* mask;
    std::string name;
    long long   count;
};

void BenchMatch(PathMatchSpecFunction pathMatchSpec)
{
    const MatchCase cases[] = {
        { "MatchWildcard *.txt",          "*.txt",         "Quarterly report 2011.txt", 2000000 },
        { "MatchWildcard a?c*.cpp (miss)", "a?c*.cpp",     "abcdefghijklmnop.cp",       2000000 },
        { "MatchWildcard *a*a*a*a*a*a*b", "*a*a*a*a*a*a*b", std::string(24, 'a'),      50 },
    };
    for (const MatchCase& c : cases) {
        const char* name = c.name.c_str();
        bool mine = MatchWildcard(c.mask, name);
        bool shell = pathMatchSpec(name, c.mask) != FALSE;
        if (mine != shell)
            Note("%s: results differ (%d, shell %d)", c.operation, mine, shell);
        double ns = NsPerOp(c.count, [&] {
            for (long long i = 0; i < c.count; i++)
                Keep(MatchWildcard(c.mask, name));
        });
        double base = NsPerOp(c.count, [&] {
            for (long long i = 0; i < c.count; i++)
                Keep(pathMatchSpec(name, c.mask));
        });
        Report(c.operation, ns, "PathMatchSpecA", base);
    }
}

void BenchLogLines()
{
    const long long lines = 1000000;
    const char* line = "The quick brown fox jumps over the lazy dog 0123456789\n";
    Uuid id;
    id.Generate();
    String folder = JoinPath(GetTempDirectory(), "jovbench-" + id.ToText());
    if (!MakeFolder(folder)) {
        Note("log lines: cannot make %s", folder.Begin());
        return;
    }
    String logName = JoinPath(folder, "bench.log");
    String stdioName = JoinPath(folder, "stdio.txt");
    double ns = NsPerOp(lines, [&] {
        LogStream log;
        log.Create(logName, false);
        for (long long i = 0; i < lines; i++)
            log.PutText(line);
    }, 2);
    double base = NsPerOp(lines, [&] {
        FILE* f = fopen(stdioName, "wb");
        for (long long i = 0; i < lines; i++)
            fputs(line, f);
        fclose(f);
    }, 2);
    Report("LogStream line (55 bytes)", ns, "fputs", base);
    RemoveFolderTree(folder);
}

}

JOV_BENCH(path)
{
    HMODULE shlwapi = LoadLibraryA("shlwapi.dll");
    auto pathMatchSpec = shlwapi ? (PathMatchSpecFunction)(void*)GetProcAddress(shlwapi, "PathMatchSpecA") : nullptr;
    if (pathMatchSpec)
        BenchMatch(pathMatchSpec);
    else
        Note("PathMatchSpecA not available");
    BenchLogLines();
}
