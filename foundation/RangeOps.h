// Element-range operations on raw storage, shared by the containers: construct, copy, fill and
// destroy ranges, clone one element, deep-copy assignment (a <<= b), and raw memory fillers.
// "Copy" here means the deep copy T(x, 0) for types that derive from DeepCopyOption (their ordinary
// copy constructor transfers the content instead), and the ordinary copy constructor otherwise.
#pragma once

#include "Types.h"

#include <cstring>
#include <new>
#include <type_traits>

namespace Jov {

template <class T, class B>
std::true_type DeepCopyOptionTest(const DeepCopyOption<T, B>*);
std::false_type DeepCopyOptionTest(...);

// True when T offers the deep-copy constructor T(const T&, int).
template <class T>
struct IsDeepCopyOption : decltype(DeepCopyOptionTest(static_cast<const T*>(nullptr))) {};

// Copy-constructs x at p (which must not be null).
template <class T>
inline void CopyConstruct(T* p, const T& x)
{
    if constexpr (IsDeepCopyOption<T>::value)
        ::new (static_cast<void*>(p)) T(x, 0);
    else
        ::new (static_cast<void*>(p)) T(x);
}

template <class T>
inline void DestroyRange(T* first, T* last)
{
    if constexpr (!std::is_trivially_destructible<T>::value)
        for (; first != last; ++first)
            first->~T();
}

// Default construction: slots of types without a default constructor keep the bytes they held.
template <class T>
inline void ConstructRange(T* first, T* last)
{
    if constexpr (!std::is_trivially_default_constructible<T>::value)
        for (; first != last; ++first)
            ::new (static_cast<void*>(first)) T;
}

template <class T>
inline T* ConstructCopyAt(T* p, const T& x)
{
    if (p)
        CopyConstruct(p, x);
    return p;
}

template <class T>
inline T* FillRange(T* first, T* last, const T& x)
{
    for (; first != last; ++first)
        CopyConstruct(first, x);
    return last;
}

template <class T>
inline T* CopyRange(T* dst, const T* first, const T* last)
{
    if constexpr (std::is_trivially_copyable<T>::value) {
        size_t n = size_t(last - first);
        if (n)
            memcpy(static_cast<void*>(dst), first, n * sizeof(T));
        return dst + n;
    }
    for (; first != last; ++first, ++dst)
        CopyConstruct(dst, *first);
    return dst;
}

// A new heap copy of x; the new expression releases the memory when the constructor throws.
template <class T>
inline T* CloneNew(const T& x)
{
    if constexpr (IsDeepCopyOption<T>::value)
        return new T(x, 0);
    else
        return new T(x);
}

template <class T>
inline void DeepCopyAssign(T& a, const T& b)
{
    if (&a == &b)
        return;
    a.~T();
    ::new (static_cast<void*>(&a)) T(b, 0);
}

// a <<= b: the explicit deep copy of every DeepCopyOption type.
template <class T, typename std::enable_if<IsDeepCopyOption<T>::value, int>::type = 0>
inline T& operator<<=(T& a, const T& b)
{
    DeepCopyAssign(a, b);
    return a;
}

// a = x with the copy meaning above (a deep copy rather than a transfer for DeepCopyOption types).
template <class T>
inline void AssignCopy(T& a, const T& x)
{
    if constexpr (IsDeepCopyOption<T>::value)
        DeepCopyAssign(a, x);
    else
        a = x;
}

// Sets every byte of x to 0.
template <class T>
inline void ZeroFill(T& x)
{
    memset(static_cast<void*>(&x), 0, sizeof(T));
}

// Writes n copies of the size-byte item one after another from dst; returns the end of the last.
void* RepeatFill(void* dst, const void* item, size_t size, int n);

}
