// WString: the 16-bit text value {text, length, capacity}, UTF-16 units taken one by one. Unlike
// std::wstring there is no in-object buffer: up to 23 characters sit in a private 48-byte pool block,
// longer texts in a reference-counted block that copies share (writers copy it first). Capacity 0
// is the empty text of a default WString, -1 the void WString (empty, distinguishable from "").
#pragma once

#include "String.h"

#include <iosfwd>

namespace Jov {

class Value;
class WString;
class WStringBuilder;

// Capacity marks the storage: -1 void and 0 empty (both on a process-wide empty text, never
// released), 23 a pool block (never shared), 24 and up a block {reference count} + capacity + 1
// units that copies share.
class WStringCore : public Moveable<WStringCore> {
public:
    typedef wchar   tchar;
    typedef WString StringType;

    WStringCore() : text_(EmptyText()), length_(0), alloc_(0) {}
    WStringCore(const WStringCore& s)            { InitCopy(s); }
    WStringCore(WStringCore&& s) noexcept        { Take(s); }
    ~WStringCore()                               { if (alloc_ > 0) Release(); }

    int          GetLength() const               { return length_; }
    const wchar* Begin() const                   { return text_; }
    int          GetCapacity() const             { return alloc_; }
    bool         IsVoid() const                  { return alloc_ < 0; }

    void   InitFrom(const wchar* p, int n);
    void   InitCopy(const WStringCore& s);

    void   AppendChars(const wchar* p, int n);
    void   AppendChar(int c);
    wchar* InsertRaw(int pos, int n, const wchar* src);
    void   Insert(int pos, const wchar* src, int n) { InsertRaw(pos, n, src); }
    void   Remove(int pos, int n);
    void   Truncate(int n);
    void   SetChar(int i, int c)                 { Unshare()[i] = wchar(c); }
    wchar* Unshare();
    void   Swap(WStringCore& s);
    void   Clear()                               { if (alloc_ > 0) Release(); SetEmpty(0); }

    static wchar* AllocBuffer(int& n);

    bool   IsEqual(const WStringCore& s) const;
    int    Compare(const WStringCore& s) const;

protected:
    enum { POOL_MAX = 23 };

    wchar* text_;
    int    length_;
    int    alloc_;

    // Holds the empty text of the empty and the void WString and of an empty builder at index 1,
    // so that a builder over the void WString (capacity -1) still points inside it.
    static wchar emptyBuffer_[3];
    static wchar* EmptyText()                    { return emptyBuffer_ + 1; }

    int*   GetRefs() const                       { return reinterpret_cast<int*>(text_) - 1; }
    bool   IsShared() const                      { return alloc_ > POOL_MAX && *GetRefs() > 1; }
    void   Release();
    void   SetEmpty(int marker)                  { text_ = EmptyText(); length_ = 0; alloc_ = marker; }
    void   Take(WStringCore& s)                  { text_ = s.text_; length_ = s.length_; alloc_ = s.alloc_; s.SetEmpty(0); }
    void   AppendCharSlow(int c);
    WStringCore& Assign(const WStringCore& s);
    WStringCore& Assign(WStringCore&& s);

    friend class WStringBuilder;
};

#if !defined(_WIN64)
static_assert(sizeof(WStringCore) == 12, "WString is {pointer, length, capacity} on 32 bits");
#endif

inline void WStringCore::AppendChar(int c)
{
    if (alloc_ <= POOL_MAX && length_ < alloc_) {
        text_[length_++] = wchar(c);
        text_[length_] = 0;
        return;
    }
    AppendCharSlow(c);
}

class WString : public Moveable<WString, AString<WStringCore>> {
public:
    WString() = default;
    WString(const wchar_t* s)                        { InitFrom(s, SafeStrLen(s)); }
    WString(const wchar_t* begin, const wchar_t* end) { InitFrom(begin, int(end - begin)); }
    WString(const wchar_t* s, int n)                 { InitFrom(s, n); }
    WString(const WString& s) = default;
    WString(WString&& s) noexcept = default;
    WString(int c, int count);
    WString(const char* s);
    WString(const char* begin, const char* end);
    WString(const char* s, int n);
    // The standard wide string converts both ways; its header is the caller's, not included here.
    WString(const std::wstring& s);
    WString(WStringBuilder& b);

    WString& operator=(const WString& s)             { Assign(s); return *this; }
    WString& operator=(WString&& s) noexcept         { Assign(static_cast<WStringCore&&>(s)); return *this; }
    WString& operator=(const wchar_t* s);

    WString& operator+=(const WString& s)            { Append(s); return *this; }
    WString& operator+=(const wchar_t* s)            { Append(s); return *this; }
    WString& operator+=(wchar_t c)                   { AppendChar(c); return *this; }

    operator std::wstring() const;

    // The text in the current default charset; characters it cannot hold become byte 31.
    String ToNarrow() const;
    // The text as a WString Value (defined with Value). Not const, so that for a non-const WString
    // it is chosen over Value's own constructor from const WString& instead of being ambiguous with it.
    operator Value();

    static WString GetVoid();
};

inline bool operator==(const WString& a, const WString& b)    { return a.IsEqual(b); }
inline bool operator!=(const WString& a, const WString& b)    { return !a.IsEqual(b); }
inline bool operator==(const WString& a, const wchar_t* b)    { return a.AString<WStringCore>::Compare(b) == 0; }
inline bool operator!=(const WString& a, const wchar_t* b)    { return a.AString<WStringCore>::Compare(b) != 0; }
inline bool operator<(const WString& a, const WString& b)     { return a.Compare(b) < 0; }
inline bool operator<=(const WString& a, const WString& b)    { return a.Compare(b) <= 0; }
inline bool operator>(const WString& a, const WString& b)     { return a.Compare(b) > 0; }
inline bool operator>=(const WString& a, const WString& b)    { return a.Compare(b) >= 0; }

WString operator+(const WString& a, const WString& b);
WString operator+(const WString& a, const wchar_t* b);

}
