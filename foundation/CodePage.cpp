// The code-page bridges: the only callers of MultiByteToWideChar and WideCharToMultiByte.
#include "CodePage.h"

#include "Charset.h"
#include "StringBuilder.h"

#include <windows.h>

namespace Jov {

String ToSystemCodePage(const String& s)
{
    WString w = ToUnicode(s, CHARSET_DEFAULT);
    int n = w.GetLength();
    StringBuilder b(5 * n);
    int written = WideCharToMultiByte(CP_ACP, 0, w.Begin(), n, b.Begin(), 5 * n, nullptr, nullptr);
    // Empty text ends here as well, since the call fails on a zero length; returning s is then
    // still right.
    if (written <= 0)
        return s;
    return String(b.Begin(), written);
}

String FromCodePage(const String& s, int codepage)
{
    int n = s.GetLength();
    WStringBuilder b(n);
    int converted = MultiByteToWideChar(codepage, MB_PRECOMPOSED, s.Begin(), n, b.Begin(), n);
    // The call also fails when the wide form needs more than n units.
    if (converted <= 0)
        return s;
    // Cut to the converted count, which is below n when a double-byte character turns two bytes
    // into one unit.
    return WString(b.Begin(), converted).ToNarrow();
}

String FromSystemCodePage(const String& s)
{
    return FromCodePage(s, CP_ACP);
}

String FromOemCodePage(const String& s)
{
    return FromCodePage(s, CP_OEMCP);
}

WString ToSystemWide(const char* s)
{
    return String(s).ToWide();
}

String FromSystemWide(const wchar* s)
{
    if (!s)
        return String();
    return WString(s).ToNarrow();
}

}
