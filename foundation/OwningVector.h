// OwningVector<T>: a Vector of pointers to heap elements that the container owns. Unlike
// Vector<T>, growing, inserting and removing move only pointers, so an element keeps its address
// for as long as it belongs to the container and T need not be Moveable (controls, polymorphic
// objects). Like Vector, ordinary copy and assignment transfer (the source gets count -1) and the
// deep copy, OwningVector(v, 0) or a <<= b, clones every element. Indexes are not checked.
#pragma once

#include "Vector.h"

namespace Jov {

// Deletes the element of every non-null entry in [first, last).
template <class T>
void DeleteRange(void** first, void** last)
{
    for (; first != last; ++first)
        if (*first)
            delete static_cast<T*>(*first);
}

// Stores a new default-constructed element in every entry of [first, last). When a constructor
// throws, the entries not yet filled are set to null so that no stray pointer is ever deleted.
template <class T>
void NewRange(void** first, void** last)
{
    void** p = first;
    try {
        for (; p != last; ++p)
            *p = new T;
    }
    catch (...) {
        for (; p != last; ++p)
            *p = nullptr;
        throw;
    }
}

// The marker chain ends in this type rather than EmptyClass: the pointer vector's own chain starts
// with an EmptyClass at the same address, and two of those could not share it.
struct OwningVectorMarkers {};

template <class T>
class OwningVector : public MoveableAndDeepCopyOption<OwningVector<T>, OwningVectorMarkers> {
public:
    OwningVector() {}
    OwningVector(const OwningVector& v) : ptrs_(v.ptrs_) {}
    OwningVector(OwningVector&& v) : ptrs_(v.ptrs_) {}
    OwningVector(const OwningVector& v, int);
    ~OwningVector() { DeleteElements(); }

    OwningVector& operator=(const OwningVector& v) { MoveAssign(const_cast<OwningVector&>(v)); return *this; }
    OwningVector& operator=(OwningVector&& v)      { MoveAssign(v); return *this; }
    void MoveAssign(OwningVector& v);

    void Clear();

    int  GetCount() const    { return ptrs_.GetCount(); }
    int  GetCapacity() const { return ptrs_.GetCapacity(); }
    bool IsEmpty() const     { return ptrs_.IsEmpty(); }
    bool IsMovedFrom() const { return ptrs_.IsMovedFrom(); }

    T&       operator[](int i)       { return *static_cast<T*>(ptrs_[i]); }
    const T& operator[](int i) const { return *static_cast<const T*>(ptrs_[i]); }
    T&       Top()                   { return *static_cast<T*>(ptrs_.Top()); }
    const T& Top() const             { return *static_cast<const T*>(ptrs_.Top()); }

    // Takes ownership of an object the caller allocated with new.
    T& Add(T* x) { ptrs_.Add(x); return *x; }
    T& AddNew();
    T& Add(const T& x) { return Add(CloneNew(x)); }
    T& Insert(int i, T* x) { ptrs_.Insert(i, x); return *x; }
    T& Insert(int i, const T& x) { return Insert(i, CloneNew(x)); }

    T& AtGrowing(int i)
    {
        if (i >= GetCount())
            ResizeGrowing(i + 1);
        return (*this)[i];
    }
    T& AtGrowing(int i, const T& x)
    {
        if (i >= GetCount())
            ResizeGrowing(i + 1, x);
        return (*this)[i];
    }

    void Resize(int n);
    void ResizeGrowing(int n);
    void ResizeGrowing(int n, const T& x);

    void InsertNew(int i, int n);
    T&   InsertNew(int i) { InsertNew(i, 1); return (*this)[i]; }
    // src may be this container.
    void InsertRange(int i, const OwningVector& src, int offset, int n);
    void AppendCopy(const OwningVector& src) { InsertRange(GetCount(), src, 0, src.GetCount()); }

    void Remove(int i, int n = 1);
    // Removes the elements at an ascending list of n distinct indexes.
    void RemoveIndices(const int* list, int n);
    void DropLast(int n = 1);
    void Truncate(int n) { DropLast(GetCount() - n); }
    // Moves element i so that it ends before the element that was at j; no element is copied.
    void Move(int i, int j);

    class Iterator {
    public:
        explicit Iterator(void* const* p) : p_(p) {}
        T& operator*() const { return *static_cast<T*>(*p_); }
        T* operator->() const { return static_cast<T*>(*p_); }
        Iterator& operator++() { ++p_; return *this; }
        bool operator!=(const Iterator& b) const { return p_ != b.p_; }
        bool operator==(const Iterator& b) const { return p_ == b.p_; }

    private:
        void* const* p_;
    };
    Iterator begin() const { return Iterator(ptrs_.Begin()); }
    Iterator end() const   { return Iterator(ptrs_.End()); }

private:
    Vector<void*> ptrs_;

    void DeleteElements()
    {
        if (ptrs_.GetCount() > 0)
            DeleteRange<T>(ptrs_.Begin(), ptrs_.End());
    }
    void CloneRange(void** dst, const OwningVector& src, int offset, int n);
    void NewAt(int i, int n);
    void CloneAt(int i, const OwningVector& src, int offset, int n);
    void CopiesAt(int i, const T& x, int n);
    // Removes the entries of [i, i + n) that a failed construction left null (a suffix).
    void DropUnfilled(int i, int n)
    {
        int k = i;
        while (k < i + n && ptrs_[k])
            k++;
        ptrs_.Remove(k, i + n - k);
    }
};

// The three fillers below construct into open slots in order; when a constructor throws, the
// slots not filled are removed again, so the container never keeps an empty entry.
template <class T>
void OwningVector<T>::NewAt(int i, int n)
{
    try {
        NewRange<T>(ptrs_.Begin() + i, ptrs_.Begin() + i + n);
    }
    catch (...) {
        DropUnfilled(i, n);
        throw;
    }
}

template <class T>
void OwningVector<T>::CloneAt(int i, const OwningVector& src, int offset, int n)
{
    try {
        CloneRange(ptrs_.Begin() + i, src, offset, n);
    }
    catch (...) {
        DropUnfilled(i, n);
        throw;
    }
}

template <class T>
void OwningVector<T>::CopiesAt(int i, const T& x, int n)
{
    for (int k = i; k < i + n; k++)
        ptrs_[k] = nullptr;
    try {
        for (int k = i; k < i + n; k++)
            ptrs_[k] = CloneNew(x);
    }
    catch (...) {
        DropUnfilled(i, n);
        throw;
    }
}

template <class T>
void OwningVector<T>::CloneRange(void** dst, const OwningVector& src, int offset, int n)
{
    int i = 0;
    try {
        for (; i < n; i++)
            dst[i] = CloneNew(src[offset + i]);
    }
    catch (...) {
        for (; i < n; i++)
            dst[i] = nullptr;
        throw;
    }
}

template <class T>
OwningVector<T>::OwningVector(const OwningVector& v, int)
{
    int n = v.GetCount();
    ptrs_.Resize(n);
    try {
        CloneRange(ptrs_.Begin(), v, 0, n);
    }
    catch (...) {
        DeleteElements();
        throw;
    }
}

template <class T>
void OwningVector<T>::MoveAssign(OwningVector& v)
{
    if (&v == this)
        return;
    DeleteElements();
    ptrs_.MoveAssign(v.ptrs_);
}

template <class T>
void OwningVector<T>::Clear()
{
    try {
        DeleteElements();
    }
    catch (...) {
        ptrs_.Clear();
        throw;
    }
    ptrs_.Clear();
}

template <class T>
T& OwningVector<T>::AddNew()
{
    T* x = new T;
    ptrs_.Add(x);
    return *x;
}

template <class T>
void OwningVector<T>::Resize(int n)
{
    int count = GetCount();
    if (n < count)
        DeleteRange<T>(ptrs_.Begin() + n, ptrs_.End());
    ptrs_.Resize(n);
    if (n > count)
        NewAt(count, n - count);
}

template <class T>
void OwningVector<T>::ResizeGrowing(int n)
{
    int count = GetCount();
    if (n < count)
        DeleteRange<T>(ptrs_.Begin() + n, ptrs_.End());
    ptrs_.ResizeGrowing(n);
    if (n > count)
        NewAt(count, n - count);
}

template <class T>
void OwningVector<T>::ResizeGrowing(int n, const T& x)
{
    int count = GetCount();
    if (n < count)
        DeleteRange<T>(ptrs_.Begin() + n, ptrs_.End());
    ptrs_.ResizeGrowing(n);
    if (n > count)
        CopiesAt(count, x, n - count);
}

template <class T>
void OwningVector<T>::InsertNew(int i, int n)
{
    ptrs_.OpenGap(i, n);
    NewAt(i, n);
}

template <class T>
void OwningVector<T>::InsertRange(int i, const OwningVector& src, int offset, int n)
{
    if (n == 0)
        return;
    if (&src == this) {
        // Clone first: opening the gap moves the very pointers the clones are made from.
        Vector<void*> clones;
        clones.Resize(n);
        try {
            CloneRange(clones.Begin(), src, offset, n);
        }
        catch (...) {
            DeleteRange<T>(clones.Begin(), clones.End());
            throw;
        }
        ptrs_.OpenGap(i, n);
        memcpy(ptrs_.Begin() + i, clones.Begin(), size_t(n) * sizeof(void*));
        return;
    }
    ptrs_.OpenGap(i, n);
    CloneAt(i, src, offset, n);
}

template <class T>
void OwningVector<T>::Remove(int i, int n)
{
    DeleteRange<T>(ptrs_.Begin() + i, ptrs_.Begin() + i + n);
    ptrs_.Remove(i, n);
}

template <class T>
void OwningVector<T>::RemoveIndices(const int* list, int n)
{
    for (int k = 0; k < n; k++)
        DeleteRange<T>(ptrs_.Begin() + list[k], ptrs_.Begin() + list[k] + 1);
    ptrs_.RemoveIndices(list, n);
}

template <class T>
void OwningVector<T>::DropLast(int n)
{
    DeleteRange<T>(ptrs_.End() - n, ptrs_.End());
    ptrs_.DropLast(n);
}

template <class T>
void OwningVector<T>::Move(int i, int j)
{
    void* p = ptrs_[i];
    ptrs_.Remove(i, 1);
    ptrs_.Insert(i < j ? j - 1 : j, p);
}

// For records that start with an int: scanning from the last element, the first int >= 0 plus 1;
// 0 when there is none.
template <class T>
int LastNonNegativeKeyPlusOne(const OwningVector<T>& v)
{
    for (int i = v.GetCount() - 1; i >= 0; i--) {
        int key = *reinterpret_cast<const int*>(&v[i]);
        if (key >= 0)
            return key + 1;
    }
    return 0;
}

#if !defined(_WIN64)
static_assert(sizeof(OwningVector<int>) == 12, "an owning vector is its pointer vector");
#endif

struct IntPairRecord {
    int first;
    int second;
};

inline IntPairRecord& AddIntPair(OwningVector<IntPairRecord>& v, int a, int b)
{
    IntPairRecord& r = v.AddNew();
    r.first = a;
    r.second = b;
    return r;
}

}
