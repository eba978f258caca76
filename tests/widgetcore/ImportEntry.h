// Pointing an entry of this executable's import table elsewhere, so that a test sees or changes what
// the framework's calls of the system get, on their way through the table, without a hook in the
// framework. The framework is linked into the test executable, so its calls go through the same
// entries as the test's own.
#pragma once

#include <windows.h>

namespace JovTest {

// Points an entry of the import table elsewhere; returns what it pointed to.
template <class F>
F* ReplaceImport(F** entry, F* with)
{
    DWORD protection;
    VirtualProtect(entry, sizeof(*entry), PAGE_READWRITE, &protection);
    F* was = *entry;
    *entry = with;
    VirtualProtect(entry, sizeof(*entry), protection, &protection);
    return was;
}

}
