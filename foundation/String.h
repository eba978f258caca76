// String: the 8-bit text value (16 bytes). Unlike std::string, texts up to 14 characters live inside
// the object, 15 to 31 characters in a private 32-byte pool block, and longer texts in a
// reference-counted block that copies share (writers copy it first). A void String is empty but
// distinguishable from "". The text is always followed by a 0 byte.
// Threads: any thread may build and use Strings (the heap is safe for every thread), but a String
// belongs to one thread at a time: the count of a shared block is a plain integer, so two threads must
// never hold copies that share one block. Hand a whole String over (moved, or made by the thread that
// gives it away and not touched there again), never a copy of one still in use.
// AString holds the operations String and WString share in form; TextHolder keeps a borrowed or an
// owned text in a small holder.
#pragma once

#include "Types.h"

#include <cstring>
#include <type_traits>

namespace Jov {

class String;
class StringBuilder;
class WString;

int SafeStrLen(const char* s);
int SafeStrLen(const wchar* s);

// The storage of String. Small form (byte 14 = 0): bytes 0-13 the text, zero-filled, byte 15 the
// length. Heap form (byte 14 = kind 31-255): pointer in word 0, length in bytes 8-11, byte 15 = 15.
// Kind 31 is a 32-byte pool block; 32-254 a shared block of that capacity; 255 a shared block whose
// capacity is in its header {reference count; capacity}, 8 bytes before the text.
class String0 : public Moveable<String0> {
public:
    typedef char   tchar;
    typedef String StringType;

    String0()                          { Zero(); }
    String0(const String0& s)          { InitCopy(s); }
    String0(String0&& s) noexcept      { memcpy(chr_, s.chr_, 16); s.Zero(); }
    ~String0()                         { if (GetKind()) ReleaseHeap(); }

    String0& operator=(const String0& s);
    String0& operator=(String0&& s) noexcept;

    int         GetLength() const      { return GetKind() ? int(w_[LEN_WORD]) : chr_[SLEN]; }
    const char* Begin() const          { return GetKind() ? ptr_ : chr_; }
    // Characters the storage holds without reallocating (the terminator not counted).
    int         GetCapacity() const;

    void  InitFrom(const char* p, int n);
    void  InitCopy(const String0& s)   { if (GetKindOf(s)) InitCopyHeap(s); else memcpy(chr_, s.chr_, 16); }
    void  ReleaseHeap();

    void  AppendChars(const char* p, int n);
    void  AppendChar(int c);
    char* InsertRaw(int pos, int n, const char* src);
    void  Remove(int pos, int n);
    void  Truncate(int n);
    void  TruncateSmall(int n);
    void  Reserve(int n);
    char* Unshare();
    void  SetChar(int i, int c)        { Unshare()[i] = char(c); }
    void  Clear()                      { if (GetKind()) ReleaseHeap(); Zero(); }

    static char* AllocBuffer(int n, int& kind);

    bool  IsEqual(const String0& s) const;
    int   Compare(const String0& s) const;
    bool  IsVoid() const               { return GetKind() >= 32 && ptr_ == voidBlock_.text; }

    static unsigned HashValue(const char* text, int length);
    unsigned        GetHashValue() const;

protected:
    enum { KIND = 14, SLEN = 15, LEN_WORD = 2 };
    enum { POOL_KIND = 31, BIG_KIND = 255, VOID_KIND = 50, SMALL_MAX = 14, POOL_MAX = 31 };

    // Header of a shared block; the text follows it.
    struct Block {
        int refs;
        int capacity;
    };
    struct VoidBlock {
        Block header;
        char  text[8];
    };
    // The process-wide empty block of the void String: count 2 (so writers copy), never counted,
    // never released.
    static VoidBlock voidBlock_;

    union {
        char  chr_[16];
        char* ptr_;
        dword w_[4];
    };

    byte   GetKind() const             { return byte(chr_[KIND]); }
    static byte GetKindOf(const String0& s) { return byte(s.chr_[KIND]); }
    bool   IsSmall() const             { return chr_[KIND] == 0; }
    Block* GetBlock() const            { return reinterpret_cast<Block*>(ptr_ - sizeof(Block)); }
    // A shared block that other Strings (or the void String) also point at.
    bool   IsShared() const            { return GetKind() > POOL_KIND && GetBlock()->refs != 1; }
    void   Zero()                      { w_[0] = w_[1] = w_[2] = w_[3] = 0; }
    void   SetHeap(char* text, int length, int kind);
    void   SetLength(int n)            { if (IsSmall()) chr_[SLEN] = char(n); else w_[LEN_WORD] = dword(n); }
    char*  Text()                      { return GetKind() ? ptr_ : chr_; }

    void   InitCopyHeap(const String0& s);
    void   AppendCharSlow(int c);
    bool   ContentDiffers(const String0& s) const;
    void   SetVoid()                   { SetHeap(voidBlock_.text, 0, VOID_KIND); }

    friend class StringBuilder;
};

static_assert(sizeof(String0) == 16, "String0 is 16 bytes on both targets");

inline void String0::AppendChar(int c)
{
    // Byte 15 is 15 in the heap form, so this one test selects a small form with room left.
    int n = chr_[SLEN];
    if (n < SMALL_MAX) {
        chr_[n] = char(c);
        chr_[SLEN] = char(n + 1);
        return;
    }
    AppendCharSlow(c);
}

inline bool String0::IsEqual(const String0& s) const
{
    if ((chr_[KIND] | s.chr_[KIND]) == 0)
        return w_[0] == s.w_[0] && w_[1] == s.w_[1] && w_[2] == s.w_[2] && w_[3] == s.w_[3];
    return !ContentDiffers(s);
}

// Operations String and WString share in form. B is the storage layer (String0 or WStringCore).
template <class B>
class AString : public B {
public:
    typedef typename B::tchar      tchar;
    typedef typename B::StringType S;

    using B::Begin;
    using B::GetLength;

    int          GetCount() const                 { return GetLength(); }
    bool         IsEmpty() const                  { return GetLength() == 0; }
    const tchar* End() const                      { return Begin() + GetLength(); }
    const tchar* Last() const                     { return IsEmpty() ? End() : End() - 1; }
    operator const tchar*() const                 { return Begin(); }

    void Append(const tchar* s)                   { if (s) B::AppendChars(s, SafeStrLen(s)); }
    void Append(const tchar* s, int n)            { B::AppendChars(s, n); }
    void Append(const S& s)                       { B::AppendChars(s.Begin(), s.GetLength()); }
    void Append(int c, int count);
    void Insert(int pos, const tchar* s, int n)   { B::InsertRaw(pos, n, s); }
    void Insert(int pos, const tchar* s)          { if (s) Insert(pos, s, SafeStrLen(s)); }
    void Insert(int pos, const S& s)              { Insert(pos, s.Begin(), s.GetLength()); }

    S    Mid(int pos, int count) const;
    S    Mid(int pos) const                       { return Mid(pos, GetLength() - Clamp(pos)); }
    S    Left(int count) const                    { return Mid(0, count); }
    S    Right(int count) const                   { int n = GetLength(); return Mid(n - Clamp(count), n); }

    int  Find(int c, int from) const;
    int  Find(int c) const                        { return Find(c, 0); }

    using B::Compare;
    int  Compare(const tchar* s) const;
    bool StartsWith(const tchar* s, int n) const  { return GetLength() >= n && memcmp(Begin(), s, n * sizeof(tchar)) == 0; }
    bool StartsWith(const tchar* s) const         { return StartsWith(s, SafeStrLen(s)); }
    bool EndsWith(const tchar* s, int n) const    { return GetLength() >= n && memcmp(End() - n, s, n * sizeof(tchar)) == 0; }
    bool EndsWith(const tchar* s) const           { return EndsWith(s, SafeStrLen(s)); }

private:
    int Clamp(int pos) const                      { int n = GetLength(); return pos < 0 ? 0 : pos > n ? n : pos; }
};

template <class B>
void AString<B>::Append(int c, int count)
{
    if (count <= 0)
        return;
    tchar* p = B::InsertRaw(GetLength(), count, nullptr);
    for (int i = 0; i < count; i++)
        p[i] = tchar(c);
}

template <class B>
typename AString<B>::S AString<B>::Mid(int pos, int count) const
{
    int n = GetLength();
    pos = Clamp(pos);
    if (count > n - pos)
        count = n - pos;
    if (count < 0)
        count = 0;
    return S(Begin() + pos, count);
}

template <class B>
int AString<B>::Find(int c, int from) const
{
    // Characters are compared as the tchar type holds them: a char byte above 127 matches its
    // negative signed char value.
    const tchar* s = Begin();
    int n = GetLength();
    for (int i = from < 0 ? 0 : from; i < n; i++)
        if (s[i] == c)
            return i;
    return -1;
}

template <class B>
int AString<B>::Compare(const tchar* s) const
{
    typedef typename std::make_unsigned<tchar>::type U;
    if (!s)
        return IsEmpty() ? 0 : 1;
    const tchar* a = Begin();
    const tchar* e = End();
    for (;; a++, s++) {
        if (a == e)
            return *s ? -1 : 0;
        if (*s == 0)
            return 1;
        if (*a != *s)
            return int(U(*a)) - int(U(*s));
    }
}

class String : public Moveable<String, AString<String0>> {
public:
    String() = default;
    String(const char* s)                        { InitFrom(s, SafeStrLen(s)); }
    String(const char* begin, const char* end)   { InitFrom(begin, int(end - begin)); }
    String(const char* s, int n)                 { InitFrom(s, n); }
    String(const byte* s, int n)                 { InitFrom(reinterpret_cast<const char*>(s), n); }
    String(const String& s) = default;
    String(String&& s) noexcept = default;
    String(const String0& s)                     { InitCopy(s); }
    String(const String& s, int n)               { InitFrom(s.Begin(), n); }
    String(int c, int count);
    String(StringBuilder& b);

    String& operator=(const String& s) = default;
    String& operator=(String&& s) noexcept = default;
    String& operator=(const char* s);

    String& operator+=(const String& s)          { Append(s); return *this; }
    String& operator+=(const char* s)            { Append(s); return *this; }
    // An int here, as after +, is a character code (65 appends "A"); << appends a number in digits
    // (foundation/NumberFormat.h) and a Value's ToText (services/Value.h).
    String& operator+=(char c)                   { AppendChar(byte(c)); return *this; }

    void        Shrink();
    WString     ToWide() const;

    static String GetVoid();
};

static_assert(sizeof(String) == 16, "String is 16 bytes on both targets");

inline bool operator==(const String& a, const String& b)  { return a.IsEqual(b); }
inline bool operator!=(const String& a, const String& b)  { return !a.IsEqual(b); }
inline bool operator==(const String& a, const char* b)    { return a.Compare(b) == 0; }
inline bool operator!=(const String& a, const char* b)    { return a.Compare(b) != 0; }
inline bool operator==(const char* a, const String& b)    { return b.Compare(a) == 0; }
inline bool operator!=(const char* a, const String& b)    { return b.Compare(a) != 0; }
inline bool operator<(const String& a, const String& b)   { return a.Compare(b) < 0; }
inline bool operator<=(const String& a, const String& b)  { return a.Compare(b) <= 0; }
inline bool operator>(const String& a, const String& b)   { return a.Compare(b) > 0; }
inline bool operator>=(const String& a, const String& b)  { return a.Compare(b) >= 0; }

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);
String operator+(const String& a, int c);

inline String& operator<<(String& s, const char* t)   { s.Append(t); return s; }
inline String& operator<<(String& s, const String& t) { s.Append(t); return s; }

// "true" or "false".
String FormatBool(bool b);
// Appends sep, value1 (unless it is default1), "/" and value2, unless both values are their defaults.
void AppendValuePair(String& s, int sep, int default1, int value1, int default2, int value2);

// Holds a text either borrowed (a pointer the caller keeps alive) or owned (a heap copy of a
// String). The owned String lives in a box of its own so that the holder stays small.
class TextHolder : NoCopy {
public:
    TextHolder() = default;
    ~TextHolder()                 { Release(); }

    void        Set(const char* s);
    void        Set(const String& s);
    bool        IsEmpty() const;
    String      ToString() const;
    const char* GetText() const;

private:
    // A borrowed pointer may lie at any address (literals are not aligned), so ownership is kept
    // apart from the pointer instead of in its low bit.
    const char* text_  = nullptr;
    String*     owned_ = nullptr;

    void Release();
};

}
