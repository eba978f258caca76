// Binding functions and methods into callbacks: the action kinds and the MakeCallback factories.
// A bound object is a raw pointer that must outlive the callback, except in the weak kind, which
// holds a WeakPtr and does nothing once its object is gone. Bound arguments are stored as copies
// (of the parameter's plain type) and handed to the call as the function declares them: by
// reference to the stored value, or as a fresh copy for each call.
#pragma once

#include "services/CallbackHolders.h"
#include "foundation/Pte.h"

#include <type_traits>

namespace Jov {

struct CallbackFnAction : CallbackAction {
    void (*fn)();

    explicit CallbackFnAction(void (*f)()) : fn(f) {}
    void Invoke() override { fn(); }
};

template <class P1>
struct Callback1FnAction : Callback1Action<P1> {
    void (*fn)(P1);

    explicit Callback1FnAction(void (*f)(P1)) : fn(f) {}
    void Invoke(P1 p1) override { fn(p1); }
};

// M is a pointer to a member function of O or of a base of O; a virtual one dispatches on the
// object's dynamic type.
template <class O, class M>
struct CallbackMethodAction : CallbackAction {
    O* object;
    M  method;

    CallbackMethodAction(O* o, M m) : object(o), method(m) {}
    void Invoke() override { (object->*method)(); }
};

template <class O, class M, class P1>
struct Callback1MethodAction : Callback1Action<P1> {
    O* object;
    M  method;

    Callback1MethodAction(O* o, M m) : object(o), method(m) {}
    void Invoke(P1 p1) override { (object->*method)(p1); }
};

template <class O, class M, class P1, class P2>
struct Callback2MethodAction : Callback2Action<P1, P2> {
    O* object;
    M  method;

    Callback2MethodAction(O* o, M m) : object(o), method(m) {}
    void Invoke(P1 p1, P2 p2) override { (object->*method)(p1, p2); }
};

// HC only distinguishes instances; it adds no field.
template <class F, class T, class HC = unsigned>
struct CallbackActionCallArg : CallbackAction {
    F fn;
    T arg;

    CallbackActionCallArg(F f, const T& a) : fn(f), arg(a) {}
    void Invoke() override { fn(arg); }
};

template <class F, class P1, class T, class HC = unsigned>
struct Callback1ActionCallArg : Callback1Action<P1> {
    F fn;
    T arg;

    Callback1ActionCallArg(F f, const T& a) : fn(f), arg(a) {}
    void Invoke(P1 p1) override { fn(p1, arg); }
};

template <class O, class M, class T>
struct CallbackMethodActionArg : CallbackAction {
    O* object;
    M  method;
    T  arg;

    CallbackMethodActionArg(O* o, M m, const T& a) : object(o), method(m), arg(a) {}
    void Invoke() override { (object->*method)(arg); }
};

template <class O, class M, class T1, class T2>
struct CallbackMethodActionArg2 : CallbackAction {
    O* object;
    M  method;
    T1 first;
    T2 second;

    CallbackMethodActionArg2(O* o, M m, const T1& a, const T2& b)
        : object(o), method(m), first(a), second(b) {}
    void Invoke() override { (object->*method)(first, second); }
};

template <class O, class M, class T1, class T2, class T3>
struct CallbackMethodActionArg3 : CallbackAction {
    O* object;
    M  method;
    T1 first;
    T2 second;
    T3 third;

    CallbackMethodActionArg3(O* o, M m, const T1& a, const T2& b, const T3& c)
        : object(o), method(m), first(a), second(b), third(c) {}
    void Invoke() override { (object->*method)(first, second, third); }
};

// The weak kind: survives its object and then does nothing (IsValid still answers true).
template <class O, class M, class T>
struct CallbackMethodActionArgPte : CallbackAction {
    WeakPtr<O> object;
    M          method;
    T          arg;

    CallbackMethodActionArgPte(O* o, M m, const T& a) : object(o), method(m), arg(a) {}
    void Invoke() override
    {
        if (O* o = object.Get())
            (o->*method)(arg);
    }
};

// The type in which a bound argument for a parameter of type X is stored.
template <class X>
using StoredArg = std::decay_t<X>;

inline Callback MakeCallback(void (*fn)())
{
    return Callback(new CallbackFnAction(fn));
}

template <class P1>
Callback1<P1> MakeCallback(void (*fn)(P1))
{
    return Callback1<P1>(new Callback1FnAction<P1>(fn));
}

template <class O, class C>
Callback MakeCallback(O* object, void (C::*method)())
{
    return Callback(new CallbackMethodAction<O, void (C::*)()>(object, method));
}

template <class O, class C>
Callback MakeCallback(O* object, void (C::*method)() const)
{
    return Callback(new CallbackMethodAction<O, void (C::*)() const>(object, method));
}

template <class O, class C, class P1>
Callback1<P1> MakeCallback(O* object, void (C::*method)(P1))
{
    return Callback1<P1>(new Callback1MethodAction<O, void (C::*)(P1), P1>(object, method));
}

template <class O, class C, class P1>
Callback1<P1> MakeCallback(O* object, void (C::*method)(P1) const)
{
    return Callback1<P1>(new Callback1MethodAction<O, void (C::*)(P1) const, P1>(object, method));
}

template <class O, class C, class P1, class P2>
Callback2<P1, P2> MakeCallback(O* object, void (C::*method)(P1, P2))
{
    typedef void (C::*M)(P1, P2);
    return Callback2<P1, P2>(new Callback2MethodAction<O, M, P1, P2>(object, method));
}

template <class O, class C, class P1, class P2>
Callback2<P1, P2> MakeCallback(O* object, void (C::*method)(P1, P2) const)
{
    typedef void (C::*M)(P1, P2) const;
    return Callback2<P1, P2>(new Callback2MethodAction<O, M, P1, P2>(object, method));
}

template <class X, class A>
Callback MakeCallback(void (*fn)(X), const A& arg)
{
    return Callback(new CallbackActionCallArg<void (*)(X), StoredArg<X>>(fn, arg));
}

template <class P1, class X, class A>
Callback1<P1> MakeCallback(void (*fn)(P1, X), const A& arg)
{
    return Callback1<P1>(new Callback1ActionCallArg<void (*)(P1, X), P1, StoredArg<X>>(fn, arg));
}

template <class O, class C, class X, class A>
Callback MakeCallback(O* object, void (C::*method)(X), const A& arg)
{
    typedef void (C::*M)(X);
    return Callback(new CallbackMethodActionArg<O, M, StoredArg<X>>(object, method, arg));
}

template <class O, class C, class X, class A>
Callback MakeCallback(O* object, void (C::*method)(X) const, const A& arg)
{
    typedef void (C::*M)(X) const;
    return Callback(new CallbackMethodActionArg<O, M, StoredArg<X>>(object, method, arg));
}

template <class O, class C, class X1, class X2, class A1, class A2>
Callback MakeCallback(O* object, void (C::*method)(X1, X2), const A1& first, const A2& second)
{
    typedef void (C::*M)(X1, X2);
    typedef CallbackMethodActionArg2<O, M, StoredArg<X1>, StoredArg<X2>> Action;
    return Callback(new Action(object, method, first, second));
}

template <class O, class C, class X1, class X2, class A1, class A2>
Callback MakeCallback(O* object, void (C::*method)(X1, X2) const, const A1& first, const A2& second)
{
    typedef void (C::*M)(X1, X2) const;
    typedef CallbackMethodActionArg2<O, M, StoredArg<X1>, StoredArg<X2>> Action;
    return Callback(new Action(object, method, first, second));
}

template <class O, class C, class X1, class X2, class X3, class A1, class A2, class A3>
Callback MakeCallback(O* object, void (C::*method)(X1, X2, X3), const A1& first, const A2& second,
                      const A3& third)
{
    typedef void (C::*M)(X1, X2, X3);
    typedef CallbackMethodActionArg3<O, M, StoredArg<X1>, StoredArg<X2>, StoredArg<X3>> Action;
    return Callback(new Action(object, method, first, second, third));
}

template <class O, class C, class X1, class X2, class X3, class A1, class A2, class A3>
Callback MakeCallback(O* object, void (C::*method)(X1, X2, X3) const, const A1& first,
                      const A2& second, const A3& third)
{
    typedef void (C::*M)(X1, X2, X3) const;
    typedef CallbackMethodActionArg3<O, M, StoredArg<X1>, StoredArg<X2>, StoredArg<X3>> Action;
    return Callback(new Action(object, method, first, second, third));
}

// The weak kind, for objects that may die before the callback: the object is given as a weak
// pointer, so the call site says that the binding is weak.
template <class O, class C, class X, class A>
Callback MakeCallback(const WeakPtr<O>& object, void (C::*method)(X), const A& arg)
{
    typedef void (C::*M)(X);
    return Callback(new CallbackMethodActionArgPte<O, M, StoredArg<X>>(object.Get(), method, arg));
}

// A callback that invokes whatever target holds at the time of the call; target must outlive it.
inline Callback CallbackProxy(const Callback& target)
{
    return MakeCallback(&target, &Callback::Invoke);
}

}
