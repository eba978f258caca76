// Paths as text: the parts of a path (folder, name, title, extension), separators, joining, the
// canonical and full forms, file-name masks with wildcards, and the few paths the process knows (its
// executable, the temporary folder, the home folder). Unlike std::filesystem::path these work on plain
// 8-bit text in the default charset, accept '/' wherever a path is parsed and write '\' when they build
// one; a null text counts as the empty text.
#pragma once

#include "foundation/String.h"

namespace Jov {

// The character after the last '/', ':' or '\', or path itself when it has none.
const char* FileNameStart(const char* path);
String      FileNamePart(const char* path);
// The text before the file name, its separator included.
String      FileFolder(const char* path);
// "C:\a\b" gives "C:\a", "C:\a" gives "C:\"; a name without folder gives the empty String.
String      ParentFolder(const char* path);
// The last '.' of the file name, or the terminating zero when the name has none.
const char* FindExtension(const char* path);
bool        HasExtension(const char* path);
// The extension with its dot, or the empty String.
String      FileExtension(const char* path);
String      FileTitle(const char* path);
String      ReplaceExtension(const char* path, const char* ext);
String      DefaultExtension(const char* path, const char* ext);

// c when c is '\' or '/', else 0.
int    IsPathSeparator(int c);
// A drive ("C:...") or a network path ("\\..." or "//..."); a single leading separator is not absolute.
bool   IsAbsolutePath(const char* path);
// The text up to end (a null end: up to the zero) with every '/' turned into '\', or back.
String BackslashPath(const char* begin, const char* end);
String BackslashPath(const char* text);
String SystemPath(const char* path);
String ForwardSlashPath(const char* begin, const char* end);
// folder, a '\' unless one is already there or folder is empty, then name.
String JoinPath(const String& folder, const char* name);

bool HasWildcard(const char* text);
// '*' matches any run of characters, '?' any one character; letters match without regard to case.
bool MatchWildcard(const char* pattern, const char* name);
// MatchWildcard with the file-mask rules: "x.*" also matches a name without extension, "x." only one.
bool MatchFileMask(const char* mask, const char* name);
// Masks separated by runs of ' ', ',' or ';'; true when any of them matches.
bool MatchesAnyFileMask(const char* masks, const char* name);

// An absolute path with every "." and ".." resolved and every run of separators made one '\'; a
// relative path is taken from current_folder, a path with one leading separator from its drive.
String CanonicalPath(const char* path, const char* current_folder);
String CanonicalPath(const char* path);
// The system's full form of the path; the empty String when the system refuses it.
String FullPath(const char* path);
// The canonical forms are equal without regard to case.
bool   SamePath(const char* a, const char* b);

// The full file name of the running executable.
String ExecutablePath();
// name in the executable's folder.
String ExeFolderFile(const char* name);
// The executable's ANSI path with its extension replaced by ext (or ext appended when it has none),
// into a buffer of size bytes; cut to fit and always terminated.
void   ExePathWithExtension(char* buffer, int size, const char* ext);

// The system's temporary folder as Windows gives it (with its trailing backslash).
String GetTempDirectory();
// A new name in the temporary folder: prefix, 32 hexadecimal digits of a fresh Uuid, ".tmp". No file
// is created.
String TempFileName(const char* prefix);
// name in the user's home folder.
String HomeFile(const char* name);

}
