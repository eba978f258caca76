// Null: the one constant that converts to every value type's Null, and the Null tests of the plain
// types. Unlike a null pointer or std::optional's nullopt, a Null lives inside the type's own range:
// int and int64 their most negative value, double -1e308 (anything below -1e307 counts), text empty.
#pragma once

#include "foundation/WString.h"

#include <climits>

namespace Jov {

struct NullTag {
    operator int() const     { return INT_MIN; }
    operator int64() const   { return INT64_MIN; }
    operator double() const  { return -1e308; }
    operator bool() const    { return false; }
    operator String() const  { return String(); }
    operator WString() const { return WString(); }
};

constexpr NullTag Null = NullTag();

inline bool IsNull(int x)            { return x == INT_MIN; }
inline bool IsNull(int64 x)          { return x == INT64_MIN; }
inline bool IsNull(double x)         { return x < -1e307; }
// A bool has no Null of its own: false is a value.
inline bool IsNull(bool)             { return false; }
inline bool IsNull(const String& s)  { return s.IsEmpty(); }
inline bool IsNull(const WString& s) { return s.IsEmpty(); }

}
