// Reading a "files" block: a DROPFILES record {offset of the names, point, non-client flag, wide
// flag} and a list of zero-terminated names ending at an empty one. The block comes from another
// program: the offset must lie inside it, a name that runs to the end of the block ends there, and
// the last byte of wide names of an odd length is dropped.
#include "Clip.h"

#include "foundation/Charset8.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>

namespace Jov {

static_assert(sizeof(DROPFILES) == 20, "the record before the names is 20 bytes");

namespace {

String NarrowName(const byte* p, int n)
{
    return String(reinterpret_cast<const char*>(p), n);
}

// Units are read byte by byte: the names need not start at an even offset.
String WideName(const byte* p, int units)
{
    return RawBytesToWide(NarrowName(p, 2 * units)).ToNarrow();
}

}

Vector<String> ReadDropFiles(const String& block)
{
    Vector<String> names;
    // The 20-byte record and at least one terminator.
    if (block.GetLength() < 22)
        return names;
    DROPFILES header;
    memcpy(&header, block.Begin(), sizeof(header));
    if (header.pFiles >= DWORD(block.GetLength()))
        return names;
    const byte* p = reinterpret_cast<const byte*>(block.Begin()) + header.pFiles;
    int left = block.GetLength() - int(header.pFiles);
    int unit = header.fWide ? 2 : 1;
    left -= left % unit;
    while (left > 0) {
        int n = 0;
        while (n < left && memcmp(p + n, "\0\0", size_t(unit)) != 0)
            n += unit;
        if (n == 0)
            break;
        names.Add(header.fWide ? WideName(p, n / 2) : NarrowName(p, n));
        n += unit;
        p += n;
        left -= n;
    }
    return names;
}

}
