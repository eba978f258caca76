// Gates: callbacks that answer a bool (cancellation and progress hooks). Gate and Gate2<P1,P2> are
// one pointer to a reference-counted action or one of two constants, 0 for false (the empty gate)
// and 1 for true, which need no action and are never counted or deleted.
#pragma once

#include "foundation/Types.h"

#include <cstdint>

namespace Jov {

// Virtual slots in order: Invoke, IsValid, destructor, deleting destructor.
struct GateAction {
    int refcount = 1;

    virtual bool Invoke() = 0;
    virtual bool IsValid() const { return true; }
    virtual ~GateAction() {}
};

template <class P1, class P2>
struct Gate2Action {
    int refcount = 1;

    virtual bool Invoke(P1 p1, P2 p2) = 0;
    virtual bool IsValid() const { return true; }
    virtual ~Gate2Action() {}
};

// The counting shared by Gate and Gate2: the pointer values 0 and 1 are the constants.
template <class A>
class GateHolder {
protected:
    A* action_;

    bool IsConstant() const { return uintptr_t(action_) <= 1; }

    explicit GateHolder(bool b) : action_(reinterpret_cast<A*>(uintptr_t(b))) {}
    explicit GateHolder(A* newAction) : action_(newAction) {}
    GateHolder(const GateHolder& g) : action_(g.action_) { Retain(action_); }
    GateHolder& operator=(const GateHolder&) = delete;
    ~GateHolder() { Release(action_); }

    bool ConstantValue() const { return action_ != nullptr; }

    // Retains first, so self-assignment keeps the action.
    void Assign(A* a)
    {
        Retain(a);
        Release(action_);
        action_ = a;
    }

    static void Retain(A* a)
    {
        if (uintptr_t(a) > 1)
            a->refcount++;
    }
    static void Release(A* a)
    {
        if (uintptr_t(a) > 1 && --a->refcount == 0)
            delete a;
    }
};

class Gate : public GateHolder<GateAction>, public Moveable<Gate> {
public:
    Gate() : GateHolder(false) {}
    explicit Gate(bool b) : GateHolder(b) {}
    // Adopts a newly made action, whose count is already 1.
    explicit Gate(GateAction* newAction) : GateHolder(newAction) {}
    Gate(const Gate& g) : GateHolder(g) {}
    Gate& operator=(const Gate& g)
    {
        Assign(g.action_);
        return *this;
    }

    bool Invoke() const { return IsConstant() ? ConstantValue() : action_->Invoke(); }
    bool operator()() const { return Invoke(); }

    // After this gate's action, when it has a valid one, b runs and gives the answer; otherwise
    // (a constant included) this becomes b.
    void Chain(const Gate& b);
};

template <class P1, class P2>
class Gate2 : public GateHolder<Gate2Action<P1, P2>>, public Moveable<Gate2<P1, P2>> {
    typedef GateHolder<Gate2Action<P1, P2>> Base;

public:
    Gate2() : Base(false) {}
    explicit Gate2(bool b) : Base(b) {}
    explicit Gate2(Gate2Action<P1, P2>* newAction) : Base(newAction) {}
    Gate2(const Gate2& g) : Base(g) {}
    Gate2& operator=(const Gate2& g)
    {
        this->Assign(g.action_);
        return *this;
    }

    bool Invoke(P1 p1, P2 p2) const
    {
        return this->IsConstant() ? this->ConstantValue() : this->action_->Invoke(p1, p2);
    }
    bool operator()(P1 p1, P2 p2) const { return Invoke(p1, p2); }
};

// Runs first's action (its answer is ignored; a constant runs nothing) and answers with second.
struct GateForkAction : GateAction {
    Gate first;
    Gate second;

    GateForkAction(const Gate& a, const Gate& b) : first(a), second(b) {}
    bool Invoke() override;
};

// A gate running a, then answering b; it holds its own references to both actions.
Gate MakeGateFork(const Gate& a, const Gate& b);

static_assert(sizeof(Gate) == sizeof(void*), "a gate is one pointer");
#if !defined(_WIN64)
static_assert(sizeof(GateAction) == 8, "a gate action base is its vptr and its count");
#endif

}
