// The hostile-input run: every reader of outside data in the core gets its own valid inputs (made by
// the library), mutated and truncated, and must end each in its error path or a valid result. A
// reader is one table entry: a name, the seeds, the run function and the bytes of memory it may take
// per input byte. Run functions call HostileFail for a result that breaks the reader's promise;
// crashes, hangs and heap damage are caught by the driver.
#pragma once

#include "foundation/String.h"
#include "foundation/Vector.h"

namespace JovHostile {

struct Reader {
    const char*        name;
    void             (*makeSeeds)(Jov::Vector<Jov::String>& seeds);
    // True for a valid result, false when the input took the reader's error path.
    bool             (*run)(const Jov::String& input);
    const char* const* dictionary;   // tokens worth inserting, null-terminated; may be null
    int                expansion;    // heap bytes the reader may take per input byte
};

// The reader table, in run order: the core's groups, then the groups added.
const Reader* GetReaders(int& count);

// The readers of a library above the core live in a group of their own (tests/hostile/<library>/),
// which adds its entries to the table. The core's groups are always there; a program that links a
// library adds that library's group once, before the run, with one call. A name added again is
// ignored.
typedef void (*ReaderGroup)(Jov::Vector<Reader>& readers);
void AddReaderGroup(const char* name, ReaderGroup group);
// The name of the group that added the table's entry ("core" for the core's own readers).
const char* GetReaderGroup(int index);

// Records a broken promise of the reader being run; the driver prints it with the input.
void HostileFail(const char* what);

struct Options {
    unsigned    seed = 20261212;
    int         inputsPerReader = 300;   // used when seconds is 0
    int         seconds = 0;             // a time budget over all readers instead of a count
    int         inputSeconds = 5;        // the hang limit of one input, in processor time
    const char* onlyReader = nullptr;    // run this reader alone
    const char* skipReader = nullptr;    // run every reader but this one
    const char* onlyGroup = nullptr;     // run the readers of this group alone
    const char* replayFile = nullptr;    // run onlyReader on the input in this file (hex, as printed)
    bool        quiet = false;           // no line per reader
};

struct Result {
    int inputs = 0;
    int accepted = 0;   // inputs that gave a valid result
    int failures = 0;
};

// Runs the readers; the watchdog ends the process when one input runs past the hang limit.
Result RunHostile(const Options& options);

// Prints the reader and input being run to standard error (for crash and panic reports).
void PrintCurrentInput();
// Reports a crash or a panic with the reader and input being run, before the process ends.
void InstallFatalReports();

// The short, fixed-seed run of the test programs: the group added (when add is given), fatal reports
// installed, 500 mutations of every seed of the group's readers (every reader when group is null).
// True when no input failed. Meant for a child process, so that a crash or hang fails one test.
bool RunShortHostile(const char* group, ReaderGroup add);

// A folder of the run's own for readers of files; RunHostile removes it with everything in it.
Jov::String HostileFolder();

}
