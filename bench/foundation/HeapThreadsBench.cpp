// The heap with several threads against msvcrt malloc/free with the same threads in the same run:
// 1, 2, 4 and 8 threads each replacing blocks of a working set of their own at random, and a producer
// whose blocks a consumer releases (every block crosses threads). Each row gives the time of one
// thread's allocate/release pair, the threads running together; a heap that scales keeps it flat.
// Under Wine the baseline is Wine's heap, which serialises its threads on one lock. Every block carries
// a tag that its release checks, so that blocks lost or shared between threads stop the benchmark.
#include "Bench.h"
#include "BenchAllocators.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace JovBench;

const long long PairsPerThread = 1000000;
const int       WorkingSet     = 10000;
const long long HandedBlocks   = 1000000;
const int       RingSize       = 1024;

struct Random {
    unsigned s;
    explicit Random(unsigned seed) : s(seed | 1) {}
    unsigned Next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
};

// Small blocks mostly, a medium one in eight.
size_t BlockSize(Random& r) { return r.Next() % 8 ? 16 + r.Next() % 561 : 577 + r.Next() % 8000; }

std::atomic<long long> faults{ 0 };

template <class A>
void* Tagged(size_t n, unsigned tag)
{
    void* p = A::Alloc(n);
    if (!p) {
        faults++;
        return nullptr;
    }
    *static_cast<unsigned*>(p) = tag;
    return p;
}

template <class A>
void Untag(void* p, unsigned tag)
{
    if (!p)
        return;
    if (*static_cast<unsigned*>(p) != tag)
        faults++;
    A::Free(p);
}

// Runs body(k) on count threads at once and waits for them all.
template <class F>
struct ThreadStart {
    F*               body;
    HANDLE           start;
    std::atomic<int> next{ 0 };

    static DWORD WINAPI Run(void* p)
    {
        ThreadStart* s = static_cast<ThreadStart*>(p);
        int k = s->next++;
        WaitForSingleObject(s->start, INFINITE);
        (*s->body)(k);
        return 0;
    }
};

template <class F>
void RunThreads(int count, F body)
{
    ThreadStart<F> shared{ &body, CreateEventW(nullptr, TRUE, FALSE, nullptr) };
    std::vector<HANDLE> threads;
    for (int k = 0; k < count; k++)
        threads.push_back(CreateThread(nullptr, 0, ThreadStart<F>::Run, &shared, 0, nullptr));
    SetEvent(shared.start);
    WaitForMultipleObjects((DWORD)threads.size(), threads.data(), TRUE, INFINITE);
    for (HANDLE t : threads)
        CloseHandle(t);
    CloseHandle(shared.start);
}

template <class A>
void ReplaceAtRandom(int thread, long long pairs)
{
    Random r(977u * (thread + 1));
    std::vector<void*> set(WorkingSet);
    for (int i = 0; i < WorkingSet; i++)
        set[i] = Tagged<A>(BlockSize(r), unsigned(i));
    for (long long i = 0; i < pairs; i++) {
        unsigned k = r.Next() % WorkingSet;
        Untag<A>(set[k], k);
        set[k] = Tagged<A>(BlockSize(r), k);
        Keep(set[k]);
    }
    for (int i = 0; i < WorkingSet; i++)
        Untag<A>(set[i], unsigned(i));
}

// A ring of blocks from one producer to one consumer; each waits its turn by yielding.
struct Ring {
    std::atomic<long long> written{ 0 }, read{ 0 };
    void* items[RingSize];
};

template <class A>
void ProducerConsumer(long long blocks)
{
    Ring ring;
    RunThreads(2, [&](int k) {
        Random r(31);
        if (k == 0) {
            for (long long i = 0; i < blocks; i++) {
                void* p = Tagged<A>(BlockSize(r), unsigned(i));
                while (i - ring.read.load(std::memory_order_acquire) >= RingSize)
                    SwitchToThread();
                ring.items[i % RingSize] = p;
                ring.written.store(i + 1, std::memory_order_release);
            }
            return;
        }
        for (long long i = 0; i < blocks; i++) {
            while (ring.written.load(std::memory_order_acquire) <= i)
                SwitchToThread();
            void* p = ring.items[i % RingSize];
            ring.read.store(i + 1, std::memory_order_release);
            Untag<A>(p, unsigned(i));
        }
    });
}

}

JOV_BENCH(heapthreads)
{
    char label[96];
    // Wine's heap is slow once many threads contend: its side does fewer pairs; rows are per pair.
    for (int threads : { 1, 2, 4, 8 }) {
        long long pairs = PairsPerThread, baselinePairs = PairsPerThread / threads;
        Timing t = NsPerOpPair(
            pairs, [&] { RunThreads(threads, [&](int k) { ReplaceAtRandom<JovHeap>(k, pairs); }); },
            baselinePairs, [&] { RunThreads(threads, [&](int k) { ReplaceAtRandom<Malloc>(k, baselinePairs); }); });
        RequireWork(faults == 0, "every block was there and kept its tag until its release");
        snprintf(label, sizeof(label), "%d thread%s, random order, 10^4 live each, pair", threads,
                 threads > 1 ? "s" : "");
        Report(label, t.ns, "msvcrt malloc (Wine)", t.baselineNs);
    }
    Timing t = NsPerOpPair(HandedBlocks, [] { ProducerConsumer<JovHeap>(HandedBlocks); }, HandedBlocks / 4,
                           [] { ProducerConsumer<Malloc>(HandedBlocks / 4); });
    RequireWork(faults == 0, "every block handed over kept its tag until the consumer released it");
    Report("producer/consumer, released by the consumer", t.ns, "msvcrt malloc (Wine)", t.baselineNs);
}
