// Weak pointers: a WeakPtr<T> refers to an object it does not own and reads null once that object
// has been destroyed. The target derives from Pte<T> (or any PteBase); unlike std::weak_ptr, the
// target needs no shared_ptr owner, and the shared record exists only while weak pointers hold it.
// Everything here runs on one thread: the counts are plain integers.
#pragma once

#include "Heap.h"
#include "Types.h"

namespace Jov {

class PteBase;

// The record shared by a target and its weak pointers; it outlives the target until the last
// weak pointer lets go, with target null from the target's death on.
struct PteHandle {
    PteBase* target;
    int      refcount;

    // Drops one weak pointer's hold on h (null ignored); the last one frees the record and, when
    // the target still lives, clears its link to the record.
    static void Release(PteHandle* h);
};

// The part of an object that weak pointers attach to. It may not be relocated (its handle points
// at it), and copying an object never copies its handle.
class PteBase {
public:
    PteBase() : handle_(nullptr) {}
    PteBase(const PteBase&) : handle_(nullptr) {}
    PteBase& operator=(const PteBase&) { return *this; }
    ~PteBase()
    {
        if (handle_)
            handle_->target = nullptr;
    }

    // The shared record with one more holder, made on first use.
    PteHandle* AcquireHandle()
    {
        if (handle_) {
            handle_->refcount++;
            return handle_;
        }
        handle_ = static_cast<PteHandle*>(AllocMemory(sizeof(PteHandle)));
        handle_->target = this;
        handle_->refcount = 1;
        return handle_;
    }

private:
    PteHandle* handle_;

    friend struct PteHandle;
};

inline void PteHandle::Release(PteHandle* h)
{
    if (!h || --h->refcount > 0)
        return;
    if (h->target)
        h->target->handle_ = nullptr;
    ReleaseMemory(h);
}

// The base a class T derives from to become the target of WeakPtr<T>; it adds nothing.
template <class T>
class Pte : public PteBase {};

// One pointer to the shared record, null when empty; relocatable by a byte copy. T is any class
// with a single PteBase base: a Pte<T> itself or a class derived from a Pte<Base>.
template <class T>
class WeakPtr : public Moveable<WeakPtr<T>> {
public:
    WeakPtr() : handle_(nullptr) {}
    WeakPtr(T* p) { Init(p); }
    // Copies the target, not the record: a copy of a pointer whose target died is empty.
    WeakPtr(const WeakPtr& w) { Init(w.Get()); }
    ~WeakPtr() { PteHandle::Release(handle_); }

    WeakPtr& Set(T* p)
    {
        Rebind(p);
        return *this;
    }
    // Reads w's target before letting go of the own record, so self-assignment keeps the target.
    WeakPtr& Set(const WeakPtr& w) { return Set(w.Get()); }
    WeakPtr& operator=(T* p) { return Set(p); }
    WeakPtr& operator=(const WeakPtr& w) { return Set(w); }

    T* Get() const
    {
        if (!handle_ || !handle_->target)
            return nullptr;
        return static_cast<T*>(handle_->target);
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    // Lets go of the record and leaves this pointer empty.
    void Release()
    {
        PteHandle::Release(handle_);
        handle_ = nullptr;
    }

private:
    PteHandle* handle_;

    void Init(T* p) { handle_ = p ? static_cast<PteBase*>(p)->AcquireHandle() : nullptr; }
    // Rebinding a sole holder to its own target frees the record and makes a new one: p is a live
    // object, so nothing reads the freed record.
    void Rebind(T* p)
    {
        PteHandle::Release(handle_);
        Init(p);
    }
};

static_assert(sizeof(PteBase) == sizeof(void*), "a target pays one pointer");
#if !defined(_WIN64)
static_assert(sizeof(PteHandle) == 8, "the shared record is a target pointer and a count");
#endif

}
