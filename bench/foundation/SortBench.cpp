// The in-place and stable sorts against std::sort and std::stable_sort on typical input shapes.
#include "Bench.h"

#include "foundation/Sort.h"
#include "foundation/String.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace Jov;

namespace {

// The benchmark body loops from 0 to OrganPipe and indexes shapeNames with the value, so OrganPipe
// has to stay last and both lists have to keep the same order.
enum Shape { Random, Sorted, Reversed, FewDistinct, OrganPipe };
const char* const shapeNames[] = { "random", "sorted", "reversed", "few distinct", "organ pipe" };

// The generator restarts from one seed on each call, so the same shape and count give the same
// data again. With n = 8 the organ pipe is 0 1 2 3 4 3 2 1 and the reversed shape runs from 8 down
// to 1.
std::vector<int> MakeInts(Shape shape, int n)
{
    std::mt19937 rng(12345);
    std::vector<int> v(n);
    for (int i = 0; i < n; i++) {
        switch (shape) {
        case Random:      v[i] = int(rng()); break;
        case Sorted:      v[i] = i; break;
        case Reversed:    v[i] = n - i; break;
        case FewDistinct: v[i] = int(rng() % 8); break;
        case OrganPipe:   v[i] = i < n / 2 ? i : n - i; break;
        }
    }
    return v;
}

// Times sorting fresh copies of data: sort(begin, end) against baseline(begin, end), in turns; both
// must leave the copy in order by less.
template <class T, class Sort, class Baseline, class Less = std::less<T>>
void SortBench(const char* what, const char* baselineName, const std::vector<T>& data, int rounds,
               Sort sort, Baseline baseline, Less less = Less())
{
    std::vector<T> work;
    // Operations are elements, not sorts: 100000 values over 5 rounds count as 500000.
    double n = double(data.size()) * rounds;
    // Each round needs a fresh copy, since the sort before it left work in order. The copying is
    // timed alone here and taken off both sides in the report.
    double copyNs = JovBench::NsPerOp(n, [&] {
        for (int r = 0; r < rounds; r++) {
            work = data;
            JovBench::Keep(work);
        }
    });
    bool sorted = true;
    JovBench::Timing t = JovBench::NsPerOpPair(n, [&] {
        for (int r = 0; r < rounds; r++) {
            work = data;
            sort(work.data(), work.data() + work.size());
        }
        // Only the last round's copy is left to check. The flag is shared by both sides and never
        // goes back to true, so one unordered result in any pass fails the row.
        sorted = sorted && std::is_sorted(work.begin(), work.end(), less);
    }, [&] {
        for (int r = 0; r < rounds; r++) {
            work = data;
            baseline(work.data(), work.data() + work.size());
        }
        sorted = sorted && std::is_sorted(work.begin(), work.end(), less);
    });
    JovBench::RequireWork(sorted && work.size() == data.size(), what);
    JovBench::Report(what, t.ns - copyNs, baselineName, t.baselineNs - copyNs);
}

// order holds the starting index and takes no part in byKey, so rows with equal keys are ties to
// the sort.
struct Row {
    int key;
    int order;
};

}

JOV_BENCH(sort)
{
    const int n = 100000;
    char what[96];
    for (int s = 0; s <= OrganPipe; s++) {
        std::vector<int> ints = MakeInts(Shape(s), n);
        snprintf(what, sizeof(what), "QuickSortInts, 100000 %s", shapeNames[s]);
        SortBench(what, "std::sort", ints, 5, QuickSortInts, [](int* b, int* e) { std::sort(b, e); });

        std::vector<IntKeyRecord> records(n);
        // key and minor split one int, so comparing key, then minor, follows the order of the
        // ints: 1000 becomes 3 and 232, as 3 * 256 + 232 = 1000.
        for (int i = 0; i < n; i++)
            records[i] = IntKeyRecord{ ints[i] >> 8, byte(ints[i]), byte(i) };
        snprintf(what, sizeof(what), "QuickSortRecords, 100000 %s", shapeNames[s]);
        auto recordLess = [](const IntKeyRecord& x, const IntKeyRecord& y) {
            return x.key < y.key || (x.key == y.key && x.minor < y.minor);
        };
        SortBench(what, "std::sort", records, 5, QuickSortRecords,
                  [&](IntKeyRecord* b, IntKeyRecord* e) { std::sort(b, e, recordLess); }, recordLess);

        // 8000 rows keep both index and merge buffers below the heap's huge-block size; at 100000
        // both sorts take fresh pages from the system for their buffers on every run.
        auto byKey = [](const Row& a, const Row& b) { return a.key < b.key; };
        for (int rowCount : { 8000, n }) {
            std::vector<int> keys = MakeInts(Shape(s), rowCount);
            std::vector<Row> rows(rowCount);
            for (int i = 0; i < rowCount; i++)
                rows[i] = Row{ keys[i], i };
            snprintf(what, sizeof(what), "StableSortRange, %d %s", rowCount, shapeNames[s]);
            // The rounds even out the work: 8000 rows get 100000 / 8000 = 12, times 5, so 60
            // rounds or 480000 elements, against 5 rounds and 500000 elements for the large array.
            SortBench(what, "std::stable_sort", rows, n / rowCount * 5,
                      [&](Row* b, Row* e) { StableSortRange(b, e, byKey); },
                      [&](Row* b, Row* e) { std::stable_sort(b, e, byKey); }, byKey);
        }

        std::vector<String> texts(n / 4);
        for (int i = 0; i < n / 4; i++) {
            char buffer[32];
            // Zero padding makes each text 16 characters long and lets non-negative numbers sort
            // as text in their numeric order.
            snprintf(buffer, sizeof(buffer), "item %011d", ints[i]);
            texts[i] = buffer;
        }
        snprintf(what, sizeof(what), "QuickSort String, 25000 %s", shapeNames[s]);
        SortBench(what, "std::sort", texts, 5,
                  [](String* b, String* e) { QuickSort(b, e); },
                  [](String* b, String* e) { std::sort(b, e); });
    }
}
