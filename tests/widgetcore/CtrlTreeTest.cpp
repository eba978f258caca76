// The control tree: every way of inserting and removing a child with the links and notifications it
// leaves, destruction order, and weak pointers to controls.
#include "Probe.h"

#include "widgetcore/Timer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

// G holds P; P holds a, b, c; Q holds d, which holds e.
struct TreeFixture {
    // Declared before the probes because members are destroyed in reverse order: the log must
    // still exist while the destructors of the probes below unlink them and add their last
    // entries.
    Log   log;
    // Parents stand before their children here and in the next line, so destruction runs e, d, q,
    // c, b, a, p, g and each child leaves its parent while that parent is still whole.
    Probe g{log, "G"}, p{log, "P"}, a{log, "a"}, b{log, "b"}, c{log, "c"};
    Probe q{log, "Q"}, d{log, "d"}, e{log, "e"};

    TreeFixture()
    {
        g.AddChild(&p);
        p.AddChild(&a);
        p.AddChild(&b);
        p.AddChild(&c);
        q.AddChild(&d);
        d.AddChild(&e);
        // Drops the notifications of building the tree, so that a case sees just the entries of
        // its own operation.
        log.clear();
    }
};

// One operation on a fresh TreeFixture, with the children of P and Q and the complete log it must
// leave.
struct TreeCase {
    const char*                       name;
    // Takes the fixture as a parameter, since the table is built before any fixture exists and its
    // lambdas therefore can capture none.
    std::function<void(TreeFixture&)> op;
    // The names in sibling order, separated by spaces; an empty string means no children are left.
    const char*                       pChildren;
    const char*                       qChildren;
    // Compared whole and in order; {} therefore demands that the operation notifies nobody.
    Log                               log;
};

// An arriving child leaves its old parent in full (ChildRemoved, ParentChanged), is cancelled with
// its subtree, and is announced up the new parent chain; a child moved inside its parent is only
// relinked.
const Log arrivingD = {
    "Q ChildRemoved d", "d ParentChanged", "d CancelInteraction", "e CancelInteraction",
};

// Copies entries of arrivingD, which works because objects at namespace scope in one source file
// are initialised in the order of their definition; keep arrivingD above. An arriving d notes
// ParentChanged twice, on leaving Q and on joining P, while a child moved inside P notes it once,
// at the end. G appears in the logs because it is the parent of P and hears of changes below it.
// Operations that would leave the order as it is, such as appending c again, expect an empty log.
const TreeCase treeCases[] = {
    {"after the first", [](TreeFixture& f) { f.p.InsertChildAfter(&f.d, &f.a); }, "a d b c", "",
     {arrivingD[0], arrivingD[1], arrivingD[2], arrivingD[3], "P ChildAdded d", "G ChildAdded d",
      "d ParentChanged"}},
    {"first", [](TreeFixture& f) { f.p.InsertChildAfter(&f.d, nullptr); }, "d a b c", "",
     {arrivingD[0], arrivingD[1], arrivingD[2], arrivingD[3], "P ChildAdded d", "G ChildAdded d",
      "d ParentChanged"}},
    {"before the last", [](TreeFixture& f) { f.p.AddChildBefore(&f.d, &f.c); }, "a b d c", "",
     {arrivingD[0], arrivingD[1], arrivingD[2], arrivingD[3], "P ChildAdded d", "G ChildAdded d",
      "d ParentChanged"}},
    {"before null appends", [](TreeFixture& f) { f.p.AddChildBefore(&f.d, nullptr); }, "a b c d", "",
     {arrivingD[0], arrivingD[1], arrivingD[2], arrivingD[3], "P ChildAdded d", "G ChildAdded d",
      "d ParentChanged"}},
    {"appended from another parent", [](TreeFixture& f) { f.p.AddChild(&f.d); }, "a b c d", "",
     {arrivingD[0], arrivingD[1], arrivingD[2], arrivingD[3], "P ChildAdded d", "G ChildAdded d",
      "d ParentChanged"}},
    {"the last appended again", [](TreeFixture& f) { f.p.AddChild(&f.c); }, "a b c", "d", {}},
    {"after itself", [](TreeFixture& f) { f.p.InsertChildAfter(&f.b, &f.b); }, "a b c", "d", {}},
    {"directly before its own next", [](TreeFixture& f) { f.p.AddChildBefore(&f.a, &f.b); },
     "a b c", "d", {}},
    {"moved behind a sibling", [](TreeFixture& f) { f.p.InsertChildAfter(&f.a, &f.c); }, "b c a",
     "d", {"P ChildRemoved a", "G ChildRemoved a", "a CancelInteraction", "P ChildAdded a",
           "G ChildAdded a", "a ParentChanged"}},
    {"moved to the front", [](TreeFixture& f) { f.p.AddChildBefore(&f.c, &f.a); }, "c a b", "d",
     {"P ChildRemoved c", "G ChildRemoved c", "c CancelInteraction", "P ChildAdded c",
      "G ChildAdded c", "c ParentChanged"}},
    {"removing a middle child", [](TreeFixture& f) { f.p.RemoveChild(&f.b); }, "a c", "d",
     {"P ChildRemoved b", "G ChildRemoved b", "b ParentChanged"}},
    {"detaching the last child", [](TreeFixture& f) { f.c.Detach(); }, "a b", "d",
     {"P ChildRemoved c", "G ChildRemoved c", "c ParentChanged"}},
    {"removing a control that is not a child", [](TreeFixture& f) { f.p.RemoveChild(&f.d); },
     "a b c", "d", {}},
    {"removing null", [](TreeFixture& f) { f.p.RemoveChild(nullptr); }, "a b c", "d", {}},
    {"detaching a parentless control", [](TreeFixture& f) { f.q.Detach(); }, "a b c", "d", {}},
};

}

TEST(CtrlTree, InsertionAndRemovalLinkAndNotifyInOrder)
{
    for (const TreeCase& tc : treeCases) {
        // Built anew for each case, as the operations relink the controls and a later case counts
        // on the initial tree.
        TreeFixture f;
        tc.op(f);
        // Both parents are checked, because a child arriving in P must also be gone from Q. These
        // are EXPECTs, so one failing case does not hide the others.
        EXPECT_EQ(ChildNames(f.p), tc.pChildren) << tc.name;
        EXPECT_EQ(ChildNames(f.q), tc.qChildren) << tc.name;
        EXPECT_EQ(f.log, tc.log) << tc.name;
    }
}

// GetTopCtrl climbs to the control without a parent, e to d to q, and gives a parentless control
// itself. IsParentOf holds at any depth but not for the control itself or null; HasChild holds for
// direct children alone, so G is a parent of a without having it as a child.
TEST(CtrlTree, TopControlAndAncestry)
{
    TreeFixture f;
    EXPECT_EQ(f.e.GetTopCtrl(), &f.q);
    EXPECT_EQ(f.q.GetTopCtrl(), &f.q);
    EXPECT_TRUE(f.g.IsParentOf(&f.a));
    EXPECT_FALSE(f.a.IsParentOf(&f.a));
    EXPECT_FALSE(f.a.IsParentOf(nullptr));
    EXPECT_TRUE(f.p.HasChild(&f.a));
    EXPECT_FALSE(f.g.HasChild(&f.a));
    EXPECT_EQ(f.p.GetChildCount(), 3);
}

TEST(CtrlTree, DestroyedParentLeavesItsChildrenDetachedAndAlive)
{
    Log log;
    Probe a(log, "a"), b(log, "b");
    // On the heap so that the test can destroy the parent while its children, on the stack, live
    // on and can be asked for their links.
    Probe* p = new Probe(log, "P");
    p->AddChild(&a);
    p->AddChild(&b);
    WeakPtr<Ctrl> weak = p;
    log.clear();
    delete p;
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_EQ(b.GetParent(), nullptr);
    // Before the delete a and b were each other's neighbours; the sibling links have to be cleared
    // along with the parent, or a later walk would treat them as still linked.
    EXPECT_EQ(a.GetNext(), nullptr);
    EXPECT_EQ(b.GetPrev(), nullptr);
    // The children hear of it in their order, first to last, and P logs no ChildRemoved for them.
    EXPECT_EQ(log, Log({"a ParentChanged", "b ParentChanged"}));
}

TEST(CtrlTree, DestroyedChildLeavesItsParentFirst)
{
    Log log;
    Probe p(log, "P"), a(log, "a");
    p.AddChild(&a);
    {
        Probe x(log, "x");
        p.AddChild(&x);
        // The last statement of the block, so the log holds nothing but what the destructor of x
        // causes at the closing brace.
        log.clear();
    }
    EXPECT_EQ(ChildNames(p), "a");
    // By the time the Ctrl part removes it, the Probe part of x is gone: only P notes it.
    EXPECT_EQ(log, Log({"P ChildRemoved ?"}));
}

// Two weak pointers of different types watch one object, and both have to notice its end,
// whichever class they were declared for.
TEST(CtrlTree, WeakPointersReadNullAfterDestructionAlsoThroughDerivedClasses)
{
    Log log;
    Probe* p = new Probe(log, "P");
    WeakPtr<Ctrl> asCtrl = p;
    WeakPtr<Probe> asProbe = p;
    EXPECT_EQ(asCtrl.Get(), static_cast<Ctrl*>(p));
    EXPECT_EQ(asProbe.Get(), p);
    delete p;
    EXPECT_EQ(asCtrl.Get(), nullptr);
    EXPECT_EQ(asProbe.Get(), nullptr);
    // Copying a pointer whose control is already gone must give another null one, not revive the
    // old address.
    WeakPtr<Ctrl> copy = asCtrl;
    EXPECT_EQ(copy.Get(), nullptr);
}
