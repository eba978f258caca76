/*
 * Checks weak pointers that read null once their target is gone. The pointers to one target share
 * a counted record, made for the first of them and linked from the target. Destroying the target
 * clears the record's target field, and the last holder frees the record. The tests look at that
 * record directly through the target's link, and the last one compares thousands of random steps
 * with a plain model.
 */
#include "foundation/Pte.h"

#include "foundation/Vector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

using namespace Jov;

namespace {

struct Target : Pte<Target> {
    int id;
    explicit Target(int i = 0) : id(i) {}
    virtual ~Target() {}
};

// The record a target's PteBase links to, or null.
PteHandle* HandleOf(PteBase& object)
{
    PteHandle* handle;
    // Copies the first bytes of the PteBase part, so the link must stay its first member. Taking a
    // PteBase& lets the compiler apply the base offset, which is not zero for some of the classes
    // below.
    memcpy(&handle, &object, sizeof(handle));
    return handle;
}

TEST(WeakPtr, NullPointerIsEmpty)
{
    WeakPtr<Target> none(nullptr);
    WeakPtr<Target> copy(none);
    WeakPtr<Target> empty;
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_FALSE(empty);
}

TEST(WeakPtr, EveryPointerReadsNullAfterTheTargetDied)
{
    Target* t = new Target(7);
    WeakPtr<Target> a(t), b(a), c;
    c = b;
    EXPECT_EQ(a->id, 7);
    // The record has to be fetched while the target lives, because the link to it goes with the
    // target. The three holders keep the record itself valid after the delete.
    PteHandle* record = HandleOf(*t);
    EXPECT_EQ(record->refcount, 3);
    delete t;
    EXPECT_EQ(record->target, nullptr);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_EQ(c.Get(), nullptr);

    WeakPtr<Target> copied(a);      // a copy of a dead pointer holds nothing
    WeakPtr<Target> assigned(new Target);
    // Leaves this pointer holding a dead record of its own, which the next assignment has to let
    // go.
    delete assigned.Get();
    assigned = b;
    EXPECT_EQ(copied.Get(), nullptr);
    EXPECT_EQ(assigned.Get(), nullptr);
    // Neither the copy nor the assignment from a dead pointer joined the record, so the count is
    // still that of a, b and c.
    EXPECT_EQ(record->refcount, 3);
}

TEST(WeakPtr, DeadRecordIsFreedOnceWithItsLastHolder)
{
    Target* t = new Target;
    PteHandle* record;
    {
        WeakPtr<Target> a(t), b(t);
        record = HandleOf(*t);
        delete t;
        // Brings the count of the dead record from 2 to 1; b gives up the last hold at the end of
        // the block, and that frees it.
        a.Release();
        EXPECT_EQ(a.Get(), nullptr);
    }
    // The heap hands a freed block of the same size out again first; freed twice, it would be
    // handed out twice.
    void* first = AllocMemory(sizeof(PteHandle));
    // Taken while the first block is still held, so equal addresses could only come from a block
    // that was freed twice.
    void* second = AllocMemory(sizeof(PteHandle));
    EXPECT_EQ(first, record);
    EXPECT_NE(first, second);
    ReleaseMemory(second);
    ReleaseMemory(first);
}

TEST(WeakPtr, RecordLivesOnlyWhileWeakPointersHoldIt)
{
    Target t;
    // Several rounds show that a target whose record was freed can get a new one.
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(HandleOf(t), nullptr);
        {
            WeakPtr<Target> w(&t);
            EXPECT_NE(HandleOf(t), nullptr);
            EXPECT_EQ(HandleOf(t)->target, static_cast<PteBase*>(&t));
        }
    }
    EXPECT_EQ(HandleOf(t), nullptr);

    Target other;
    WeakPtr<Target> w(&t);
    // Moving the only holder to another target must free the old target's record and clear its
    // link.
    w = &other;
    EXPECT_EQ(HandleOf(t), nullptr);
    EXPECT_EQ(w.Get(), &other);
    w.Release();
    EXPECT_EQ(HandleOf(other), nullptr);
}

TEST(WeakPtr, AssigningItsOwnTargetKeepsIt)
{
    Target t;
    WeakPtr<Target> w(&t);
    WeakPtr<Target>& same = w;
    // With a count of 1, releasing the old record before taking the new one would free the very
    // record being assigned.
    w = same;
    EXPECT_EQ(w.Get(), &t);
    w = &t;
    EXPECT_EQ(w.Get(), &t);
    w.Set(w.Get()).Set(same);
    EXPECT_EQ(w.Get(), &t);
    EXPECT_EQ(HandleOf(t)->refcount, 1);
}

TEST(WeakPtr, CopyingTheTargetDoesNotCopyItsRecord)
{
    Target t(1);
    WeakPtr<Target> w(&t);
    // A link copied along with the members would leave two objects on one record, and destroying
    // either would make w read null. Copy construction and assignment must both leave it out.
    Target copy(t);
    Target assigned;
    assigned = t;
    EXPECT_EQ(HandleOf(copy), nullptr);
    EXPECT_EQ(HandleOf(assigned), nullptr);
    EXPECT_EQ(w.Get(), &t);
}

// Classes whose PteBase sits at an offset, or comes from a base class's Pte.
struct Painter {
    virtual ~Painter() {}
    int ink = 0;
};
// Painter comes first and has a virtual table, so the PteBase part lies behind the start of the
// object. Get must undo that offset.
struct Option : Painter, Pte<Option> {
    int state = 0;
};
// Has no Pte of its own, so a WeakPtr<Bar> works through the one inherited from Target and shares
// its record with a WeakPtr<Target>.
struct Bar : Target {
    int items = 0;
};

TEST(WeakPtr, TargetReadBackIsTheSameObjectThroughAnyBase)
{
    Option option;
    WeakPtr<Option> o(&option);
    EXPECT_EQ(o.Get(), &option);
    EXPECT_NE(static_cast<void*>(static_cast<PteBase*>(&option)), static_cast<void*>(&option));

    Bar bar;
    WeakPtr<Target> asBase(&bar);
    WeakPtr<Bar> asDerived(&bar);
    EXPECT_EQ(asBase.Get(), static_cast<Target*>(&bar));
    EXPECT_EQ(asDerived.Get(), &bar);
    EXPECT_EQ(HandleOf(bar)->refcount, 2);
}

TEST(WeakPtr, PointersRelocatedByTheVectorKeepTheirTargets)
{
    Target targets[4] = { Target(0), Target(1), Target(2), Target(3) };
    Vector<WeakPtr<Target>> v;
    for (int i = 0; i < 1000; i++)
        v.Add(WeakPtr<Target>(&targets[i % 4]));
    // 1000 pointers over 4 targets make 250 each. Any other count means that a relocation or a
    // destroyed temporary gained or lost a hold.
    EXPECT_EQ(HandleOf(targets[1])->refcount, 250);
    // 500 is a multiple of 4, so the element now at i still points to target i % 4.
    v.Remove(0, 500);
    for (int i = 0; i < v.GetCount(); i++)
        ASSERT_EQ(v[i]->id, i % 4) << i;
    v.Clear();
    EXPECT_EQ(HandleOf(targets[1]), nullptr);
}

// Random making, copying, releasing and destroying, checked after every step against a model of
// which target each weak pointer should read, and of which targets should have a record.
TEST(WeakPtr, RandomOperationsMatchTheModel)
{
    // A fixed seed repeats the same steps on each run, so a reported step number can be reached
    // again.
    const unsigned seed = 20261212;
    printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    const int T = 6, W = 12;
    Target* targets[T] = {};
    WeakPtr<Target> weak[W];
    // Holds the expected targets as plain addresses, which are compared but never dereferenced.
    Target* model[W] = {};
    for (int step = 0; step < 20000; step++) {
        int t = rng() % T, w = rng() % W, other = rng() % W;
        switch (rng() % 6) {
        case 0:
            // Toggles the slot: an empty one gets a new target, a filled one is destroyed after
            // the model entries that name it are cleared.
            if (!targets[t]) {
                targets[t] = new Target(t);
                break;
            }
            for (Target*& m : model)
                if (m == targets[t])
                    m = nullptr;
            delete targets[t];
            targets[t] = nullptr;
            break;
        case 1:
            // The slot may be empty, so this also covers assigning null.
            weak[w] = targets[t];
            model[w] = targets[t];
            break;
        case 2:
            weak[w] = weak[other];
            model[w] = model[other];
            break;
        case 3: {
            // The temporary raises the count and gives it back at the end of the case, before the
            // checks. When w equals other, it keeps the record alive through the release.
            WeakPtr<Target> copy(weak[other]);
            ASSERT_EQ(copy.Get(), model[other]);
            weak[w].Release();
            model[w] = nullptr;
            break;
        }
        case 4:
            weak[w].Set(weak[w]);
            break;
        default:
            weak[w].Release();
            model[w] = nullptr;
            break;
        }
        for (int i = 0; i < W; i++)
            ASSERT_EQ(weak[i].Get(), model[i]) << "step " << step << " pointer " << i;
        for (int i = 0; i < T; i++) {
            if (!targets[i])
                continue;
            int holders = 0;
            for (Target* m : model)
                holders += m == targets[i];
            PteHandle* h = HandleOf(*targets[i]);
            // A target without a record counts as having no holders, so a record left behind with
            // a count of 0 is not noticed here.
            ASSERT_EQ(h ? h->refcount : 0, holders) << "step " << step << " target " << i;
        }
    }
    // The weak pointers outlive the targets here, so their destructors release the records of dead
    // targets.
    for (Target* t : targets)
        delete t;
}

}
