/*
 * Converts whole strings between 8-bit and 16-bit text and holds the default charset that number 0
 * stands for. The length-taking conversions resolve the number first, then send UTF-8 to its own
 * codec and other charsets through the 8-bit buffer forms. The remaining overloads only supply
 * lengths or defaults.
 */
#include "Charset.h"

#include "StringBuilder.h"

namespace Jov {

namespace {

byte defaultCharset = CHARSET_UTF8;

}

byte GetDefaultCharset()
{
    return defaultCharset;
}

void SetDefaultCharset(byte charset)
{
    defaultCharset = charset;
}

byte ResolveCharset(byte charset)
{
    return charset == CHARSET_DEFAULT ? defaultCharset : charset;
}

// The 8-bit buffer forms ToUnicode(wchar*, ...) and FromUnicode(char*, ...) are in Charset8.cpp.

WString ToUnicode(const char* s, int n, byte charset)
{
    charset = ResolveCharset(charset);
    if (charset == CHARSET_UTF8)
        return FromUtf8(s, n);
    // An 8-bit charset gives one unit per byte, so n is already the final length.
    WStringBuilder b(n);
    ToUnicode(b.Begin(), s, n, charset);
    return WString(b);
}

WString ToUnicode(const String& s, byte charset)
{
    return ToUnicode(s.Begin(), s.GetLength(), charset);
}

String FromUnicode(const wchar* s, int n, byte charset, int defchar)
{
    charset = ResolveCharset(charset);
    if (charset == CHARSET_UTF8)
        return ToUtf8(s, n);
    StringBuilder b(n);
    FromUnicode(b.Begin(), s, n, charset, defchar);
    return String(b);
}

String FromUnicode(const WString& s, byte charset, int defchar)
{
    return FromUnicode(s.Begin(), s.GetLength(), charset, defchar);
}

String FromUnicode(const wchar* s)
{
    return FromUnicode(s, WideLength(s), CHARSET_DEFAULT, 31);
}

}
