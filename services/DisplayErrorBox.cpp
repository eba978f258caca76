// The message box of the default display-error function: the wide function on the NT family, the
// ANSI one with text in the ANSI code page elsewhere.
#include "DisplayErrorBox.h"

#include "SystemInfo.h"
#include "foundation/StringBuilder.h"
#include "foundation/WString.h"

#include <windows.h>

namespace Jov {

// The executable's file name without folder and extension.
// FIXME: use ExeTitle of the start-up services once they land.
static WString ExecutableTitle()
{
    wchar path[MAX_PATH + 1];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return WString();
    path[n] = 0;
    const wchar* name = path;
    for (const wchar* p = path; *p; p++)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    const wchar* end = path + n;
    for (const wchar* p = end; p > name; p--)
        if (p[-1] == '.') {
            end = p - 1;
            break;
        }
    return WString(name, int(end - name));
}

static String ToAnsi(const WString& text)
{
    int n = WideCharToMultiByte(CP_ACP, 0, text.Begin(), text.GetLength(), nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return String();
    StringBuilder b(n);
    WideCharToMultiByte(CP_ACP, 0, text.Begin(), text.GetLength(), b.Begin(), n, nullptr, nullptr);
    return String(b);
}

void ShowQuestionBox(const String& text)
{
    WString message = text.ToWide();
    WString caption = ExecutableTitle();
    if (IsWindowsNT()) {
        MessageBoxW(nullptr, message.Begin(), caption.Begin(), MB_ICONQUESTION | MB_OK);
        return;
    }
    MessageBoxA(nullptr, ToAnsi(message).Begin(), ToAnsi(caption).Begin(), MB_ICONQUESTION | MB_OK);
}

}
