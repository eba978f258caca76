// The one rule of ReadRegistryString that does not need a registry: how much of the bytes read
// becomes the text.
#pragma once

#include <windows.h>

namespace Jov {

// The length of the text made from size bytes of a value of the given type: a text value (REG_SZ,
// REG_EXPAND_SZ) that ends in a zero loses that zero, and only that one; everything else keeps all
// its bytes.
int RegistryStringLength(const char* data, int size, DWORD type);

}
