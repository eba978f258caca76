// Sections: shell folders; shell links; host and process names.
#include "ShellFolders.h"

#include "foundation/Charset.h"
#include "foundation/CodePage.h"
#include "foundation/StringBuilder.h"
#include "services/SystemInfo.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdlib>
#include <initializer_list>

namespace Jov {

// --- Shell folders ---

String ShellFolderPath(int csidl)
{
    wchar path[MAX_PATH];
    path[0] = 0;
    // Only S_OK counts. S_FALSE would pass SUCCEEDED, but the shell uses it for a valid CSIDL
    // whose folder does not exist, and that case also gives the empty String.
    if (SHGetFolderPathW(nullptr, csidl, nullptr, 0, path) != S_OK)
        return String();
    path[MAX_PATH - 1] = 0;
    return FromUnicode(path);
}

// These getters keep no cache: each call asks the shell again through ShellFolderPath, so a
// failure shows up as the empty String here too.
String DesktopFolder()      { return ShellFolderPath(0); }
String DocumentsFolder()    { return ShellFolderPath(5); }
String MusicFolder()        { return ShellFolderPath(13); }
String VideoFolder()        { return ShellFolderPath(14); }
String TemplatesFolder()    { return ShellFolderPath(21); }
String AppDataFolder()      { return ShellFolderPath(26); }
String ProgramFilesFolder() { return ShellFolderPath(38); }
String PicturesFolder()     { return ShellFolderPath(39); }

namespace {

// {374DE290-123F-4565-9164-39C4925E467B}
const GUID downloadsFolderId = { 0x374DE290, 0x123F, 0x4565, { 0x91, 0x64, 0x39, 0xC4, 0x92, 0x5E, 0x46, 0x7B } };

// Must match the exported function exactly, WINAPI included, because DownloadFolder casts a raw
// address to this type and nothing checks the cast.
typedef HRESULT (WINAPI* GetKnownFolderPathFn)(const GUID& id, DWORD flags, HANDLE token, PWSTR* path);

}

String DownloadFolder()
{
    // Looked up once; shell32 stays loaded for the rest of the process.
    static bool tried;
    static GetKnownFolderPathFn getKnownFolderPath;
    if (!tried) {
        tried = true;
        if (HMODULE shell = LoadLibraryA("shell32.dll"))
            getKnownFolderPath = reinterpret_cast<GetKnownFolderPathFn>(
                reinterpret_cast<void*>(GetProcAddress(shell, "SHGetKnownFolderPath")));
    }
    // Without the export the pointer stays null, and since tried is already set, later calls come
    // straight here without another lookup.
    if (!getKnownFolderPath)
        return String();
    PWSTR path = nullptr;
    HRESULT hr = getKnownFolderPath(downloadsFolderId, 0, nullptr, &path);
    String result;
    if (hr == S_OK && path)
        result = FromUnicode(path);
    // The system may hand out a block even with a failure; it is always ours to free.
    if (path)
        CoTaskMemFree(path);
    return result;
}

// The drive has to come first because HOMEPATH carries none: "C:" and "\Users\me" give
// "C:\Users\me". No separator is added between the two.
String HomeFolder()
{
    String home;
    for (const wchar* name : { L"HOMEDRIVE", L"HOMEPATH" })
        if (const wchar* value = _wgetenv(name))
            home += FromUnicode(value);
    return home;
}

// --- Shell links ---

namespace {

// The class and interfaces of a shell link, spelled out so that no GUID library is needed.
const GUID shellLinkClassId = { 0x00021401, 0x0000, 0x0000, { 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };
// The ANSI form of the interface, to match IShellLinkA. Its GetPath fills a char buffer, which is
// why the target is converted from the system code page.
const GUID shellLinkAId     = { 0x000214EE, 0x0000, 0x0000, { 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };
const GUID persistFileId    = { 0x0000010B, 0x0000, 0x0000, { 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };

}

// Each step is nested in the success of the one before, so every Release matches an interface that
// was really obtained. A failure at any step falls through to the clean-up and returns false with
// target untouched.
bool LoadShellLink(const String& link_file, String* target)
{
    // A failed initialisation (the thread runs another apartment model) is not ours to undo.
    HRESULT init = CoInitialize(nullptr);
    bool loaded = false;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(shellLinkClassId, nullptr, CLSCTX_INPROC_SERVER, shellLinkAId,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(persistFileId, reinterpret_cast<void**>(&file)))) {
            // IPersistFile takes a wide name even next to the ANSI link interface. The local
            // variable keeps the characters alive during Load.
            WString name = ToSystemWide(link_file);
            if (SUCCEEDED(file->Load(name.Begin(), 0))) {
                // Success means that the file loaded; the result of GetPath is not consulted. A
                // link to an item without a file path therefore gives true and an empty target,
                // thanks to the zeroed buffer.
                loaded = true;
                if (target) {
                    char path[MAX_PATH] = {};
                    link->GetPath(path, MAX_PATH, nullptr, 0);
                    path[MAX_PATH - 1] = 0;
                    *target = FromSystemCodePage(String(path));
                }
            }
            file->Release();
        }
        // Both interfaces must be released before CoUninitialize, which may unload the server
        // whose code Release runs.
        link->Release();
    }
    // S_FALSE, meaning that COM was already initialised on this thread, passes as well and needs
    // its own CoUninitialize to keep the count balanced.
    if (SUCCEEDED(init))
        CoUninitialize();
    return loaded;
}

// A link that fails to load and one without a path both give the empty String; LoadShellLink tells
// them apart.
String ShellLinkTarget(const String& link_file)
{
    String target;
    LoadShellLink(link_file, &target);
    return target;
}

// --- Host and process names ---

namespace {

typedef BOOL (WINAPI* NameQuery)(LPSTR buffer, LPDWORD size);

String QueryName(NameQuery query)
{
    char name[256];
    name[0] = 0;
    // One less than the buffer, so that index 255 stays free for the terminator written below.
    DWORD size = 255;
    if (!query(name, &size))
        name[0] = 0;
    name[255] = 0;
    return FromSystemCodePage(String(name));
}

}

String UserName()
{
    return QueryName(GetUserNameA);
}

String ComputerName()
{
    return QueryName(GetComputerNameA);
}

// The wide call is preferred where available, as it keeps characters the system code page lacks. A
// null module stands for the executable itself.
String ModuleFileName(HMODULE module)
{
    if (IsWindowsNT()) {
        if (auto get = Kernel32WideFunctions().GetModuleFileNameW) {
            wchar path[MAX_PATH];
            path[0] = 0;
            get(module, path, MAX_PATH);
            // Older systems leave a path that fills the buffer without a terminator.
            path[MAX_PATH - 1] = 0;
            return FromSystemWide(path);
        }
    }
    char path[MAX_PATH];
    path[0] = 0;
    GetModuleFileNameA(module, path, MAX_PATH);
    path[MAX_PATH - 1] = 0;
    return FromSystemCodePage(String(path));
}

String CurrentFolder()
{
    // A folder longer than the buffer leaves the buffer undefined: ask again with the size reported.
    if (IsWindowsNT()) {
        if (auto get = Kernel32WideFunctions().GetCurrentDirectoryW) {
            WStringBuilder path(MAX_PATH);
            DWORD n = get(MAX_PATH, path.Begin());
            if (n >= MAX_PATH) {
                // For a folder of 300 characters the first call reports 301, terminator included;
                // the builder grows to 302 and the second call returns 300.
                path.SetLength(int(n) + 1);
                n = get(DWORD(path.GetLength()), path.Begin());
            }
            // The folder can change between the two calls, so the second answer may again not fit;
            // that counts as a failure.
            if (n == 0 || n >= DWORD(path.GetLength()))
                return String();
            path.SetLength(int(n));
            return FromSystemWide(WString(path).Begin());
        }
    }
    StringBuilder path(MAX_PATH);
    DWORD n = GetCurrentDirectoryA(MAX_PATH, path.Begin());
    if (n >= MAX_PATH) {
        path.SetLength(int(n) + 1);
        n = GetCurrentDirectoryA(DWORD(path.GetLength()), path.Begin());
    }
    if (n == 0 || n >= DWORD(path.GetLength()))
        return String();
    path.SetLength(int(n));
    return FromSystemCodePage(String(path));
}

// The first character is cleared before either call, so a failed call reads back as the empty
// String.
String WindowsFolder()
{
    if (IsWindowsNT()) {
        if (auto get = Kernel32WideFunctions().GetWindowsDirectoryW) {
            wchar path[MAX_PATH];
            path[0] = 0;
            get(path, MAX_PATH);
            path[MAX_PATH - 1] = 0;
            return FromSystemWide(path);
        }
    }
    char path[MAX_PATH];
    path[0] = 0;
    GetWindowsDirectoryA(path, MAX_PATH);
    path[MAX_PATH - 1] = 0;
    return FromSystemCodePage(String(path));
}

String PlatformName()
{
    return "windows";
}

}
