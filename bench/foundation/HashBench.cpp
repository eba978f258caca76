// HashIndex and HashMap against std::unordered_map: 10^6 int keys and 10^6 String keys (std::string
// for the baseline), lookups at 50% and 100% hit rates, insertion from empty (growth included),
// and removal by key (Find + Unlink against erase).
#include "Bench.h"

#include "foundation/Maps.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Jov;

namespace {

const int N = 1000000;

// Distinct pseudo-random ints: an odd multiplier is a bijection on 32 bits.
std::vector<int> IntKeys(int n, unsigned salt)
{
    std::vector<int> keys(n);
    for (int i = 0; i < n; i++)
        keys[i] = int((unsigned(i) * 2654435761u) ^ salt);
    return keys;
}

std::vector<std::string> TextKeys(int n, const char* prefix)
{
    std::vector<std::string> keys(n);
    for (int i = 0; i < n; i++)
        keys[i] = prefix + std::to_string(unsigned(i) * 2654435761u);
    return keys;
}

// Half of the probes hit: even positions take a stored key, odd ones a key never stored.
template <class K>
std::vector<K> HalfHits(const std::vector<K>& stored, const std::vector<K>& absent)
{
    std::vector<K> probes(stored.size());
    for (size_t i = 0; i < stored.size(); i++)
        probes[i] = i & 1 ? absent[i] : stored[i];
    return probes;
}

// Pairs of a new key i and the earlier key i / 2: from an empty map half of the calls add.
template <class K>
std::vector<K> NewThenOld(const std::vector<K>& keys)
{
    std::vector<K> seq;
    seq.reserve(keys.size());
    for (size_t i = 0; i < keys.size() / 2; i++) {
        seq.push_back(keys[i]);
        seq.push_back(keys[i / 2]);
    }
    return seq;
}

template <class JK, class SK>
void RunGroup(const char* kind, const std::vector<JK>& jkeys, const std::vector<JK>& jabsent,
              const std::vector<SK>& skeys, const std::vector<SK>& sabsent)
{
    char name[96];
    int n = int(jkeys.size());
    long long jCount = 0, sCount = 0;
    // Each row checks what its last runs left: the count of entries made, or of keys found.
    auto require = [&](long long expected) { JovBench::RequireWork(jCount == expected && sCount == expected, name); };

    // Insertion from empty, every key new: growth included.
    snprintf(name, sizeof(name), "%s FindAdd, all new (growth)", kind);
    JovBench::Timing add = JovBench::NsPerOpPair(n, [&] {
        HashMap<JK, int> map;
        for (int i = 0; i < n; i++)
            map.FindAdd(jkeys[i], i);
        jCount = map.GetCount();
    }, [&] {
        std::unordered_map<SK, int> map;
        for (int i = 0; i < n; i++)
            map.emplace(skeys[i], i);
        sCount = map.size();
    });
    require(n);
    JovBench::Report(name, add.ns, "emplace", add.baselineNs);

    // GetAdd at a 50% hit rate from empty.
    std::vector<JK> jtwice = NewThenOld(jkeys);
    std::vector<SK> stwice = NewThenOld(skeys);
    snprintf(name, sizeof(name), "%s GetAdd, 50%% hits (growth)", kind);
    JovBench::Timing get50 = JovBench::NsPerOpPair(n, [&] {
        HashMap<JK, int> map;
        for (const JK& k : jtwice)
            map.GetAdd(k)++;
        jCount = map.GetCount();
    }, [&] {
        std::unordered_map<SK, int> map;
        for (const SK& k : stwice)
            map[k]++;
        sCount = map.size();
    });
    require(n / 2);
    JovBench::Report(name, get50.ns, "operator[]", get50.baselineNs);

    HashMap<JK, int> jmap;
    std::unordered_map<SK, int> smap;
    for (int i = 0; i < n; i++) {
        jmap.Add(jkeys[i], i);
        smap.emplace(skeys[i], i);
    }

    snprintf(name, sizeof(name), "%s GetAdd, 100%% hits", kind);
    JovBench::Timing get100 = JovBench::NsPerOpPair(n, [&] {
        for (const JK& k : jkeys)
            jmap.GetAdd(k)++;
        jCount = jmap.GetCount();
    }, [&] {
        for (const SK& k : skeys)
            smap[k]++;
        sCount = smap.size();
    });
    require(n);
    JovBench::Report(name, get100.ns, "operator[]", get100.baselineNs);

    snprintf(name, sizeof(name), "%s Find, 100%% hits", kind);
    JovBench::Timing find100 = JovBench::NsPerOpPair(n, [&] {
        jCount = 0;
        for (const JK& k : jkeys)
            jCount += jmap.Find(k) >= 0;
    }, [&] {
        sCount = 0;
        for (const SK& k : skeys)
            sCount += smap.find(k) != smap.end();
    });
    require(n);
    JovBench::Report(name, find100.ns, "find", find100.baselineNs);

    std::vector<JK> jhalf = HalfHits(jkeys, jabsent);
    std::vector<SK> shalf = HalfHits(skeys, sabsent);
    snprintf(name, sizeof(name), "%s Find, 50%% hits", kind);
    JovBench::Timing find50 = JovBench::NsPerOpPair(n, [&] {
        jCount = 0;
        for (const JK& k : jhalf)
            jCount += jmap.Find(k) >= 0;
    }, [&] {
        sCount = 0;
        for (const SK& k : shalf)
            sCount += smap.find(k) != smap.end();
    });
    require(n / 2);
    JovBench::Report(name, find50.ns, "find", find50.baselineNs);

    // Removal by key of every other key, once (the maps are used up).
    snprintf(name, sizeof(name), "%s Find+Unlink, 50%% hits", kind);
    JovBench::Timing unlink = JovBench::NsPerOpPair(n, [&] {
        jCount = 0;
        for (const JK& k : jhalf) {
            int i = jmap.Find(k);
            if (i >= 0) {
                jmap.Unlink(i);
                jCount++;
            }
        }
    }, [&] {
        sCount = 0;
        for (const SK& k : shalf)
            sCount += smap.erase(k);
    }, 1);
    require(n / 2);
    JovBench::Report(name, unlink.ns, "erase", unlink.baselineNs);

    // The bare index: FindOrAdd from empty, against the map's emplace above.
    snprintf(name, sizeof(name), "%s HashIndex FindOrAdd, all new (growth)", kind);
    double jIndexAdd = JovBench::NsPerOp(n, [&] {
        HashIndex<JK> index;
        for (const JK& k : jkeys)
            index.FindOrAdd(k);
        jCount = index.GetCount();
    });
    JovBench::RequireWork(jCount == n, name);
    JovBench::Report(name, jIndexAdd, "emplace", add.baselineNs);
}
}

JOV_BENCH(hash)
{
    std::vector<int> ikeys = IntKeys(N, 0);
    std::vector<int> iabsent = IntKeys(N, 0x5A5A5A5Bu);
    // The salted keys may meet a stored one; move those aside.
    {
        HashIndex<int> present;
        for (int k : ikeys)
            present.Add(k);
        for (int& k : iabsent)
            while (present.Find(k) >= 0)
                k++;
    }
    RunGroup("int", ikeys, iabsent, ikeys, iabsent);

    std::vector<std::string> stext = TextKeys(N, "key");
    std::vector<std::string> sabsent = TextKeys(N, "nokey");
    std::vector<String> jtext(N), jabsent(N);
    for (int i = 0; i < N; i++) {
        jtext[i] = String(stext[i].data(), int(stext[i].size()));
        jabsent[i] = String(sabsent[i].data(), int(sabsent[i].size()));
    }
    RunGroup("String", jtext, jabsent, stext, sabsent);
}
