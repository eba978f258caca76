// StringStream: a read window over a shared String, or a write window over a StringBuilder whose
// length is the room for writing; each mode switch moves the text once, without copying where the
// String is not shared.
#include "MemStream.h"

#include "foundation/Panic.h"

#include <climits>

namespace Jov {

namespace {

// The largest text a String holds, less the slack a seek adds.
const int64 STRING_STREAM_MAX = INT_MAX - 64 - 100;

}

void StringStream::OpenForWriting()
{
    data_ = String();
    wdata_.SetLength(0);
    writemode_ = true;
    size_ = 0;
    style_ = STRM_READ | STRM_WRITE | STRM_SEEK;
    ClearError();
    ResetWindow(0);
}

void StringStream::OpenForReading(const String& data)
{
    data_ = data;
    writemode_ = false;
    size_ = 0;
    style_ = STRM_READ | STRM_WRITE | STRM_SEEK | STRM_LOADING;
    ClearError();
    ResetWindow(0);
}

// Puts the window over the storage of the current mode, the current pointer at offset.
void StringStream::ResetWindow(int offset)
{
    pos_ = 0;
    if (writemode_) {
        buffer_ = reinterpret_cast<byte*>(wdata_.Begin());
        rdlim_ = buffer_;
        wrlim_ = reinterpret_cast<byte*>(wdata_.End());
    }
    else {
        buffer_ = reinterpret_cast<byte*>(const_cast<char*>(data_.Begin()));
        rdlim_ = buffer_ + data_.GetLength();
        wrlim_ = buffer_;
    }
    ptr_ = buffer_ + offset;
}

void StringStream::SetWriteMode()
{
    if (writemode_)
        return;
    int offset = int(ptr_ - buffer_);
    size_ = data_.GetLength();
    wdata_.TakeOver(data_);
    writemode_ = true;
    ResetWindow(offset);
}

void StringStream::SetReadMode()
{
    if (!writemode_)
        return;
    int offset = int(ptr_ - buffer_);
    int size = int(GetSize());
    if (wdata_.GetLength() != size)
        wdata_.SetLength(size);
    data_ = String(wdata_);
    writemode_ = false;
    ResetWindow(offset);
}

// Write mode: the builder's length (the room) becomes length, the text and position kept.
void StringStream::GrowTo(int length)
{
    int offset = int(ptr_ - buffer_);
    wdata_.SetLength(length);
    ResetWindow(offset);
}

void StringStream::Reserve(int n)
{
    SetWriteMode();
    int64 length = GetSize() + n;
    if (length > STRING_STREAM_MAX)
        length = STRING_STREAM_MAX;
    if (length > wdata_.GetLength())
        GrowTo(int(length));
}

void StringStream::PutBytesSlow(const void* data, unsigned size)
{
    if (size == 0)
        return;
    SetWriteMode();
    if (wrlim_ - ptr_ < ptrdiff_t(size)) {
        if ((ptr_ - buffer_) + int64(size) > STRING_STREAM_MAX)
            PanicOutOfMemory();
        int64 s = GetSize();
        int64 length = s + size;
        if (length < 2 * s)
            length = 2 * s;
        if (length < 128)
            length = 128;
        GrowTo(int(length < STRING_STREAM_MAX ? length : STRING_STREAM_MAX));
    }
    memcpy(ptr_, data, size);
    ptr_ += size;
}

void StringStream::PutByteSlow(int c)
{
    byte b = byte(c);
    PutBytesSlow(&b, 1);
}

int StringStream::PeekByteSlow()
{
    SetReadMode();
    return ptr_ < rdlim_ ? *ptr_ : -1;
}

int StringStream::GetByteSlow()
{
    SetReadMode();
    return ptr_ < rdlim_ ? *ptr_++ : -1;
}

unsigned StringStream::GetBytesSlow(void* data, unsigned size)
{
    SetReadMode();
    ptrdiff_t left = rdlim_ - ptr_;
    if (left < 0)
        left = 0;
    if (ptrdiff_t(size) > left)
        size = unsigned(left);
    memcpy(data, ptr_, size);
    ptr_ += size;
    return size;
}

int64 StringStream::GetSize() const
{
    if (!writemode_)
        return data_.GetLength();
    int64 pos = GetPos();
    return pos > size_ ? pos : size_;
}

void StringStream::Seek(int64 pos)
{
    if (pos < 0)
        pos = 0;
    int64 size = GetSize();
    if (pos > size) {
        if (pos > STRING_STREAM_MAX) {
            SetError(ERR_WRITE);
            return;
        }
        SetWriteMode();
        if (pos + 100 > wdata_.GetLength())
            GrowTo(int(pos + 100));
        // The gap would otherwise hold whatever the buffer held.
        memset(wdata_.Begin() + size, 0, size_t(pos - size));
        size_ = int(pos);
        size = pos;
    }
    else if (writemode_)
        size_ = int(size);
    ptr_ = buffer_ + (pos < size ? pos : size);
}

void StringStream::SetSize(int64 size)
{
    SetWriteMode();
    int64 pos = GetPos();
    Seek(size);
    if (IsError())
        return;
    size_ = int(size < 0 ? 0 : size);
    Seek(pos < size ? pos : size);
}

}
