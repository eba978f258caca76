// Runs a named routine in a fresh copy of the test executable, for code paths that end the process
// (panics, failed assertions, faults). The child's standard output and error are captured.
#pragma once

#include <string>

namespace JovTest {

struct ChildResult {
    unsigned    exitCode = 0;
    std::string output;      // standard output and standard error, as the child wrote them
};

// How many times its limit of processor time a child with a limit may run on the clock, for a hang
// that uses no processor time.
const unsigned CHILD_CLOCK_FACTOR = 6;

// Starts this executable again as "--child NAME" and waits for it. With a time limit, the child is
// ended with exit code ~1u once it has used timeoutMs of processor time (a busy machine stretches its
// clock time, not its work), or once CHILD_CLOCK_FACTOR times that has passed on the clock; its
// output must then fit the pipe.
ChildResult RunChild(const char* name, unsigned timeoutMs = 0xFFFFFFFF);

// Starts commandLine with standard output and error on one pipe of pipeSize bytes (0: the system's
// default) and waits for it. A start the system refuses is tried again a few times; exit code ~0u,
// with the system's error in the output, when it could not start at all. environment, when given, is a
// complete Win32 block of wide "name=value" entries. Without a time limit (timeoutMs 0xFFFFFFFF) the
// output is read while the child runs; with one, the child still running after timeoutMs is ended
// with exit code ~1u and the output is read afterwards, so the pipe must hold all of it.
ChildResult RunProcess(std::string commandLine, unsigned pipeSize, const wchar_t* environment,
                       unsigned timeoutMs);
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
