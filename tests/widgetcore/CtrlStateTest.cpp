// State notifications and their hooks, showing, enabling and editability, walks over children that
// end when a child leaves, validation, serialization, the info text and the small classes built on
// the control.
#include "Probe.h"

#include "widgetcore/CtrlRetriever.h"
#include "widgetcore/ParentCtrl.h"

#include "services/DisplayError.h"
#include "services/ErrorValue.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

bool Has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// The reason RecordingHook refuses; -1 matches none of the reasons used here, so nothing is
// refused.
int vetoReason = -1;
// Global because hooks are plain function pointers and cannot carry a Log of their own. Null
// outside a HookScope, which keeps the hooks silent.
Log* hookLog;

// Returning true refuses the notification: the hooks after this one are not asked and no control
// is told.
bool RecordingHook(Ctrl* c, int reason)
{
    if (hookLog)
        hookLog->push_back("hook " + Probe::NameOf(c) + " " + std::to_string(reason));
    return reason == vetoReason;
}

// Does not refuse, so its entry shows that the hook before it let the reason pass.
bool SecondHook(Ctrl* c, int reason)
{
    if (hookLog)
        hookLog->push_back("second " + std::to_string(reason));
    return false;
}

// Registers both hooks for one block. The hook list is shared by the whole program, so without the
// removal in the destructor they would also run in later tests.
struct HookScope {
    HookScope(Log& log, int veto)
    {
        hookLog = &log;
        vetoReason = veto;
        Ctrl::AddStateHook(RecordingHook);
        Ctrl::AddStateHook(SecondHook);
    }
    ~HookScope()
    {
        Ctrl::RemoveStateHook(SecondHook);
        Ctrl::RemoveStateHook(RecordingHook);
        // Cleared after the hooks are gone, so the pointer does not outlive the test's Log.
        hookLog = nullptr;
    }
};

}

TEST(CtrlState, HooksRunInOrderAndAVetoStopsTheWholeSubtree)
{
    Log log;
    Probe p(log, "P"), a(log, "a"), e(log, "e");
    p.AddChild(&a);
    a.AddChild(&e);
    {
        HookScope hooks(log, 13);
        log.clear();
        a.Hide();
        // The refusal at a hides the notice from the second hook, from a itself and from its child
        // e.
        EXPECT_EQ(log, Log({"hook a 13"}));
        log.clear();
        a.Show();
        // The hook is asked again, so the refused notice had not kept a from being hidden: showing
        // a control that is already shown notifies nobody.
        EXPECT_EQ(log, Log({"hook a 13"}));
        log.clear();
        a.Disable();
        // The hooks run once, for the control where the walk starts, and not again for e.
        EXPECT_EQ(log, Log({"hook a 14", "second 14", "a State 14", "e State 14"}));
    }
    log.clear();
    // The scope has already removed this hook; removing it a second time has no effect.
    Ctrl::RemoveStateHook(RecordingHook);
    a.Hide();
    EXPECT_EQ(log, Log({"a State 13", "e State 13"}));
}

TEST(CtrlState, ChangesNotifyAndRepeatsDoNothing)
{
    struct StateCase {
        const char*               name;
        void                    (*op)(Ctrl&);
        const char*               expected;   // null: no notification at all
    };
    const StateCase cases[] = {
        {"show a shown child", [](Ctrl& c) { c.Show(true); }, nullptr},
        {"hide a child", [](Ctrl& c) { c.Hide(); }, "a State 13"},
        {"enable an enabled child", [](Ctrl& c) { c.Enable(true); }, nullptr},
        {"disable a child", [](Ctrl& c) { c.Disable(); }, "a State 14"},
        {"editable again", [](Ctrl& c) { c.SetEditable(true); }, nullptr},
        {"read-only", [](Ctrl& c) { c.SetEditable(false); }, "a State 15"},
    };
    // A new pair for each case, so that a change made by one does not turn the next into a repeat.
    for (const StateCase& sc : cases) {
        Log log;
        Probe p(log, "P"), a(log, "a");
        p.AddChild(&a);
        log.clear();
        sc.op(a);
        EXPECT_EQ(log, sc.expected ? Log({sc.expected}) : Log()) << sc.name;
    }
    Log log;
    Probe a(log, "a");
    a.Hide();
    a.Disable();
    a.Disable();
    EXPECT_EQ(log, Log({"a State 14"})) << "a parentless control is not told it was hidden";
    EXPECT_FALSE(a.IsShown());
    EXPECT_FALSE(a.IsEnabled());
}

TEST(CtrlState, HidingAFrameAreaChildRelayoutsItsParentOnly)
{
    Log log;
    Probe p(log, "P"), inFrame(log, "f"), normal(log, "n");
    p.AddChild(&inFrame);
    p.AddChild(&normal);
    inFrame.SetFrameRect(0, 0, 10, 10);
    log.clear();
    // Both kinds of child are hidden through the same call. An ordinary one takes no room from the
    // view, so its parent has no reason to lay out again; one in the frame area may.
    normal.Hide();
    EXPECT_FALSE(Has(log, "P Layout"));
    inFrame.Hide();
    EXPECT_TRUE(Has(log, "P Layout"));
}

TEST(CtrlState, ShownEnabledAsksEveryAncestor)
{
    Ctrl p, a;
    p.AddChild(&a);
    EXPECT_TRUE(a.IsShownEnabled());
    p.Disable();
    // IsEnabled and IsShown give the control's own flag, while IsShownEnabled and IsVisible also
    // depend on the ancestors.
    EXPECT_TRUE(a.IsEnabled());
    EXPECT_FALSE(a.IsShownEnabled());
    p.Enable();
    p.Hide();
    EXPECT_FALSE(a.IsVisible());
    EXPECT_TRUE(a.IsShown());
}

namespace {

// A control holding a value, which leaves its parent from the walk given.
struct ValueCtrl : Probe {
    Value value;
    int   leaveIn = -1;   // 0 Accept, 1 Reject, 2 Serialize, 3 StateChanged

    ValueCtrl(Log& log, const char* name) : Probe(log, name) {}

    void  SetData(const Value& v) override   { value = v; }
    Value GetData() const override           { return value; }
    // Walked comes before the base body, so a control that is to leave has left before its own
    // value and children are handled.
    bool  Accept() override                  { Walked(0, "Accept"); return Ctrl::Accept(); }
    void  Reject() override                  { Walked(1, "Reject"); Ctrl::Reject(); }
    void  Serialize(Stream& s) override      { Walked(2, "Serialize"); Ctrl::Serialize(s); }
    void  StateChanged(int reason) override  { Walked(3, "StateChanged"); }

    void Walked(int walk, const char* what)
    {
        // Noted before Detach, which itself logs the removal and the parent change; the expected
        // order relies on this.
        Note(what);
        if (walk == leaveIn)
            Detach();
    }
};

}

TEST(CtrlState, WalksEndWhenTheChildJustCalledLeavesItsParent)
{
    const char* names[] = {"Accept", "Reject", "Serialize", "StateChanged"};
    for (int walk = 0; walk < 4; walk++) {
        Log log;
        ValueCtrl p(log, "P"), a(log, "a"), b(log, "b");
        p.AddChild(&a);
        p.AddChild(&b);
        a.leaveIn = walk;
        log.clear();
        StringStream out;
        switch (walk) {
        case 0: EXPECT_TRUE(p.Accept()); break;
        case 1: p.Reject(); break;
        case 2: p.Serialize(out); break;
        case 3: p.StateDeep(13); break;
        }
        std::string n = names[walk];
        // There is no entry for b: after the call on a, the walk finds that a is no longer its
        // child and stops instead of going on from it. Accept still answers true, since leaving is
        // not an error.
        EXPECT_EQ(log, Log({"P " + n, "a " + n, "P ChildRemoved a", "a ParentChanged"})) << n;
        EXPECT_EQ(ChildNames(p), "b") << n;
    }
}

TEST(CtrlState, StateSkipsControlsBeingDestroyed)
{
    // While P's destructor removes its children, the first child's ParentChanged asks P for a state
    // walk: the hooks see it, the walk does not reach P's remaining child "rest".
    struct Notifier : Probe {
        Ctrl* formerParent = nullptr;
        using Probe::Probe;
        void ParentChanged() override
        {
            // Null while the children are being added, so the parent change of AddChild sends
            // nothing.
            if (formerParent)
                formerParent->NotifyState(15);
        }
    };
    Log log;
    Notifier first(log, "first");
    Probe rest(log, "rest");
    // On the heap so that its destructor runs at a chosen moment, while both children are still
    // alive.
    Ctrl* p = new Ctrl;
    p->AddChild(&first);
    p->AddChild(&rest);
    first.formerParent = p;
    HookScope hooks(log, -1);
    log.clear();
    delete p;
    // The parent is gone; without this, a later parent change of first would call into freed
    // memory.
    first.formerParent = nullptr;
    // No "rest State 15" appears, which shows that the walk ended at the dying parent. The hook
    // prints "?" because that parent is not a named probe, and first has no entry because its
    // override does not log.
    EXPECT_EQ(log, Log({"hook ? 15", "second 15", "rest ParentChanged"}));
}

namespace {

Log* shownErrors;

// Stands in for the error display. True tells the caller that the value was an error and has been
// shown; other values are left alone.
bool RecordError(const Value& v)
{
    if (!v.IsError())
        return false;
    shownErrors->push_back(StdString(ErrorValueText(v)));
    return true;
}

}

TEST(CtrlState, AcceptShowsTheFirstErrorAndSkipsDisabledOrHiddenSubtrees)
{
    Log log, errors;
    shownErrors = &errors;
    // The slot is shared by the whole program, so the function found there is put back at the end
    // of the test.
    DisplayErrorFn saved = DisplayErrorHookSlot();
    DisplayErrorHookSlot() = RecordError;
    ValueCtrl p(log, "P"), a(log, "a"), b(log, "b"), c(log, "c");
    p.AddChild(&a);
    p.AddChild(&b);
    p.AddChild(&c);
    b.value = MakeErrorValue("bad b");
    c.value = MakeErrorValue("bad c");
    // The walk asks P, a and b in turn and stops at b's error, so neither the call nor the error
    // of c appears.
    EXPECT_FALSE(p.Accept());
    EXPECT_EQ(errors, Log({"bad b"}));
    EXPECT_FALSE(Has(log, "c Accept"));

    p.Disable();
    log.clear();
    // P itself is still called, but being disabled it neither checks its value nor goes on to its
    // children, whose errors are still in place.
    EXPECT_TRUE(p.Accept());
    EXPECT_EQ(log, Log({"P Accept"}));
    p.Enable();
    b.Hide();
    c.Hide();
    log.clear();
    EXPECT_TRUE(p.Accept());
    // Still the one error from the first walk: b and c hold theirs, but hidden they are not
    // checked.
    EXPECT_EQ(errors.size(), 1u);
    DisplayErrorHookSlot() = saved;
}

TEST(CtrlState, SerializeStoresAndLoadsTheSubtreeInTreeOrder)
{
    Log log;
    ValueCtrl p(log, "P"), a(log, "a"), b(log, "b");
    p.AddChild(&a);
    a.AddChild(&b);
    // Three different types, so a value read back at the wrong place in the stream would not
    // match.
    p.value = 1;
    a.value = "two";
    b.value = 3.5;
    StringStream out;
    p.Serialize(out);
    String stored = out;

    // A second tree of the same shape. The values are matched by their place in the walk, parent
    // before child, not by a name.
    ValueCtrl q(log, "Q"), x(log, "x"), y(log, "y");
    q.AddChild(&x);
    x.AddChild(&y);
    StringStream in(stored);
    q.Serialize(in);
    EXPECT_FALSE(in.IsError());
    EXPECT_EQ(q.value, Value(1));
    EXPECT_EQ(x.value, Value("two"));
    EXPECT_EQ(y.value, Value(3.5));

    // A stream that ends inside the second value (the first takes a type byte and four bytes) leaves
    // the control it failed on, and all after it, as they were.
    ValueCtrl r(log, "R"), s(log, "s"), t(log, "t");
    r.AddChild(&s);
    s.AddChild(&t);
    s.value = "keep s";
    t.value = "keep t";
    // The first value takes 1 + 4 = 5 bytes, so 2 bytes of the second remain, too few to read it.
    StringStream cut(stored.Left(7));
    r.Serialize(cut);
    EXPECT_TRUE(cut.IsError());
    EXPECT_EQ(r.value, Value(1));
    EXPECT_EQ(s.value, Value("keep s"));
    EXPECT_EQ(t.value, Value("keep t"));
}

TEST(CtrlState, ModifiedStateCoversTheSubtree)
{
    Ctrl p, a;
    p.AddChild(&a);
    EXPECT_FALSE(p.IsModified());
    // Marks a alone; asking P finds it because the question goes down to the children, and so does
    // ClearModified below.
    a.Update();
    EXPECT_TRUE(p.IsModified());
    p.ClearModified();
    EXPECT_FALSE(a.IsModified());
}

TEST(CtrlState, ActionsRunAfterTheModifiedMarkAndChainInOrder)
{
    struct Updating : Ctrl {
        Log* log;
        void SetModified() override { log->push_back("modified"); Ctrl::SetModified(); }
        void Updated() override     { log->push_back("updated"); }
    };
    Log log;
    Updating c;
    // Must be set before UpdateAction, as both overrides write through it.
    c.log = &log;
    Log* l = &log;
    // SetAction returns the callback it has just installed, a valid one here. The lambda copies
    // the pointer l, not the Log, so its entries land in the list checked below.
    Callback first = c.SetAction(Fn([l] { l->push_back("first"); }));
    EXPECT_TRUE(first.IsValid());
    c.AppendAction(Fn([l] { l->push_back("second"); }));
    c.UpdateAction();
    EXPECT_EQ(log, Log({"modified", "updated", "first", "second"}));
    log.clear();
    // Runs the actions alone, without the modified mark or the call to Updated.
    c.FireAction();
    EXPECT_EQ(log, Log({"first", "second"}));
}

TEST(CtrlState, InfoPartsSplitAndJoinOnTheSeparator)
{
    struct InfoCase {
        const char* name;
        void      (*op)(Ctrl&);
        const char* info;          // all five parts, joined with '|'
    };
    // The parts in order are tip, help line, description, help topic and layout id, at index 0 to
    // 4. Setting part 3 of an empty text puts three separators in front of it; setting a part
    // again replaces it and leaves its neighbours alone.
    const InfoCase cases[] = {
        {"part 3 of an empty text", [](Ctrl& c) { c.SetHelpTopic("topic"); }, "|||topic"},
        {"layout id alone", [](Ctrl& c) { c.SetLayoutId("name"); }, "||||name"},
        {"tip then description", [](Ctrl& c) { c.SetTip("tip").SetDescription("desc"); }, "tip||desc"},
        {"a part replaced", [](Ctrl& c) { c.SetHelpLine("x").SetHelpLine("line"); }, "|line"},
        {"a negative index", [](Ctrl& c) { c.SetInfoPart(-1, "no"); }, ""},
    };
    for (const InfoCase& ic : cases) {
        Ctrl c;
        ic.op(c);
        std::string joined;
        for (int i = 0; i < 5; i++)
            joined += (i ? "|" : "") + StdString(c.GetInfoPart(i));
        std::string expected = ic.info;
        // Trailing empty parts are left out of the table: "|line" is filled up to "|line|||", the
        // form the loop above builds.
        while (std::count(expected.begin(), expected.end(), '|') < 4)
            expected += "|";
        EXPECT_EQ(joined, expected) << ic.name;
    }
    Ctrl c;
    c.SetLayoutId("id");
    EXPECT_EQ(StdString(c.GetLayoutId()), "id");
    // An index past the last part answers an empty text.
    EXPECT_EQ(StdString(c.GetInfoPart(7)), "");
    EXPECT_EQ(StdString(c.GetTip()), "");
}

TEST(CtrlState, ParentCtrlHoldsChildrenAndPaintsNothing)
{
    ParentCtrl pc;
    EXPECT_TRUE(pc.IsTransparent());
    EXPECT_FALSE(pc.IsWantFocus());
    Ctrl plain;
    EXPECT_EQ(pc.GetMinSize(), plain.GetMinSize());
    pc.SetMinSize(Size(40, 30));
    EXPECT_EQ(pc.GetMinSize(), Size(40, 30));
    // SetMinSize sets the standard size as well, as no separate one has been given.
    EXPECT_EQ(pc.GetStdSize(), Size(40, 30));
    pc.SetRect(0, 0, 70, 20);
    // The whole area is reported as unpainted, so that whatever lies behind shows through.
    EXPECT_EQ(pc.GetUnpaintedRect(), Rect(0, 0, 70, 20));
    EXPECT_TRUE(pc.GetOpaqueRect().IsEmpty());
}

namespace {

struct IntItem : CtrlRetriever::CtrlItem0 {
    int* var;
    void Retrieve() override { *var = ctrl->GetData().ToInt(); }
};

// An item without a control: Retrieve calls it like the others, while SetAction has nothing to
// attach to and passes it by.
struct Counter : CtrlRetriever::Item {
    int* calls;
    void Retrieve() override { ++*calls; }
};

}

TEST(CtrlState, RetrieverCopiesValuesBackAndSetsActionsOfControlItemsOnly)
{
    Log log;
    ValueCtrl a(log, "a"), b(log, "b");
    int va = 0, vb = 0, calls = 0;
    CtrlRetriever r;
    IntItem* ia = new IntItem;
    ia->ctrl = &a;
    ia->var = &va;
    IntItem* ib = new IntItem;
    ib->ctrl = &b;
    ib->var = &vb;
    Counter* counter = new Counter;
    counter->calls = &calls;
    // The counter stands between the two control items, so reaching b shows that it does not
    // interrupt the walk.
    r.Put(ia).Put(counter).Put(ib);
    a.value = 7;
    b.value = 9;
    r.Retrieve();
    EXPECT_EQ(va, 7);
    EXPECT_EQ(vb, 9);
    EXPECT_EQ(calls, 1);

    Log* l = &log;
    log.clear();
    Callback action = r.SetAction(Fn([l] { l->push_back("action"); }));
    a.FireAction();
    b.FireAction();
    action.Invoke();
    // One entry from a, one from b and one from invoking the returned callback, which is the same
    // action that was given to both controls.
    EXPECT_EQ(log, Log({"action", "action", "action"}));
}
