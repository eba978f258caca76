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
    long long sink = 0;

    // Insertion from empty, every key new: growth included.
    double jAdd = JovBench::NsPerOp(n, [&] {
        HashMap<JK, int> map;
        for (int i = 0; i < n; i++)
            map.FindAdd(jkeys[i], i);
        sink += map.GetCount();
    });
    double sAdd = JovBench::NsPerOp(n, [&] {
        std::unordered_map<SK, int> map;
        for (int i = 0; i < n; i++)
            map.emplace(skeys[i], i);
        sink += map.size();
    });
    snprintf(name, sizeof(name), "%s FindAdd, all new (growth)", kind);
    JovBench::Report(name, jAdd, "emplace", sAdd);

    // GetAdd at a 50% hit rate from empty.
    std::vector<JK> jtwice = NewThenOld(jkeys);
    std::vector<SK> stwice = NewThenOld(skeys);
    double jGet50 = JovBench::NsPerOp(n, [&] {
        HashMap<JK, int> map;
        for (const JK& k : jtwice)
            map.GetAdd(k)++;
        sink += map.GetCount();
    });
    double sGet50 = JovBench::NsPerOp(n, [&] {
        std::unordered_map<SK, int> map;
        for (const SK& k : stwice)
            map[k]++;
        sink += map.size();
    });
    snprintf(name, sizeof(name), "%s GetAdd, 50%% hits (growth)", kind);
    JovBench::Report(name, jGet50, "operator[]", sGet50);

    HashMap<JK, int> jmap;
    std::unordered_map<SK, int> smap;
    for (int i = 0; i < n; i++) {
        jmap.Add(jkeys[i], i);
        smap.emplace(skeys[i], i);
    }

    double jGet100 = JovBench::NsPerOp(n, [&] {
        for (const JK& k : jkeys)
            jmap.GetAdd(k)++;
    });
    double sGet100 = JovBench::NsPerOp(n, [&] {
        for (const SK& k : skeys)
            smap[k]++;
    });
    snprintf(name, sizeof(name), "%s GetAdd, 100%% hits", kind);
    JovBench::Report(name, jGet100, "operator[]", sGet100);

    double jFind100 = JovBench::NsPerOp(n, [&] {
        for (const JK& k : jkeys)
            sink += jmap.Find(k);
    });
    double sFind100 = JovBench::NsPerOp(n, [&] {
        for (const SK& k : skeys)
            sink += smap.find(k) != smap.end();
    });
    snprintf(name, sizeof(name), "%s Find, 100%% hits", kind);
    JovBench::Report(name, jFind100, "find", sFind100);

    std::vector<JK> jhalf = HalfHits(jkeys, jabsent);
    std::vector<SK> shalf = HalfHits(skeys, sabsent);
    double jFind50 = JovBench::NsPerOp(n, [&] {
        for (const JK& k : jhalf)
            sink += jmap.Find(k);
    });
    double sFind50 = JovBench::NsPerOp(n, [&] {
        for (const SK& k : shalf)
            sink += smap.find(k) != smap.end();
    });
    snprintf(name, sizeof(name), "%s Find, 50%% hits", kind);
    JovBench::Report(name, jFind50, "find", sFind50);

    // Removal by key of every other key, once (the maps are used up).
    double jUnlink = JovBench::NsPerOp(n, [&] {
        for (const JK& k : jhalf) {
            int i = jmap.Find(k);
            if (i >= 0)
                jmap.Unlink(i);
        }
    }, 1);
    double sErase = JovBench::NsPerOp(n, [&] {
        for (const SK& k : shalf)
            sink += smap.erase(k);
    }, 1);
    snprintf(name, sizeof(name), "%s Find+Unlink, 50%% hits", kind);
    JovBench::Report(name, jUnlink, "erase", sErase);

    // The bare index: FindOrAdd from empty, then Find.
    double jIndexAdd = JovBench::NsPerOp(n, [&] {
        HashIndex<JK> index;
        for (const JK& k : jkeys)
            index.FindOrAdd(k);
        sink += index.GetCount();
    });
    snprintf(name, sizeof(name), "%s HashIndex FindOrAdd, all new (growth)", kind);
    JovBench::Report(name, jIndexAdd, "emplace", sAdd);

    JovBench::Keep(sink);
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
