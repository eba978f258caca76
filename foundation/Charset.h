// Charset numbers and the conversions between 8-bit text (which carries no charset of its own) and
// 16-bit text. 0 means the current default charset, 255 UTF-8, 1-88 the standard 8-bit charsets.
// Unlike the platform's code-page conversions nothing fails: undefined bytes and bytes that are not
// UTF-8 travel as the raw-byte escapes U+EE00 + byte, and unmappable characters become a default byte.
#pragma once

#include "Utf8.h"

namespace Jov {

enum {
    CHARSET_DEFAULT = 0,     // resolved to the current default on every call
    CHARSET_TOASCII = 253,   // a destination only: plain ASCII letters
    CHARSET_UTF8    = 255,
};

// The default charset, initially UTF-8.
byte GetDefaultCharset();
void SetDefaultCharset(byte charset);
// The charset with 0 replaced by the current default.
byte ResolveCharset(byte charset);

WString ToUnicode(const char* s, int n, byte charset);
WString ToUnicode(const String& s, byte charset);
// Byte by byte into a buffer of n units; 8-bit charsets only (the caller handles UTF-8).
void ToUnicode(wchar* dst, const char* src, int n, byte charset);

// An unmappable unit becomes defchar (UTF-8 maps every unit, so defchar has no effect there).
String FromUnicode(const wchar* s, int n, byte charset, int defchar = 31);
String FromUnicode(const WString& s, byte charset, int defchar = 31);
// NUL-terminated text in the default charset, unmappable units as 31.
String FromUnicode(const wchar* s);
// Unit by unit into a buffer of n bytes; 8-bit charsets only (the caller handles UTF-8).
void FromUnicode(char* dst, const wchar* src, int n, byte charset, int defchar = 31);

}
