// The message box of the default display-error function: the wide function on the NT family, the
// ANSI one with text in the ANSI code page elsewhere.
#include "DisplayErrorBox.h"

#include "Startup.h"
#include "SystemInfo.h"
#include "foundation/StringBuilder.h"
#include "foundation/WString.h"

#include <windows.h>

namespace Jov {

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
    WString caption = ExeTitle().ToWide();
    if (IsWindowsNT()) {
        MessageBoxW(nullptr, message.Begin(), caption.Begin(), MB_ICONQUESTION | MB_OK);
        return;
    }
    MessageBoxA(nullptr, ToAnsi(message).Begin(), ToAnsi(caption).Begin(), MB_ICONQUESTION | MB_OK);
}

}
