// The type-name registry, a function-local static built on first use.
#include "TypeNames.h"

#include "HashIndex.h"

#include <cstring>

namespace Jov {

// Built on the first call, so static initialisers in other source files can already register
// names.
static HashIndex<String>& TypeNames()
{
    static HashIndex<String> names;
    return names;
}

int RegisterTypeName(const char* name)
{
    return TypeNames().FindOrAdd(String(name));
}

String CleanTypeName(const char* name)
{
    int n = SafeStrLen(name);
    // The length test comes first, so memcmp never reads past a short name.
    if (n > 6 && memcmp(name, "class ", 6) == 0)
        return String(name + 6, n - 6);
    if (n > 7 && memcmp(name, "struct ", 7) == 0)
        return String(name + 7, n - 7);
    return String(name, n);
}

}
