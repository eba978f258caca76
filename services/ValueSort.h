// The stable sorts of Values under a ValueOrder: the sort orders (value, starting index) pairs with
// ties broken by the index (IndexedOrderLess), so equal values keep their order without the merge
// buffer that std::stable_sort needs. The overloads below take any ValueOrder subclass.
#pragma once

#include "foundation/Sort.h"
#include "services/ValueOrder.h"

#include <type_traits>

namespace Jov {

// A value comes first when the order puts it first, second when the order puts the other first,
// and otherwise by its position before sorting.
struct IndexedOrderLess {
    const ValueOrder& order;

    template <class A, class B>
    bool operator()(const SortPair<A>& a, const SortPair<B>& b) const
    {
        if (order.Less(a.value, b.value))
            return true;
        if (order.Less(b.value, a.value))
            return false;
        return a.index < b.index;
    }
};

// Sorts an array of element numbers into the Value array by IndexedOrderLess.
void        QuickSortValueIndexes(IndexIterator<Value> first, IndexIterator<Value> last, const ValueOrder& order);
// The element numbers of v in stable sorted order; v is not changed.
Vector<int> StableOrderValueIndexes(const Vector<Value>& v, const ValueOrder& order);
void        StableSortValues(Vector<Value>& v, const ValueOrder& order);

template <class O>
using IfValueOrder = typename std::enable_if<std::is_base_of<ValueOrder, O>::value, int>::type;

template <class O, IfValueOrder<O> = 0>
void QuickSortIndexes(IndexIterator<Value> first, IndexIterator<Value> last, const O& order)
{
    QuickSortValueIndexes(first, last, order);
}

template <class O, IfValueOrder<O> = 0>
Vector<int> StableOrderIndexes(const Vector<Value>& v, const O& order)
{
    return StableOrderValueIndexes(v, order);
}

template <class O, IfValueOrder<O> = 0>
void StableSort(Vector<Value>& v, const O& order)
{
    StableSortValues(v, order);
}

}
