// Writes a ".crash" file when the process faults: the exception code, address and parameters and the
// faulting thread's stack, for reading after the process is gone. Installed once, as the
// process's unhandled-exception filter, ahead of the filter that was there before.
#pragma once

struct _EXCEPTION_POINTERS;

namespace Jov {

// Sets the suffix put before ".crash" ("." and the first 18 characters of info; none for a null or
// empty info) and installs CrashFilter, once.
void InstallCrashDump(const char* info);
// Names the crash file (at most 511 characters are kept); otherwise the first fault names it after
// the executable and the local time.
void SetCrashFileName(const char* name);
// The crash file name in use; empty until it is set or a fault has built it.
const char* GetCrashFileName();

// The unhandled-exception filter: writes the crash file and the logs, then returns what the
// previous filter returns (0, continue the search, when there was none).
long __stdcall CrashFilter(_EXCEPTION_POINTERS* info);
// Writes the 4 bytes at value to the file with WriteFile.
void WriteInt32(void* file, const void* value);

}
