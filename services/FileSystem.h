// Files and folders by path: tests, sizes and times, copying, moving and removing, making and removing
// folder trees, a search along a list of folders, and a whole file read or written as a String.
// Unlike std::filesystem nothing throws: a failure is false, -1, the empty or void String, or a Null
// Time, and the system's error code is not kept.
#pragma once

#include "services/Date.h"
#include "services/Path.h"

#include <windows.h>

namespace Jov {

// A search for the path finds an entry that is not a folder (a mask is searched as such).
bool   IsExistingFile(const char* path);
// A drive root ("C:\") the system knows, or a search for the path finds a folder.
bool   IsExistingFolder(const char* path);
// The length of the entry a search finds; -1 when none.
int64  FileLength(const char* path);

bool   RemoveFile(const char* path);
// An existing target is overwritten.
bool   CopyFileTo(const char* source, const char* target);
bool   MoveFileTo(const char* source, const char* target);
bool   MakeFolder(const char* path);
// The folder must be empty.
bool   RemoveFolder(const char* path);
// Makes every missing folder of the path, the shortest first; a drive root is never made.
bool   MakeFolderPath(const String& path);
// MakeFolderPath of the file's folder.
bool   MakeFileFolder(const String& file);
// Removes the folder with everything in it. A junction or symbolic link inside the tree is removed
// as a link (or left, when the system will not remove it) and never entered, so nothing outside the
// tree is touched; the empty path is refused. False when anything stayed behind.
bool   RemoveFolderTree(const char* path);

// The last-write time in local time; Null when the file does not open or the time cannot be read.
Time   GetFileWriteTime(const char* path);
// Sets only the last-write time; false when the file does not open or the time is refused.
bool   SetFileWriteTime(const char* path, FILETIME time);
bool   SetFileWriteTime(const char* path, Time time);
// -1, 0 or 1.
int    CompareFileTimes(const FILETIME& a, const FILETIME& b);

// The whole file; the void String when it does not open or a read fails.
String LoadFileText(const char* path);
// Creates (or truncates) the file and writes data; false when it does not open or a write fails.
bool   SaveFileText(const char* path, const String& data);

// An absolute file as it is; else the file in the current folder (when current is true) or in the
// first of the ';'-separated folders that has it, as a canonical path; the empty String when none has
// it. A null current_folder stands for the current folder.
String SearchFileOnPath(const char* file, const char* folders, bool current = true,
                        const char* current_folder = nullptr);

}
