/*
 * Walks a folder with the system's find calls and keeps only the entries whose names pass the
 * mask. Search splits the path into folder and mask, opens the handle and stops at the first
 * match; Next goes on from there and closes the handle when the entries run out. One find-data
 * record, wide or ANSI, lives as long as the finder, and whichever pointer is set decides which
 * system calls and fields are used. Closing does not clear the record, so the accessors then still
 * read the last entry fetched.
 */
#include "FileFinder.h"

#include "FileSystemInternal.h"
#include "foundation/CharClass.h"
#include "services/ShellFolders.h"

#include <cstring>

namespace Jov {

static_assert(sizeof(WIN32_FIND_DATAA) == 320, "the ANSI find data is 320 bytes");
static_assert(sizeof(WIN32_FIND_DATAW) == 592, "the wide find data is 592 bytes");

FileFinder::FileFinder()
    : dataA_(nullptr), dataW_(nullptr), handle_(INVALID_HANDLE_VALUE)
{
    // Zeroed, so that the accessors of a finder that never found anything read an empty entry.
    if (IsWindowsNT())
        dataW_ = new WIN32_FIND_DATAW();
    else
        dataA_ = new WIN32_FIND_DATAA();
}

// Once the delegated constructor is done the object counts as built, so the destructor frees the
// record even if Search throws.
FileFinder::FileFinder(const char* path)
    : FileFinder()
{
    Search(path);
}

FileFinder::~FileFinder()
{
    Close();
    delete dataA_;
    delete dataW_;
}

void FileFinder::Close()
{
    if (handle_ == INVALID_HANDLE_VALUE)
        return;
    FindClose(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

bool FileFinder::Matches() const
{
    return MatchFileMask(mask_, GetName());
}

bool FileFinder::Search(const char* path)
{
    if (!path)
        path = "";
    mask_ = FileNamePart(path);
    folder_ = FileFolder(path);
    // handle_ is overwritten below, so an earlier search has to give its handle back first.
    Close();
    // The system's own wildcard matching differs between systems (some miss "*?.txt"), so a mask
    // with wildcards asks for every entry and the mask rules alone decide; a plain name is looked up.
    String search = HasWildcard(mask_) ? folder_ + "*" : String(path);
    if (dataW_) {
        auto findFirst = Kernel32WideFunctions().FindFirstFileW;
        if (findFirst)
            handle_ = findFirst(ToSystemWide(search).Begin(), dataW_);
    }
    else
        handle_ = FindFirstFileA(AnsiPath(search).Begin(), dataA_);
    if (handle_ == INVALID_HANDLE_VALUE)
        return false;
    // The first entry the system returns need not pass the mask: for "*.txt" it may be ".". Next
    // then looks for one that does.
    return Matches() || Next();
}

bool FileFinder::Next()
{
    while (handle_ != INVALID_HANDLE_VALUE) {
        BOOL found = FALSE;
        if (dataW_) {
            auto findNext = Kernel32WideFunctions().FindNextFileW;
            found = findNext && findNext(handle_, dataW_);
        }
        else
            found = FindNextFileA(handle_, dataA_);
        if (!found) {
            Close();
            return false;
        }
        if (Matches())
            return true;
    }
    return false;
}

String FileFinder::GetName() const
{
    return dataW_ ? FromSystemWide(reinterpret_cast<const wchar*>(dataW_->cFileName)) : FromAnsi(dataA_->cFileName);
}

unsigned FileFinder::GetAttributes() const
{
    return dataW_ ? dataW_->dwFileAttributes : dataA_->dwFileAttributes;
}

int64 FileFinder::GetLength() const
{
    DWORD high = dataW_ ? dataW_->nFileSizeHigh : dataA_->nFileSizeHigh;
    DWORD low = dataW_ ? dataW_->nFileSizeLow : dataA_->nFileSizeLow;
    // High 1 and low 5 give 4294967301.
    return int64(uint64(high) << 32 | low);
}

FILETIME FileFinder::GetCreationTime() const
{
    return dataW_ ? dataW_->ftCreationTime : dataA_->ftCreationTime;
}

FILETIME FileFinder::GetLastAccessTime() const
{
    return dataW_ ? dataW_->ftLastAccessTime : dataA_->ftLastAccessTime;
}

FILETIME FileFinder::GetLastWriteTime() const
{
    return dataW_ ? dataW_->ftLastWriteTime : dataA_->ftLastWriteTime;
}

bool FileFinder::IsFolder() const
{
    if (!IsDirectory())
        return false;
    String name = GetName();
    return name != "." && name != "..";
}

bool FileFinder::IsExecutable() const
{
    return !IsDirectory() && ToLower(GetName()).EndsWith(".exe");
}

bool FileFinder::IsSymLink() const
{
    String name = GetName();
    // The name test comes first, so only *.lnk entries are loaded as links.
    return strcmp(FindExtension(name), ".lnk") == 0 && LoadShellLink(JoinPath(folder_, name));
}

}
