// Theme handles per control class and the element caches and part images that depend on them.
#include "Theme.h"
#include "ThemePartImages.h"

namespace Jov {

const char* const ThemeClassNames[THEME_CLASS_COUNT] = {
    "BUTTON", "SPIN", "COMBOBOX", "SCROLLBAR", "WINDOW", "EDIT", "LISTVIEW", "STATUS", "HEADER",
    "PROGRESS", "TAB", "TOOLBAR", "MENU", "REBAR", "TRACKBAR",
};

namespace {

HTHEME themeHandles[THEME_CLASS_COUNT];

}

HTHEME ThemeHandle(int widget)
{
    if (widget < 0 || widget >= THEME_CLASS_COUNT)
        return nullptr;
    HTHEME& handle = themeHandles[widget];
    ThemeFunctions& f = GetThemeFunctions();
    // The wide copy of the name is a temporary that lasts until OpenThemeData returns; the null
    // window ties the handle to no particular control.
    if (!handle && f.module)
        handle = f.OpenThemeData(nullptr, WString(ThemeClassNames[widget]).Begin());
    return handle;
}

void ResetThemeHandles()
{
    // CloseThemeData cannot be called here: UnloadThemeFunctions arrives after freeing the module,
    // when that pointer no longer leads to loaded code.
    for (HTHEME& handle : themeHandles)
        handle = nullptr;
    ThemeElementCaches& caches = GetThemeElementCaches();
    caches.margins.Clear();
    caches.opaque.Clear();
    ForgetThemePartImages();
}

bool ThemeClassAvailable(int widget)
{
    return GetThemeFunctions().module && ThemeHandle(widget);
}

ThemeElementCaches& GetThemeElementCaches()
{
    // Built on first use, so a call made during static initialisation finds it ready.
    static ThemeElementCaches caches;
    return caches;
}

}
