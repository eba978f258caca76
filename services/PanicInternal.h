// Shared by the fatal paths (Panic, failed assertions, the crash filter): log writers and bounded
// formatting that use no heap.
#pragma once

#include <cstddef>

namespace Jov {

// Each writes through the writer installed in Panic.h, or nothing when none is set.
void WriteFatalBugLog(const char* text);
void WriteFatalUserLog(const char* text);

// The logs' own writers, the default ones (LogFiles.cpp). Naming them here, and not installing them
// from a static initializer of the logs, links the logs into every program that can panic.
void WriteBugLogText(const char* text);
void WriteUserLogLine(int indent, const char* text);

// msvcrt's formatter into buffer of size bytes (size > 0), cut to fit and always terminated.
void FormatBounded(char* buffer, size_t size, const char* format, ...);

}
