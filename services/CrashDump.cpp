#include "CrashDump.h"

#include "foundation/PanicInternal.h"

#include <windows.h>
#include <cstring>

namespace Jov {

// Static storage only: the filter runs after a fault, when the heap may be damaged.
static char crashFileName[640];        // a set name keeps 511 characters; a built one needs more room
static char crashSuffix[20];           // empty, or "." and up to 18 characters
static bool crashFilterInstalled;
static LPTOP_LEVEL_EXCEPTION_FILTER previousFilter;

const int maxSetNameLength = 511;
const int maxExePathLength = 512;
const int maxSuffixInfoLength = 18;

void InstallCrashDump(const char* info)
{
    crashSuffix[0] = '\0';
    if (info && *info) {
        crashSuffix[0] = '.';
        strncpy(crashSuffix + 1, info, maxSuffixInfoLength);
        crashSuffix[1 + maxSuffixInfoLength] = '\0';
    }
    // A flag, not the saved filter, marks the installation: the saved filter is null when there was
    // none, and installing again would then chain CrashFilter to itself.
    if (crashFilterInstalled)
        return;
    crashFilterInstalled = true;
    previousFilter = SetUnhandledExceptionFilter(CrashFilter);
}

void SetCrashFileName(const char* name)
{
    crashFileName[0] = '\0';
    if (name)
        strncat(crashFileName, name, maxSetNameLength);
}

const char* GetCrashFileName()
{
    return crashFileName;
}

void WriteInt32(void* file, const void* value)
{
    DWORD written;
    WriteFile(file, value, 4, &written, nullptr);
}

static void WriteBytes(HANDLE file, const void* data, size_t size)
{
    DWORD written;
    WriteFile(file, data, (DWORD)size, &written, nullptr);
}

static void BuildCrashFileName(const SYSTEMTIME& t)
{
    // Room for the longest path kept and its terminator; a longer path is cut to 512 characters.
    char exe[maxExePathLength + 1];
    DWORD length = GetModuleFileNameA(nullptr, exe, sizeof(exe));
    exe[length < (DWORD)maxExePathLength ? length : maxExePathLength] = '\0';
    FormatBounded(crashFileName, sizeof(crashFileName), "%s.%d-%02d-%02d-%02d-%02d-%02d%s.crash", exe,
                  t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, crashSuffix);
}

// GCC takes the segment-relative read inside NtCurrentTeb for an access to an empty array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
static __attribute__((noinline)) const NT_TIB* CurrentThreadTib()
{
    return (const NT_TIB*)NtCurrentTeb();
}
#pragma GCC diagnostic pop

// The faulting thread's stack from its stack pointer up to the stack's upper end; nothing when the
// pointer lies outside this thread's stack.
static void WriteStack(HANDLE file, const CONTEXT* context)
{
    if (!context)
        return;
#if defined(_WIN64)
    uintptr_t sp = (uintptr_t)context->Rsp;
#else
    uintptr_t sp = (uintptr_t)context->Esp;
#endif
    const NT_TIB* tib = CurrentThreadTib();
    uintptr_t base = (uintptr_t)tib->StackBase;
    uintptr_t limit = (uintptr_t)tib->StackLimit;
    if (sp < limit || sp >= base)
        return;
    WriteBytes(file, (const void*)sp, base - sp);
}

// Fields: version 1, code, address, parameter count, parameters, stack. The address and the
// parameters are pointer-sized (4 bytes on 32-bit Windows, 8 on 64-bit).
static void WriteCrashFile(const EXCEPTION_POINTERS* info)
{
    HANDLE file = CreateFileA(crashFileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    DWORD version = 1;
    WriteInt32(file, &version);
    WriteInt32(file, &record->ExceptionCode);
    WriteBytes(file, &record->ExceptionAddress, sizeof(record->ExceptionAddress));
    DWORD count = record->NumberParameters;
    if (count > EXCEPTION_MAXIMUM_PARAMETERS)
        count = EXCEPTION_MAXIMUM_PARAMETERS;
    WriteInt32(file, &count);
    WriteBytes(file, record->ExceptionInformation, count * sizeof(record->ExceptionInformation[0]));
    WriteStack(file, info->ContextRecord);
    CloseHandle(file);
}

long __stdcall CrashFilter(_EXCEPTION_POINTERS* info)
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    if (!crashFileName[0])
        BuildCrashFileName(t);
    if (info && info->ExceptionRecord) {
        WriteCrashFile(info);
        char text[256];
        FormatBounded(text, sizeof(text), "CRASH: %d-%02d-%02d %02d:%02d:%02d code: 0x%X  address: 0x%p",
                      t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond,
                      (unsigned)info->ExceptionRecord->ExceptionCode, info->ExceptionRecord->ExceptionAddress);
        WriteFatalUserLog("============ CRASH ================================================");
        WriteFatalUserLog(text);
        WriteFatalBugLog(text);
        WriteFatalBugLog("\r\n");
    }
    return previousFilter ? previousFilter(info) : EXCEPTION_CONTINUE_SEARCH;
}

}
