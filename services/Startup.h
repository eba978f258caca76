// The process's start-up and exit services: the common start-up step (translation files next to the
// executable, the "--export-tr" option), the main-running flag, the exit code and module handle.
//
// The GUI entry point calls, in this order: its own window set-up; CommandLineArgs() =
// SplitCommandLine(FromSystemCodePage(its command line)); InitEnvironment() (which ends with
// CommonStartup); the application's main function; the closing of the remaining top-level windows;
// UserLog("---------- About to delete this log..."); CloseUserLog(); its own window tear-down;
// MarkAppExit(); and it returns ExitCode(). A program without windows calls AppInit instead.
#pragma once

#include "foundation/String.h"

#include <windows.h>

namespace Jov {

// Loads every "*.tr" file next to the executable and serves "--export-tr" (which writes the
// translation file next to the executable and ends the process with code 0); then sets the
// main-running flag.
void CommonStartup();
// The entry of a program without windows: English-US, the arguments argv[1] ... (widened through
// the default charset) appended to CommandLineArgs, then InitEnvironment.
void AppInit(int argc, char** argv);

// True from the end of CommonStartup until MarkAppExit.
bool IsMainRunning();
void MarkAppExit();
// What the entry point returns; 0 unless SetProcessExitCode changed it.
int  ExitCode();
void SetProcessExitCode(int code);

// The executable's module handle, asked for once.
HINSTANCE GetAppModuleHandle();
void      SetAppModuleHandle(HINSTANCE instance);

// The executable's file name without folder and extension.
String ExeTitle();
// The system folder in the default charset; the empty String when the system does not give it.
String GetSystemFolder();

}
