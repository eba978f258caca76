// CompactVector<T>: a sequence whose first element lives inside the object and whose further
// elements live in a heap Vector<T> made on the second append, so the common single element costs
// no allocation (unlike std::vector, which allocates for the first). The state word is 0 (empty),
// 1 (one element), 2 (moved-from) or the address of the heap vector holding elements 1 .. n-1.
#pragma once

#include "Vector.h"

#include <cstdint>

namespace Jov {

template <class T>
class CompactVector : public Moveable<CompactVector<T>> {
public:
    CompactVector() : state_(EMPTY) {}
    CompactVector(CompactVector&& src) : state_(EMPTY) { MoveAssign(src); }
    CompactVector(const CompactVector&) = delete;
    ~CompactVector()                        { Free(); }

    CompactVector& operator=(CompactVector&& src) { MoveAssign(src); return *this; }
    CompactVector& operator=(const CompactVector&) = delete;

    // A moved-from vector starts over as an empty one.
    T& AddNew()
    {
        if (state_ == EMPTY || state_ == MOVED) {
            ::new (static_cast<void*>(first_)) T();
            state_ = ONE;
            return First();
        }
        if (state_ == ONE)
            state_ = uintptr_t(new Vector<T>);
        return Rest()->AddNew();
    }
    T& Add(const T& x)
    {
        if (state_ == EMPTY || state_ == MOVED) {
            CopyConstruct(&First(), x);
            state_ = ONE;
            return First();
        }
        if (state_ == ONE)
            state_ = uintptr_t(new Vector<T>);
        return Rest()->Add(x);
    }

    T&       At(int i)                      { return i == 0 ? First() : (*Rest())[i - 1]; }
    const T& At(int i) const                { return i == 0 ? First() : (*Rest())[i - 1]; }
    T&       operator[](int i)              { return At(i); }
    const T& operator[](int i) const        { return At(i); }
    int      Count() const
    {
        return state_ <= ONE ? int(state_) : state_ == MOVED ? 0 : Rest()->GetCount() + 1;
    }
    int      GetCount() const               { return Count(); }

    void Free()
    {
        if (state_ == EMPTY || state_ == MOVED) {
            state_ = EMPTY;
            return;
        }
        if (state_ != ONE)
            delete Rest();
        First().~T();
        state_ = EMPTY;
    }
    // Takes other's content; other is left moved-from (only destruction or assignment remain).
    void MoveAssign(CompactVector& other)
    {
        if (&other == this)
            return;
        Free();
        state_ = other.state_;
        memcpy(first_, other.first_, sizeof(T));
        other.state_ = MOVED;
    }

private:
    enum : uintptr_t { EMPTY = 0, ONE = 1, MOVED = 2 };

    uintptr_t state_;
    alignas(T) unsigned char first_[sizeof(T)];

    T&         First()                      { return *reinterpret_cast<T*>(first_); }
    const T&   First() const                { return *reinterpret_cast<const T*>(first_); }
    Vector<T>* Rest() const                 { return reinterpret_cast<Vector<T>*>(state_); }
};

}
