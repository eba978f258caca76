// The type-name registry: a small running number per type name, handed out in order of first use,
// for telling types apart at run time (Any, and the Value type numbers of types without a fixed one).
// Unlike std::type_index the number is a plain int, but it is valid only within one run.
#pragma once

#include "String.h"

#include <typeinfo>

namespace Jov {

// The position of name in the registry (from 0), appending it when missing; null reads as "".
int RegisterTypeName(const char* name);
// name without a leading "class " (when longer than 6 characters) or "struct " (when longer than 7).
String CleanTypeName(const char* name);

// The running number of T in the type-name registry, fetched on the first call and cached.
template <class T>
int StaticTypeIndex()
{
    static int index = -1;
    if (index < 0)
        index = RegisterTypeName(typeid(T).name());
    return index;
}

}
