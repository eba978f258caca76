/*
 * Checks when shared callback actions run, what they receive and when they are destroyed, and does
 * the same for gates, which answer true or false. Actions write to a log or a counter, so one
 * comparison can show both the order of calls and the moment of destruction. Raw pointers to
 * actions are kept just to read their reference counts; the callbacks own the actions, so such a
 * pointer must not be used after its last holder is gone. Later tests bind functions, methods,
 * stored arguments and weakly held objects.
 */
#include "services/Callback.h"

#include "foundation/String.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Jov;

namespace {

// An action that writes its name into a log when it runs and "~" + name when it is destroyed, so
// a test sees both the order of runs and the moment of destruction.
struct LogAction : CallbackAction {
    // Held by reference and written to by the destructor, so the string must outlive the last
    // callback that holds the action.
    std::string& log;
    std::string  name;
    bool         valid;

    LogAction(std::string& l, const char* n, bool v = true) : log(l), name(n), valid(v) {}
    void Invoke() override { log += name; }
    bool IsValid() const override { return valid; }
    ~LogAction() override { log += "~" + name; }
};

class CallbackTest : public ::testing::Test {
protected:
    std::string log;

    // The action has no owner until a Callback is built from it; from then on the last holder
    // deletes it.
    LogAction* Action(const char* name, bool valid = true) { return new LogAction(log, name, valid); }
    Callback   Logged(const char* name) { return Callback(Action(name)); }
};

TEST_F(CallbackTest, EmptyCallbacksDoNothingAndAreNotValid)
{
    Callback c;
    c();
    c.Invoke();
    EXPECT_FALSE(c.IsValid());
    EXPECT_FALSE(bool(c));

    Callback1<int&> c1;
    int x = 5;
    c1(x);
    EXPECT_FALSE(c1.IsValid());
    Callback3<int, int, int> c3;
    c3(1, 2, 3);
    EXPECT_FALSE(c3.IsValid());
    // The reference argument went through an empty callback, which must leave it unchanged.
    EXPECT_EQ(x, 5);
}

TEST_F(CallbackTest, CopyOutlivesFirstHolderAndActionDiesWithLastHolder)
{
    LogAction* a = Action("a");
    Callback* first = new Callback(a);
    Callback copy(*first);
    EXPECT_EQ(a->refcount, 2);
    delete first;
    EXPECT_EQ(log, "");
    copy();
    EXPECT_EQ(log, "a");
    {
        Callback assigned;
        assigned = copy;
        EXPECT_EQ(a->refcount, 2);
    }
    EXPECT_EQ(log, "a");
    // Drops the last of three holders, so the action is destroyed within this assignment and not
    // at the end of the test.
    copy = Callback();
    EXPECT_EQ(log, "a~a");
}

TEST_F(CallbackTest, SelfAssignmentOfSoleHolderKeepsActionAlive)
{
    LogAction* a = Action("a");
    Callback c(a);
    Callback& same = c;
    // Assignment must take the new reference before it drops the old one, or check for itself:
    // releasing first would bring the count from 1 to 0 and delete the action that is about to be
    // stored.
    c = same;
    EXPECT_EQ(a->refcount, 1);
    EXPECT_TRUE(c.IsValid());
    c();
    EXPECT_EQ(log, "a");
}

TEST_F(CallbackTest, AssignmentReleasesOldActionAndSharesNew)
{
    LogAction* b = Action("b");
    Callback c = Logged("a");
    Callback other(b);
    c = other;
    // The old action had c as its sole holder, so it is destroyed during the assignment, before b
    // ever runs.
    EXPECT_EQ(log, "~a");
    EXPECT_EQ(b->refcount, 2);
    c();
    EXPECT_EQ(log, "~ab");
}

TEST_F(CallbackTest, ChainOntoEmptyStoresSecondItselfWithoutFork)
{
    LogAction* b = Action("b");
    Callback cb(b);
    Callback c;
    c.Chain(cb);
    // The two holders are cb and c.
    EXPECT_EQ(b->refcount, 2);
    Callback copy(c);   // shares b's action directly: a fork would hold the only extra reference
    EXPECT_EQ(b->refcount, 3);
}

TEST_F(CallbackTest, ChainedCallbacksRunInOrderOfChaining)
{
    Callback c;
    c.Chain(Logged("a"));
    c.Chain(Logged("b"));
    c.Chain(Logged("c"));
    c();
    EXPECT_EQ(log, "abc");
    c = Callback();
    // Each Chain puts the present content first and the new callback second, so the forks nest as
    // ((a, b), c). Running goes left to right, while destruction takes the second part first: c,
    // then b, then a.
    EXPECT_EQ(log, "abc~c~b~a");
}

TEST_F(CallbackTest, ChainReplacesAnInvalidAction)
{
    Callback c(Action("x", false));
    EXPECT_FALSE(c.IsValid());
    c.Chain(Logged("b"));
    // The invalid action is released at once instead of becoming the first half of a fork, so it
    // never runs.
    EXPECT_EQ(log, "~x");
    c();
    EXPECT_EQ(log, "~xb");
}

TEST_F(CallbackTest, ForkRetainsBothPartsAndSkipsEmptyOnes)
{
    LogAction* a = Action("a");
    LogAction* b = Action("b");
    Callback fork;
    {
        Callback ca(a), cb(b);
        fork = MakeCallbackFork(ca, cb);
        // One reference belongs to ca and one to the fork; when the block ends, the fork alone
        // keeps both actions alive.
        EXPECT_EQ(a->refcount, 2);
        EXPECT_EQ(b->refcount, 2);
    }
    fork();
    EXPECT_EQ(log, "ab");
    // The old fork is passed in as the second part and must be retained before the assignment lets
    // go of it. The empty first part adds nothing to the run.
    fork = MakeCallbackFork(Callback(), fork);
    fork();
    EXPECT_EQ(log, "abab");
    fork = Callback();
    EXPECT_EQ(log, "abab~b~a");   // fields are destroyed in reverse order
}

// A receiver of method callbacks; the virtual method shows dispatch on the dynamic type.
struct Receiver {
    // Mutable so that the const method Peek can write to it.
    mutable std::string log;

    virtual ~Receiver() {}
    virtual void Hit() { log += "base "; }
    void Peek() const { log += "const "; }
    void Add(int& total) { total += 1; }
    void Scale(int& total, int factor) { total *= factor; }
    void Text(String s) { log += s.Begin(); }
    void Three(int a, String b, char c) { log += std::to_string(a) + b.Begin() + c; }
    // Takes the bound argument by reference: records where it lives and changes it.
    void Bump(int& stored) { log += std::to_string(stored++); }
};

struct DerivedReceiver : Receiver {
    void Hit() override { log += "derived "; }
};

TEST(CallbackBinding, MethodCallbacksCallTheirObject)
{
    DerivedReceiver r;
    // The object is passed as a base pointer together with a base method, yet the call must still
    // reach the override.
    Callback hit = MakeCallback(static_cast<Receiver*>(&r), &Receiver::Hit);
    hit();
    const Receiver* constant = &r;
    MakeCallback(constant, &Receiver::Peek)();
    EXPECT_EQ(r.log, "derived const ");

    int total = 2;
    Callback1<int&> add = MakeCallback(&r, &Receiver::Add);
    Callback2<int&, int> scale = MakeCallback(&r, &Receiver::Scale);
    add(total);
    scale(total, 5);
    // Add turns 2 into 3 and Scale makes 15 of it, which holds only if both callbacks pass the
    // caller's own variable along.
    EXPECT_EQ(total, 15);
}

TEST(CallbackBinding, NumberedCallbacksChainWithTheSameArguments)
{
    Receiver r;
    Callback1<int&> c;
    c.Chain(MakeCallback(&r, &Receiver::Add));
    c.Chain(MakeCallback(&r, &Receiver::Add));
    Callback2<int&, int> s;
    s.Chain(MakeCallback(&r, &Receiver::Scale));
    s.Chain(MakeCallback(&r, &Receiver::Scale));
    int total = 1;
    c(total);
    s(total, 2);
    // 1 becomes 3 after two additions and 12 after two doublings; both halves of a chain must work
    // on the same variable.
    EXPECT_EQ(total, 12);
}

int fnCalls;
void CountCall() { fnCalls++; }
void AddTo(int& total) { total += 10; }
void AddArg(int x) { fnCalls += x; }
void AddArgTo(int& total, int x) { total += x; }
void AppendText(String& out, String text) { out.Append(text); }

TEST(CallbackBinding, FunctionCallbacksCallTheFunctionWithStoredArguments)
{
    // The counter is global, so it is cleared here to keep the sum independent of earlier runs: 1
    // call plus 7 plus 7 gives 15.
    fnCalls = 0;
    MakeCallback(&CountCall)();
    Callback arg = MakeCallback(&AddArg, 7);
    arg();
    arg();
    EXPECT_EQ(fnCalls, 15);

    int total = 0;
    MakeCallback(&AddTo)(total);
    // The stored argument follows the ones given at the call, so this runs AddArgTo(total, 3) and
    // takes total from 10 to 13.
    Callback1<int&> addArg = MakeCallback(&AddArgTo, 3);
    addArg(total);
    EXPECT_EQ(total, 13);
}

TEST(CallbackBinding, StoredTextArgumentIsACopyOfTheGivenValue)
{
    char buffer[32];
    strcpy(buffer, "first");
    String out;
    // The text has to be copied while binding. A stored pointer into buffer would deliver "other"
    // after the second strcpy.
    Callback1<String&> c = MakeCallback(&AppendText, buffer);
    strcpy(buffer, "other");
    c(out);
    EXPECT_STREQ(out.Begin(), "first");
}

TEST(CallbackBinding, ReferenceParameterSeesTheStoredArgumentItself)
{
    Receiver r;
    Callback c = MakeCallback(&r, &Receiver::Bump, 4);
    c();
    c();
    // The first call logs 4 and raises the stored value, the second logs 5, so the change lives on
    // in the action between calls.
    EXPECT_EQ(r.log, "45");
}

TEST(CallbackBinding, MethodCallbacksWithTwoAndThreeStoredArguments)
{
    Receiver r;
    MakeCallback(&r, &Receiver::Three, 1, "x", 'y')();
    MakeCallback(&r, &Receiver::Text, String("z"))();
    EXPECT_EQ(r.log, "1xyz");
}

// Two by-value arguments (a text and a callback) that the method changes: each call works on fresh
// copies, and the stored callback is retained only for the duration of the call.
struct RecentFiles {
    std::string seen;
    int         refsDuringCall = 0;
    // Set by the test so that Open can read the count while the call is running; this pointer
    // itself holds no reference.
    Callback1Action<const String&>* action = nullptr;

    void Open(String name, Callback1<const String&> open)
    {
        refsDuringCall = action->refcount;
        open(name);
        // This and the next line change the parameters on purpose. If they were the stored values,
        // the second call would record "a.txt!" or find an empty callback.
        name.Append("!");
        open = Callback1<const String&>();
    }
    void Record(const String& name) { seen += name.Begin(); seen += ";"; }
};

TEST(CallbackBinding, ByValueStoredArgumentsAreFreshCopiesOnEveryCall)
{
    RecentFiles files;
    auto* record = new Callback1MethodAction<RecentFiles, void (RecentFiles::*)(const String&),
                                             const String&>(&files, &RecentFiles::Record);
    files.action = record;
    Callback c;
    {
        Callback1<const String&> open(record);
        c = MakeCallback(&files, &RecentFiles::Open, String("a.txt"), open);
        EXPECT_EQ(record->refcount, 2);
    }
    c();
    c();
    EXPECT_EQ(files.seen, "a.txt;a.txt;");
    // One reference is the stored callback and the other the by-value parameter; the second is
    // gone once the call returns, so the count goes back to 1.
    EXPECT_EQ(files.refsDuringCall, 2);
    EXPECT_EQ(record->refcount, 1);
}

TEST(CallbackBinding, ProxyInvokesWhatItsTargetHoldsAtCallTime)
{
    std::string log;
    Callback target(new LogAction(log, "a"));
    // The proxy refers to the variable target and not to its present action, so target must
    // outlive the proxy. Once target is emptied, calling the proxy does nothing.
    Callback proxy = CallbackProxy(target);
    proxy();
    target = Callback(new LogAction(log, "b"));
    proxy();
    target = Callback();
    proxy();
    EXPECT_EQ(log, "a~ab~b");
}

// A tool-bar-like target: derives from a weak-pointer base through its own base class.
struct Widget : Pte<Widget> {
    virtual ~Widget() {}
};

struct ToolStrip : Widget {
    std::string* log;
    explicit ToolStrip(std::string* l) : log(l) {}
    void Build(String what) { *log += what.Begin(); }
};

TEST(CallbackBinding, WeakBoundCallbackDoesNothingAfterItsObjectDied)
{
    std::string log;
    Callback c;
    {
        ToolStrip strip(&log);
        c = MakeCallback(WeakPtr<ToolStrip>(&strip), &ToolStrip::Build, String("menu"));
        c();
        EXPECT_EQ(log, "menu");
    }
    c();
    EXPECT_EQ(log, "menu");
    // Validity speaks of the action, not of the object behind it: the callback still counts as
    // valid although calling it has no effect.
    EXPECT_TRUE(c.IsValid());
}

TEST(CallbackBinding, WeakBoundCallbackLetsGoOfTheObjectWhenReleased)
{
    std::string log;
    ToolStrip strip(&log);
    uintptr_t handle;
    {
        Callback c = MakeCallback(WeakPtr<ToolStrip>(&strip), &ToolStrip::Build, String("x"));
        // Copies the leading pointer-sized bytes of PteBase, so the test depends on that layout.
        // They are nonzero while a weak pointer to strip exists and zero again after the callback
        // has released its own.
        memcpy(&handle, static_cast<PteBase*>(&strip), sizeof(handle));
        EXPECT_NE(handle, 0u);
    }
    memcpy(&handle, static_cast<PteBase*>(&strip), sizeof(handle));
    EXPECT_EQ(handle, 0u);
}

// A gate action answering a fixed value and noting that it ran.
struct AnswerAction : GateAction {
    bool  answer;
    bool* ran;
    AnswerAction(bool a, bool* r) : answer(a), ran(r) {}
    bool Invoke() override
    {
        *ran = true;
        return answer;
    }
};

// The order matters: the fork test compares with ACTION_FALSE to tell actions from constants, so
// constants must stay in front.
enum GateKind { CONST_FALSE, CONST_TRUE, ACTION_FALSE, ACTION_TRUE };

// A gate with an action keeps the ran pointer, so the flag must outlive the gate; for constants
// the flag is left untouched.
Gate MakeGate(GateKind kind, bool* ran)
{
    switch (kind) {
    case CONST_FALSE:  return Gate(false);
    case CONST_TRUE:   return Gate(true);
    case ACTION_FALSE: return Gate(new AnswerAction(false, ran));
    default:           return Gate(new AnswerAction(true, ran));
    }
}

struct GateCase {
    GateKind first;
    GateKind second;
    bool     chained;      // the answer of first.Chain(second)
    bool     firstRuns;    // whether the first gate's action runs in the chain
};

// In each row the chained answer equals that of the second gate. What differs is whether the first
// one still runs, which it does just where it is an action.
const GateCase gateCases[] = {
    { CONST_FALSE,  ACTION_TRUE,  true,  false },   // a constant is replaced
    { CONST_TRUE,   ACTION_FALSE, false, false },
    { CONST_TRUE,   CONST_FALSE,  false, false },
    { ACTION_FALSE, ACTION_TRUE,  true,  true  },   // the fork answers with the second gate
    { ACTION_TRUE,  CONST_FALSE,  false, true  },
    { ACTION_FALSE, CONST_TRUE,   true,  true  },
};

TEST(Gate, ConstantsAnswerThemselvesAndActionsTheirResult)
{
    bool ran = false;
    EXPECT_FALSE(Gate()());
    EXPECT_FALSE(Gate(false)());
    EXPECT_TRUE(Gate(true)());
    EXPECT_FALSE(MakeGate(ACTION_FALSE, &ran)());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(MakeGate(ACTION_TRUE, &ran)());
}

TEST(Gate, ChainForksOnlyOntoAnAction)
{
    for (const GateCase& c : gateCases) {
        bool firstRan = false, secondRan = false;
        Gate g = MakeGate(c.first, &firstRan);
        g.Chain(MakeGate(c.second, &secondRan));
        EXPECT_EQ(g(), c.chained) << c.first << " " << c.second;
        EXPECT_EQ(firstRan, c.firstRuns) << c.first << " " << c.second;
    }
}

TEST(Gate, ForkRunsFirstAndAnswersWithSecond)
{
    for (const GateCase& c : gateCases) {
        bool firstRan = false, secondRan = false;
        Gate fork = MakeGateFork(MakeGate(c.first, &firstRan), MakeGate(c.second, &secondRan));
        // The first gate has no say in the answer, and a false from it must not keep the second
        // from being asked.
        bool expected = c.second == CONST_TRUE || c.second == ACTION_TRUE;
        EXPECT_EQ(fork(), expected) << c.first << " " << c.second;
        EXPECT_EQ(firstRan, c.first >= ACTION_FALSE) << c.first << " " << c.second;
    }
}

TEST(Gate, ActionDiesWithLastHolderAndConstantsAreNeverCounted)
{
    struct Counted : GateAction {
        int* destroyed;
        explicit Counted(int* d) : destroyed(d) {}
        bool Invoke() override { return true; }
        ~Counted() override { ++*destroyed; }
    };
    int destroyed = 0;
    Counted* action = new Counted(&destroyed);
    Gate g(action);
    {
        Gate copy(g);
        Gate constant(true);
        constant = copy;
        // The holders are g, copy and constant. Giving copy a constant brings the count to 2, the
        // self-assignment leaves it there, and the end of the block brings it to 1.
        EXPECT_EQ(action->refcount, 3);
        copy = Gate(true);
        g = g;
    }
    EXPECT_EQ(action->refcount, 1);
    EXPECT_EQ(destroyed, 0);
    g = Gate(false);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(g());
}

struct Progress : Gate2Action<int, int> {
    int stopAt;
    explicit Progress(int s) : stopAt(s) {}
    // Multiplies before dividing, as 60 / 100 would be 0 in integers: 60 of 100 gives 60, which
    // reaches 50, and 10 of 100 does not. The total must not be zero.
    bool Invoke(int done, int total) override { return done * 100 / total >= stopAt; }
};

TEST(Gate, TwoArgumentGateAnswersFromItsArguments)
{
    Gate2<int, int> empty;
    EXPECT_FALSE(empty(1, 2));
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((Gate2<int, int>(true)(1, 2)));
    Gate2<int, int> progress(new Progress(50));
    Gate2<int, int> copy = progress;
    EXPECT_FALSE(copy(10, 100));
    EXPECT_TRUE(copy(60, 100));
}

}
