// The heap under several threads: blocks of every tier allocated, written, checked and released on
// many threads at once, handed from thread to thread, and outliving the thread that allocated them;
// the checks and statistics afterwards. The runs that a heap unsafe for threads would break are
// children, so that a damaged heap fails its test instead of the test program.
#include "foundation/HeapInternal.h"
#include "foundation/HeapStatistics.h"
#include "foundation/String.h"
#include "foundation/Vector.h"

#include "support/Child.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// Runs f on a new thread; the thread's own copy of f is released on that thread.
template <class F>
HANDLE StartThread(F f)
{
    struct Start {
        F f;
        static DWORD WINAPI Run(void* p)
        {
            Start* start = static_cast<Start*>(p);
            start->f();
            delete start;
            return 0;
        }
    };
    HANDLE thread = CreateThread(nullptr, 0, Start::Run, new Start{ f }, 0, nullptr);
    if (!thread) {
        fprintf(stderr, "CreateThread failed: %lu\n", GetLastError());
        exit(20);
    }
    return thread;
}

void Join(HANDLE thread, const char* what)
{
    JovTest::AwaitThread(thread, what);
    CloseHandle(thread);
}

// xorshift32: each thread draws its own sizes.
struct Random {
    unsigned s;
    explicit Random(unsigned seed) : s(seed | 1) {}
    unsigned Next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
};

// Mostly small blocks, many medium ones (one in eight up to a whole chunk), now and then a huge one.
size_t BlockSize(Random& r)
{
    unsigned pick = r.Next() % 100;
    if (pick < 70)
        return r.Next() % (SmallMax + 1);
    if (pick < 98)
        return SmallMax + 1 + r.Next() % (r.Next() % 8 ? 4000 : MediumMax - SmallMax);
    return MediumMax + 1 + r.Next() % 100000;
}

// A block with its size and the seed of the pattern written into it.
struct Block {
    byte*    p;
    size_t   n;
    unsigned seed;
};

// The pattern covers a small block whole, a larger one at its ends and every 512 bytes.
bool PatternAt(size_t i, size_t n) { return n <= (size_t)SmallMax || i < 64 || n - i <= 64 || i % 512 == 0; }
byte PatternByte(unsigned seed, size_t i) { return byte(seed + i * 31 + (i >> 8)); }

Block NewBlock(Random& r, unsigned seed)
{
    Block b{ nullptr, BlockSize(r), seed };
    b.p = (byte*)AllocMemory(b.n);
    for (size_t i = 0; i < b.n; i++)
        if (PatternAt(i, b.n))
            b.p[i] = PatternByte(seed, i);
    return b;
}

// Ends the child with a text naming the block when its pattern changed.
void CheckAndRelease(const Block& b, const char* where)
{
    for (size_t i = 0; i < b.n; i++)
        if (PatternAt(i, b.n) && b.p[i] != PatternByte(b.seed, i)) {
            fprintf(stderr, "%s: block of %u bytes (seed %u) changed at byte %u\n", where, (unsigned)b.n,
                    b.seed, (unsigned)i);
            exit(21);
        }
    ReleaseMemory(b.p);
}

// A queue of blocks between two threads, under a slim lock; its storage is fixed, so that handing a
// block over allocates nothing.
struct BlockQueue {
    static const int Capacity = 4096;
    SRWLOCK lock = SRWLOCK_INIT;
    Block   items[Capacity];
    int     head = 0, count = 0;

    bool Push(const Block& b)
    {
        AcquireSRWLockExclusive(&lock);
        bool room = count < Capacity;
        if (room)
            items[(head + count++) % Capacity] = b;
        ReleaseSRWLockExclusive(&lock);
        return room;
    }

    bool Pop(Block& b)
    {
        AcquireSRWLockExclusive(&lock);
        bool any = count > 0;
        if (any) {
            b = items[head];
            head = (head + 1) % Capacity;
            count--;
        }
        ReleaseSRWLockExclusive(&lock);
        return any;
    }
};

const int Workers = 4;
const int Rounds = 120;
const int BlocksPerRound = 48;

// Each worker allocates a round of blocks, releases half of them itself and hands the other half to
// the next worker, whose blocks it releases in turn; the main thread meanwhile builds and drops texts.
// Afterwards every block has come back: the check finds the heaps intact and nothing in use.
TEST_CHILD(HeapThreadsEveryTier)
{
    static BlockQueue queues[Workers];
    std::atomic<int> running{ Workers };
    HANDLE threads[Workers];
    for (int w = 0; w < Workers; w++)
        threads[w] = StartThread([w, &running] {
            Random r(7919u * (w + 1));
            BlockQueue& mine = queues[w];
            BlockQueue& next = queues[(w + 1) % Workers];
            std::vector<Block> round;
            Block b;
            for (int k = 0; k < Rounds; k++) {
                for (int i = 0; i < BlocksPerRound; i++)
                    round.push_back(NewBlock(r, r.Next()));
                for (size_t i = 0; i < round.size(); i++)
                    if (i % 2 || !next.Push(round[i]))
                        CheckAndRelease(round[i], "released by its own thread");
                round.clear();
                while (mine.Pop(b))
                    CheckAndRelease(b, "released by the next thread");
            }
            // The one before may still hand blocks over until every worker is done.
            running--;
            for (;;) {
                if (mine.Pop(b)) {
                    CheckAndRelease(b, "released by the next thread");
                    continue;
                }
                if (running == 0)
                    break;
                SwitchToThread();
            }
            while (mine.Pop(b))
                CheckAndRelease(b, "released by the next thread");
        });
    Random r(17);
    while (running > 0) {
        Vector<String> texts;
        for (int i = 0; i < 1000; i++)
            texts.Add(String('x', 40 + r.Next() % 200));
    }
    for (HANDLE t : threads)
        Join(t, "a worker allocating and releasing blocks");
    CheckMainHeap();
    FinalHeapCheck();
}

// A thread ends while the blocks it allocated live on; the main thread and a later thread release them
// afterwards. The ended thread's heap was handed over, and the next new thread takes it, and its pages
// and chunks: the same blocks again take nothing more from the system.
const int LeftBlocks = 3000;
const int LeftToMain = 300;

TEST_CHILD(HeapThreadEndsWhileItsBlocksLiveOn)
{
    static std::vector<Block> left;
    MemoryHeap* heap = nullptr;
    HANDLE a = StartThread([&heap] {
        Random r(3);
        for (int i = 0; i < LeftBlocks; i++)
            left.push_back(NewBlock(r, r.Next()));
        heap = CallerThreadHeap();
    });
    Join(a, "the thread that allocates and ends");
    if (!heap || heap->thread != 0 || heap->initialised) {
        fprintf(stderr, "the ended thread's heap was not handed over\n");
        exit(22);
    }
    CheckMainHeap();
    for (int i = 0; i < LeftToMain; i++)
        CheckAndRelease(left[i], "released by the main thread");
    HANDLE b = StartThread([] {
        for (int i = LeftToMain; i < LeftBlocks; i++)
            CheckAndRelease(left[i], "released by a later thread");
    });
    Join(b, "a later thread releasing the blocks of an ended one");
    CheckMainHeap();
    // The blocks the later thread released, drawn again (those in the main thread's cache stay there).
    MemoryHeap* reused = nullptr;
    int kilobytes = GetHeapKilobytes();
    HANDLE c = StartThread([&reused] {
        Random r(3);
        std::vector<Block> again;
        for (int i = 0; i < LeftBlocks; i++) {
            unsigned seed = r.Next();
            if (i < LeftToMain)
                BlockSize(r);
            else
                again.push_back(NewBlock(r, seed));
        }
        reused = CallerThreadHeap();
        for (const Block& block : again)
            CheckAndRelease(block, "released by the thread that took the heap over");
    });
    Join(c, "a new thread taking the ended thread's heap");
    if (reused != heap) {
        fprintf(stderr, "the new thread did not take the ended thread's heap\n");
        exit(23);
    }
    if (GetHeapKilobytes() != kilobytes) {
        fprintf(stderr, "the heap took %d KB more from the system\n", GetHeapKilobytes() - kilobytes);
        exit(24);
    }
    CheckMainHeap();
}

// A first program with a worker, in the core alone: a worker builds standard strings while the main
// thread builds the framework's, both through the one heap.
TEST_CHILD(HeapStdStringsBesideStrings)
{
    for (int round = 0; round < 20; round++) {
        HANDLE worker = StartThread([round] {
            Random r(round + 1);
            std::vector<std::string> texts;
            for (int i = 0; i < 200000; i++) {
                texts.push_back(std::string(40 + r.Next() % 200, char('a' + i % 26)));
                if (texts.size() == 1000)
                    texts.clear();
            }
        });
        Random r(round + 100);
        Vector<String> texts;
        for (int i = 0; i < 200000; i++) {
            texts.Add(String(char('a' + i % 26), 40 + r.Next() % 200));
            if (texts.GetCount() == 1000)
                texts.Clear();
        }
        Join(worker, "a worker building standard strings");
    }
    CheckMainHeap();
}

void ExpectChildPasses(const char* child)
{
    JovTest::ChildResult r = JovTest::RunChild(child);
    EXPECT_EQ(r.exitCode, 0u) << child << ": " << JovTest::ChildText(r);
}

TEST(HeapThreads, ThreadsAllocateAndReleaseTogetherInEveryTier) { ExpectChildPasses("HeapThreadsEveryTier"); }
TEST(HeapThreads, AThreadEndsWhileItsBlocksLiveOn) { ExpectChildPasses("HeapThreadEndsWhileItsBlocksLiveOn"); }
TEST(HeapThreads, AWorkerBuildsStandardStringsBesideStrings) { ExpectChildPasses("HeapStdStringsBesideStrings"); }

// An allocation on a thread, its first included, leaves the thread's last error as it was: code that
// reads the error after building a message or a path must still find the system's.
TEST(HeapThreads, AllocationKeepsTheThreadsLastError)
{
    DWORD seen[3] = {};
    HANDLE thread = StartThread([&seen] {
        SetLastError(1234);
        void* small = AllocMemory(100);
        seen[0] = GetLastError();
        void* medium = AllocMemory(5000);
        seen[1] = GetLastError();
        ReleaseMemory(small);
        ReleaseMemory(medium);
        seen[2] = GetLastError();
    });
    Join(thread, "a thread allocating");
    for (DWORD error : seen)
        EXPECT_EQ(error, 1234u);
}

// The record counts the blocks a running thread holds, and the check walks that thread's heap.
TEST(HeapThreads, StatisticsAndTheCheckCoverARunningThreadsHeap)
{
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const int count = 1000;
    int before = HeapStatistics().allocated[208 / 4];
    HANDLE thread = StartThread([&] {
        std::vector<void*> blocks;
        for (int i = 0; i < count; i++)
            blocks.push_back(AllocMemory(200));
        SetEvent(ready);
        WaitForSingleObject(done, JovTest::WAIT_LIMIT_MS);
        for (void* p : blocks)
            ReleaseMemory(p);
    });
    ASSERT_EQ(WaitForSingleObject(ready, JovTest::WAIT_LIMIT_MS), WAIT_OBJECT_0);
    EXPECT_GE(HeapStatistics().allocated[208 / 4] - before, count);
    CheckMainHeap();
    SetEvent(done);
    Join(thread, "a thread holding blocks while the main thread counts them");
    CloseHandle(ready);
    CloseHandle(done);
}

// A running thread's page with a wrong count, found by the check made on the main thread; a running
// thread that still holds memory at the final check, and blocks of an ended thread never released.
TEST_CHILD(HeapDamagedThreadHeap)
{
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    void* block = nullptr;
    StartThread([&] {
        block = AllocMemory(30);
        SetEvent(ready);
        Sleep(INFINITE);
    });
    WaitForSingleObject(ready, JovTest::WAIT_LIMIT_MS);
    PageOf(block)->usedCount = 0;
    CheckMainHeap();
}

TEST_CHILD(HeapRunningThreadLeakAtFinalCheck)
{
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    StartThread([ready] {
        AllocMemory(3000);
        SetEvent(ready);
        Sleep(INFINITE);
    });
    WaitForSingleObject(ready, JovTest::WAIT_LIMIT_MS);
    FinalHeapCheck();
}

TEST_CHILD(HeapEndedThreadLeakAtFinalCheck)
{
    Join(StartThread([] { AllocMemory(100); }), "a thread that leaks a block");
    FinalHeapCheck();
}

struct ThreadCheckCase { const char* child; const char* text; };

const ThreadCheckCase threadCheckCases[] = {
    { "HeapDamagedThreadHeap",            "Heap is corrupted!\n" },
    { "HeapRunningThreadLeakAtFinalCheck", "Memory leaks detected! (final check)\n" },
    { "HeapEndedThreadLeakAtFinalCheck",  "Memory leaks detected! (final check)\n" },
};

TEST(HeapThreads, ChecksFindDamageAndLeaksOfEveryThread)
{
    for (const ThreadCheckCase& c : threadCheckCases) {
        JovTest::ChildResult r = JovTest::RunChild(c.child);
        std::string text = JovTest::ChildText(r);
        EXPECT_EQ(r.exitCode, 3u) << c.child << ": " << text;
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << c.child << ": " << text;
    }
}

}
