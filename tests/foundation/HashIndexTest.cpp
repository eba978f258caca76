/*
 * Pins down the hash functions, then HashCore, which links item numbers into chains by hash and
 * recycles unlinked slots, then HashIndex, which keeps keys alongside such a core. Hash results
 * are written as constants or spelled-out formulas, so a change to the hashing shows up here even
 * if searches still succeed. Chain order is checked as closely as membership, because some
 * operations file an item by index and others at the tail. The last test drives an index with
 * random operations and compares each key's walk with a plain model.
 */
#include "foundation/HashIndex.h"
#include "foundation/String.h"
#include "foundation/WString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <set>
#include <vector>

using namespace Jov;

namespace {

struct BytesCase { const char* text; unsigned hash; };
const BytesCase bytesCases[] = {
    { "",     1234567890u },
    { "abc",  0x47F0CBCEu },   // three trailing bytes
    { "abcd", 0x8D49350Fu },   // one whole word
};

TEST(HashFunctions, HashBytesGivesTheFixedValues)
{
    for (const BytesCase& c : bytesCases) {
        // The raw bytes and the String built from them must agree, so a key hashes the same in
        // either form.
        EXPECT_EQ(HashBytes(c.text, int(strlen(c.text))), c.hash) << c.text;
        EXPECT_EQ(HashOf(String(c.text)), c.hash) << c.text;
    }
}

TEST(HashFunctions, WideTextHashesItsUnitsLowByteFirst)
{
    const byte bytes[] = { 'a', 0, 0x34, 0x12, 'c', 0 };
    // Each unit adds two bytes, so 0x1234 becomes 0x34, 0x12. The literal is split before the c
    // because a hex escape takes as many hex digits as follow, and c is one of them.
    EXPECT_EQ(HashOf(WString(L"a\x1234" L"c")), HashBytes(bytes, 6));
    EXPECT_EQ(HashOf(WString()), 1234567890u);
}

TEST(HashFunctions, ScalarKeysHashAsTheTable)
{
    // The low half 1 turns the constant into 0xE2F62FF3, times 17 in 32 bits gives 0x12592F23, and
    // the high half 0 changes nothing. The next check has 7 in the low half and 5 in the high one.
    EXPECT_EQ(HashOf(int64(1)), 0x12592F23u);
    EXPECT_EQ(HashOf(int64(0x0000000500000007LL)), (7u ^ 0xE2F62FF2u) * 17 ^ 5u);
    EXPECT_EQ(HashOf(-5), 0xFFFFFFFBu);
    EXPECT_EQ(HashOf(char(-1)), 255u);              // 8-bit keys are zero-extended
    EXPECT_EQ(HashOf(short(-2)), 0xFFFFFFFEu);      // signed 16-bit sign-extended
    EXPECT_EQ(HashOf(word(0xFFFE)), 0xFFFEu);       // unsigned 16-bit zero-extended

    double d = 1.5;
    dword half[2];
    // Copying the bytes reads the double's bits without breaking the aliasing rules. On a
    // little-endian machine half[0] is the low half: 1.5 gives 0 there and 0x3FF80000 in half[1].
    memcpy(half, &d, 8);
    EXPECT_EQ(HashOf(d), (half[0] ^ 0xE92A576Eu) * 31 ^ half[1]);
}

TEST(HashFunctions, PointerHashIsItsAddressFoldedTo32Bits)
{
    EXPECT_EQ(HashOf((void*)uintptr_t(0x1234)), 0x1234u);
#ifdef _WIN64
    // The high half 5 is folded in by exclusive or: 0x1234 ^ 5 = 0x1231.
    EXPECT_EQ(HashOf((void*)uintptr_t(0x0000000500001234ULL)), 0x1231u);
#endif
}

TEST(HashFunctions, CombinerPutsInOrderWithFactor17)
{
    // This is the same rule as the step-by-step one below: 1234567890 * 17 in 32 bits is
    // 0xE2F62FF2, so the first step is already multiplied out here.
    EXPECT_EQ(unsigned(HashCombiner(3, 9)), (3u ^ 0xE2F62FF2u) * 17 ^ 9u);
    EXPECT_EQ(unsigned(HashCombiner()), 1234567890u);
    unsigned h = 1234567890u;
    h = h * 17 ^ 0xFFFFFFFFu;   // short -1, sign-extended
    h = h * 17 ^ 0xFFFFu;       // word 0xFFFF, zero-extended
    h = h * 17 ^ 0x47F0CBCEu;   // a String
    h = h * 17 ^ 4u;
    EXPECT_EQ(unsigned(HashCombiner(short(-1), word(0xFFFF), String("abc"), 4)), h);
}

TEST(HashFunctions, PrimeTableAndPowerOfTwoBound)
{
    EXPECT_EQ(NextHashPrime(0), 17u);
    // The result is strictly above the argument: 17 gives 29, not 17 again.
    EXPECT_EQ(NextHashPrime(17), 29u);
    EXPECT_EQ(NextHashPrime(2000), 2053u);
    EXPECT_EQ(NextHashPrime(4294967290u), 4294967291u);
    EXPECT_EQ(Pow2Bound(0), 1u);
    EXPECT_EQ(Pow2Bound(1), 1u);
    EXPECT_EQ(Pow2Bound(5), 8u);
    EXPECT_EQ(Pow2Bound(8), 8u);
    // The smallest power of two not below this argument would be 2 to the 32nd, which doesn't fit,
    // so the result stops at 2 to the 31st and is smaller than the argument.
    EXPECT_EQ(Pow2Bound(0xFFFFFFFFu), 0x80000000u);
}

// The bucket of h, read as the offset of its head slot from bucket 0 (the bucket of hash 0).
int BucketIndex(HashCore& core, unsigned h)
{
    // Subtracting the addresses counts whole head slots, which is valid only because both belong
    // to the same core.
    return int(&core.BucketOf(h) - &core.BucketOf(0));
}

TEST(HashCore, BucketFoldOfTheLettersAbc)
{
    // Pairs of map size and bucket. The bucket isn't just the low bits of the hash: the low four
    // bits of 0x47F0CBCE are 14, while 16 buckets give 9.
    const int expected[][2] = { { 1, 0 }, { 2, 1 }, { 4, 1 }, { 8, 1 }, { 16, 9 } };
    for (const auto& e : expected) {
        HashCore core;
        core.Reserve(e[0]);
        ASSERT_EQ(core.GetMapSize(), e[0]);
        EXPECT_EQ(BucketIndex(core, 0x47F0CBCEu), e[1]) << e[0];
    }
}

TEST(HashCore, EmptyCoreFindsNothingAndFirstAddMakesOneBucket)
{
    HashCore core;
    EXPECT_EQ(core.Find(0), -1);
    EXPECT_EQ(core.Find(12345), -1);
    core.Add(7);
    EXPECT_EQ(core.GetMapSize(), 1);
    EXPECT_EQ(core.Find(7), 0);
}

TEST(HashCore, MapSizeRebuildsAtPowersOfTwoAndDoublesOnTheNextAdd)
{
    // Map sizes after each Add, the smallest power of two that holds the count: the fifth item
    // moves 4 up to 8, and the ninth moves 8 up to 16.
    const int sizes[] = { 1, 2, 4, 4, 8, 8, 8, 8, 16 };
    HashCore core;
    for (int i = 0; i < 9; i++) {
        core.Add(unsigned(i * 1000003));
        EXPECT_EQ(core.GetMapSize(), sizes[i]) << "count " << i + 1;
    }
}

TEST(HashCore, BitThirtyOneIsIgnoredForBucketAndStorage)
{
    HashCore core;
    core.Add(0x80000005u);
    // The stored hash has lost its top bit, so code that compares GetHash with a full hash has to
    // clear that bit first.
    EXPECT_EQ(core.GetHash(0), 5u);
    EXPECT_FALSE(core.IsUnlinked(0));
    EXPECT_EQ(core.Find(5), 0);
    EXPECT_EQ(core.Find(0x80000005u), 0);
}

TEST(HashCore, UnlinkedSlotsAreReusedOldestFirst)
{
    HashCore core;
    for (int i = 0; i < 8; i++)
        core.Add(unsigned(i));
    core.Unlink(2);
    core.Unlink(5);
    core.Unlink(1);
    EXPECT_EQ(core.Find(2), -1);
    Vector<int> unlinked = core.GetUnlinked();
    ASSERT_EQ(unlinked.GetCount(), 3);
    EXPECT_EQ(unlinked[0], 2);
    EXPECT_EQ(unlinked[1], 5);
    EXPECT_EQ(unlinked[2], 1);
    EXPECT_EQ(core.PutUnlinked(100), 2);
    EXPECT_EQ(core.PutUnlinked(100), 5);
    EXPECT_EQ(core.PutUnlinked(100), 1);
    // With no unlinked slot left the result is -1 and nothing is appended; the caller has to use
    // Add then.
    EXPECT_EQ(core.PutUnlinked(100), -1);
    EXPECT_EQ(core.GetHash(5), 100u);
}

TEST(HashCore, UnlinkingTwiceLeavesTheChainsIntact)
{
    HashCore core;
    for (int i = 0; i < 4; i++)
        core.Add(9);
    core.Unlink(1);
    core.Unlink(1);
    EXPECT_EQ(core.Find(9), 0);
    EXPECT_EQ(core.FindNext(0), 2);
    EXPECT_EQ(core.FindNext(2), 3);
    EXPECT_EQ(core.FindNext(3), -1);
    // The second Unlink must not queue the slot again, or it would be handed out twice.
    EXPECT_EQ(core.GetUnlinked().GetCount(), 1);
}

// A core of 10 items: 1, 4 and 9 share the bucket of hash 0, the others have buckets of their own.
class HashCoreSet : public ::testing::Test {
protected:
    HashCore core;

    void SetUp() override
    {
        // Room for 16 is made first so that the ten additions don't trigger a rebuild. Item 0 gets
        // the hash 10, since 0 belongs to the shared chain.
        core.Reserve(16);
        for (int i = 0; i < 10; i++)
            core.Add(i == 1 || i == 4 || i == 9 ? 0 : (i == 0 ? 10 : unsigned(i)));
    }
    // The items of h's chain that hold h (other hashes may share the bucket).
    std::vector<int> Chain(unsigned h)
    {
        // The items are collected in walking order, so comparing the vector checks the order of
        // the chain as well as its members.
        std::vector<int> chain;
        for (int i = core.Find(h); i >= 0; i = core.FindNext(i))
            if (core.GetHash(i) == h)
                chain.push_back(i);
        return chain;
    }
};

TEST_F(HashCoreSet, SetFilesInAscendingIndexOrder)
{
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 4, 9 }));
    // Item 6 leaves its own bucket and is filed between 4 and 9, not at the end. The call after it
    // puts item 0 in front of the old head.
    core.Set(6, 0);
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 4, 6, 9 }));
    core.Set(0, 0);
    EXPECT_EQ(Chain(0), (std::vector<int> { 0, 1, 4, 6, 9 }));
    core.Set(2, 0);   // walks forward from the head
    EXPECT_EQ(Chain(0), (std::vector<int> { 0, 1, 2, 4, 6, 9 }));
    // Item 0 was the only one in the bucket of 10, so moving it leaves that bucket empty.
    EXPECT_EQ(core.Find(10), -1);
}

TEST_F(HashCoreSet, SetUnorderedAppendsAtTheTail)
{
    core.Set(6, 0);
    core.SetUnordered(0, 0);
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 4, 6, 9, 0 }));
}

TEST_F(HashCoreSet, SetRelinksAnUnlinkedItem)
{
    core.Unlink(4);
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 9 }));
    core.Set(4, 0);
    EXPECT_FALSE(core.IsUnlinked(4));
    EXPECT_FALSE(core.HasUnlinked());
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 4, 9 }));
}

TEST_F(HashCoreSet, PutUnlinkedFilesAtTheTail)
{
    core.Unlink(3);
    EXPECT_EQ(core.PutUnlinked(0), 3);
    // The reused slot 3 comes after 9, so a chain is not in ascending order once PutUnlinked has
    // filled a slot.
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 4, 9, 3 }));
}

TEST_F(HashCoreSet, RemoveAndInsertRebuildTheWholeIndex)
{
    // The positions must be in ascending order; the second argument of Remove is their count.
    const int sorted[] = { 0, 4 };
    core.Remove(sorted, 2);   // items move down: old 1 -> 0, old 9 -> 7
    EXPECT_EQ(core.GetCount(), 8);
    EXPECT_EQ(core.GetMapSize(), 8);
    EXPECT_EQ(Chain(0), (std::vector<int> { 0, 7 }));
    // A new item with hash 0 goes in at position 1, which moves the old item 7 to 8. Removing two
    // items from position 0 then takes both front ones and brings 8 down to 6.
    core.Insert(1, 0);
    EXPECT_EQ(Chain(0), (std::vector<int> { 0, 1, 8 }));
    core.Remove(0, 2);
    EXPECT_EQ(Chain(0), (std::vector<int> { 6 }));
}

TEST_F(HashCoreSet, DropAndTrimTakeTheLastItemsOffTheirChains)
{
    core.Unlink(8);
    core.Drop(2);   // 9 from the bucket, 8 from the unlinked ring
    EXPECT_EQ(core.GetCount(), 8);
    EXPECT_FALSE(core.HasUnlinked());
    EXPECT_EQ(Chain(0), (std::vector<int> { 1, 4 }));
    // Trim takes the count to keep, unlike Drop, which takes the number to remove. Items 0 to 2
    // stay, so 4 leaves the chain.
    core.Trim(3);
    EXPECT_EQ(Chain(0), (std::vector<int> { 1 }));
    core.Trim(5);   // beyond the count: nothing
    EXPECT_EQ(core.GetCount(), 3);
}

TEST_F(HashCoreSet, DeepCopyRebuildsAndMoveLeavesTheSourceEmpty)
{
    core.Unlink(4);
    // The second argument selects the deep copy. Unlinked slots stay unlinked in it, and the copy
    // can reuse them by itself.
    HashCore copy(core, 0);
    EXPECT_EQ(copy.GetCount(), 10);
    EXPECT_TRUE(copy.IsUnlinked(4));
    EXPECT_EQ(copy.Find(0), 1);
    EXPECT_EQ(copy.FindNext(1), 9);
    EXPECT_EQ(copy.PutUnlinked(0), 4);

    HashCore moved(static_cast<HashCore&&>(core));
    // The count of -1 marks a core that was moved from; no core in use has such a count.
    EXPECT_EQ(core.GetCount(), -1);
    EXPECT_EQ(core.GetMapSize(), 0);
    EXPECT_EQ(moved.Find(0), 1);
}

TEST_F(HashCoreSet, DeepCopyAssignmentToItselfRebuildsInIndexOrder)
{
    core.SetUnordered(0, 0);
    ASSERT_EQ(Chain(0), (std::vector<int> { 1, 4, 9, 0 }));
    HashCore& alias = core;
    // Source and target are one object here, so the copy must not lose the hashes before it has
    // read them. The rebuild links items by index, which brings item 0 from the tail to the front.
    core <<= alias;
    EXPECT_EQ(core.GetCount(), 10);
    EXPECT_EQ(Chain(0), (std::vector<int> { 0, 1, 4, 9 }));
}

TEST(HashCore, ClearIndexKeepsHashesUntilReindex)
{
    HashCore core;
    for (int i = 0; i < 5; i++)
        core.Add(unsigned(i));
    core.ClearIndex();
    EXPECT_EQ(core.GetCount(), 5);
    EXPECT_EQ(core.Find(3), -1);
    core.Reindex();
    EXPECT_EQ(core.Find(3), 3);
    core.Reserve(100);
    EXPECT_EQ(core.GetMapSize(), 128);
    for (int i = 5; i < 100; i++)
        core.Add(unsigned(i));
    EXPECT_EQ(core.GetMapSize(), 128);
    EXPECT_EQ(core.Find(77), 77);
    // A hundred items still need 128 buckets, so Shrink changes nothing until Trim has cut the
    // count to 10.
    core.Shrink();
    EXPECT_EQ(core.GetMapSize(), 128);
    core.Trim(10);
    core.Shrink();
    EXPECT_EQ(core.GetMapSize(), 16);
    EXPECT_EQ(core.Find(9), 9);
}

TEST(HashIndex, EqualKeysAreFoundInIndexOrder)
{
    HashIndex<String> index;
    const char* keys[] = { "a", "b", "c", "x", "d", "e", "f", "x", "g" };
    for (const char* k : keys)
        index.Add(k);
    EXPECT_EQ(index.Find("x"), 3);
    EXPECT_EQ(index.FindNext(3), 7);
    EXPECT_EQ(index.FindNext(7), -1);
    EXPECT_EQ(index.Find("missing"), -1);

    index.Unlink(3);
    // Code that unlinks during a walk must therefore fetch the next item before it calls Unlink.
    EXPECT_EQ(index.FindNext(3), -1);   // a walk that unlinked its item ends
    EXPECT_EQ(index.Find("x"), 7);
    EXPECT_EQ(index.Put("new"), 3);
    EXPECT_EQ(index[3], "new");
    EXPECT_EQ(index.Find("new"), 3);
    // The one free slot is used up, so this key is appended behind the nine existing ones.
    EXPECT_EQ(index.Put("tail"), 9);
}

TEST(HashIndex, FindOrAddSetAndRemoveKeepKeysAndHashesTogether)
{
    HashIndex<int> index;
    EXPECT_EQ(index.FindOrAdd(10), 0);
    EXPECT_EQ(index.FindOrAdd(20), 1);
    EXPECT_EQ(index.FindOrAdd(10), 0);
    EXPECT_EQ(index.GetCount(), 2);
    index.Set(0, 30);
    EXPECT_EQ(index.Find(10), -1);
    EXPECT_EQ(index.Find(30), 0);
    const int sorted[] = { 0 };
    // Key 20 moves down from 1 to 0, and its hash has to move with it for the search to succeed.
    index.Remove(sorted, 1);
    EXPECT_EQ(index.Find(20), 0);
    EXPECT_EQ(index.GetCount(), 1);

    Vector<int> keys = index.TakeKeys();
    EXPECT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(index.GetCount(), 0);
    EXPECT_EQ(index.Find(20), -1);
}

TEST(HashIndex, DeepCopySearchesLikeTheSource)
{
    HashIndex<String> index;
    // Fifty items share 26 keys, so some keys occur twice and the copy must return the same first
    // position for them.
    for (int i = 0; i < 50; i++)
        index.Add(String("key") + char('A' + i % 26));
    HashIndex<String> copy(index, 0);
    for (int i = 0; i < 50; i++) {
        String k = String("key") + char('A' + i % 26);
        EXPECT_EQ(copy.Find(k), index.Find(k));
    }
    copy.Add("extra");
    EXPECT_EQ(index.Find("extra"), -1);
}

// Random Add, Put, Unlink, Set and Remove on a HashIndex<int> and on a model: a slot vector plus
// the queue of unlinked slots. After each step every key's walk must give exactly the model's slots.
TEST(HashIndex, RandomOperationsMatchAModel)
{
    const unsigned seed = 20261212;
    printf("HashIndex random seed %u\n", seed);
    std::mt19937 random(seed);
    HashIndex<int> index;
    std::vector<int> keys;              // key per slot
    std::vector<bool> unlinked;
    std::deque<int> freeSlots;          // oldest first
    for (int step = 0; step < 4000; step++) {
        int op = int(random() % 10);
        int key = int(random() % 64);
        int count = int(keys.size());
        // Taken before the operation, because the check after it needs the old map size to tell
        // whether an append caused a rebuild.
        int mapsize = index.GetHashCore().GetMapSize();
        if (op < 4) {
            index.Add(key);
            keys.push_back(key);
            unlinked.push_back(false);
        }
        else if (op < 6) {
            int i = index.Put(key);
            // Put must take the oldest free slot if there is one and append otherwise.
            int expected = count;
            if (!freeSlots.empty()) {
                expected = freeSlots.front();
                freeSlots.pop_front();
            }
            else {
                keys.push_back(key);
                unlinked.push_back(false);
            }
            ASSERT_EQ(i, expected) << "step " << step;
            keys[i] = key;
            unlinked[i] = false;
        }
        else if (op < 8 && count > 0) {
            int i = int(random() % count);
            if (!unlinked[i]) {
                index.Unlink(i);
                unlinked[i] = true;
                freeSlots.push_back(i);
            }
        }
        else if (op < 9 && count > 0) {
            int i = int(random() % count);
            index.Set(i, key);
            keys[i] = key;
            if (unlinked[i]) {
                unlinked[i] = false;
                // Set relinks an unlinked slot, so it leaves the queue from wherever it stands,
                // not just from the front.
                freeSlots.erase(std::find(freeSlots.begin(), freeSlots.end(), i));
            }
        }
        else if (count > 0) {
            // Remove rebuilds: the unlinked ring is rebuilt in index order.
            int i = int(random() % count);
            const int sorted[] = { i };
            index.Remove(sorted, 1);
            keys.erase(keys.begin() + i);
            unlinked.erase(unlinked.begin() + i);
            freeSlots.clear();
            for (int j = 0; j < int(keys.size()); j++)
                if (unlinked[j])
                    freeSlots.push_back(j);
        }
        // An append that reaches the map size rebuilds, which rethreads the unlinked ring in order.
        if (int(keys.size()) > count && int(keys.size()) >= mapsize)
            std::sort(freeSlots.begin(), freeSlots.end());
        ASSERT_EQ(index.GetCount(), int(keys.size()));
        for (int k = 0; k < 64; k++) {
            // Sets are compared, not sequences, because Put may file a low slot at the tail of a
            // chain. A slot met twice would mean a damaged or circular chain.
            std::set<int> found;
            for (int i = index.Find(k); i >= 0; i = index.FindNext(i))
                ASSERT_TRUE(found.insert(i).second) << "slot visited twice, step " << step;
            std::set<int> expected;
            for (int i = 0; i < int(keys.size()); i++)
                if (keys[i] == k && !unlinked[i])
                    expected.insert(i);
            ASSERT_EQ(found, expected) << "key " << k << " step " << step;
        }
    }
}

}
