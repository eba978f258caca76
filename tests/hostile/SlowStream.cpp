/*
 * Serves a String through a sliding window: WindowAt points the base class's buffer straight into
 * data_, and the slow reads call Refill once it is used up. The write limit equals the buffer's
 * start, which leaves no room for writing.
 */
#include "SlowStream.h"

#include <cstring>

namespace JovHostile {

using namespace Jov;

SlowStream::SlowStream(const String& data, int window) : data_(data), window_(window < 1 ? 1 : window)
{
    style_ = STRM_READ | STRM_SEEK | STRM_LOADING;
    WindowAt(0);
}

void SlowStream::WindowAt(int64 pos)
{
    int64 size = GetSize();
    // Positions outside the data are clamped, so the pointers stay within it.
    pos = pos < 0 ? 0 : pos > size ? size : pos;
    pos_ = pos;
    buffer_ = ptr_ = reinterpret_cast<byte*>(const_cast<char*>(data_.Begin())) + pos;
    // The last window shrinks: 10 bytes with window 4 give 4, 4 and 2.
    rdlim_ = buffer_ + (size - pos < window_ ? size - pos : window_);
    wrlim_ = buffer_;
}

bool SlowStream::Refill()
{
    int64 pos = GetPos();
    if (pos >= GetSize())
        return false;
    WindowAt(pos);
    return true;
}

int SlowStream::PeekByteSlow()
{
    return Refill() ? *ptr_ : -1;
}

int SlowStream::GetByteSlow()
{
    return Refill() ? *ptr_++ : -1;
}

unsigned SlowStream::GetBytesSlow(void* data, unsigned size)
{
    byte* out = static_cast<byte*>(data);
    unsigned done = 0;
    while (done < size) {
        if (ptr_ >= rdlim_ && !Refill())
            break;
        unsigned n = unsigned(rdlim_ - ptr_);
        if (n > size - done)
            n = size - done;
        memcpy(out + done, ptr_, n);
        ptr_ += n;
        done += n;
    }
    return done;
}

void SlowStream::Seek(int64 pos)
{
    WindowAt(pos);
}

}
