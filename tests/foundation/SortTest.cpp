/*
 * Checks the in-place sorts, the stable sorts and a few swap and sum helpers. Results are compared
 * with the standard library's sorts, with exact comparison and swap counts, and record by record
 * with slower sorts that must make the same moves. Two random sources are kept apart: a seeded
 * mt19937 builds the data, while rand() belongs to the sort under test, which draws from it on
 * lopsided splits. Tests that compare two sorts therefore call srand with the same value before
 * each, and the next rand() afterwards shows whether both drew equally often.
 */
#include "foundation/Sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

using namespace Jov;

namespace {

enum Shape { Random, Sorted, Reversed, FewDistinct, AllEqual, OrganPipe };

std::vector<int> MakeInts(Shape shape, int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> v(n);
    for (int i = 0; i < n; i++) {
        switch (shape) {
        // The conversion to int brings in negative values as well.
        case Random:      v[i] = int(rng()); break;
        case Sorted:      v[i] = i * 3; break;
        case Reversed:    v[i] = (n - i) * 3; break;
        case FewDistinct: v[i] = int(rng() % 4) - 2; break;
        case AllEqual:    v[i] = 5; break;
        // Rises and then falls: n = 6 gives 0, 1, 2, 3, 2, 1.
        case OrganPipe:   v[i] = i < n / 2 ? i : n - i; break;
        }
    }
    return v;
}

// An element whose comparisons and swaps are counted.
struct Counted {
    static int compares;
    static int swaps;
    int v;
    Counted(int x = 0) : v(x) {}
    Counted(const Counted& b) : v(b.v) {}
    Counted& operator=(const Counted& b) { v = b.v; return *this; }
    bool operator<(const Counted& b) const { compares++; return v < b.v; }
    // Found by argument-dependent lookup when the sort calls swap unqualified. It exchanges the
    // values directly, so a swap is counted once, whatever copying the sort does elsewhere.
    friend void swap(Counted& a, Counted& b) { swaps++; std::swap(a.v, b.v); }
};
int Counted::compares = 0;
int Counted::swaps = 0;

// order holds the row's original position and is left out of the comparisons, so it reveals how
// rows with equal keys were moved.
struct KeyedRow {
    int key;
    int order;
};

}

TEST(QuickSortInts, SortsEveryShapeAndSize)
{
    const Shape shapes[] = { Random, Sorted, Reversed, FewDistinct, AllEqual, OrganPipe };
    // The sizes crowd around two thresholds: ranges below 17 get the selection pass alone, and at
    // 512 the allowance for a lopsided split, n / 512, rises from 0 to 1.
    const int sizes[] = { 0, 1, 2, 3, 15, 16, 17, 18, 100, 511, 512, 513, 1000, 5000 };
    for (Shape shape : shapes)
        for (int n : sizes) {
            std::vector<int> v = MakeInts(shape, n, unsigned(n));
            std::vector<int> expected = v;
            std::sort(expected.begin(), expected.end());
            QuickSortInts(v.data(), v.data() + n);
            EXPECT_EQ(v, expected) << "shape " << shape << " n " << n;
        }
}

TEST(QuickSort, ComparisonsAndSwapsOfShortAndSortedRanges)
{
    struct Case { std::vector<int> values; int compares; int swaps; };
    const Case cases[] = {
        { {},                         0,  0 },   // never calls the ordering
        { { 4 },                      0,  0 },
        { { 2, 1 },                   1,  1 },   // the selection pass
        { { 1, 2 },                   1,  0 },
        // sorted ranges up to 16 are recognised in one scan without a swap
        { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }, 15, 0 },
        { { 0, 1, 1, 1, 2, 2, 3, 3, 4, 5, 5, 5, 5, 6, 7, 9 },       15, 0 },
        // 17 is partitioned first: two scans of 9 meet at the middle, then passes over 8 and 9
        { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 }, 9 + 9 + 7 + 8, 0 },
    };
    for (const Case& c : cases) {
        std::vector<Counted> v;
        for (int x : c.values)
            v.push_back(Counted{ x });
        // Reset after the elements are built, so that the counts cover the sort alone.
        Counted::compares = Counted::swaps = 0;
        QuickSort(v.data(), v.data() + v.size(), std::less<Counted>());
        EXPECT_EQ(Counted::compares, c.compares) << c.values.size() << " elements";
        EXPECT_EQ(Counted::swaps, c.swaps) << c.values.size() << " elements";
        for (size_t i = 1; i < v.size(); i++)
            EXPECT_LE(v[i - 1].v, v[i].v);
    }
}

TEST(QuickSort, ExtremeSplitDrawsOneRandomNumber)
{
    // The first two numbers after srand(7) serve as a gauge: a sort that draws once leaves second
    // as the next number, and one that draws nothing leaves first.
    srand(7);
    int first = rand();
    int second = rand();

    // The middle element is the unique maximum: the first split leaves one element alone.
    std::vector<int> extreme = { 5, 3, 9, 1, 7, 2, 8, 4, 100, 6, 0, 11, 10, 12, 15, 14, 13 };
    // The pivot is 100 at index 8. The split puts 16 elements on the left and one on the right,
    // which reaches the limit 2 * (17 / 2) - 17 / 512 = 16, so a random pivot is drawn once. Every
    // part left after that is shorter than 17 and draws no more.
    srand(7);
    QuickSortInts(extreme.data(), extreme.data() + extreme.size());
    EXPECT_EQ(rand(), second);
    EXPECT_TRUE(std::is_sorted(extreme.begin(), extreme.end()));

    // A sorted range splits 8 to 9 around its middle, so no random pivot is needed.
    std::vector<int> balanced = MakeInts(Sorted, 17, 0);
    srand(7);
    QuickSortInts(balanced.data(), balanced.data() + balanced.size());
    EXPECT_EQ(rand(), first);
}

TEST(QuickSortRecords, OrdersByKeyThenUnsignedFirstByteAndCarriesSecond)
{
    // 0x80 must sort after 0x7F although it would be negative as a signed byte. The third value
    // takes no part in the order and identifies the record.
    std::vector<IntKeyRecord> v = {
        { 2, 0x80, 1 }, { -1, 0x00, 2 }, { 2, 0x7F, 3 }, { 0, 0xFF, 4 }, { 2, 0x00, 5 }, { -1, 0x10, 6 },
    };
    QuickSortRecords(v.data(), v.data() + v.size());
    const int expected[][3] = {
        { -1, 0x00, 2 }, { -1, 0x10, 6 }, { 0, 0xFF, 4 }, { 2, 0x00, 5 }, { 2, 0x7F, 3 }, { 2, 0x80, 1 },
    };
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(v[i].key, expected[i][0]) << i;
        EXPECT_EQ(v[i].minor, expected[i][1]) << i;
        EXPECT_EQ(v[i].payload, expected[i][2]) << i;
    }
}

TEST(QuickSortRecords, RandomRecordsKeepEveryRecordAndSortByKeyAndFirstByte)
{
    const unsigned seed = 4242;
    printf("QuickSortRecords random seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 50; round++) {
        int n = int(rng() % 3000);
        std::vector<IntKeyRecord> v(n);
        // The second field takes 0x00, 0x40, 0x80 or 0xC0, half of them above 0x7F, so a signed
        // comparison would show up here too.
        for (IntKeyRecord& r : v)
            r = IntKeyRecord{ int(rng() % 16) - 8, byte(rng() % 4 * 0x40), byte(rng()) };
        auto triple = [](const IntKeyRecord& r) { return std::make_tuple(r.key, r.minor, r.payload); };
        std::vector<std::tuple<int, int, int>> before, after;
        for (const IntKeyRecord& r : v)
            before.push_back(triple(r));
        QuickSortRecords(v.data(), v.data() + n);
        for (int i = 0; i < n; i++) {
            after.push_back(triple(v[i]));
            if (i > 0) {
                ASSERT_TRUE(v[i - 1].key < v[i].key || (v[i - 1].key == v[i].key && v[i - 1].minor <= v[i].minor));
            }
        }
        // Sorting both lists of triples compares the contents regardless of order: a lost, doubled
        // or mixed-up record fails, while the order of ties stays free.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(before, after) << "round " << round;
    }
}

namespace {

// A record that takes the general paths of the sort (not plain, so the pivot is followed by
// position and elements are swapped one by one): the reference for the fast int and record paths.
struct GeneralRecord {
    IntKeyRecord r;
    // The copy operations are written out by hand because that makes the type not trivially
    // copyable, which is what keeps it off the fast paths.
    GeneralRecord(const IntKeyRecord& x) : r(x) {}
    GeneralRecord(const GeneralRecord& b) : r(b.r) {}
    GeneralRecord& operator=(const GeneralRecord& b) { r = b.r; return *this; }
    bool operator<(const GeneralRecord& b) const
    {
        return r.key < b.r.key || (r.key == b.r.key && r.minor < b.r.minor);
    }
};

}

TEST(QuickSortRecords, FastPathsMoveEveryRecordAsTheGeneralSortDoes)
{
    const unsigned seed = 777;
    printf("QuickSortRecords exactness seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 400; round++) {
        int n = int(rng() % (round < 300 ? 200 : 6000));
        int keys = 1 + int(rng() % 20);
        std::vector<IntKeyRecord> fast(n);
        for (int i = 0; i < n; i++) {
            int key = int(rng() % unsigned(keys));
            if (round % 4 == 1)
                key = i < n / 2 ? i : n - i;                // organ pipe
            // Indexes 50, 147, 244 and so on get a key far above the rest; where one of them
            // becomes the pivot, nearly everything falls on one side.
            if (round % 4 == 2 && i % 97 == 50)
                key = 1000000;                              // outliers that make extreme splits
            // The last field tags the record with its index modulo 256. It is not compared, so
            // records that tie still show which of them went where.
            fast[i] = IntKeyRecord{ key, byte(rng() % 2), byte(i) };
        }
        std::vector<GeneralRecord> general(fast.begin(), fast.end());

        unsigned randomSeed = rng();
        srand(randomSeed);
        QuickSortRecords(fast.data(), fast.data() + n);
        int nextFast = rand();
        srand(randomSeed);
        QuickSort(general.data(), general.data() + n, std::less<GeneralRecord>());
        int nextGeneral = rand();

        // Equal next numbers mean that both sorts drew equally often, that is, met the same
        // lopsided splits.
        EXPECT_EQ(nextFast, nextGeneral) << "round " << round;
        for (int i = 0; i < n; i++) {
            ASSERT_EQ(fast[i].key, general[i].r.key) << "round " << round << " at " << i;
            ASSERT_EQ(fast[i].minor, general[i].r.minor) << "round " << round << " at " << i;
            ASSERT_EQ(fast[i].payload, general[i].r.payload) << "round " << round << " at " << i;
        }
    }
}

TEST(StableSort, FastPathsDrawTheSameRandomNumbersAsTheGeneralSort)
{
    struct GeneralRow {
        KeyedRow r;
        GeneralRow(const KeyedRow& x) : r(x) {}
        GeneralRow(const GeneralRow& b) : r(b.r) {}
        GeneralRow& operator=(const GeneralRow& b) { r = b.r; return *this; }
    };
    const unsigned seed = 2024;
    printf("StableSort exactness seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 100; round++) {
        int n = int(rng() % 5000);
        Vector<KeyedRow> fast;
        Vector<GeneralRow> general;
        for (int i = 0; i < n; i++) {
            // Odd rounds are organ pipes; even rounds use nine keys, so that ties are plentiful.
            KeyedRow r = { round % 2 ? (i < n / 2 ? i : n - i) : int(rng() % 9), i };
            if (round % 3 == 0 && i % 61 == 30)
                r.key = 1000000;
            fast.Add(r);
            general.Add(GeneralRow(r));
        }
        unsigned randomSeed = rng();
        srand(randomSeed);
        StableSort(fast, [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; });
        int nextFast = rand();
        srand(randomSeed);
        StableSort(general, [](const GeneralRow& a, const GeneralRow& b) { return a.r.key < b.r.key; });
        // rand() is called here after the second sort, so it is the general sort's next number.
        EXPECT_EQ(nextFast, rand()) << "round " << round;
        for (int i = 0; i < n; i++)
            ASSERT_EQ(fast[i].order, general[i].r.order) << "round " << round << " at " << i;
    }
}

TEST(QuickSort, RandomRangesMatchStdSort)
{
    const unsigned seed = 1107;
    printf("QuickSort random seed %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 300; round++) {
        int n = int(rng() % (round < 200 ? 40 : 20000));
        // A range of 1 makes all values equal; larger ones thin the duplicates out.
        int range = 1 + int(rng() % 1000);
        std::vector<int> v(n);
        for (int& x : v)
            x = int(rng() % unsigned(range));
        std::vector<int> expected = v;
        std::sort(expected.begin(), expected.end());
        QuickSort(v.data(), v.data() + n);
        ASSERT_EQ(v, expected) << "round " << round;
    }
}

TEST(StableSort, KeepsTheOrderOfEqualElements)
{
    const unsigned seed = 31337;
    printf("StableSort random seed %u\n", seed);
    std::mt19937 rng(seed);
    auto byKey = [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; };
    for (int n : { 0, 1, 2, 16, 17, 100, 3000 }) {
        Vector<KeyedRow> v;
        std::vector<KeyedRow> expected;
        for (int i = 0; i < n; i++) {
            KeyedRow r = { int(rng() % 5), i };
            v.Add(r);
            expected.push_back(r);
        }
        // The standard sort is stable as well, so there is exactly one right answer and order can
        // be compared directly.
        std::stable_sort(expected.begin(), expected.end(), byKey);
        StableSort(v, byKey);
        for (int i = 0; i < n; i++) {
            ASSERT_EQ(v[i].key, expected[i].key) << n << " " << i;
            ASSERT_EQ(v[i].order, expected[i].order) << n << " " << i;
        }
    }
}

TEST(StableSort, SortsRangeOfNonTrivialElements)
{
    Vector<Vector<int>> v;
    for (int size : { 3, 1, 2, 1, 0, 3 }) {
        Vector<int>& inner = v.AddNew();
        // Each inner vector is filled with its own 1-based position in v, so the first element
        // still tells equal sizes apart after sorting. The empty one, fifth in line, has no mark
        // and reads as 0.
        for (int i = 0; i < size; i++)
            inner.Add(int(v.GetCount()));
    }
    StableSort(v, [](const Vector<int>& a, const Vector<int>& b) { return a.GetCount() < b.GetCount(); });
    std::vector<std::pair<int, int>> got;
    for (const Vector<int>& inner : v)
        got.push_back({ inner.GetCount(), inner.IsEmpty() ? 0 : inner[0] });
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{ { 0, 0 }, { 1, 2 }, { 1, 4 }, { 2, 3 }, { 3, 1 }, { 3, 6 } }));
}

TEST(StableOrderIndexes, GivesStableOrderWithoutMovingElements)
{
    Vector<int> v;
    for (int x : { 3, 1, 3, 2 })
        v.Add(x);
    // The result lists source indexes in sorted order: the 1 is at index 1, the 2 at 3, and the
    // two 3s at 0 and 2 keep their order.
    Vector<int> order = StableOrderIndexes(v);
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{ 1, 3, 0, 2 }));
    EXPECT_EQ(std::vector<int>(v.begin(), v.end()), (std::vector<int>{ 3, 1, 3, 2 }));

    Vector<Counted> none;
    Counted::compares = 0;
    Vector<int> empty = StableOrderIndexes(none);
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(Counted::compares, 0);

    const unsigned seed = 99;
    printf("StableOrderIndexes random seed %u\n", seed);
    std::mt19937 rng(seed);
    Vector<int> big;
    for (int i = 0; i < 5000; i++)
        big.Add(int(rng() % 7));
    Vector<int> bigOrder = StableOrderIndexes(big);
    std::vector<int> expected(5000);
    for (int i = 0; i < 5000; i++)
        expected[i] = i;
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return big[a] < big[b]; });
    EXPECT_EQ(std::vector<int>(bigOrder.begin(), bigOrder.end()), expected);
}

TEST(StableSort, ThrowingOrderLeavesACompletePermutation)
{
    Vector<int> v;
    // 37 and 200 have no common factor, so this yields each of 0 to 199 exactly once.
    for (int i = 0; i < 200; i++)
        v.Add((i * 37) % 200);
    int calls = 0;
    auto order = [&](int a, int b) {
        // Throws in the middle of the sort. Should the sort need fewer than 500 comparisons, the
        // expected exception would be missing and the test would fail.
        if (++calls == 500)
            throw 1;
        return a < b;
    };
    EXPECT_ANY_THROW(StableSort(v, order));
    // The order after the exception is left open. Sorting a copy shows that each value is still
    // there once, so no element was held outside the vector when the exception passed.
    std::vector<int> values(v.begin(), v.end());
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 200; i++)
        ASSERT_EQ(values[i], i);
}

TEST(SortHelpers, SwapsAndSum)
{
    int a = 1, b = 2, ia = 10, ib = 20;
    SwapPairElement(a, ia, b, ib);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(ia, 20);
    EXPECT_EQ(ib, 10);
    // Swapping an element with itself must leave both halves unchanged.
    SwapPairElement(a, ia, a, ia);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(ia, 20);

    dword p = 0x11223344, q = 0xAABBCCDD;
    SwapBytes4(&p, &q);
    EXPECT_EQ(p, 0xAABBCCDDu);
    EXPECT_EQ(q, 0x11223344u);

    Vector<int> v;
    EXPECT_EQ(Sum(v), 0);
    v.Add(INT_MAX);
    v.Add(1);
    // The sum wraps around: INT_MAX + 1 becomes INT_MIN, and taking 5 more away wraps back to
    // INT_MAX - 4.
    EXPECT_EQ(Sum(v), INT_MIN);
    v.Add(-5);
    EXPECT_EQ(Sum(v), INT_MAX - 4);
}

namespace {

// The in-place sort written out plainly, step by step, as a reference for the optimised one: the
// pivot is followed by position through the swaps, and the short-range pass keeps its two
// shortcuts. Results are compared on records whose second byte is never compared, so any
// difference in the sequence of swaps shows.
template <class T, class Less>
void ReferencePartition(T* lo, T* hi, T* pivot, Less less, T*& l, T*& r)
{
    // On return, nothing before l is greater than the pivot and nothing from l on is less; r
    // equals l or l - 1. The scans have no bounds checks: the pivot itself stops the first ones,
    // and elements already swapped stop the later ones. The pivot must therefore lie inside the
    // range.
    l = lo;
    r = hi;
    for (;;) {
        --r;
        // The comparison is strict, so elements equal to the pivot stop both scans and are
        // swapped. That is why a range of equal values splits near its middle.
        while (less(*pivot, *r))
            --r;
        while (less(*l, *pivot))
            ++l;
        if (!(l < r))
            return;
        std::swap(*l, *r);
        // pivot is a position, so when the swap moves the pivot's value the pointer has to follow
        // it, or the next scans would compare with another element.
        if (pivot == l)
            pivot = r;
        else if (pivot == r)
            pivot = l;
        ++l;
    }
}

template <class T, class Less>
void ReferenceSelection(T* first, T* last, Less less)
{
    // Everything before front is in its final place. Each pass walks from the end down to front
    // looking for the smallest element, and uses what it saw on the way to advance front by more
    // than one where it can.
    int front = 0;
    int n = int(last - first);
    while (n - front >= 2) {
        int candidate = n - 1;
        int before = candidate;          // the candidate replaced by the last one taken
        int lastGreater = -1;
        bool frontAfterGreater = false;  // the step that took front came right after a greater one
        bool previousWasGreater = false;
        for (int p = n - 2; p >= front; p--) {
            // On a tie the earlier element becomes the candidate, so a range of equal values
            // counts as sorted.
            if (!less(first[candidate], first[p])) {
                before = candidate;
                candidate = p;
                frontAfterGreater = previousWasGreater;
                previousWasGreater = false;
            }
            else {
                lastGreater = p;
                previousWasGreater = true;
            }
        }
        if (candidate != front) {
            std::swap(first[front], first[candidate]);
            front++;
        }
        else if (lastGreater < 0)
            return;
        else if (frontAfterGreater) {
            // The front element is the smallest, and the candidate it replaced is the smallest of
            // the rest, so two places are settled at once. With 1, 3, 2 the 2 is the candidate, 3
            // is greater and 1 takes over; swapping 3 and 2 finishes the range.
            std::swap(first[front + 1], first[before]);
            front += 2;
        }
        else
            front = lastGreater;
    }
}

template <class T, class Less>
void ReferenceSort(T* first, T* last, Less less)
{
    for (;;) {
        int n = int(last - first);
        if (n < 17)
            break;
        T* l;
        T* r;
        ReferencePartition(first, last, first + n / 2, less, l, r);
        int nl = int(l - first);
        // A split is lopsided when the left part has at most n / 512 elements, or at least 2 * (n
        // / 2) - n / 512. For n = 1024 that means up to 2 or from 1022 on.
        if (nl <= n / 512 || nl >= 2 * (n / 2) - n / 512) {
            T* subFirst = nl <= n / 512 ? l : first;
            T* subLast = nl <= n / 512 ? last : l;
            unsigned m = unsigned(subLast - subFirst);
            // Picks a position strictly inside the larger part, never its first or last element.
            // With n at least 17 that part has at least 16 elements, so m - 2 cannot be zero.
            T* pivot = subFirst + 1 + unsigned(rand()) % (m - 2);
            ReferencePartition(subFirst, subLast, pivot, less, l, r);
            // Counted from first again, so the small piece split off before is joined to the
            // neighbouring new part and sorted with it.
            nl = int(l - first);
        }
        // Recursion takes the part that is not the longer one and the loop goes on with the other,
        // which keeps the depth logarithmic. The choice also fixes which part draws from rand()
        // first, so changing it would break the comparison with the fast sort.
        if (nl < last - r) {
            ReferenceSort(first, l, less);
            first = l;
        }
        else {
            ReferenceSort(l, last, less);
            last = l;
        }
    }
    ReferenceSelection(first, last, less);
}

}

TEST(QuickSortRecords, MovesEveryRecordAsTheStepByStepAlgorithm)
{
    const unsigned seed = 1071;
    printf("QuickSortRecords reference seed %u\n", seed);
    std::mt19937 rng(seed);
    // Must state the same order as QuickSortRecords uses; the payload is left out so that it can
    // expose differing swaps.
    auto less = [](const IntKeyRecord& a, const IntKeyRecord& b) {
        return a.key < b.key || (a.key == b.key && a.minor < b.minor);
    };
    for (int round = 0; round < 600; round++) {
        int n = int(rng() % (round < 400 ? 40 : 8000));
        int keys = 1 + int(rng() % (round % 3 == 0 ? 4 : 50));
        std::vector<IntKeyRecord> fast(n);
        for (int i = 0; i < n; i++) {
            int key = int(rng() % unsigned(keys));
            // Rounds divisible by 5 match no case and keep the random key.
            switch (round % 5) {
            case 1: key = i < n / 2 ? i : n - i; break;        // organ pipe
            case 2: if (i % 97 == 50) key = 1000000; break;     // outliers: extreme splits
            // Gives 0, 0, 0, 1, 1, 1 and so on; the reversed case below gives 3, 2, 2, 1, 1, 0 for
            // n = 6.
            case 3: key = i / 3; break;                         // sorted runs of equal keys
            case 4: key = (n - i) / 2; break;                   // reversed with pairs
            }
            fast[i] = IntKeyRecord{ key, byte(rng() % 2), byte(i) };
        }
        std::vector<IntKeyRecord> reference = fast;
        unsigned randomSeed = rng();
        srand(randomSeed);
        QuickSortRecords(fast.data(), fast.data() + n);
        int nextFast = rand();
        srand(randomSeed);
        ReferenceSort(reference.data(), reference.data() + n, less);
        // A differing number of draws is reported without stopping the test, so the record
        // comparison below can still show where the two sorts part.
        EXPECT_EQ(nextFast, rand()) << "round " << round;
        for (int i = 0; i < n; i++) {
            ASSERT_EQ(fast[i].key, reference[i].key) << "round " << round << " at " << i;
            ASSERT_EQ(fast[i].minor, reference[i].minor) << "round " << round << " at " << i;
            ASSERT_EQ(fast[i].payload, reference[i].payload) << "round " << round << " at " << i;
        }
    }
}

