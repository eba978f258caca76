// Owning holders. One<T>: at most one heap object of type T (or derived), like std::unique_ptr, but a
// holder that was moved out of holds the mark 1 (still empty). Any: one heap object of any type,
// told by its per-type number (StaticTypeIndex), like std::any without copying. HeapBuffer<T>: an
// owning array made with new[], like std::unique_ptr<T[]>. None is copyable; moving transfers.
#pragma once

#include "Panic.h"
#include "TypeNames.h"
#include "Types.h"

#include <cstdint>

namespace Jov {

template <class T>
class One : public Moveable<One<T>> {
public:
    One() : ptr_(nullptr) {}
    One(One&& src) : ptr_(src.ptr_)        { src.ptr_ = MovedOut(); }
    One(const One&) = delete;
    ~One()                                 { Free(); }

    One& operator=(One&& src)
    {
        if (&src != this) {
            Free();
            ptr_ = src.ptr_;
            src.ptr_ = MovedOut();
        }
        return *this;
    }
    One& operator=(const One&) = delete;

    // Constructs the new object first, then destroys the old one.
    template <class D = T>
    D& CreateNew()
    {
        D* object = new D;
        Free();
        ptr_ = object;
        return *object;
    }
    void Destroy()                         { Free(); ptr_ = nullptr; }
    // Hands the object over to the caller (null when empty); the holder reads as moved out.
    T* Detach()
    {
        T* object = IsEmpty() ? nullptr : ptr_;
        ptr_ = MovedOut();
        return object;
    }

    bool     IsEmpty() const               { return uintptr_t(ptr_) <= 1; }
    T&       operator*()                   { return *ptr_; }
    const T& operator*() const             { return *ptr_; }
    T*       operator->()                  { return ptr_; }
    const T* operator->() const            { return ptr_; }
    T*       Get()                         { return IsEmpty() ? nullptr : ptr_; }
    const T* Get() const                   { return IsEmpty() ? nullptr : ptr_; }

private:
    T* ptr_;   // 0 empty, 1 moved out, else owned

    static T* MovedOut()                   { return reinterpret_cast<T*>(uintptr_t(1)); }
    void Free()                            { if (!IsEmpty()) delete ptr_; }
};

class Any : public Moveable<Any> {
public:
    Any() : ptr_(nullptr) {}
    Any(Any&& src) : ptr_(src.ptr_)        { src.ptr_ = nullptr; }
    Any(const Any&) = delete;
    ~Any()                                 { Clear(); }

    Any& operator=(Any&& src)
    {
        if (&src != this) {
            Clear();
            ptr_ = src.ptr_;
            src.ptr_ = nullptr;
        }
        return *this;
    }
    Any& operator=(const Any&) = delete;

    template <class T>
    T& CreateNew()
    {
        Clear();
        Data<T>* data = new Data<T>;
        ptr_ = data;
        return data->value;
    }
    template <class T>
    bool Is() const                        { return ptr_ && ptr_->typeIndex == StaticTypeIndex<T>(); }
    // The caller has tested Is<T>() first.
    template <class T>
    T& Get()                               { return static_cast<Data<T>*>(ptr_)->value; }
    template <class T>
    const T& Get() const                   { return static_cast<const Data<T>*>(ptr_)->value; }

    bool IsEmpty() const                   { return !ptr_; }
    void Clear()
    {
        delete ptr_;
        ptr_ = nullptr;
    }

private:
    struct BaseData {
        int typeIndex;
        virtual ~BaseData() {}
    };
    template <class T>
    struct Data : BaseData {
        T value;
        Data() : value() { this->typeIndex = StaticTypeIndex<T>(); }
    };

    BaseData* ptr_;
};

template <class T>
class HeapBuffer : public Moveable<HeapBuffer<T>> {
public:
    HeapBuffer() : ptr_(nullptr) {}
    explicit HeapBuffer(int n) : ptr_(nullptr)         { Alloc(n); }
    HeapBuffer(int n, const T& fill) : ptr_(nullptr)   { Alloc(n, fill); }
    HeapBuffer(HeapBuffer&& src) : ptr_(src.ptr_)      { src.ptr_ = nullptr; }
    HeapBuffer(const HeapBuffer&) = delete;
    ~HeapBuffer()                                      { delete[] ptr_; }

    HeapBuffer& operator=(HeapBuffer&& src)            { MoveAssign(src); return *this; }
    HeapBuffer& operator=(const HeapBuffer&) = delete;
    void MoveAssign(HeapBuffer& src)
    {
        if (&src == this)
            return;
        delete[] ptr_;
        ptr_ = src.ptr_;
        src.ptr_ = nullptr;
    }

    // A count whose byte size does not fit the address space (or a negative one) panics.
    void Alloc(int n)
    {
        Clear();
        if (n < 0 || size_t(n) > (SIZE_MAX - 16) / sizeof(T))
            PanicOutOfMemory();
        ptr_ = new T[n];
    }
    void Alloc(int n, const T& fill)
    {
        Alloc(n);
        for (int i = 0; i < n; i++)
            ptr_[i] = fill;
    }
    void Clear()
    {
        delete[] ptr_;
        ptr_ = nullptr;
    }

    T&       operator[](int i)       { return ptr_[i]; }
    const T& operator[](int i) const { return ptr_[i]; }
    T*       Get()                   { return ptr_; }
    const T* Get() const             { return ptr_; }
    operator T*()                    { return ptr_; }
    operator const T*() const        { return ptr_; }

private:
    T* ptr_;
};

}
