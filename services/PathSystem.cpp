// The paths that need the system: the full and canonical forms against the current folder, the
// executable's path, the temporary and the home folder.
#include "Path.h"

#include "FileSystemInternal.h"
#include "foundation/CharClass.h"
#include "services/ShellFolders.h"
#include "services/Uuid.h"

#include <cstring>

namespace Jov {

String CanonicalPath(const char* path)
{
    return CanonicalPath(path, CurrentFolder());
}

String FullPath(const char* path)
{
    // The backslash form goes to either API branch, so both hand Windows the same spelling.
    String p = BackslashPath(path);
    String result;
    if (auto getFullPath = WideFunction(&Kernel32WidePointers::GetFullPathNameW)) {
        WString wide = ToSystemWide(p);
        result = CallWithGrowingBuffer<wchar>(
            [&](wchar* buffer, DWORD size) { return getFullPath(wide.Begin(), size, buffer, nullptr); },
            FromSystemWide);
    }
    else {
        String ansi = AnsiPath(p);
        result = CallWithGrowingBuffer<char>(
            [&](char* buffer, DWORD size) { return GetFullPathNameA(ansi.Begin(), size, buffer, nullptr); },
            FromAnsi);
    }
    // A void result leaves as the ordinary empty String, so callers that join folders and names
    // need no test for void.
    return result.IsVoid() ? String() : result;
}

bool SamePath(const char* a, const char* b)
{
    // Both names are resolved and lower-cased, so the answer ignores case and, for relative names,
    // depends on the current folder at the time of the call.
    return ToLower(CanonicalPath(a)) == ToLower(CanonicalPath(b));
}

static HMODULE OwnModule()
{
    // A null name asks for the executable that started the process, even when this code runs
    // inside a DLL. That module stays loaded until the process ends, so one lookup is enough.
    static HMODULE module = GetModuleHandleA(nullptr);
    return module;
}

String ExecutablePath()
{
    HMODULE module = OwnModule();
    String result;
    if (auto getName = WideFunction(&Kernel32WidePointers::GetModuleFileNameW))
        result = CallWithGrowingBuffer<wchar>(
            [&](wchar* buffer, DWORD size) { return getName(module, buffer, size); }, FromSystemWide);
    else
        result = CallWithGrowingBuffer<char>(
            [&](char* buffer, DWORD size) { return GetModuleFileNameA(module, buffer, size); }, FromAnsi);
    return result.IsVoid() ? String() : result;
}

String ExeFolderFile(const char* name)
{
    return JoinPath(ParentFolder(ExecutablePath()), name);
}

void ExePathWithExtension(char* buffer, int size, const char* ext)
{
    if (!buffer || size <= 0)
        return;
    // GetModuleFileNameA leaves a cut name unterminated on older systems.
    int room = size - 1 < 512 ? size - 1 : 512;
    DWORD length = room > 0 ? GetModuleFileNameA(nullptr, buffer, DWORD(room)) : 0;
    // A cut name returns length equal to room, and the zero then lands at buffer[room], at most
    // index size - 1. A failed call returns 0 and leaves an empty name, so only ext is written
    // below.
    buffer[length < DWORD(room) ? length : DWORD(room)] = '\0';
    char* end = buffer + strlen(buffer);
    char* slash = strrchr(buffer, '\\');
    // The search starts at the last backslash so that a dot in a folder name is not taken for the
    // extension: "C:\app.v2\tool" has none, and ext is appended at its end.
    char* dot = strrchr(slash ? slash : buffer, '.');
    char* at = dot ? dot : end;
    if (!ext)
        ext = "";
    // The old dot is overwritten, so ext brings its own. For "C:\a\tool.exe" and size 16 the dot
    // is at 9, which leaves 6 characters, and ".ini" fits; a longer ext is cut to what is left.
    int left = size - 1 - int(at - buffer);
    int n = int(strlen(ext));
    if (n > left)
        n = left;
    memcpy(at, ext, n);
    at[n] = '\0';
}

String GetTempDirectory()
{
    String result;
    if (auto getTempPath = WideFunction(&Kernel32WidePointers::GetTempPathW))
        result = CallWithGrowingBuffer<wchar>(
            [&](wchar* buffer, DWORD size) { return getTempPath(size, buffer); }, FromSystemWide);
    else
        result = CallWithGrowingBuffer<char>(
            [&](char* buffer, DWORD size) { return GetTempPathA(size, buffer); }, FromAnsi);
    return result.IsVoid() ? String() : result;
}

String TempFileName(const char* prefix)
{
    // A fresh id in each name keeps two calls with the same prefix apart. Only the name is built;
    // no file is created here.
    Uuid id;
    id.Generate();
    String name = prefix ? prefix : "";
    name += id.ToText();
    name += ".tmp";
    return JoinPath(GetTempDirectory(), name);
}

String HomeFile(const char* name)
{
    return JoinPath(HomeFolder(), name);
}

}
