/*
 * Builds, edits, compares and hashes 8-bit text that sits in the object, in a pool block or in a
 * counted block. Writers work in place when the storage is private and has room. Otherwise they
 * fill a new buffer, release the old storage and install the new one through SetHeap. The Init
 * functions and SetHeap overwrite the fields without releasing anything, so whoever holds heap
 * storage must call ReleaseHeap first. Comparison and hashing read the small form as whole words,
 * so every writer must keep its unused bytes zero. TextHolder at the end builds on String to keep
 * either a borrowed pointer or a boxed copy.
 */
#include "String.h"

#include "Hash.h"
#include "Heap.h"
#include "StringInternal.h"
#include "Panic.h"

#include <cstdlib>
#include <cwchar>
#include <new>

namespace Jov {

String0::VoidBlock String0::voidBlock_ = { { 2, 0 }, { 0 } };

int SafeStrLen(const char* s)
{
    return s ? int(strlen(s)) : 0;
}

int SafeStrLen(const wchar* s)
{
    return s ? int(wcslen(s)) : 0;
}

// ---- storage ----

void String0::SetHeap(char* text, int length, int kind)
{
    // The pointer shares its bytes with the other fields, so clearing has to come first. Byte 15
    // is set to 15 so that the length test in AppendChar fails for heap forms.
    Zero();
    ptr_ = text;
    w_[LEN_WORD] = dword(length);
    chr_[KIND] = char(kind);
    chr_[SLEN] = 15;
}

char* String0::AllocBuffer(int n, int& kind)
{
    // Even n = 0 yields a pool block here; callers that want the small form must test for it
    // beforehand.
    if (n <= POOL_MAX) {
        kind = POOL_KIND;
        return static_cast<char*>(AllocSmall32());
    }
    if (n > MaxTextCapacity)
        PanicOutOfMemory();
    Block* b = static_cast<Block*>(AllocMemory(size_t(n) + sizeof(Block) + 1));
    b->refs = 1;
    b->capacity = n;
    // Capacities 32 to 254 double as the kind. A request for 300 gets kind 255, and its capacity
    // is read back from the header.
    kind = n < BIG_KIND ? n : BIG_KIND;
    return reinterpret_cast<char*>(b + 1);
}

int String0::GetCapacity() const
{
    byte k = GetKind();
    if (k == 0)
        return SMALL_MAX;
    if (k == POOL_KIND)
        return POOL_MAX;
    // A void String carries kind 50 but has no room, so it must take the header's capacity of 0
    // before the kind is returned as a capacity.
    if (k == BIG_KIND || IsVoid())
        return GetBlock()->capacity;
    return k;
}

void String0::InitFrom(const char* p, int n)
{
    // A null p is fine when n is 0 or less, since nothing is then read and the String becomes
    // empty.
    if (n <= SMALL_MAX) {
        Zero();
        if (n > 0) {
            memcpy(chr_, p, n);
            chr_[SLEN] = char(n);
        }
        return;
    }
    int kind;
    char* t = AllocBuffer(n, kind);
    memcpy(t, p, n);
    t[n] = 0;
    SetHeap(t, n, kind);
}

void String0::InitCopyHeap(const String0& s)
{
    memcpy(chr_, s.chr_, 16);
    // Pool blocks have no header to count in, so each copy gets a block of its own; all 32 bytes
    // are copied, terminator included.
    if (GetKind() == POOL_KIND) {
        char* t = static_cast<char*>(AllocSmall32());
        memcpy(t, s.ptr_, POOL_MAX + 1);
        ptr_ = t;
        return;
    }
    if (ptr_ != voidBlock_.text)
        GetBlock()->refs++;
}

// Requires a heap form. The fields still point at the old block afterwards, so the caller must
// overwrite or zero them at once.
void String0::ReleaseHeap()
{
    if (GetKind() == POOL_KIND) {
        ReleaseSmall32(ptr_);
        return;
    }
    if (ptr_ == voidBlock_.text)
        return;
    Block* b = GetBlock();
    if (--b->refs == 0)
        ReleaseMemory(b);
}

String0& String0::operator=(const String0& s)
{
    if (this == &s)
        return *this;
    // Releasing first is sound even if both Strings share one block: its count is then at least 2,
    // so the block survives until InitCopy counts it again.
    if (GetKind())
        ReleaseHeap();
    InitCopy(s);
    return *this;
}

String0& String0::operator=(String0&& s) noexcept
{
    if (this == &s)
        return *this;
    if (GetKind())
        ReleaseHeap();
    memcpy(chr_, s.chr_, 16);
    // Ownership moves with the 16 bytes, so no count changes; zeroing s keeps its destructor from
    // releasing the block.
    s.Zero();
    return *this;
}

// ---- writers ----

char* String0::InsertRaw(int pos, int n, const char* src)
{
    if (n < 0)
        n = 0;
    int len = GetLength();
    int total = CheckedTextSize(len, n);
    char* text = Text();
    uintptr_t s = uintptr_t(src);
    // Shifting the tail in place would move or overwrite a source within this text, so such a
    // source takes the rebuilding path, where the old text stays intact until all copies are made.
    bool srcInside = src && s >= uintptr_t(text) && s <= uintptr_t(text + len);
    // The test is strict: 10 small characters plus 4 make 14, which is not below the capacity of
    // 14, so the text moves to the heap.
    if (total < GetCapacity() && !IsShared() && !srcInside) {
        memmove(text + pos + n, text + pos, len - pos);
        SetLength(total);
        text[total] = 0;
        if (src)
            memcpy(text + pos, src, n);
        return text + pos;
    }
    int kind;
    char* t = AllocBuffer(GrownTextCapacity(len, total), kind);
    memcpy(t, text, pos);
    if (src)
        memcpy(t + pos, src, n);
    memcpy(t + pos + n, text + pos, len - pos);
    t[total] = 0;
    if (GetKind())
        ReleaseHeap();
    SetHeap(t, total, kind);
    return t + pos;
}

void String0::AppendChars(const char* p, int n)
{
    if (n <= 0)
        return;
    int len = GetLength();
    byte k = GetKind();
    if (k == 0) {
        if (n < SMALL_MAX - len) {
            memmove(chr_ + len, p, n);   // the zero-filled tail already holds the terminator
            chr_[SLEN] = char(len + n);
            return;
        }
    }
    else if (n < GetCapacity() - len && (k == POOL_KIND || GetBlock()->refs == 1)) {
        memmove(ptr_ + len, p, n);
        ptr_[len + n] = 0;
        w_[LEN_WORD] = dword(len + n);
        return;
    }
    InsertRaw(len, n, p);
}

void String0::AppendCharSlow(int c)
{
    int len = GetLength();
    byte k = GetKind();
    if (k == 0) {
        // A full small form moves whole into a pool block: its byte 14 is the terminator there.
        char* t = static_cast<char*>(AllocSmall32());
        memcpy(t, chr_, 16);
        SetHeap(t, SMALL_MAX, POOL_KIND);
        k = POOL_KIND;
    }
    // A pool text may grow from 30 to 31 characters, which puts the terminator in the block's last
    // byte, 31.
    if (k == POOL_KIND ? len < POOL_MAX : GetBlock()->refs == 1 && len < GetBlock()->capacity) {
        ptr_[len] = char(c);
        ptr_[len + 1] = 0;
        w_[LEN_WORD] = dword(len + 1);
        return;
    }
    *InsertRaw(len, 1, nullptr) = char(c);
}

void String0::Remove(int pos, int n)
{
    if (n <= 0)
        return;
    // Unshare comes first so that other holders of the block keep their text. pos and n must
    // describe a range inside the text; the extra 1 in the move carries the terminator along.
    char* t = Unshare();
    int len = GetLength() - n;
    memmove(t + pos, t + pos + n, len - pos + 1);
    SetLength(len);
    // The vacated bytes must return to zero, because IsEqual, Compare and the hash read them. A
    // heap text stays in heap form however short it gets.
    if (IsSmall())
        memset(chr_ + len, 0, SMALL_MAX - len);
}

void String0::TruncateSmall(int n)
{
    memset(chr_ + n, 0, SMALL_MAX - n);
    chr_[SLEN] = char(n);
}

void String0::Truncate(int n)
{
    if (n < 0)
        n = 0;
    if (n > GetLength())
        return;
    if (IsSmall()) {
        TruncateSmall(n);
        return;
    }
    // Unshare copies using the current length and may replace the pointer, so the new length is
    // stored only afterwards.
    Unshare()[n] = 0;
    w_[LEN_WORD] = dword(n);
}

void String0::Reserve(int n)
{
    int len = GetLength();
    // The length grows by n for a moment to force the room, then Truncate restores it and the
    // capacity stays.
    InsertRaw(len, n, nullptr);
    Truncate(len);
}

char* String0::Unshare()
{
    if (!IsShared())
        return Text();
    int len = GetLength();
    int kind;
    char* t = AllocBuffer(len, kind);
    memcpy(t, ptr_, len + 1);
    // The old block is released only after its text has been copied, since this may drop the last
    // reference.
    ReleaseHeap();
    SetHeap(t, len, kind);
    return t;
}

// ---- comparison and hashing ----

// Difference of the first differing bytes of a and b (unsigned), 0 when the n bytes are equal.
// Compares a machine word at a time; on these little-endian targets the lowest set bit of the
// difference lies in the first differing byte.
static int FirstByteDifference(const byte* a, const byte* b, int n)
{
    int i = 0;
    for (; i + int(sizeof(uintptr_t)) <= n; i += sizeof(uintptr_t)) {
        uintptr_t x, y;
        memcpy(&x, a + i, sizeof(x));
        memcpy(&y, b + i, sizeof(y));
        if (x != y) {
            // If the lowest differing bit is bit 17, the shift by 3 gives k = 2, the third byte of
            // the word.
            int k = __builtin_ctzll(uint64(x ^ y)) >> 3;
            return a[i + k] - b[i + k];
        }
    }
    for (; i < n; i++)
        if (a[i] != b[i])
            return a[i] - b[i];
    return 0;
}

bool String0::ContentDiffers(const String0& s) const
{
    int len = GetLength();
    if (len != s.GetLength())
        return true;
    const byte* a = reinterpret_cast<const byte*>(Begin());
    const byte* b = reinterpret_cast<const byte*>(s.Begin());
    // Copies that share a block have equal pointers and need no scan.
    return a != b && FirstByteDifference(a, b, len) != 0;
}

int String0::Compare(const String0& s) const
{
    if ((chr_[KIND] | s.chr_[KIND]) == 0) {
        // Zero-filled bytes 0-13 as big-endian numbers give the byte order; equal bytes leave the
        // lengths to decide ("a" before "a" followed by a 0 byte).
        for (int i = 0; i < 3; i++) {
            // Swapping puts the first character in the highest byte: "ab" becomes 0x61620000,
            // below 0x62000000 for "b".
            dword a = __builtin_bswap32(w_[i]);
            dword b = __builtin_bswap32(s.w_[i]);
            if (a != b)
                return a < b ? -1 : 1;
        }
        int a = byte(chr_[12]) << 8 | byte(chr_[13]);
        int b = byte(s.chr_[12]) << 8 | byte(s.chr_[13]);
        if (a != b)
            return a - b;
        return chr_[SLEN] - s.chr_[SLEN];
    }
    int la = GetLength();
    int lb = s.GetLength();
    int d = FirstByteDifference(reinterpret_cast<const byte*>(Begin()), reinterpret_cast<const byte*>(s.Begin()),
                                la < lb ? la : lb);
    return d ? d : la - lb;
}

static unsigned HashImage(const dword* w)
{
    return ((((w[0] ^ 0xE2F62FF2u) * 17) ^ w[1]) * 17 ^ w[2]) * 17 ^ w[3];
}

unsigned String0::HashValue(const char* text, int length)
{
    if (length > SMALL_MAX)
        return HashBytes(text, length);
    // Short texts are laid out as the small form would hold them, so "abc" hashes alike whether it
    // lies in the object or in a pool block, in step with IsEqual.
    dword w[4] = { 0, 0, 0, 0 };
    memcpy(w, text, length);
    reinterpret_cast<byte*>(w)[15] = byte(length);
    return HashImage(w);
}

unsigned String0::GetHashValue() const
{
    // The small form is the very image the short hash is defined on.
    if (IsSmall())
        return HashImage(w_);
    return HashValue(ptr_, GetLength());
}

// ---- String ----

String::String(int c, int count)
{
    if (count <= 0)
        return;
    if (count <= SMALL_MAX) {
        memset(chr_, c, count);
        chr_[SLEN] = char(count);
        return;
    }
    int kind;
    char* t = AllocBuffer(count, kind);
    memset(t, c, count);
    t[count] = 0;
    SetHeap(t, count, kind);
}

String& String::operator=(const char* s)
{
    uintptr_t p = uintptr_t(s);
    uintptr_t t = uintptr_t(Begin());
    // A pointer to the terminator counts as inside. Null lies below any text and leaves the String
    // empty.
    if (p < t || p > t + GetLength()) {
        if (GetKind())
            ReleaseHeap();
        InitFrom(s, SafeStrLen(s));
        return *this;
    }
    // s lies in this String's own text: build the new text before the old storage goes.
    String copy(s);
    return *this = static_cast<String&&>(copy);
}

void String::Shrink()
{
    String fit;
    // InitFrom picks the form by length alone, so 10 characters left in a large block return to
    // the object. A void String comes out as a plain empty one.
    fit.InitFrom(Begin(), GetLength());
    *this = static_cast<String&&>(fit);
}

String String::GetVoid()
{
    String s;
    s.SetVoid();
    return s;
}

String operator+(const String& a, const String& b)
{
    String r(a);
    r.Append(b);
    return r;
}

String operator+(const String& a, const char* b)
{
    String r(a);
    r.Append(b);
    return r;
}

String operator+(const char* a, const String& b)
{
    String r(a);
    r.Append(b);
    return r;
}

String operator+(const String& a, int c)
{
    String r(a);
    r.AppendChar(c);
    return r;
}

String FormatBool(bool b)
{
    return b ? "true" : "false";
}

static void AppendDecimal(String& s, int value)
{
    char buffer[16];
    char* p = buffer + sizeof(buffer);
    // Negating as unsigned also handles the lowest int, whose magnitude 2147483648 does not fit an
    // int.
    unsigned u = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do
        *--p = char('0' + u % 10);
    while (u /= 10);
    if (value < 0)
        *--p = '-';
    s.Append(p, int(buffer + sizeof(buffer) - p));
}

// With both defaults 0 and sep a space, values 0 and 5 append " /5", while 3 and 0 append " 3/0".
void AppendValuePair(String& s, int sep, int default1, int value1, int default2, int value2)
{
    if (value1 == default1 && value2 == default2)
        return;
    s.AppendChar(sep);
    if (value1 != default1)
        AppendDecimal(s, value1);
    s.AppendChar('/');
    AppendDecimal(s, value2);
}

// ---- TextHolder ----

void TextHolder::Release()
{
    if (!owned_)
        return;
    // The box was built by placement new in raw memory, so the destructor runs by hand before the
    // memory goes back.
    owned_->~String();
    ReleaseMemory(owned_);
    owned_ = nullptr;
}

void TextHolder::Set(const char* s)
{
    if (owned_) {
        uintptr_t p = uintptr_t(s);
        uintptr_t t = uintptr_t(owned_->Begin());
        if (p >= t && p <= t + owned_->GetLength()) {
            Set(String(s));   // a pointer into the owned text would dangle once it is released
            return;
        }
    }
    Release();
    text_ = s;
}

void TextHolder::Set(const String& s)
{
    // The copy is made before Release because s may be the owned String itself.
    String* box = new (AllocMemory(sizeof(String))) String(s);
    Release();
    owned_ = box;
    text_ = nullptr;
}

bool TextHolder::IsEmpty() const
{
    if (owned_)
        return owned_->IsEmpty();
    // Addresses 0 and 1 both count as no text and are never read through.
    return uintptr_t(text_) <= 1 || *text_ == 0;
}

String TextHolder::ToString() const
{
    if (IsEmpty())
        return String();
    return owned_ ? *owned_ : String(text_);
}

// Returns null rather than "" for an empty text. An owned text's pointer lasts only until the next
// Set or the holder's end.
const char* TextHolder::GetText() const
{
    if (IsEmpty())
        return nullptr;
    return owned_ ? owned_->Begin() : text_;
}

}
