// Bridges between text in the default charset and the Windows code pages (ANSI, OEM or any other)
// that the system services hand to and take from Win32. Unlike the charset conversions these go
// through the platform's tables; a failing platform call gives the input text back unchanged.
#pragma once

#include "String.h"
#include "WString.h"

namespace Jov {

String  ToSystemCodePage(const String& s);
String  FromCodePage(const String& s, int codepage);
String  FromSystemCodePage(const String& s);
String  FromOemCodePage(const String& s);

// Text for the wide Win32 functions and back; a null pointer counts as the empty text.
WString ToSystemWide(const char* s);
String  FromSystemWide(const wchar* s);

}
