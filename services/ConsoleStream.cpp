// The standard output and error streams and the line reader of standard input.
#include "MemStream.h"

#include "foundation/StringBuilder.h"

#include <cstdio>
#include <windows.h>

namespace Jov {

namespace {

// Passes output bytes straight to the process's standard handles, one unbuffered WriteFile call
// per byte, and collects standard input into lines through the C runtime.
void WriteHandleByte(HANDLE h, byte c)
{
    DWORD written;
    WriteFile(h, &c, 1, &written, nullptr);
}

}

void CoutStream::PutByteSlow(int c)
{
    static HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
    // A CR is dropped and an LF sends CR LF, so "a\n" and "a\r\n" both come out as "a\r\n".
    if (c == '\r')
        return;
    if (c == '\n')
        WriteHandleByte(h, '\r');
    WriteHandleByte(h, byte(c));
}

void CerrStream::PutByteSlow(int c)
{
    static HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    WriteHandleByte(h, byte(c));
}

Stream& Cout()
{
    static CoutStream out;
    return out;
}

Stream& Cerr()
{
    static CerrStream err;
    return err;
}

String ReadStdIn()
{
    StringBuilder line;
    bool any = false;
    for (;;) {
        int c = getchar();
        if (c == EOF)
            break;
        any = true;
        if (c == '\n')
            break;
        line.Append(c);
    }
    // Only an end of input before any character gives the void String; a last line without LF is
    // still returned.
    if (!any)
        return String::GetVoid();
    return String(line);
}

}
