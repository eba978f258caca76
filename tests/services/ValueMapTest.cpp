/*
 * Exercises ValueMap as an ordered list of key and value pairs with hashed lookup. The keys live
 * in the map's own rep and the values in a ValueArray, so the two parts are shared and copied
 * separately, and there may be more values than keys but not fewer. Keys that compare equal find
 * each other whatever their types. The helpers build the stored form by hand as keys, hashes and
 * values, so the loading tests can combine sections whose counts disagree.
 */
#include "services/ValueMap.h"

#include "services/ErrorValue.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

String StoreMap(ValueMap m)
{
    StringStream out;
    m.Serialize(out);
    EXPECT_TRUE(out.IsOK());
    return out.GetText();
}

// The entry added before loading shows whether old contents are replaced. The stream's state goes
// out through ok, because the map alone can't tell a failed load from an empty one.
ValueMap LoadMap(const String& bytes, bool& ok)
{
    StringStream in(bytes);
    in.SetLoading();
    ValueMap m;
    m.Add("old", 1);
    m.Serialize(in);
    ok = in.IsOK();
    return m;
}

// The stored forms of the keys 1 .. n (ints), their hashes and the values 2 .. n + 1 (ints).
String StoredInts(int first, int n)
{
    StringStream out;
    // The count is written as a single byte, plus one, so n has to stay small.
    out.PutByte(n + 1);
    for (int i = 0; i < n; i++) {
        // Each int is a type byte 2 followed by its four bytes, lowest first.
        out.PutByte(2);
        out.Put32LE(first + i);
    }
    return out.GetText();
}

String StoredKeys(int n)   { return StoredInts(1, n); }
String StoredValues(int n) { return StoredInts(2, n); }

String StoredHashes(int n)
{
    StringStream out;
    out.PutByte(1);
    out.PutByte(n + 1);
    // The hashes belong to the keys 1 to n that StoredKeys writes, in the same order, and are
    // stored with the top bit cleared.
    for (int i = 0; i < n; i++)
        out.Put32LE(int(Value(i + 1).Hash() & 0x7FFFFFFF));
    return out.GetText();
}

}

TEST(ValueMap, DefaultIsNullAndClearReturnsToIt)
{
    ValueMap m;
    EXPECT_TRUE(m.ToValue().IsNull());
    EXPECT_EQ(m.ToValue(), Value());
    m.Add(1, 2);
    EXPECT_FALSE(m.ToValue().IsNull());
    m.Clear();
    // Unlike ValueArray, whose Clear leaves a non-null empty array, a cleared map goes back to the
    // shared null rep.
    EXPECT_TRUE(m.ToValue().IsNull());
    EXPECT_EQ(m.GetData(), ValueMap().GetData());
}

TEST(ValueMap, LookupFindsEqualKeysOfOtherTypes)
{
    ValueMap m;
    m.Add(1.0, "one");
    m.Add(int64(2), "two");
    m.Add("three", 3);
    m.Add(Value(), "void key");
    // The key was added as 1.0; int 1 and true reach it because they equal it and hash the same.
    EXPECT_EQ(m[1], Value("one"));
    EXPECT_EQ(m[true], Value("one"));
    EXPECT_EQ(m[2], Value("two"));
    EXPECT_EQ(m[2.0], Value("two"));
    EXPECT_EQ(m[WString(L"three")], Value(3));
    EXPECT_EQ(m[Value(Null)], Value("void key"));
    EXPECT_EQ(m.Find(Value("three")), 2);
}

TEST(ValueMap, MissingKeyGivesNullErrorWithEmptyMessage)
{
    ValueMap m;
    m.Add("a", 1);
    for (const ValueMap& map : { m, ValueMap() }) {
        Value v = map["b"];
        // A missing key gives a Value that is both an error and null, so testing only for null
        // can't tell it from a stored Null.
        EXPECT_TRUE(v.IsError());
        EXPECT_TRUE(v.IsNull());
        EXPECT_EQ(ErrorValueText(v), "");
        EXPECT_EQ(v.ToText(), "<error: ''>");
    }
}

TEST(ValueMap, RepeatedKeyKeepsBothEntriesAndLookupReturnsFirst)
{
    ValueMap m;
    m.Add("k", 1);
    m.Add("x", 0);
    m.Add("k", 2);
    EXPECT_EQ(m.GetCount(), 3);
    EXPECT_EQ(m["k"], Value(1));
    // This leaves (x, 0), (k, 2), so the lookup must move on to the second "k".
    m.Remove(0);
    EXPECT_EQ(m["k"], Value(2));
    // The renamed entry stands before the older "k", and the lookup now returns 0: position
    // decides, not the order in which keys were set.
    m.SetKey(0, "k");
    EXPECT_EQ(m["k"], Value(0));
    EXPECT_EQ(m.ToText(), "{ (k, 0), (k, 2) }");
}

TEST(ValueMap, InternedIdKeyIsItsText)
{
    ValueMap m;
    m.Add(InternedId("color"), 5);
    EXPECT_EQ(m["color"], Value(5));
    EXPECT_EQ(m.GetKey(0).TypeNumber(), STRING_VALUE);
}

TEST(ValueMap, ChangingACopyLeavesTheSourceUnchanged)
{
    ValueMap a;
    a.Add("k", 1);
    a.Add("j", 2);
    ValueMap b = a;
    b.SetValueAt(0, 10);
    EXPECT_EQ(a["k"], Value(1));
    EXPECT_EQ(b["k"], Value(10));
    ValueMap c = a;
    // Starting from (k, 1), (j, 2), the steps give (k, 1), (z, 2), then (z, 2), then (z, 2), (n,
    // 3), while a keeps its pairs.
    c.SetKey(1, "z");
    c.Remove(0);
    c.Add("n", 3);
    EXPECT_EQ(a.ToText(), "{ (k, 1), (j, 2) }");
    EXPECT_EQ(c.ToText(), "{ (z, 2), (n, 3) }");
}

TEST(ValueMap, UnsharingCopiesKeysButSharesValuesUntilTheyChange)
{
    ValueMap a;
    a.Add("k", 1);
    ValueMap b = a;
    // Changing a key separates only the map rep; the values array stays common to both maps until
    // SetValueAt changes a value.
    b.SetKey(0, "j");
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(a.GetValues().GetData(), b.GetValues().GetData());
    b.SetValueAt(0, 2);
    EXPECT_NE(a.GetValues().GetData(), b.GetValues().GetData());
    EXPECT_EQ(a["k"], Value(1));
}

TEST(ValueMap, SetValueAtPastTheKeysThenAddKeepsValuesWithTheirKeys)
{
    ValueMap m;
    m.Add("a", 1);
    m.SetValueAt(3, "spare");
    EXPECT_EQ(m.GetValues().GetCount(), 4);
    // The values already reach index 3, so "b", as key number 1, must put its 2 at index 1.
    // Appending it at index 4 would leave "b" paired with the filler there.
    m.Add("b", 2);
    EXPECT_EQ(m["b"], Value(2));
    EXPECT_EQ(m["a"], Value(1));
}

TEST(ValueMap, FromArrayValueKeysAreIndexes)
{
    ValueArray a;
    a.Add("x");
    a.Add("y");
    a.Add("z");
    ValueMap m(a.ToValue());
    ASSERT_EQ(m.GetCount(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(m.GetKey(i), Value(i));
        EXPECT_EQ(m[i], a[i]);
    }
    // Only the index keys 0 to 2 are made new; the values are the source array itself, still
    // shared.
    EXPECT_EQ(m.GetValues().GetData(), a.GetData());
    for (const Value& v : { Value(), Value(7), MakeErrorValue("e") })
        EXPECT_EQ(ValueMap(v).GetData(), ValueMap().GetData());
    EXPECT_EQ(ValueMap(m.ToValue()).GetData(), m.GetData());
}

TEST(ValueMap, ConstructorsFromKeysAndValuesPadMissingValues)
{
    HashIndex<Value> keys;
    keys.Add(Value("a"));
    keys.Add(Value("b"));
    Vector<Value> values;
    values.Add(1);
    // The value list is one shorter than the key list, so "b" is given a void value. Building this
    // map first matters, because the next constructor takes over both containers.
    ValueMap copied(keys, values, 0);
    EXPECT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(copied["a"], Value(1));
    EXPECT_TRUE(IsVoidValue(copied["b"]));
    ValueMap taken(static_cast<HashIndex<Value>&&>(keys), static_cast<Vector<Value>&&>(values));
    EXPECT_TRUE(values.IsMovedFrom());
    EXPECT_TRUE(taken == copied);
    EXPECT_TRUE(IsVoidValue(taken["b"]));
}

TEST(ValueMap, EqualityTextAndHash)
{
    ValueMap a, b;
    a.Add(1, 2);
    b.Add(1.0, 2.0);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.ToValue(), b.ToValue());
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_EQ(a.ToText(), "{ (1, 2) }");
    EXPECT_EQ(ValueMap().ToText(), "{  }");
    ValueMap c;
    c.Add(1, 3);
    EXPECT_FALSE(a == c);
    ValueMap d;
    d.Add(2, 2);
    EXPECT_FALSE(a == d);
    EXPECT_NE(a.ToValue(), ValueArray(a.ToValue()).ToValue());
    unsigned values = ((1u ^ 0xE2F62FF2u) * 17) ^ Value(2).Hash();
    // Keys and values are each hashed as a one-element list; the keys' hash is then multiplied by
    // 17 and the values' hash mixed in.
    EXPECT_EQ(a.Hash(), (((1u ^ 0xE2F62FF2u) * 17) ^ Value(1).Hash()) * 17 ^ values);
}

TEST(ValueMap, StoresKeysHashesThenValues)
{
    ValueMap m;
    m.Add(1, 2);
    EXPECT_EQ(StoreMap(m), StoredKeys(1) + StoredHashes(1) + StoredValues(1));
    // These four bytes are what the helpers give for n = 0: one for the keys, two for the hashes
    // and one for the values.
    EXPECT_EQ(StoreMap(ValueMap()), String("\x01\x01\x01\x01", 4));
}

TEST(ValueMap, LoadsBackAsValueWithWorkingLookups)
{
    ValueMap m;
    m.Add("k", 1);
    m.Add(2.5, "x");
    m.Add("k", 3);
    // With three keys, this puts a filler at index 3 and a spare value at index 4, and all five
    // values must survive storing.
    m.SetValueAt(4, "spare");
    Value v = m;
    StringStream out;
    v.Serialize(out);
    StringStream in(out.GetText());
    in.SetLoading();
    Value back;
    back.Serialize(in);
    ASSERT_TRUE(in.IsOK());
    EXPECT_EQ(back.TypeNumber(), VALUEMAP_VALUE);
    EXPECT_EQ(back, v);
    ValueMap loaded(back);
    EXPECT_EQ(loaded["k"], Value(1));
    EXPECT_EQ(loaded[2.5], Value("x"));
    EXPECT_EQ(loaded.GetValues().GetCount(), 5);
}

TEST(ValueMap, InconsistentCountsFailTheStreamAndLeaveTheMapEmpty)
{
    struct BadCase { const char* name; String bytes; };
    // Each case breaks one agreement: values must be at least as many as keys, and hashes exactly
    // as many. The last case simply ends before the values.
    const BadCase cases[] = {
        { "fewer values than keys", StoredKeys(2) + StoredHashes(2) + StoredValues(1) },
        { "more hashes than keys",  StoredKeys(1) + StoredHashes(2) + StoredValues(2) },
        { "fewer hashes than keys", StoredKeys(2) + StoredHashes(1) + StoredValues(2) },
        { "key count -1",           String("\x00", 1) + StoredHashes(0) + StoredValues(0) },
        { "values missing",         StoredKeys(2) + StoredHashes(2) },
    };
    for (const BadCase& c : cases) {
        bool ok = true;
        ValueMap m = LoadMap(c.bytes, ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(m.GetCount(), 0) << c.name;
        EXPECT_EQ(m.GetValues().GetCount(), 0) << c.name;
        // Lookup must still work on the emptied map and report a missing key.
        EXPECT_TRUE(m["k1"].IsError()) << c.name;
    }
}

TEST(ValueMap, LoadAcceptsMoreValuesThanKeys)
{
    bool ok = false;
    // The stored values are 2, 3 and 4. Key 1 takes the first, and the other two are kept as
    // spares.
    ValueMap m = LoadMap(StoredKeys(1) + StoredHashes(1) + StoredValues(3), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m[1], Value(2));
    EXPECT_EQ(m.GetValues().GetCount(), 3);
}
