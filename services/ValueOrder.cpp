// The standard comparison of Values, the order objects, the value generators and the Value
// instances of the stable sorts.
#include "ValueOrder.h"

#include "ValueSort.h"
#include "services/Date.h"
#include "services/LanguageProfile.h"
#include "services/Random.h"
#include "services/Translate.h"

#include <typeinfo>

namespace Jov {

namespace {

// Ranks Values of mixed types with a three-way comparison and builds the order objects and sorts
// on it. Standard orders end in CompareWithCollation, function-based ones in the caller's
// function. Sorts pass through SortByOrder, which takes a direct path for the exact standard order
// and otherwise works through the given order object. Original indexes travel with the values to
// break ties, which makes the results stable. Apart from this, a generator produces random
// hexadecimal texts.
bool IsIntLike(dword t)    { return t == INT_VALUE || t == BOOL_VALUE; }
bool IsNumber(dword t)     { return IsIntLike(t) || t == INT64_VALUE || t == DOUBLE_VALUE; }
bool IsDateOrTime(dword t) { return t == DATE_VALUE || t == TIME_VALUE; }
bool IsText(dword t)       { return t == STRING_VALUE || t == WSTRING_VALUE; }

template <class T>
int Sign3(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// CompareValues with the text comparison given, or looked up in the language's profile when null.
int CompareWithCollation(const Value& a, const Value& b, int language, CollateFn collate)
{
    dword ta = a.TypeNumber();
    dword tb = b.TypeNumber();
    // Two ints need no Null test: the int Null is the smallest int, so it comes first and equals
    // another Null, as the Null rule says.
    if (ta == INT_VALUE && tb == INT_VALUE)
        return Sign3(a.ToInt(), b.ToInt());
    bool an = a.IsNull();
    bool bn = b.IsNull();
    // Null comes before any other value and equals any other Null, whatever the types. This must
    // precede the conversions, which would turn a Null into an ordinary-looking number or text.
    if (an || bn)
        return an && bn ? 0 : an ? -1 : 1;
    // A bool counts as 0 or 1 here, so true equals the int 1.
    if (IsIntLike(ta) && IsIntLike(tb))
        return Sign3(a.ToInt(), b.ToInt());
    if (IsNumber(ta) && IsNumber(tb))
        return Sign3(a.ToDouble(), b.ToDouble());   // a NaN is neither less nor greater: 0
    if (ta == DATE_VALUE && tb == DATE_VALUE)
        return Sign3(a.ToDate(), b.ToDate());
    if (IsDateOrTime(ta) && IsDateOrTime(tb))
        return Sign3(a.ToTime(), b.ToTime());
    if (IsText(ta) && IsText(tb)) {
        // Both sides are widened so that narrow and wide texts can be collated together.
        WString wa = a.ToWString();
        WString wb = b.ToWString();
        if (!collate)
            collate = GetLanguageProfile(language).collate;
        return collate(wa.Begin(), wa.GetLength(), wb.Begin(), wb.GetLength());
    }
    // Unrelated types are ranked by type number alone, whatever they contain. Two arrays that are
    // not Null therefore give 0, and a sort keeps them in their original order.
    return Sign3(ta, tb);
}

// IndexedOrderLess for the standard order, with one three-way comparison instead of up to two
// calls of Less (the same result: CompareValues is antisymmetric) and the collation looked up once.
struct StdIndexedLess {
    int       language;
    CollateFn collate;

    template <class A, class B>
    bool operator()(const SortPair<A>& a, const SortPair<B>& b) const
    {
        int q = CompareWithCollation(a.value, b.value, language, collate);
        // Equal values fall back to their original positions, so index 2 goes before index 5. No
        // two entries tie, and the sort algorithm need not be stable itself.
        return q ? q < 0 : a.index < b.index;
    }
};

const StdValueOrder* AsStdOrder(const ValueOrder& order)
{
    // Tests for the exact class, because a derived order could override Less and the direct path
    // would bypass it.
    return typeid(order) == typeid(StdValueOrder) ? static_cast<const StdValueOrder*>(&order) : nullptr;
}

template <class I>
void SortByOrder(I first, I last, const ValueOrder& order)
{
    if (const StdValueOrder* std = AsStdOrder(order)) {
        // Language 0 stands for the current language, which is resolved once so that the whole
        // sort uses the same one.
        int language = std->GetLanguage() ? std->GetLanguage() : CurrentLanguage();
        SortDetail::Sort(first, last, StdIndexedLess{ language, GetLanguageProfile(language).collate });
        return;
    }
    SortDetail::Sort(first, last, IndexedOrderLess{ order });
}

}

int CompareValues(const Value& a, const Value& b, int language)
{
    return CompareWithCollation(a, b, language, nullptr);
}

int CompareValues(const Value& a, const Value& b)
{
    return CompareValues(a, b, CurrentLanguage());
}

// The negation also reverses the Null rule, so Nulls come last.
int CompareValuesDescending(const Value& a, const Value& b, int language)
{
    return -CompareValues(a, b, language);
}

int CompareValuesDescending(const Value& a, const Value& b)
{
    return -CompareValues(a, b);
}

bool StdValueOrder::Less(const Value& a, const Value& b) const
{
    return CompareValues(a, b, language_) < 0;
}

bool FnValueOrder::Less(const Value& a, const Value& b) const
{
    // Only a negative result means that a goes first; zero leaves the two tied.
    return fn_(a, b) < 0;
}

bool StdValuePairOrder::Less(const Value& key1, const Value& value1, const Value& key2, const Value& value2) const
{
    int q = CompareValues(key1, key2, language_);
    if (q != 0)
        return q < 0;
    return CompareValues(value1, value2, language_) < 0;
}

bool FnValuePairOrder::Less(const Value& key1, const Value& value1, const Value& key2, const Value& value2) const
{
    return fn_(key1, value1, key2, value2) < 0;
}

Value UuidValueGenClass::Generate()
{
    static const char hex[] = "0123456789ABCDEF";
    char text[32];
    for (int i = 0; i < 4; i++) {
        unsigned w = Random32();
        // Takes the digits from the highest four bits down: k = 0 shifts by 28 and k = 7 by 0, so
        // 0x1234ABCD is written as 1234ABCD.
        for (int k = 0; k < 8; k++)
            text[i * 8 + k] = hex[(w >> (28 - 4 * k)) & 15];
    }
    // Four words of 8 digits fill the buffer with no room for a terminator, so the length is
    // passed.
    return Value(String(text, 32));
}

ValueGen& UuidValueGenInstance()
{
    static UuidValueGenClass instance;
    return instance;
}

void QuickSortValueIndexes(IndexIterator<Value> first, IndexIterator<Value> last, const ValueOrder& order)
{
    SortByOrder(first, last, order);
}

Vector<int> StableOrderValueIndexes(const Vector<Value>& v, const ValueOrder& order)
{
    // The values stay in place and only the indexes are sorted: 30, 10, 20 in ascending order
    // gives 1, 2, 0.
    Vector<int> result = SortDetail::IdentityIndexes(v.GetCount());
    if (result.GetCount() > 0)
        QuickSortValueIndexes(IndexIterator<Value>{ v.Begin(), result.Begin() },
                              IndexIterator<Value>{ v.Begin(), result.End() }, order);
    return result;
}

void StableSortValues(Vector<Value>& v, const ValueOrder& order)
{
    if (v.GetCount() == 0)
        return;
    // Here the values themselves move, and each takes its original index along for the tie-break.
    // The indexes are discarded afterwards.
    Vector<int> index = SortDetail::IdentityIndexes(v.GetCount());
    SortByOrder(PairIterator<Value>{ v.Begin(), index.Begin() }, PairIterator<Value>{ v.End(), index.End() }, order);
}

}
