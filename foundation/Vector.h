// Vector<T>: the growable contiguous array under nearly every collection of the system.
// Unlike std::vector, elements are relocated by a plain byte copy (memcpy/memmove), never by their
// constructors, so T must be relocatable bitwise (the Moveable marker says so); the ordinary copy
// and assignment transfer the storage and leave the source moved-from (count -1, data null); a real
// copy is explicit: Vector(v, 0) or a <<= b. Indexes and counts are not checked.
#pragma once

#include "Heap.h"
#include "Panic.h"
#include "RangeOps.h"

#include <cstring>

namespace Jov {

// Growth primitives for any {data, count, capacity} triple of size-byte elements, shared with the
// hash index and map code. Each returns the new block, which holds the count elements of the old
// one, and sets capacity (the allocator's surplus included). The plain forms release the old block;
// the KeepOld forms leave it to the caller. Capacities that do not fit the address space panic
// "Out of memory!".
void* RawVectorGrow(void* data, int count, int& capacity, size_t size);
void* RawVectorGrowKeepOld(const void* data, int count, int& capacity, size_t size);
// Exact reallocation to n >= count slots (n = 0 gives null and capacity 0).
void* RawVectorReallocate(void* data, int count, int& capacity, int n, size_t size);
void* RawVectorReallocateKeepOld(const void* data, int count, int& capacity, int n, size_t size);
// A block for n elements; n grows by the whole elements that the allocator's surplus holds.
void* RawVectorAllocStorage(int& n, size_t size);
// count + n, or the out-of-memory panic when the sum does not fit an int.
inline int RawVectorCheckedSum(int count, int n)
{
    int sum;
    if (__builtin_add_overflow(count, n, &sum))
        PanicOutOfMemory();
    return sum;
}

template <class T>
class Vector : public MoveableAndDeepCopyOption<Vector<T>> {
public:
    Vector() : data_(nullptr), count_(0), capacity_(0) {}
    // Transfer: this takes the storage, v is left moved-from.
    Vector(const Vector& v) { Take(const_cast<Vector&>(v)); }
    Vector(Vector&& v) { Take(v); }
    // Deep copy.
    Vector(const Vector& v, int);
    ~Vector() { Free(); }

    Vector& operator=(const Vector& v) { MoveAssign(const_cast<Vector&>(v)); return *this; }
    Vector& operator=(Vector&& v)      { MoveAssign(v); return *this; }
    void MoveAssign(Vector& v);

    // Destroys the elements and releases the block: the vector is empty again.
    void Clear();

    int  GetCount() const    { return count_; }
    int  GetCapacity() const { return capacity_; }
    bool IsEmpty() const     { return count_ == 0; }
    bool IsMovedFrom() const { return count_ < 0; }

    T&       operator[](int i)       { return data_[i]; }
    const T& operator[](int i) const { return data_[i]; }
    T&       At(int i)               { return data_[i]; }
    const T& At(int i) const         { return data_[i]; }
    T&       Top()                   { return data_[count_ - 1]; }
    const T& Top() const             { return data_[count_ - 1]; }
    T&       First()                 { return data_[0]; }
    const T& First() const           { return data_[0]; }

    T*       Begin()       { return data_; }
    const T* Begin() const { return data_; }
    T*       End()         { return data_ + count_; }
    const T* End() const   { return data_ + count_; }
    T*       begin()       { return data_; }
    const T* begin() const { return data_; }
    T*       end()         { return data_ + count_; }
    const T* end() const   { return data_ + count_; }

    T& Add(const T& x)
    {
        if (count_ < capacity_) {
            T* p = data_ + count_;
            CopyConstruct(p, x);
            count_++;
            return *p;
        }
        return GrowAndAdd(x);
    }
    T& AddNew()
    {
        if (count_ >= capacity_)
            data_ = static_cast<T*>(RawVectorGrow(data_, count_, capacity_, sizeof(T)));
        T* p = data_ + count_;
        ConstructRange(p, p + 1);
        count_++;
        return *p;
    }
    void AppendMoved(Vector& src) { InsertMoved(count_, src); }

    bool IsEqual(const Vector& b) const;
    bool operator==(const Vector& b) const { return IsEqual(b); }
    bool operator!=(const Vector& b) const { return !IsEqual(b); }

    T& AtGrowing(int i)
    {
        if (i >= count_)
            ResizeGrowing(i + 1);
        return data_[i];
    }
    T& AtGrowing(int i, const T& x)
    {
        if (i >= count_)
            ResizeGrowing(i + 1, x);
        return data_[i];
    }

    // Opens n slots at i that hold no objects (the caller constructs into them).
    void OpenGap(int i, int n);
    void InsertNew(int i, int n);
    T&   InsertNew(int i) { InsertNew(i, 1); return data_[i]; }
    // x may be an element of this vector.
    void InsertCopies(int i, const T& x, int n);
    T&   Insert(int i, const T& x) { InsertCopies(i, x, 1); return data_[i]; }
    // src may be this vector.
    void InsertRange(int i, const Vector& src, int offset, int n);
    // Moves every element of src to i bytewise; src is left moved-from, also when it was empty.
    void InsertMoved(int i, Vector& src);

    void Remove(int i, int n = 1);
    // Removes the elements at an ascending list of n distinct indexes, in one pass.
    void RemoveIndices(const int* list, int n);
    void Truncate(int n);
    void DropLast(int n = 1) { Truncate(count_ - n); }
    T    Pop();

    void Resize(int n);
    void ResizeGrowing(int n);
    // The fill value may be an element of this vector.
    void Resize(int n, const T& x);
    void ResizeGrowing(int n, const T& x);
    void Reserve(int n);
    void Compact();
    // Assigns x to elements i .. i+n-1, creating them when missing; x may lie in this vector.
    void Fill(int i, const T& x, int n);

    static T*   AllocStorage(int& n) { return static_cast<T*>(RawVectorAllocStorage(n, sizeof(T))); }
    static void FreeStorage(T* block) { if (block) ReleaseMemory(block); }

private:
    T*  data_;
    int count_;     // -1 when moved-from
    int capacity_;

    // Destroys the elements and releases the block, leaving the fields as they are.
    void Free();

    void Take(Vector& v)
    {
        data_ = v.data_;
        count_ = v.count_;
        capacity_ = v.capacity_;
        v.data_ = nullptr;
        v.count_ = -1;
    }
    bool Holds(const T* p) const
    {
        return uintptr_t(p) - uintptr_t(data_) < size_t(capacity_ > 0 ? capacity_ : 0) * sizeof(T);
    }
    void ReallocateExact(int n)
    {
        data_ = static_cast<T*>(RawVectorReallocate(data_, count_, capacity_, n, sizeof(T)));
    }
    int  GrowingCapacity(int n) const
    {
        int more = n - count_;
        return RawVectorCheckedSum(capacity_, more > capacity_ ? more : capacity_);
    }
    T&   GrowAndAdd(const T& x);
    void ResizeFilled(int n, const T& x, int newCapacity);
};

// A copy of an argument that lies in a vector's own block, kept in local raw storage so that it
// stays valid while the block is moved or released.
template <class T>
class VectorLocalCopy {
public:
    explicit VectorLocalCopy(const T& x) { CopyConstruct(Get(), x); }
    ~VectorLocalCopy() { Get()->~T(); }
    T* Get() { return reinterpret_cast<T*>(bytes_); }

private:
    alignas(T) unsigned char bytes_[sizeof(T)];
};

template <class T>
Vector<T>::Vector(const Vector& v, int)
{
    count_ = capacity_ = v.count_;
    if (!v.data_) {
        data_ = nullptr;
        return;
    }
    data_ = AllocStorage(capacity_);
    CopyRange(data_, v.data_, v.data_ + v.count_);
}

template <class T>
void Vector<T>::Free()
{
    if (data_ && count_ >= 0)
        DestroyRange(data_, data_ + count_);
    FreeStorage(data_);
}

template <class T>
void Vector<T>::Clear()
{
    Free();
    data_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

template <class T>
void Vector<T>::MoveAssign(Vector& v)
{
    if (&v == this)
        return;
    Free();
    Take(v);
}

template <class T>
__attribute__((noinline)) T& Vector<T>::GrowAndAdd(const T& x)
{
    T* old = data_;
    data_ = static_cast<T*>(RawVectorGrowKeepOld(old, count_, capacity_, sizeof(T)));
    T* p = data_ + count_;
    CopyConstruct(p, x);
    count_++;
    FreeStorage(old);
    return *p;
}

template <class T>
bool Vector<T>::IsEqual(const Vector& b) const
{
    if (count_ != b.count_)
        return false;
    for (int i = 0; i < count_; i++)
        if (!(data_[i] == b.data_[i]))
            return false;
    return true;
}

template <class T>
void Vector<T>::OpenGap(int i, int n)
{
    if (n == 0)
        return;
    int newCount = RawVectorCheckedSum(count_, n);
    if (newCount > capacity_) {
        int c = RawVectorCheckedSum(capacity_, n > capacity_ ? n : capacity_);
        T* block = AllocStorage(c);
        if (data_) {
            memcpy(static_cast<void*>(block), data_, size_t(i) * sizeof(T));
            memcpy(static_cast<void*>(block + i + n), data_ + i, size_t(count_ - i) * sizeof(T));
            ReleaseMemory(data_);
        }
        data_ = block;
        capacity_ = c;
    }
    else if (i < count_)
        memmove(static_cast<void*>(data_ + i + n), data_ + i, size_t(count_ - i) * sizeof(T));
    count_ = newCount;
}

template <class T>
void Vector<T>::InsertNew(int i, int n)
{
    OpenGap(i, n);
    ConstructRange(data_ + i, data_ + i + n);
}

template <class T>
void Vector<T>::InsertCopies(int i, const T& x, int n)
{
    if (n == 0)
        return;
    // An element of this vector moves bytewise with the gap like every other: the copies are taken
    // from its new place, which no copy overwrites.
    if (Holds(&x)) {
        int k = int(&x - data_);
        OpenGap(i, n);
        FillRange(data_ + i, data_ + i + n, data_[k < i ? k : k + n]);
        return;
    }
    OpenGap(i, n);
    FillRange(data_ + i, data_ + i + n, x);
}

template <class T>
void Vector<T>::InsertRange(int i, const Vector& src, int offset, int n)
{
    if (n == 0)
        return;
    if (&src == this) {
        // Copy the range aside first, then move the copies into the gap bytewise.
        int c = n;
        T* copies = AllocStorage(c);
        CopyRange(copies, data_ + offset, data_ + offset + n);
        OpenGap(i, n);
        memcpy(static_cast<void*>(data_ + i), copies, size_t(n) * sizeof(T));
        ReleaseMemory(copies);
        return;
    }
    OpenGap(i, n);
    CopyRange(data_ + i, src.data_ + offset, src.data_ + offset + n);
}

template <class T>
void Vector<T>::InsertMoved(int i, Vector& src)
{
    if (&src == this)
        return;
    if (src.count_ > 0) {
        OpenGap(i, src.count_);
        memcpy(static_cast<void*>(data_ + i), src.data_, size_t(src.count_) * sizeof(T));
    }
    FreeStorage(src.data_);
    src.data_ = nullptr;
    src.count_ = -1;
}

template <class T>
void Vector<T>::Remove(int i, int n)
{
    if (n == 0)
        return;
    DestroyRange(data_ + i, data_ + i + n);
    memmove(static_cast<void*>(data_ + i), data_ + i + n, size_t(count_ - i - n) * sizeof(T));
    count_ -= n;
}

template <class T>
void Vector<T>::RemoveIndices(const int* list, int n)
{
    if (n == 0)
        return;
    T* write = data_ + list[0];
    int next = 0;
    for (int i = list[0]; i < count_; i++) {
        if (next < n && list[next] == i) {
            data_[i].~T();
            next++;
            continue;
        }
        memcpy(static_cast<void*>(write++), data_ + i, sizeof(T));
    }
    count_ = int(write - data_);
}

template <class T>
void Vector<T>::Truncate(int n)
{
    DestroyRange(data_ + n, data_ + count_);
    count_ = n;
}

template <class T>
T Vector<T>::Pop()
{
    T x(Top());
    DropLast(1);
    return x;
}

template <class T>
void Vector<T>::Resize(int n)
{
    if (n == count_)
        return;
    if (n < count_) {
        Truncate(n);
        return;
    }
    if (capacity_ < n)
        ReallocateExact(n);
    ConstructRange(data_ + count_, data_ + n);
    count_ = n;
}

template <class T>
void Vector<T>::ResizeGrowing(int n)
{
    if (capacity_ < n)
        ReallocateExact(GrowingCapacity(n));
    Resize(n);
}

template <class T>
void Vector<T>::ResizeFilled(int n, const T& x, int newCapacity)
{
    if (n == count_)
        return;
    if (n < count_) {
        Truncate(n);
        return;
    }
    T* old = nullptr;
    if (capacity_ < n) {
        old = data_;
        data_ = static_cast<T*>(RawVectorReallocateKeepOld(old, count_, capacity_, newCapacity, sizeof(T)));
    }
    FillRange(data_ + count_, data_ + n, x);
    count_ = n;
    FreeStorage(old);
}

template <class T>
void Vector<T>::Resize(int n, const T& x)
{
    ResizeFilled(n, x, n);
}

template <class T>
void Vector<T>::ResizeGrowing(int n, const T& x)
{
    ResizeFilled(n, x, capacity_ < n ? GrowingCapacity(n) : n);
}

template <class T>
void Vector<T>::Reserve(int n)
{
    if (capacity_ < n)
        ReallocateExact(n);
}

template <class T>
void Vector<T>::Compact()
{
    if (capacity_ != count_)
        ReallocateExact(count_);
}

template <class T>
void Vector<T>::Fill(int i, const T& x, int n)
{
    if (n == 0)
        return;
    if (Holds(&x)) {
        VectorLocalCopy<T> local(x);
        AtGrowing(i + n - 1);
        for (int k = i; k < i + n; k++)
            AssignCopy(data_[k], *local.Get());
        return;
    }
    AtGrowing(i + n - 1);
    for (int k = i; k < i + n; k++)
        AssignCopy(data_[k], x);
}

// Index of the first element equal to x, or -1.
template <class T>
int FindInVector(const Vector<T>& v, const T& x)
{
    for (int i = 0; i < v.GetCount(); i++)
        if (v[i] == x)
            return i;
    return -1;
}

}
