// QuickSort: the one in-place sort of the system (middle pivot, one random retry after an extreme
// split, a selection pass below 17 elements), instantiated for ints, 8-byte key records and the
// stable forms. Unlike std::stable_sort, the stable forms need no merge buffer: they sort
// (element, starting index) pairs with ties broken by the index, so they cost one int per element.
// The sort calls the C run time's rand() after an extreme split, which advances its sequence.
#pragma once

#include "Vector.h"

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

namespace Jov {

template <class T, class B>
std::true_type MoveableTest(const Moveable<T, B>*);
std::false_type MoveableTest(...);

// True when T may be relocated by a byte copy.
template <class T>
struct IsMoveable : decltype(MoveableTest(static_cast<const T*>(nullptr))) {};

// Exchanges two elements: a byte swap for Moveable and plain types, std::swap otherwise.
template <class T>
inline void SwapElements(T& a, T& b)
{
    if constexpr (std::is_trivially_copyable<T>::value) {
        T t = a;
        a = b;
        b = t;
    }
    else if constexpr (IsMoveable<T>::value) {
        alignas(T) unsigned char t[sizeof(T)];
        memcpy(t, static_cast<void*>(&a), sizeof(T));
        memcpy(static_cast<void*>(&a), static_cast<void*>(&b), sizeof(T));
        memcpy(static_cast<void*>(&b), t, sizeof(T));
    }
    else {
        using std::swap;
        swap(a, b);
    }
}

// The swap of the sorts that carry a parallel int array: the elements, then the ints, each only
// when the two are distinct.
template <class T>
inline void SwapPairElement(T& a, int& ia, T& b, int& ib)
{
    if (&a != &b)
        SwapElements(a, b);
    if (&ia != &ib) {
        int t = ia;
        ia = ib;
        ib = t;
    }
}

// Exchanges two 4-byte values (pixels).
inline void SwapBytes4(void* a, void* b)
{
    dword t;
    memcpy(&t, a, 4);
    memcpy(a, b, 4);
    memcpy(b, &t, 4);
}

// An element seen together with its starting index.
template <class T>
struct SortPair {
    T&  value;
    int index;
};

// The pair ordering: by the element, equal elements by their starting index. It is total, so the
// sorted order of the pairs is the stable order of the elements.
template <class Less>
struct PairLess {
    const Less& less;

    template <class A, class B>
    bool operator()(const SortPair<A>& a, const SortPair<B>& b) const
    {
        if (less(a.value, b.value))
            return true;
        if (less(b.value, a.value))
            return false;
        return a.index < b.index;
    }
};

// An element pointer and an index pointer that move together.
template <class T>
struct PairIterator {
    T*   element;
    int* index;

    SortPair<T>   operator*() const { return SortPair<T>{ *element, *index }; }
    PairIterator  operator+(int k) const { return PairIterator{ element + k, index + k }; }
    PairIterator& operator++() { ++element; ++index; return *this; }
    PairIterator& operator--() { --element; --index; return *this; }
    int  operator-(const PairIterator& b) const { return int(element - b.element); }
    bool operator<(const PairIterator& b) const { return element < b.element; }
    bool operator==(const PairIterator& b) const { return element == b.element; }
    bool operator!=(const PairIterator& b) const { return element != b.element; }
};

// A position in an array of element numbers; position p stands for the pair
// (data[a[p]], a[p]). Only the ints move.
template <class T>
struct IndexIterator {
    const T* data;
    int*     index;

    SortPair<const T> operator*() const { return SortPair<const T>{ data[*index], *index }; }
    IndexIterator  operator+(int k) const { return IndexIterator{ data, index + k }; }
    IndexIterator& operator++() { ++index; return *this; }
    IndexIterator& operator--() { --index; return *this; }
    int  operator-(const IndexIterator& b) const { return int(index - b.index); }
    bool operator<(const IndexIterator& b) const { return index < b.index; }
    bool operator==(const IndexIterator& b) const { return index == b.index; }
    bool operator!=(const IndexIterator& b) const { return index != b.index; }
};

template <class T>
inline void SortSwap(T* a, T* b) { SwapElements(*a, *b); }

template <class T>
inline void SortSwap(PairIterator<T> a, PairIterator<T> b)
{
    SwapPairElement(*a.element, *a.index, *b.element, *b.index);
}

template <class T>
inline void SortSwap(IndexIterator<T> a, IndexIterator<T> b)
{
    if (a.index == b.index)
        return;
    int t = *a.index;
    *a.index = *b.index;
    *b.index = t;
}

namespace SortDetail {

// The pivot is compared as the element it is, wherever swaps carry it. Small plain values are
// held in a local copy (the same value, without following its position); others by position.
template <class I>
struct PositionPivot {
    I at;
    explicit PositionPivot(I p) : at(p) {}
    decltype(auto) Get() const { return *at; }
    void Swapped(I l, I r)
    {
        if (at == l)
            at = r;
        else if (at == r)
            at = l;
    }
};

template <class T>
struct ValuePivot {
    T value;
    explicit ValuePivot(const T* p) : value(*p) {}
    const T& Get() const { return value; }
    void Swapped(const T*, const T*) const {}
};

template <class T>
struct PairValuePivot {
    T   value;
    int index;
    explicit PairValuePivot(PairIterator<T> p) : value(*p.element), index(*p.index) {}
    SortPair<const T> Get() const { return SortPair<const T>{ value, index }; }
    void Swapped(PairIterator<T>, PairIterator<T>) const {}
};

template <class T>
struct IndexPivot {
    const T* data;
    int      index;
    explicit IndexPivot(IndexIterator<T> p) : data(p.data), index(*p.index) {}
    SortPair<const T> Get() const { return SortPair<const T>{ data[index], index }; }
    void Swapped(IndexIterator<T>, IndexIterator<T>) const {}
};

template <class T>
constexpr bool SmallPlain = std::is_trivially_copyable<T>::value && sizeof(T) <= 16;

template <class I>
struct PivotOf {
    using Type = PositionPivot<I>;
};

template <class T>
struct PivotOf<T*> {
    using Type = typename std::conditional<SmallPlain<T>, ValuePivot<T>, PositionPivot<T*>>::type;
};

template <class T>
struct PivotOf<PairIterator<T>> {
    using Type = typename std::conditional<SmallPlain<T>, PairValuePivot<T>,
                                           PositionPivot<PairIterator<T>>>::type;
};

template <class T>
struct PivotOf<IndexIterator<T>> {
    using Type = IndexPivot<T>;
};

// The partition loop over [l, r) (or resumed from a state between two of its steps); returns the
// split point, stop gets where the right scan ended. A pivot held by value is const, so that the
// swaps cannot be taken to change it.
template <class I, class Pivot, class Less>
inline I PartitionScalar(I l, I r, Pivot& pivot, const Less& less, I& stop)
{
    for (;;) {
        --r;
        while (less(pivot.Get(), *r))
            --r;
        while (less(*l, pivot.Get()))
            ++l;
        if (!(l < r))
            break;
        SortSwap(l, r);
        pivot.Swapped(l, r);
        ++l;
    }
    stop = r;
    return l;
}

// One partition pass of [l, r) around the element at pivotAt.
template <class I, class Less>
inline I Partition(I l, I r, I pivotAt, const Less& less, I& stop)
{
    typename PivotOf<I>::Type pivot(pivotAt);
    return PartitionScalar(l, r, pivot, less, stop);
}

// Selection pass for short ranges: the minimum of the rest (of equal minima the leftmost) goes
// to the front. A run at the front that is already in place is skipped without swaps, so sorted
// input costs one scan.
template <class I, class Less>
void SelectionPass(I front, I last, const Less& less)
{
    while (last - front >= 2) {
        I candidate = last + (-1);
        I previous = candidate;       // the candidate before the current one
        I greater = last;             // the greater element met last (leftmost so far)
        for (I p = candidate; p != front;) {
            --p;
            if (!less(*candidate, *p)) {
                previous = candidate;
                candidate = p;
            }
            else
                greater = p;
        }
        if (candidate != front) {
            SortSwap(front, candidate);
            ++front;
            continue;
        }
        if (greater == last)
            return;
        if (greater == front + 1) {
            SortSwap(front + 1, previous);
            front = front + 2;
            continue;
        }
        front = greater;
    }
}

// The same pass for small plain elements, written as selections so that the compiler can scan
// without branches (the same comparisons, candidates and swaps).
template <class T, class Less, typename std::enable_if<SmallPlain<T>, int>::type = 0>
void SelectionPass(T* front, T* last, const Less& less)
{
    while (last - front >= 2) {
        T* candidate = last - 1;
        T  value = *candidate;
        T* previous = candidate;
        T* greater = last;
        for (T* p = candidate; p != front;) {
            --p;
            T x = *p;
            bool take = !less(value, x);
            previous = take ? candidate : previous;
            candidate = take ? p : candidate;
            value = take ? x : value;
            greater = take ? greater : p;
        }
        if (candidate != front) {
            *candidate = *front;
            *front = value;
            ++front;
            continue;
        }
        if (greater == last)
            return;
        if (greater == front + 1) {
            SwapElements(front[1], *previous);
            front += 2;
            continue;
        }
        front = greater;
    }
}

// True when the pivot of I is held by value, which the block partition needs.
template <class I>
constexpr bool ValuePivotOf = !std::is_same<typename PivotOf<I>::Type, PositionPivot<I>>::value;

// Partition for pivots held by value, done in blocks: the positions that stop each scan are
// collected branch-free 64 at a time and paired in scan order, which is exactly the pairing of
// the scalar scans (the k-th stop from the left is swapped with the k-th stop from the right);
// each position is still compared once. The scalar loop then finishes the crossing, so the swaps,
// the split point and the stop are those of Partition. A first stretch is scanned the scalar
// way: when nearly all or nearly none of its positions stop the scans (sorted, reversed, runs),
// the branches are predictable and the scalar loop is faster, so it does all the work.
template <class I, class Less>
I BlockPartition(I l, I r, I pivotAt, const Less& less, I& stop)
{
    enum { Block = 64 };
    const typename PivotOf<I>::Type pivot(pivotAt);
    I probeL = l;
    I probeR = r;
    int swaps = 0;
    while ((l - probeL) + (probeR - r) < Block / 2) {
        --r;
        while (less(pivot.Get(), *r))
            --r;
        while (less(*l, pivot.Get()))
            ++l;
        if (!(l < r)) {
            stop = r;
            return l;
        }
        SortSwap(l, r);
        ++l;
        swaps++;
    }
    int scanned = (l - probeL) + (probeR - r);
    if (swaps * 16 < scanned || swaps * 16 > scanned * 7)
        return PartitionScalar(l, r, pivot, less, stop);

    unsigned char offsetL[Block], offsetR[Block];
    int startL = 0, countL = 0, startR = 0, countR = 0;
    I baseL = l;
    I baseR = r;
    I scanL = l;     // positions below scanL have been looked at from the left
    I scanR = r;     // positions from scanR up have been looked at from the right
    for (;;) {
        int need = (countL == 0) + (countR == 0);
        if (scanR - scanL < need * Block)
            break;
        if (countL == 0) {
            baseL = scanL;
            startL = 0;
            for (int i = 0; i < Block; i++) {
                offsetL[countL] = (unsigned char)i;
                countL += !less(*(baseL + i), pivot.Get());
            }
            scanL = scanL + Block;
        }
        if (countR == 0) {
            baseR = scanR;
            startR = 0;
            for (int i = 0; i < Block; i++) {
                offsetR[countR] = (unsigned char)i;
                countR += !less(pivot.Get(), *(baseR + (-1 - i)));
            }
            scanR = scanR + (-Block);
        }
        int n = countL < countR ? countL : countR;
        for (int k = 0; k < n; k++)
            SortSwap(baseL + offsetL[startL + k], baseR + (-1 - offsetR[startR + k]));
        countL -= n;
        countR -= n;
        startL += n;
        startR += n;
    }
    // Resume the scalar scans at the first stop not yet used on each side.
    l = countL ? baseL + offsetL[startL] : scanL;
    r = countR ? baseR + (-offsetR[startR]) : scanR;
    return PartitionScalar(l, r, pivot, less, stop);
}

template <class I, class Less>
inline I PartitionRange(I l, I r, I pivotAt, const Less& less, I& stop)
{
    if constexpr (ValuePivotOf<I>)
        return BlockPartition(l, r, pivotAt, less, stop);
    else
        return Partition(l, r, pivotAt, less, stop);
}

template <class I, class Less>
void Sort(I first, I last, const Less& less)
{
    for (;;) {
        int n = last - first;
        if (n < 17)
            break;
        I stop = last;
        I l = PartitionRange(first, last, first + n / 2, less, stop);
        int nl = l - first;
        int extreme = n / 512;
        if (nl <= extreme || nl >= 2 * (n / 2) - extreme) {
            // A bad split: partition the big side once more around a random element of it.
            I subFirst = nl <= extreme ? l : first;
            I subLast = nl <= extreme ? last : l;
            unsigned m = unsigned(subLast - subFirst);
            int pick = 1 + int(unsigned(rand()) % (m - 2));
            l = PartitionRange(subFirst, subLast, subFirst + pick, less, stop);
            nl = l - first;
        }
        if (nl < last - stop) {
            Sort(first, l, less);
            first = l;
        }
        else {
            Sort(l, last, less);
            last = l;
        }
    }
    SelectionPass(first, last, less);
}

// The element numbers 0 .. n-1 in order: the starting indexes of the stable sorts.
inline Vector<int> IdentityIndexes(int n)
{
    Vector<int> index;
    index.Resize(n);
    for (int i = 0; i < n; i++)
        index[i] = i;
    return index;
}

}

// Sorts [first, last) in place by less(a, b); I is an element pointer, a PairIterator or an
// IndexIterator.
template <class I, class Less>
inline void QuickSort(I first, I last, const Less& less)
{
    SortDetail::Sort(first, last, less);
}

template <class T>
inline void QuickSort(T* first, T* last)
{
    SortDetail::Sort(first, last, [](const T& a, const T& b) { return a < b; });
}

void QuickSortInts(int* first, int* last);

// The 8-byte record of QuickSortRecords: ordered by key, equal keys by the first byte (unsigned);
// the second byte travels with the record without being compared.
struct IntKeyRecord {
    int  key;
    byte minor;
    byte payload;
};

static_assert(sizeof(IntKeyRecord) == 8, "the key records are 8 bytes");

void QuickSortRecords(IntKeyRecord* first, IntKeyRecord* last);

// Sorts elements and their parallel indexes by the pair ordering over less.
template <class T, class Less>
inline void QuickSortPairs(PairIterator<T> first, PairIterator<T> last, const Less& less)
{
    SortDetail::Sort(first, last, PairLess<Less>{ less });
}

// Sorts an array of element numbers by the pair ordering over less.
template <class T, class Less>
inline void QuickSortIndexes(IndexIterator<T> first, IndexIterator<T> last, const Less& less)
{
    SortDetail::Sort(first, last, PairLess<Less>{ less });
}

// The short-range pass of the pair and index sorts.
template <class I, class Less>
inline void SelectionSortPairs(I first, I last, const Less& less)
{
    SortDetail::SelectionPass(first, last, PairLess<Less>{ less });
}

template <class T, class Less>
void StableSortRange(T* first, T* last, const Less& less)
{
    int n = int(last - first);
    std::unique_ptr<int[]> index(new int[n]);
    for (int i = 0; i < n; i++)
        index[i] = i;
    QuickSortPairs(PairIterator<T>{ first, index.get() }, PairIterator<T>{ last, index.get() + n }, less);
}

template <class T, class Less>
void StableSort(Vector<T>& v, const Less& less)
{
    if (v.GetCount() > 0)
        StableSortRange(v.Begin(), v.End(), less);
}

template <class T>
void StableSort(Vector<T>& v)
{
    StableSort(v, [](const T& a, const T& b) { return a < b; });
}

// The element numbers 0 .. n-1 in stable sorted order of v; v itself is not changed.
template <class T, class Less>
Vector<int> StableOrderIndexes(const Vector<T>& v, const Less& less)
{
    Vector<int> result = SortDetail::IdentityIndexes(v.GetCount());
    if (result.GetCount() > 0)
        QuickSortIndexes(IndexIterator<T>{ v.Begin(), result.Begin() },
                         IndexIterator<T>{ v.Begin(), result.End() }, less);
    return result;
}

template <class T>
Vector<int> StableOrderIndexes(const Vector<T>& v)
{
    return StableOrderIndexes(v, [](const T& a, const T& b) { return a < b; });
}

// The sum of the ints of v, from 0, with 32-bit wrap-around.
int Sum(const Vector<int>& v);

}
