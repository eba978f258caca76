// A program with nothing but a dialog and a range-checked number field holding a value outside its
// range, started by the widget tests as a child: accepting the dialog must show the framework's
// prompt, not the system's message box. A system timer (it runs in either modal loop) looks for both
// kinds of box, closes the one it finds, and the program writes what it saw to the file its first
// argument names.
#include "widgetcore/GuiMain.h"
#include "widgetcore/TopWindow.h"
#include "widgets/EditValue.h"
#include "widgets/Prompt.h"

#include "services/CommandLine.h"
#include "services/FileSystem.h"

using namespace Jov;

namespace {

String seen = "no box";

BOOL CALLBACK CloseSystemBox(HWND hwnd, LPARAM)
{
    char name[16] = {};
    GetClassNameA(hwnd, name, sizeof(name));
    if (strcmp(name, "#32770") != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    seen = "system box";
    PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    for (Ctrl* c : Ctrl::GetTopWindows())
        if (auto* p = dynamic_cast<PromptDlgWnd__*>(c))
            if (p->IsOpen()) {
                seen = "framework prompt";
                p->Break(1);
                return;
            }
    EnumThreadWindows(GetCurrentThreadId(), CloseSystemBox, 0);
}

}

void GuiAppMain()
{
    TopWindow dialog;
    EditMinMax<int, ConvertInt> number(1, 10);
    number.SetRect(10, 10, 100, 24);
    dialog.AddChild(&number);
    dialog.SetRect(100, 100, 200, 80);
    number.SetText(WString("11"));
    dialog.OpenMain();
    UINT_PTR timer = SetTimer(nullptr, 0, 300, LookForBoxes);
    bool accepted = dialog.Accept();
    KillTimer(nullptr, timer);
    String report = seen + (accepted ? ", accepted" : ", refused");
    if (CommandLineArgs().GetCount())
        SaveFileText(CommandLineArgs()[0].ToNarrow().Begin(), report);
}
