// StringBuilder and WStringBuilder: growable buffers in which a text is written in place and then
// handed to a String or WString without copying. Unlike std::string used as a buffer, their heap
// buffers already have the block format of the string they feed, so the hand-over adopts the
// buffer; a builder can also take over a string's storage to edit it in place. Neither writes a
// terminator while building.
#pragma once

#include "WString.h"

namespace Jov {

// What both builders share: the window begin/end/limit over their buffer of C and its growth. B
// supplies Reallocate(capacity, src, n), which moves the text (and n units from src after it) to a
// buffer of at least capacity units.
template <class B, class C>
class TextBuilder : NoCopy {
public:
    C*       Begin()                          { return begin_; }
    const C* Begin() const                    { return begin_; }
    C*       End()                            { return end_; }
    int      GetLength() const                { return int(end_ - begin_); }
    int      GetCount() const                 { return GetLength(); }
    bool     IsEmpty() const                  { return end_ == begin_; }
    int      GetCapacity() const              { return int(limit_ - begin_); }
    C&       operator[](int i)                { return begin_[i]; }

    void Append(const C* p, int n);
    void Append(int c)                        { if (end_ >= limit_) Expand(); *end_++ = C(c); }

protected:
    C* begin_;
    C* end_;
    C* limit_;   // below end_ only over a taken-over void WString (capacity -1)

    void Expand();
    // Reallocates for count more units, with the growth both builders use.
    void Grow(int count, const C* src, int n);
};

// begin/end/limit over an inline buffer of 256 bytes, a 32-byte pool block (capacity 31) or a String
// block {reference count 1; capacity} + capacity + 1 bytes.
class StringBuilder : public TextBuilder<StringBuilder, char> {
public:
    StringBuilder()                           { SetInline(); }
    explicit StringBuilder(int n)             { SetInline(); SetLength(n); }
    ~StringBuilder()                          { if (!IsInline()) ReleaseBuffer(); }

    using TextBuilder::Append;
    void SetLength(int n);
    void Append(const char* s)                { Append(s, SafeStrLen(s)); }
    void Append(const String& s)              { Append(s.Begin(), s.GetLength()); }
    void Append(int c, int count);
    void TakeOver(String& s);

    static char* AllocBuffer(int n, int& capacity);

private:
    enum { INLINE_SIZE = 256, POOL_CAPACITY = 31 };

    char  inline_[INLINE_SIZE];

    bool IsInline() const                     { return begin_ == inline_; }
    void SetInline()                          { begin_ = end_ = inline_; limit_ = inline_ + INLINE_SIZE - 1; }
    void ReleaseBuffer();
    void Reallocate(int capacity, const char* src, int n);

    friend class TextBuilder<StringBuilder, char>;
    friend class String;
};

#if !defined(_WIN64)
static_assert(sizeof(StringBuilder) == 3 * 4 + 256, "begin, end, limit and the inline buffer on 32 bits");
#endif

// begin/end/limit in 16-bit units over the process-wide empty buffer (capacity 0), a 48-byte pool
// block (capacity 23) or a WString block {reference count 1} + capacity + 1 units.
class WStringBuilder : public TextBuilder<WStringBuilder, wchar> {
public:
    WStringBuilder()                          { SetEmpty(); }
    explicit WStringBuilder(int n)            { SetEmpty(); SetLength(n); }
    ~WStringBuilder()                         { ReleaseBuffer(); }

    using TextBuilder::Append;
    void SetLength(int n);
    void Append(const WString& s)             { Append(s.Begin(), s.GetLength()); }
    void Append(int c, int count);
    void TakeOver(WString& s);

    static wchar* AllocBuffer(int n, int& capacity);

private:
    enum { POOL_CAPACITY = 23 };

    void SetEmpty()                           { begin_ = end_ = limit_ = WStringCore::EmptyText(); }
    void ReleaseBuffer();
    void Reallocate(int capacity, const wchar* src, int n);

    friend class TextBuilder<WStringBuilder, wchar>;
    friend class WString;
};

#if !defined(_WIN64)
static_assert(sizeof(WStringBuilder) == 3 * 4, "begin, end, limit on 32 bits");
#endif

}
