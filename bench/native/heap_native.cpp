// The heap benchmark's allocation patterns run through the C library's malloc/free: the floor on this
// machine. Same generator, seeds and sizes as bench/foundation/HeapBench.cpp. Built with g++ -O2, no
// arguments; scripts/bench.sh runs it on glibc and with mimalloc and jemalloc preloaded. Prints the
// allocator it found, then one line per pattern: its name, a tab and nanoseconds per pair. As on the
// Windows side, each allocation writes a tag of its own into its block and each release finds it still
// there, so that blocks missing, shared or overlapping stop the program before their line is printed.
#include "FloorLine.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

#define PAIRS       10000000LL
#define WORKING_SET 100000
#define BATCH_SIZE  10000
#define MEDIUM_OPS  2000000LL
#define MEDIUM_SET  10000

static unsigned state;

static unsigned Next(void)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

static size_t SmallSize(void) { return 16 + Next() % 561; }
static size_t MediumSize(void) { return 577 + Next() % 16000; }

// Keeps the compiler from removing a malloc/free pair whose block is not otherwise used.
static void Use(void* p) { __asm__ volatile("" : : "r"(p) : "memory"); }

// Blocks that were missing or had lost their tag by their release, over every pattern.
static long long faults;

// A new block with the tag written into it; null when malloc gave none.
static void* Tagged(size_t n, unsigned tag)
{
    void* p = malloc(n);
    if (p)
        *(unsigned*)p = tag;
    else
        faults++;
    return p;
}

static void Untag(void* p, unsigned tag)
{
    if (!p)
        return;
    faults += *(unsigned*)p != tag;
    free(p);
}

static void Lifo(void)
{
    state = 1;
    for (long long i = 0; i < PAIRS; i++) {
        void* p = Tagged(SmallSize(), (unsigned)i);
        Use(p);
        Untag(p, (unsigned)i);
    }
}

static void RandomOrder(long long ops, int setSize, size_t (*size)(void), unsigned seed)
{
    void** set = (void**)malloc(sizeof(void*) * setSize);
    state = seed;
    for (int i = 0; i < setSize; i++)
        set[i] = Tagged(size(), (unsigned)i);
    for (long long i = 0; i < ops; i++) {
        unsigned k = Next() % setSize;
        Untag(set[k], k);
        set[k] = Tagged(size(), k);
        Use(set[k]);
    }
    for (int i = 0; i < setSize; i++)
        Untag(set[i], (unsigned)i);
    free(set);
}

static void SmallRandom(void) { RandomOrder(PAIRS, WORKING_SET, SmallSize, 2); }
static void MediumRandom(void) { RandomOrder(MEDIUM_OPS, MEDIUM_SET, MediumSize, 4); }

static void Batches(void)
{
    static void* batch[BATCH_SIZE];
    state = 3;
    for (long long done = 0; done < PAIRS; done += BATCH_SIZE) {
        for (int i = 0; i < BATCH_SIZE; i++) {
            batch[i] = Tagged(SmallSize(), (unsigned)i);
            Use(batch[i]);
        }
        for (int i = 0; i < BATCH_SIZE; i++)
            Untag(batch[i], (unsigned)i);
    }
}

// A preloaded allocator shows by a function of its own; glibc has neither.
static const char* Allocator(void)
{
    if (dlsym(RTLD_DEFAULT, "mi_version"))
        return "mimalloc";
    if (dlsym(RTLD_DEFAULT, "mallctl"))
        return "jemalloc";
    return "glibc";
}

static void Run(const char* name, long long ops, void (*body)(void))
{
    double seconds = BestRunSeconds(body);
    RequireFloorWork(faults == 0, "every block was there and kept its tag until its release");
    printf("%s\t%.2f\n", name, seconds * 1e9 / (double)ops);
}

int main(void)
{
    printf("allocator %s\n", Allocator());
    Run("small LIFO alloc+free pair", PAIRS, Lifo);
    Run("small random order, 10^5 live, pair", PAIRS, SmallRandom);
    Run("small batches of 10^4, pair", PAIRS, Batches);
    Run("medium random order, 10^4 live, pair", MEDIUM_OPS, MediumRandom);
    return 0;
}
