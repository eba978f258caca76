/*
 * Checks the folder lookups, the host and process names, and the reading of shell links. What the
 * lookups return depends on the machine, so most folders may be empty and only a path that is
 * given has to exist. The link tests work on real files, with the link made directly through COM.
 * The last test runs the link readers on threads of its own, with and without COM initialised, and
 * probes COM before and after.
 */
#include "services/ShellFolders.h"

#include "foundation/CharClass.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Jov;

namespace {

// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it must be ruled out
// first or a missing path would pass as a folder.
bool IsFolder(const String& path)
{
    DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(ShellFolders, KnownFoldersAreExistingFolders)
{
    // Folders marked required must give a path. The others may give an empty one, for instance
    // where an account has no such folder, but a path that is given must exist.
    struct FolderCase { const char* name; String (*get)(); bool required; };
    const FolderCase cases[] = {
        { "Desktop", DesktopFolder, false },
        { "Documents", DocumentsFolder, false },
        { "Music", MusicFolder, false },
        { "Video", VideoFolder, false },
        { "Templates", TemplatesFolder, false },
        { "AppData", AppDataFolder, true },
        { "ProgramFiles", ProgramFilesFolder, true },
        { "Pictures", PicturesFolder, false },
        { "Download", DownloadFolder, false },
        { "Windows", WindowsFolder, true },
        { "Current", CurrentFolder, true },
    };
    for (const FolderCase& c : cases) {
        String path = c.get();
        if (c.required) {
            EXPECT_FALSE(path.IsEmpty()) << c.name;
        }
        if (!path.IsEmpty()) {
            EXPECT_TRUE(IsFolder(path)) << c.name << " " << path.Begin();
        }
    }
}

TEST(ShellFolders, UnknownFolderNumberGivesTheEmptyString)
{
    EXPECT_EQ(ShellFolderPath(0x7777), "");
    EXPECT_EQ(ShellFolderPath(-1), "");
    // 26 is CSIDL_APPDATA (0x1A), which ties the numbered lookup to the named one.
    EXPECT_EQ(ShellFolderPath(26), AppDataFolder());
}

// Sets or removes an environment variable of the C run time for the life of the object.
class EnvironmentValue {
public:
    // The old value is copied before the new one is set, because the pointer from _wgetenv belongs
    // to the run time and may not survive a _wputenv.
    EnvironmentValue(const wchar* name, const wchar* value) : name_(name)
    {
        const wchar* old = _wgetenv(name);
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        Set(value);
    }
    ~EnvironmentValue() { Set(hadOld_ ? old_.c_str() : nullptr); }

private:
    std::wstring name_;
    std::wstring old_;
    bool         hadOld_;

    // An empty value after '=' removes the variable.
    void Set(const wchar* value)
    {
        std::wstring entry = name_ + L"=" + (value ? value : L"");
        _wputenv(entry.c_str());
    }
};

TEST(ShellFolders, HomeFolderJoinsDriveAndPath)
{
    {
        // Each case has a block of its own, so both variables are restored before the next case
        // saves and changes them.
        EnvironmentValue drive(L"HOMEDRIVE", L"C:");
        EnvironmentValue path(L"HOMEPATH", L"\\Users\\someone");
        EXPECT_EQ(HomeFolder(), "C:\\Users\\someone");
    }
    {
        EnvironmentValue drive(L"HOMEDRIVE", nullptr);
        EnvironmentValue path(L"HOMEPATH", L"\\only\\path");
        // A missing variable adds nothing to the result, so the path stands alone.
        EXPECT_EQ(HomeFolder(), "\\only\\path");
    }
    {
        EnvironmentValue drive(L"HOMEDRIVE", nullptr);
        EnvironmentValue path(L"HOMEPATH", nullptr);
        EXPECT_EQ(HomeFolder(), "");
    }
}

TEST(ShellFolders, HostAndProcessNames)
{
    EXPECT_FALSE(UserName().IsEmpty());
    EXPECT_FALSE(ComputerName().IsEmpty());
    String module = ModuleFileName(nullptr);
    // Ties the test to the program's file name: building it under another name than CoreTests.exe
    // fails here.
    EXPECT_TRUE(module.EndsWith("CoreTests.exe")) << module.Begin();
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(CurrentFolder(), current);
    EXPECT_EQ(PlatformName(), "windows");
}

// {00021401-0000-0000-C000-000000000046}, written out so that no GUID library is needed.
const GUID shellLinkClass = { 0x00021401, 0, 0, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };

// Shell links are made in a folder of the test's own under the temporary folder.
class ShellLinkTest : public testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        char name[64];
        snprintf(name, sizeof(name), "JovLinkTest-%lu", GetCurrentProcessId());
        // GetTempPathA returns a path that ends in a backslash, so the name can follow directly.
        folder = std::string(temp) + name;
        // Fails if the folder already exists, so no test starts with files left by another.
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    }

    void TearDown() override
    {
        // Files a test did not make fail to delete, which is ignored. RemoveDirectoryA removes
        // only an empty folder, so a test that creates a file under another name must add that
        // name here.
        for (const char* f : { "\\target.txt", "\\plain.txt", "\\link.lnk" })
            DeleteFileA((folder + f).c_str());
        EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
    }

    // Inside the fixture this name hides the Win32 function WriteFile. Binary mode stores the text
    // without translating line ends.
    void WriteFile(const std::string& path, const char* text)
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        fputs(text, f);
        fclose(f);
    }

    // Makes a link through the shell's own interfaces; false when the system cannot.
    bool MakeLink(const std::string& link, const std::string& target)
    {
        CoInitialize(nullptr);
        bool made = false;
        IShellLinkA* sl = nullptr;
        if (SUCCEEDED(CoCreateInstance(shellLinkClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IShellLinkA),
                                       reinterpret_cast<void**>(&sl)))) {
            sl->SetPath(target.c_str());
            IPersistFile* pf = nullptr;
            // The same COM object is asked for its file interface, which saves the target set just
            // before. Both interfaces are released before CoUninitialize, after which they could
            // no longer be used.
            if (SUCCEEDED(sl->QueryInterface(__uuidof(IPersistFile), reinterpret_cast<void**>(&pf)))) {
                std::wstring wide(link.begin(), link.end());
                made = SUCCEEDED(pf->Save(wide.c_str(), TRUE));
                pf->Release();
            }
            sl->Release();
        }
        CoUninitialize();
        return made;
    }
};

TEST_F(ShellLinkTest, LinkGivesItsTargetAndOtherFilesAreNoLinks)
{
    std::string target = folder + "\\target.txt";
    std::string link = folder + "\\link.lnk";
    std::string plain = folder + "\\plain.txt";
    WriteFile(target, "target");
    WriteFile(plain, "not a link");
    if (!MakeLink(link, target))
        GTEST_SKIP() << "the system cannot save shell links";
    EXPECT_TRUE(LoadShellLink(link.c_str()));
    // Windows paths ignore letter case and the shell may return other capitals than it was given,
    // so both sides are lowered.
    EXPECT_EQ(ToLower(ShellLinkTarget(link.c_str())), ToLower(String(target.c_str())));
    EXPECT_FALSE(LoadShellLink(plain.c_str()));
    // A file that is no link and a file that does not exist both give the empty string.
    EXPECT_EQ(ShellLinkTarget(plain.c_str()), "");
    EXPECT_EQ(ShellLinkTarget((folder + "\\missing.lnk").c_str()), "");
}

// How COM stands on a thread: initialising the multithreaded apartment answers S_FALSE when it was
// already initialised, S_OK when it was not (the probe is undone at once).
bool ComIsInitialised()
{
    HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // Only a successful call adds to the thread's COM count and needs undoing. On a
    // single-threaded apartment the probe fails with RPC_E_CHANGED_MODE, which also counts as
    // initialised.
    if (SUCCEEDED(hr))
        CoUninitialize();
    return hr != S_OK;
}

// The test fills in plain and multithreaded before the thread starts; the thread fills in before
// and after, which the test reads once it has ended.
struct ComThreadResult {
    std::string plain;
    bool before = false;
    bool after = false;
    bool multithreaded = false;
};

DWORD WINAPI ComThread(void* p)
{
    ComThreadResult& r = *static_cast<ComThreadResult*>(p);
    if (r.multithreaded)
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    r.before = ComIsInitialised();
    LoadShellLink(r.plain.c_str());
    ShellLinkTarget(r.plain.c_str());
    r.after = ComIsInitialised();
    // The thread's own initialisation is undone only after the last probe; any earlier and after
    // would come out false for the wrong reason.
    if (r.multithreaded)
        CoUninitialize();
    return 0;
}

// A thread already in the multithreaded apartment makes CoInitialize fail: that must not undo the
// caller's own initialisation.
TEST_F(ShellLinkTest, ComIsLeftAsItWasFound)
{
    std::string plain = folder + "\\plain.txt";
    WriteFile(plain, "not a link");
    for (bool multithreaded : { false, true }) {
        ComThreadResult r;
        r.plain = plain;
        r.multithreaded = multithreaded;
        // The thread writes into r, a local of this loop, so the wait has to come before r is read
        // or goes out of scope.
        HANDLE thread = CreateThread(nullptr, 0, ComThread, &r, 0, nullptr);
        ASSERT_TRUE(thread);
        JovTest::AwaitThread(thread, "the thread reading a shell link");
        CloseHandle(thread);
        EXPECT_EQ(r.before, multithreaded);
        // Without COM at the start, an initialisation left behind would turn after to true. In the
        // multithreaded case, one CoUninitialize too many would drop the thread's only
        // initialisation and turn it to false.
        EXPECT_EQ(r.after, multithreaded);
    }
}

}
