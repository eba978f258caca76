// Shared by the fatal paths (Panic, failed assertions, the crash filter): log writers and bounded
// formatting that use no heap.
#pragma once

#include <cstddef>

namespace Jov {

// Each writes through the writer installed in Panic.h, or nothing when none is set.
void WriteFatalBugLog(const char* text);
void WriteFatalUserLog(const char* text);

// msvcrt's formatter into buffer of size bytes (size > 0), cut to fit and always terminated.
void FormatBounded(char* buffer, size_t size, const char* format, ...);

}
