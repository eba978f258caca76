// The heap against msvcrt malloc/free and the Win32 process heap, on the same allocation patterns.
// Under Wine both baselines are Wine's own heap, not the one of Windows, and slow once many blocks are
// live: their rows are named so. The meaningful anchor is the native floor that scripts/bench.sh
// prints after this group: bench/native/heap_native.cpp runs the same patterns through glibc, mimalloc
// and jemalloc. Every block is checked as it goes: each allocation writes a tag of its own into its
// block, each release finds it still there (the line the release touches anyway), so that blocks
// missing, shared or overlapping stop the benchmark.
#include "Bench.h"
#include "BenchAllocators.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace JovBench;

const long long Pairs      = 10000000;   // allocate/release pairs of the small patterns
const int       WorkingSet = 100000;     // live blocks of the random-order pattern
const int       BatchSize  = 10000;      // blocks allocated before a batch is released
const long long MediumOps  = 2000000;    // replacements of the medium pattern
const int       MediumSet  = 10000;

// xorshift32 with a fixed seed; the native program uses the same generator and seeds.
struct Random {
    unsigned s;
    explicit Random(unsigned seed) : s(seed) {}
    unsigned Next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
};

size_t SmallSize(Random& r) { return 16 + r.Next() % 561; }          // 16..576
size_t MediumSize(Random& r) { return 577 + r.Next() % 16000; }      // 577..16,576

// Blocks that were missing or had lost their tag by their release, over every pattern and side.
long long faults = 0;

// A new block of the allocator with the tag written into it; null when the allocator gave none.
template <class A>
void* Tagged(size_t n, unsigned tag)
{
    void* p = A::Alloc(n);
    if (p)
        *static_cast<unsigned*>(p) = tag;
    else
        faults++;
    return p;
}

template <class A>
void Untag(void* p, unsigned tag)
{
    if (!p)
        return;
    faults += *static_cast<unsigned*>(p) != tag;
    A::Free(p);
}

struct ProcessHeap {
    static void* Alloc(size_t n) { return HeapAlloc(GetProcessHeap(), 0, n); }
    static void  Free(void* p) { HeapFree(GetProcessHeap(), 0, p); }
};

template <class A>
void Lifo(long long pairs)
{
    Random r(1);
    for (long long i = 0; i < pairs; i++) {
        void* p = Tagged<A>(SmallSize(r), unsigned(i));
        Keep(p);
        Untag<A>(p, unsigned(i));
    }
}

// Replaces a random block of the working set ops times; gives the peak bytes requested.
template <class A>
size_t RandomOrder(long long ops, int setSize, size_t (*size)(Random&), unsigned seed)
{
    Random r(seed);
    std::vector<void*> set(setSize);
    std::vector<size_t> sizes(setSize);
    size_t live = 0, peak = 0;
    for (int i = 0; i < setSize; i++) {
        sizes[i] = size(r);
        set[i] = Tagged<A>(sizes[i], unsigned(i));
        live += sizes[i];
    }
    peak = live;
    for (long long i = 0; i < ops; i++) {
        unsigned k = r.Next() % setSize;
        Untag<A>(set[k], k);
        live -= sizes[k];
        sizes[k] = size(r);
        set[k] = Tagged<A>(sizes[k], k);
        Keep(set[k]);
        live += sizes[k];
        if (live > peak)
            peak = live;
    }
    for (int k = 0; k < setSize; k++)
        Untag<A>(set[k], unsigned(k));
    return peak;
}

template <class A>
void SmallRandom(long long ops) { RandomOrder<A>(ops, WorkingSet, SmallSize, 2); }
template <class A>
void MediumRandom(long long ops) { RandomOrder<A>(ops, MediumSet, MediumSize, 4); }

template <class A>
void Batches(long long pairs)
{
    Random r(3);
    std::vector<void*> batch(BatchSize);
    for (long long done = 0; done < pairs; done += BatchSize) {
        for (int k = 0; k < BatchSize; k++) {
            batch[k] = Tagged<A>(SmallSize(r), unsigned(k));
            Keep(batch[k]);
        }
        for (int k = 0; k < BatchSize; k++)
            Untag<A>(batch[k], unsigned(k));
    }
}

typedef void (*Body)(long long ops);

// Wine's heap takes microseconds per operation once many blocks are live, so the baselines may run
// fewer operations; the figures are per operation either way. Each row times the heap and its
// baseline in turns.
void Compare(const char* name, long long ops, long long baselineOps, Body jov, Body crt, Body win)
{
    const struct {
        Body        body;
        const char* name;
    } baselines[] = { { crt, "msvcrt malloc (Wine)" }, { win, "Wine's HeapAlloc" } };
    for (const auto& b : baselines) {
        Timing t = NsPerOpPair(ops, [&] { jov(ops); }, baselineOps, [&] { b.body(baselineOps); });
        RequireWork(faults == 0, "every block was there and kept its tag until its release");
        Report(name, t.ns, b.name, t.baselineNs);
    }
}

}

JOV_BENCH(heap)
{
    int kbStart = Jov::GetHeapKilobytes();

    Compare("small LIFO alloc+free pair", Pairs, Pairs, Lifo<JovHeap>, Lifo<Malloc>, Lifo<ProcessHeap>);

    Compare("small random order, 10^5 live, pair", Pairs, Pairs / 100, SmallRandom<JovHeap>,
            SmallRandom<Malloc>, SmallRandom<ProcessHeap>);
    size_t requested = RandomOrder<JovHeap>(0, WorkingSet, SmallSize, 2);
    int kbSmall = Jov::GetHeapKilobytes();
    Note("small random order: heap took %d KB from the system for %d KB requested (live set)",
         kbSmall - kbStart, (int)(requested / 1024));

    Compare("small batches of 10^4, pair", Pairs, Pairs / 10, Batches<JovHeap>, Batches<Malloc>,
            Batches<ProcessHeap>);

    Compare("medium random order, 10^4 live, pair", MediumOps, MediumOps / 10, MediumRandom<JovHeap>,
            MediumRandom<Malloc>, MediumRandom<ProcessHeap>);
    size_t mediumPeak = RandomOrder<JovHeap>(MediumOps, MediumSet, MediumSize, 4);
    Note("medium random order: heap took %d KB more from the system; peak live request %d KB",
         Jov::GetHeapKilobytes() - kbSmall, (int)(mediumPeak / 1024));
}
