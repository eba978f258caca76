// The run-time binding to uxtheme.dll, the Windows visual-style API: eleven functions looked up by
// name, all or none, so that the program starts on systems without visual styles. Callers test the
// module handle before using a pointer. Unlike an import library binding, a missing DLL or function
// only leaves the handle null, and every theme query then fails softly.
#pragma once

#include "foundation/String.h"

#include <windows.h>
#include <uxtheme.h>

namespace Jov {

struct ThemeFunctions {
    HTHEME  (WINAPI* OpenThemeData)(HWND hwnd, LPCWSTR class_list);
    HRESULT (WINAPI* CloseThemeData)(HTHEME theme);
    HRESULT (WINAPI* DrawThemeBackground)(HTHEME theme, HDC hdc, int part, int state, const RECT* rect,
                                          const RECT* clip);
    // size_kind: 0 minimum, 1 true size, 2 the size drawn into rect.
    HRESULT (WINAPI* GetThemePartSize)(HTHEME theme, HDC hdc, int part, int state, RECT* rect, int size_kind,
                                       SIZE* size);
    HRESULT (WINAPI* GetThemeColor)(HTHEME theme, int part, int state, int prop, COLORREF* color);
    HRESULT (WINAPI* GetThemeInt)(HTHEME theme, int part, int state, int prop, int* value);
    HRESULT (WINAPI* GetThemeBool)(HTHEME theme, int part, int state, int prop, BOOL* value);
    HRESULT (WINAPI* GetThemeBackgroundContentRect)(HTHEME theme, HDC hdc, int part, int state,
                                                    const RECT* bounds, RECT* content);
    BOOL    (WINAPI* IsThemePartDefined)(HTHEME theme, int part, int state);
    HRESULT (WINAPI* GetThemeDocumentationProperty)(LPCWSTR theme_name, LPCWSTR property, LPWSTR value,
                                                    int value_chars);
    HRESULT (WINAPI* GetCurrentThemeName)(LPWSTR file, int file_chars, LPWSTR color, int color_chars,
                                          LPWSTR size, int size_chars);

    String  dllName = "uxtheme.dll";
    HMODULE module = nullptr;   // null until loaded, and when the load failed
    byte    tried = 0;
};

// The table after LoadThemeFunctions, whether or not the load succeeded.
ThemeFunctions& GetThemeFunctions();
// The first call on a table loads the DLL and all eleven functions; later calls only answer whether
// the module handle is set.
bool LoadThemeFunctions(ThemeFunctions& f);
// Ends the process with exit code 1 when the functions do not load.
void LoadThemeFunctionsOrExit();
// Frees the module and allows another load; the theme handles opened through it are forgotten.
void UnloadThemeFunctions();

// uxtheme's GetThemeEnumValue, looked up apart from the eleven (only the part images ask it, and a
// system without it still has the rest); null without the module or the function.
typedef HRESULT (WINAPI* ThemeEnumValueFunction)(HTHEME theme, int part, int state, int prop, int* value);
ThemeEnumValueFunction GetThemeEnumValueFunction();

// A test switch: while on, GetThemeFunctions gives a table that failed to load, so every theme query
// takes the path of a system without visual styles. Each change forgets the theme handles and the
// element caches.
void SetThemeFunctionsMissing(bool missing);

}
