// The type registries. The type-name registry hands out a small running number per type name, in
// order of first use, for the types that have no fixed Value type number (StaticTypeIndex,
// RawTypeNumber); those numbers are valid only within one run. The Value type registry (declared with
// Value, kept in TypeRegistry.cpp) maps a fixed type number to the factory that loads such a value.
#pragma once

#include "foundation/String.h"

namespace Jov {

// The position of name in the registry (from 0), appending it when missing; null reads as "".
int RegisterTypeName(const char* name);
// name without a leading "class " (when longer than 6 characters) or "struct " (when longer than 7).
String CleanTypeName(const char* name);

template <class T> int StaticTypeIndex();   // foundation/Holders.h

// The Value type number of a type without a fixed one: its type-name index + 0x8000000.
template <class T>
dword RawTypeNumber()
{
    return dword(StaticTypeIndex<T>()) + 0x8000000;
}

}

#include "foundation/Holders.h"
