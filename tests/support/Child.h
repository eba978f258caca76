// Runs a named routine in a fresh copy of the test executable, for code paths that end the process
// (panics, failed assertions, faults), and other programs a test starts. The child's standard output
// and error are captured. Every run has a limit, which the test run's own limit (RunLimit.h) may
// shorten: a child that passes it is ended and fails the test with what was waited for, so that a
// hang shows as a failure and never stops the test run. No child outlives the program that started it.
#pragma once

#include <string>
#include <vector>

namespace JovTest {

struct ChildResult {
    unsigned    exitCode = 0;
    std::string output;      // standard output and standard error, as the child wrote them
};

// How many times its limit of processor time a child may run on the clock, for a hang that uses no
// processor time.
const unsigned CHILD_CLOCK_FACTOR = 6;

// The limit of processor time of a child run without one of its own: many times what a child works
// (at most a second or two, even on a machine kept busy), so that only a child gone wrong reaches it.
const unsigned CHILD_LIMIT_MS = 30000;

// The variable of the environment through which a child learns its limit of processor time, in
// milliseconds, so that its command line stays the one its routine may read. RunChild sets it; a
// child started otherwise (RunProcess) with it in its environment keeps that limit just the same.
const char CHILD_LIMIT_VARIABLE[] = "JOVTEST_CHILD_CPU_MS";

// A variable of the environment, set by hand, that makes every child pause this many milliseconds
// before its routine (its own children too): it stands for a machine too busy to start a child soon,
// and shows at once an order between a test and its child that the test takes for granted.
const char CHILD_START_PAUSE_VARIABLE[] = "JOVTEST_CHILD_START_PAUSE_MS";

// Starts this executable again as "--child NAME" and waits for it, reading its output as it comes.
// The child is ended with exit code ~1u once it has used timeoutMs of processor time (a busy machine
// stretches its clock time, not its work), or once CHILD_CLOCK_FACTOR times that has passed on the
// clock; the test then fails, naming the child, its limit and the output it wrote. Where the test
// run's waits must end sooner, the child is ended there, and after the failure the test program
// ends too (RUN_LIMIT_EXIT_CODE): the run has no time left for the tests after it.
ChildResult RunChild(const char* name, unsigned timeoutMs = CHILD_LIMIT_MS);
// Starts the named children at once and waits for each in turn as RunChild does, their limits
// counted from their starts; the results come in the order of the names. A child's output is read
// while it is waited for: the others may write a pipe's worth (64 KB) meanwhile.
std::vector<ChildResult> RunChildren(const std::vector<const char*>& names, unsigned timeoutMs = CHILD_LIMIT_MS);

// Makes every process that this one starts from now on, and every process those start, end with this
// one, however it ends (ctest's kill included). The test main calls it first, in a child too.
void EndChildrenWithThisProcess();

// The processor time the runner gave this child, in milliseconds; 0 in a process that is no child.
unsigned ChildLimitMs();

// Starts commandLine with standard output and error on one pipe, which is read while it runs, and
// waits for it. A start the system refuses is tried again a few times; exit code ~0u, with the
// system's error in the output, when it could not start at all. environment, when given, is a
// complete Win32 block of wide "name=value" entries. A command still running after timeoutMs on the
// clock is ended with exit code ~1u, and the test fails, naming the command, its limit and its output;
// the test run's limit shortens the wait as for RunChild.
ChildResult RunProcess(std::string commandLine, const wchar_t* environment, unsigned timeoutMs);
// The next count starts of a process are refused with the given system error, as a busy system
// may refuse them: for a test of the runner itself.
void RefuseNextStarts(int count, unsigned error);

// The child's output with the "\r\n" line ends of msvcrt's text-mode handles turned back into "\n".
std::string ChildText(const ChildResult& r);

// The routine registered under the name; runs in the child only.
void RegisterChild(const char* name, void (*body)());
// Runs the routine named on the command line, when there is one; returns false otherwise.
bool RunChildFromCommandLine(int argc, char** argv, int& exitCode);

struct ChildRegistrar {
    ChildRegistrar(const char* name, void (*body)()) { RegisterChild(name, body); }
};

}

// Defines a routine that RunChild can start by name; returning from it exits with code 0.
#define TEST_CHILD(name)                                                        \
    static void JovChildBody_##name();                                          \
    static JovTest::ChildRegistrar jovChildRegistrar_##name(#name, JovChildBody_##name); \
    static void JovChildBody_##name()
