/*
 * Checks the vector's capacity growth, ownership rules and element operations, and its behaviour
 * at the limits of int and of memory. Plain copying hands the block over and leaves the source
 * with count -1, whereas the constructor with a second argument and the <<= operator copy deeply.
 * Many tests hold Probe elements, whose live counter must equal the element count after an
 * operation and return to zero when the test is over. Two random tests run the same steps on a
 * std::vector and compare. The cases that end in a panic run in child processes.
 */
#include "foundation/String.h"
#include "foundation/Vector.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// An element that owns heap memory and counts the live objects: a copy made from a destroyed,
// moved-over or freed element shows up as a wrong value (or a fault), a leak or a double
// destruction as a wrong count.
struct Probe : Moveable<Probe> {
    // Changed only by constructors and the destructor. Relocating an element by copying its bytes
    // calls neither, so growth must leave the count as it was.
    static int live;
    int* value;

    Probe() : value(new int(0)) { live++; }
    explicit Probe(int x) : value(new int(x)) { live++; }
    Probe(const Probe& p) : value(new int(*p.value)) { live++; }
    // Writes into the int this object already owns, so assigning creates no object and leaves the
    // count alone. Assigning to a destroyed Probe goes through a null pointer.
    Probe& operator=(const Probe& p) { *value = *p.value; return *this; }
    // The pointer is cleared so that reading a destroyed element is likely to fault instead of
    // returning its old value.
    ~Probe() { delete value; value = nullptr; live--; }
    bool operator==(const Probe& p) const { return *value == *p.value; }
    int Get() const { return *value; }
};
int Probe::live = 0;

// Holds four ints, 16 bytes with a 4-byte int, which keeps the expected capacities easy to work
// out from block sizes.
struct Record16 {
    int a[4];
};

std::vector<int> Values(const Vector<Probe>& v)
{
    std::vector<int> out;
    for (const Probe& p : v)
        out.push_back(p.Get());
    return out;
}

// The result is returned by value, which at most hands the block on, so the caller gets these very
// elements and the live count stays equal to the number of values.
Vector<Probe> MakeProbes(std::initializer_list<int> values)
{
    Vector<Probe> v;
    for (int x : values)
        v.Add(Probe(x));
    return v;
}

// Every capacity a vector passes through while n elements are added one by one.
template <class T>
std::vector<int> AddCapacities(int n)
{
    Vector<T> v;
    // The list starts with the capacity of an empty vector, which is why both expectations begin
    // with 0.
    std::vector<int> caps = { v.GetCapacity() };
    for (int i = 0; i < n; i++) {
        v.AddNew();
        if (v.GetCapacity() != caps.back())
            caps.push_back(v.GetCapacity());
    }
    return caps;
}

class VectorTest : public ::testing::Test {
protected:
    // Starts from zero, so that a leak in one test does not also fail the tests after it.
    void SetUp() override { Probe::live = 0; }
    // Runs after the test body has returned and its vectors are gone. A positive count then means
    // a leak, a negative one a double destruction.
    void TearDown() override { EXPECT_EQ(Probe::live, 0) << "elements leaked or destroyed twice"; }
};

}

TEST(VectorGrowth, AddGrowsByHalfPlusAllocatorSurplus)
{
    // For example, 12 slots grow by half to 18, which need 72 bytes; the block comes with 80, so
    // the capacity becomes 20. From 32 the step to 48 is exactly 192 bytes and leaves no surplus.
    EXPECT_EQ(AddCapacities<int>(100), (std::vector<int>{ 0, 4, 8, 12, 20, 32, 48, 72, 112 }));
    EXPECT_EQ(AddCapacities<Record16>(30), (std::vector<int>{ 0, 1, 2, 3, 4, 6, 9, 13, 23, 36 }));
}

TEST(VectorGrowth, CountAndInsertGrowthAtLeastDouble)
{
    // startCount elements are made with Resize, which allocates exactly, so a vector of 3 is full
    // and op must reallocate. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Case { const char* what; int startCount; void (*op)(Vector<Record16>&); int capacity; };
    const Case cases[] = {
        // 3 slots of 16 bytes; exact reallocation to 4
        { "Resize",        3, [](Vector<Record16>& v) { v.Resize(4); },         4 },
        // 3 + max(3, 1) = 6
        { "ResizeGrowing", 3, [](Vector<Record16>& v) { v.ResizeGrowing(4); },  6 },
        { "AtGrowing",     3, [](Vector<Record16>& v) { v.AtGrowing(3); },      6 },
        // 3 + max(3, 10) = 13 slots are 208 bytes, exactly a size class
        { "InsertNew",     3, [](Vector<Record16>& v) { v.InsertNew(1, 10); },  13 },
        { "OpenGap",       3, [](Vector<Record16>& v) { v.OpenGap(3, 1); },     6 },
        { "Reserve",       3, [](Vector<Record16>& v) { v.Reserve(5); },        5 },
        // 5 slots are 80 bytes: a size class, so no surplus
        { "Reserve more",  0, [](Vector<Record16>& v) { v.Reserve(5); },        5 },
    };
    for (const Case& c : cases) {
        Vector<Record16> v;
        v.Resize(c.startCount);
        c.op(v);
        EXPECT_EQ(v.GetCapacity(), c.capacity) << c.what;
    }
}

TEST(VectorGrowth, SurplusOfRoundedBlockBecomesCapacity)
{
    Vector<int> v;
    v.Reserve(5);       // 20 bytes come as a 32-byte block
    EXPECT_EQ(v.GetCapacity(), 8);
    Vector<int> w;
    w.InsertNew(0, 10); // 10 slots, 40 bytes, 48-byte block
    EXPECT_EQ(w.GetCapacity(), 12);
}

TEST(VectorGrowth, CompactGivesBackSurplusAndEmptyBlock)
{
    Vector<int> v;
    v.Reserve(100);
    // The vector has capacity but no elements, so Compact releases the whole block and Begin
    // becomes null.
    v.Compact();
    EXPECT_EQ(v.Begin(), nullptr);
    EXPECT_EQ(v.GetCapacity(), 0);

    Vector<int> full;
    full.Resize(4);     // capacity 4 exactly
    ASSERT_EQ(full.GetCapacity(), 4);
    // A block without surplus has nothing to give back. The unchanged address shows that Compact
    // did not reallocate.
    int* before = full.Begin();
    full.Compact();
    EXPECT_EQ(full.Begin(), before);
}

TEST_F(VectorTest, CopyAndAssignmentTransferAndLeaveSourceMovedFrom)
{
    Vector<Probe> a = MakeProbes({ 1, 2, 3 });
    // The block address is kept to prove that the elements were taken over and not copied.
    Probe* block = a.Begin();
    Vector<Probe> b(a);
    // A count of -1 marks a moved-from vector and tells it apart from an empty one, whose count is
    // 0.
    EXPECT_EQ(a.GetCount(), -1);
    EXPECT_EQ(a.Begin(), nullptr);
    EXPECT_EQ(b.Begin(), block);

    Vector<Probe> c = MakeProbes({ 9 });
    c = b;
    EXPECT_EQ(b.GetCount(), -1);
    EXPECT_EQ(Values(c), (std::vector<int>{ 1, 2, 3 }));

    // A moved-from vector becomes ordinary again by assignment or Clear.
    b = MakeProbes({ 7 });
    EXPECT_EQ(Values(b), std::vector<int>{ 7 });
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0);
    a.Add(Probe(5));
    EXPECT_EQ(Values(a), std::vector<int>{ 5 });
}

TEST_F(VectorTest, SelfAssignmentKeepsTheElements)
{
    Vector<Probe> v = MakeProbes({ 1, 2, 3 });
    // The alias makes source and target the same object. Without a check for that, a transfer
    // could release the elements before taking them, or leave v moved-from. The <<= below is the
    // deep copy, which has the same hazard.
    Vector<Probe>& alias = v;
    v = alias;
    EXPECT_EQ(Values(v), (std::vector<int>{ 1, 2, 3 }));
    v = std::move(alias);
    EXPECT_EQ(Values(v), (std::vector<int>{ 1, 2, 3 }));
    v.MoveAssign(alias);
    EXPECT_EQ(Values(v), (std::vector<int>{ 1, 2, 3 }));
    v <<= alias;
    EXPECT_EQ(Values(v), (std::vector<int>{ 1, 2, 3 }));
}

TEST_F(VectorTest, DeepCopySharesNothing)
{
    Vector<Probe> none;
    // The extra argument selects the deep copy; without it the constructor would transfer. A
    // source without elements must not cause an allocation.
    Vector<Probe> copyOfNone(none, 0);
    EXPECT_EQ(copyOfNone.Begin(), nullptr);
    EXPECT_EQ(copyOfNone.GetCount(), 0);

    Vector<Vector<int>> nested;
    nested.AddNew().Add(1);
    nested.AddNew().Add(2);
    // The inner vectors have to be copied deeply as well, since copying them the plain way would
    // empty the source. Different Begin pointers, and a write that stays on one side, show that
    // nothing is shared.
    Vector<Vector<int>> copy(nested, 0);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy[0].Begin(), nested[0].Begin());
    copy[1][0] = 20;
    EXPECT_EQ(nested[1][0], 2);

    Vector<Vector<int>> assigned;
    assigned <<= nested;
    EXPECT_NE(assigned[0].Begin(), nested[0].Begin());
    EXPECT_EQ(assigned[1][0], 2);
    EXPECT_EQ(nested.GetCount(), 2);
}

TEST_F(VectorTest, AddDeepCopiesVectorElements)
{
    Vector<int> inner;
    inner.Add(4);
    Vector<Vector<int>> outer;
    // Although plain copying of a vector transfers, Add must leave inner with its element and its
    // block.
    outer.Add(inner);
    EXPECT_EQ(inner.GetCount(), 1);
    EXPECT_NE(outer[0].Begin(), inner.Begin());
}

TEST_F(VectorTest, ElementsOfTheSameVectorAreSafeArguments)
{
    // Every op passes an element or range of the vector being changed. Reserve(8) beforehand rules
    // out growth, so the elements shift inside the block while the argument refers to one of them.
    // Compact leaves the vector full, so the block itself is replaced. In the first row the gap at
    // 0 moves the 3 from index 2 to 3, yet the value inserted must be 3 and not what index 2 holds
    // by then.
    struct Case { const char* what; void (*op)(Vector<Probe>&); std::vector<int> expected; };
    const Case cases[] = {
        { "Insert element that the gap moves",
          [](Vector<Probe>& v) { v.Reserve(8); v.Insert(0, v[2]); }, { 3, 1, 2, 3, 4 } },
        { "Insert own element across growth",
          [](Vector<Probe>& v) { v.Compact(); v.Insert(1, v[3]); }, { 1, 4, 2, 3, 4 } },
        { "InsertCopies",
          [](Vector<Probe>& v) { v.InsertCopies(1, v[1], 3); }, { 1, 2, 2, 2, 2, 3, 4 } },
        { "InsertCopies without growth",
          [](Vector<Probe>& v) { v.Reserve(8); v.InsertCopies(0, v[0], 2); }, { 1, 1, 1, 2, 3, 4 } },
        { "InsertRange from itself",
          [](Vector<Probe>& v) { v.Reserve(8); v.InsertRange(1, v, 2, 2); }, { 1, 3, 4, 2, 3, 4 } },
        { "InsertRange from itself across growth",
          [](Vector<Probe>& v) { v.Compact(); v.InsertRange(4, v, 0, 4); }, { 1, 2, 3, 4, 1, 2, 3, 4 } },
        { "Resize filled across reallocation",
          [](Vector<Probe>& v) { v.Compact(); v.Resize(6, v[1]); }, { 1, 2, 3, 4, 2, 2 } },
        { "ResizeGrowing filled across reallocation",
          [](Vector<Probe>& v) { v.Compact(); v.ResizeGrowing(6, v[3]); }, { 1, 2, 3, 4, 4, 4 } },
        { "AtGrowing filled",
          [](Vector<Probe>& v) { v.Compact(); v.AtGrowing(5, v[0]); }, { 1, 2, 3, 4, 1, 1 } },
        { "Fill with own element takes the value before the call",
          [](Vector<Probe>& v) { v.Fill(0, v[2], 3); }, { 3, 3, 3, 4 } },
        { "Fill past the end with own element",
          [](Vector<Probe>& v) { v.Compact(); v.Fill(2, v[0], 4); }, { 1, 2, 1, 1, 1, 1 } },
    };
    for (const Case& c : cases) {
        // Each case gets a fresh vector, since its op may have changed both contents and capacity.
        Vector<Probe> v = MakeProbes({ 1, 2, 3, 4 });
        c.op(v);
        EXPECT_EQ(Values(v), c.expected) << c.what;
    }
}

TEST_F(VectorTest, AddOwnElementToFullVectorCopiesBeforeReleasingOldBlock)
{
    Vector<Probe> v = MakeProbes({ 1, 2, 3, 4 });
    v.Compact();
    // Only a full vector has to reallocate in Add. With room to spare, the case this test is about
    // would not occur.
    ASSERT_EQ(v.GetCount(), v.GetCapacity());
    v.Add(v[1]);
    EXPECT_EQ(Values(v), (std::vector<int>{ 1, 2, 3, 4, 2 }));
}

TEST_F(VectorTest, InsertAndRemoveAtEndsAndMiddle)
{
    // Positions refer to the vector before the call: RemoveIndices with 1 and 3 takes out the
    // values 2 and 4 and leaves 1, 3, 5. New elements that get no value are default constructed
    // and read 0, as index 5 does when AtGrowing(6) stretches five elements to seven.
    struct Case { const char* what; void (*op)(Vector<Probe>&); std::vector<int> expected; };
    const Case cases[] = {
        { "insert at front",      [](Vector<Probe>& v) { v.Insert(0, Probe(9)); },      { 9, 1, 2, 3, 4, 5 } },
        { "insert in middle",     [](Vector<Probe>& v) { v.Insert(2, Probe(9)); },      { 1, 2, 9, 3, 4, 5 } },
        { "insert at end",        [](Vector<Probe>& v) { v.Insert(5, Probe(9)); },      { 1, 2, 3, 4, 5, 9 } },
        { "insert copies",        [](Vector<Probe>& v) { v.InsertCopies(1, Probe(7), 2); }, { 1, 7, 7, 2, 3, 4, 5 } },
        { "insert no copies",     [](Vector<Probe>& v) { v.InsertCopies(1, Probe(7), 0); }, { 1, 2, 3, 4, 5 } },
        { "insert new",           [](Vector<Probe>& v) { v.InsertNew(1, 2); },          { 1, 0, 0, 2, 3, 4, 5 } },
        { "remove front",         [](Vector<Probe>& v) { v.Remove(0); },                { 2, 3, 4, 5 } },
        { "remove middle two",    [](Vector<Probe>& v) { v.Remove(1, 2); },             { 1, 4, 5 } },
        { "remove last",          [](Vector<Probe>& v) { v.Remove(4); },                { 1, 2, 3, 4 } },
        { "remove none",          [](Vector<Probe>& v) { v.Remove(2, 0); },             { 1, 2, 3, 4, 5 } },
        { "remove all",           [](Vector<Probe>& v) { v.Remove(0, 5); },             {} },
        { "remove indices 1 3",   [](Vector<Probe>& v) { int l[] = { 1, 3 }; v.RemoveIndices(l, 2); }, { 1, 3, 5 } },
        { "remove indices 0 4",   [](Vector<Probe>& v) { int l[] = { 0, 4 }; v.RemoveIndices(l, 2); }, { 2, 3, 4 } },
        { "remove indices none",  [](Vector<Probe>& v) { v.RemoveIndices(nullptr, 0); }, { 1, 2, 3, 4, 5 } },
        { "truncate",             [](Vector<Probe>& v) { v.Truncate(2); },              { 1, 2 } },
        { "drop last two",        [](Vector<Probe>& v) { v.DropLast(2); },              { 1, 2, 3 } },
        { "resize to count",      [](Vector<Probe>& v) { v.Resize(5); },                { 1, 2, 3, 4, 5 } },
        { "resize smaller",       [](Vector<Probe>& v) { v.Resize(1); },                { 1 } },
        { "fill none",            [](Vector<Probe>& v) { v.Fill(1, Probe(8), 0); },     { 1, 2, 3, 4, 5 } },
        { "fill middle",          [](Vector<Probe>& v) { v.Fill(1, Probe(8), 2); },     { 1, 8, 8, 4, 5 } },
        { "at growing",           [](Vector<Probe>& v) { v.AtGrowing(6) = Probe(6); },  { 1, 2, 3, 4, 5, 0, 6 } },
    };
    for (const Case& c : cases) {
        Vector<Probe> v = MakeProbes({ 1, 2, 3, 4, 5 });
        c.op(v);
        EXPECT_EQ(Values(v), c.expected) << c.what;
        // By now the temporaries made in op are gone, so an element destroyed too often or not at
        // all shows up here, with the name of the case.
        EXPECT_EQ(Probe::live, v.GetCount()) << c.what;
    }
}

TEST_F(VectorTest, PopReturnsLastAndRemovesIt)
{
    Vector<Probe> v = MakeProbes({ 1, 2 });
    // The result must own its value, because the slot it came from no longer exists when it is
    // read.
    Probe p = v.Pop();
    EXPECT_EQ(p.Get(), 2);
    EXPECT_EQ(Values(v), std::vector<int>{ 1 });
}

TEST_F(VectorTest, InsertMovedTakesElementsAndLeavesSourceMovedFrom)
{
    Vector<Probe> v = MakeProbes({ 1, 2, 3 });
    Vector<Probe> src = MakeProbes({ 8, 9 });
    // The order of the moved elements is kept, and src ends up as a moved-from vector, not merely
    // an empty one.
    v.InsertMoved(1, src);
    EXPECT_EQ(Values(v), (std::vector<int>{ 1, 8, 9, 2, 3 }));
    EXPECT_EQ(src.GetCount(), -1);
    EXPECT_EQ(src.Begin(), nullptr);

    Vector<Probe> empty;
    // Taking over an empty vector adds nothing, but it must still leave the source in the
    // moved-from state.
    v.AppendMoved(empty);
    EXPECT_EQ(empty.GetCount(), -1);
    EXPECT_EQ(empty.Begin(), nullptr);
    EXPECT_EQ(v.GetCount(), 5);
}

TEST(VectorOfString, TextsSurviveBitwiseRelocationAndMatchStdVector)
{
    // Inline, pool-block and shared texts: all must survive byte-copy relocation untouched.
    const unsigned seed = 5150;
    printf("VectorOfString random seed %u\n", seed);
    std::mt19937 rng(seed);
    Vector<String> v;
    std::vector<std::string> ref;
    for (int step = 0; step < 3000; step++) {
        // 0 to 59 letters plus the step number give lengths on both sides of the inline limit. The
        // number also makes every text different, so an element in the wrong place cannot go
        // unnoticed.
        std::string text(rng() % 60, char('a' + step % 26));
        text += std::to_string(step);
        int n = int(ref.size());
        switch (rng() % 5) {
        // Adding has two of the five values and inserting two more, against one for removal, so
        // the vector grows over the run and is reallocated many times.
        case 0: case 1:
            v.Add(String(text.c_str()));
            ref.push_back(text);
            break;
        case 2: {
            int i = int(rng() % unsigned(n + 1));
            v.Insert(i, String(text.c_str()));
            ref.insert(ref.begin() + i, text);
            break;
        }
        case 3:
            if (n > 0) {
                int i = int(rng() % unsigned(n)), k = int(rng() % unsigned(n));
                std::string copy = ref[k];
                // The argument lies inside v, so the insertion may move it within the block or
                // replace the block while it is still needed.
                v.Insert(i, v[k]);
                ref.insert(ref.begin() + i, copy);
            }
            break;
        case 4:
            if (n > 0) {
                int i = int(rng() % unsigned(n));
                v.Remove(i);
                ref.erase(ref.begin() + i);
            }
            break;
        }
    }
    ASSERT_EQ(v.GetCount(), int(ref.size()));
    for (int i = 0; i < v.GetCount(); i++)
        ASSERT_EQ(std::string(v[i].Begin(), v[i].GetLength()), ref[i]) << i;
    // The original is cleared before the comparison, so the deep copy has to hold texts that do
    // not depend on it.
    Vector<String> copy(v, 0);
    v.Clear();
    for (int i = 0; i < copy.GetCount(); i++)
        ASSERT_EQ(std::string(copy[i].Begin(), copy[i].GetLength()), ref[i]) << i;
}

TEST(VectorSearch, FindInVectorAndEquality)
{
    Vector<int> v;
    EXPECT_EQ(FindInVector(v, 3), -1);
    for (int x : { 5, 3, 7, 3 })
        v.Add(x);
    EXPECT_EQ(FindInVector(v, 3), 1);
    EXPECT_EQ(FindInVector(v, 4), -1);

    Vector<int> w(v, 0);
    EXPECT_TRUE(v == w);
    // First only the last element differs. After DropLast the remaining three are equal to the
    // first three of v, so only comparing the counts can tell the two apart.
    w.Top() = 4;
    EXPECT_FALSE(v == w);
    w.DropLast();
    EXPECT_FALSE(v == w);
    EXPECT_TRUE(Vector<int>() == Vector<int>());

    // The search goes by the text, for short and long strings alike, and returns the first of two
    // equal items.
    Vector<String> texts;
    for (const char* t : { "b", "a long text that does not fit inline", "b" })
        texts.Add(t);
    EXPECT_EQ(FindInVector(texts, String("b")), 0);
    EXPECT_EQ(FindInVector(texts, String("a long text that does not fit inline")), 1);
    EXPECT_EQ(FindInVector(texts, String("c")), -1);
}

TEST(VectorRangeOps, RepeatFillAndZeroFill)
{
    char buffer[12];
    const char item[3] = { 'a', 'b', 'c' };
    // Writes the 3-byte item 4 times and returns the position after the last byte, 3 * 4 = 12 from
    // the start.
    char* end = static_cast<char*>(RepeatFill(buffer, item, 3, 4));
    EXPECT_EQ(end, buffer + 12);
    EXPECT_EQ(std::string(buffer, 12), "abcabcabcabc");

    Record16 r = { { 1, 2, 3, 4 } };
    ZeroFill(r);
    // The OR of the four ints is zero only if each of them is.
    EXPECT_EQ(r.a[0] | r.a[1] | r.a[2] | r.a[3], 0);
}

TEST_F(VectorTest, RandomOperationsMatchStdVector)
{
    const unsigned seed = 20261212;
    printf("VectorTest random seed %u\n", seed);
    std::mt19937 rng(seed);
    // Gives a number from 0 to n - 1, or 0 when n is not positive, which avoids a division by
    // zero.
    auto below = [&](int n) { return n > 0 ? int(rng() % unsigned(n)) : 0; };

    Vector<Probe> v;
    std::vector<int> ref;
    for (int step = 0; step < 20000; step++) {
        int n = int(ref.size());
        int op = below(13);
        int x = below(1000);
        switch (op) {
        case 0: case 1:
            v.Add(Probe(x));
            ref.push_back(x);
            break;
        case 2: {
            int i = below(n + 1);
            v.Insert(i, Probe(x));
            ref.insert(ref.begin() + i, x);
            break;
        }
        case 3: {
            int i = below(n + 1), k = below(5);
            v.InsertCopies(i, Probe(x), k);
            ref.insert(ref.begin() + i, k, x);
            break;
        }
        case 4: {
            if (n == 0)
                break;
            // The range is kept inside the vector and to 8 elements at most, and k may be 0, so
            // removing nothing is covered too.
            int i = below(n), k = below(std::min(n - i, 8) + 1);
            v.Remove(i, k);
            ref.erase(ref.begin() + i, ref.begin() + i + k);
            break;
        }
        case 5: {
            // The indices are collected in ascending order without duplicates. The reference
            // erases them from the back, so the smaller ones still point at the right elements.
            std::vector<int> list;
            for (int i = 0; i < n; i++)
                if (below(16) == 0)
                    list.push_back(i);
            v.RemoveIndices(list.data(), int(list.size()));
            for (int k = int(list.size()) - 1; k >= 0; k--)
                ref.erase(ref.begin() + list[k]);
            break;
        }
        case 6: {
            if (n == 0)
                break;
            // The target may lie before, inside or after the source range.
            int i = below(n), k = below(std::min(n - i, 8) + 1), at = below(n + 1);
            v.InsertRange(at, v, i, k);
            // std::vector does not allow inserting a range of its own elements, so the reference
            // goes through a separate copy.
            std::vector<int> part(ref.begin() + i, ref.begin() + i + k);
            ref.insert(ref.begin() + at, part.begin(), part.end());
            break;
        }
        case 7: {
            // The new size lies between n - 4 and n + 4 but not below 0. Added elements must read
            // 0, like a default constructed Probe.
            int m = std::max(n + below(9) - 4, 0);
            v.Resize(m);
            ref.resize(m, 0);
            break;
        }
        case 8: {
            int m = std::max(n + below(9) - 4, 0);
            if (n > 0) {
                // The fill value is an element of v itself, which has to survive the reallocation
                // if the vector grows.
                int k = below(n);
                int fill = ref[k];
                v.ResizeGrowing(m, v[k]);
                ref.resize(m, fill);
            }
            break;
        }
        case 9: {
            if (n == 0)
                break;
            // The start may lie up to 3 places past the end. With n = 5, i = 7 and k = 2 the
            // vector grows to 9: indices 5 and 6 read 0, and 7 and 8 take the fill value. With k =
            // 0 nothing changes, even past the end.
            int i = below(n + 4), k = below(6), from = below(n);
            int fill = ref[from];
            v.Fill(i, v[from], k);
            if (k > 0 && i + k > n)
                ref.resize(i + k, 0);
            for (int j = i; j < i + k; j++)
                ref[j] = fill;
            break;
        }
        case 10:
            if (n > 0) {
                int i = below(n + 1), k = below(n);
                int value = ref[k];
                v.Insert(i, v[k]);
                ref.insert(ref.begin() + i, value);
            }
            break;
        case 11:
            if (n > 0) {
                // The reference is read before its own last element is removed in the next line.
                EXPECT_EQ(v.Pop().Get(), ref.back());
                ref.pop_back();
            }
            break;
        case 12:
            // Compact is kept rare, because after it the vector is likely to be full and the next
            // addition has to reallocate.
            if (below(20) == 0)
                v.Compact();
            break;
        }
        // Compared after every step with ASSERT, so the run stops at the first difference and
        // names the step and operation that caused it.
        ASSERT_EQ(Values(v), ref) << "step " << step << " operation " << op;
        ASSERT_LE(v.GetCount(), v.GetCapacity());
        ASSERT_EQ(Probe::live, v.GetCount()) << "step " << step;
    }
    printf("VectorTest random final count %d\n", v.GetCount());
}

TEST_CHILD(VectorInsertPastIntRange)
{
    Vector<char> v;
    v.Add('a');
    // One element plus INT_MAX more is 2^31, one more than an int can count.
    v.InsertNew(0, INT_MAX);
}

TEST_CHILD(VectorByteSizePastAddressRange)
{
    int n = 1 << 30;
    // With a 64-bit size_t this asks for 2^30 elements of 2^56 bytes. The product 2^86 wraps round
    // to 0, so a size calculated without a range check would look like a tiny request.
    RawVectorAllocStorage(n, size_t(1) << (sizeof(size_t) * 8 - 8));
}

TEST_CHILD(VectorGrowthAtIntLimit)
{
    int capacity = INT_MAX;
    // The capacity is already the largest int, so there is no larger value to grow to.
    RawVectorGrow(nullptr, 0, capacity, 1);
}

TEST(VectorLimits, SizesBeyondRangePanicOutOfMemory)
{
    // The names must match those given to TEST_CHILD above. Each case runs in a process of its own
    // because the panic ends it; the nonzero exit code together with the message distinguishes it
    // from a normal end.
    for (const char* name : { "VectorInsertPastIntRange", "VectorByteSizePastAddressRange", "VectorGrowthAtIntLimit" }) {
        JovTest::ChildResult r = JovTest::RunChild(name);
        EXPECT_NE(r.exitCode, 0u) << name;
        EXPECT_NE(r.output.find("Out of memory!"), std::string::npos) << name << ": " << r.output;
    }
}
