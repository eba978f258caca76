// Shared by the path and file-system services: the choice between the wide Kernel32 function (NT
// family, names in any charset survive) and its ANSI twin, and the conversions on both roads.
#pragma once

#include "foundation/CodePage.h"
#include "foundation/Holders.h"
#include "services/SystemInfo.h"

namespace Jov {

// The wide function of the run-time table on the NT family; null elsewhere or when the table lacks
// it, and the caller then takes the ANSI road.
template <class F>
F WideFunction(F Kernel32WidePointers::*member)
{
    if (!IsWindowsNT())
        return nullptr;
    return Kernel32WideFunctions().*member;
}

inline String AnsiPath(const char* path)
{
    return ToSystemCodePage(String(path));
}

inline String FromAnsi(const char* text)
{
    return FromSystemCodePage(String(text));
}

// Runs call(buffer, size) with a buffer of 260 characters and, while the call answers that it needs
// more room (a result not below the size offered), again with a larger buffer. The text, or the
// void String when the call fails (answers 0) or keeps asking for more.
template <class C, class Call, class Convert>
String CallWithGrowingBuffer(Call call, Convert convert)
{
    DWORD size = 260;
    for (int attempt = 0; attempt < 4; attempt++) {
        HeapBuffer<C> buffer(int(size) + 1);
        buffer[0] = 0;
        DWORD n = call(buffer.Get(), size);
        if (n == 0)
            return String::GetVoid();
        if (n < size) {
            buffer[int(n)] = 0;
            return convert(buffer.Get());
        }
        if (n > 65536)
            break;
        // GetFullPathName answers the size it needs, GetModuleFileName only the size it was given.
        size = n + 1 > 2 * size ? n + 1 : 2 * size;
    }
    return String::GetVoid();
}

}
