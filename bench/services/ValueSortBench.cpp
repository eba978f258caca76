// Sorting 10^6 int and String values through CompareValues: the framework's stable sort (which
// orders value/index pairs) against std::stable_sort with the same comparison.
// std::stable_sort moves Values by copy and assignment; GCC 12 misreads the reference counting
// inlined there as a use after free.
#pragma GCC diagnostic ignored "-Wuse-after-free"

#include "Bench.h"

#include "services/ValueSort.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace Jov;

namespace {

// Reports two comparisons for one data set: sorting the values themselves, then sorting only their
// indexes. data is never modified, so every run can start from the same unsorted order.
void SortValues(const char* what, const std::vector<Value>& data, int runs)
{
    StdValueOrder order(0);
    // A negative result means strictly before, so equal values are not less than each other, as
    // std::stable_sort requires. The same function serves to check both results.
    auto less = [](const Value& a, const Value& b) { return CompareValues(a, b) < 0; };
    double n = double(data.size());
    Vector<Value> work;
    std::vector<Value> stdWork;
    // Times the refill alone, with the same steps as in the sorting run below, so that it can be
    // subtracted there.
    double copyNs = JovBench::NsPerOp(n, [&] {
        work.Clear();
        for (const Value& v : data)
            work.Add(v);
        JovBench::Keep(work);
    }, runs);
    double stdCopyNs = JovBench::NsPerOp(n, [&] {
        stdWork = data;
        JovBench::Keep(stdWork);
    }, runs);
    JovBench::Timing sort = JovBench::NsPerOpPair(n, [&] {
        // Without the refill, every run after the first would sort data that is already in order.
        work.Clear();
        for (const Value& v : data)
            work.Add(v);
        StableSort(work, order);
    }, [&] {
        stdWork = data;
        std::stable_sort(stdWork.begin(), stdWork.end(), less);
    }, runs);
    char line[128];
    snprintf(line, sizeof(line), "StableSort %s", what);
    JovBench::RequireWork(work.GetCount() == int(data.size()) && std::is_sorted(work.begin(), work.end(), less) &&
                          std::is_sorted(stdWork.begin(), stdWork.end(), less), line);
    // Each side loses its own copying time: 150 ns per value with 30 ns of copying, for instance,
    // is reported as 120 ns.
    JovBench::Report(line, sort.ns - copyNs, "std::stable_sort", sort.baselineNs - stdCopyNs);

    Vector<Value> fixed;
    for (const Value& v : data)
        fixed.Add(v);
    Vector<int> sorted;
    std::vector<int> indexes(data.size());
    // Compares positions by the values they refer to in data. This also suits the result for
    // fixed, which holds the same values at the same positions.
    auto indexLess = [&](int a, int b) { return less(data[a], data[b]); };
    // Nothing is subtracted here, as neither side refills an array of values. Resetting the
    // indexes to 0, 1, 2 and so on counts as part of the baseline's work.
    JovBench::Timing index = JovBench::NsPerOpPair(n, [&] { sorted = StableOrderIndexes(fixed, order); }, [&] {
        for (size_t i = 0; i < indexes.size(); i++)
            indexes[i] = int(i);
        std::stable_sort(indexes.begin(), indexes.end(), indexLess);
    }, runs);
    snprintf(line, sizeof(line), "StableOrderIndexes %s", what);
    JovBench::RequireWork(sorted.GetCount() == int(data.size()) &&
                          std::is_sorted(sorted.begin(), sorted.end(), indexLess), line);
    JovBench::Report(line, index.ns, "std::stable_sort of indexes", index.baselineNs);
}

}

JOV_BENCH(valuesort)
{
    const int n = 1000000;
    // The fixed seed gives the same numbers on every run of the program. The texts continue the
    // sequence after the ints, so changing the number of ints changes the texts too.
    std::mt19937 rng(4242);
    std::vector<Value> ints;
    for (int i = 0; i < n; i++)
        ints.push_back(Value(int(rng() % 1000000)));
    SortValues("10^6 int values", ints, 3);

    std::vector<Value> texts;
    for (int i = 0; i < n; i++) {
        char buffer[32];
        // The zero padding makes every text 11 characters long, as in "item 000042" for 42. All
        // share their first five characters, so a comparison has to look past them.
        snprintf(buffer, sizeof(buffer), "item %06u", unsigned(rng() % 1000000));
        texts.push_back(Value(String(buffer)));
    }
    SortValues("10^6 String values", texts, 1);
}
