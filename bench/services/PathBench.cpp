// Wildcard matching against the shell's PathMatchSpecA (loaded from shlwapi.dll at run time), an
// ordinary and a pathological mask. The baseline is Wine's own PathMatchSpecA, which backtracks
// exponentially on the pathological mask, so its rows are named so. And writing 10^6 lines to a LogStream against fputs to a stdio
// file. A log line reaches the file when its line end is written (one WriteFile per line), while stdio
// gathers lines in its buffer, so the log is expected to cost more per line.
#include "Bench.h"

#include "services/FileSystem.h"
#include "services/Log.h"
#include "services/Uuid.h"

#include <cstdio>
#include <cstring>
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
        // Each pass counts its matches, which must be as many as the first call said.
        long long matches = 0, shellMatches = 0;
        Timing t = NsPerOpPair(c.count, [&] {
            matches = 0;
            for (long long i = 0; i < c.count; i++)
                matches += MatchWildcard(c.mask, name);
        }, [&] {
            shellMatches = 0;
            for (long long i = 0; i < c.count; i++)
                shellMatches += pathMatchSpec(name, c.mask) != FALSE;
        });
        RequireWork(matches == (mine ? c.count : 0) && shellMatches == (shell ? c.count : 0), c.operation);
        Report(c.operation, t.ns, "Wine's PathMatchSpecA", t.baselineNs);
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
    Timing t = NsPerOpPair(lines, [&] {
        LogStream log;
        log.Create(logName, false);
        for (long long i = 0; i < lines; i++)
            log.PutText(line);
    }, [&] {
        FILE* f = fopen(stdioName, "wb");
        for (long long i = 0; i < lines; i++)
            fputs(line, f);
        fclose(f);
    }, 2);
    long long bytes = lines * (long long)strlen(line);
    RequireWork(FileLength(logName) >= bytes && FileLength(stdioName) == bytes, "log lines: the files written");
    Report("LogStream line (55 bytes)", t.ns, "fputs", t.baselineNs);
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
