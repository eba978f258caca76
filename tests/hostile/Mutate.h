// The mutator of the hostile-input run: a small fixed-seed generator (splitmix64, so a seed printed
// by one run reproduces it on every platform) and the edits that turn a valid seed into a hostile one.
#pragma once

#include "foundation/String.h"
#include "foundation/Vector.h"

namespace JovHostile {

class Random {
public:
    explicit Random(Jov::uint64 seed) : state_(seed) {}
    Jov::uint64 Next();
    // 0 .. n-1; 0 when n <= 0.
    int Below(int n)                  { return n <= 0 ? 0 : int(Next() % unsigned(n)); }

private:
    Jov::uint64 state_;
};

// A seed with one to four edits: bit flips, special bytes, inserted, deleted and repeated runs,
// truncation, huge length fields, a splice with another seed and dictionary tokens. Inputs stay
// below 4096 bytes or twice the seed's length, whichever is more, so that a splice of a long seed
// with itself can double what it nests.
Jov::String MutateInput(Random& rng, const Jov::Vector<Jov::String>& seeds, const char* const* dictionary);

}
