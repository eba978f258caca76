// Callbacks: Callback and Callback1..3<P...> are one pointer to a reference-counted action object,
// so copies share the action and cost one increment. Unlike std::function, a copy never copies the
// bound state, an empty callback does nothing when invoked, and Chain appends a second action.
// Actions live on the framework heap; counts are plain integers (one thread only).
#pragma once

#include "foundation/Types.h"

namespace Jov {

// The action bases. Virtual slots in order: Invoke, IsValid, destructor, deleting destructor.
struct CallbackAction {
    int refcount = 1;

    virtual void Invoke() = 0;
    virtual bool IsValid() const { return true; }
    virtual ~CallbackAction() {}
};

template <class P1>
struct Callback1Action {
    int refcount = 1;

    virtual void Invoke(P1 p1) = 0;
    virtual bool IsValid() const { return true; }
    virtual ~Callback1Action() {}
};

template <class P1, class P2>
struct Callback2Action {
    int refcount = 1;

    virtual void Invoke(P1 p1, P2 p2) = 0;
    virtual bool IsValid() const { return true; }
    virtual ~Callback2Action() {}
};

template <class P1, class P2, class P3>
struct Callback3Action {
    int refcount = 1;

    virtual void Invoke(P1 p1, P2 p2, P3 p3) = 0;
    virtual bool IsValid() const { return true; }
    virtual ~Callback3Action() {}
};

// The reference counting shared by the holders: one pointer to an action A, null when empty.
template <class A>
class CallbackHolder {
public:
    bool IsValid() const { return action_ && action_->IsValid(); }
    explicit operator bool() const { return IsValid(); }

protected:
    A* action_;

    CallbackHolder() : action_(nullptr) {}
    explicit CallbackHolder(A* newAction) : action_(newAction) {}
    CallbackHolder(const CallbackHolder& c) : action_(c.action_) { Retain(action_); }
    CallbackHolder& operator=(const CallbackHolder&) = delete;
    ~CallbackHolder() { Release(action_); }

    // The new action gains its reference before the old one loses its own, so assigning a holder
    // to itself (or to another holder of the same action) never destroys the action.
    void Assign(A* a)
    {
        Retain(a);
        Release(action_);
        action_ = a;
    }

    static void Retain(A* a)
    {
        if (a)
            a->refcount++;
    }
    static void Release(A* a)
    {
        if (a && --a->refcount == 0)
            delete a;
    }
};

class Callback : public CallbackHolder<CallbackAction>, public Moveable<Callback> {
public:
    Callback() {}
    // Adopts a newly made action, whose count is already 1.
    explicit Callback(CallbackAction* newAction) : CallbackHolder(newAction) {}
    Callback(const Callback& c) : CallbackHolder(c) {}
    Callback& operator=(const Callback& c)
    {
        Assign(c.action_);
        return *this;
    }

    // Takes no reference of its own: code that may replace or destroy this very callback while
    // its action runs must invoke a copy.
    void Invoke() const
    {
        if (action_)
            action_->Invoke();
    }
    void operator()() const { Invoke(); }

    // After this callback's action, when one is set and valid, b runs too; else this becomes b.
    void Chain(const Callback& b);
};

template <class P1>
class Callback1 : public CallbackHolder<Callback1Action<P1>>, public Moveable<Callback1<P1>> {
    typedef CallbackHolder<Callback1Action<P1>> Base;

public:
    Callback1() {}
    explicit Callback1(Callback1Action<P1>* newAction) : Base(newAction) {}
    Callback1(const Callback1& c) : Base(c) {}
    Callback1& operator=(const Callback1& c)
    {
        this->Assign(c.action_);
        return *this;
    }

    void Invoke(P1 p1) const
    {
        if (this->action_)
            this->action_->Invoke(p1);
    }
    void operator()(P1 p1) const { Invoke(p1); }

    void Chain(const Callback1& b);
};

template <class P1, class P2>
class Callback2 : public CallbackHolder<Callback2Action<P1, P2>>, public Moveable<Callback2<P1, P2>> {
    typedef CallbackHolder<Callback2Action<P1, P2>> Base;

public:
    Callback2() {}
    explicit Callback2(Callback2Action<P1, P2>* newAction) : Base(newAction) {}
    Callback2(const Callback2& c) : Base(c) {}
    Callback2& operator=(const Callback2& c)
    {
        this->Assign(c.action_);
        return *this;
    }

    void Invoke(P1 p1, P2 p2) const
    {
        if (this->action_)
            this->action_->Invoke(p1, p2);
    }
    void operator()(P1 p1, P2 p2) const { Invoke(p1, p2); }

    void Chain(const Callback2& b);
};

template <class P1, class P2, class P3>
class Callback3 : public CallbackHolder<Callback3Action<P1, P2, P3>>,
                  public Moveable<Callback3<P1, P2, P3>> {
    typedef CallbackHolder<Callback3Action<P1, P2, P3>> Base;

public:
    Callback3() {}
    explicit Callback3(Callback3Action<P1, P2, P3>* newAction) : Base(newAction) {}
    Callback3(const Callback3& c) : Base(c) {}
    Callback3& operator=(const Callback3& c)
    {
        this->Assign(c.action_);
        return *this;
    }

    void Invoke(P1 p1, P2 p2, P3 p3) const
    {
        if (this->action_)
            this->action_->Invoke(p1, p2, p3);
    }
    void operator()(P1 p1, P2 p2, P3 p3) const { Invoke(p1, p2, p3); }

    void Chain(const Callback3& b);
};

// Runs first, then second; each part keeps a reference to its action.
struct CallbackForkAction : CallbackAction {
    Callback first;
    Callback second;

    CallbackForkAction(const Callback& a, const Callback& b) : first(a), second(b) {}
    void Invoke() override;
};

template <class P1>
struct Callback1ForkAction : Callback1Action<P1> {
    Callback1<P1> first;
    Callback1<P1> second;

    Callback1ForkAction(const Callback1<P1>& a, const Callback1<P1>& b) : first(a), second(b) {}
    void Invoke(P1 p1) override
    {
        first.Invoke(p1);
        second.Invoke(p1);
    }
};

template <class P1, class P2>
struct Callback2ForkAction : Callback2Action<P1, P2> {
    Callback2<P1, P2> first;
    Callback2<P1, P2> second;

    Callback2ForkAction(const Callback2<P1, P2>& a, const Callback2<P1, P2>& b) : first(a), second(b) {}
    void Invoke(P1 p1, P2 p2) override
    {
        first.Invoke(p1, p2);
        second.Invoke(p1, p2);
    }
};

template <class P1, class P2, class P3>
struct Callback3ForkAction : Callback3Action<P1, P2, P3> {
    Callback3<P1, P2, P3> first;
    Callback3<P1, P2, P3> second;

    Callback3ForkAction(const Callback3<P1, P2, P3>& a, const Callback3<P1, P2, P3>& b)
        : first(a), second(b) {}
    void Invoke(P1 p1, P2 p2, P3 p3) override
    {
        first.Invoke(p1, p2, p3);
        second.Invoke(p1, p2, p3);
    }
};

// A callback running a, then b; it holds its own references to both actions.
Callback MakeCallbackFork(const Callback& a, const Callback& b);

static_assert(sizeof(Callback) == sizeof(void*), "a callback is one pointer");
#if !defined(_WIN64)
static_assert(sizeof(CallbackAction) == 8, "an action base is its vptr and its count");
#endif
static_assert(sizeof(Callback2<int, int>) == sizeof(void*), "a callback is one pointer");

template <class P1>
void Callback1<P1>::Chain(const Callback1& b)
{
    if (!this->IsValid()) {
        *this = b;
        return;
    }
    *this = Callback1(new Callback1ForkAction<P1>(*this, b));
}

template <class P1, class P2>
void Callback2<P1, P2>::Chain(const Callback2& b)
{
    if (!this->IsValid()) {
        *this = b;
        return;
    }
    *this = Callback2(new Callback2ForkAction<P1, P2>(*this, b));
}

template <class P1, class P2, class P3>
void Callback3<P1, P2, P3>::Chain(const Callback3& b)
{
    if (!this->IsValid()) {
        *this = b;
        return;
    }
    *this = Callback3(new Callback3ForkAction<P1, P2, P3>(*this, b));
}

}
