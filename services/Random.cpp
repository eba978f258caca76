// MT19937 as published (one-word and key-array initialisation, tempered output) and the process-wide
// generator over it.
#include "Random.h"

#include "Uuid.h"

#include <windows.h>
#include <objbase.h>

namespace Jov {

namespace {

const unsigned upperMask = 0x80000000u;
const unsigned lowerMask = 0x7FFFFFFFu;

}

// N + 1 marks the generator as unseeded. The state words are left unset here, so Next must seed
// before it reads them.
MersenneTwister::MersenneTwister() : index_(N + 1), twist_{ 0, 0x9908B0DFu } {}

void MersenneTwister::Seed(unsigned s)
{
    state_[0] = s;
    for (int i = 1; i < N; i++)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + unsigned(i);
    // N means seeded with no word ready, which makes the next draw run Twist first.
    index_ = N;
}

void MersenneTwister::SeedArray(const unsigned* keys, int count)
{
    Seed(19650218u);
    if (count <= 0)
        return;   // no keys: the words stay as the fixed seed left them
    int i = 1, j = 0;
    // The longer of the two lengths is used so that each key is mixed in and each word from 1 up
    // is reached: 1024 keys take 1024 steps, while 3 keys are repeated over 624.
    for (int k = N > count ? N : count; k; k--) {
        state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1664525u)) + keys[j] + unsigned(j);
        i++;
        j++;
        if (i >= N) {
            // Each step reads the word before it. Copying the last word to 0 before going back to
            // 1 keeps that chain unbroken.
            state_[0] = state_[N - 1];
            i = 1;
        }
        if (j >= count)
            j = 0;
    }
    // The second pass goes on from the i where the first stopped; restarting at 1 would give
    // another sequence.
    for (int k = N - 1; k; k--) {
        state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1566083941u)) - unsigned(i);
        i++;
        if (i >= N) {
            state_[0] = state_[N - 1];
            i = 1;
        }
    }
    state_[0] = 0x80000000u;   // the state is never all zero
}

void MersenneTwister::SeedFromGuids()
{
    index_ = N + 1;
    twist_[0] = 0;
    twist_[1] = 0x9908B0DFu;
    const int count = 1024;
    unsigned keys[count];
    for (int i = 0; i < count; i++) {
        // Zeroed, so that a failed CoCreateGuid still gives a defined key.
        GUID guid = {};
        CoCreateGuid(&guid);
        Uuid u;
        u.w0 = guid.Data1;
        u.w1 = guid.Data2 | unsigned(guid.Data3) << 16;
        // The top byte is made unsigned before the shift: 128 << 24 does not fit a signed int.
        u.w2 = guid.Data4[0] | guid.Data4[1] << 8 | guid.Data4[2] << 16 | unsigned(guid.Data4[3]) << 24;
        u.w3 = guid.Data4[4] | guid.Data4[5] << 8 | guid.Data4[6] << 16 | unsigned(guid.Data4[7]) << 24;
        keys[i] = u.Hash();
    }
    SeedArray(keys, count);
}

void MersenneTwister::Twist()
{
    int k = 0;
    for (; k < N - M; k++) {
        unsigned y = (state_[k] & upperMask) | (state_[k + 1] & lowerMask);
        state_[k] = state_[k + M] ^ (y >> 1) ^ twist_[y & 1];
    }
    // From k = 227 (624 - 397) on, k + M would pass the end, so the index wraps: k = 227 reads
    // state_[0], which this round has already renewed.
    for (; k < N - 1; k++) {
        unsigned y = (state_[k] & upperMask) | (state_[k + 1] & lowerMask);
        state_[k] = state_[k + (M - N)] ^ (y >> 1) ^ twist_[y & 1];
    }
    unsigned y = (state_[N - 1] & upperMask) | (state_[0] & lowerMask);
    state_[N - 1] = state_[M - 1] ^ (y >> 1) ^ twist_[y & 1];
    index_ = 0;
}

unsigned MersenneTwister::Next()
{
    if (index_ >= N) {
        if (index_ == N + 1)
            Seed(5489u);
        Twist();
    }
    // The shifts and masks work on a copy; changing the stored word would alter later rounds.
    unsigned y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

namespace {

MersenneTwister& ProcessGenerator()
{
    static MersenneTwister* generator;
    // The pointer doubles as the seeded mark and is set only after SeedFromGuids returns.
    if (!generator) {
        static MersenneTwister instance;
        instance.SeedFromGuids();
        generator = &instance;
    }
    return *generator;
}

}

unsigned Random32()
{
    return ProcessGenerator().Next();
}

unsigned RandomBelow(unsigned n)
{
    if (n == 0)
        return 0;   // nothing lies below 0; the masked draw would never end
    // Fills every bit below the highest set one: n = 5 gives mask 7, and draws of 5, 6 and 7 are
    // repeated. A remainder would favour the low results. At least half of the masked values lie
    // below n, so two draws are enough on average.
    unsigned mask = n | n >> 1 | n >> 2 | n >> 3;
    mask |= mask >> 4;
    mask |= mask >> 8;
    mask |= mask >> 16;
    for (;;) {
        unsigned r = Random32() & mask;
        if (r < n)
            return r;
    }
}

}
