// The exceptions of the core. Exceptions are few and caught close to their source; everything else
// reports failure through bool, Null, an error Value or a stream's error state.
#pragma once

#include "foundation/String.h"

namespace Jov {

// A general failure carrying its message; it is the message (a String).
class Exc : public String {
public:
    Exc() {}
    Exc(const String& message) : String(message) {}
    Exc(const char* message) : String(message) {}
};

// An operation cancelled by the user.
class AbortExc : public Exc {
public:
    AbortExc();
};

// Base of stream failures; carries nothing.
class StreamError {};

// A stream load that failed while the stream asks for exceptions.
class LoadingError : public StreamError {};

}
