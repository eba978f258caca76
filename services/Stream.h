// Stream: the abstract buffered byte stream under files, memory blocks, Strings and the console, and
// the binary serialization every storable type goes through. Unlike std::iostream it keeps no
// formatting state: reads and writes are served from a buffer window (buffer_ .. rdlim_/wrlim_) by
// pointer arithmetic, and only an exhausted or full window calls a virtual slow operation. One
// Serialize operation stores or loads by the loading flag; the error state is sticky, and once it is
// set every later serialization step does nothing and leaves its target as it was.
#pragma once

#include "foundation/Point.h"
#include "foundation/Rect.h"
#include "foundation/String.h"
#include "foundation/Vector.h"
#include "foundation/WString.h"
#include "services/Exc.h"

#include <cstring>
#include <type_traits>

namespace Jov {

class Stream {
public:
    // Style flags.
    enum {
        STRM_THROW   = 0x01,   // a load error throws LoadingError after marking the stream
        STRM_LOADING = 0x02,   // serialization reads; clear: it writes
        STRM_SEEK    = 0x04,
        STRM_WRITE   = 0x08,
        STRM_READ    = 0x10,
        STRM_ERROR   = 0x20,
    };
    // Error codes besides the system's own.
    enum {
        ERR_LOAD  = 0xFFFE,    // data missing, a marker or length that does not match (FailLoad)
        ERR_WRITE = 0xFFFF,    // a write the stream cannot take
    };

    Stream();
    // The window points into the stream's own storage: a stream is neither copied nor moved.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // The virtual operations, in slot order.
    virtual void     PutByteSlow(int c);
    virtual int      PeekByteSlow();
    virtual int      GetByteSlow();
    virtual void     PutBytesSlow(const void* data, unsigned size);
    virtual unsigned GetBytesSlow(void* data, unsigned size);
    virtual void     Seek(int64 pos);
    virtual int64    GetSize() const;
    virtual void     SetSize(int64 size);
    virtual void     Flush();
    virtual void     Close();
    virtual bool     IsOpen() const = 0;
    virtual ~Stream();

    // State.
    int   GetStyle() const           { return style_; }
    bool  IsError() const            { return style_ & STRM_ERROR; }
    bool  IsOK() const               { return !IsError(); }
    int   GetError() const           { return errorcode_; }
    void  SetError(int code = 0)     { style_ |= STRM_ERROR; errorcode_ = unsigned(code) & 0xFFFF; }
    void  ClearError()               { style_ &= ~STRM_ERROR; errorcode_ = 0; }
    // Serialize loads or stores by this flag, set as a stream opens. Loading: a StringStream over a
    // String, MemStream (writable too), MemReadStream, FileIn and a FileStream opened READ. Storing:
    // StringStream(), FileOut, the other FileStream modes, SizeStream, CompareStream and the output
    // filters. A MemStream stores into its block only after SetStoring.
    bool  IsLoading() const          { return style_ & STRM_LOADING; }
    bool  IsStoring() const          { return !IsLoading(); }
    void  SetLoading()               { style_ |= STRM_LOADING; }
    void  SetStoring()               { style_ &= ~STRM_LOADING; }
    bool  IsThrowing() const         { return style_ & STRM_THROW; }
    void  SetThrowing(bool on = true) { if (on) style_ |= STRM_THROW; else style_ &= ~STRM_THROW; }
    bool  IsReadable() const         { return style_ & STRM_READ; }
    bool  IsWritable() const         { return style_ & STRM_WRITE; }
    bool  IsSeekable() const         { return style_ & STRM_SEEK; }
    // Error code ERR_LOAD, then LoadingError when the stream throws.
    void  FailLoad();

    int64 GetPos() const             { return pos_ + (ptr_ - buffer_); }
    bool  IsEof() const;
    int64 GetRemaining() const       { return GetSize() - GetPos(); }
    void  SeekRelative(int64 offset) { Seek(GetPos() + offset); }

    // Reading. None of these looks at the error flag.
    int      GetByte()               { return ptr_ < rdlim_ ? *ptr_++ : GetByteSlow(); }
    int      PeekByte()              { return ptr_ < rdlim_ ? *ptr_ : PeekByteSlow(); }
    int      GetByteOrFail();
    unsigned GetBytes(void* data, unsigned size)
    {
        // Signed: a write-mode window may have its read limit behind the current pointer.
        if (rdlim_ - ptr_ >= ptrdiff_t(size)) {
            memcpy(data, ptr_, size);
            ptr_ += size;
            return size;
        }
        return GetBytesSlow(data, size);
    }
    // A short read is a load error.
    bool     GetExact(void* data, int size);
    // Up to count bytes; shorter at the end of the data.
    String   ReadString(int count);
    int      GetChars16(wchar* s, int count);
    int      Get16()                 { if (rdlim_ - ptr_ >= 2) { int v = ptr_[0] | ptr_[1] << 8; ptr_ += 2; return v; } return Get16LE(); }
    int      Get32()                 { if (rdlim_ - ptr_ >= 4) { dword v; memcpy(&v, ptr_, 4); ptr_ += 4; return int(v); } return Get32LE(); }
    // Short reads are load errors and give -1.
    int      Get16LE();
    int      Get32LE();
    int64    Get64LE();
    int      Get16BE();
    int      Get32BE();
    int64    Get64BE();
    // One line without its LF (and a CR before it); the void String at the end of the data.
    String   GetLine();
    // One character from UTF-8; -1 for what cannot be decoded.
    int      GetUtf8Char();

    // Writing. None of these looks at the error flag.
    void PutByte(int c)              { if (ptr_ < wrlim_) *ptr_++ = byte(c); else PutByteSlow(c); }
    void PutBytes(const void* data, unsigned size)
    {
        // Signed: a read-only window has its write limit behind the current pointer.
        if (wrlim_ - ptr_ >= ptrdiff_t(size)) {
            memcpy(ptr_, data, size);
            ptr_ += size;
            return;
        }
        PutBytesSlow(data, size);
    }
    void PutString(const String& s)  { PutBytes(s.Begin(), s.GetLength()); }
    void PutText(const char* s)      { if (s) PutBytes(s, unsigned(strlen(s))); }
    void PutChars16(const wchar* s, int count) { PutBytes(s, 2 * unsigned(count)); }
    void PutRepeated(int c, int count);
    void Put16(int v)                { if (wrlim_ - ptr_ >= 2) { ptr_[0] = byte(v); ptr_[1] = byte(v >> 8); ptr_ += 2; } else Put16LE(v); }
    void Put16LE(int v);
    void Put32LE(int v);
    void Put16BE(int v);
    void Put32BE(int v);
    void Put64BE(int64 v);
    void PutLineEnd()                { PutByte('\r'); PutByte('\n'); }
    void PutLine(const char* s)      { PutText(s); PutLineEnd(); }
    void PutLine(const String& s)    { PutString(s); PutLineEnd(); }
    // One UTF-16 unit as UTF-8; U+EE00-U+EEFF write back the raw byte they stand for.
    void PutUtf8Char(int c);

    // Copies up to count bytes of source through a chunk-sized buffer; the bytes copied.
    int64 CopyFromStream(Stream& source, int64 count, unsigned chunk = 65536);

    // Serialization: each stores when the loading flag is clear and loads when it is set, and does
    // nothing on a stream in error.
    void SerializeBytes(void* data, unsigned count);
    void SerializeWords(void* data, int count)   { SerializeBytes(data, 2 * unsigned(count)); }
    void SerializeDwords(void* data, int count)  { SerializeBytes(data, 4 * unsigned(count)); }
    void SerializeQwords(void* data, int count)  { SerializeBytes(data, 8 * unsigned(count)); }
    template <class T>
    void SerializeScalar(T& x)
    {
        static_assert(std::is_arithmetic<T>::value, "scalars only");
        SerializeRaw(&x, sizeof(T));
    }
    void SerializeCompact(dword& x);
    void SerializePackedInt(int& x);
    void SerializeString(String& s);
    void SerializeWString(WString& s);
    void SerializeRunLength(void* data, unsigned count);
    void SerializePackedString(String& s);
    void SerializePackedWString(WString& s);
    void SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5, bool& b6, bool& b7, bool& b8);
    void SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5, bool& b6, bool& b7);
    void SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5, bool& b6);
    void SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4, bool& b5);
    void SerializeFlags(bool& b1, bool& b2, bool& b3, bool& b4);
    void SerializeFlags(bool& b1, bool& b2, bool& b3);
    void SerializeFlags(bool& b1, bool& b2);
    void SerializeMarker(int marker);
    void SerializeSmallInt(int& x);
    void SerializeSmallInt(int& a, int& b)                                { SerializeSmallInt(a); SerializeSmallInt(b); }
    void SerializeSmallInt(int& a, int& b, int& c)                        { SerializeSmallInt(a, b); SerializeSmallInt(c); }
    void SerializeSmallInt(int& a, int& b, int& c, int& d)                { SerializeSmallInt(a, b); SerializeSmallInt(c, d); }
    void SerializeSmallInt(int& a, int& b, int& c, int& d, int& e)        { SerializeSmallInt(a, b, c, d); SerializeSmallInt(e); }
    void SerializeSmallInt(Point_<int>& p)                                { SerializeSmallInt(p.x, p.y); }
    void SerializeSmallInt(Size_<int>& s)                                 { SerializeSmallInt(s.cx, s.cy); }
    void SerializeSmallInt(Rect_<int>& r)                                 { SerializeSmallInt(r.left, r.top, r.right, r.bottom); }
    // A tag and a version in min..max; the version, or the int Null on a mismatch or at the end.
    int  SerializeTaggedVersion(int version, int min, int max, const char* tag);

protected:
    int64    pos_;           // stream position of buffer_
    byte*    buffer_;        // start of the window
    byte*    ptr_;           // next byte to read or write
    byte*    rdlim_;         // reads are served from the window while ptr_ < rdlim_
    byte*    wrlim_;         // writes are served into the window while ptr_ < wrlim_
    unsigned style_ : 6;
    unsigned errorcode_ : 16;

private:
    void SerializeRaw(void* data, unsigned size);
    // The upper bound of a length read from the stream: what the remaining data can hold when each
    // remaining byte stands for `expansion` bytes.
    bool LengthFits(uint64 length, int expansion) const;
};

// Writes the decimal text of the int.
Stream& operator<<(Stream& s, int x);

int64  CopyStream(Stream& dest, Stream& src, int64 count);
// The rest of an open stream as a String; the void String for a closed stream or a failed read.
String LoadStream(Stream& s);
// Writes the text and closes the stream; false when the stream was or became in error.
bool   SaveStream(Stream& s, const String& data);

// The element count as a packed int, then the elements. Loading fails a count that the remaining data
// cannot hold, grows step by step, stops at the first error and replaces the container only when
// everything loaded, so that an absurd count allocates nothing and a failed load keeps the old data.
void SerializeContainer(Stream& s, Vector<String>& v);
void SerializeContainer(Stream& s, Vector<dword>& v);

namespace StreamDetail {

// The counted form shared by the element types that take at least one byte each; serializeOne(s, x)
// stores or loads one element.
template <class T, class SerializeOne>
void SerializeCounted(Stream& s, Vector<T>& v, SerializeOne serializeOne)
{
    if (s.IsError())
        return;
    int n = v.GetCount();
    s.SerializePackedInt(n);
    if (s.IsError())
        return;
    if (s.IsStoring()) {
        for (T& x : v) {
            serializeOne(s, x);
            if (s.IsError())
                return;
        }
        return;
    }
    if (n < 0 || n > s.GetRemaining()) {
        s.FailLoad();
        return;
    }
    Vector<T> loaded;
    for (int i = 0; i < n && !s.IsError(); i++)
        serializeOne(s, loaded.AddNew());
    if (s.IsOK())
        v = loaded;
}

}

// Elements with a Serialize(Stream&) member of their own (Value among them).
template <class T>
void SerializeContainer(Stream& s, Vector<T>& v)
{
    StreamDetail::SerializeCounted(s, v, [](Stream& stream, T& x) { x.Serialize(stream); });
}

// Reverses the byte order of each element in place.
void EndianSwap(word* v, int count);
void EndianSwap(short* v, int count);
void EndianSwap(dword* v, int count);
void EndianSwap(int* v, int count);
void EndianSwap(uint64* v, int count);
void EndianSwap(int64* v, int count);

// The geometry forms: every field as its scalar, in declaration order. They load into a copy, so that
// a short read leaves the whole object as it was.
template <class T>
void Point_<T>::Serialize(Stream& s)
{
    Point_<T> p = *this;
    s.SerializeScalar(p.x);
    s.SerializeScalar(p.y);
    if (s.IsOK())
        *this = p;
}

template <class T>
void Size_<T>::Serialize(Stream& s)
{
    Size_<T> z = *this;
    s.SerializeScalar(z.cx);
    s.SerializeScalar(z.cy);
    if (s.IsOK())
        *this = z;
}

template <class T>
void Rect_<T>::Serialize(Stream& s)
{
    Rect_<T> r = *this;
    s.SerializeScalar(r.left);
    s.SerializeScalar(r.top);
    s.SerializeScalar(r.right);
    s.SerializeScalar(r.bottom);
    if (s.IsOK())
        *this = r;
}

}
