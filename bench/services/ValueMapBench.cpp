// ValueMap against std::unordered_map: building a map by appending entries and looking every key
// up in shuffled order, once with int keys (std::unordered_map<int, int>) and once with 24-character
// text keys (std::unordered_map<std::string, std::string>). The lookup keys are made beforehand in
// both, so only the lookups are timed.
#include "Bench.h"

#include "services/ValueMap.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Jov;

namespace {

const int N = 100000;

std::string Text(int i)
{
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "map key text %011d", i);
    return buffer;
}

template <class StdMap, class StdKey>
void RunGroup(const char* kind, const std::vector<Value>& keys, const std::vector<StdKey>& stdKeys)
{
    std::vector<int> order(N);
    for (int i = 0; i < N; i++)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(12345));
    char name[96];
    long long count = 0, stdCount = 0;
    // Each row checks what its last runs left: the entries made, or the keys found.
    auto require = [&] { JovBench::RequireWork(count == N && stdCount == N, name); };

    snprintf(name, sizeof(name), "%s keys: build by Add", kind);
    JovBench::Timing add = JovBench::NsPerOpPair(N, [&] {
        ValueMap m;
        for (int i = 0; i < N; i++)
            m.Add(keys[i], keys[i]);
        count = m.GetCount();
    }, [&] {
        StdMap m;
        for (int i = 0; i < N; i++)
            m.emplace(stdKeys[i], stdKeys[i]);
        stdCount = (long long)m.size();
    });
    require();
    JovBench::Report(name, add.ns, "std::unordered_map emplace", add.baselineNs);

    ValueMap vm;
    StdMap sm;
    for (int i = 0; i < N; i++) {
        vm.Add(keys[i], keys[i]);
        sm.emplace(stdKeys[i], stdKeys[i]);
    }
    auto stdFind = [&] {
        stdCount = 0;
        for (int i : order)
            stdCount += sm.find(stdKeys[i]) != sm.end();
    };
    auto lookups = [&](const char* what, const std::vector<Value>& probes, bool index) {
        snprintf(name, sizeof(name), "%s keys: %s", kind, what);
        JovBench::Timing t = JovBench::NsPerOpPair(N, [&] {
            count = 0;
            for (int i : order)
                count += index ? vm[probes[i]].GetRep() != nullptr : vm.Find(probes[i]) >= 0;
        }, stdFind);
        require();
        JovBench::Report(name, t.ns, "std::unordered_map find", t.baselineNs);
    };
    lookups("Find (index)", keys, false);
    lookups("operator[] (Value copy)", keys, true);

    // Keys of another type that compare equal: the int map looked up with double keys.
    if (keys[0].TypeNumber() == INT_VALUE) {
        std::vector<Value> doubles(N);
        for (int i = 0; i < N; i++)
            doubles[i] = double(i);
        lookups("Find with equal double keys", doubles, false);
    }
}

}

JOV_BENCH(valuemap)
{
    std::vector<Value> intKeys(N), textKeys(N);
    std::vector<int> stdInts(N);
    std::vector<std::string> stdTexts(N);
    for (int i = 0; i < N; i++) {
        intKeys[i] = i;
        stdInts[i] = i;
        stdTexts[i] = Text(i);
        textKeys[i] = String(stdTexts[i].c_str());
    }
    JovBench::Note("%d entries, lookups in shuffled order (seed 12345)", N);
    RunGroup<std::unordered_map<int, int>>("int", intKeys, stdInts);
    RunGroup<std::unordered_map<std::string, std::string>>("24-char text", textKeys, stdTexts);
}
