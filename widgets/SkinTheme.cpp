/*
 * Holds the table of theme functions in use and the flag that forces one skin branch. The current
 * pointer is never null, as null is replaced by the running table.
 */
#include "widgets/SkinTheme.h"

#include "draw/Theme.h"

namespace Jov {

namespace {

Image RunningElementImage(int widget, int part, int state, Color paper, Size size)
{
    return RenderThemeElement(widget, part, state, paper, size);
}

String RunningThemeName()
{
    return ThemeDocumentationProperty(L"ThemeName");
}

// Entries are matched by position to the fields of SkinThemeReader. ThemeInt and ThemeBool fill
// fields of the same type, so swapping them would still compile.
const SkinThemeReader running = {
    ThemeClassAvailable, RunningElementImage, ThemeInt, ThemeBool, ThemeColor, RunningThemeName,
};

const SkinThemeReader* current = &running;
bool aeroForced = false;

} // namespace

const SkinThemeReader& RunningThemeReader()
{
    return running;
}

const SkinThemeReader& GetSkinThemeReader()
{
    return *current;
}

void SetSkinThemeReader(const SkinThemeReader* reader)
{
    current = reader ? reader : &running;
}

void SetSkinAeroForced(bool on)
{
    aeroForced = on;
}

bool IsSkinAeroForced()
{
    return aeroForced;
}

}
