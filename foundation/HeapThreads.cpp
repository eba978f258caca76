// Which heap serves each thread, and the heap's locks. The main heap serves the thread that allocates
// first; every other thread gets a thread heap on its first allocation, found again through a
// thread-local slot read straight from the thread's environment block (TlsGetValue would also clear the
// thread's last error, which an allocation must leave alone). When a thread ends, a callback of the
// executable's thread-local storage directory, which the system calls on every thread's exit, hands its
// heap over to the shared heap; the heap then waits, empty, for the next new thread. Heaps are never
// freed, so a thread that still holds a stale owner may always push onto its remote list.
#include "HeapInternal.h"

#include <windows.h>
#include <winternl.h>

namespace Jov {

// ---- Locks -----------------------------------------------------------------------------------------

// A holder lets go within a few steps unless the system took its processor away: a short spin, then
// the waiter yields, and once that has not been enough it sleeps between tries.
void WaitForHeapLock(HeapLock& lock)
{
    for (int tries = 0;; tries++) {
        if (TryLockHeap(lock))
            return;
        if (tries < 64)
            __builtin_ia32_pause();
        else if (tries < 128)
            SwitchToThread();
        else
            Sleep(1);
    }
}

static HeapLock sharedLock;
// The thread that holds the shared lock and how often it took it. Only the holder writes them, so a
// thread that reads its own id here holds the lock.
static std::atomic<DWORD> sharedLockHolder;
static int sharedLockDepth;

void LockShared()
{
    DWORD me = ThreadIdFromEnvironmentBlock();
    if (sharedLockHolder.load(std::memory_order_relaxed) == me) {
        sharedLockDepth++;
        return;
    }
    LockHeap(sharedLock);
    sharedLockHolder.store(me, std::memory_order_relaxed);
    sharedLockDepth = 1;
}

void UnlockShared()
{
    if (--sharedLockDepth != 0)
        return;
    sharedLockHolder.store(0, std::memory_order_relaxed);
    UnlockHeap(sharedLock);
}

// ---- Thread heaps -------------------------------------------------------------------------------------

static DWORD heapSlot = TLS_OUT_OF_INDEXES;
static std::atomic<MemoryHeap*> threadHeaps;

MemoryHeap* FirstThreadHeap() { return threadHeaps.load(std::memory_order_acquire); }

bool CallerServesMainHeap() { return ThreadIdFromEnvironmentBlock() == ReadShared(mainHeapThread); }

#ifdef _WIN64
static_assert(offsetof(TEB, TlsSlots) == 0x1480, "the first 64 thread-local slots lie in the environment block");
#else
static_assert(offsetof(TEB, TlsSlots) == 0xe10, "the first 64 thread-local slots lie in the environment block");
#endif

// The heap in the calling thread's slot, or null. The first 64 slots are read where TlsGetValue reads
// them, in the thread's environment block.
static MemoryHeap* SlotHeap()
{
    DWORD slot = ReadShared(heapSlot);
    if (slot == TLS_OUT_OF_INDEXES)
        return nullptr;
    if (slot < 64) {
        void* heap;
#ifdef _WIN64
        __asm__ volatile("movq %%gs:0x1480(,%1,8), %0" : "=r"(heap) : "r"((uintptr_t)slot));
#else
        __asm__ volatile("movl %%fs:0xe10(,%1,4), %0" : "=r"(heap) : "r"(slot));
#endif
        return (MemoryHeap*)heap;
    }
    DWORD error = GetLastError();
    void* heap = TlsGetValue(slot);
    SetLastError(error);
    return (MemoryHeap*)heap;
}

MemoryHeap* CallerThreadHeap()
{
    return CallerServesMainHeap() ? &mainHeap : SlotHeap();
}

// Gives the calling thread the main heap when no thread has it yet, else a heap that waits for a
// thread, or a new one.
static MemoryHeap& AttachCallingThread()
{
    DWORD me = GetCurrentThreadId();
    MemoryHeap* heap = nullptr;
    {
        SharedLocked shared;
        if (mainHeapThread == 0) {
            __atomic_store_n(&mainHeapThread, me, __ATOMIC_RELAXED);
            return mainHeap;
        }
        if (heapSlot == TLS_OUT_OF_INDEXES) {
            DWORD slot = TlsAlloc();
            if (slot == TLS_OUT_OF_INDEXES)
                HeapFatal("Out of memory!");
            __atomic_store_n(&heapSlot, slot, __ATOMIC_RELAXED);
        }
        for (MemoryHeap* h = FirstThreadHeap(); h && !heap; h = h->nextThreadHeap)
            if (h->thread == 0)
                heap = h;
        if (!heap) {
            heap = AllocThreadHeapRecord();
            heap->nextThreadHeap = threadHeaps.load(std::memory_order_relaxed);
            threadHeaps.store(heap, std::memory_order_release);
        }
        heap->thread = me;
    }
    // A walker that finds the heap before it is set up sees it uninitialised and passes it by.
    LockHeap(heap->walkLock);
    heap->Init();
    UnlockHeap(heap->walkLock);
    DWORD error = GetLastError();
    TlsSetValue(heapSlot, heap);
    SetLastError(error);
    return *heap;
}

MemoryHeap& ThreadHeapOfCaller()
{
    if (MemoryHeap* heap = SlotHeap())
        return *heap;
    return AttachCallingThread();
}

void ForwardStrandedRemoteBlocks()
{
    for (MemoryHeap* h = FirstThreadHeap(); h; h = h->nextThreadHeap)
        if (h->thread == 0 && h->HasRemoteBlocks())
            h->FreeRemoteList();
    // A main heap shut down by its thread owns nothing until its thread next takes memory, which it
    // can take only under the shared lock held here.
    if (!ReadShared(mainHeap.initialised) && mainHeap.HasRemoteBlocks())
        mainHeap.FreeRemoteList();
    if (sharedHeap.HasRemoteBlocks())
        sharedHeap.FreeRemoteList();
}

// Hands the ending thread's heap over to the shared heap. The main heap's thread ending before the
// process (it called ExitThread) leaves the main heap to the next thread that allocates.
static void HandOverEndingThread()
{
    DWORD me = GetCurrentThreadId();
    if (ReadShared(mainHeapThread) == me) {
        mainHeap.Shutdown();
        SharedLocked shared;
        __atomic_store_n(&mainHeapThread, 0, __ATOMIC_RELAXED);
        return;
    }
    MemoryHeap* heap = SlotHeap();
    if (!heap)
        return;
    LockHeap(heap->walkLock);
    heap->Shutdown();
    UnlockHeap(heap->walkLock);
    TlsSetValue(heapSlot, nullptr);
    SharedLocked shared;
    heap->thread = 0;
}

static void NTAPI HeapThreadCallback(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_DETACH)
        HandOverEndingThread();
}

}

// The system calls the callbacks between the run time's markers .CRT$XLA and .CRT$XLZ in the order of
// their sections' names; this one comes after the run time's own (thread-local destructors release
// memory through the heap), so that nothing of the thread allocates after its heap is handed over.
extern "C" {
__attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK jovHeapThreadCallback =
    Jov::HeapThreadCallback;
}
