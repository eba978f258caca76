// Files as streams and as memory. FileStream is the page-buffered BlockStream over a Win32 file
// handle; FileIn and FileOut open for reading or create for writing. Unlike a stdio FILE, a failure
// is a sticky error state (the system's error code) after which the stream does nothing. FileMapping
// maps an existing file for reading, or a new one for writing, through views aligned to the
// system's allocation granularity.
#pragma once

#include "services/BlockStream.h"
#include "services/Date.h"

#include <windows.h>

namespace Jov {

class FileStream : public BlockStream {
public:
    // Open modes: the low part chooses, the bits change the sharing.
    enum {
        READ          = 0,      // an existing file, read only
        CREATE        = 1,      // created, or truncated when it exists
        APPEND        = 2,      // opened or created, positioned at the end
        READWRITE     = 3,      // opened or created, not truncated
        NOWRITESHARE  = 0x10,   // others may not write meanwhile
        DELETESHARE   = 0x20,   // others may delete or rename it meanwhile
        NOREADSHARE   = 0x40,   // others may not read meanwhile
    };

    FileStream();
    FileStream(const char* file, unsigned mode);
    ~FileStream() override;

    // Closes what is open first. A failure leaves the stream closed, in error with code 0.
    bool Open(const char* file, unsigned mode);
    void Close() override;
    bool IsOpen() const override;

    FILETIME GetTime() const;
    // Flushes, then sets the last-write time.
    void     SetTime(const FILETIME* time);
    // Moves the handle's own file pointer.
    void     SetFilePos(int64 pos);
    HANDLE   GetHandle() const      { return handle_; }

    explicit operator bool() const  { return IsOpen(); }

protected:
    unsigned ReadBlock(int64 pos, void* data, unsigned size) override;
    void     WriteBlock(int64 pos, const void* data, unsigned size) override;
    void     SetMediumSize(int64 size) override;

    HANDLE handle_;
};

class FileIn : public FileStream {
public:
    FileIn() = default;
    explicit FileIn(const char* file) : FileStream(file, READ) {}
    ~FileIn() override;

    bool Open(const char* file)     { return FileStream::Open(file, READ); }
};

class FileOut : public FileStream {
public:
    FileOut() = default;
    explicit FileOut(const char* file) : FileStream(file, CREATE) {}
    ~FileOut() override;

    bool Open(const char* file)     { return FileStream::Open(file, CREATE); }
};

// A file in memory. The data pointer stays valid until the next Map, Unmap, Expand or Close.
class FileMapping : NoCopy {
public:
    explicit FileMapping(const char* file = nullptr, bool share_delete = false);
    ~FileMapping()                  { Close(); }

    // An existing file, read only.
    bool   Open(const char* file, bool share_delete = false);
    // A new (or truncated) file of size bytes, read and write.
    bool   Create(const char* file, int64 size, bool share_delete = false);
    // Grows a file made by Create to size bytes; false (the mapping as it was) when it cannot grow.
    bool   Expand(int64 size);

    // Makes offset .. offset + size (clipped to the file) reachable through GetData; reuses the
    // view when it already covers the range.
    bool   Map(int64 offset, unsigned size);
    bool   Unmap();
    bool   Close();

    // The bytes of the range, or the void String when the file is not open or the range not mapped.
    String GetData(int64 offset, unsigned size);
    Time   GetTime() const;

    bool        IsOpen() const      { return file_ != INVALID_HANDLE_VALUE; }
    bool        IsMapped() const    { return view_ != nullptr; }
    int64       GetFileSize() const { return filesize_; }
    int64       GetOffset() const   { return offset_; }
    unsigned    GetCount() const    { return rangesize_; }
    const byte* Begin() const       { return data_; }
    byte*       Begin()             { return data_; }
    const byte* End() const         { return data_ + rangesize_; }

private:
    HANDLE   file_;
    HANDLE   mapping_;
    byte*    data_;         // first byte of the range asked for, inside the view
    byte*    view_;         // what MapViewOfFile returned
    int64    filesize_;     // -1 when closed
    int64    offset_;       // file offset of the range
    int64    viewoffset_;   // file offset of the view, a multiple of the allocation granularity
    unsigned rangesize_;
    unsigned viewsize_;
    bool     writable_;

    bool OpenFile(const char* file, bool share_delete, bool create);
    bool CreateMappingObject(int64 size);
};

}
