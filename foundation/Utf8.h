// UTF-8 between 8-bit and 16-bit text, without loss: bytes that are not UTF-8 decode to the raw-byte
// escapes U+EE00 + byte, which encode back to the same byte, so ToUtf8(FromUtf8(x)) == x for any
// bytes. Unlike a strict converter nothing is rejected or replaced; 16-bit units are encoded one by
// one (surrogates are not paired and 4-byte sequences decode to four escapes).
#pragma once

#include "WString.h"

namespace Jov {

String ToUtf8(const wchar* s, int n);
String ToUtf8(const wchar* s);
String ToUtf8(const WString& s);
String ToUtf8(int code);   // one 16-bit unit

WString FromUtf8(const char* s, int n);
WString FromUtf8(const char* s);
WString FromUtf8(const String& s);

// The units FromUtf8 produces and the bytes ToUtf8 produces.
int Utf8Length(const char* s, int n);
int Utf8Length(const char* s);
int Utf8ByteCount(const wchar* s, int n);
int Utf8ByteCount(const wchar* s);

// Strict validation: overlong forms, stray continuation bytes and cut sequences fail; surrogates and
// 4-byte sequences up to U+10FFFF pass.
bool IsValidUtf8(const char* s, int n);
bool IsValidUtf8(const String& s);

// Units before the terminating 0; 0 for a null pointer.
int WideLength(const wchar* s);

}
