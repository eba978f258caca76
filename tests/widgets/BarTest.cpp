// Bars: every adder seen through recording bars that answer as a menu bar and as a tool bar, the nil
// item, key-binding entries, and the key scanner: order, disabled entries, key 0, the depth limit and
// disabled sub-bar entries.
#include "EditFieldSupport.h"

#include "draw/ImageDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// Tests compare a whole Log with the expected one, so a missing call, an extra call or a changed
// order each fails the case.
typedef std::vector<std::string> Log;

std::string Hex(dword v)
{
    // An unsigned of 32 bits prints as at most 8 digits plus the terminator. %X adds neither
    // prefix nor leading zeros, so 0x3004F gives "3004F" and 0 gives "0", the form the expected
    // logs use.
    char s[16];
    snprintf(s, sizeof(s), "%X", unsigned(v));
    return s;
}

// Turns each overridden call into one string in log. Callbacks and sub-bar procedures are dropped,
// not run, so a log shows just what the adder itself asked of the bar.
class RecordingBar : public Bar {
public:
    // Writes into its bar's log rather than one of its own, which keeps bar calls and the setters
    // that follow them in a single order. Setters not overridden here leave no trace in the log.
    class RecordingItem : public Bar::Item {
    public:
        // Unset until NewItem points it at the owning bar's log; every setter below dereferences
        // it.
        Log* log;
        Item& SetText(const char* t) override       { log->push_back(std::string("text ") + t); return *this; }
        Item& SetKey(dword k) override              { log->push_back("key " + Hex(k)); return *this; }
        // An image is told apart by its width alone: Img4() logs "image 4" and an empty Image
        // "image 0".
        Item& SetImage(const Image& m) override     { log->push_back("image " + std::to_string(m.GetWidth())); return *this; }
        Item& SetEnabled(bool b) override           { log->push_back(std::string("enabled ") + (b ? "1" : "0")); return *this; }
    };

    Log  log;
    bool menu;
    bool tool;

    RecordingBar(bool menu, bool tool) : menu(menu), tool(tool) {}

    Item& AddActionItem(Callback) override         { log.push_back("action"); return NewItem(); }
    Item& AddSubBarItem(Callback1<Bar&>) override  { log.push_back("sub"); return NewItem(); }
    // A null gap, which the Break adders are expected to send, is logged as "null" instead of as a
    // number.
    void  AddCtrlGap(Ctrl* c, int gap) override
    {
        log.push_back(std::string("gap ") + (c ? "ctrl " : "") + (IsNull(gap) ? "null" : std::to_string(gap)));
    }
    void  AddCtrlSized(Ctrl&, Size sz) override    { log.push_back("ctrl " + std::to_string(sz.cx) + "x" + std::to_string(sz.cy)); }
    // Counts the entries made through NewItem; controls, gaps, separators and bound keys leave the
    // bar empty by this answer.
    bool  HasNoItems() const override              { return items_.IsEmpty(); }
    void  AddSeparator() override                  { log.push_back("separator"); }
    void  BindKey(dword key, Callback) override    { log.push_back("bind " + Hex(key)); }
    bool  IsMenuBar() const override               { return menu; }
    bool  IsToolBar() const override               { return tool; }

private:
    OwningVector<RecordingItem> items_;

    Item& NewItem()
    {
        RecordingItem& item = items_.AddNew();
        // Has to happen before the item is handed out, since the caller may chain a setter at
        // once.
        item.log = &log;
        return item;
    }
};

KeyBindingInfo& MarkedBinding()
{
    // The leading \3 marks a text with a context: the cases expect "Open" from it, the part after
    // \v. The key slots hold 0x3004F, 0, 0x1007A and 0, and the zeros are expected in the log as
    // well.
    static KeyBindingInfo info = { "\3menu\vOpen", 0x3004F, 0, 0x1007A, 0 };
    return info;
}

KeyBindingInfo& PlainBinding()
{
    // Without the \3 mark the text is expected to pass through whole, \v included.
    static KeyBindingInfo info = { "menu\vOpen", 0x30050, 0, 0, 0 };
    return info;
}

// Gives the adders that take no size something to log: they are expected to produce "ctrl 30x12".
struct ControlOfSize : Ctrl {
    Size GetMinSize() const override { return Size(30, 12); }
};

// One adder call with the log it must leave on each kind of bar. An empty log means that the adder
// must not touch that bar at all.
struct AdderCase {
    const char*               name;
    std::function<void(Bar&)> add;
    Log                       asMenu;
    Log                       asTool;
};

Image Img4()
{
    // Drawn once, on the first call, and shared by later ones.
    static Image m = [] { ImageDraw w(4, 4); return Image(w); }();
    return m;
}

// Shared by several cases and added repeatedly; RecordingBar logs the size and does not attach the
// control.
ControlOfSize control;
Callback nothing;
Callback1<Bar&> noProc;

const Log ACTION_E = {"action", "text t", "image 0", "enabled 1"};

// The expected order of setters is part of each case: actions set the image before the enabled
// state, sub-bars the enabled state before the image. In "gaps", a menu bar logs 7 and 8 and a
// tool bar 7 and 9, because MenuGap and ToolGap each reach one kind.
std::vector<AdderCase> AdderCases()
{
    return {
        { "Add enable text image action", [](Bar& b) { b.Add(false, "t", Img4(), nothing); },
          {"action", "text t", "image 4", "enabled 0"}, {"action", "text t", "image 4", "enabled 0"} },
        { "Add text image action", [](Bar& b) { b.Add("t", Image(), nothing); }, ACTION_E, ACTION_E },
        { "Add String text", [](Bar& b) { b.Add(String("t"), Image(), nothing); }, ACTION_E, ACTION_E },
        { "Add sub-bar", [](Bar& b) { b.Add(false, "s", noProc); },
          {"sub", "text s", "enabled 0"}, {"sub", "text s", "enabled 0"} },
        { "Add sub-bar enabled", [](Bar& b) { b.Add("s", noProc); },
          {"sub", "text s", "enabled 1"}, {"sub", "text s", "enabled 1"} },
        { "Add sub-bar image", [](Bar& b) { b.Add(false, "s", Img4(), noProc); },
          {"sub", "text s", "enabled 0", "image 4"}, {"sub", "text s", "enabled 0", "image 4"} },
        { "Add sub-bar image enabled", [](Bar& b) { b.Add("s", Img4(), noProc); },
          {"sub", "text s", "enabled 1", "image 4"}, {"sub", "text s", "enabled 1", "image 4"} },
        { "Add key binding marked", [](Bar& b) { b.Add(MarkedBinding, Image(), nothing); },
          {"action", "text Open", "image 0", "enabled 1", "key 3004F", "key 0", "key 1007A", "key 0"},
          {"action", "text Open", "image 0", "enabled 1", "key 3004F", "key 0", "key 1007A", "key 0"} },
        { "Add key binding unmarked", [](Bar& b) { b.Add(false, PlainBinding, Image(), nothing); },
          {"action", "text menu\vOpen", "image 0", "enabled 0", "key 30050", "key 0", "key 0", "key 0"},
          {"action", "text menu\vOpen", "image 0", "enabled 0", "key 30050", "key 0", "key 0", "key 0"} },
        { "Add ctrl", [](Bar& b) { b.Add(control); }, {"ctrl 30x12"}, {"ctrl 30x12"} },
        { "Add ctrl size", [](Bar& b) { b.Add(control, Size(5, 6)); }, {"ctrl 5x6"}, {"ctrl 5x6"} },
        { "AddMenu text", [](Bar& b) { b.AddMenu("t", nothing); }, ACTION_E, {} },
        { "AddMenu enable text", [](Bar& b) { b.AddMenu(false, "t", nothing); },
          {"action", "text t", "image 0", "enabled 0"}, {} },
        { "AddMenu text image", [](Bar& b) { b.AddMenu("t", Img4(), nothing); },
          {"action", "text t", "image 4", "enabled 1"}, {} },
        { "AddMenu enable text image", [](Bar& b) { b.AddMenu(false, "t", Img4(), nothing); },
          {"action", "text t", "image 4", "enabled 0"}, {} },
        { "AddMenu key binding", [](Bar& b) { b.AddMenu(PlainBinding, nothing); },
          {"action", "text menu\vOpen", "image 0", "enabled 1", "key 30050", "key 0", "key 0", "key 0"}, {} },
        { "AddMenu enable key binding image", [](Bar& b) { b.AddMenu(false, PlainBinding, Img4(), nothing); },
          {"action", "text menu\vOpen", "image 4", "enabled 0", "key 30050", "key 0", "key 0", "key 0"}, {} },
        { "AddMenu ctrl", [](Bar& b) { b.AddMenu(control); b.AddMenu(control, Size(1, 2)); },
          {"ctrl 30x12", "ctrl 1x2"}, {} },
        { "AddTool image", [](Bar& b) { b.AddTool(Img4(), nothing); }, {}, {"action", "image 4", "enabled 1"} },
        { "AddTool enable image", [](Bar& b) { b.AddTool(false, Img4(), nothing); }, {}, {"action", "image 4", "enabled 0"} },
        { "AddTool ctrl", [](Bar& b) { b.AddTool(control); b.AddTool(control, Size(1, 2)); },
          {}, {"ctrl 30x12", "ctrl 1x2"} },
        { "separators", [](Bar& b) { b.MenuSeparator(); b.ToolSeparator(); }, {"separator"}, {"separator"} },
        { "gaps", [](Bar& b) { b.Gap(7); b.MenuGap(8); b.ToolGap(9); },
          {"gap 7", "gap 8"}, {"gap 7", "gap 9"} },
        { "breaks", [](Bar& b) { b.Break(); b.MenuBreak(); b.ToolBreak(); },
          {"gap null", "gap null"}, {"gap null", "gap null"} },
        { "AddKey", [](Bar& b) { b.AddKey(MarkedBinding, nothing); },
          {"bind 3004F", "bind 0", "bind 1007A", "bind 0"}, {"bind 3004F", "bind 0", "bind 1007A", "bind 0"} },
    };
}

} // namespace

TEST(Bar, EveryAdderAsAMenuBarAndAsAToolBar)
{
    for (const AdderCase& c : AdderCases()) {
        // Each role gets a fresh bar, so one run's entries cannot show up in the other's log.
        RecordingBar menu(true, false);
        c.add(menu);
        EXPECT_EQ(menu.log, c.asMenu) << c.name;
        RecordingBar tool(false, true);
        c.add(tool);
        EXPECT_EQ(tool.log, c.asTool) << c.name;
    }
}

TEST(Bar, AddersThatDoNotApplyReturnTheNilItem)
{
    RecordingBar tool(false, true);
    Bar::Item& item = tool.AddMenu("t", nothing);
    EXPECT_EQ(&item, &Bar::NilItem());
    // The chained setters must all be swallowed: the log checked next stays empty, although the
    // bar would record the text, key, enabled and image calls on an item of its own.
    item.SetText("x").SetKey(0x30041).SetEnabled(false).SetImage(Img4()).SetCheck(true);
    EXPECT_TRUE(tool.log.empty());
    RecordingBar menu(true, false);
    EXPECT_EQ(&menu.AddTool(Img4(), nothing), &Bar::NilItem());
    EXPECT_NE(&menu.AddMenu(PlainBinding, nothing), &Bar::NilItem());
    EXPECT_EQ(&tool.AddMenu(PlainBinding, nothing), &Bar::NilItem());
    EXPECT_EQ(&Bar::NilItem().SetLabelRight("r").SetLabelBelow("b"), &Bar::NilItem());
}

namespace {

// A procedure of entries: (key, enabled) pairs, each running its own number into ran.
std::vector<int> ran;

// Appends to the shared list, so a test has to clear ran before its first scan; scans that follow
// without a clear add up.
void Run(int n) { ran.push_back(n); }

// Captures n by value, since the callback runs after this function has returned.
Callback RunCb(int n) { return Fn([n] { Run(n); }); }

} // namespace

TEST(BarScan, TheFirstEnabledEntryWithTheKeyRuns)
{
    // The ran member is the expected list; outside the struct, plain ran is the list that the
    // callbacks fill.
    struct ScanCase { const char* name; bool firstEnabled; dword key; std::vector<int> ran; bool result; };
    const ScanCase cases[] = {
        { "earlier wins",                true,  0x30041, {1}, true },
        { "disabled earlier: later runs", false, 0x30041, {2}, true },
        { "bound key",                   true,  0x30042, {3}, true },
        { "no entry",                    true,  0x30043, {},  false },
        { "key 0",                       true,  0,       {},  false },
    };
    for (const ScanCase& c : cases) {
        ran.clear();
        bool first = c.firstEnabled;
        Callback1<Bar&> proc = BarFn([first](Bar& b) {
            b.Add(first, "one", Image(), RunCb(1)).SetKey(0x30041);
            // The zero key set first must not hide the real one: with "one" disabled, scanning
            // 0x30041 has to run 2.
            b.Add("two", Image(), RunCb(2)).SetKey(0).SetKey(0x30041);
            // The key sits in the second slot behind a zero, so finding 3 shows that the scan
            // looks past an empty first slot.
            b.AddKey([]() -> KeyBindingInfo& {
                static KeyBindingInfo k = { "three", 0, 0x30042, 0, 0 };
                return k;
            }, RunCb(3));
            // Carries the key of the "no entry" case but is disabled, so that scan must return
            // false and run nothing.
            b.AddTool(false, Image(), RunCb(4)).SetKey(0x30043);
        });
        EXPECT_EQ(Bar::Scan(proc, c.key), c.result) << c.name;
        EXPECT_EQ(ran, c.ran) << c.name;
    }
}

// The scanner answers as both a menu bar and a tool bar, which is why neither AddMenu nor AddTool
// falls through to the nil item here. The separator and the gap must not disturb the scan.
TEST(BarScan, MenuOnlyAndToolOnlyEntriesAreScanned)
{
    ran.clear();
    Callback1<Bar&> proc = BarFn([](Bar& b) {
        b.AddMenu("m", RunCb(1)).SetKey(0x10070);
        b.AddTool(Img4(), RunCb(2)).SetKey(0x10071);
        b.MenuSeparator();
        b.Gap(3);
    });
    EXPECT_TRUE(Bar::Scan(proc, 0x10070));
    EXPECT_TRUE(Bar::Scan(proc, 0x10071));
    // No clear between the two scans, so the list also shows their order.
    EXPECT_EQ(ran, std::vector<int>({1, 2}));
    Bar::ScanKeys scanner;
    EXPECT_TRUE(scanner.IsMenuBar() && scanner.IsToolBar() && scanner.IsKeyScanner());
    EXPECT_FALSE(scanner.IsOtherBar());
    EXPECT_TRUE(scanner.HasNoItems());
    // Running the procedure on the scanner directly, with no key to look for, is enough to record
    // entries.
    proc(scanner);
    EXPECT_FALSE(scanner.HasNoItems());
}

TEST(BarScan, SubBarsAreEnteredToFiveLevels)
{
    // A chain of n nested sub-bars with a keyed entry at the bottom.
    std::function<void(Bar&, int)> nest = [&nest](Bar& b, int n) {
        if (n == 0) {
            b.Add("leaf", Image(), RunCb(n)).SetKey(0x30041);
            return;
        }
        // nest is captured by reference, so it must outlive the scan; n is copied because each
        // level needs its own count.
        b.Add("sub", BarFn([&nest, n](Bar& inner) { nest(inner, n - 1); }));
    };
    for (int depth : { 4, 5, 6 }) {
        ran.clear();
        // The leaf sits in the innermost sub-bar: at depth 5 that is the fifth one entered and the
        // key is found, at 6 it would be the sixth and the scan returns false.
        EXPECT_EQ(Bar::Scan(BarFn([&](Bar& b) { nest(b, depth); }), 0x30041), depth <= 5) << depth;
    }

    // A procedure that adds itself is cut at depth 5; a later sibling is again entered to depth 5.
    int runs = 0;
    // Declared before it is assigned because the lambda refers to it by reference and adds
    // whatever it holds when run.
    Callback1<Bar&> self;
    self = BarFn([&](Bar& b) {
        runs++;
        b.Add("again", self);
    });
    Callback1<Bar&> top = BarFn([&](Bar& b) {
        b.Add("self", self);
        // Its leaf is found only if the depth count has come back down after the self branch; a
        // count left at 5 would keep these sub-bars closed.
        nest(b, 5);
    });
    ran.clear();
    EXPECT_TRUE(Bar::Scan(top, 0x30041));
    // Entered at depths 1 to 5, with one run each; the fifth run adds itself once more, but that
    // sub-bar is not entered.
    EXPECT_EQ(runs, 5);
    self = Callback1<Bar&>();
}

TEST(BarScan, ADisabledSubBarDisablesOnlyWhatItsOwnProcedureRecorded)
{
    Callback1<Bar&> empty = BarFn([](Bar&) {});
    Callback1<Bar&> keyed = BarFn([](Bar& b) { b.Add("inner", Image(), RunCb(2)).SetKey(0x30042); });
    Callback1<Bar&> proc = BarFn([&](Bar& b) {
        b.Add("early", Image(), RunCb(1)).SetKey(0x30041);
        // Records nothing of its own, so disabling it must not reach back to "early", the entry
        // recorded just before it.
        b.Add(false, "empty sub", empty);
        // Here "inner" is recorded inside the disabled sub-bar, so its key 0x30042 must find
        // nothing to run even though the entry itself was added enabled.
        b.Add(false, "keyed sub", keyed);
    });
    ran.clear();
    EXPECT_TRUE(Bar::Scan(proc, 0x30041));
    EXPECT_FALSE(Bar::Scan(proc, 0x30042));
    EXPECT_EQ(ran, std::vector<int>({1}));
}
