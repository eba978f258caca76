// Bringing the window layer up before the application's main function runs: the fatal-message box,
// the window classes, the utility window with its wake-up timer, the window map, the look, OLE and
// the layout zoom, in that order.
#include "Win32Layer.h"
#include "Win32Startup.h"
#include "TimerList.h"

#include "foundation/Panic.h"
#include "services/Startup.h"
#include "services/Translate.h"

#include <ole2.h>

namespace Jov {

// The names of keys in the languages the framework knows; registered before WinMain.
static const bool keyNamesRegistered = (RegisterKeyNameTranslations(), true);

static DWORD guiThreadId;
static bool  wholeWindowBuffering;

DWORD GuiThreadId()
{
    return guiThreadId;
}

bool IsWholeWindowBuffering()
{
    return wholeWindowBuffering;
}

void SetWholeWindowBuffering(bool on)
{
    wholeWindowBuffering = on;
}

void FatalMessageBox(const char* caption, const char* text)
{
    MessageBoxA(GetActiveWindow(), text, caption, MB_ICONERROR);
}

// Results are not checked: what fails to register or open only makes its windows fail later.
void Ctrl::InitWin32(HINSTANCE instance)
{
    SetFatalMessageHook(FatalMessageBox);
    guiThreadId = GetCurrentThreadId();
    SetAppModuleHandle(instance);
    RegisterFrameworkClasses(instance);
    RegisterUtilityClass(instance);
    TimerList();
    CreateUtilityWindow(instance);
    SetWin32Timer(10);
    WindowMap();
    ReapplyLook();
    OleInitialize(nullptr);
    EnsureLayoutZoom();
    if (IsWindows7OrLater())
        SetWholeWindowBuffering(true);
}

}
