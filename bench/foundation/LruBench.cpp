// LRUCache hits against the usual std::unordered_map plus std::list (a hit finds the key and splices
// its node to the front): 10^6 requests spread over 10,000 cached items with short text keys, so
// every request hits. Then a churn: requests over twice as many keys as fit, each miss making an item
// and evicting the oldest.
#include "Bench.h"

#include "foundation/LruCache.h"
#include "foundation/NumberFormat.h"

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Jov;

namespace {

const int ITEMS = 10000;
const int REQUESTS = 1000000;

typedef LRUCache<int, String> Cache;

struct KeyMaker : Cache::Maker {
    const String* key;
    int           value;
    String Key() const override { return *key; }
    int Make(int& object) const override { object = value; return 1; }
};

// The baseline: key to list node, the list in order of use (front = most recent).
class StdLru {
public:
    int& Get(const std::string& key, int value)
    {
        auto found = map_.find(key);
        if (found != map_.end()) {
            order_.splice(order_.begin(), order_, found->second);
            return found->second->second;
        }
        order_.emplace_front(key, value);
        map_.emplace(key, order_.begin());
        return order_.front().second;
    }
    void EvictTo(size_t count)
    {
        while (order_.size() > count) {
            map_.erase(order_.back().first);
            order_.pop_back();
        }
    }

private:
    std::list<std::pair<std::string, int>> order_;
    std::unordered_map<std::string, std::list<std::pair<std::string, int>>::iterator> map_;
};

}

JOV_BENCH(lru)
{
    std::vector<String> keys;
    std::vector<std::string> stdKeys;
    for (int i = 0; i < 2 * ITEMS; i++) {
        keys.push_back("img:" + FormatInt(i * 7919));
        stdKeys.push_back(std::string(keys.back().Begin(), keys.back().GetLength()));
    }
    std::vector<int> probes(REQUESTS);
    unsigned seed = 12345;
    for (int& p : probes) {
        seed = seed * 1103515245u + 12345u;
        p = int((seed >> 8) % ITEMS);
    }

    Cache cache;
    StdLru stdCache;
    KeyMaker maker;
    for (int i = 0; i < ITEMS; i++) {
        maker.key = &keys[i];
        maker.value = i;
        cache.Get(maker);
        stdCache.Get(stdKeys[i], i);
    }
    // Every item's value is its key's number, so a run over all hits sums the probes.
    long long expected = 0;
    for (int p : probes)
        expected += p;
    long long jovSum = 0, stdSum = 0;
    JovBench::Timing hit = JovBench::NsPerOpPair(REQUESTS, [&] {
        jovSum = 0;
        for (int p : probes) {
            maker.key = &keys[p];
            jovSum += cache.Get(maker);
        }
    }, [&] {
        stdSum = 0;
        for (int p : probes)
            stdSum += stdCache.Get(stdKeys[p], p);
    });
    JovBench::RequireWork(jovSum == expected && stdSum == expected, "LRU hits: every request found its item");
    JovBench::Report("Get, 10,000 items, all hits", hit.ns, "unordered_map+list", hit.baselineNs);

    // Churn: keys drawn from twice the capacity, trimmed to ITEMS after each request.
    for (int& p : probes) {
        seed = seed * 1103515245u + 12345u;
        p = int((seed >> 8) % (2 * ITEMS));
    }
    expected = 0;
    for (int p : probes)
        expected += p;
    JovBench::Timing churn = JovBench::NsPerOpPair(REQUESTS, [&] {
        jovSum = 0;
        for (int p : probes) {
            maker.key = &keys[p];
            maker.value = p;
            jovSum += cache.Get(maker);
            cache.EvictTo(ITEMS);
        }
    }, [&] {
        stdSum = 0;
        for (int p : probes) {
            stdSum += stdCache.Get(stdKeys[p], p);
            stdCache.EvictTo(ITEMS);
        }
    });
    JovBench::RequireWork(jovSum == expected && stdSum == expected && cache.GetCount() <= ITEMS,
                          "LRU churn: every request answered, the cache trimmed");
    JovBench::Report("Get + EvictTo, about 50% misses", churn.ns, "unordered_map+list", churn.baselineNs);
}
