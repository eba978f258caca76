// Where things are on this machine: the shell's special folders, the user's home folder, the target
// of a shell link file, the user and computer names, the module, current and Windows folders. Every
// text is a String in the default charset; a query that fails gives the empty String.
#pragma once

#include "foundation/String.h"

#include <windows.h>

namespace Jov {

// The folder of a CSIDL number; the empty String for a number the system does not know.
String ShellFolderPath(int csidl);

String DesktopFolder();
String DocumentsFolder();
String MusicFolder();
String VideoFolder();
String TemplatesFolder();
String AppDataFolder();
String ProgramFilesFolder();
String PicturesFolder();
// Through the known-folder call where the system has one (Vista and later).
String DownloadFolder();
// HOMEDRIVE followed directly by HOMEPATH; an unset variable contributes nothing.
String HomeFolder();

// True when the file loads as a shell link; a non-null target then receives the path it points to.
// COM is initialised around the call and left as it was found.
bool   LoadShellLink(const String& link_file, String* target = nullptr);
String ShellLinkTarget(const String& link_file);

String UserName();
String ComputerName();
String ModuleFileName(HMODULE module);
String CurrentFolder();
String WindowsFolder();
// The fixed text "windows".
String PlatformName();

}
