// Loading uxtheme.dll. The names are in the order of the table's pointers, which the slot list
// follows.
#include "ThemeFunctions.h"
#include "Theme.h"

#include "services/SystemInfo.h"

#include <cstdlib>

namespace Jov {

namespace {

const char* const themeFunctionNames[] = {
    "OpenThemeData", "CloseThemeData", "DrawThemeBackground", "GetThemePartSize", "GetThemeColor",
    "GetThemeInt", "GetThemeBool", "GetThemeBackgroundContentRect", "IsThemePartDefined",
    "GetThemeDocumentationProperty", "GetCurrentThemeName", nullptr,
};

template <class F>
void** Slot(F& pointer)
{
    return reinterpret_cast<void**>(&pointer);
}

// Chooses which of the two tables GetThemeFunctions hands out; the loaded one keeps its module and
// pointers while this is on.
bool functionsMissing;

ThemeFunctions& LoadedTable()
{
    static ThemeFunctions functions = {};
    return functions;
}

// Zero pointers, no module, already tried: what a failed load leaves.
ThemeFunctions& MissingTable()
{
    static ThemeFunctions functions = [] {
        ThemeFunctions f = {};
        f.tried = 1;
        return f;
    }();
    return functions;
}

}

ThemeFunctions& GetThemeFunctions()
{
    if (functionsMissing)
        return MissingTable();
    ThemeFunctions& f = LoadedTable();
    LoadThemeFunctions(f);
    return f;
}

bool LoadThemeFunctions(ThemeFunctions& f)
{
    if (!f.tried) {
        // Set before the load, so that a failure is remembered too and the DLL is not searched for
        // again until UnloadThemeFunctions clears it.
        f.tried = 1;
        void** const slots[] = {
            Slot(f.OpenThemeData), Slot(f.CloseThemeData), Slot(f.DrawThemeBackground), Slot(f.GetThemePartSize),
            Slot(f.GetThemeColor), Slot(f.GetThemeInt), Slot(f.GetThemeBool), Slot(f.GetThemeBackgroundContentRect),
            Slot(f.IsThemePartDefined), Slot(f.GetThemeDocumentationProperty), Slot(f.GetCurrentThemeName),
        };
        // Compares counts only, 11 slots against 12 names less the closing nullptr; two entries
        // swapped in one list would still compile and put a function behind the wrong signature.
        static_assert(sizeof(slots) / sizeof(slots[0]) == sizeof(themeFunctionNames) / sizeof(char*) - 1,
                      "one slot per name");
        f.module = LoadLibraryFromList(f.dllName, themeFunctionNames, slots);
    }
    return f.module != nullptr;
}

void LoadThemeFunctionsOrExit()
{
    if (!LoadThemeFunctions(GetThemeFunctions()))
        exit(1);
}

void UnloadThemeFunctions()
{
    // Taken directly, not through GetThemeFunctions, which could load the DLL just to free it, or
    // would give the missing table while the test switch is on.
    ThemeFunctions& f = LoadedTable();
    if (f.module)
        UnloadLibrary(f.module);
    f.module = nullptr;
    f.tried = 0;
    // The handles came from the module just freed.
    ResetThemeHandles();
}

ThemeEnumValueFunction GetThemeEnumValueFunction()
{
    HMODULE module = GetThemeFunctions().module;
    if (!module)
        return nullptr;
    void* function = reinterpret_cast<void*>(GetProcAddress(module, "GetThemeEnumValue"));
    return reinterpret_cast<ThemeEnumValueFunction>(function);
}

void SetThemeFunctionsMissing(bool missing)
{
    functionsMissing = missing;
    // ThemeHandle returns a cached handle without looking at the module, so one kept from before
    // would reach callers while the table's pointers are null.
    ResetThemeHandles();
}

}
