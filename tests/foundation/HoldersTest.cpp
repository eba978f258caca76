/*
 * Tests small ownership and container helpers: owning holders, type numbering, buffers, ring
 * lists, a bit set and a recent-items list. Some tests read a holder's raw first word through
 * FirstWord, so they fix its memory representation as well as its behaviour. Logged objects append
 * to one static log, which OneTest resets before a test runs, so the order of construction and
 * destruction can be compared as a single string.
 */
#include "foundation/BitSet.h"
#include "foundation/CompactVector.h"
#include "foundation/Holders.h"
#include "foundation/IntrusiveLink.h"
#include "foundation/RecentList.h"
#include "foundation/Singleton.h"
#include "foundation/TypeNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Jov;

namespace {

// The raw first word of a holder: its pointer or state word.
uintptr_t FirstWord(const void* object)
{
    // Copied with memcpy because reading the holder through a uintptr_t pointer would break the
    // aliasing rules. The object must be at least one word long.
    uintptr_t word;
    memcpy(&word, object, sizeof(word));
    return word;
}

// Records constructions and destructions in order.
struct Logged {
    static std::string log;
    int id;
    static int next;
    // Numbers start at 0 after SetUp, so "+0" is the first object a test constructs.
    Logged() : id(next++) { log += "+" + std::to_string(id); }
    // Virtual because a One<Logged> may own a LoggedDerived and deletes it through the base
    // pointer.
    virtual ~Logged() { log += "-" + std::to_string(id); }
};
std::string Logged::log;
int Logged::next = 0;

struct LoggedDerived : Logged {
    // Runs before the base destructor, so a whole derived object with id 0 logs "~d-0"; a missing
    // "~d" would mean that only the base part was destroyed.
    ~LoggedDerived() override { log += "~d"; }
};

class OneTest : public ::testing::Test {
protected:
    // The log and the counter are static; without the reset, ids and text from an earlier test
    // would spoil the expected strings.
    void SetUp() override { Logged::log.clear(); Logged::next = 0; }
};

TEST_F(OneTest, CreateNewBuildsTheNewObjectBeforeDestroyingTheOld)
{
    {
        One<Logged> one;
        EXPECT_TRUE(one.IsEmpty());
        one.CreateNew();
        // Logs "+1" and then "-0", and the end of the scope adds "-1". Destroying the old object
        // first would give "+0-0+1-1" instead.
        one.CreateNew();
        EXPECT_EQ(one->id, 1);
    }
    EXPECT_EQ(Logged::log, "+0+1-0-1");
}

TEST_F(OneTest, MovedOutHolderHoldsOneAndFreesNothing)
{
    {
        One<Logged> a;
        a.CreateNew();
        One<Logged> b(static_cast<One<Logged>&&>(a));
        EXPECT_TRUE(a.IsEmpty());
        EXPECT_EQ(a.Get(), nullptr);
        // An empty holder stores 1 in its word, not 0, so Get has to turn that state into a null
        // pointer.
        EXPECT_EQ(FirstWord(&a), 1u);
        EXPECT_FALSE(b.IsEmpty());
    }
    // One "-0" for two holders: b destroys the object and the emptied a destroys nothing.
    EXPECT_EQ(Logged::log, "+0-0");
}

TEST_F(OneTest, DerivedObjectIsDestroyedWhole)
{
    {
        One<Logged> one;
        one.CreateNew<LoggedDerived>();
        Logged* detached = nullptr;
        One<Logged> other;
        other.CreateNew();
        // Detach passes ownership to the caller, so the delete below logs "-1" and other's
        // destructor adds nothing. The holder one is destroyed last, which gives "~d-0".
        detached = other.Detach();
        EXPECT_TRUE(other.IsEmpty());
        delete detached;
    }
    EXPECT_EQ(Logged::log, "+0+1-1~d-0");
}

TEST(Any, IsTellsTheHeldTypeAndClearDeletes)
{
    Any any;
    EXPECT_FALSE(any.Is<Vector<int>>());
    // CreateNew returns the new object by reference, so it can be filled in the same expression.
    any.CreateNew<Vector<int>>().Add(5);
    EXPECT_TRUE(any.Is<Vector<int>>());
    EXPECT_FALSE(any.Is<Vector<String>>());
    EXPECT_EQ(any.Get<Vector<int>>()[0], 5);
    // Replaces the held vector by one of another type; the type reported by Is must change with
    // it.
    any.CreateNew<Vector<String>>();
    EXPECT_TRUE(any.Is<Vector<String>>());
    Any moved(static_cast<Any&&>(any));
    EXPECT_TRUE(any.IsEmpty());
    EXPECT_TRUE(moved.Is<Vector<String>>());
    moved.Clear();
    EXPECT_FALSE(moved.Is<Vector<String>>());
}

TEST(TypeNames, NamesAreNumberedInOrderOfFirstUse)
{
    int a = RegisterTypeName("JovTest::FirstName");
    int b = RegisterTypeName("JovTest::SecondName");
    // Holds because nothing else registers a name between the two calls.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(RegisterTypeName("JovTest::FirstName"), a);
    EXPECT_EQ(StaticTypeIndex<Vector<double>>(), StaticTypeIndex<Vector<double>>());
    EXPECT_NE(StaticTypeIndex<Vector<double>>(), StaticTypeIndex<Vector<float>>());
    // StaticTypeIndex uses the typeid name as its key, so registering that name by hand finds the
    // same number.
    EXPECT_EQ(RegisterTypeName(typeid(Vector<double>).name()), StaticTypeIndex<Vector<double>>());
}

TEST(TypeNames, CleanTypeNameDropsTheKeyword)
{
    EXPECT_EQ(CleanTypeName("class Jov::Image"), "Jov::Image");
    EXPECT_EQ(CleanTypeName("struct Rec"), "Rec");
    // With nothing after the keyword, the text comes back unchanged, as does a mangled name that
    // has no keyword.
    EXPECT_EQ(CleanTypeName("class "), "class ");
    EXPECT_EQ(CleanTypeName("N3Jov5ImageE"), "N3Jov5ImageE");
}

struct Counted {
    static int constructed;
    int value;
    Counted() : value(42) { constructed++; }
};
int Counted::constructed = 0;

TEST(StaticInstance, BuildsOnceAndKeepsItsAddress)
{
    Counted* first = &StaticInstance<Counted>();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(&StaticInstance<Counted>(), first);
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(first->value, 42);
}

TEST(HeapBuffer, AllocFillAndMove)
{
    HeapBuffer<byte> buffer(5, 0xAB);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(buffer[i], 0xAB);
    HeapBuffer<byte> other;
    // The storage passes to other and the source is left null, so the block has a single owner.
    other.MoveAssign(buffer);
    EXPECT_EQ(buffer.Get(), nullptr);
    EXPECT_EQ(other[4], 0xAB);
    other.Alloc(3);
    other.Clear();
    EXPECT_EQ(other.Get(), nullptr);
}

TEST(CompactVector, FirstElementIsInlineTheRestInAHeapVector)
{
    CompactVector<int> v;
    EXPECT_EQ(v.Count(), 0);
    v.AddNew() = 10;
    EXPECT_EQ(v.Count(), 1);
    EXPECT_EQ(FirstWord(&v), 1u);   // no heap vector yet
    v.Add(20);
    // The argument refers to an element of v itself, so its value must survive any reallocation
    // that Add causes; v[2] is checked for 20 below.
    v.Add(v.At(1));
    EXPECT_EQ(v.Count(), 3);
    // Once a second element exists, the first word points to the heap vector. That vector starts
    // at index 1, so At(1) is its element 0.
    Vector<int>* rest = reinterpret_cast<Vector<int>*>(FirstWord(&v));
    EXPECT_EQ(&v.At(1), &(*rest)[0]);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[2], 20);

    CompactVector<int> moved;
    moved.MoveAssign(v);
    // The word is 2 for a moved-out vector, against 1 for a single inline element, and the count
    // is then 0.
    EXPECT_EQ(FirstWord(&v), 2u);
    EXPECT_EQ(v.Count(), 0);
    EXPECT_EQ(moved.Count(), 3);
    moved.Free();
    EXPECT_EQ(moved.Count(), 0);
}

struct Node : Link<Node> {
    int value = 0;
};

TEST(Link, AddNewAppendsAndDeleteAllEmptiesTheList)
{
    // The anchor is itself a node that closes the ring; its value is not used, and an empty list
    // is an anchor linked to itself.
    Node anchor;
    EXPECT_TRUE(anchor.IsSelfLinked());
    for (int i = 1; i <= 3; i++)
        anchor.AddNew()->value = i;
    Node* n = anchor.GetNext();
    for (int i = 1; i <= 3; i++, n = n->GetNext())
        EXPECT_EQ(n->value, i);
    EXPECT_EQ(n, &anchor);
    EXPECT_EQ(anchor.GetPrev()->value, 3);

    Node* second = anchor.GetNext()->GetNext();
    // Unlink takes the node out without deleting it, so the same node can be linked in again
    // below.
    second->Unlink();
    EXPECT_TRUE(second->IsSelfLinked());
    EXPECT_EQ(anchor.GetNext()->GetNext()->value, 3);
    // In a ring, the place before the anchor is the end of the list.
    second->LinkBefore(&anchor);   // back, at the end
    EXPECT_EQ(anchor.GetPrev(), second);

    // Deletes the nodes but not the anchor, which lives on the stack and must end up linked to
    // itself.
    anchor.DeleteAll();
    EXPECT_TRUE(anchor.IsSelfLinked());
    EXPECT_EQ(anchor.GetPrev(), &anchor);
}

// Two pairs of links per node, chosen by the index argument, so one node can be in two lists at
// once.
struct TwoLists : Link<TwoLists, 2> {};

TEST(Link, ListsOfOneNodeAreIndependentAndDestructionUnlinks)
{
    TwoLists a, b;
    TwoLists* node = new TwoLists;
    node->LinkBefore(&a, 0);
    node->LinkBefore(&b, 1);
    EXPECT_EQ(a.GetNext(0), node);
    EXPECT_EQ(b.GetNext(1), node);
    // The node joined a's ring 0, and ring 1 of the same anchor stays empty.
    EXPECT_TRUE(a.IsSelfLinked(1));
    // The destructor takes the node out of both rings; otherwise a and b would keep pointers to
    // freed memory.
    delete node;
    EXPECT_TRUE(a.IsSelfLinked(0));
    EXPECT_TRUE(b.IsSelfLinked(1));
}

TEST(BitSet, SetGrowsToTwiceTheWordPlusOne)
{
    BitSet bits;
    EXPECT_FALSE(bits.Get(5));
    bits.Set(100, true);
    // Bit 100 lies in word 100 / 32 = 3, and 2 * 3 + 1 = 7 words.
    EXPECT_EQ(bits.GetWordCount(), 7);
    EXPECT_TRUE(bits.Get(100));
    // The words added by growth must read as zero, apart from the bit just set.
    for (int i = 0; i < 7 * 32; i++) {
        if (i != 100) {
            ASSERT_FALSE(bits.Get(i)) << i;
        }
    }
    // Reading past the end gives false and must not grow the set.
    EXPECT_FALSE(bits.Get(1000));
    EXPECT_EQ(bits.GetWordCount(), 7);
    // Sets the five bits 30 to 34, a run that crosses from word 0 into word 1 at bit 32.
    bits.Set(30, true, 5);
    EXPECT_TRUE(bits.Get(34));
    EXPECT_FALSE(bits.Get(35));
    bits.Set(31, false);
    EXPECT_FALSE(bits.Get(31));
    // A negative index is ignored on writing and reads as false.
    bits.Set(-1, true);
    EXPECT_FALSE(bits.Get(-1));
    bits.Clear();
    EXPECT_EQ(bits.GetWordCount(), 0);
    EXPECT_FALSE(bits.Get(100));
}

Vector<String> Strings(std::initializer_list<const char*> texts)
{
    Vector<String> v;
    for (const char* t : texts)
        v.Add(t);
    return v;
}

TEST(AddToLruList, MovesTheItemToTheFrontAndCutsToTheLimit)
{
    struct Case { const char* item; int limit; Vector<String> expected; };
    // All cases start from c, b, a. A known item moves to the front, a new one pushes "a" out at
    // limit 3, a limit above the length cuts nothing, and -1 leaves the list empty.
    Case cases[] = {
        { "a", 3, Strings({ "a", "c", "b" }) },
        { "d", 3, Strings({ "d", "c", "b" }) },
        { "b", 5, Strings({ "b", "c", "a" }) },
        { "x", -1, Strings({}) },
    };
    for (Case& c : cases) {
        Vector<String> list = Strings({ "c", "b", "a" });
        AddToLruList(list, c.item, c.limit);
        EXPECT_TRUE(list == c.expected) << c.item;
    }
    Vector<String> list = Strings({ "c", "b", "a" });
    AddToLruList(list, list[2], 3);   // the item is an element of the list itself
    EXPECT_TRUE(list == Strings({ "a", "c", "b" }));
}

}
