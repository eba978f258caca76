// The framework's pseudo-random numbers: the standard MT19937 Mersenne Twister, and one process-wide
// instance seeded once from 1024 system GUIDs. Unlike std::mt19937 the process generator needs no
// seeding by the caller and is shared by every draw of the framework (identifiers included).
#pragma once

namespace Jov {

class MersenneTwister {
public:
    // Unseeded: the first draw seeds with 5489, as the published generator does.
    MersenneTwister();

    void     Seed(unsigned s);
    void     SeedArray(const unsigned* keys, int count);
    // Seeds from the hashes of 1024 fresh GUIDs.
    void     SeedFromGuids();
    unsigned Next();

private:
    enum { N = 624, M = 397 };

    unsigned state_[N];
    int      index_;      // next word of state_ to use; N + 1 when not seeded
    unsigned twist_[2];   // 0 and the twist matrix

    void Twist();
};

// The next output of the process-wide generator, seeded from GUIDs on the first call.
unsigned Random32();
// A uniform draw in [0, n); 0 when n is 0.
unsigned RandomBelow(unsigned n);

}
