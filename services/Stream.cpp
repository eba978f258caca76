// The Stream base: default slow operations, the plain byte, integer, line and UTF-8 operations,
// copying and whole-stream helpers. The serialization primitives are in Serialize.cpp.
#include "Stream.h"

#include "foundation/NumberFormat.h"
#include "foundation/StringBuilder.h"

#include <climits>

namespace Jov {

// Starts with a null, empty window: until a derived class sets the pointers, every non-empty read
// or write goes to a slow operation. The style starts clear, so the stream is storing and neither
// readable nor writable until its opener says otherwise.
Stream::Stream()
    : pos_(0), buffer_(nullptr), ptr_(nullptr), rdlim_(nullptr), wrlim_(nullptr), style_(0), errorcode_(0)
{
}

// Does not flush or close: the derived part is already gone here, so a class with unwritten bytes
// must write them in its own destructor.
Stream::~Stream() {}

// The default refuses the byte and marks the stream. A writable class overrides this to make room
// in the window and take the byte.
void Stream::PutByteSlow(int)
{
    SetError(ERR_WRITE);
}

int Stream::PeekByteSlow()
{
    return -1;
}

// -1 means the end of the data and sets no error; callers that need the byte turn it into one
// through FailLoad.
int Stream::GetByteSlow()
{
    return -1;
}

// Tests the window again for every byte, because PutByteSlow may have opened a fresh one; the
// bytes after it then go straight into memory.
void Stream::PutBytesSlow(const void* data, unsigned size)
{
    const byte* s = static_cast<const byte*>(data);
    for (unsigned i = 0; i < size; i++) {
        if (ptr_ < wrlim_)
            *ptr_++ = s[i];
        else
            PutByteSlow(s[i]);
    }
}

// Returns fewer bytes than asked only when GetByteSlow reports the end, and leaves the error flag
// to the caller.
unsigned Stream::GetBytesSlow(void* data, unsigned size)
{
    byte* t = static_cast<byte*>(data);
    unsigned n = 0;
    while (n < size) {
        int c = ptr_ < rdlim_ ? *ptr_++ : GetByteSlow();
        if (c < 0)
            break;
        t[n++] = byte(c);
    }
    return n;
}

void Stream::Seek(int64) {}

int64 Stream::GetSize() const
{
    return 0;
}

void Stream::SetSize(int64) {}
void Stream::Flush() {}
void Stream::Close() {}

// Marks the stream before throwing, so that a handler finds the error state already set. Without
// STRM_THROW it returns, and callers must still give back a failure value.
void Stream::FailLoad()
{
    SetError(ERR_LOAD);
    if (IsThrowing())
        throw LoadingError();
}

bool Stream::IsEof() const
{
    // The window test comes first, so GetSize, a virtual call, is only made once the window is
    // used up.
    return ptr_ >= rdlim_ && GetPos() >= GetSize();
}

int Stream::GetByteOrFail()
{
    int c = GetByte();
    if (c < 0)
        FailLoad();
    return c;
}

bool Stream::GetExact(void* data, int size)
{
    if (size <= 0)
        return true;
    if (GetBytes(data, unsigned(size)) == unsigned(size))
        return true;
    FailLoad();
    return false;
}

String Stream::ReadString(int count)
{
    if (count <= 0)
        return String();
    // Served in one copy when the window holds everything; otherwise the pieces below cross window
    // borders.
    if (count <= rdlim_ - ptr_) {
        String s(reinterpret_cast<const char*>(ptr_), count);
        ptr_ += count;
        return s;
    }
    // In pieces, so that a count far beyond the data allocates no more than the data.
    StringBuilder b;
    char chunk[4096];
    while (count > 0) {
        unsigned want = count < int(sizeof(chunk)) ? unsigned(count) : unsigned(sizeof(chunk));
        unsigned got = GetBytes(chunk, want);
        b.Append(chunk, int(got));
        if (got < want)
            break;
        count -= int(got);
    }
    return String(b);
}

int Stream::GetChars16(wchar* s, int count)
{
    if (count <= 0)
        return 0;
    // Counts whole characters: with 5 bytes left and 4 characters wanted, it returns 2 and the odd
    // byte is consumed.
    return int(GetBytes(s, 2 * unsigned(count)) / 2);
}

int Stream::Get16LE()
{
    byte b[2];
    if (GetBytes(b, 2) != 2) {
        FailLoad();
        return -1;
    }
    return b[0] | b[1] << 8;
}

// Reached from Get32 when fewer than 4 bytes are left in the window. A stored -1 looks the same as
// a failure, so only the error flag tells them apart.
int Stream::Get32LE()
{
    dword v;
    if (GetBytes(&v, 4) != 4) {
        FailLoad();
        return -1;
    }
    return int(v);
}

int64 Stream::Get64LE()
{
    int64 v;
    if (GetBytes(&v, 8) != 8) {
        FailLoad();
        return -1;
    }
    return v;
}

int Stream::Get16BE()
{
    int b0 = GetByte();
    int b1 = GetByte();
    if (b1 < 0) {
        FailLoad();
        return -1;
    }
    return b0 << 8 | b1;
}

int Stream::Get32BE()
{
    dword v = 0;
    for (int i = 0; i < 4; i++) {
        int c = GetByte();
        if (c < 0) {
            FailLoad();
            return -1;
        }
        // The first byte ends up highest: 00 00 01 02 gives 0x0102, which is 258.
        v = v << 8 | dword(c);
    }
    return int(v);
}

int64 Stream::Get64BE()
{
    uint64 v = 0;
    for (int i = 0; i < 8; i++) {
        int c = GetByte();
        if (c < 0) {
            FailLoad();
            return -1;
        }
        v = v << 8 | uint64(c);
    }
    return int64(v);
}

namespace {

// A line's text without one CR at its end.
String LineFrom(const byte* b, const byte* e)
{
    if (e > b && e[-1] == '\r')
        e--;
    return String(reinterpret_cast<const char*>(b), reinterpret_cast<const char*>(e));
}

}

// Tries the window first, where a complete line needs a single copy. Otherwise the line is
// gathered across refills, alternating between whatever the window holds and single bytes from
// GetByteSlow.
String Stream::GetLine()
{
    if (ptr_ < rdlim_) {
        const byte* lf = static_cast<const byte*>(memchr(ptr_, '\n', rdlim_ - ptr_));
        if (lf) {
            String line = LineFrom(ptr_, lf);
            ptr_ = const_cast<byte*>(lf) + 1;
            return line;
        }
    }
    StringBuilder b;
    bool collected = false;
    for (;;) {
        if (ptr_ < rdlim_) {
            const byte* lf = static_cast<const byte*>(memchr(ptr_, '\n', rdlim_ - ptr_));
            const byte* end = lf ? lf : rdlim_;
            b.Append(reinterpret_cast<const char*>(ptr_), int(end - ptr_));
            collected = true;
            // Steps past the LF, or empties the window so that GetByteSlow can refill it.
            ptr_ = const_cast<byte*>(lf ? lf + 1 : rdlim_);
            if (lf)
                break;
        }
        int c = GetByteSlow();
        if (c < 0)
            break;
        collected = true;
        if (c == '\n')
            break;
        b.Append(c);
    }
    // Separates the end of the data from an empty line: a lone LF sets collected and gives an
    // empty String, not the void one.
    if (!collected)
        return String::GetVoid();
    int n = b.GetLength();
    // The CR is removed only now, since it may have arrived in an earlier piece than its LF.
    if (n && b[n - 1] == '\r')
        b.SetLength(n - 1);
    return String(b);
}

int Stream::GetUtf8Char()
{
    int lead = GetByte();
    if (lead <= 0) {
        FailLoad();
        return -1;
    }
    if (lead < 0x80)
        return lead;
    // A stray continuation byte or an overlong lead gives -1 without marking the stream, so
    // reading can go on with the next byte.
    if (lead < 0xC2)
        return -1;
    if (lead >= 0xFE) {
        FailLoad();
        return -1;
    }
    // Lead byte range: the number of continuation bytes and the lead offset.
    static const struct { int limit, count, offset; } forms[] = {
        { 0xE0, 1, 0xC0 }, { 0xF0, 2, 0xE0 }, { 0xF8, 3, 0xF0 }, { 0xFC, 4, 0xF8 }, { 0xFE, 5, 0xFC },
    };
    // Always ends within the table, as leads from 0xFE up were turned away above. For E2 82 AC the
    // second form applies: E2 leaves 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is
    // U+20AC.
    int f = 0;
    while (lead >= forms[f].limit)
        f++;
    dword code = dword(lead - forms[f].offset);
    for (int i = 0; i < forms[f].count; i++) {
        int c = GetByte();
        if (c < 0) {
            FailLoad();
            return -1;
        }
        code = (code << 6) + dword(c - 0x80);
    }
    return int(code);
}

// Fills as much of the window as fits in one go. When it is full, one byte goes through
// PutByteSlow, which may open a new window for the next round.
void Stream::PutRepeated(int c, int count)
{
    while (count > 0) {
        if (ptr_ < wrlim_) {
            int n = int(wrlim_ - ptr_);
            if (n > count)
                n = count;
            memset(ptr_, c, n);
            ptr_ += n;
            count -= n;
        }
        else {
            PutByteSlow(c);
            count--;
        }
    }
}

void Stream::Put16LE(int v)
{
    byte b[2] = { byte(v), byte(v >> 8) };
    PutBytes(b, 2);
}

void Stream::Put32LE(int v)
{
    PutBytes(&v, 4);
}

void Stream::Put16BE(int v)
{
    byte b[2] = { byte(v >> 8), byte(v) };
    PutBytes(b, 2);
}

void Stream::Put32BE(int v)
{
    byte b[4] = { byte(v >> 24), byte(v >> 16), byte(v >> 8), byte(v) };
    PutBytes(b, 4);
}

// The high half goes first; each half is then written big-endian by Put32BE.
void Stream::Put64BE(int64 v)
{
    Put32BE(int(v >> 32));
    Put32BE(int(v));
}

void Stream::PutUtf8Char(int c)
{
    // Works on a single UTF-16 unit, so each half of a surrogate pair is written as three bytes of
    // its own.
    c &= 0xFFFF;
    if (c < 0x80) {
        PutByte(c);
        return;
    }
    if (c < 0x800) {
        byte b[2] = { byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F)) };
        PutBytes(b, 2);
        return;
    }
    // Must come before the three-byte form, which would otherwise take this range: U+EE80 goes out
    // as the single byte 0x80.
    if (c >= 0xEE00 && c <= 0xEEFF) {
        PutByte(c & 0xFF);
        return;
    }
    byte b[3] = { byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F)) };
    PutBytes(b, 3);
}

namespace {

// Stops early only when the source gives no bytes, so a short read just leads to another round.
// The result counts the bytes read and passed on; write errors show in dest's own state.
int64 CopyThrough(Stream& dest, Stream& src, int64 count, unsigned chunk)
{
    if (count <= 0 || chunk == 0)
        return 0;
    Vector<byte> buffer;
    buffer.Resize(int(chunk));
    int64 done = 0;
    while (done < count) {
        int64 left = count - done;
        unsigned want = left < int64(chunk) ? unsigned(left) : chunk;
        unsigned got = src.GetBytes(buffer.Begin(), want);
        if (got == 0)
            break;
        dest.PutBytes(buffer.Begin(), got);
        done += got;
    }
    return done;
}

}

int64 Stream::CopyFromStream(Stream& source, int64 count, unsigned chunk)
{
    return CopyThrough(*this, source, count, chunk);
}

int64 CopyStream(Stream& dest, Stream& src, int64 count)
{
    // A small copy gets a buffer of just its size. A negative count converts to a huge chunk, but
    // CopyThrough returns before using it.
    return CopyThrough(dest, src, count, count < 65536 ? unsigned(count) : 65536u);
}

String LoadStream(Stream& s)
{
    if (!s.IsOpen())
        return String::GetVoid();
    // Drops an older error, so that the test after the read reports this read alone.
    s.ClearError();
    int64 n = s.GetSize() - s.GetPos();
    // A String holds less than 2 GB; a larger rest would wrap the count.
    if (n >= INT_MAX - 64)
        return String::GetVoid();
    if (n <= 0)
        return String();
    StringBuilder b{int(n)};
    unsigned got = s.GetBytes(b.Begin(), unsigned(n));
    if (s.IsError())
        return String::GetVoid();
    // The data may end before the reported size; the builder is cut to what really arrived.
    if (got < unsigned(n))
        b.SetLength(int(got));
    return String(b);
}

bool SaveStream(Stream& s, const String& data)
{
    if (!s.IsOpen() || s.IsError())
        return false;
    s.PutString(data);
    s.Close();
    // Tested after Close, because buffered bytes may reach their destination, and fail, only then.
    return !s.IsError();
}

Stream& operator<<(Stream& s, int x)
{
    s.PutString(FormatInt(x));
    return s;
}

// Swapping twice restores the values, so the same call serves both directions: 0x1234 becomes
// 0x3412 and back. A count of zero or less does nothing.
void EndianSwap(word* v, int count)
{
    for (int i = 0; i < count; i++)
        v[i] = __builtin_bswap16(v[i]);
}

void EndianSwap(short* v, int count)
{
    EndianSwap(reinterpret_cast<word*>(v), count);
}

void EndianSwap(dword* v, int count)
{
    for (int i = 0; i < count; i++)
        v[i] = __builtin_bswap32(v[i]);
}

void EndianSwap(int* v, int count)
{
    EndianSwap(reinterpret_cast<dword*>(v), count);
}

void EndianSwap(uint64* v, int count)
{
    for (int i = 0; i < count; i++)
        v[i] = __builtin_bswap64(v[i]);
}

void EndianSwap(int64* v, int count)
{
    EndianSwap(reinterpret_cast<uint64*>(v), count);
}

}
