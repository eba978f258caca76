/*
 * Grows the two text buffers and passes their storage to and from strings. Appends write at end_
 * while there is room; otherwise Grow picks a capacity and the concrete builder's Reallocate moves
 * the text into a block from AllocBuffer. ReleaseBuffer tells from the capacity alone how a block
 * must be freed, so limit_ has to match the way the block was obtained. TakeOver pulls a string's
 * text into a builder, and the String and WString constructors take the text back and leave the
 * builder empty and reusable.
 */
#include "StringBuilder.h"

#include "Heap.h"
#include "StringInternal.h"

namespace Jov {

// ---- What both builders share ----

template <class B, class C>
void TextBuilder<B, C>::Grow(int count, const C* src, int n)
{
    // Doubling keeps repeated small appends cheap: a full inline buffer of 255 characters that
    // needs one more gets max(256, 510) = 510.
    int length = GetLength();
    static_cast<B*>(this)->Reallocate(GrownTextCapacity(length, CheckedTextSize(length, count)), src, n);
}

template <class B, class C>
void TextBuilder<B, C>::Expand()
{
    Grow(1, nullptr, 0);
}

template <class B, class C>
void TextBuilder<B, C>::Append(const C* p, int n)
{
    if (n <= 0)
        return;
    // Reallocate itself copies p behind the moved text, so this path must return before the memcpy
    // below or the units would be added twice.
    if (n > limit_ - end_) {
        Grow(n, p, n);
        return;
    }
    memcpy(end_, p, n * sizeof(C));
    end_ += n;
}

// The member bodies exist only in this source file, so these instantiations supply the code other
// files link to.
template class TextBuilder<StringBuilder, char>;
template class TextBuilder<WStringBuilder, wchar>;

// ---- StringBuilder ----

char* StringBuilder::AllocBuffer(int n, int& capacity)
{
    // Up to 31 characters and a terminator fit the pool block; 32 characters take a heap block of
    // 32 + 9 = 41 bytes.
    if (n < POOL_CAPACITY + 1) {
        capacity = POOL_CAPACITY;
        return static_cast<char*>(AllocSmall32());
    }
    if (n > MaxTextCapacity)
        PanicOutOfMemory();
    // The block format of a shared String block, so that String adopts it as it is.
    int* header = static_cast<int*>(AllocMemory(size_t(n) + 9));
    header[0] = 1;
    header[1] = n;
    capacity = n;
    return reinterpret_cast<char*>(header + 2);
}

void StringBuilder::ReleaseBuffer()
{
    // Callers rule out the inline buffer first, as its capacity of 255 would send it to
    // ReleaseMemory. AllocBuffer's heap blocks hold at least 32, so 31 marks a pool block.
    if (GetCapacity() == POOL_CAPACITY)
        ReleaseSmall32(begin_);
    else
        ReleaseMemory(begin_ - 8);
}

void StringBuilder::Reallocate(int capacity, const char* src, int n)
{
    int got;
    char* b = AllocBuffer(capacity, got);
    int length = GetLength();
    // SetLength may ask for less than the present text, so the part that is kept is cut to fit.
    if (length > capacity)
        length = capacity;
    memcpy(b, begin_, length);
    if (src) {
        memcpy(b + length, src, n);
        length += n;
    }
    // The old buffer goes only after both copies, because src may point into it when a builder
    // appends its own text.
    if (!IsInline())
        ReleaseBuffer();
    begin_ = b;
    end_ = b + length;
    limit_ = b + got;
}

void StringBuilder::SetLength(int n)
{
    if (n < 0)
        n = 0;
    // Every call moves to a new buffer, even when shrinking, so pointers taken from Begin() before
    // are stale. Characters past the old length are uninitialised until the caller writes them.
    Reallocate(n, nullptr, 0);
    end_ = begin_ + n;
}

void StringBuilder::Append(int c, int count)
{
    if (count <= 0)
        return;
    if (count > limit_ - end_)
        Grow(count, nullptr, 0);
    memset(end_, c, count);
    end_ += count;
}

void StringBuilder::TakeOver(String& s)
{
    s.Unshare();
    // The builder's own buffer would be lost otherwise.
    if (!IsInline())
        ReleaseBuffer();
    int length = s.GetLength();
    // A small String holds its characters in the object itself, so they are copied to a pool block
    // instead of being adopted.
    if (s.IsSmall()) {
        begin_ = static_cast<char*>(AllocSmall32());
        memcpy(begin_, s.chr_, length);
        limit_ = begin_ + POOL_CAPACITY;
    }
    else {
        begin_ = s.ptr_;
        limit_ = begin_ + s.GetCapacity();
    }
    end_ = begin_ + length;
    s.Zero();
}

String::String(StringBuilder& b)
{
    int length = b.GetLength();
    if (b.IsInline())
        InitFrom(b.begin_, length);
    else if (length <= SMALL_MAX) {
        InitFrom(b.begin_, length);
        b.ReleaseBuffer();
    }
    else {
        int capacity = b.GetCapacity();
        b.begin_[length] = 0;   // the buffer has one byte beyond its capacity for this
        SetHeap(b.begin_, length, capacity < BIG_KIND ? capacity : BIG_KIND);
    }
    // The builder must forget the block here, or its destructor would release storage the String
    // now owns.
    b.SetInline();
}

// ---- WStringBuilder ----

wchar* WStringBuilder::AllocBuffer(int n, int& capacity)
{
    if (n < POOL_CAPACITY + 1) {
        capacity = POOL_CAPACITY;
        return static_cast<wchar*>(AllocSmall48());
    }
    if (n > MaxTextCapacity)
        PanicOutOfMemory();
    // The block format of a shared WString block: the reference count, then the units.
    int* header = static_cast<int*>(AllocMemory(2 * size_t(n) + 6));
    header[0] = 1;
    capacity = n;
    return reinterpret_cast<wchar*>(header + 1);
}

void WStringBuilder::ReleaseBuffer()
{
    // The empty buffer and a taken-over empty or void WString (capacity 0 or -1) own nothing.
    int capacity = GetCapacity();
    if (capacity == POOL_CAPACITY)
        ReleaseSmall48(begin_);
    else if (capacity > POOL_CAPACITY)
        ReleaseMemory(reinterpret_cast<int*>(begin_) - 1);
}

void WStringBuilder::Reallocate(int capacity, const wchar* src, int n)
{
    int got;
    wchar* b = AllocBuffer(capacity, got);
    int length = GetLength();
    memcpy(b, begin_, length * sizeof(wchar));
    if (src) {
        memcpy(b + length, src, n * sizeof(wchar));
        length += n;
    }
    ReleaseBuffer();
    begin_ = b;
    end_ = b + length;
    limit_ = b + got;
}

void WStringBuilder::SetLength(int n)
{
    if (n < 0)
        n = 0;
    // A sufficient buffer is kept and only end_ moves; units past the old length are not cleared.
    if (GetCapacity() < n)
        Reallocate(n, nullptr, 0);
    end_ = begin_ + n;
}

void WStringBuilder::Append(int c, int count)
{
    if (count <= 0)
        return;
    if (count > limit_ - end_)
        Grow(count, nullptr, 0);
    wchar* p = end_;
    wchar* e = end_ + count;
    // Two characters at a time once p is 4-byte aligned.
    if (uintptr_t(p) & 2)
        *p++ = wchar(c);
    // Both halves hold the same unit: 0x0041 becomes 0x00410041.
    dword pair = dword(wchar(c)) * 0x10001u;
    for (; e - p >= 2; p += 2)
        memcpy(p, &pair, 4);
    if (p < e)
        *p = wchar(c);
    end_ = e;
}

void WStringBuilder::TakeOver(WString& s)
{
    ReleaseBuffer();   // the builder's own buffer would be lost otherwise
    if (!s.IsShared()) {
        begin_ = s.text_;
        end_ = begin_ + s.length_;
        limit_ = begin_ + s.alloc_;
    }
    else {
        // Other holders still use this text, so the builder gets a copy and only this string's
        // reference is given up.
        int got;
        begin_ = AllocBuffer(s.length_, got);
        memcpy(begin_, s.text_, (s.length_ + 1) * sizeof(wchar));
        end_ = begin_ + s.length_;
        limit_ = begin_ + got;
        (*s.GetRefs())--;
    }
    s.SetEmpty(0);
}

WString::WString(WStringBuilder& b)
{
    text_ = b.begin_;
    length_ = b.GetLength();
    alloc_ = b.GetCapacity();
    *b.end_ = 0;   // the buffer has room for the terminator beyond its capacity
    b.SetEmpty();
}

}
