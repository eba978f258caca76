// The heap benchmark's allocation patterns run through the C library's malloc/free: the floor on this
// machine. Same generator, seeds and sizes as bench/foundation/HeapBench.cpp. Built with g++ -O2, no
// arguments; scripts/bench.sh runs it on glibc and with mimalloc and jemalloc preloaded. Prints the
// allocator it found, then one line per pattern: its name, a tab and nanoseconds per pair.
#include "BestRun.h"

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

static void Lifo(void)
{
    state = 1;
    for (long long i = 0; i < PAIRS; i++) {
        char* p = (char*)malloc(SmallSize());
        *p = 1;
        Use(p);
        free(p);
    }
}

static void RandomOrder(long long ops, int setSize, size_t (*size)(void), unsigned seed)
{
    void** set = (void**)malloc(sizeof(void*) * setSize);
    state = seed;
    for (int i = 0; i < setSize; i++)
        set[i] = malloc(size());
    for (long long i = 0; i < ops; i++) {
        unsigned k = Next() % setSize;
        free(set[k]);
        set[k] = malloc(size());
        *(char*)set[k] = 1;
        Use(set[k]);
    }
    for (int i = 0; i < setSize; i++)
        free(set[i]);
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
            batch[i] = malloc(SmallSize());
            *(char*)batch[i] = 1;
            Use(batch[i]);
        }
        for (int i = 0; i < BATCH_SIZE; i++)
            free(batch[i]);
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
    printf("%s\t%.2f\n", name, BestRunSeconds(body) * 1e9 / (double)ops);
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
