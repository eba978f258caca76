/*
 * Reports a fatal error once, then ends the process. Panic and FailAssertion claim the same flag,
 * write to the bug log, the user log and the user-facing message in that order, and abort. Hooks
 * and writers take part only if installed before the failure.
 */
#include "Panic.h"
#include "PanicInternal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <io.h>

namespace Jov {

// All state is static and never freed: the fatal paths must work with no heap left.
static unsigned char panicFlag;
// Static storage starts these pointers at null, so a failure before any installation skips the
// logs and falls back to standard error.
static void (*assertFailedHook)(const char* text);
static void (*fatalMessageHook)(const char* title, const char* text);
static void (*bugLogWriter)(const char* text);
static void (*userLogWriter)(int indent, const char* text);

// Claims the one-shot flag; false when a fatal report is already on its way.
static bool BeginFatal()
{
    if (panicFlag)
        return false;
    // Set before any hook or writer runs: if one of them fails in turn, its nested report returns
    // and the outer one still reaches abort().
    panicFlag = 1;
    return true;
}

void WriteFatalBugLog(const char* text)
{
    if (bugLogWriter && text)
        bugLogWriter(text);
}

void WriteFatalUserLog(const char* text)
{
    if (userLogWriter && text)
        userLogWriter(0, text);
}

static void WriteStdErr(const char* text)
{
    if (!text)
        return;
    // Writes straight to descriptor 2, so no stdio buffer is left unflushed when abort() follows.
    _write(2, text, (unsigned)strlen(text));
}

void FormatBounded(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _vsnprintf(buffer, size - 1, format, args);
    va_end(args);
    // _vsnprintf adds no terminator when the text fills the space it was given, so the last byte
    // is set here.
    buffer[size - 1] = '\0';
}

void Panic(const char* text)
{
    if (!BeginFatal())
        return;
    if (!text)
        text = "";
    WriteFatalBugLog("PANIC: ");
    WriteFatalBugLog(text);
    WriteFatalBugLog("\n");
    WriteFatalUserLog("===== PANIC ================================================");
    WriteFatalUserLog(text);
    ShowFatalMessage("Fatal error", text);
    abort();
}

void PanicOutOfMemory()
{
    Panic("Out of memory!");
    // Reached only when Panic returned early because a report was already under way; this keeps
    // the noreturn promise.
    abort();
}

void FailAssertion(const char* file, int line, const char* cond)
{
    if (!BeginFatal())
        return;
    // On the stack to avoid the heap; a long condition is cut at 2047 characters.
    char buffer[2048];
    FormatBounded(buffer, sizeof(buffer), "Assertion failed in %s, line %d\n%s\n", file, line, cond);
    if (assertFailedHook)
        assertFailedHook(buffer);
    WriteFatalBugLog("ASSERT FAILED: ");
    WriteFatalBugLog(buffer);
    WriteFatalBugLog("\n");
    WriteFatalUserLog("===== ASSERT FAILED ================================================");
    WriteFatalUserLog(buffer);
    ShowFatalMessage("Fatal error", buffer);
    abort();
}

bool IsPanicking()
{
    return panicFlag != 0;
}

void SetAssertFailedHook(void (*hook)(const char* text))
{
    assertFailedHook = hook;
}

void SetFatalMessageHook(void (*hook)(const char* title, const char* text))
{
    fatalMessageHook = hook;
}

void ShowFatalMessage(const char* title, const char* text)
{
    // An installed hook replaces the standard error output rather than adding to it.
    if (fatalMessageHook) {
        fatalMessageHook(title, text);
        return;
    }
    WriteStdErr(text);
    WriteStdErr("\n");
}

void SetBugLogWriter(void (*writer)(const char* text))
{
    bugLogWriter = writer;
}

void SetUserLogWriter(void (*writer)(int indent, const char* text))
{
    userLogWriter = writer;
}

}
