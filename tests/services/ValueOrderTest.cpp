/*
 * Tests the ordering of Values and the sorts built on it. CompareValues gives a signed result, the
 * order objects turn that into a Less test, and the sorts take an order object as their argument.
 * Ties are the main concern: many Values of different types compare equal, so the sorts must keep
 * such elements in their original order. The large test checks this against std::stable_sort on
 * generated data, and the last test covers the generator of identifier texts.
 */
#include "services/ValueOrder.h"

#include "services/Date.h"
#include "services/Language.h"
#include "services/ValueSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace Jov;

namespace {

const int EN_US = 178867;
const int CS_CZ = 117882;

// Only the sign of a comparison is promised to the table below, so results are reduced to -1, 0 or
// 1 before being compared.
int Sign(int x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

struct CompareCase {
    const char* what;
    Value       a;
    Value       b;
    int         sign;
};

std::vector<CompareCase> CompareCases()
{
    Date day(2024, 3, 10);
    // Null comes before every other value here, and empty text, void and the double -1e308 all
    // count as Null. Numbers compare by value across types, dates with times by moment, and texts
    // by collation with digit runs read as numbers, so "a9" precedes "a10". A number against a
    // text goes by type instead: int and double come before texts, but bool comes after.
    return {
        { "Null int before -5", Value(Null), Value(-5), -1 },
        { "-5 after Null", Value(-5), Value(), 1 },
        { "empty text is Null", Value(""), Value(0), -1 },
        { "Nulls of different types", Value(Null), Value(String()), 0 },
        { "void and double Null", Value(), Value(-1e308), 0 },
        { "true equals 1", Value(true), Value(1), 0 },
        { "false below 1", Value(false), Value(1), -1 },
        { "int below double", Value(2), Value(2.5), -1 },
        { "int64 equals double", Value(int64(3)), Value(3.0), 0 },
        { "int64 above int", Value(int64(1) << 40), Value(7), 1 },
        { "NaN against a number", Value(std::nan("")), Value(1.0), 0 },
        { "int before text", Value(1000), Value("a"), -1 },
        { "text before date", Value("zzz"), Value(day), -1 },
        { "double before text", Value(1e300), Value("0"), -1 },
        { "dates", Value(Date(2024, 3, 9)), Value(day), -1 },
        { "date equals midnight", Value(day), Value(Time(2024, 3, 10)), 0 },
        { "date before noon", Value(day), Value(Time(2024, 3, 10, 12)), -1 },
        { "times", Value(Time(2024, 3, 10, 12, 0, 1)), Value(Time(2024, 3, 10, 12)), 1 },
        { "String and WString", Value("abc"), Value(WString(L"abd")), -1 },
        { "equal texts across types", Value(WString(L"abc")), Value("abc"), 0 },
        { "digit runs by value", Value("a9"), Value("a10"), -1 },
        { "bool after text by type", Value(true), Value("x"), 1 },
    };
}

}

TEST(CompareValues, OrdersNullsNumbersDatesAndTextsAcrossTypes)
{
    for (const CompareCase& c : CompareCases()) {
        EXPECT_EQ(Sign(CompareValues(c.a, c.b, EN_US)), c.sign) << c.what;
        // Swapping the arguments must flip the sign, which catches a rule that handles a type on
        // one side only; ties stay 0.
        EXPECT_EQ(Sign(CompareValues(c.b, c.a, EN_US)), -c.sign) << c.what << " (reversed)";
    }
}

TEST(CompareValues, DescendingNegates)
{
    // Descending order reverses the place of Null as well, so it comes after 5.
    EXPECT_EQ(CompareValuesDescending(Value(), Value(5)), 1);
    EXPECT_EQ(Sign(CompareValuesDescending(Value(1), Value(2), EN_US)), 1);
    EXPECT_EQ(CompareValuesDescending(Value(2), Value(2.0)), 0);
}

TEST(CompareValues, TextsUseTheCollationOfTheLanguage)
{
    // Czech sorts "ch" as a letter after "h".
    EXPECT_LT(CompareValues(Value("chata"), Value("hora"), EN_US), 0);
    EXPECT_GT(CompareValues(Value("chata"), Value("hora"), CS_CZ), 0);
    // The order object keeps the language it was built with, so the same two texts change places
    // between the two objects.
    EXPECT_TRUE(StdValueOrder(CS_CZ).Less(Value("hora"), Value("chata")));
    EXPECT_FALSE(StdValueOrder(EN_US).Less(Value("hora"), Value("chata")));
}

TEST(ValueOrders, FunctionOrdersUseTheSignOfTheFunction)
{
    FnValueOrder byCompare(CompareValues);
    EXPECT_TRUE(byCompare.Less(Value(1), Value(2)));
    // Less must be false for equal values; were it true both ways, a sort could not rely on it.
    EXPECT_FALSE(byCompare.Less(Value(2), Value(2)));
    FnValueOrder descending(CompareValuesDescending);
    EXPECT_TRUE(descending.Less(Value(2), Value(1)));
}

TEST(ValueOrders, PairOrderComparesKeysThenValues)
{
    StdValuePairOrder order(EN_US);
    // The arguments are key, value, key, value. With equal keys the values decide, and "b" is not
    // below "a"; further down, key 1 against 2 settles the matter before "z" and "a" are looked
    // at.
    EXPECT_FALSE(order.Less(Value(1), Value("b"), Value(1), Value("a")));
    EXPECT_TRUE(order.Less(Value(1), Value("a"), Value(1), Value("b")));
    EXPECT_FALSE(order.Less(Value(1), Value("a"), Value(1), Value("a")));
    EXPECT_TRUE(order.Less(Value(1), Value("z"), Value(2), Value("a")));
    FnValuePairOrder byValue([](const Value&, const Value& v1, const Value&, const Value& v2) {
        return CompareValues(v1, v2);
    });
    // The function sees only the values, 1 and 2, so the larger key 9 doesn't matter.
    EXPECT_TRUE(byValue.Less(Value(9), Value(1), Value(0), Value(2)));
}

TEST(ValueSort, OrderIndexesBreakTiesByPosition)
{
    // The result lists source positions in sorted order. For 3, 1, 3, 2 the 1 is at position 1 and
    // the 2 at position 3, then the equal 3s follow as 0 and 2.
    struct { std::vector<int> values; std::vector<int> order; } cases[] = {
        { { 2, 1, 2 }, { 1, 0, 2 } },
        { { 3, 1, 3, 2 }, { 1, 3, 0, 2 } },
        { { 5 }, { 0 } },
    };
    StdValueOrder order(EN_US);
    for (auto& c : cases) {
        Vector<Value> v;
        for (int x : c.values)
            v.Add(Value(x));
        Vector<int> result = StableOrderIndexes(v, order);
        ASSERT_EQ(result.GetCount(), int(c.order.size()));
        for (int i = 0; i < result.GetCount(); i++)
            EXPECT_EQ(result[i], c.order[i]) << i;
    }
}

TEST(ValueSort, EmptyInputNeverCallsTheOrder)
{
    // A static can be counted from a lambda without a capture. It keeps its value if the test is
    // run again in the same process, hence the separate reset.
    static int calls;
    calls = 0;
    FnValueOrder counting([](const Value& a, const Value& b) { calls++; return CompareValues(a, b); });
    Vector<Value> empty;
    EXPECT_EQ(StableOrderIndexes(empty, counting).GetCount(), 0);
    StableSort(empty, counting);
    Vector<Value> one;
    one.Add(Value(1));
    StableSort(one, counting);
    EXPECT_EQ(calls, 0);
}

// Values that compare equal but differ in type (1, 1.0, int64 1; "ab" and L"ab"; the Nulls of
// several types) show whether a sort kept the order of equal keys: the result must match
// std::stable_sort exactly. Numbers and texts are sorted in separate runs: across them the order
// goes by type number, which puts int64 after texts and int before them, and is not transitive.
static Value MakeSortValue(std::mt19937& rng, int key, bool texts)
{
    // Two of the eight outcomes are Null, one void and one typed, so about a quarter of the data
    // ties regardless of key.
    switch (rng() % 8) {
    case 0: return Value();
    case 1: return texts ? Value(String()) : Value(Null);
    default: break;
    }
    // The low part of the key picks the first letter, so key 1 gives "ba" and key 26 gives "ab":
    // text order is not key order, and keys 676 apart give the same text. The test allows for this
    // by sorting the finished values, not the keys.
    String text = String(1, 'a' + key % 26) + String(1, 'a' + key / 26 % 26);
    if (texts)
        return rng() % 2 ? Value(text) : Value(WString(text.ToWide()));
    switch (rng() % 3) {
    case 0:  return Value(key);
    case 1:  return Value(double(key));
    default: return Value(int64(key));
    }
}

TEST(ValueSort, StableSortsKeepEqualKeysInOrderWhateverTheInput)
{
    // A fixed seed makes each run use the same data, so a failure can be repeated.
    const unsigned seed = 20261212;
    printf("ValueSort seed %u\n", seed);
    std::mt19937 rng(seed);
    StdValueOrder order(EN_US);
    auto less = [&](const Value& a, const Value& b) { return order.Less(a, b); };
    // Equality alone would accept 1 in place of 1.0 and hide a broken tie, so the type must match
    // too.
    auto same = [](const Value& a, const Value& b) {
        return a.TypeNumber() == b.TypeNumber() && a == b;
    };
    const int sizes[] = { 2, 16, 17, 40, 200, 1000, 5000 };
    for (int texts = 0; texts < 2; texts++)
        for (int n : sizes)
            for (int shape = 0; shape < 4; shape++) {
                std::vector<Value> data;
                for (int i = 0; i < n; i++) {
                    // For n = 40, shape 1 gives 0 seven times, then 1 seven times, and so on,
                    // while shape 2 starts 13, 13, 12, 12, 12 and falls to 0.
                    int key = shape == 0 ? int(rng() % 5)            // few distinct keys
                            : shape == 1 ? i / 7                     // sorted runs of equal keys
                            : shape == 2 ? (n - i) / 3               // reversed runs
                            : int(rng() % (n + 1));                  // mostly distinct
                    data.push_back(MakeSortValue(rng, key, texts));
                }
                std::vector<int> positions(n);
                for (int i = 0; i < n; i++)
                    positions[i] = i;
                // Sorting positions by the values they point to, with ties left in place, gives
                // the reference for both results.
                std::stable_sort(positions.begin(), positions.end(),
                                 [&](int a, int b) { return less(data[a], data[b]); });
                std::vector<Value> expected;
                for (int p : positions)
                    expected.push_back(data[p]);
                Vector<Value> v;
                for (const Value& x : data)
                    v.Add(x);
                // The indexes must be taken before StableSort rearranges v, since they refer to
                // the original positions and are checked against data.
                Vector<int> indexes = StableOrderIndexes(v, order);
                StableSort(v, order);
                for (int i = 0; i < n; i++) {
                    ASSERT_TRUE(same(v[i], expected[i])) << "n " << n << " shape " << shape << " at " << i;
                    ASSERT_TRUE(same(data[indexes[i]], expected[i])) << "n " << n << " shape " << shape << " at " << i;
                }
            }
}

TEST(ValueSort, QuickSortIndexesSortsTheIndexArrayOnly)
{
    Vector<Value> v;
    for (int x : { 4, 2, 4, 1 })
        v.Add(Value(x));
    int index[] = { 3, 2, 1, 0 };     // any starting arrangement: ties go by element number
    // The iterators pair the fixed elements with a movable index array, and the second marks the
    // end, one past the last index.
    QuickSortIndexes(IndexIterator<Value>{ v.Begin(), index }, IndexIterator<Value>{ v.Begin(), index + 4 },
                     StdValueOrder(EN_US));
    EXPECT_EQ(index[0], 3);
    EXPECT_EQ(index[1], 1);
    // Elements 0 and 2 are both 4. Index 2 stood before 0 at the start, yet 0 comes first because
    // ties ignore the starting arrangement.
    EXPECT_EQ(index[2], 0);
    EXPECT_EQ(index[3], 2);
    EXPECT_EQ(v[0].ToInt(), 4);
}

TEST(UuidValueGen, EachCallGivesANew32DigitHexText)
{
    ValueGen& gen = UuidValueGenInstance();
    // Both calls must return the same object, so callers share one generator.
    EXPECT_EQ(&gen, &UuidValueGenInstance());
    Value a = gen.Generate();
    Value b = gen.Generate();
    EXPECT_EQ(a.TypeNumber(), STRING_VALUE);
    // The text is the undashed form in upper case, so a dash or a lower-case letter fails the loop
    // below.
    String text = a.ToString();
    ASSERT_EQ(text.GetLength(), 32);
    for (int i = 0; i < 32; i++)
        EXPECT_TRUE((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'A' && text[i] <= 'F')) << text.Begin();
    EXPECT_NE(a, b);
}
