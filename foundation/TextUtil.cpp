// White space trimming and collapsing, percent escaping and slash conversion.
#include "TextUtil.h"

#include <cstring>

namespace Jov {

static bool IsTrimmedSpace(int c)
{
    // Bytes above 127 arrive negative where char is signed and are kept as text.
    return (c >= 9 && c <= 13) || c == 32;
}

template <class S>
static S TrimLeading(const S& s)
{
    auto* b = s.Begin();
    auto* e = s.End();
    auto* p = b;
    while (p < e && IsTrimmedSpace(*p))
        p++;
    // With nothing to cut, s itself is returned instead of a new text built from the range.
    return p == b ? s : S(p, e);
}

template <class S>
static S TrimTrailing(const S& s)
{
    auto* b = s.Begin();
    auto* e = s.End();
    while (e > b && IsTrimmedSpace(e[-1]))
        e--;
    return e == s.End() ? s : S(b, e);
}

String TrimLeadingWhitespace(const String& s)    { return TrimLeading(s); }
String TrimTrailingWhitespace(const String& s)   { return TrimTrailing(s); }
WString TrimLeadingWhitespace(const WString& s)  { return TrimLeading(s); }
WString TrimTrailingWhitespace(const WString& s) { return TrimTrailing(s); }

String TrimWhitespace(const String& s)
{
    // The trailing end goes first, so an all-white text is already empty when the leading end is
    // looked at.
    return TrimLeadingWhitespace(TrimTrailingWhitespace(s));
}

static bool IsCollapsedSpace(byte c)
{
    // Wider than the trimming test, as it takes in the other control bytes; 0 is excluded, so a
    // zero byte inside a range is kept.
    return c >= 1 && c <= 32;
}

String CollapseWhitespace(const char* begin, const char* end)
{
    StringBuilder b;
    const char* p = begin;
    while (p < end && IsCollapsedSpace(*p))
        p++;
    while (p < end) {
        if (!IsCollapsedSpace(*p)) {
            b.Append(*p++);
            continue;
        }
        while (p < end && IsCollapsedSpace(*p))
            p++;
        // The space is written only when another byte follows, which drops a run at the end: " a
        // \t b " gives "a b".
        if (p < end)
            b.Append(' ');
    }
    return String(b);
}

String CollapseWhitespace(const char* s)
{
    if (!s)
        return String();
    return CollapseWhitespace(s, s + strlen(s));
}

String EscapePercent(const char* s)
{
    StringBuilder b;
    if (s)
        for (; *s; s++) {
            // The extra sign precedes the normal copy, so "50%" becomes "50%%".
            if (*s == '%')
                b.Append('%');
            b.Append(*s);
        }
    return String(b);
}

String ToForwardSlashes(const char* s)
{
    StringBuilder b;
    if (s)
        for (; *s; s++)
            b.Append(*s == '\\' ? '/' : *s);
    return String(b);
}

}
