// MemStream and MemReadStream over a caller's block, SizeStream and CompareStream.
#include "MemStream.h"

namespace Jov {

// Serves streams that live in memory by moving the window pointers buffer_, ptr_, rdlim_ and
// wrlim_. For the two block streams the window is the caller's memory itself, so pos_ stays 0 and
// ptr_ carries the position. SizeStream and CompareStream write into a small member array instead
// and fold the bytes gathered there into pos_. A CompareStream must be opened first and closed
// before its result is read, as Close checks the last window and both lengths.
void MemStream::Create(void* data, int size)
{
    if (size < 0)
        size = 0;
    pos_ = 0;
    buffer_ = ptr_ = static_cast<byte*>(data);
    rdlim_ = wrlim_ = buffer_ + size;
    style_ = STRM_READ | STRM_WRITE | STRM_SEEK | STRM_LOADING;
    ClearError();
}

void MemStream::PutBytesSlow(const void* data, unsigned size)
{
    if (size == 0)
        return;
    // All or nothing: a write that does not fit stores none of its bytes.
    if (wrlim_ - ptr_ < ptrdiff_t(size)) {
        SetError(ERR_WRITE);
        return;
    }
    memcpy(ptr_, data, size);
    ptr_ += size;
}

unsigned MemStream::GetBytesSlow(void* data, unsigned size)
{
    ptrdiff_t left = rdlim_ - ptr_;
    if (left <= 0)
        return 0;
    if (ptrdiff_t(size) > left)
        size = unsigned(left);
    memcpy(data, ptr_, size);
    ptr_ += size;
    return size;
}

void MemStream::Seek(int64 pos)
{
    int64 size = GetSize();
    ptr_ = buffer_ + (pos < 0 ? 0 : pos > size ? size : pos);
}

void MemReadStream::Create(const void* data, int size)
{
    MemStream::Create(const_cast<void*>(data), size);
    // Must follow the base Create, which opens the window for writing; rdlim_ stays, as GetSize
    // measures up to it.
    wrlim_ = buffer_;
    style_ = STRM_READ | STRM_SEEK | STRM_LOADING;
}

// ---- SizeStream ----

SizeStream::SizeStream() : size_(0)
{
    style_ = STRM_WRITE | STRM_SEEK;
    buffer_ = ptr_ = rdlim_ = wrlim_ = scratch_;
}

void SizeStream::PutBytesSlow(const void*, unsigned size)
{
    // Counts the gathered bytes and the new block together: 100 in the window and 50 more move
    // pos_ by 150.
    pos_ += (ptr_ - buffer_) + int64(size);
    ptr_ = buffer_;
    wrlim_ = buffer_ + sizeof(scratch_);
}

void SizeStream::PutByteSlow(int c)
{
    byte b = byte(c);
    PutBytesSlow(&b, 1);
}

int64 SizeStream::GetSize() const
{
    int64 pos = GetPos();
    return pos > size_ ? pos : size_;
}

void SizeStream::Seek(int64 pos)
{
    // Taken before pos_ moves, or the highest position would be lost: after 300 bytes Seek(10)
    // keeps the size 300.
    size_ = GetSize();
    pos_ = pos < 0 ? 0 : pos > size_ ? size_ : pos;
    ptr_ = buffer_;
}

void SizeStream::SetSize(int64 size)
{
    size_ = size;
    if (GetPos() > size) {
        pos_ = size;
        ptr_ = buffer_;
    }
}

// ---- CompareStream ----

void CompareStream::Open(Stream& other)
{
    Close();
    style_ = STRM_WRITE | STRM_SEEK;
    errorcode_ = 0;
    stream_ = &other;
    pos_ = 0;
    size_ = 0;
    buffer_ = ptr_ = rdlim_ = h_;
    wrlim_ = h_ + sizeof(h_);
    equal_ = true;
}

void CompareStream::Compare(const byte* data, int n, int64 at)
{
    if (!equal_ || n <= 0)
        return;
    if (stream_->GetPos() != at)
        stream_->Seek(at);
    // Callers pass at most 128 bytes at a time, so n fits.
    byte other[sizeof(h_)];
    if (stream_->GetBytes(other, unsigned(n)) != unsigned(n) || memcmp(data, other, n) != 0)
        equal_ = false;
}

void CompareStream::Flush()
{
    // Leaves pos_ and ptr_ alone, so a caller that goes on must fold the window into pos_ itself.
    if (stream_)
        Compare(buffer_, int(ptr_ - buffer_), pos_);
}

void CompareStream::PutBytesSlow(const void* data, unsigned size)
{
    // A closed comparison takes nothing.
    if (!stream_)
        return;
    wrlim_ = buffer_ + sizeof(h_);
    Flush();
    pos_ += ptr_ - buffer_;
    ptr_ = buffer_;
    const byte* s = static_cast<const byte*>(data);
    // 300 bytes are compared as 128, 128 and 44; the first difference ends the loop.
    while (size > 0 && equal_) {
        int n = size < sizeof(h_) ? int(size) : int(sizeof(h_));
        Compare(s, n, pos_);
        pos_ += n;
        s += n;
        size -= n;
    }
}

void CompareStream::PutByteSlow(int c)
{
    byte b = byte(c);
    PutBytesSlow(&b, 1);
}

void CompareStream::Seek(int64 pos)
{
    // The window must be compared while pos_ still tells where it begins.
    Flush();
    size_ = GetSize();
    pos_ = pos;
    ptr_ = buffer_;
}

int64 CompareStream::GetSize() const
{
    int64 pos = GetPos();
    return pos > size_ ? pos : size_;
}

void CompareStream::SetSize(int64 size)
{
    Flush();
    pos_ += ptr_ - buffer_;
    ptr_ = buffer_;
    size_ = size;
    if (pos_ > size)
        pos_ = size;
}

void CompareStream::Close()
{
    if (!stream_)
        return;
    size_ = GetSize();
    Flush();
    if (stream_->GetSize() != GetSize())
        equal_ = false;
    stream_ = nullptr;
}

}
