// Growth primitives shared by every Vector<T> of one element size and by the hash containers.
#include "Vector.h"

#include "Panic.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace Jov {

#if !defined(_WIN64)
static_assert(sizeof(Vector<int>) == 12, "a vector is three words: data, count, capacity");
#endif

void* RawVectorAllocStorage(int& n, size_t size)
{
    if (size_t(n) > SIZE_MAX / size)
        PanicOutOfMemory();
    size_t requested = size_t(n) * size;
    size_t provided = requested;
    void* block = AllocMemoryRounded(provided);
    // Only whole elements count: if 120 bytes requested for ten 12-byte elements came back as 140,
    // the surplus of 20 would raise n to 11.
    size_t capacity = size_t(n) + (provided - requested) / size;
    n = capacity > size_t(INT_MAX) ? INT_MAX : int(capacity);
    return block;
}

static void* Grow(const void* data, int count, int& capacity, size_t size)
{
    // Half again, at least one more; the halving is done on the unsigned value.
    unsigned c = unsigned(capacity) + (unsigned(capacity) >> 1);
    // Half of 0 or 1 is 0, so without this step small capacities would never grow; requested sizes
    // run 1, 2, 3, 4, 6.
    if (c < unsigned(capacity) + 1)
        c = unsigned(capacity) + 1;
    // Growth is clamped to INT_MAX first, and panics only when the capacity is already there and
    // not one more slot can be had.
    if (c > unsigned(INT_MAX)) {
        if (capacity == INT_MAX)
            PanicOutOfMemory();
        c = INT_MAX;
    }
    int n = int(c);
    void* block = RawVectorAllocStorage(n, size);
    if (data)
        memcpy(block, data, size_t(count) * size);
    capacity = n;
    return block;
}

void* RawVectorGrow(void* data, int count, int& capacity, size_t size)
{
    void* block = Grow(data, count, capacity, size);
    if (data)
        ReleaseMemory(data);
    return block;
}

// Leaving the old block alive lets GrowAndAdd construct the new element from a reference into it
// before releasing it.
void* RawVectorGrowKeepOld(const void* data, int count, int& capacity, size_t size)
{
    return Grow(data, count, capacity, size);
}

void* RawVectorReallocateKeepOld(const void* data, int count, int& capacity, int n, size_t size)
{
    void* block = nullptr;
    if (n > 0)
        block = RawVectorAllocStorage(n, size);
    else
        n = 0;
    // The caller must keep n >= count. With n = 0 block is null, and the count test then skips the
    // copy.
    if (data && count > 0)
        memcpy(block, data, size_t(count) * size);
    capacity = n;
    return block;
}

void* RawVectorReallocate(void* data, int count, int& capacity, int n, size_t size)
{
    void* block = RawVectorReallocateKeepOld(data, count, capacity, n, size);
    if (data)
        ReleaseMemory(data);
    return block;
}

// Returns the position just past the last copy; n <= 0 writes nothing and returns dst.
void* RepeatFill(void* dst, const void* item, size_t size, int n)
{
    char* p = static_cast<char*>(dst);
    for (int i = 0; i < n; i++, p += size)
        memcpy(p, item, size);
    return p;
}

}
