/*
 * Manages the storage behind the 16-bit text and the conversions built on it. Release decides from
 * alloc_ alone how a block is given back, so text_, length_ and alloc_ must change together.
 * Copying goes through InitCopy, which either raises a reference count or duplicates a pool block.
 * Changes in place need sole ownership: Remove and Truncate get it from Unshare, while InsertRaw
 * builds a new block when the old one is shared or too small.
 */
#include "WString.h"

#include "Charset.h"
#include "Heap.h"
#include "StringBuilder.h"
#include "StringInternal.h"

#include <string>

namespace Jov {

wchar WStringCore::emptyBuffer_[3];

// ---- storage ----

wchar* WStringCore::AllocBuffer(int& n)
{
    // Even a request for 0 units gets a full pool block: 23 units and the terminator fill 48
    // bytes.
    if (n <= POOL_MAX) {
        n = POOL_MAX;
        return static_cast<wchar*>(AllocSmall48());
    }
    if (n > MaxTextCapacity)
        PanicOutOfMemory();
    // Four bytes of reference count plus 2 * (n + 1) bytes of text, so n = 24 takes 54. The caller
    // receives the address after the count, and GetRefs steps back to it.
    int* block = static_cast<int*>(AllocMemory(2 * size_t(n) + 6));
    *block = 1;
    return reinterpret_cast<wchar*>(block + 1);
}

// Overwrites the fields without releasing anything, so an owned block must be released beforehand.
// p is not read when n is 0 or less.
void WStringCore::InitFrom(const wchar* p, int n)
{
    if (n < 0)
        n = 0;
    int capacity = n;
    text_ = AllocBuffer(capacity);
    if (n)
        memcpy(text_, p, n * sizeof(wchar));
    text_[n] = 0;
    length_ = n;
    alloc_ = capacity;
}

void WStringCore::InitCopy(const WStringCore& s)
{
    // An empty source never has its block shared or copied, whatever its capacity; only the void
    // mark carries over.
    if (s.alloc_ <= 0 || s.length_ == 0) {
        SetEmpty(s.alloc_ < 0 ? -1 : 0);
        return;
    }
    length_ = s.length_;
    alloc_ = s.alloc_;
    if (alloc_ > POOL_MAX) {
        text_ = s.text_;
        (*GetRefs())++;
        return;
    }
    text_ = static_cast<wchar*>(AllocSmall48());
    // Copies the whole block at a fixed size, terminator included, instead of measuring the text.
    memcpy(text_, s.text_, (POOL_MAX + 1) * sizeof(wchar));
}

// Call only with alloc_ > 0, since the static empty text belongs to no allocator. The fields still
// point at the old block afterwards, so callers must set them anew.
void WStringCore::Release()
{
    if (alloc_ <= POOL_MAX) {
        ReleaseSmall48(text_);
        return;
    }
    int* refs = GetRefs();
    if (--*refs == 0)
        ReleaseMemory(refs);
}

WStringCore& WStringCore::Assign(const WStringCore& s)
{
    // Without this test, a sole owner would free its block and then copy from it.
    if (this == &s)
        return *this;
    if (alloc_ > 0)
        Release();
    InitCopy(s);
    return *this;
}

WStringCore& WStringCore::Assign(WStringCore&& s)
{
    if (this == &s)
        return *this;
    if (alloc_ > 0)
        Release();
    Take(s);
    return *this;
}

// Reference counts stay as they are, because each block keeps the same number of holders.
void WStringCore::Swap(WStringCore& s)
{
    wchar* t = text_;
    int l = length_;
    int a = alloc_;
    text_ = s.text_;
    length_ = s.length_;
    alloc_ = s.alloc_;
    s.text_ = t;
    s.length_ = l;
    s.alloc_ = a;
}

// ---- writers ----

wchar* WStringCore::InsertRaw(int pos, int n, const wchar* src)
{
    if (n < 0)
        n = 0;
    int total = CheckedTextSize(length_, n);
    uintptr_t s = uintptr_t(src);
    // A source inside the own text would be shifted by the memmove below, so it forces the path
    // that builds a new block and reads from the intact old one.
    bool srcInside = src && s >= uintptr_t(text_) && s <= uintptr_t(text_ + length_);
    // Capacities 0 and -1 can never pass the first test, which keeps the static empty text from
    // being written.
    if (total < alloc_ && !IsShared() && !srcInside) {
        memmove(text_ + pos + n, text_ + pos, (length_ - pos) * sizeof(wchar));
        length_ = total;
        text_[total] = 0;
        if (src)
            memcpy(text_ + pos, src, n * sizeof(wchar));
        return text_ + pos;
    }
    int capacity = GrownTextCapacity(length_, total);
    wchar* t = AllocBuffer(capacity);
    memcpy(t, text_, pos * sizeof(wchar));
    if (src)
        memcpy(t + pos, src, n * sizeof(wchar));
    memcpy(t + pos + n, text_ + pos, (length_ - pos) * sizeof(wchar));
    t[total] = 0;
    // Released only now, because both the old text and src may lie in this block.
    if (alloc_ > 0)
        Release();
    text_ = t;
    length_ = total;
    alloc_ = capacity;
    return t + pos;
}

void WStringCore::AppendChars(const wchar* p, int n)
{
    if (n <= 0)
        return;
    // Capacity is tested before the count because pool blocks have no count in front of them. With
    // 20 characters in a pool block, 2 more fit here, while 3 go to InsertRaw.
    if (n < alloc_ - length_ && (alloc_ <= POOL_MAX || *GetRefs() <= 1)) {
        memmove(text_ + length_, p, n * sizeof(wchar));
        length_ += n;
        text_[length_] = 0;
        return;
    }
    InsertRaw(length_, n, p);
}

void WStringCore::AppendCharSlow(int c)
{
    *InsertRaw(length_, 1, nullptr) = wchar(c);
}

void WStringCore::Remove(int pos, int n)
{
    if (n <= 0)
        return;
    wchar* t = Unshare();
    // The extra unit carries the terminator along: removing 2 at position 1 from 5 characters
    // moves 3 units. The range must lie within the text; it is not checked.
    memmove(t + pos, t + pos + n, (length_ - pos - n + 1) * sizeof(wchar));
    length_ -= n;
}

void WStringCore::Truncate(int n)
{
    if (n < 0)
        n = 0;
    if (n > length_ || alloc_ <= 0)
        return;
    // Must run before length_ changes, since Unshare copies length_ + 1 units.
    Unshare()[n] = 0;
    length_ = n;
}

wchar* WStringCore::Unshare()
{
    if (!IsShared())
        return text_;
    int capacity = length_;
    wchar* t = AllocBuffer(capacity);
    memcpy(t, text_, (length_ + 1) * sizeof(wchar));
    (*GetRefs())--;
    // The count above is reached through text_, so it has to be lowered before this line. It was
    // over 1, so the other holders keep the block.
    text_ = t;
    alloc_ = capacity;
    return t;
}

// ---- comparison ----

bool WStringCore::IsEqual(const WStringCore& s) const
{
    return length_ == s.length_ && memcmp(text_, s.text_, length_ * sizeof(wchar)) == 0;
}

int WStringCore::Compare(const WStringCore& s) const
{
    int n = length_ < s.length_ ? length_ : s.length_;
    // Compares unit values because memcmp on little-endian units would look at the low byte first
    // and put 0x0100 before 0x00FF.
    for (int i = 0; i < n; i++)
        if (text_[i] != s.text_[i])
            return int(text_[i]) - int(s.text_[i]);
    return length_ < s.length_ ? -1 : length_ > s.length_ ? 1 : 0;
}

// ---- WString ----

WString::WString(int c, int count)
{
    if (count < 0)
        count = 0;
    int capacity = count;
    text_ = AllocBuffer(capacity);
    for (int i = 0; i < count; i++)
        text_[i] = wchar(c);
    text_[count] = 0;
    length_ = count;
    alloc_ = capacity;
}

WString& WString::operator=(const wchar_t* s)
{
    uintptr_t p = uintptr_t(s);
    uintptr_t t = uintptr_t(text_);
    // The range includes the terminator, so a pointer to the end of the own text also takes the
    // copying path.
    if (p < t || p > uintptr_t(text_ + length_)) {
        if (alloc_ > 0)
            Release();
        InitFrom(s, SafeStrLen(s));
        return *this;
    }
    // s lies in this WString's own text: build the new text before the old storage goes.
    WString copy(s);
    return *this = static_cast<WString&&>(copy);
}

WString::WString(const char* s)
{
    if (s)
        *this = ToUnicode(s, SafeStrLen(s), CHARSET_DEFAULT);
}

WString::WString(const char* begin, const char* end)
{
    if (begin)
        *this = ToUnicode(begin, int(end - begin), CHARSET_DEFAULT);
}

WString::WString(const char* s, int n)
{
    if (s)
        *this = ToUnicode(s, n, CHARSET_DEFAULT);
}

WString::WString(const std::wstring& s)
{
    InitFrom(s.data(), int(s.size()));
}

WString::operator std::wstring() const
{
    return std::wstring(Begin(), GetLength());
}

String WString::ToNarrow() const
{
    return FromUnicode(Begin(), GetLength(), CHARSET_DEFAULT, 31);
}

WString String::ToWide() const
{
    return ToUnicode(Begin(), GetLength(), CHARSET_DEFAULT);
}

WString WString::GetVoid()
{
    WString s;
    // Nothing needs releasing first, as a default WString sits on the static text.
    s.SetEmpty(-1);
    return s;
}

WString operator+(const WString& a, const WString& b)
{
    // r may share a's block here; the writers' check for sharing then gives r its own block,
    // leaving a unchanged.
    WString r(a);
    r.Append(b);
    return r;
}

WString operator+(const WString& a, const wchar_t* b)
{
    WString r(a);
    r.Append(b);
    return r;
}

}
