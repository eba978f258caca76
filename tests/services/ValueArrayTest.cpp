/*
 * Pins down how ValueArray shares, changes, compares and stores its elements. Copies and Values
 * made from an array point at the same rep until one of them is changed, which the tests see by
 * comparing GetData pointers. A default array is null, while an array emptied by Clear or SetCount
 * is not, and that difference shows only once the array is turned into a Value. The storage tests
 * write to a StringStream, compare the exact bytes, and feed good and damaged bytes back through
 * the same Serialize method.
 */
#include "services/ValueArray.h"

#include "services/ErrorValue.h"
#include "services/MemStream.h"
#include "services/ValueMap.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

ValueArray ArrayOf(std::initializer_list<Value> values)
{
    ValueArray a;
    for (const Value& v : values)
        a.Add(v);
    return a;
}

// Serialize both stores and loads, depending on the stream, so it is called here on a by-value
// copy rather than on the caller's array.
String StoreArray(ValueArray a)
{
    StringStream out;
    a.Serialize(out);
    EXPECT_TRUE(out.IsOK());
    return out.GetText();
}

}

TEST(ValueArray, DefaultIsNullAndEqualToVoidAsValue)
{
    ValueArray a;
    Value v = a;
    EXPECT_EQ(v.TypeNumber(), VALUEARRAY_VALUE);
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v, Value());
    // The null array hashes to 0 as a Value, to agree with the void Value it equals;
    // ValueArray::Hash on an empty array gives a different, nonzero number.
    EXPECT_EQ(v.Hash(), 0u);
}

TEST(ValueArray, EmptiedPrivateArrayIsNotNullButEqualsEmptyArray)
{
    ValueArray cleared = ArrayOf({ 1, 2 });
    cleared.Clear();
    ValueArray counted = ArrayOf({ 1 });
    counted.SetCount(0);
    ValueArray clearedDefault;
    clearedDefault.Clear();
    for (const ValueArray* a : { &cleared, &counted, &clearedDefault }) {
        EXPECT_EQ(a->GetCount(), 0);
        EXPECT_FALSE(a->ToValue().IsNull());
        // Through Value, an emptied array differs from void because it is not null, yet the direct
        // comparison below looks at the elements and finds both arrays empty.
        EXPECT_NE(a->ToValue(), Value());
        EXPECT_TRUE(*a == ValueArray());
    }
    EXPECT_TRUE(ValueArray().ToValue().IsNull());
}

TEST(ValueArray, ChangingACopyLeavesTheSourceUnchanged)
{
    ValueArray a = ArrayOf({ 1, "a" });
    ValueArray b = a;
    EXPECT_EQ(a.GetData(), b.GetData());
    // Only the first change has to separate b from a. The steps give { 1, a, 3 }, then { 10, a, 3
    // }, then { 10, 3 }.
    b.Add(3);
    b.Set(0, 10);
    b.Remove(1);
    EXPECT_EQ(a.ToText(), "{ 1, a }");
    EXPECT_EQ(b.ToText(), "{ 10, 3 }");
    ValueArray c = a;
    c.Clear();
    EXPECT_EQ(a.GetCount(), 2);
}

TEST(ValueArray, ValueCopySharesTheRep)
{
    ValueArray a = ArrayOf({ 1 });
    Value v = a;
    EXPECT_EQ(v.GetRep(), a.GetData());
    ValueArray back(v);
    EXPECT_EQ(back.GetData(), a.GetData());
    back.Add(2);
    EXPECT_EQ(ValueArray(v).GetCount(), 1);
}

TEST(ValueArray, SetPastTheEndFillsWithVoid)
{
    ValueArray a;
    a.Set(5, "x");
    ASSERT_EQ(a.GetCount(), 6);
    for (int i = 0; i < 5; i++)
        EXPECT_TRUE(IsVoidValue(a[i])) << i;
    EXPECT_EQ(a[5], Value("x"));
}

TEST(ValueArray, OwnElementSurvivesGrowthInAddSetAndInsert)
{
    ValueArray a = ArrayOf({ "first text value", 2 });
    // The argument comes from the array being changed, so its value must outlast any move of the
    // storage. Forty additions and the jump to index 200 make growth during the call likely.
    for (int i = 0; i < 40; i++)
        a.Add(a[0]);
    EXPECT_EQ(a.GetCount(), 42);
    EXPECT_EQ(a[41], Value("first text value"));
    a.Set(200, a[0]);
    EXPECT_EQ(a[200], Value("first text value"));
    a.Set(1, a[1]);
    EXPECT_EQ(a[1], Value(2));
    // The source element, 2 at index 1, is itself shifted up by the insertion, so its value must
    // be taken before the elements move.
    a.Insert(0, a[1]);
    EXPECT_EQ(a[0], Value(2));
    EXPECT_EQ(a[1], Value("first text value"));
}

TEST(ValueArray, InsertRemoveAndSetCount)
{
    ValueArray a = ArrayOf({ 1, 3 });
    a.Insert(1, 2);
    EXPECT_EQ(a.ToText(), "{ 1, 2, 3 }");
    a.Remove(0);
    EXPECT_EQ(a.ToText(), "{ 2, 3 }");
    a.SetCount(4);
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_TRUE(IsVoidValue(a[3]));
    a.SetCount(1);
    EXPECT_EQ(a.ToText(), "{ 2 }");
}

TEST(ValueArray, VectorConstructorsCopyOrTakeTheElements)
{
    Vector<Value> v;
    v.Add(1);
    v.Add("b");
    ValueArray copied(v, 0);
    EXPECT_EQ(v.GetCount(), 2);
    EXPECT_GE(copied.Get().GetCapacity(), 2);
    // The cast to an rvalue selects the constructor that takes over the vector. It has to come
    // after the copy above, since v is left moved-from.
    ValueArray taken(static_cast<Vector<Value>&&>(v));
    EXPECT_TRUE(v.IsMovedFrom());
    EXPECT_TRUE(copied == taken);
    EXPECT_EQ(taken.ToText(), "{ 1, b }");
}

struct TextCase { const char* name; ValueArray a; const char* text; };

TEST(ValueArray, TextForms)
{
    // The separator and the padding inside the braces are printed even when there is nothing
    // between them, so an empty array has two spaces and a trailing void element leaves two before
    // the brace.
    const TextCase cases[] = {
        { "empty",  ValueArray(),                          "{  }" },
        { "mixed",  ArrayOf({ 1, "a" }),                   "{ 1, a }" },
        { "nested", ArrayOf({ ArrayOf({ 1 }), Value() }),  "{ { 1 },  }" },
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.a.ToText(), c.text) << c.name;
        EXPECT_EQ(c.a.ToValue().ToText(), c.text) << c.name;
    }
}

TEST(ValueArray, EqualArraysAreEqualAndHashAlike)
{
    ValueArray a = ArrayOf({ 1, "x", 2.5 });
    ValueArray b = ArrayOf({ 1.0, WString(L"x"), 2.5 });
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.ToValue(), b.ToValue());
    // Equal arrays must hash alike or hashed lookups would miss them, so 1 and 1.0, and narrow and
    // wide "x", have to contribute the same hash.
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == ArrayOf({ 1, "x" }));
    EXPECT_FALSE(a == ArrayOf({ 1, "y", 2.5 }));
    EXPECT_NE(a.ToValue(), Value(1));
}

TEST(ValueArray, NullAndVoidElementsHashAlike)
{
    // No element term appears here: an element's hash is mixed in last by ^, so Null, void and
    // error elements must each hash to 0.
    unsigned expected = (1u ^ 0xE2F62FF2u) * 17;
    EXPECT_EQ(ArrayOf({ Value(Null) }).Hash(), expected);
    EXPECT_EQ(ArrayOf({ Value() }).Hash(), expected);
    EXPECT_EQ(ArrayOf({ MakeErrorValue("e") }).Hash(), expected);
    EXPECT_EQ(ValueArray().Hash(), 0xE2F62FF2u);
}

TEST(ValueArray, FromValueTakesArraysAndMapValuesOnly)
{
    ValueMap m;
    m.Add("k", 7);
    ValueArray fromMap(m.ToValue());
    // The map's values array is shared, not copied, and the keys are dropped.
    EXPECT_EQ(fromMap.GetData(), m.GetValues().GetData());
    for (const Value& v : { Value(), Value(Null), Value(5), Value("text"), MakeErrorValue("e") })
        EXPECT_EQ(ValueArray(v).GetData(), ValueArray().GetData()) << v.TypeNumber();
}

TEST(ValueArray, StoresCountPlusOneThenElements)
{
    // The first byte is the count plus one, so 3 means two elements. Each int takes a type byte 2
    // and four little-endian bytes, 1 + 2 * 5 = 11 in all. The length is passed explicitly because
    // the bytes contain zeros.
    EXPECT_EQ(StoreArray(ArrayOf({ 1, 2 })), String("\x03\x02\x01\x00\x00\x00\x02\x02\x00\x00\x00", 11));
    EXPECT_EQ(StoreArray(ValueArray()), String("\x01", 1));
    StringStream out;
    Value v = ArrayOf({ 1 });
    v.Serialize(out);
    // Stored as a Value, the array's own bytes follow a type byte.
    EXPECT_EQ(out.GetText(), String("\x0A\x02\x02\x01\x00\x00\x00", 7));
}

TEST(ValueArray, LoadsBackAsPrivateArrayAndAsValue)
{
    ValueArray a = ArrayOf({ 1, "two", ArrayOf({ 3.0 }), Value() });
    StringStream in(StoreArray(a));
    in.SetLoading();
    // The old element 9 must be replaced, not kept in front of the loaded ones.
    ValueArray loaded = ArrayOf({ 9 });
    loaded.Serialize(in);
    EXPECT_TRUE(in.IsOK());
    EXPECT_TRUE(loaded == a);
    EXPECT_EQ(loaded.GetData()->GetRefCount(), 1);

    StringStream out;
    Value v = a;
    v.Serialize(out);
    StringStream in2(out.GetText());
    in2.SetLoading();
    Value back;
    back.Serialize(in2);
    EXPECT_TRUE(in2.IsOK());
    EXPECT_EQ(back.TypeNumber(), VALUEARRAY_VALUE);
    EXPECT_EQ(back, v);
}

TEST(ValueArray, StoredZeroCountOrTruncatedDataIsALoadError)
{
    const String bad[] = {
        String("\x00", 1),                        // count -1
        String("\x03\x02\x01\x00\x00\x00", 6),    // second element missing
        String("\x05\x02", 2),                    // count beyond the data
    };
    for (const String& bytes : bad) {
        StringStream in(bytes);
        in.SetLoading();
        ValueArray a = ArrayOf({ 1 });
        a.Serialize(in);
        EXPECT_TRUE(in.IsError()) << bytes.GetLength();
        // Neither the old element nor those read before the error remain, as in the second case,
        // where the first element is complete.
        EXPECT_EQ(a.GetCount(), 0);
    }
}
