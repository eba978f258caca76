/*
 * Tests a cache whose requests pass a maker: its key is looked up, and Make runs on a miss and
 * returns the size charged for the object. EvictTo drops the least recently used items until the
 * total fits. The makers here count their Make calls through a pointer, so a hit shows as an
 * unchanged counter. Made objects log their destruction, so the order of eviction can be compared
 * as text.
 */
#include "foundation/LruCache.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// A made object that notes its destruction, so a test sees which items were evicted, in order.
struct Made {
    String name;
    // Null until a maker sets it, so an object made without a log is destroyed silently.
    String* log = nullptr;
    ~Made()
    {
        if (log)
            *log << name << " ";
    }
};

typedef LRUCache<Made> Cache;

struct NamedMaker : Cache::Maker {
    String name;
    int    size;
    // A pointer because Make is const and still has to count.
    int*   makes;
    String* log;

    NamedMaker(const String& name, int size, int* makes, String* log = nullptr)
        : name(name), size(size), makes(makes), log(log) {}

    String Key() const override { return name; }
    // The returned size is what the cache adds to its total; the object is filled in place.
    int Make(Made& object) const override
    {
        ++*makes;
        object.name = name;
        object.log = log;
        return size;
    }
};

// Same key texts as NamedMaker, another class.
struct OtherMaker : NamedMaker {
    using NamedMaker::NamedMaker;
};

class LruCacheTest : public ::testing::Test {
public:
    // Declared before the cache: the cache's destruction still writes to it.
    String evicted;
    Cache  cache;
    int    makes = 0;

    Made& Get(const String& name, int size = 10) { return cache.Get(NamedMaker(name, size, &makes, &evicted)); }
    // Whether a request is served without making: true for a hit (which also moves the item to head).
    bool Hit(const char* name)
    {
        // A miss has an effect too: Get makes the item and leaves it in the cache with size 10.
        int before = makes;
        Get(name);
        return makes == before;
    }
};

// Cache of int with numbered keys, for the tests that need many items.
typedef LRUCache<int, int> IntCache;

// Each item has size 1, so the cache's total size equals its item count.
struct NumberMaker : IntCache::Maker {
    int key;
    int* makes;
    NumberMaker(int key, int* makes) : key(key), makes(makes) {}
    int Key() const override { return key; }
    int Make(int& object) const override { ++*makes; object = key; return 1; }
};

}

TEST_F(LruCacheTest, EqualRequestsShareOneObjectMadeOnce)
{
    Made& a = Get("a", 7);
    Made& again = Get("a", 7);
    EXPECT_EQ(&a, &again);
    EXPECT_EQ(makes, 1);
    // The second request adds nothing, so the size is 7 and not 14.
    EXPECT_EQ(cache.GetSize(), 7);
    EXPECT_EQ(cache.GetNewSize(), 7);
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(a.name, "a");
}

TEST_F(LruCacheTest, MakerClassesWithTheSameKeyGetTwoEntries)
{
    Made& a = Get("a");
    // The maker's class is part of the identity, not just its key text; otherwise this request
    // would return the object made by NamedMaker.
    Made& other = cache.Get(OtherMaker("a", 10, &makes));
    EXPECT_NE(&a, &other);
    EXPECT_EQ(makes, 2);
    EXPECT_EQ(cache.GetCount(), 2);
}

TEST_F(LruCacheTest, EvictionDropsLeastRecentlyUsedFirst)
{
    Get("a");
    Get("b");
    Get("c");
    Get("a");   // a hit moves a to head
    // Three items of 10 make 30, so dropping b alone brings the total to 20, within 25. The hit on
    // a has left b as the oldest.
    cache.EvictTo(25);
    EXPECT_EQ(evicted, "b ");
    // A total equal to the limit is allowed: dropping c leaves exactly 10, and a stays.
    cache.EvictTo(10);
    EXPECT_EQ(evicted, "b c ");
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(cache.GetSize(), 10);
    EXPECT_TRUE(Hit("a"));
}

TEST_F(LruCacheTest, EvictToZeroEmptiesAndTheNextMissReusesASlot)
{
    Get("a");
    Get("b");
    cache.EvictTo(0);
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.GetSize(), 0);
    EXPECT_EQ(evicted, "a b ");
    EXPECT_FALSE(Hit("a"));
    EXPECT_FALSE(Hit("c"));
    // The two slots emptied by EvictTo are used again for a and c, so the slot count has not
    // grown.
    EXPECT_EQ(cache.GetSlotCount(), 2);
    EXPECT_EQ(cache.GetCount(), 2);
    EXPECT_TRUE(Hit("a"));
    EXPECT_TRUE(Hit("c"));
    // This miss also makes b, and with both slots taken it needs a third.
    EXPECT_FALSE(Hit("b"));
    EXPECT_EQ(cache.GetSlotCount(), 3);
}

TEST_F(LruCacheTest, NegativeLimitEvictsNothing)
{
    Get("a");
    cache.EvictTo(-1);
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(evicted, "");
}

TEST(LruCacheLimits, ItemLimitDropsExactlyTheOldestItem)
{
    IntCache cache;
    int makes = 0;
    // The bound is inclusive, so the loop makes one item more than MAX_ITEMS.
    for (int i = 0; i <= IntCache::MAX_ITEMS; i++)
        cache.Get(NumberMaker(i, &makes));
    // A negative limit switches off the item limit as well as the size limit.
    cache.EvictTo(-1);
    EXPECT_EQ(cache.GetCount(), IntCache::MAX_ITEMS + 1);
    // The size limit is far above the total here, so the item limit alone causes the one eviction.
    cache.EvictTo(1 << 30);
    EXPECT_EQ(cache.GetCount(), IntCache::MAX_ITEMS);
    makes = 0;
    cache.Get(NumberMaker(1, &makes));
    EXPECT_EQ(makes, 0);
    // Key 0 was the oldest and is made again, while key 1 above was still a hit.
    cache.Get(NumberMaker(0, &makes));
    EXPECT_EQ(makes, 1);
}

// An owner that never trims would push slot indexes past the 16-bit links; the cache makes room
// by dropping its oldest item instead, and its ring stays sound.
TEST(LruCacheLimits, UntrimmedCacheStaysWithinTheSixteenBitSlots)
{
    IntCache cache;
    int makes = 0;
    // Enough requests to run out of slots and then reuse them 5000 times.
    const int n = IntCache::MAX_SLOTS + 5000;
    for (int i = 0; i < n; i++)
        EXPECT_EQ(cache.Get(NumberMaker(i, &makes)), i);
    EXPECT_EQ(cache.GetSlotCount(), IntCache::MAX_SLOTS);
    EXPECT_EQ(cache.GetCount(), IntCache::MAX_SLOTS);
    makes = 0;
    // The surviving keys run from n - MAX_SLOTS to n - 1. Both ends are hits, and the key just
    // below the range has to be made again.
    cache.Get(NumberMaker(n - 1, &makes));
    cache.Get(NumberMaker(n - IntCache::MAX_SLOTS, &makes));
    EXPECT_EQ(makes, 0);
    cache.Get(NumberMaker(n - IntCache::MAX_SLOTS - 1, &makes));
    EXPECT_EQ(makes, 1);
    cache.EvictTo(0);
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.GetSize(), 0);
}

TEST_F(LruCacheTest, FoundSizeCountsTheFirstHitOfAnOlderGeneration)
{
    Get("old", 5);
    // Starts the new-size and found-size counts at 0 again but keeps the items.
    cache.NewGeneration();
    EXPECT_EQ(cache.GetNewSize(), 0);
    Get("new", 7);
    // A hit on an item made in the current generation does not count as found.
    Get("new", 7);
    EXPECT_EQ(cache.GetFoundSize(), 0);
    Get("old", 5);
    EXPECT_EQ(cache.GetFoundSize(), 5);
    // The item was already counted in this generation, so the found size stays 5 instead of
    // becoming 10.
    Get("old", 5);
    EXPECT_EQ(cache.GetFoundSize(), 5);
    EXPECT_EQ(cache.GetNewSize(), 7);
    cache.NewGeneration();
    EXPECT_EQ(cache.GetFoundSize(), 0);
    // After another NewGeneration the same item counts once more.
    Get("old", 5);
    EXPECT_EQ(cache.GetFoundSize(), 5);
}

TEST_F(LruCacheTest, ClearDropsEverything)
{
    Get("a", 3);
    Get("b", 4);
    cache.Clear();
    EXPECT_EQ(evicted, "a b ");
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.GetSize(), 0);
    EXPECT_EQ(cache.GetNewSize(), 0);
    // Clear gives up the slots too, whereas EvictTo(0) keeps them for reuse.
    EXPECT_EQ(cache.GetSlotCount(), 0);
    EXPECT_FALSE(Hit("a"));
    // The item is made anew with the default size 10; its earlier size 3 is forgotten.
    EXPECT_EQ(cache.GetSize(), 10);
}

TEST_F(LruCacheTest, ObjectsStayInPlaceWhileTheCacheGrows)
{
    Made& a = Get("a");
    // A thousand misses make the cache grow while the reference a is still held; it must stay
    // valid.
    for (int i = 0; i < 1000; i++)
        Get(FormatInt(i));
    EXPECT_EQ(&Get("a"), &a);
    EXPECT_EQ(a.name, "a");
}

// A maker may use the cache for the parts of its result.
TEST_F(LruCacheTest, MakerMayRequestOtherItemsOfTheSameCache)
{
    struct Composite : Cache::Maker {
        LruCacheTest* test;
        explicit Composite(LruCacheTest* test) : test(test) {}
        String Key() const override { return "whole"; }
        int Make(Made& object) const override
        {
            // These requests run inside the outer Get, so the cache grows while the item for
            // "whole" is still being made.
            for (int i = 0; i < 100; i++)
                test->Get(FormatInt(i), 1);
            object.name = "whole";
            return 50;
        }
    };
    Made& whole = cache.Get(Composite(this));
    EXPECT_EQ(whole.name, "whole");
    EXPECT_EQ(cache.GetCount(), 101);
    // 100 parts of size 1 plus 50 for the whole.
    EXPECT_EQ(cache.GetSize(), 150);
    // The whole counts as more recent than its parts, so the 100 parts are dropped and it alone
    // remains, exactly at the limit.
    cache.EvictTo(50);
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(&cache.Get(Composite(this)), &whole);
}
