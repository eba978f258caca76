// The int and key-record instances of QuickSort, and Sum.
#include "Sort.h"

namespace Jov {

void QuickSortInts(int* first, int* last)
{
    SortDetail::Sort(first, last, [](int a, int b) { return a < b; });
}

// Key and first byte as one 64-bit number: the signed key above the unsigned byte.
static inline int64 RecordOrder(const IntKeyRecord& r)
{
    return int64(r.key) * 256 + r.minor;
}

void QuickSortRecords(IntKeyRecord* first, IntKeyRecord* last)
{
    SortDetail::Sort(first, last, [](const IntKeyRecord& a, const IntKeyRecord& b) {
        return RecordOrder(a) < RecordOrder(b);
    });
}

int Sum(const Vector<int>& v)
{
    unsigned sum = 0;
    for (int x : v)
        sum += unsigned(x);
    return int(sum);
}

}
