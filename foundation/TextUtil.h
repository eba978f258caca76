// Small text operations composed by the rest of the system: trimming and collapsing white space,
// doubling '%', turning backslashes into slashes and appending raw bytes to cache keys. The splitting
// and the encodings live in TextSplit.h and TextEncode.h, included here.
#pragma once

#include "StringBuilder.h"
#include "TextEncode.h"
#include "TextSplit.h"

namespace Jov {

// White space here is 9-13 and 32. When nothing is trimmed the result shares the input's storage;
// an all-white text gives the empty text.
String  TrimWhitespace(const String& s);
String  TrimLeadingWhitespace(const String& s);
String  TrimTrailingWhitespace(const String& s);
WString TrimLeadingWhitespace(const WString& s);
WString TrimTrailingWhitespace(const WString& s);
// A C text would convert to either text type; these settle it as 8-bit.
inline String TrimLeadingWhitespace(const char* s)  { return TrimLeadingWhitespace(String(s)); }
inline String TrimTrailingWhitespace(const char* s) { return TrimTrailingWhitespace(String(s)); }

// Every run of bytes 1-32 between other bytes becomes one space; runs at the start and the end go.
// The range form reads nothing outside [begin, end).
String CollapseWhitespace(const char* s);
String CollapseWhitespace(const char* begin, const char* end);

// Every '%' doubled, so that the text prints literally as a format text.
String EscapePercent(const char* s);
// Every backslash replaced by '/'.
String ToForwardSlashes(const char* s);

// The bytes of a 4- or 8-byte value as they lie in memory (little-endian).
template <class T>
void AppendRawBytes(StringBuilder& b, const T& value)
{
    static_assert(sizeof(T) == 4 || sizeof(T) == 8, "raw bytes of 4- and 8-byte values only");
    b.Append(reinterpret_cast<const char*>(&value), int(sizeof(T)));
}

template <class T>
void AppendRawBytes(String& s, const T& value)
{
    static_assert(sizeof(T) == 4 || sizeof(T) == 8, "raw bytes of 4- and 8-byte values only");
    s.Append(reinterpret_cast<const char*>(&value), int(sizeof(T)));
}

}
