// Vector against std::vector: appends (growth included) and inserts in the middle.
#include "Bench.h"

#include "foundation/String.h"
#include "foundation/Vector.h"

#include <cstdio>
#include <vector>

using namespace Jov;

namespace {

const int Rounds = 200;

template <class Make>
void AddBench(const char* what, int n, Make make)
{
    typedef decltype(make(0)) T;
    std::vector<T> items;
    for (int i = 0; i < n; i++)
        items.push_back(make(i));
    double ns = JovBench::NsPerOp(double(n) * Rounds, [&] {
        for (int r = 0; r < Rounds; r++) {
            Vector<T> v;
            for (int i = 0; i < n; i++)
                v.Add(items[i]);
            JovBench::Keep(v);
        }
    });
    double base = JovBench::NsPerOp(double(n) * Rounds, [&] {
        for (int r = 0; r < Rounds; r++) {
            std::vector<T> v;
            for (int i = 0; i < n; i++)
                v.push_back(items[i]);
            JovBench::Keep(v);
        }
    });
    JovBench::Report(what, ns, "push_back", base);
}

void MiddleInsertBench(const char* what, int n)
{
    int rounds = Rounds / 10;
    double ns = JovBench::NsPerOp(double(n) * rounds, [&] {
        for (int r = 0; r < rounds; r++) {
            Vector<int> v;
            for (int i = 0; i < n; i++)
                v.Insert(v.GetCount() / 2, i);
            JovBench::Keep(v);
        }
    });
    double base = JovBench::NsPerOp(double(n) * rounds, [&] {
        for (int r = 0; r < rounds; r++) {
            std::vector<int> v;
            for (int i = 0; i < n; i++)
                v.insert(v.begin() + v.size() / 2, i);
            JovBench::Keep(v);
        }
    });
    JovBench::Report(what, ns, "insert", base);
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
    // The sizes keep every block of both containers below the heap's huge-block size (65,480
    // bytes): huge blocks are new system memory on each allocation, whose page faults would
    // swamp the containers' own work.
    AddBench("Vector<int>::Add, 100 elements", 100, [](int i) { return i; });
    AddBench("Vector<int>::Add, 1000 elements", 1000, [](int i) { return i; });
    AddBench("Vector<int>::Add, 8000 elements", 8000, [](int i) { return i; });
    AddBench("Vector<String>::Add, 8-char texts, 100", 100, [](int i) { return Text(i, 8); });
    AddBench("Vector<String>::Add, 8-char texts, 2000", 2000, [](int i) { return Text(i, 8); });
    AddBench("Vector<String>::Add, 24-char texts, 2000", 2000, [](int i) { return Text(i, 24); });
    AddBench("Vector<String>::Add, 100-char texts, 2000", 2000, [](int i) { return Text(i, 100); });
    MiddleInsertBench("Vector<int>::Insert in the middle, 1000", 1000);
    MiddleInsertBench("Vector<int>::Insert in the middle, 8000", 8000);
}
