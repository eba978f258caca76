/*
 * Exercises the hash maps as arrays of entries that can also be searched by key. Entries lie in
 * the order they were added, so most cases check the position a search gives and then the value
 * read back there. One case needs a fatal assertion and therefore runs its body in a child
 * process. The last one drives a map and a standard map through the same seeded operations.
 */
#include "foundation/Maps.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <random>
#include <unordered_map>

using namespace Jov;

namespace {

TEST(HashMap, GetAddAddsOnceThenReturnsTheSameEntry)
{
    HashMap<String, int> map;
    int& v = map.GetAdd("a");
    EXPECT_EQ(v, 0);
    EXPECT_EQ(map.GetCount(), 1);
    v = 5;
    EXPECT_EQ(&map.GetAdd("a"), &map[0]);
    EXPECT_EQ(map.GetAdd("a", 9), 5);   // an existing value stays
    EXPECT_EQ(map.GetAdd("b", 9), 9);
    EXPECT_EQ(map.GetCount(), 2);
}

TEST(HashMap, AddOfAPresentKeyMakesASecondEntry)
{
    HashMap<int, String> map;
    map.Add(1, "one");
    map.Add(2, "two");
    map.Add(1, "uno");
    EXPECT_EQ(map.Find(1), 0);
    // FindNext takes the position of an entry, not a key, and gives the next position with the
    // same key, or -1 when there is none.
    EXPECT_EQ(map.FindNext(0), 2);
    EXPECT_EQ(map.FindNext(2), -1);
    EXPECT_EQ(map.Get(1), "one");
    EXPECT_EQ(map.GetKey(2), 1);
    EXPECT_EQ(map[2], "uno");
}

TEST(HashMap, RemoveKeyRemovesEveryEntryOfTheKey)
{
    HashMap<String, int> map;
    const char* keys[] = { "p", "k", "q", "k", "r" };
    for (int i = 0; i < 5; i++)
        map.Add(keys[i], i);
    // The removed entries lie at 1 and 3, so the others close up in order and "r" moves from 4 to
    // 2. The search for it succeeds only if the hash index follows the move.
    EXPECT_EQ(map.RemoveKey("k"), 2);
    ASSERT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(map[1], 2);
    EXPECT_EQ(map[2], 4);
    EXPECT_EQ(map.Find("r"), 2);
    EXPECT_EQ(map.RemoveKey("k"), 0);
}

TEST(HashMap, LookupGetAndFindAdd)
{
    HashMap<int, int> map;
    const int dflt = 77;
    // Comparing addresses shows that Get hands back the caller's default itself, not a copy, so
    // the default must outlive the use of the result.
    EXPECT_EQ(&map.Get(3, dflt), &dflt);
    EXPECT_EQ(map.Lookup(3), nullptr);
    EXPECT_EQ(map.FindAdd(3, 30), 0);
    EXPECT_EQ(map.FindAdd(4, 40), 1);
    EXPECT_EQ(map.FindAdd(3, 99), 0);
    EXPECT_EQ(map.GetCount(), 2);
    ASSERT_NE(map.Lookup(4), nullptr);
    EXPECT_EQ(*map.Lookup(4), 40);
    EXPECT_EQ(map.Get(3, dflt), 30);

    // SetKey works on a position: entry 0 keeps its value 30 but is now found under 5 and no
    // longer under 3.
    map.SetKey(0, 5);
    EXPECT_EQ(map.Find(3), -1);
    EXPECT_EQ(map.Get(5), 30);
    map.Clear();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.Find(5), -1);
}

TEST_CHILD(MapGetOfAMissingKey)
{
    HashMap<int, int> map;
    map.Add(1, 10);
    map.Get(2) = 5;
}

TEST(HashMap, GetOfAMissingKeyIsAFatalAssertion)
{
    JovTest::ChildResult r = JovTest::RunChild("MapGetOfAMissingKey");
    EXPECT_NE(r.exitCode, 0u);
    EXPECT_NE(r.output.find("Assertion failed"), std::string::npos) << r.output;
}

TEST(HashMap, MoveLeavesTheSourceMovedFromAndDeepCopySearchesAlike)
{
    HashMap<String, int> map;
    for (int i = 0; i < 40; i++)
        map.Add(String("n") + char('0' + i % 10) + char('a' + i / 10), i);
    // The deep copy, picked by the extra argument 0, has to come first: the plain initialization
    // after it takes the contents away from map.
    HashMap<String, int> copy(map, 0);
    HashMap<String, int> moved = map;
    EXPECT_EQ(map.GetCount(), -1);
    EXPECT_EQ(map.GetIndex().GetCount(), -1);
    for (int i = 0; i < 40; i++) {
        String k = String("n") + char('0' + i % 10) + char('a' + i / 10);
        EXPECT_EQ(copy.Find(k), i);
        EXPECT_EQ(moved.Get(k), i);
    }
    copy.GetAdd("n0a") = 100;
    EXPECT_EQ(moved.Get("n0a"), 0);
}

TEST(HashMap, GrowthKeepsEveryEntry)
{
    HashMap<int, int> map;
    for (int i = 0; i < 5000; i++)
        map.Add(i * 7919, i);
    for (int i = 0; i < 5000; i++)
        ASSERT_EQ(map.Find(i * 7919), i);
    // 8192 is the smallest power of two that is not below the 5000 entries.
    EXPECT_EQ(map.GetIndex().GetHashCore().GetMapSize(), 8192);
}

// Both constructors add one to alive and the destructor takes one off, so a leaked or doubly
// destroyed value shows in the count.
struct Tracked {
    static int alive;
    int value = 0;
    Tracked() { alive++; }
    Tracked(const Tracked& t) : value(t.value) { alive++; }
    ~Tracked() { alive--; }
};
int Tracked::alive = 0;

TEST(OwningHashMap, ValueAddressesSurviveGrowthAndRemovalDestroysThem)
{
    {
        OwningHashMap<int, Tracked> map;
        Tracked& first = map.Add(1);
        first.value = 11;
        for (int i = 2; i < 200; i++)
            map.Add(i).value = i;
        EXPECT_EQ(&map.Get(1), &first);
        EXPECT_EQ(Tracked::alive, 199);
        EXPECT_EQ(map.RemoveKey(5), 1);
        EXPECT_EQ(Tracked::alive, 198);
        EXPECT_EQ(map.Get(6).value, 6);

        OwningHashMap<int, Tracked> copy(map, 0);
        // Each map owns 198 values of its own.
        EXPECT_EQ(Tracked::alive, 396);
        EXPECT_NE(&copy.Get(1), &first);
        EXPECT_EQ(copy.Get(1).value, 11);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

// The same random operations on a HashMap and an std::unordered_map; same contents after each step.
TEST(HashMap, RandomOperationsMatchStdUnorderedMap)
{
    const unsigned seed = 7031;
    printf("HashMap random seed %u\n", seed);
    std::mt19937 random(seed);
    HashMap<int, int> map;
    std::unordered_map<int, int> model;
    for (int step = 0; step < 3000; step++) {
        int key = int(random() % 300) - 100;
        int op = int(random() % 6);
        if (op < 2) {
            map.GetAdd(key, step) = step + 1;
            model[key] = step + 1;
        }
        else if (op < 3) {
            if (map.FindAdd(key, step) >= 0)
                model.emplace(key, step);
        }
        else if (op < 4) {
            // No step uses Add, so a key has at most one entry and the result is 0 or 1, as for
            // erase.
            int removed = map.RemoveKey(key);
            ASSERT_EQ(removed, int(model.erase(key))) << "step " << step;
        }
        else {
            int* v = map.Lookup(key);
            auto it = model.find(key);
            ASSERT_EQ(v != nullptr, it != model.end()) << "step " << step;
            if (v) {
                ASSERT_EQ(*v, it->second);
            }
        }
        ASSERT_EQ(map.GetCount(), int(model.size())) << "step " << step;
        if (step % 50 != 0)
            continue;
        // With equal counts and unique keys, finding each model entry in map proves the contents
        // equal. Stored values are never negative, so the default -1 cannot pass for one.
        for (const auto& kv : model) {
            ASSERT_EQ(map.Get(kv.first, -1), kv.second) << "step " << step;
        }
    }
}

}
