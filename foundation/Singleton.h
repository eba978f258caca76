// StaticInstance<T>(): the one shared T of the process, built on first use (under the guarded
// initialisation of local statics) and destroyed at exit. Every call after the first is a flag test
// and a load, so displays, frames and registries can be fetched this way wherever they are needed.
#pragma once

namespace Jov {

template <class T>
T& StaticInstance()
{
    static T*   instance;
    static bool ready;
    if (ready)
        return *instance;
    static T object;
    instance = &object;
    ready = true;
    return object;
}

}
