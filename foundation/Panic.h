// The one fatal path of the process: Panic and failed assertions report once and then abort().
// Nothing here allocates from the heap (it runs when the heap has no memory left), so texts pass as
// plain C strings and the logs are reached through installable writer functions.
#pragma once

namespace Jov {

// Reports the fatal error and ends the process with abort(). A call made while a panic or an
// assertion failure is already being reported returns at once.
void Panic(const char* text);
// Reports "Assertion failed in FILE, line LINE" and the condition, then aborts; one-shot like Panic.
void FailAssertion(const char* file, int line, const char* cond);
// Panic("Out of memory!"), then abort() even when a panic is already being reported: the callers
// (the heap's users, for sizes that cannot be had) must not go on.
[[noreturn]] void PanicOutOfMemory();
// True once Panic or FailAssertion has begun reporting; never cleared.
bool IsPanicking();

// Called with the assertion text before anything else is reported (null removes it).
void SetAssertFailedHook(void (*hook)(const char* text));
// Shows fatal messages to the user; without one they go to standard error.
void SetFatalMessageHook(void (*hook)(const char* title, const char* text));
// Calls the fatal-message hook, or writes text and "\n" to standard error when none is set.
void ShowFatalMessage(const char* title, const char* text);

// Where the fatal paths write to the bug log (pieces of text, written in order) and the user log
// (one call per line). The logs of the services layer install their own writers at start-up, in
// every program that links them; null writes nothing.
void SetBugLogWriter(void (*writer)(const char* text));
void SetUserLogWriter(void (*writer)(int indent, const char* text));

}

// Checks cond in every build; a false condition is a fatal assertion failure.
#define ASSERT(cond) ((cond) ? (void)0 : ::Jov::FailAssertion(__FILE__, __LINE__, #cond))
