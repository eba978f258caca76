// The serialization primitives of Stream: one operation per encoding, storing or loading by the
// loading flag. Every length or count read from the stream is checked against the data that remains
// before anything is allocated for it, and a failed load leaves its target as it was.
#include "Stream.h"

#include "foundation/StringBuilder.h"
#include "foundation/Utf8.h"

#include <climits>

namespace Jov {

namespace {

const int RUN_ESCAPE = 0xCB;
const int RUN_MAX = 250;
// Run-length data expands at most 250 / 3 times: a packed length may exceed the remaining bytes by
// that factor and no more.
const int RUN_EXPANSION = 84;
// The largest text a String or WString can hold.
const uint64 TEXT_MAX = 0x7FFFFFFF - 64;

// The bytes of a scalar, copied in place: a memcpy of a size known only at run time is a call into
// the C run time, which costs more than the copy.
void CopyScalar(void* to, const void* from, unsigned size)
{
    switch (size) {
    case 1: memcpy(to, from, 1); break;
    case 2: memcpy(to, from, 2); break;
    case 4: memcpy(to, from, 4); break;
    case 8: memcpy(to, from, 8); break;
    default: memcpy(to, from, size);
    }
}

// Loads n bytes into s. Most stored texts are short: they are built in s's own storage, as a String
// built apart and moved in is read back whole right after it was written, which stalls the processor.
// Bytes that lie in s itself (a stream over the String it loads) are copied out first.
void LoadText(String& s, const char* p, int n)
{
    const char* own = s.Begin();
    if (p >= own && p <= own + s.GetLength()) {
        s = String(p, n);
        return;
    }
    s.Clear();
    s.InitFrom(p, n);
}

}

bool Stream::LengthFits(uint64 length, int expansion) const
{
    int64 remaining = GetRemaining();
    if (remaining < 0)
        return length == 0;
    return length <= uint64(remaining) * uint64(expansion);
}

void Stream::SerializeRaw(void* data, unsigned size)
{
    if (IsError())
        return;
    if (IsStoring()) {
        PutBytes(data, size);
        return;
    }
    if (rdlim_ - ptr_ >= ptrdiff_t(size)) {
        CopyScalar(data, ptr_, size);
        ptr_ += size;
        return;
    }
    byte b[8];
    if (GetExact(b, int(size)))
        memcpy(data, b, size);
}

void Stream::SerializeBytes(void* data, unsigned count)
{
    if (IsError())
        return;
    if (IsStoring()) {
        PutBytes(data, count);
        return;
    }
    // Checked first, so that a short block leaves the target untouched.
    if (!LengthFits(count, 1)) {
        FailLoad();
        return;
    }
    if (GetBytes(data, count) != count)
        FailLoad();
}

void Stream::SerializeCompact(dword& x)
{
    if (IsError())
        return;
    if (IsStoring()) {
        if (x < 255)
            PutByte(int(x));
        else {
            PutByte(255);
            Put32LE(int(x));
        }
        return;
    }
    int c = GetByteOrFail();
    if (c < 0)
        return;
    if (c != 255) {
        x = dword(c);
        return;
    }
    dword v;
    if (GetExact(&v, 4))
        x = v;
}

void Stream::SerializePackedInt(int& x)
{
    if (IsError())
        return;
    dword v = dword(x) + 1;
    SerializeCompact(v);
    if (IsLoading() && IsOK())
        x = int(v - 1);
}

void Stream::SerializeString(String& s)
{
    if (IsError())
        return;
    if (IsStoring()) {
        int n = s.GetLength();
        if (n <= 126)
            PutByte(n);
        else {
            PutByte(0xFF);
            Put32LE(n);
        }
        PutBytes(s.Begin(), unsigned(n));
        return;
    }
    // A short text whose bytes all lie in the window is cut out of it at once.
    if (ptr_ < rdlim_ && *ptr_ < 0x80 && rdlim_ - ptr_ > *ptr_) {
        int n = *ptr_;
        LoadText(s, reinterpret_cast<const char*>(ptr_ + 1), n);
        ptr_ += n + 1;
        return;
    }
    int b = GetByteOrFail();
    if (b < 0)
        return;
    dword length = dword(b);
    if (b == 0xFF) {
        if (!GetExact(&length, 4))
            return;
        if (length & 0x80000000u) {
            length &= 0x7FFFFFFF;
            GetByteOrFail();
        }
    }
    else if (b >= 0x80) {
        length = dword(b & 0x7F);
        GetByteOrFail();
    }
    if (IsError())
        return;
    if (length > TEXT_MAX || !LengthFits(length, 1)) {
        FailLoad();
        return;
    }
    int n = int(length);
    if (n <= rdlim_ - ptr_) {
        LoadText(s, reinterpret_cast<const char*>(ptr_), n);
        ptr_ += n;
        return;
    }
    StringBuilder text(n);
    if (GetBytes(text.Begin(), unsigned(n)) != unsigned(n)) {
        FailLoad();
        return;
    }
    s = String(text);
}

void Stream::SerializeWString(WString& s)
{
    if (IsError())
        return;
    if (IsStoring()) {
        dword n = dword(s.GetLength());
        SerializeCompact(n);
        PutBytes(s.Begin(), 2 * n);
        return;
    }
    dword n = 0;
    SerializeCompact(n);
    if (IsError())
        return;
    // The count of units is held against the remaining bytes; the read below catches the rest.
    if (n > TEXT_MAX / 2 || !LengthFits(n, 1)) {
        FailLoad();
        return;
    }
    WStringBuilder text{int(n)};
    if (GetBytes(text.Begin(), 2 * n) != 2 * n) {
        FailLoad();
        return;
    }
    s = WString(text);
}

void Stream::SerializeRunLength(void* data, unsigned count)
{
    if (IsError())
        return;
    byte* t = static_cast<byte*>(data);
    byte* e = t + count;
    if (IsStoring()) {
        while (t < e && IsOK()) {
            byte c = *t;
            byte* limit = e - t > RUN_MAX ? t + RUN_MAX : e;
            byte* q = t + 1;
            while (q < limit && *q == c)
                q++;
            int n = int(q - t);
            if (n >= 3 || c == RUN_ESCAPE) {
                byte run[3] = { byte(RUN_ESCAPE), c, byte(n) };
                PutBytes(run, 3);
            }
            else
                PutBytes(t, unsigned(n));
            t = q;
        }
        return;
    }
    while (t < e) {
        int c = GetByteOrFail();
        if (c < 0)
            return;
        if (c != RUN_ESCAPE) {
            *t++ = byte(c);
            continue;
        }
        int fill = GetByteOrFail();
        if (fill < 0)
            return;
        int n = GetByteOrFail();
        if (n < 0)
            return;
        if (n > e - t) {
            FailLoad();
            return;
        }
        memset(t, fill, n);
        t += n;
    }
}

void Stream::SerializePackedString(String& s)
{
    if (IsError())
        return;
    dword n = dword(s.GetLength());
    SerializeCompact(n);
    if (IsStoring()) {
        SerializeRunLength(const_cast<char*>(s.Begin()), n);
        return;
    }
    if (IsError())
        return;
    if (n > TEXT_MAX || !LengthFits(n, RUN_EXPANSION)) {
        FailLoad();
        return;
    }
    StringBuilder text{int(n)};
    SerializeRunLength(text.Begin(), n);
    if (IsOK())
        s = String(text);
}

void Stream::SerializePackedWString(WString& s)
{
    if (IsError())
        return;
    if (IsStoring()) {
        String utf8 = ToUtf8(s);
        SerializePackedString(utf8);
        return;
    }
    String utf8;
    SerializePackedString(utf8);
    if (IsOK())
        s = FromUtf8(utf8);
}

void Stream::SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5, bool& b6, bool& b7, bool& b8)
{
    if (IsError())
        return;
    bool* flags[8] = { &b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8 };
    if (IsStoring()) {
        int c = 0;
        for (int i = 0; i < 8; i++)
            if (*flags[i])
                c |= 0x80 >> i;
        PutByte(c);
        return;
    }
    int c = GetByteOrFail();
    if (c < 0)
        return;
    for (int i = 0; i < 8; i++)
        *flags[i] = c & (0x80 >> i);
}

void Stream::SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5, bool& b6, bool& b7)
{
    bool d = false;
    SerializeFlags(b1, b2, b3, b4, b5, b6, b7, d);
}

void Stream::SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5, bool& b6)
{
    bool d1 = false, d2 = false;
    SerializeFlags(b1, b2, b3, b4, b5, b6, d1, d2);
}

void Stream::SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5)
{
    bool d1 = false, d2 = false, d3 = false;
    SerializeFlags(b1, b2, b3, b4, b5, d1, d2, d3);
}

void Stream::SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4)
{
    bool d1 = false, d2 = false, d3 = false, d4 = false;
    SerializeFlags(b1, b2, b3, b4, d1, d2, d3, d4);
}

void Stream::SerializeFlags(bool& b1, bool& b2, bool& b3)
{
    bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false;
    SerializeFlags(b1, b2, b3, d1, d2, d3, d4, d5);
}

void Stream::SerializeFlags(bool& b1, bool& b2)
{
    bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false, d6 = false;
    SerializeFlags(b1, b2, d1, d2, d3, d4, d5, d6);
}

void Stream::SerializeMarker(int marker)
{
    if (IsError())
        return;
    if (IsStoring()) {
        Put32LE(marker);
        return;
    }
    int v;
    if (GetExact(&v, 4) && v != marker)
        FailLoad();
}

void Stream::SerializeSmallInt(int& x)
{
    if (IsError())
        return;
    if (IsStoring()) {
        if (x >= -32767 && x <= 32767)
            Put16LE(x);
        else {
            Put16LE(0x8000);
            Put32LE(x);
        }
        return;
    }
    int v = Get16LE();
    if (v < 0) {
        x = -1;
        return;
    }
    if (v != 0x8000) {
        x = short(v);
        return;
    }
    int w;
    x = GetExact(&w, 4) ? w : -1;
}

int Stream::SerializeTaggedVersion(int version, int min, int max, const char* tag)
{
    if (IsLoading() && IsEof())
        return INT_MIN;
    if (IsError())
        return INT_MIN;
    dword length = tag ? dword(strlen(tag)) : 0;
    dword n = length;
    SerializeCompact(n);
    if (IsStoring())
        PutBytes(tag, length);
    else {
        if (IsError() || n != length) {
            SetError(0);
            return INT_MIN;
        }
        for (dword i = 0; i < length; i++) {
            int c = GetByteOrFail();
            if (c != byte(tag[i])) {
                SetError(0);
                return INT_MIN;
            }
        }
    }
    SerializePackedInt(version);
    if (IsError())
        return INT_MIN;
    if (version < min || version > max) {
        SetError(0);
        return INT_MIN;
    }
    return version;
}

}
