// The tests compare and print texts through the standard library: a std::string of a String's
// bytes, for gtest messages, standard containers and searches, and a String of a std::string's.
#pragma once

#include "foundation/String.h"

#include <string>

namespace JovTest {

inline std::string StdString(const Jov::String& s)
{
    return std::string(s.Begin(), size_t(s.GetLength()));
}

inline Jov::String JovString(const std::string& s)
{
    return Jov::String(s.data(), int(s.size()));
}

}
