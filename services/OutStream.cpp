// OutStream and its filters (CRC-32, tee) and the stream that swallows everything.
#include "MemStream.h"

#include <zlib.h>

namespace Jov {

// Gathers output in a 128-byte array and hands it on through Emit, which each filter defines.
// Order is kept because waiting bytes are flushed before a block passes by them. Results need a
// Flush first, as GetResult does for the checksum.
OutStream::OutStream()
{
    buffer_ = ptr_ = h_;
    wrlim_ = h_ + sizeof(h_);
}

void OutStream::PutByteSlow(int c)
{
    Flush();
    *ptr_++ = byte(c);
}

void OutStream::PutBytesSlow(const void* data, unsigned size)
{
    // With 100 bytes waiting, 20 more join them; another 40 do not fit, so the 120 go out first.
    if (ptr_ > buffer_ && wrlim_ - ptr_ > ptrdiff_t(size)) {
        memcpy(ptr_, data, size);
        ptr_ += size;
        return;
    }
    Flush();
    Emit(data, size);
}

void OutStream::Flush()
{
    if (ptr_ == buffer_)
        return;
    Emit(buffer_, unsigned(ptr_ - buffer_));
    ptr_ = buffer_;
}

Crc32Stream::Crc32Stream()
{
    crc_ = crc32(0, Z_NULL, 0);
}

void Crc32Stream::Emit(const void* data, unsigned size)
{
    crc_ = crc32(crc_, static_cast<const Bytef*>(data), size);
}

unsigned CRC32(const void* data, unsigned size)
{
    Crc32Stream crc;
    crc.PutBytes(data, size);
    return crc.GetResult();
}

unsigned CRC32(const String& s)
{
    return CRC32(s.Begin(), unsigned(s.GetLength()));
}

void TeeStream::Emit(const void* data, unsigned size)
{
    first_->PutBytes(data, size);
    second_->PutBytes(data, size);
}

Stream& NilStream()
{
    static NilStreamClass nil;
    return nil;
}

}
