// LogStream: lines gathered in a fixed buffer and sent to the file, the console and the debugger.
// Nothing here allocates, so the fatal paths can log when the heap is exhausted.
#include "Log.h"

#include "FileSystem.h"
#include "LogDiagnostics.h"
#include "foundation/CodePage.h"
#include "foundation/PanicInternal.h"
#include "services/MemStream.h"

#include <windows.h>
#include <cstring>

namespace Jov {

static const char oldSuffix[] = ".old";

LogStream::LogStream()
    : file_(INVALID_HANDLE_VALUE), size_(0), sizeLimit_(0), part_(0), options_(LOG_FILE), depth_(0),
      lineStart_(false)
{
    fileName_[0] = '\0';
    backupName_[0] = '\0';
    line_[0] = '\0';
    wrPtr_ = line_;
    style_ = STRM_WRITE;
}

LogStream::~LogStream()
{
    Close();
}

void LogStream::WriteToFile(const void* data, int size)
{
    if (file_ == INVALID_HANDLE_VALUE)
        return;
    DWORD written;
    WriteFile(file_, data, DWORD(size), &written, nullptr);
}

void LogStream::WriteHeader()
{
    char exe[513];
    DWORD length = GetModuleFileNameA(nullptr, exe, 512);
    exe[length < 512 ? length : 512] = '\0';
    char user[256] = "";
    DWORD userLength = sizeof(user) - 1;
    if (!GetUserNameA(user, &userLength))
        user[0] = '\0';
    SYSTEMTIME t;
    GetLocalTime(&t);
    char header[1024];
    FormatBounded(header, sizeof(header), "* %s %02d.%02d.%04d %02d:%02d:%02d, user: %s\n", exe, t.wDay, t.wMonth,
                  t.wYear, t.wHour, t.wMinute, t.wSecond, user);
    WriteToFile(header, int(strlen(header)));
    if (part_) {
        FormatBounded(header, sizeof(header), ", #%d", part_);
        WriteToFile(header, int(strlen(header)));
    }
    WriteToFile("\r\n", 2);
}

void LogStream::Create(const char* name, bool append)
{
    Close();
    // name may be this stream's own file name (rotation), so it is copied through a buffer.
    char copy[NAME_SIZE];
    copy[0] = '\0';
    if (name)
        strncat(copy, name, NAME_SIZE - 1);
    memcpy(fileName_, copy, sizeof(copy));
    backupName_[0] = '\0';
    // A name too long to take ".old" keeps no backup: the cut backup name would be the file itself.
    if (strlen(fileName_) + sizeof(oldSuffix) <= NAME_SIZE) {
        strcpy(backupName_, fileName_);
        strcat(backupName_, oldSuffix);
    }
    // Appending continues the file as it is; only a fresh start moves it aside.
    if (!append && fileName_[0] && backupName_[0]) {
        DeleteFileA(backupName_);
        MoveFileA(fileName_, backupName_);
    }
    size_ = 0;
    file_ = CreateFileA(fileName_, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (append && file_ != INVALID_HANDLE_VALUE)
        size_ = int(SetFilePointer(file_, 0, nullptr, FILE_END));
    wrPtr_ = line_;
    WriteHeader();
    lineStart_ = true;
}

void LogStream::StartLine()
{
    lineStart_ = false;
    for (int i = 0; i < depth_; i++)
        PutByteSlow('\t');
    if (!(options_ & LOG_TIMESTAMP))
        return;
    SYSTEMTIME t;
    GetLocalTime(&t);
    char stamp[40];
    FormatBounded(stamp, sizeof(stamp), "%02d.%02d.%04d %02d:%02d:%02d ", t.wDay, t.wMonth, t.wYear, t.wHour,
                  t.wMinute, t.wSecond);
    for (const char* s = stamp; *s; s++)
        PutByteSlow(byte(*s));
}

void LogStream::PutByteSlow(int c)
{
    if (c == INDENT) {
        if (depth_ < MAX_DEPTH)
            depth_++;
        return;
    }
    if (c == UNINDENT) {
        if (depth_ > 0)
            depth_--;
        return;
    }
    if (lineStart_)
        StartLine();
    *wrPtr_++ = char(c);
    if (c == '\n') {
        Flush();
        lineStart_ = true;
    }
    else if (wrPtr_ - line_ >= LINE_SIZE)
        Flush();
}

void LogStream::PutBytesSlow(const void* data, unsigned size)
{
    const byte* s = static_cast<const byte*>(data);
    const byte* end = s + size;
    // Runs of plain characters inside a line are copied in one go; everything else goes one by one.
    while (s < end) {
        if (lineStart_ || *s == '\n' || *s == INDENT || *s == UNINDENT) {
            PutByteSlow(*s++);
            continue;
        }
        char* limit = line_ + LINE_SIZE;
        while (s < end && wrPtr_ < limit && *s != '\n' && *s != INDENT && *s != UNINDENT)
            *wrPtr_++ = char(*s++);
        if (wrPtr_ >= limit)
            Flush();
    }
}

int64 LogStream::GetSize() const
{
    return size_;
}

void LogStream::Flush()
{
    int n = int(wrPtr_ - line_);
    if (n == 0)
        return;
    if (options_ & LOG_COUT)
        Cout().PutBytes(line_, n);
    if (options_ & LOG_CERR)
        Cerr().PutBytes(line_, n);
    if (options_ & LOG_FILE)
        WriteToFile(line_, n);
    if (options_ & LOG_DEBUGGER) {
        line_[n] = '\0';
        OutputDebugStringA(line_);
    }
    size_ += n;
    wrPtr_ = line_;
    if (sizeLimit_ > 0 && size_ > sizeLimit_ && fileName_[0])
        Create(fileName_, false);
}

void LogStream::Close()
{
    Flush();
    if (file_ == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}

bool LogStream::IsOpen() const
{
    return file_ != INVALID_HANDLE_VALUE;
}

bool LogStream::Delete()
{
    Close();
    if (!fileName_[0])
        return true;
    // The name is ANSI text (it was opened with CreateFileA); RemoveFile takes the default charset.
    String name = FromSystemCodePage(String(fileName_));
    if (RemoveFile(name)) {
        fileName_[0] = '\0';
        return true;
    }
    String error = GetLastErrorMessage();
    Stream& bugLog = BugLogStream();
    bugLog.PutText("Error deleting ");
    bugLog.PutText(fileName_);
    bugLog.PutText(": ");
    bugLog.PutString(error);
    return false;
}

void LogFileName(char* buffer, int size, const char* suffix)
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    char ext[80];
    FormatBounded(ext, sizeof(ext), ".%d-%02d-%02d-%02d-%02d-%02d%s", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond, suffix ? suffix : "");
    ExePathWithExtension(buffer, size, ext);
}

}
