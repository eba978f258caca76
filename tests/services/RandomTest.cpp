/*
 * Compares the twister's output with fixed reference numbers and with std::mt19937, then checks
 * the range and spread of RandomBelow. The sequence tests each build their own generators and
 * repeat exactly; the GUID and RandomBelow tests set no fixed seed, so they assert only bounds and
 * overwhelmingly likely outcomes.
 */
#include "services/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Jov;

namespace {

// The first published outputs of MT19937 for the one-word seed 5489.
const unsigned seed5489[] = {
    3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u,
    4161255391u, 3922919429u, 949333985u, 2715962298u, 1323567403u,
};

}

TEST(MersenneTwister, UnseededAndSeed5489GiveThePublishedSequence)
{
    // A generator that was never seeded must act as if seeded with 5489, the default seed of
    // std::mt19937 too.
    MersenneTwister unseeded, seeded;
    seeded.Seed(5489);
    for (unsigned expected : seed5489) {
        EXPECT_EQ(unseeded.Next(), expected);
        EXPECT_EQ(seeded.Next(), expected);
    }
}

TEST(MersenneTwister, TenThousandthOutputOfSeed5489)
{
    MersenneTwister mt;
    mt.Seed(5489);
    unsigned last = 0;
    for (int i = 0; i < 10000; i++)
        last = mt.Next();
    // The state holds 624 words and 16 * 624 = 9984, so this draw comes from the seventeenth
    // block.
    EXPECT_EQ(last, 4123659995u);
}

// The key-array initialisation's published check: keys 0x123, 0x234, 0x345, 0x456.
TEST(MersenneTwister, SeedArrayGivesThePublishedSequence)
{
    const unsigned keys[] = { 0x123, 0x234, 0x345, 0x456 };
    const unsigned expected[] = { 1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u };
    MersenneTwister mt;
    mt.SeedArray(keys, 4);
    for (unsigned e : expected)
        EXPECT_EQ(mt.Next(), e);
}

// Several state refills, against the standard library's engine of the same definition.
TEST(MersenneTwister, OneWordSeedsMatchTheStandardEngine)
{
    const unsigned seeds[] = { 0, 1, 42, 0x80000000u, 0xFFFFFFFFu };
    for (unsigned s : seeds) {
        MersenneTwister mt;
        mt.Seed(s);
        std::mt19937 reference(s);
        // 3 * 624 = 1872, so 2000 draws reach into the fourth block of state.
        for (int i = 0; i < 2000; i++)
            ASSERT_EQ(mt.Next(), unsigned(reference())) << "seed " << s << " draw " << i;
    }
}

TEST(MersenneTwister, GuidSeedsDiffer)
{
    MersenneTwister a, b;
    a.SeedFromGuids();
    b.SeedFromGuids();
    int same = 0;
    for (int i = 0; i < 8; i++)
        same += a.Next() == b.Next();
    // Single draws may coincide by chance; eight out of eight would mean both generators started
    // alike.
    EXPECT_LT(same, 8);
}

TEST(RandomBelow, ZeroAndOneGiveZero)
{
    for (int i = 0; i < 100; i++) {
        // No unsigned number lies below 0, yet the call must still return, with 0.
        EXPECT_EQ(RandomBelow(0), 0u);
        EXPECT_EQ(RandomBelow(1), 0u);
    }
}

TEST(RandomBelow, DrawsStayBelowTheBoundAndReachEveryValue)
{
    const unsigned bounds[] = { 2, 3, 7, 8, 9, 100 };
    for (unsigned n : bounds) {
        std::vector<int> hits(n);
        // With n * 200 even draws a given value is missed with a chance of about e^-200.
        for (unsigned i = 0; i < n * 200; i++) {
            unsigned r = RandomBelow(n);
            ASSERT_LT(r, n);
            hits[r]++;
        }
        for (unsigned v = 0; v < n; v++)
            EXPECT_GT(hits[v], 0) << "bound " << n << " value " << v;
    }
    // This bound does not fit a signed int, so a signed comparison on the way would show here.
    for (int i = 0; i < 100; i++)
        EXPECT_LT(RandomBelow(0x80000001u), 0x80000001u);
}
