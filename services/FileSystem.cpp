// Sections: tests and sizes; single files and folders; folder trees; file times; whole files; the
// search along folders.
#include "FileSystem.h"

#include "FileFinder.h"
#include "FileSystemInternal.h"
#include "services/Clock.h"
#include "services/FileStream.h"
#include "services/ShellFolders.h"

namespace Jov {

// --- Tests and sizes ---

bool IsExistingFile(const char* path)
{
    FileFinder finder(path);
    return finder.IsOpen() && !finder.IsDirectory();
}

bool IsExistingFolder(const char* path)
{
    if (!path)
        return false;
    // A drive root has no directory entry of its own, so a search cannot find it and the system is
    // asked about the drive instead. The tests run left to right and stop at the first mismatch,
    // so a shorter path such as "C:" is not read past its terminator. A root the system does not
    // know still goes on to the search.
    if (path[0] && path[1] == ':' && path[2] == '\\' && path[3] == '\0' && GetDriveTypeA(path) != DRIVE_NO_ROOT_DIR)
        return true;
    FileFinder finder(path);
    return finder.IsOpen() && finder.IsDirectory();
}

int64 FileLength(const char* path)
{
    FileFinder finder(path);
    return finder.IsOpen() ? finder.GetLength() : -1;
}

// --- Single files and folders ---

bool RemoveFile(const char* path)
{
    // Null means the ANSI road below. The converted path is a temporary that lives until the end
    // of the full expression, so its pointer stays good for the whole call.
    if (auto remove = WideFunction(&Kernel32WidePointers::DeleteFileW))
        return remove(ToSystemWide(path).Begin());
    return DeleteFileA(AnsiPath(path).Begin());
}

bool CopyFileTo(const char* source, const char* target)
{
    if (auto copy = WideFunction(&Kernel32WidePointers::CopyFileW))
        return copy(ToSystemWide(source).Begin(), ToSystemWide(target).Begin(), FALSE);
    return CopyFileA(AnsiPath(source).Begin(), AnsiPath(target).Begin(), FALSE);
}

bool MoveFileTo(const char* source, const char* target)
{
    // Unlike CopyFileTo, the system's move fails when the target already exists.
    if (auto move = WideFunction(&Kernel32WidePointers::MoveFileW))
        return move(ToSystemWide(source).Begin(), ToSystemWide(target).Begin());
    return MoveFileA(AnsiPath(source).Begin(), AnsiPath(target).Begin());
}

bool MakeFolder(const char* path)
{
    if (auto make = WideFunction(&Kernel32WidePointers::CreateDirectoryW))
        return make(ToSystemWide(path).Begin(), nullptr);
    return CreateDirectoryA(AnsiPath(path).Begin(), nullptr);
}

bool RemoveFolder(const char* path)
{
    if (auto remove = WideFunction(&Kernel32WidePointers::RemoveDirectoryW))
        return remove(ToSystemWide(path).Begin());
    return RemoveDirectoryA(AnsiPath(path).Begin());
}

// --- Folder trees ---

bool MakeFolderPath(const String& path)
{
    String p = CanonicalPath(path);
    Vector<String> folders;
    // Collects the missing candidates from the deepest up: "C:\a\b" adds "C:\a\b", then "C:\a",
    // and stops at the root, which is three characters long.
    while (p.GetLength() > 3) {
        String parent = ParentFolder(p);
        folders.Add(p);
        // A parent that is no shorter would keep the loop going forever. The path itself has been
        // added by then and is still tried.
        if (parent.GetLength() >= p.GetLength())
            break;
        p = parent;
    }
    // Backwards, because the shortest was added last and a folder can only be made inside an
    // existing one. The existence test comes first since making a folder that is already there
    // fails.
    for (int i = folders.GetCount() - 1; i >= 0; i--)
        if (!IsExistingFolder(folders[i]) && !MakeFolder(folders[i]))
            return false;
    return true;
}

bool MakeFileFolder(const String& file)
{
    return MakeFolderPath(ParentFolder(file));
}

// A junction or symbolic link carries the reparse-point attribute; what it points to lies outside
// the tree, so it is removed as a link and never entered.
static bool IsReparsePoint(const FileFinder& finder)
{
    return finder.GetAttributes() & FILE_ATTRIBUTE_REPARSE_POINT;
}

// Works depth first, because the system removes only empty folders.
static bool RemoveTree(const String& path)
{
    // On Windows this mask also matches names without a dot.
    FileFinder finder(JoinPath(path, "*.*"));
    // The search also yields "." and "..", and entering those would recurse without end or climb
    // out of the tree. Directory entries that IsFolder denies are therefore passed over.
    for (bool found = finder.IsOpen(); found; found = finder.Next()) {
        String child = JoinPath(path, finder.GetName());
        if (!finder.IsDirectory())
            RemoveFile(child);
        else if (!finder.IsFolder())
            continue;
        else if (IsReparsePoint(finder))
            RemoveFolder(child);
        else
            RemoveTree(child);
    }
    // Results of the single removals are not collected: anything left behind keeps this folder
    // from being empty, so this call fails and reports it, level by level up to the top.
    return RemoveFolder(path);
}

bool RemoveFolderTree(const char* path)
{
    // An empty path would name the current folder.
    if (!path || !*path)
        return false;
    String folder = path;
    // "C:\x\\" becomes "C:\x", so that the search below looks for the folder's own entry. A lone
    // separator is kept.
    while (folder.GetLength() > 1 && IsPathSeparator(*folder.Last()))
        folder.Truncate(folder.GetLength() - 1);
    if (!FileNamePart(folder).IsEmpty()) {
        // When the folder given is itself a link, only the link goes and its target keeps its
        // content.
        FileFinder self(folder);
        if (self.IsOpen() && IsReparsePoint(self))
            return RemoveFolder(folder);
    }
    return RemoveTree(path);
}

// --- File times ---

static HANDLE OpenFileHandle(const char* path, DWORD access)
{
    // Sharing both ways lets the open succeed while others read or write the file. OPEN_EXISTING
    // never creates one, and without the backup-semantics flag a folder does not open.
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    if (auto create = WideFunction(&Kernel32WidePointers::CreateFileW))
        return create(ToSystemWide(path).Begin(), access, share, nullptr, OPEN_EXISTING, 0, nullptr);
    return CreateFileA(AnsiPath(path).Begin(), access, share, nullptr, OPEN_EXISTING, 0, nullptr);
}

Time GetFileWriteTime(const char* path)
{
    HANDLE file = OpenFileHandle(path, GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE)
        return Time();
    FILETIME written;
    BOOL ok = GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    return ok ? Time(written) : Time();
}

bool SetFileWriteTime(const char* path, FILETIME time)
{
    // Setting a time needs write access, so a file marked read-only does not open here and the
    // result is false.
    HANDLE file = OpenFileHandle(path, GENERIC_READ | GENERIC_WRITE);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The null pointers leave the creation and last-access times as they are.
    BOOL ok = SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
    return ok;
}

bool SetFileWriteTime(const char* path, Time time)
{
    return SetFileWriteTime(path, TimeToFileTime(time));
}

int CompareFileTimes(const FILETIME& a, const FILETIME& b)
{
    return CompareFileTime(&a, &b);
}

// --- Whole files ---

String LoadFileText(const char* path)
{
    if (!path)
        return String::GetVoid();
    FileIn in(path);
    return LoadStream(in);
}

bool SaveFileText(const char* path, const String& data)
{
    if (!path)
        return false;
    // Opening truncates an existing file, so its old content is gone even when the write then
    // fails.
    FileOut out(path);
    if (!out.IsOpen() || out.IsError())
        return false;
    return SaveStream(out, data);
}

// --- The search along folders ---

String SearchFileOnPath(const char* file, const char* folders, bool current, const char* current_folder)
{
    String f = SystemPath(file);
    // An absolute path is returned without testing that the file exists.
    if (IsAbsolutePath(f))
        return f;
    String currentFolder = current_folder ? String(current_folder) : CurrentFolder();
    if (current) {
        String candidate = CanonicalPath(f, currentFolder);
        if (IsExistingFile(candidate))
            return candidate;
    }
    const char* s = folders ? folders : "";
    while (*s) {
        const char* begin = s;
        while (*s && *s != ';')
            s++;
        if (s > begin) {
            // Relative list folders count from currentFolder. With file "a.h", folders
            // "inc;C:\lib" and current folder "C:\p", the candidates are "C:\p\a.h" (if current),
            // "C:\p\inc\a.h" and "C:\lib\a.h".
            String candidate = CanonicalPath(JoinPath(SystemPath(String(begin, s)), f), currentFolder);
            if (IsExistingFile(candidate))
                return candidate;
        }
        // Steps over a ';' but not over the terminator, which must still end the outer loop.
        if (*s)
            s++;
    }
    return String();
}

}
