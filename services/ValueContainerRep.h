// Shared by the container values (ValueArray, ValueMap): the loading factory of their reps and the
// one empty rep that their default handles share.
#pragma once

#include "services/Value.h"

#include <new>

namespace Jov {

// A new rep of type D loaded from the stream; a thrown LoadingError frees it.
template <class D>
Value::Void* LoadNewContainerRep(Stream& s)
{
    D* d = new D;
    try {
        d->Serialize(s);
    }
    catch (...) {
        d->Release();
        throw;
    }
    return d;
}

// The one empty rep of type N (the Null kind of D), with a new reference for the caller. It lives in
// static storage with a count that never comes down to one (Value::Void::ShareWithEveryThread): the
// instance is never modified or freed, so handles released by destructors running at exit still find
// it alive, and empty containers made on any thread share it.
template <class D, class N>
D* SharedEmptyContainerRep()
{
    alignas(N) static byte storage[sizeof(N)];
    static D* empty = [] {
        D* rep = new (storage) N;
        rep->ShareWithEveryThread();
        return rep;
    }();
    empty->Retain();
    return empty;
}

}
