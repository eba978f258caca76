// Uuid: the framework's 128-bit identifier, four 32-bit words, drawn fresh from the process-wide
// random generator. Unlike a Win32 GUID it has no internal field structure: the text forms print the
// words in order, and the all-zero Uuid (the default) is what a failed parse gives.
#pragma once

#include "foundation/Hash.h"
#include "foundation/String.h"

namespace Jov {

class Stream;

struct Uuid : Moveable<Uuid> {
    dword w0, w1, w2, w3;

    Uuid() : w0(0), w1(0), w2(0), w3(0) {}
    Uuid(dword w0, dword w1, dword w2, dword w3) : w0(w0), w1(w1), w2(w2), w3(w3) {}

    // Four successive draws of Random32, in word order.
    void Generate();

    // HashCombiner of the four words in order.
    unsigned Hash() const { return HashCombiner(w0, w1, w2, w3); }

    bool operator==(const Uuid& u) const { return w0 == u.w0 && w1 == u.w1 && w2 == u.w2 && w3 == u.w3; }
    bool operator!=(const Uuid& u) const { return !(*this == u); }

    // A version 1 as a compact dword (read and ignored on load), then the four words little-endian:
    // 17 bytes.
    void Serialize(Stream& s);

    // 32 upper-case hexadecimal digits.
    String ToText() const;
    // The same digits grouped 8-4-4-4-12 with dashes.
    String ToDashedText() const;
};

inline unsigned HashOf(const Uuid& u) { return u.Hash(); }

String FormatUuidHex(const Uuid& u);
String FormatUuidDashed(const Uuid& u);
// "UUID: " and the 32 digits.
String UuidDumpText(const Uuid& u);

// The first 32 hexadecimal digits of the text, all other characters skipped; the all-zero Uuid when
// there are fewer (or the text is null).
Uuid ParseUuid(const char* text);

}
