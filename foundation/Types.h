// Fixed-width integer names and the empty marker bases that say how a type may be moved or copied.
// Moveable: relocatable by a plain byte copy (containers move elements with memcpy, never constructors).
// DeepCopyOption: offers a deep-copy constructor T(const T&, int) and the <<= deep-copy assignment.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Jov {

typedef unsigned char  byte;
typedef unsigned short word;
typedef uint32_t       dword;
typedef int64_t        int64;
typedef uint64_t       uint64;
typedef wchar_t        wchar;   // 16 bits on Windows, so it passes straight to the wide Win32 calls

static_assert(sizeof(wchar) == 2, "wchar must be 16 bits");

struct EmptyClass {};

template <class T, class B = EmptyClass>
struct Moveable : B {};

template <class T, class B = EmptyClass>
struct DeepCopyOption : B {};

template <class T, class B = EmptyClass>
struct MoveableAndDeepCopyOption : Moveable<T, DeepCopyOption<T, B>> {};

// A type that may be neither copied nor moved.
struct NoCopy {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

}
