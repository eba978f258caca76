// Vector against std::vector: appends (growth included, up to 10^6 elements) and inserts in the middle.
#include "Bench.h"

#include "foundation/String.h"
#include "foundation/Vector.h"

#include <cstdio>
#include <vector>

using namespace Jov;

namespace {

// Rounds of appends per run: 200, fewer for the largest sizes so that a run stays near 2 * 10^6 appends.
int Rounds(int n)
{
    return n < 10000 ? 200 : 2000000 / n;
}

template <class Make>
void AddBench(const char* what, int n, Make make)
{
    typedef decltype(make(0)) T;
    std::vector<T> items;
    for (int i = 0; i < n; i++)
        items.push_back(make(i));
    int rounds = Rounds(n);
    int count = 0, stdCount = 0;
    JovBench::Timing t = JovBench::NsPerOpPair(double(n) * rounds, [&] {
        for (int r = 0; r < rounds; r++) {
            Vector<T> v;
            for (int i = 0; i < n; i++)
                v.Add(items[i]);
            count = v.GetCount();
        }
    }, [&] {
        for (int r = 0; r < rounds; r++) {
            std::vector<T> v;
            for (int i = 0; i < n; i++)
                v.push_back(items[i]);
            stdCount = int(v.size());
        }
    });
    JovBench::RequireWork(count == n && stdCount == n, what);
    JovBench::Report(what, t.ns, "push_back", t.baselineNs);
}

void MiddleInsertBench(const char* what, int n)
{
    int rounds = 20;
    int count = 0, stdCount = 0;
    JovBench::Timing t = JovBench::NsPerOpPair(double(n) * rounds, [&] {
        for (int r = 0; r < rounds; r++) {
            Vector<int> v;
            for (int i = 0; i < n; i++)
                v.Insert(v.GetCount() / 2, i);
            count = v.GetCount();
        }
    }, [&] {
        for (int r = 0; r < rounds; r++) {
            std::vector<int> v;
            for (int i = 0; i < n; i++)
                v.insert(v.begin() + v.size() / 2, i);
            stdCount = int(v.size());
        }
    });
    JovBench::RequireWork(count == n && stdCount == n, what);
    JovBench::Report(what, t.ns, "insert", t.baselineNs);
}

String Text(int i, int length)
{
    char buffer[64];
    snprintf(buffer, sizeof(buffer), "%0*d", length, i);
    return String(buffer);
}

}

JOV_BENCH(vector)
{
    // Up to 8000 elements every block of both containers stays below the heap's huge-block size
    // (65,480 bytes). Past it, growth takes huge blocks, new system memory on each allocation: the
    // rows of 10^5 and 10^6 elements measure what that costs against the standard vector.
    AddBench("Vector<int>::Add, 100 elements", 100, [](int i) { return i; });
    AddBench("Vector<int>::Add, 1000 elements", 1000, [](int i) { return i; });
    AddBench("Vector<int>::Add, 8000 elements", 8000, [](int i) { return i; });
    AddBench("Vector<int>::Add, 10^5 elements", 100000, [](int i) { return i; });
    AddBench("Vector<int>::Add, 10^6 elements", 1000000, [](int i) { return i; });
    AddBench("Vector<String>::Add, 8-char texts, 100", 100, [](int i) { return Text(i, 8); });
    AddBench("Vector<String>::Add, 8-char texts, 2000", 2000, [](int i) { return Text(i, 8); });
    AddBench("Vector<String>::Add, 8-char texts, 10^6", 1000000, [](int i) { return Text(i, 8); });
    AddBench("Vector<String>::Add, 24-char texts, 2000", 2000, [](int i) { return Text(i, 24); });
    AddBench("Vector<String>::Add, 100-char texts, 2000", 2000, [](int i) { return Text(i, 100); });
    MiddleInsertBench("Vector<int>::Insert in the middle, 1000", 1000);
    MiddleInsertBench("Vector<int>::Insert in the middle, 8000", 8000);
}
