// The hash functions of every associative lookup: HashBytes over raw bytes, HashCombiner for
// records, and one HashOf per key type. Unlike std::hash these values are fixed: stored indexes
// keep them, so they are the same on every target (a pointer is folded to 32 bits on x86_64).
#pragma once

#include "Types.h"

#include <cstring>

namespace Jov {

class String;
class WString;

// h = 1234567890; h = h * 31 ^ each little-endian 32-bit word; then h = h * 31 ^ each remaining byte.
inline unsigned HashBytes(const void* data, int length)
{
    const byte* p = (const byte*)data;
    unsigned h = 1234567890u;
    for (; length >= 4; length -= 4, p += 4) {
        dword w;
        memcpy(&w, p, 4);   // both targets are little-endian
        h = h * 31 ^ w;
    }
    for (; length > 0; length--)
        h = h * 31 ^ *p++;
    return h;
}

// Integers are their own hash; 8-bit keys are zero-extended, smaller signed types sign-extended
// (through the promotion to int).
inline unsigned HashOf(int v)           { return (unsigned)v; }
inline unsigned HashOf(unsigned v)      { return v; }
inline unsigned HashOf(long v)          { return (unsigned)v; }
inline unsigned HashOf(unsigned long v) { return (unsigned)v; }
inline unsigned HashOf(char v)          { return (byte)v; }
inline unsigned HashOf(signed char v)   { return (byte)v; }
inline unsigned HashOf(unsigned char v) { return v; }

// A pointer hashes as its address; on x86_64 the two 32-bit halves are XORed together, so an
// address below 4 GB hashes as on i686.
template <class T>
inline unsigned HashOf(T* p)
{
    uintptr_t v = (uintptr_t)p;
#ifdef _WIN64
    return (unsigned)v ^ (unsigned)(v >> 32);
#else
    return (unsigned)v;
#endif
}

unsigned HashOf(const String& s);    // HashBytes of the characters
unsigned HashOf(const WString& s);   // HashBytes of the 16-bit units, each low byte first

// Accumulates h = h * 17 ^ HashOf(value), starting from 1234567890.
class HashCombiner {
public:
    HashCombiner() : hash_(1234567890u) {}
    template <class A, class B>
    HashCombiner(const A& a, const B& b) : hash_(1234567890u) { Put(a); Put(b); }
    template <class A, class B, class C>
    HashCombiner(const A& a, const B& b, const C& c) : hash_(1234567890u) { Put(a); Put(b); Put(c); }
    template <class A, class B, class C, class D>
    HashCombiner(const A& a, const B& b, const C& c, const D& d) : hash_(1234567890u)
    {
        Put(a); Put(b); Put(c); Put(d);
    }

    template <class T>
    HashCombiner& Put(const T& value) { hash_ = hash_ * 17 ^ HashOf(value); return *this; }

    unsigned Get() const { return hash_; }
    operator unsigned() const { return hash_; }

private:
    unsigned hash_;
};

// (low ^ 0xE2F62FF2) * 17 ^ high: the combiner of the two halves.
inline unsigned HashOf(int64 v)  { return HashCombiner((unsigned)v, (unsigned)(v >> 32)); }
inline unsigned HashOf(uint64 v) { return HashCombiner((unsigned)v, (unsigned)(v >> 32)); }

// HashBytes of the 8 bytes: (low ^ 0xE92A576E) * 31 ^ high.
inline unsigned HashOf(double v) { return HashBytes(&v, sizeof(v)); }

// The smallest of the table of primes 17, 29, 61 ... 4294967291 greater than n.
unsigned NextHashPrime(unsigned n);
// 1 when n < 2, else the smallest power of two >= n, at most 2^31.
unsigned Pow2Bound(unsigned n);

}
