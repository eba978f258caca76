// The process entry of GUI programs, in its own object (the JovGuiMain library): a static library
// cannot supply an entry point that the run time's start-up code asks for after the libraries were
// searched. The order of the steps is the one every part of the framework relies on.
#include "GuiMain.h"
#include "Ctrl.h"

#include "foundation/CodePage.h"
#include "services/CommandLine.h"
#include "services/Log.h"
#include "services/Startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    using namespace Jov;
    Ctrl::InitWin32(instance);
    CommandLineArgs() = SplitCommandLine(FromSystemCodePage(String(commandLine)).Begin());
    // "--export-tr" ends the process in here, before any window of the program exists.
    InitEnvironment();
    GuiAppMain();
    Ctrl::CloseTopCtrls();
    UserLog("---------- About to delete this log...");
    CloseUserLog();
    Ctrl::ExitWin32();
    MarkAppExit();
    return ExitCode();
}
