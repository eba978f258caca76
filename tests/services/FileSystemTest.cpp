/*
 * Exercises the file helpers on real folders: searching, copying, removing trees, write times,
 * whole-file load and save, path search and the FileSystemInfo listing. FileSystemTree gives a
 * test its own root, named with a generated Uuid, and Path and Make build entries below it.
 * TearDown clears the root with RemoveFolderTree, itself one of the functions under test, so a
 * fault there can fail other tests as well. The symbolic link and drive list tests do without the
 * fixture, and the former is skipped unless Wine's Linux side can be reached.
 */
#include "services/FileFinder.h"
#include "services/FileSystem.h"

#include "foundation/CodePage.h"
#include "services/Clock.h"
#include "services/ShellFolders.h"
#include "services/Uuid.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <set>
#include <string>

using namespace Jov;

namespace {

// A folder of the test's own under the system's temporary folder, removed after the test.
class FileSystemTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uuid id;
        id.Generate();
        root_ = JoinPath(GetTempDirectory(), "jovfs-" + id.ToText());
        ASSERT_TRUE(MakeFolder(root_));
    }
    void TearDown() override
    {
        RemoveFolderTree(root_);
        EXPECT_FALSE(IsExistingFolder(root_));
    }

    String Path(const char* name) const { return JoinPath(root_, name); }
    // A failed ASSERT returns only from this helper, so the test goes on after the failure has
    // been recorded.
    void   Make(const char* name, const char* text = "x") { ASSERT_TRUE(SaveFileText(Path(name), text)) << name; }

    // Collects the names in a set, since the order in which a file system lists entries is not
    // fixed.
    std::set<std::string> Found(const char* mask) const
    {
        std::set<std::string> names;
        FileFinder finder;
        // Search already stands on the first match, so its name is taken before Next moves on.
        // When the loop ends, the finder must have closed itself.
        for (bool found = finder.Search(Path(mask)); found; found = finder.Next())
            names.insert(JovTest::StdString(finder.GetName()));
        EXPECT_FALSE(finder.IsOpen());
        return names;
    }

    String root_;
};

TEST_F(FileSystemTree, FinderDecidesByTheMaskRules)
{
    for (const char* name : { "a.txt", "b.TXT", "ab.txtx", "c", "d.log" })
        Make(name);
    ASSERT_TRUE(MakeFolder(Path("sub")));
    typedef std::set<std::string> Names;
    struct Case { const char* mask; Names names; };
    // Letter case is ignored, and a name without a dot matches as if it ended in one. "*.txt" must
    // leave out ab.txtx, which the Windows search itself may return because of its short 8.3 name.
    // "?" stands for exactly one character, so "?.*" leaves out sub and ab.txtx.
    const Case cases[] = {
        { "*.txt",  Names{ "a.txt", "b.TXT" } },
        { "*?.txt", Names{ "a.txt", "b.TXT" } },   // '?' after '*' matches any character
        { "c.",     Names{ "c" } },
        { "c.*",    Names{ "c" } },
        { "?.*",    Names{ ".", "..", "a.txt", "b.TXT", "c", "d.log" } },   // "." is one character
        { "*",      Names{ ".", "..", "a.txt", "b.TXT", "ab.txtx", "c", "d.log", "sub" } },
        { "none*",  Names{} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(c.mask), c.names) << c.mask;
}

TEST_F(FileSystemTree, FinderReportsTheEntry)
{
    Make("data.bin", "12345");
    Make("tool.EXE");
    ASSERT_TRUE(MakeFolder(Path("sub")));
    FileFinder file(Path("data.bin"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetName(), "data.bin");
    EXPECT_EQ(file.GetLength(), 5);
    EXPECT_TRUE(file.IsFile());
    EXPECT_FALSE(file.IsDirectory());
    EXPECT_FALSE(file.IsExecutable());
    EXPECT_FALSE(file.IsSymLink());
    // The file holds just "x", so the answer comes from its name, and the upper-case extension
    // counts.
    EXPECT_TRUE(FileFinder(Path("tool.EXE")).IsExecutable());
    FileFinder folder(Path("sub"));
    EXPECT_TRUE(folder.IsDirectory());
    EXPECT_TRUE(folder.IsFolder());
    FileFinder dot(Path("sub\\*"));
    ASSERT_TRUE(dot.IsOpen());
    // The first entry of a folder is "." itself. IsDirectory is true for it but IsFolder is not,
    // so a loop that descends by IsFolder does not revisit the same folder.
    EXPECT_EQ(dot.GetName(), ".");
    EXPECT_TRUE(dot.IsDirectory());
    EXPECT_FALSE(dot.IsFolder());
    ASSERT_TRUE(SetFileAttributesA(Path("data.bin"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    FileFinder flagged(Path("data.bin"));
    EXPECT_TRUE(flagged.IsReadOnly());
    EXPECT_TRUE(flagged.IsHidden());
    EXPECT_FALSE(flagged.IsSystem());
    // Windows refuses to delete a read-only file, so the attributes are reset before TearDown
    // removes the tree.
    SetFileAttributesA(Path("data.bin"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(FileFinder(Path("missing")).IsOpen());
    FileFinder none;                                   // found nothing: an empty entry
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(none.GetLength(), 0);
}

// Saves a shell link to target through the shell's own link object; false when COM refuses.
bool SaveShellLink(const String& link, const String& target)
{
    static const GUID shellLinkClass = { 0x00021401, 0, 0, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
    static const GUID shellLinkA = { 0x000214EE, 0, 0, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
    static const GUID persistFile = { 0x0000010B, 0, 0, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
    // Each successful CoInitialize needs its CoUninitialize, so the function returns early only
    // when this call fails.
    if (FAILED(CoInitialize(nullptr)))
        return false;
    bool saved = false;
    IShellLinkA* shellLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(shellLinkClass, nullptr, CLSCTX_INPROC_SERVER, shellLinkA, (void**)&shellLink))) {
        shellLink->SetPath(target);
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shellLink->QueryInterface(persistFile, (void**)&file))) {
            // Save takes a wide path, although the target was set through the ANSI interface. The
            // converted temporary lives until the end of this full expression, long enough for the
            // call.
            saved = SUCCEEDED(file->Save((const wchar_t*)ToSystemWide(link).Begin(), TRUE));
            file->Release();
        }
        // Both interfaces are released before COM is shut down.
        shellLink->Release();
    }
    CoUninitialize();
    return saved;
}

TEST_F(FileSystemTree, SymLinkIsALnkFileThatLoadsAsShellLink)
{
    Make("target.txt");
    Make("fake.lnk", "not a link");
    ASSERT_TRUE(SaveShellLink(Path("real.lnk"), Path("target.txt")));
    // The copy has the same valid content as real.lnk, so only its name can make the result
    // differ. fake.lnk is the reverse: the right name with the wrong content.
    ASSERT_TRUE(CopyFileTo(Path("real.lnk"), Path("upper.LNK")));
    struct Case { const char* name; bool link; };
    const Case cases[] = {
        { "real.lnk", true },
        { "upper.LNK", false },   // the extension's case counts
        { "fake.lnk", false },
        { "target.txt", false },
    };
    for (const Case& c : cases) {
        FileFinder finder(Path(c.name));
        ASSERT_TRUE(finder.IsOpen()) << c.name;
        EXPECT_EQ(finder.IsSymLink(), c.link) << c.name;
    }
}

TEST_F(FileSystemTree, NamesOutsideTheAnsiCodePageSurvive)
{
    const char* name = "\xC5\xBDlu\xC5\xA5 \xE6\x97\xA5.txt";   // Czech letters and a CJK character in UTF-8
    ASSERT_TRUE(SaveFileText(Path(name), "abc"));
    EXPECT_TRUE(IsExistingFile(Path(name)));
    // The finder must return the same UTF-8 bytes that made the file; a detour through the ANSI
    // code page would lose characters that the page lacks.
    EXPECT_EQ(Found("*.txt"), std::set<std::string>{ name });
    EXPECT_EQ(LoadFileText(Path(name)), "abc");
}

TEST_F(FileSystemTree, ExistenceAndLengthTable)
{
    Make("f.txt", "hello");
    ASSERT_TRUE(MakeFolder(Path("dir")));
    struct Case { String path; bool file; bool folder; int64 length; };
    // A folder found by a search has length 0 and a missing entry -1, so a result of 0 does not
    // prove that there is a file.
    const Case cases[] = {
        { Path("f.txt"),   true,  false, 5 },
        { Path("dir"),     false, true,  0 },
        { Path("missing"), false, false, -1 },
        { "C:\\",          false, true,  -1 },   // a drive root is a folder without a search entry
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsExistingFile(c.path), c.file) << JovTest::StdString(c.path);
        EXPECT_EQ(IsExistingFolder(c.path), c.folder) << JovTest::StdString(c.path);
        EXPECT_EQ(FileLength(c.path), c.length) << JovTest::StdString(c.path);
    }
}

TEST_F(FileSystemTree, CopyMoveAndRemoveFiles)
{
    Make("a", "first");
    Make("b", "second");
    EXPECT_TRUE(CopyFileTo(Path("a"), Path("b")));      // overwrites
    EXPECT_EQ(LoadFileText(Path("b")), "first");
    EXPECT_TRUE(MoveFileTo(Path("b"), Path("c")));
    EXPECT_FALSE(IsExistingFile(Path("b")));
    EXPECT_EQ(LoadFileText(Path("c")), "first");
    // A missing source makes both calls fail, and a second removal of the same file fails as well.
    EXPECT_FALSE(MoveFileTo(Path("missing"), Path("d")));
    EXPECT_FALSE(CopyFileTo(Path("missing"), Path("d")));
    EXPECT_TRUE(RemoveFile(Path("c")));
    EXPECT_FALSE(RemoveFile(Path("c")));
}

TEST_F(FileSystemTree, FoldersAreMadeAndRemovedOneByOne)
{
    EXPECT_TRUE(MakeFolder(Path("x")));
    // MakeFolder reports false for a folder that exists already and for a missing parent, since it
    // makes a single level.
    EXPECT_FALSE(MakeFolder(Path("x")));
    EXPECT_FALSE(MakeFolder(Path("no\\parent")));
    Make("x\\f");
    EXPECT_FALSE(RemoveFolder(Path("x")));              // not empty
    EXPECT_TRUE(RemoveFile(Path("x\\f")));
    EXPECT_TRUE(RemoveFolder(Path("x")));
}

TEST_F(FileSystemTree, MakeFolderPathMakesEveryMissingLevel)
{
    ASSERT_TRUE(MakeFolder(Path("a")));
    // Forward slashes are accepted as separators, and only b and c have to be made.
    EXPECT_TRUE(MakeFolderPath(Path("a/b/c")));
    EXPECT_TRUE(IsExistingFolder(Path("a\\b")));
    EXPECT_TRUE(IsExistingFolder(Path("a\\b\\c")));
    // Unlike MakeFolder, this succeeds when there is nothing left to make.
    EXPECT_TRUE(MakeFolderPath(Path("a\\b\\c")));       // all there already
    // The last part is taken as a file name: p and q are made, but the file itself is not.
    EXPECT_TRUE(MakeFileFolder(Path("p\\q\\file.txt")));
    EXPECT_TRUE(IsExistingFolder(Path("p\\q")));
    EXPECT_FALSE(IsExistingFile(Path("p\\q\\file.txt")));
    Make("plain");
    EXPECT_FALSE(MakeFolderPath(Path("plain\\below")));  // a file stands in the way
}

TEST_F(FileSystemTree, RemoveFolderTreeRemovesEverythingBelow)
{
    ASSERT_TRUE(MakeFolderPath(Path("t\\a\\b")));
    Make("t\\1");
    Make("t\\a\\2");
    Make("t\\a\\b\\3");
    ASSERT_TRUE(MakeFolder(Path("t\\empty")));
    EXPECT_TRUE(RemoveFolderTree(Path("t")));
    EXPECT_FALSE(IsExistingFolder(Path("t")));
    // A tree that is no longer there counts as a failure.
    EXPECT_FALSE(RemoveFolderTree(Path("t")));
}

TEST_F(FileSystemTree, RemoveFolderTreeRefusesTheEmptyPath)
{
    Make("keep");
    String saved = CurrentFolder();
    // The test's root becomes the current folder, so an empty path wrongly taken as the current
    // folder would delete "keep" and nothing outside the test.
    ASSERT_TRUE(SetCurrentDirectoryA(root_));
    bool removed = RemoveFolderTree("");
    bool removedNull = RemoveFolderTree(nullptr);
    // Restored before the checks, because Windows does not remove a folder that is a process's
    // current one and TearDown would fail.
    SetCurrentDirectoryA(saved);
    EXPECT_FALSE(removed);
    EXPECT_FALSE(removedNull);
    EXPECT_TRUE(IsExistingFile(Path("keep")));
}

TEST_F(FileSystemTree, FailedRemovalLeavesTheRestAndReportsFalse)
{
    ASSERT_TRUE(MakeFolder(Path("t")));
    Make("t\\locked");
    Make("t\\free");
    // Share mode 0 keeps others from deleting the file while the handle is open.
    HANDLE open = CreateFileA(Path("t\\locked"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(RemoveFolderTree(Path("t")));
    // Closed before the checks so that TearDown can remove the file.
    CloseHandle(open);
    // One file that cannot be deleted must not stop the removal of the others.
    EXPECT_FALSE(IsExistingFile(Path("t\\free")));
    EXPECT_TRUE(IsExistingFile(Path("t\\locked")));
}

// Runs a program of the Linux side (Wine starts ELF programs by their Z: path, without a handle to
// wait on) and waits for done(), up to a limit that leaves a busy machine room; false when it cannot
// start or done() stays false.
template <class Done>
bool RunUnix(const char* commandLine, Done done)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process;
    // CreateProcessA takes a writable command line, so the text is copied into a buffer of its
    // own.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    // Closing the handles does not end the process; they are of no use here because completion is
    // judged by done().
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The signed difference stays right when the tick count wraps past 2^32: with end at 0x10 and
    // the count at 0xFFFFFFF0 it is -32, so the wait goes on.
    for (DWORD end = GetTickCount() + 20000; int(GetTickCount() - end) < 0; Sleep(10))
        if (done())
            return true;
    // One last check catches work that finished during the final Sleep.
    return done();
}

TEST(RemoveFolderTree, NeverEntersASymbolicLink)
{
    if (!IsExistingFile("Z:\\bin\\ln") || !IsExistingFolder("Z:\\tmp"))
        GTEST_SKIP() << "needs the Linux side of Wine";
    Uuid id;
    id.Generate();
    // The same place is reached by two names: ln and rm get the /tmp path, while the functions
    // under test get its Z: form with backslashes.
    std::string unix = "/tmp/jovfs-" + JovTest::StdString(id.ToText());
    String tree = "Z:" + BackslashPath(unix.c_str()) + "-tree";
    String target = "Z:" + BackslashPath(unix.c_str()) + "-target";
    ASSERT_TRUE(MakeFolder(tree));
    ASSERT_TRUE(MakeFolder(target));
    ASSERT_TRUE(SaveFileText(JoinPath(target, "precious"), "keep me"));
    ASSERT_TRUE(SaveFileText(JoinPath(tree, "own"), "x"));
    String linkPath = JoinPath(tree, "link");
    auto linkExists = [&] { return FileFinder(linkPath).IsOpen(); };
    ASSERT_TRUE(RunUnix(("Z:\\bin\\ln -s " + unix + "-target " + unix + "-tree/link").c_str(), linkExists));

    FileFinder link(linkPath);
    ASSERT_TRUE(link.IsOpen());
    // The link carries the directory flag as well as the reparse point flag. A removal that looked
    // only at the former would descend into the target and delete "precious".
    EXPECT_TRUE(link.IsDirectory());
    EXPECT_TRUE(link.GetAttributes() & FILE_ATTRIBUTE_REPARSE_POINT);
    // The open search would keep the tree in use during the removal.
    link.Close();

    bool removed = RemoveFolderTree(tree);
    bool linkStayed = linkExists();
    EXPECT_EQ(LoadFileText(JoinPath(target, "precious")), "keep me");
    EXPECT_FALSE(IsExistingFile(JoinPath(tree, "own")));
    // Wine cannot remove the link itself; Windows removes it as a link.
    EXPECT_EQ(removed, !linkStayed);

    // A link given as the tree itself is not entered either.
    if (linkStayed) {
        EXPECT_FALSE(RemoveFolderTree(linkPath));
        EXPECT_EQ(LoadFileText(JoinPath(target, "precious")), "keep me");
    }

    // Takes the link away from the Linux side if it is still there; if it is already gone, the
    // first check of the condition ends the wait. The tree can then be removed like any other.
    RunUnix(("Z:\\bin\\rm -f " + unix + "-tree/link").c_str(), [&] { return !linkExists(); });
    EXPECT_TRUE(RemoveFolderTree(tree));
    EXPECT_TRUE(RemoveFolderTree(target));
}

TEST_F(FileSystemTree, WriteTimeRoundTrip)
{
    Make("f");
    Time t(2011, 9, 16, 9, 5, 3);
    EXPECT_TRUE(SetFileWriteTime(Path("f"), t));
    EXPECT_EQ(GetFileWriteTime(Path("f")), t);
    EXPECT_TRUE(IsNull(GetFileWriteTime(Path("missing"))));
    EXPECT_FALSE(SetFileWriteTime(Path("missing"), t));

    FILETIME earlier = TimeToFileTime(t);
    FILETIME later = TimeToFileTime(t + 60);
    EXPECT_EQ(CompareFileTimes(earlier, later), -1);
    EXPECT_EQ(CompareFileTimes(later, earlier), 1);
    EXPECT_EQ(CompareFileTimes(earlier, earlier), 0);
    FileFinder finder(Path("f"));
    // The time found by a search must agree with the one set by name.
    EXPECT_EQ(CompareFileTimes(finder.GetLastWriteTime(), earlier), 0);
}

TEST_F(FileSystemTree, WholeFileLoadAndSave)
{
    // The zero byte, the CR LF pair and 0xFF would be cut or changed by text handling; the
    // explicit length keeps the zero from ending the string.
    String data("a\0b\r\n\xFF", 6);
    EXPECT_TRUE(SaveFileText(Path("bin"), data));
    EXPECT_EQ(LoadFileText(Path("bin")), data);
    EXPECT_TRUE(SaveFileText(Path("empty"), ""));
    String empty = LoadFileText(Path("empty"));
    // An empty file gives an empty but non-void String, while void means that the file could not
    // be read. Callers must keep the two apart.
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsVoid());
    EXPECT_TRUE(LoadFileText(Path("missing")).IsVoid());
    EXPECT_TRUE(LoadFileText(nullptr).IsVoid());
    EXPECT_FALSE(SaveFileText(Path("no\\such\\folder\\f"), "x"));
    EXPECT_FALSE(SaveFileText(nullptr, "x"));
}

TEST_F(FileSystemTree, SearchFileOnPathTriesCurrentThenFolders)
{
    ASSERT_TRUE(MakeFolder(Path("one")));
    ASSERT_TRUE(MakeFolder(Path("two")));
    Make("two\\f.txt");
    Make("here.txt");
    // The list contains an empty item and a folder written with forward slashes; the path found
    // must still come back with backslashes.
    String folders = Path("one") + ";;" + ForwardSlashPath(Path("two"), nullptr);
    EXPECT_EQ(SearchFileOnPath("f.txt", folders, true, root_), Path("two\\f.txt"));
    EXPECT_EQ(SearchFileOnPath("here.txt", folders, true, root_), Path("here.txt"));
    // With the flag off the current folder is not searched, so a file that lies only there is not
    // found.
    EXPECT_EQ(SearchFileOnPath("here.txt", folders, false, root_), "");
    EXPECT_EQ(SearchFileOnPath("none.txt", folders, true, root_), "");
    // A full path is returned with its slashes converted, without a search through the folders.
    EXPECT_EQ(SearchFileOnPath("C:/not/there.txt", folders), "C:\\not\\there.txt");
    EXPECT_EQ(SearchFileOnPath("f.txt", "two", true, root_), Path("two\\f.txt"));   // folders relative to the current one
}

TEST_F(FileSystemTree, FileSystemInfoListsEntriesWithFlags)
{
    Make("f.txt", "12345");
    Make("g.txt");
    ASSERT_TRUE(MakeFolder(Path("dir")));
    FileSystemInfo& fs = DefaultFileSystem();
    EXPECT_EQ(fs.GetKind(), 1);
    OwningVector<FileSystemInfo::FileEntry> files = fs.Find(Path("f.txt"));
    ASSERT_EQ(files.GetCount(), 1);
    const FileSystemInfo::FileEntry& f = files[0];
    EXPECT_EQ(f.name, "f.txt");
    EXPECT_EQ(f.length, 5);
    EXPECT_TRUE(f.is_file);
    EXPECT_FALSE(f.is_directory);
    EXPECT_FALSE(f.is_folder);
    EXPECT_EQ(f.root_kind, 1);
    EXPECT_FALSE(IsNull(f.last_write_time));
    EXPECT_EQ(f.last_write_time, GetFileWriteTime(Path("f.txt")));

    OwningVector<FileSystemInfo::FileEntry> dir = fs.Find(Path("dir"));
    ASSERT_EQ(dir.GetCount(), 1);
    EXPECT_TRUE(dir[0].is_directory);
    EXPECT_TRUE(dir[0].is_folder);

    EXPECT_EQ(fs.Find(Path("*.txt")).GetCount(), 2);
    // The second argument limits the number of entries returned.
    EXPECT_EQ(fs.Find(Path("*.txt"), 1).GetCount(), 1);
    EXPECT_EQ(fs.Find(Path("*.none")).GetCount(), 0);
}

TEST_F(FileSystemTree, HasFolderAndNewFolder)
{
    ASSERT_TRUE(MakeFolder(Path("dir")));
    Make("file");
    FileSystemInfo& fs = DefaultFileSystem();
    // The empty path counts as a folder, in keeping with Find, which lists the drives for an empty
    // mask.
    EXPECT_TRUE(fs.HasFolder(""));
    EXPECT_TRUE(fs.HasFolder(Path("dir")));
    EXPECT_FALSE(fs.HasFolder(Path("file")));
    EXPECT_FALSE(fs.HasFolder(Path("missing")));
    EXPECT_FALSE(fs.HasFolder(Path("di?")));      // a wildcard never names a folder
    String error;
    EXPECT_TRUE(fs.NewFolder(Path("new"), error));
    // The text stays empty on success and is filled only when the folder cannot be made.
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_FALSE(fs.NewFolder(Path("new"), error));
    EXPECT_FALSE(error.IsEmpty());
}

TEST(FileSystemInfo, EmptyMaskListsTheDrives)
{
    OwningVector<FileSystemInfo::FileEntry> drives = DefaultFileSystem().Find("");
    bool hasC = false;
    for (int i = 0; i < drives.GetCount(); i++) {
        // Drives are named by their root, such as "C:\", which is three characters long.
        EXPECT_EQ(drives[i].name.GetLength(), 3);
        EXPECT_TRUE(drives[i].name.EndsWith(":\\"));
        if (drives[i].name == "C:\\") {
            hasC = true;
            EXPECT_EQ(drives[i].root_kind, DRIVE_FIXED);
        }
    }
    EXPECT_TRUE(hasC);
    // A limit of 0 still returns the full list, since the limit does not apply to drives.
    EXPECT_EQ(DefaultFileSystem().Find("", 0).GetCount(), drives.GetCount());   // not limited
}

}
