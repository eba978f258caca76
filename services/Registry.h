// Integer and text values of Windows registry keys, and removal of whole key trees. A key is named by
// a root handle (HKEY_CURRENT_USER and the like) and a subkey path under it. Reads give the int Null or
// the void String when the key or value is missing, so a missing text differs from an empty one.
#pragma once

#include "foundation/String.h"

#include <windows.h>

namespace Jov {

// The 32-bit value (a shorter value is zero-extended); the int Null when the key or value is missing
// or the value is longer than 4 bytes. The value's type is not looked at.
int    ReadRegistryInt(const char* value, const char* subkey, HKEY root);
bool   WriteRegistryInt(int data, const char* value, const char* subkey, HKEY root);

// The value's bytes; the terminating zero of a text value is dropped, an expandable text is not
// expanded. The void String when the key or value is missing.
String ReadRegistryString(const char* value, const char* subkey, HKEY root);
bool   WriteRegistryString(const String& data, const char* value, const char* subkey, HKEY root);
bool   WriteRegistryExpandString(const String& data, const char* value, const char* subkey, HKEY root);

// Removes the key and every key below it; nothing when the key cannot be opened or subkey is empty
// (which would name the root itself).
void   DeleteRegistryKeyTree(const String& subkey, HKEY root);

}
