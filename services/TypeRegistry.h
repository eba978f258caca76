// The type-name registry: a small running number per type name, handed out in order of first use,
// for the numbering of types that have no fixed Value type number (StaticTypeIndex, RawTypeNumber).
// The numbers depend on the order of first use, so they are valid only within one run.
#pragma once

#include "foundation/String.h"

namespace Jov {

// The position of name in the registry (from 0), appending it when missing; null reads as "".
int RegisterTypeName(const char* name);
// name without a leading "class " (when longer than 6 characters) or "struct " (when longer than 7).
String CleanTypeName(const char* name);

}
