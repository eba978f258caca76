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
    long long sink = 0;

    double vmAdd = JovBench::NsPerOp(N, [&] {
        ValueMap m;
        for (int i = 0; i < N; i++)
            m.Add(keys[i], keys[i]);
        sink += m.GetCount();
    });
    double stdAdd = JovBench::NsPerOp(N, [&] {
        StdMap m;
        for (int i = 0; i < N; i++)
            m.emplace(stdKeys[i], stdKeys[i]);
        sink += (long long)m.size();
    });
    snprintf(name, sizeof(name), "%s keys: build by Add", kind);
    JovBench::Report(name, vmAdd, "std::unordered_map emplace", stdAdd);

    ValueMap vm;
    StdMap sm;
    for (int i = 0; i < N; i++) {
        vm.Add(keys[i], keys[i]);
        sm.emplace(stdKeys[i], stdKeys[i]);
    }
    double vmFind = JovBench::NsPerOp(N, [&] {
        for (int i : order)
            sink += vm.Find(keys[i]);
    });
    double vmIndex = JovBench::NsPerOp(N, [&] {
        for (int i : order)
            sink += vm[keys[i]].GetRep() != nullptr;
    });
    double stdFind = JovBench::NsPerOp(N, [&] {
        for (int i : order)
            sink += sm.find(stdKeys[i]) != sm.end();
    });
    snprintf(name, sizeof(name), "%s keys: Find (index)", kind);
    JovBench::Report(name, vmFind, "std::unordered_map find", stdFind);
    snprintf(name, sizeof(name), "%s keys: operator[] (Value copy)", kind);
    JovBench::Report(name, vmIndex, "std::unordered_map find", stdFind);

    // Keys of another type that compare equal: the int map looked up with double keys.
    if (keys[0].TypeNumber() == INT_VALUE) {
        std::vector<Value> doubles(N);
        for (int i = 0; i < N; i++)
            doubles[i] = double(i);
        double vmCross = JovBench::NsPerOp(N, [&] {
            for (int i : order)
                sink += vm.Find(doubles[i]);
        });
        JovBench::Report("int keys: Find with equal double keys", vmCross, "std::unordered_map find", stdFind);
    }
    JovBench::Keep(sink);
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
