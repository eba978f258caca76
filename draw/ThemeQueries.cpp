// The theme's properties as the host skin reads them: colours, numbers, flags, part presence and the
// current theme's documentation.
#include "Theme.h"

#include "foundation/Charset.h"

namespace Jov {

// Null covers both a class without a theme handle and a property that uxtheme reports as missing;
// a caller cannot tell the two apart.
Color ThemeColor(int widget, int part, int state, int prop)
{
    HTHEME theme = ThemeHandle(widget);
    COLORREF c;
    if (!theme || FAILED(GetThemeFunctions().GetThemeColor(theme, part, state, prop, &c)))
        return Null;
    return Color(GetRValue(c), GetGValue(c), GetBValue(c));
}

int ThemeInt(int widget, int part, int state, int prop)
{
    HTHEME theme = ThemeHandle(widget);
    int v;
    if (!theme || FAILED(GetThemeFunctions().GetThemeInt(theme, part, state, prop, &v)))
        return Null;
    return v;
}

// The answer has three values, FALSE, TRUE and Null, which is why it is an int. Check it for Null
// before using it as a condition.
int ThemeBool(int widget, int part, int state, int prop)
{
    HTHEME theme = ThemeHandle(widget);
    BOOL v;
    if (!theme || FAILED(GetThemeFunctions().GetThemeBool(theme, part, state, prop, &v)))
        return Null;
    return v;
}

bool ThemePartDefined(int widget, int part, int state)
{
    HTHEME theme = ThemeHandle(widget);
    return theme && GetThemeFunctions().IsThemePartDefined(theme, part, state);
}

// Colours that are found are packed without gaps: with count 4 and the second state lacking the
// property, out receives three entries. The result is state0 + count either way, so a caller can
// go on with the next range of states, but it does not tell how many were written.
int ThemeColors(Color* out, int count, int widget, int part, int state0, int prop)
{
    for (int i = 0; i < count; i++) {
        Color c = ThemeColor(widget, part, state0 + i, prop);
        if (!IsNull(c))
            *out++ = c;
    }
    return state0 + count;
}

String ThemeDocumentationProperty(const wchar* name)
{
    ThemeFunctions& f = GetThemeFunctions();
    if (!f.module)
        return String();
    // The theme's file name, fetched first, is the key for the documentation query; color and size
    // are fetched along with it and not used.
    wchar file[512] = {}, color[512] = {}, size[512] = {};
    wchar value[1000] = {};
    if (FAILED(f.GetCurrentThemeName(file, 512, color, 512, size, 512)) ||
        FAILED(f.GetThemeDocumentationProperty(file, name, value, 1000)))
        return String();
    value[999] = 0;
    return FromUnicode(value);
}

}
