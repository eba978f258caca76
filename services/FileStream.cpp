// Sections: opening files; FileStream; FileMapping.
#include "FileStream.h"

#include "foundation/CodePage.h"
#include "services/SystemInfo.h"

namespace Jov {

// --- Opening files ---

// The wide call on the NT family (names in any charset survive), the ANSI call elsewhere.
static HANDLE OpenSystemFile(const char* file, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    if (IsWindowsNT()) {
        decltype(&::CreateFileW) create = Kernel32WideFunctions().CreateFileW;
        if (create)
            return create(ToSystemWide(file).Begin(), access, share, nullptr, disposition, flags, nullptr);
    }
    return CreateFileA(ToSystemCodePage(String(file)).Begin(), access, share, nullptr, disposition, flags, nullptr);
}

// The 64-bit size of an open file; 0 when it cannot be read.
static int64 GetHandleSize(HANDLE handle)
{
    DWORD high = 0;
    // A file whose low size half is 0xFFFFFFFF returns the same number as a failure; only the last
    // error, cleared beforehand, tells them apart.
    SetLastError(NO_ERROR);
    DWORD low = ::GetFileSize(handle, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        return 0;
    return int64(uint64(high) << 32 | low);
}

// Moves the file pointer; the system's error code, 0 on success. The last error is cleared first,
// since a low part of 0xFFFFFFFF is also a valid position.
static DWORD SetHandlePos(HANDLE handle, int64 pos)
{
    LONG high = LONG(pos >> 32);
    SetLastError(NO_ERROR);
    DWORD low = SetFilePointer(handle, LONG(pos), &high, FILE_BEGIN);
    return low == INVALID_SET_FILE_POINTER ? GetLastError() : NO_ERROR;
}

// --- FileStream ---

FileStream::FileStream()
    : handle_(INVALID_HANDLE_VALUE)
{
}

FileStream::FileStream(const char* file, unsigned mode)
    : handle_(INVALID_HANDLE_VALUE)
{
    Open(file, mode);
}

FileStream::~FileStream()
{
    Close();
}

FileIn::~FileIn()
{
    Close();
}

FileOut::~FileOut()
{
    Close();
}

bool FileStream::IsOpen() const
{
    return handle_ != INVALID_HANDLE_VALUE;
}

bool FileStream::Open(const char* file, unsigned mode)
{
    Close();
    // The share flags are masked off, because the mode that is left is compared as a whole with
    // READ and CREATE below.
    unsigned low = mode & ~unsigned(NOWRITESHARE | DELETESHARE | NOREADSHARE);
    DWORD access = low == READ ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    DWORD share = (mode & NOREADSHARE ? 0 : FILE_SHARE_READ) | (mode & NOWRITESHARE ? 0 : FILE_SHARE_WRITE) |
                  (mode & DELETESHARE ? FILE_SHARE_DELETE : 0);
    // READ needs an existing file, CREATE empties one that exists, and the other modes keep its
    // contents or make a new file.
    DWORD disposition = low == READ ? OPEN_EXISTING : low == CREATE ? CREATE_ALWAYS : OPEN_ALWAYS;
    handle_ = OpenSystemFile(file, access, share, disposition, FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL);
    if (handle_ == INVALID_HANDLE_VALUE) {
        // The caller learns of the failure from the return value; the error is set to 0, not to
        // the system's code.
        style_ = 0;
        SetError(0);
        return false;
    }
    OpenInit(mode, GetHandleSize(handle_));
    return true;
}

void FileStream::Close()
{
    // Makes a repeated Close harmless, such as the one Open makes on a stream that was not open.
    if (!IsOpen())
        return;
    // Comes first, because whatever it still has to write needs the open handle.
    Flush();
    if (!CloseHandle(handle_))
        SetError(int(GetLastError()));
    handle_ = INVALID_HANDLE_VALUE;
    ResetWindow();
}

// Each block sets its own position, so it does not matter where an earlier call left the file
// pointer. Near the end of the file fewer bytes than size come back, without an error.
unsigned FileStream::ReadBlock(int64 pos, void* data, unsigned size)
{
    DWORD error = SetHandlePos(handle_, pos);
    if (error) {
        SetError(int(error));
        return 0;
    }
    DWORD read = 0;
    if (!ReadFile(handle_, data, size, &read, nullptr)) {
        SetError(int(GetLastError()));
        return 0;
    }
    return read;
}

void FileStream::WriteBlock(int64 pos, const void* data, unsigned size)
{
    DWORD error = SetHandlePos(handle_, pos);
    if (error) {
        SetError(int(error));
        return;
    }
    DWORD written = 0;
    // A write may succeed and still take fewer bytes than asked; the system gives no error code
    // for that, so ERR_WRITE is set.
    if (!WriteFile(handle_, data, size, &written, nullptr))
        SetError(int(GetLastError()));
    else if (written < size)
        SetError(ERR_WRITE);
}

void FileStream::SetMediumSize(int64 size)
{
    // The file is cut or extended at the file pointer, which therefore has to move there first.
    DWORD error = SetHandlePos(handle_, size);
    if (error) {
        SetError(int(error));
        return;
    }
    if (!SetEndOfFile(handle_))
        SetError(int(GetLastError()));
}

FILETIME FileStream::GetTime() const
{
    FILETIME time = {};
    GetFileTime(handle_, nullptr, nullptr, &time);
    return time;
}

void FileStream::SetTime(const FILETIME* time)
{
    // Flushed first, since writing the rest afterwards could change the time again.
    Flush();
    if (!SetFileTime(handle_, nullptr, nullptr, time))
        SetError(int(GetLastError()));
}

void FileStream::SetFilePos(int64 pos)
{
    DWORD error = SetHandlePos(handle_, pos);
    if (error)
        SetError(int(error));
}

// --- FileMapping ---

static dword AllocationGranularity()
{
    static dword granularity = [] {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return dword(info.dwAllocationGranularity);
    }();
    return granularity;
}

FileMapping::FileMapping(const char* file, bool share_delete)
    : file_(INVALID_HANDLE_VALUE), mapping_(nullptr), data_(nullptr), view_(nullptr), filesize_(-1), offset_(0),
      viewoffset_(0), rangesize_(0), viewsize_(0), writable_(false)
{
    if (file)
        Open(file, share_delete);
}

bool FileMapping::OpenFile(const char* file, bool share_delete, bool create)
{
    // Close also clears writable_, so Open gets a read-only mapping even after an earlier Create.
    Close();
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | (share_delete && IsWindowsNT() ? FILE_SHARE_DELETE : 0);
    file_ = OpenSystemFile(file, create ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, share,
                           create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    return file_ != INVALID_HANDLE_VALUE;
}

// A mapping object over the open file: read only of the whole file, or read-write of size bytes
// (which grows the file to that size).
bool FileMapping::CreateMappingObject(int64 size)
{
    if (writable_)
        mapping_ = CreateFileMappingA(file_, nullptr, PAGE_READWRITE, DWORD(uint64(size) >> 32), DWORD(size), nullptr);
    else
        mapping_ = CreateFileMappingA(file_, nullptr, PAGE_READONLY, 0, 0, nullptr);
    return mapping_ != nullptr;
}

bool FileMapping::Open(const char* file, bool share_delete)
{
    if (!OpenFile(file, share_delete, false))
        return false;
    filesize_ = GetHandleSize(file_);
    // An empty file cannot be mapped, so Open fails for it.
    if (!CreateMappingObject(filesize_)) {
        Close();
        return false;
    }
    return true;
}

bool FileMapping::Create(const char* file, int64 size, bool share_delete)
{
    if (!OpenFile(file, share_delete, true))
        return false;
    // Set before the mapping object is made, which reads it to choose read-write access.
    writable_ = true;
    if (!CreateMappingObject(size)) {
        Close();
        return false;
    }
    filesize_ = size;
    return true;
}

// Only grows: a size within the file returns true and changes nothing. A writable mapping that has
// to grow loses its view, even on success, so earlier data pointers are dead and Map has to be
// called again.
bool FileMapping::Expand(int64 size)
{
    if (size <= filesize_)
        return true;
    if (!writable_ || !mapping_)
        return false;
    if (!Unmap())
        return false;
    bool closed = CloseHandle(mapping_);
    mapping_ = nullptr;
    if (!closed)
        return false;
    // A new read-write object of the new size grows the file; when that fails, the old size is
    // mapped again so that the mapping stays usable.
    if (CreateMappingObject(size)) {
        filesize_ = size;
        return true;
    }
    CreateMappingObject(filesize_);
    return false;
}

// True does not promise the full size: the range is cut at the end of the file. With 100000 bytes,
// offset 99000 and size 5000 give a range of 1000.
bool FileMapping::Map(int64 offset, unsigned size)
{
    if (size == 0)
        return Unmap();
    if (!mapping_)
        return false;
    offset = offset < 0 ? 0 : offset > filesize_ ? filesize_ : offset;
    int64 left = filesize_ - offset;
    unsigned range = int64(size) < left ? size : unsigned(left);
    // A range wholly inside the current view only moves data_, without a system call.
    if (view_ && offset >= viewoffset_ && offset + range <= viewoffset_ + viewsize_) {
        offset_ = offset;
        rangesize_ = range;
        data_ = view_ + (offset - viewoffset_);
        return true;
    }
    Unmap();
    int64 granularity = AllocationGranularity();
    // A view must start at a multiple of the granularity, a power of two. With 65536, offset 70000
    // and range 100 give viewoffset 65536 and viewsize 65536, and data_ points 4464 bytes into the
    // view; in a file of 100000 bytes the size is then cut to 34464.
    int64 viewoffset = offset & ~(granularity - 1);
    int64 viewsize = (offset - viewoffset + range + granularity - 1) & ~(granularity - 1);
    if (viewsize > filesize_ - viewoffset)
        viewsize = filesize_ - viewoffset;
    // An empty view would map the whole rest of the file; a view past 4 GB does not fit the size field.
    if (viewsize <= 0 || viewsize > int64(0xFFFFFFFFu))
        return false;
    void* view = MapViewOfFile(mapping_, writable_ ? FILE_MAP_WRITE : FILE_MAP_READ, DWORD(uint64(viewoffset) >> 32),
                               DWORD(viewoffset), SIZE_T(viewsize));
    if (!view)
        return false;
    view_ = static_cast<byte*>(view);
    viewoffset_ = viewoffset;
    viewsize_ = unsigned(viewsize);
    offset_ = offset;
    rangesize_ = range;
    data_ = view_ + (offset - viewoffset);
    return true;
}

bool FileMapping::Unmap()
{
    bool ok = true;
    if (view_)
        ok = UnmapViewOfFile(view_);
    // Cleared even when the call fails; viewoffset_ and viewsize_ may stay, as they count only
    // while view_ is set.
    view_ = nullptr;
    data_ = nullptr;
    rangesize_ = 0;
    return ok;
}

bool FileMapping::Close()
{
    // Released from the inside out; a failing step turns the result false but does not stop the
    // others.
    bool ok = Unmap();
    if (mapping_ && !CloseHandle(mapping_))
        ok = false;
    if (file_ != INVALID_HANDLE_VALUE && !CloseHandle(file_))
        ok = false;
    mapping_ = nullptr;
    file_ = INVALID_HANDLE_VALUE;
    filesize_ = -1;
    offset_ = viewoffset_ = 0;
    rangesize_ = 0;
    writable_ = false;
    return ok;
}

String FileMapping::GetData(int64 offset, unsigned size)
{
    // Map moves the current range, so data_ may change; the length has to fit an int.
    if (!IsOpen() || !Map(offset, size) || rangesize_ > 0x7FFFFFFFu)
        return String::GetVoid();
    return String(data_, int(rangesize_));
}

Time FileMapping::GetTime() const
{
    FILETIME time = {};
    GetFileTime(file_, nullptr, nullptr, &time);
    return Time(time);
}

}
