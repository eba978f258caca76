// The driver of the hostile-input run: feeds each reader its seeds and then mutated inputs, times
// every input (in processor time) from a watchdog thread (which also samples the heap size, so that a large allocation
// freed before the input ends is still seen) and checks the heap after each one.
#include "Hostile.h"
#include "Mutate.h"

#include "foundation/Heap.h"
#include "foundation/HeapStatistics.h"
#include "foundation/Panic.h"
#include "foundation/TextEncode.h"
#include "services/Exc.h"
#include "services/FileSystem.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

// What is being run, for the watchdog and the crash and panic reports. The sequence is odd while an
// input runs.
const char*        currentReader;
const String*      currentInput;
int                currentIndex;
volatile LONG      sequence;
volatile LONG      peakKilobytes;
volatile LONG      stopWatchdog;
volatile LONG      crashCode;         // set by the crash filter; the watchdog reports it
int                hangLimitMs;
HANDLE             inputThread;       // the thread that runs the inputs
int                readerFailures;

// An input's limit is one of processor time, which a busy machine does not stretch; an input that
// stops without working (a deadlock, or Wine's stopped thread after a stack overflow) is caught on the
// clock at this many times the limit.
const int hangClockFactor = 6;

const int failuresShownPerReader = 10;

void NotePeak()
{
    LONG kb = GetHeapKilobytes();
    if (kb > peakKilobytes)
        peakKilobytes = kb;
}

// From the watchdog: only while the same input still runs, so that a reading taken during one input
// never lands in the next one's peak.
void SamplePeak()
{
    LONG seq = sequence;
    if (!(seq & 1))
        return;
    LONG kb = GetHeapKilobytes();
    if (sequence == seq && kb > peakKilobytes)
        peakKilobytes = kb;
}

// Processor time of the input thread, in milliseconds.
ULONGLONG InputThreadMs()
{
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(inputThread, &created, &exited, &kernel, &user))
        return 0;
    return ((ULONGLONG(kernel.dwHighDateTime) << 32 | kernel.dwLowDateTime) +
            (ULONGLONG(user.dwHighDateTime) << 32 | user.dwLowDateTime)) / 10000;
}

DWORD WINAPI Watchdog(void*)
{
    LONG seen = -1;
    ULONGLONG since = GetTickCount64();
    ULONGLONG worked = InputThreadMs();
    while (!stopWatchdog) {
        Sleep(1);
        SamplePeak();
        if (crashCode) {
            fprintf(stderr, "CRASH: exception 0x%08lx\n", (unsigned long)crashCode);
            PrintCurrentInput();
            fflush(stderr);
            fflush(stdout);
            TerminateProcess(GetCurrentProcess(), 5);
        }
        LONG seq = sequence;
        ULONGLONG now = GetTickCount64();
        if (seq != seen) {
            seen = seq;
            since = now;
            worked = InputThreadMs();
            continue;
        }
        // A thread works no longer than the clock runs: its time is read only past the limit.
        if (!(seq & 1) || now - since < ULONGLONG(hangLimitMs))
            continue;
        if (InputThreadMs() - worked < ULONGLONG(hangLimitMs) && now - since < ULONGLONG(hangClockFactor) * hangLimitMs)
            continue;
        // Wine reports no stack overflow: the overflowing thread stops, and it ends here too.
        fprintf(stderr, "HANG: one input worked %d ms, or ran %d ms on the clock (or overflowed the stack)\n",
                hangLimitMs, hangClockFactor * hangLimitMs);
        PrintCurrentInput();
        fflush(stderr);
        fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return 0;
}

// The whole input, so that it can be replayed (--replay) from the printed line.
void PrintHex(FILE* f, const String& s)
{
    for (int i = 0; i < s.GetLength(); i++)
        fprintf(f, "%02x", byte(s[i]));
    fputc('\n', f);
}

// How long a thread may take to see what the watchdog looks at every millisecond.
const DWORD watchdogLimitMs = 10000;

// The crashed thread may have no stack left (a stack overflow): the watchdog thread writes the report
// and ends the process while this one waits. Without a watchdog running, or should it not end the
// process in time, the report is written here.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info)
{
    crashCode = LONG(info->ExceptionRecord->ExceptionCode);
    if (sequence & 1)
        Sleep(watchdogLimitMs);
    fprintf(stderr, "CRASH: exception 0x%08lx\n", (unsigned long)crashCode);
    PrintCurrentInput();
    fflush(stderr);
    return EXCEPTION_EXECUTE_HANDLER;
}

void ReportFatal(const char* title, const char* text)
{
    fprintf(stderr, "FATAL: %s: %s\n", title ? title : "", text ? text : "");
    PrintCurrentInput();
    fflush(stderr);
}

unsigned NameHash(const char* s)
{
    unsigned h = 2166136261u;
    for (; *s; s++)
        h = (h ^ byte(*s)) * 16777619u;
    return h;
}

// True when the reader accepted the input.
bool RunOne(const Reader& reader, const String& input, int index)
{
    currentInput = &input;
    currentIndex = index;
    LONG before = GetHeapKilobytes();
    peakKilobytes = before;
    InterlockedIncrement(&sequence);
    bool accepted = false;
    try {
        accepted = reader.run(input);
    }
    catch (const Exc& e) {
        String what = "unexpected exception: ";
        what << e;
        HostileFail(what);
    }
    catch (const StreamError&) {
        HostileFail("unexpected stream exception");
    }
    catch (...) {
        HostileFail("unexpected exception of an unknown type");
    }
    InterlockedIncrement(&sequence);
    NotePeak();
    CheckMainHeap();
    LONG bound = 1024 + LONG(int64(reader.expansion) * input.GetLength() / 1024);
    LONG growth = peakKilobytes - before;
    if (growth > bound) {
        char what[128];
        sprintf(what, "the heap grew by %ld KB for %d input bytes (bound %ld KB)", long(growth), input.GetLength(),
                long(bound));
        HostileFail(what);
    }
    currentInput = nullptr;
    return accepted;
}

struct ReaderRun {
    const Reader*  reader;
    Vector<String> seeds;
    Random         rng;
    int            inputs = 0;
    int            accepted = 0;
    int            failures = 0;

    ReaderRun(const Reader& r, unsigned seed) : reader(&r), rng(uint64(seed) << 32 ^ NameHash(r.name)) {}

    // The seeds come first, unchanged, then mutations.
    void RunBatch(int count)
    {
        currentReader = reader->name;
        readerFailures = failures;
        for (int i = 0; i < count; i++, inputs++) {
            String input = inputs < seeds.GetCount() ? seeds[inputs] : MutateInput(rng, seeds, reader->dictionary);
            accepted += RunOne(*reader, input, inputs);
        }
        failures = readerFailures;
        currentReader = nullptr;
    }
};

}

void HostileFail(const char* what)
{
    readerFailures++;
    if (readerFailures > failuresShownPerReader)
        return;
    printf("FAIL %s, input %d: %s\n  input (%d bytes): ", currentReader ? currentReader : "?", currentIndex, what,
           currentInput ? currentInput->GetLength() : 0);
    if (currentInput)
        PrintHex(stdout, *currentInput);
    else
        putchar('\n');
    fflush(stdout);
}

void InstallFatalReports()
{
    SetUnhandledExceptionFilter(ReportCrash);
    SetFatalMessageHook(ReportFatal);
}

String HostileFolder()
{
    static String folder;
    if (folder.IsEmpty()) {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        char name[MAX_PATH + 40];
        sprintf(name, "%sJovHostile-%lu", temp, (unsigned long)GetCurrentProcessId());
        folder = name;
        MakeFolder(folder);
    }
    return folder;
}

void PrintCurrentInput()
{
    if (!currentReader || !currentInput)
        return;
    fprintf(stderr, "reader %s, input %d (%d bytes): ", currentReader, currentIndex, currentInput->GetLength());
    PrintHex(stderr, *currentInput);
}

Result RunHostile(const Options& options)
{
    int count;
    const Reader* readers = GetReaders(count);
    Vector<ReaderRun*> runs;
    for (int i = 0; i < count; i++) {
        if (options.onlyReader && strcmp(options.onlyReader, readers[i].name) != 0)
            continue;
        if (options.skipReader && strcmp(options.skipReader, readers[i].name) == 0)
            continue;
        if (options.onlyGroup && strcmp(options.onlyGroup, GetReaderGroup(i)) != 0)
            continue;
        ReaderRun* run = new ReaderRun(readers[i], options.seed);
        readers[i].makeSeeds(run->seeds);
        runs.Add(run);
    }
    if (options.seconds > 0)
        printf("HostileInput: seed %u, %d seconds over %d readers\n", options.seed, options.seconds, runs.GetCount());
    else
        printf("HostileInput: seed %u, %d inputs per reader, %d readers\n", options.seed, options.inputsPerReader,
               runs.GetCount());
    fflush(stdout);

    hangLimitMs = options.inputSeconds * 1000;
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &inputThread, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    stopWatchdog = 0;
    HANDLE watchdog = CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr);

    if (options.replayFile) {
        String hex = LoadFileText(options.replayFile);
        String input = HexToBytes(hex.Begin(), hex.End());
        for (ReaderRun* run : runs) {
            run->seeds.Clear();
            run->seeds.Add(input);
            run->RunBatch(1);
        }
    }
    else if (options.seconds > 0) {
        // Round robin in small batches, so that every reader gets an even share of the time.
        ULONGLONG end = GetTickCount64() + ULONGLONG(options.seconds) * 1000;
        while (GetTickCount64() < end)
            for (ReaderRun* run : runs)
                run->RunBatch(50);
    }
    else {
        for (ReaderRun* run : runs)
            run->RunBatch(options.inputsPerReader);
    }

    stopWatchdog = 1;
    bool watchdogEnded = WaitForSingleObject(watchdog, watchdogLimitMs) == WAIT_OBJECT_0;
    CloseHandle(watchdog);
    CloseHandle(inputThread);

    RemoveFolderTree(HostileFolder());

    Result result;
    if (!watchdogEnded) {
        printf("FAIL the watchdog did not stop within %lu ms\n", (unsigned long)watchdogLimitMs);
        result.failures++;
    }
    for (ReaderRun* run : runs) {
        if (!options.quiet)
            printf("  %-16s %8d inputs %8d accepted %4d failures\n", run->reader->name, run->inputs, run->accepted,
                   run->failures);
        result.inputs += run->inputs;
        result.accepted += run->accepted;
        result.failures += run->failures;
        delete run;
    }
    printf("HostileInput: %d inputs, %d failures\n", result.inputs, result.failures);
    fflush(stdout);
    return result;
}

}
