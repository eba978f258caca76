// Runs a named routine in a fresh copy of the test executable, for code paths that end the process
// (panics, failed assertions, faults). The child's standard output and error are captured.
#pragma once

#include <string>

namespace JovTest {

struct ChildResult {
    unsigned    exitCode = 0;
    std::string output;      // standard output and standard error, as the child wrote them
};

// Starts this executable again as "--child NAME" and waits for it.
ChildResult RunChild(const char* name);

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
