#include "BlockStream.h"

#include "foundation/Heap.h"

#include <windows.h>

namespace Jov {

static const int DefaultPageSize = 4096;

BlockStream::BlockStream()
    : pagesize_(DefaultPageSize), pagemask_(~int64(DefaultPageSize - 1)), pagepos_(-1), pagedirty_(false),
      streamsize_(0)
{
}

BlockStream::~BlockStream()
{
    if (buffer_)
        ReleaseMemory(buffer_);
}

void BlockStream::ResetWindow()
{
    pos_ = 0;
    ptr_ = rdlim_ = wrlim_ = buffer_;
    pagepos_ = -1;
    pagedirty_ = false;
}

void BlockStream::SetBufferSize(unsigned size)
{
    int n = 2;
    while (unsigned(n) <= size / 2 && n < (1 << 30))
        n *= 2;
    bool open = IsOpen();
    int64 pos = 0;
    if (open) {
        pos = GetPos();
        Flush();
    }
    if (buffer_)
        ReleaseMemory(buffer_);
    buffer_ = static_cast<byte*>(AllocMemory(n));
    pagesize_ = n;
    pagemask_ = ~int64(n - 1);
    ResetWindow();
    if (open)
        Seek(pos);
}

void BlockStream::OpenInit(unsigned mode, int64 size)
{
    streamsize_ = size;
    unsigned low = mode & ~0x70u;
    style_ = low == 0 ? STRM_READ | STRM_SEEK | STRM_LOADING : STRM_READ | STRM_WRITE | STRM_SEEK;
    errorcode_ = 0;
    if (!buffer_) {
        buffer_ = static_cast<byte*>(AllocMemory(DefaultPageSize));
        pagesize_ = DefaultPageSize;
        pagemask_ = ~int64(DefaultPageSize - 1);
    }
    ResetWindow();
    if (low == 2)
        Seek(GetSize());
}

// Bytes of the medium that the page at pagepos holds.
int BlockStream::PageBytesFrom(int64 pagepos) const
{
    int64 n = streamsize_ - pagepos;
    return n <= 0 ? 0 : n < pagesize_ ? int(n) : pagesize_;
}

// Moves the position to p with both windows closed; the size first takes in what was written.
void BlockStream::MovePos(int64 p)
{
    int64 current = GetPos();
    if (current > streamsize_)
        streamsize_ = current;
    pos_ = p & pagemask_;
    ptr_ = buffer_ + (p - pos_);
    rdlim_ = wrlim_ = buffer_;
}

// Brings the page at pos_ into the buffer, writing back a changed page first. The part of the page
// past the end of the medium is zeroed, so that a gap opened by a seek or a write past the end is
// written out as zeros and never as stale buffer bytes.
bool BlockStream::LoadPage()
{
    rdlim_ = wrlim_ = buffer_;
    if (pos_ == pagepos_)
        return true;
    Flush();
    wrlim_ = buffer_;
    if (IsError())
        return false;
    int n = PageBytesFrom(pos_);
    unsigned got = n > 0 ? ReadBlock(pos_, buffer_, unsigned(n)) : 0;
    if (got < unsigned(n)) {
        if (!IsError())
            SetError(int(GetLastError()));
        pagepos_ = -1;
        return false;
    }
    pagepos_ = pos_;
    memset(buffer_ + n, 0, size_t(pagesize_ - n));
    return true;
}

int BlockStream::PeekByteSlow()
{
    if (IsError() || !IsOpen())
        return -1;
    if (ptr_ < rdlim_)
        return *ptr_;
    MovePos(GetPos());
    if (!LoadPage())
        return -1;
    rdlim_ = buffer_ + PageBytesFrom(pos_);
    return ptr_ < rdlim_ ? *ptr_ : -1;
}

int BlockStream::GetByteSlow()
{
    int c = PeekByteSlow();
    if (c >= 0)
        ptr_++;
    return c;
}

void BlockStream::PutByteSlow(int c)
{
    if (!IsOpen() || !buffer_)
        return;
    // A stream in error takes the byte into its buffer and never writes it out.
    if (IsError())
        ptr_ = buffer_;
    else {
        MovePos(GetPos());
        if (!LoadPage())
            ptr_ = buffer_;
    }
    wrlim_ = buffer_ + pagesize_;
    pagedirty_ = true;
    *ptr_++ = byte(c);
}

void BlockStream::PutBytesSlow(const void* data, unsigned size)
{
    if (IsError() || !IsOpen() || size == 0)
        return;
    const byte* in = static_cast<const byte*>(data);
    int64 p = GetPos();
    int64 end = p + size;
    MovePos(p);
    if (!LoadPage())
        return;
    wrlim_ = buffer_ + pagesize_;
    pagedirty_ = true;
    if ((end & pagemask_) == pos_) {
        memcpy(ptr_, in, size);
        ptr_ += size;
        return;
    }
    unsigned first = unsigned(pos_ + pagesize_ - p);
    memcpy(ptr_, in, first);
    ptr_ += first;
    int64 middle = pos_ + pagesize_;
    int64 last = end & pagemask_;
    if (last > middle)
        WriteBlock(middle, in + first, unsigned(last - middle));
    if (last > streamsize_)
        streamsize_ = last;
    MovePos(end);
    if (!LoadPage())
        return;
    unsigned tail = unsigned(end - last);
    if (tail) {
        memcpy(buffer_, in + size - tail, tail);
        pagedirty_ = true;
        wrlim_ = buffer_ + pagesize_;
    }
}

unsigned BlockStream::GetBytesSlow(void* data, unsigned size)
{
    if (IsError() || !IsOpen() || size == 0)
        return 0;
    PeekByteSlow();
    if (IsError())
        return 0;
    int64 p = GetPos();
    int64 available = GetSize() - p;
    if (available <= 0)
        return 0;
    unsigned n = int64(size) > available ? unsigned(available) : size;
    int64 end = p + n;
    byte* out = static_cast<byte*>(data);
    if (((end - 1) & pagemask_) == pos_) {
        memcpy(out, ptr_, n);
        ptr_ += n;
        PeekByteSlow();
        return n;
    }
    unsigned first = unsigned(pos_ + pagesize_ - p);
    memcpy(out, ptr_, first);
    int64 middle = pos_ + pagesize_;
    int64 last = end & pagemask_;
    if (last > middle) {
        unsigned count = unsigned(last - middle);
        if (ReadBlock(middle, out + first, count) < count) {
            if (!IsError())
                SetError(0);
            return 0;
        }
    }
    MovePos(end);
    unsigned tail = unsigned(end - last);
    if (tail) {
        if (!LoadPage())
            return n - tail;
        memcpy(out + n - tail, buffer_, tail);
    }
    return n;
}

void BlockStream::Seek(int64 pos)
{
    if (IsError() || !IsOpen())
        return;
    if (pos < 0)
        pos = 0;
    if (IsWritable()) {
        MovePos(pos);
        if (pos > streamsize_) {
            SetMediumSize(pos);
            streamsize_ = pos;
        }
        return;
    }
    if (pos > streamsize_)
        pos = streamsize_;
    MovePos(pos);
}

int64 BlockStream::GetSize() const
{
    if (IsError() || !IsOpen())
        return 0;
    int64 pos = GetPos();
    return pos > streamsize_ ? pos : streamsize_;
}

void BlockStream::SetSize(int64 size)
{
    if (IsError() || !IsOpen())
        return;
    if (size < 0)
        size = 0;
    int64 pos = GetPos();
    Flush();
    Seek(0);
    SetMediumSize(size);
    streamsize_ = size;
    // The page in the buffer may hold bytes past the new end: read it anew when it is needed.
    pagepos_ = -1;
    Seek(pos < size ? pos : size);
}

void BlockStream::Flush()
{
    if (IsError() || !IsOpen())
        return;
    if (pagedirty_ && pagepos_ >= 0) {
        // Bytes written into the window count when the window is still over the page; once the
        // position has moved to another page, the move has counted them.
        int64 pos = GetPos();
        if (pos_ == pagepos_ && pos > streamsize_)
            streamsize_ = pos;
        int w = PageBytesFrom(pagepos_);
        if (w > 0)
            WriteBlock(pagepos_, buffer_, unsigned(w));
    }
    wrlim_ = buffer_;
    pagedirty_ = false;
}

unsigned BlockStream::ReadBlock(int64, void*, unsigned)
{
    return 0;
}

void BlockStream::WriteBlock(int64, const void*, unsigned)
{
}

void BlockStream::SetMediumSize(int64)
{
}

}
