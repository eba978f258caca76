/*
 * Checks a vector that owns separately allocated elements: their addresses survive growth and
 * moves, and each is destroyed once. Counting elements make leaks and needless copies visible, and
 * the fixture compares constructions with destructions after each of its tests. The remaining
 * tests stand outside the fixture, covering constructors that throw and a helper for integer
 * pairs. Copying comes in two kinds, a transfer that empties the source and a deep copy that
 * leaves it intact, and the tests keep them apart.
 */
#include "foundation/OwningVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Jov;

namespace {

// Counts constructions and destructions so that leaks, double deletes and needless
// creations show.
struct Item {
    static int made;
    static int destroyed;
    int key;

    Item() : key(0) { made++; }
    explicit Item(int k) : key(k) { made++; }
    Item(const Item& b) : key(b.key) { made++; }
    // Virtual because the vector deletes a DerivedItem through an Item pointer.
    virtual ~Item() { destroyed++; }
};
int Item::made = 0;
int Item::destroyed = 0;

// The string member gives the derived part something of its own to release, and the separate
// counter shows that its destructor ran, which Item::destroyed alone could not.
struct DerivedItem : Item {
    static int derivedDestroyed;
    std::string text = "derived";
    ~DerivedItem() override { derivedDestroyed++; }
};
int DerivedItem::derivedDestroyed = 0;

// Its constructor throws while the static switch is on, so a test can build some elements first
// and then make later ones fail.
struct Throwing {
    static bool fail;
    Throwing() { if (fail) throw 1; }
};
bool Throwing::fail = false;

std::vector<int> Keys(const OwningVector<Item>& v)
{
    std::vector<int> keys;
    for (const Item& x : v)
        keys.push_back(x.key);
    return keys;
}

// Hands each new Item to the vector, which then owns it. Returning the vector transfers the
// elements, so exactly one Item is made per key; the Move test relies on that count.
OwningVector<Item> MakeItems(std::initializer_list<int> keys)
{
    OwningVector<Item> v;
    for (int k : keys)
        v.Add(new Item(k));
    return v;
}

class OwningVectorTest : public ::testing::Test {
protected:
    void SetUp() override { Item::made = Item::destroyed = 0; DerivedItem::derivedDestroyed = 0; }
    // Runs after the test body's local vectors are gone, so their elements are already included in
    // the balance.
    void TearDown() override { EXPECT_EQ(Item::made, Item::destroyed) << "items leaked or deleted twice"; }
};

}

TEST_F(OwningVectorTest, ElementsKeepTheirAddresses)
{
    OwningVector<Item> v = MakeItems({ 1, 2, 3 });
    Item* third = &v[2];
    for (int i = 0; i < 100; i++)
        v.Add(new Item(i));
    v.InsertNew(0, 5);
    // The five insertions shift the third element from index 2 to 7, and removing two before it
    // leaves it at 5.
    v.Remove(1, 2);
    EXPECT_EQ(third->key, 3);
    EXPECT_EQ(&v[5], third);
}

TEST_F(OwningVectorTest, MoveTakesElementOutAndInsertsBeforeTarget)
{
    // The target is an index counted before the element is taken out: moving 2 to 5 puts it ahead
    // of the old element 5, so it ends at index 4. A target equal to the count, 7, means the end.
    struct Case { int from, to; std::vector<int> expected; };
    const Case cases[] = {
        { 2, 5, { 0, 1, 3, 4, 2, 5, 6 } },   // a b c d e f g -> a b d e c f g
        { 5, 2, { 0, 1, 5, 2, 3, 4, 6 } },   // a b c d e f g -> a b f c d e g
        { 3, 3, { 0, 1, 2, 3, 4, 5, 6 } },
        { 0, 7, { 1, 2, 3, 4, 5, 6, 0 } },
    };
    for (const Case& c : cases) {
        OwningVector<Item> v = MakeItems({ 0, 1, 2, 3, 4, 5, 6 });
        Item* moved = &v[c.from];
        v.Move(c.from, c.to);
        EXPECT_EQ(Keys(v), c.expected) << c.from << " -> " << c.to;
        EXPECT_EQ(moved->key, c.from);
    }
    // Four cases of seven items each: moving an element constructs nothing.
    EXPECT_EQ(Item::made, 4 * 7);
}

TEST_F(OwningVectorTest, DerivedElementIsDestroyedWhole)
{
    OwningVector<Item> v;
    v.Add(new DerivedItem);
    v.AddNew();
    v.Remove(0);
    EXPECT_EQ(DerivedItem::derivedDestroyed, 1);
}

TEST_F(OwningVectorTest, ResizeCreatesAndDeletesOnlyTheDifference)
{
    OwningVector<Item> v = MakeItems({ 1, 2, 3 });
    int made = Item::made;
    v.Resize(3);
    EXPECT_EQ(Item::made, made);
    EXPECT_EQ(Item::destroyed, 0);
    v.Resize(5);
    EXPECT_EQ(Item::made, made + 2);
    v.Resize(1);
    // Two of the original items and the two just created are deleted.
    EXPECT_EQ(Item::destroyed, 4);
    v.ResizeGrowing(3, Item(9));
    EXPECT_EQ(Keys(v), (std::vector<int>{ 1, 9, 9 }));
    // Access past the end grows the vector to five, so index 3 is filled with a default item whose
    // key is 0.
    v.AtGrowing(4).key = 4;
    EXPECT_EQ(Keys(v), (std::vector<int>{ 1, 9, 9, 0, 4 }));
    v.DropLast(2);
    EXPECT_EQ(Keys(v), (std::vector<int>{ 1, 9, 9 }));
}

TEST_F(OwningVectorTest, DeepCopySharesNoElement)
{
    OwningVector<Item> v = MakeItems({ 1, 2 });
    // The extra argument selects the deep copy; without it, construction from a vector transfers
    // the elements.
    OwningVector<Item> copy(v, 0);
    copy[0].key = 10;
    EXPECT_EQ(v[0].key, 1);
    EXPECT_NE(&copy[1], &v[1]);

    OwningVector<Item> assigned;
    assigned <<= v;
    EXPECT_EQ(Keys(assigned), (std::vector<int>{ 1, 2 }));
    EXPECT_NE(&assigned[0], &v[0]);
    // Assigning a vector to itself must not delete the elements before they are copied.
    assigned <<= assigned;
    EXPECT_EQ(Keys(assigned), (std::vector<int>{ 1, 2 }));
}

TEST_F(OwningVectorTest, TransferLeavesSourceMovedFromAndSelfAssignmentKeepsElements)
{
    OwningVector<Item> v = MakeItems({ 1, 2 });
    Item* first = &v[0];
    OwningVector<Item> w(v);
    EXPECT_TRUE(v.IsMovedFrom());
    EXPECT_EQ(&w[0], first);

    OwningVector<Item> target = MakeItems({ 7 });
    target = w;
    EXPECT_TRUE(w.IsMovedFrom());
    EXPECT_EQ(Keys(target), (std::vector<int>{ 1, 2 }));
    // Only the item with key 7, which target held before, is deleted; the transferred ones live
    // on.
    EXPECT_EQ(Item::destroyed, 1);

    OwningVector<Item>& alias = target;
    target = alias;
    target.MoveAssign(alias);
    EXPECT_EQ(Keys(target), (std::vector<int>{ 1, 2 }));
}

TEST_F(OwningVectorTest, InsertRangeAndRemoveIndices)
{
    OwningVector<Item> v = MakeItems({ 1, 2, 3, 4, 5 });
    OwningVector<Item> other = MakeItems({ 8, 9 });
    v.InsertRange(1, other, 0, 2);
    EXPECT_EQ(Keys(v), (std::vector<int>{ 1, 8, 9, 2, 3, 4, 5 }));
    // The source is the vector itself, and the range 5, 2 refers to its state before the
    // insertion, picking keys 4 and 5.
    v.InsertRange(0, v, 5, 2);
    EXPECT_EQ(Keys(v), (std::vector<int>{ 4, 5, 1, 8, 9, 2, 3, 4, 5 }));
    v.AppendCopy(other);
    EXPECT_EQ(Keys(v), (std::vector<int>{ 4, 5, 1, 8, 9, 2, 3, 4, 5, 8, 9 }));
    // The indices are ascending and refer to positions before any removal, so they strike the keys
    // 4, 8, 9 and the last 9.
    int list[] = { 0, 3, 4, 10 };
    v.RemoveIndices(list, 4);
    EXPECT_EQ(Keys(v), (std::vector<int>{ 5, 1, 2, 3, 4, 5, 8 }));
    v.RemoveIndices(list, 0);
    EXPECT_EQ(v.GetCount(), 7);
    v.Insert(1, Item(6));
    EXPECT_EQ(Keys(v), (std::vector<int>{ 5, 6, 1, 2, 3, 4, 5, 8 }));
}

TEST_F(OwningVectorTest, ClearDeletesEveryElement)
{
    OwningVector<Item> v = MakeItems({ 1, 2, 3 });
    v.Clear();
    EXPECT_EQ(v.GetCount(), 0);
    EXPECT_EQ(v.GetCapacity(), 0);
    EXPECT_EQ(Item::destroyed, 3);
}

TEST(OwningVector, ThrowingConstructorAppendsNothing)
{
    OwningVector<Throwing> v;
    v.AddNew();
    Throwing::fail = true;
    EXPECT_ANY_THROW(v.AddNew());
    EXPECT_ANY_THROW(v.InsertNew(0, 3));
    // Each failed call must undo its own slots, or the count below would exceed one.
    EXPECT_ANY_THROW(v.Resize(4));
    Throwing::fail = false;
    EXPECT_EQ(v.GetCount(), 1);   // the slots opened for the failed elements are gone again
    v.InsertNew(0, 2);
    EXPECT_EQ(v.GetCount(), 3);
}

TEST(OwningVector, LastNonNegativeKeyPlusOne)
{
    struct Case { std::vector<int> keys; int expected; };
    const Case cases[] = {
        { { 4, -1, -1 }, 5 },
        { { -3, -1 },    0 },
        { {},            0 },
        { { 2, 7, -1 },  8 },
    };
    for (const Case& c : cases) {
        OwningVector<IntPairRecord> v;
        for (int k : c.keys)
            AddIntPair(v, k, 0);
        // The result is built from the key, not its position: { 4, -1, -1 } skips the trailing
        // negatives and gives 4 + 1. Without a non-negative key it is 0.
        EXPECT_EQ(LastNonNegativeKeyPlusOne(v), c.expected);
    }
    OwningVector<IntPairRecord> v;
    IntPairRecord& r = AddIntPair(v, 3, 4);
    EXPECT_EQ(&r, &v[0]);
    EXPECT_EQ(r.first, 3);
    EXPECT_EQ(r.second, 4);
}
