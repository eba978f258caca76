// The focus in top-level windows as a person moves it: Tab, Shift+Tab and the arrow keys typed into
// a dialog and wrapping at its ends, the first focus when a window opens, the child remembered across
// the activation of two windows (clicked on their captions), a focus change nested in an activation,
// and the cases where the activation gives no focus back.
#include "Input.h"
#include "TopWindows.h"

#include "widgetcore/CtrlGlobals.h"

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// Labels take no focus: the dialog is l1 a b l2 c l3.
class KeyDialog : public TopWindowTest {
protected:
    TopWindow w;
    Field l1{log, "l1"}, a{log, "a"}, b{log, "b"}, l2{log, "l2"}, c{log, "c"}, l3{log, "l3"};

    void SetUp() override
    {
        TopWindowTest::SetUp();
        int y = 5;
        for (Field* f : {&l1, &a, &b, &l2, &c, &l3}) {
            f->SetRect(5, y, 100, 18);
            w.AddChild(f);
            y += 20;
        }
        for (Field* f : {&l1, &l2, &l3})
            f->WantFocus(false);
        w.SetRect(200, 200, 200, 130);
        w.OpenMain();
    }
};

struct KeyCase {
    const char* start;   // "w" for the window itself
    WORD        vk;
    bool        shift;
    const char* end;
};

const KeyCase keyCases[] = {
    {"a", VK_TAB, false, "b"},
    {"b", VK_TAB, false, "c"},
    {"c", VK_TAB, false, "a"},
    {"w", VK_TAB, false, "a"},
    {"a", VK_TAB, true, "c"},
    {"c", VK_TAB, true, "b"},
    {"w", VK_TAB, true, "c"},
    {"c", VK_RIGHT, false, "a"},
    {"a", VK_DOWN, false, "b"},
    {"b", VK_LEFT, false, "a"},
    {"a", VK_UP, false, "c"},
};

std::string NameOf(Ctrl* c)
{
    if (dynamic_cast<TopWindow*>(c))
        return "w";
    return c ? Probe::NameOf(c) : "none";
}

void ClickCaption(TopWindow& w)
{
    Rect wr = WindowRectOf(w.GetHWND());
    MouseTo(wr.left + wr.GetWidth() / 3, wr.top + (w.GetRect().top - wr.top) / 2 + 1);
    MouseButton(1, true);
    MouseButton(1, false);
}

}

TEST_F(KeyDialog, TabShiftTabAndArrowsMoveTheFocusAndWrapAround)
{
    Ctrl* byName[] = {&w, &a, &b, &c};
    const char* names[] = {"w", "a", "b", "c"};
    for (const KeyCase& k : keyCases) {
        Ctrl* start = byName[std::find_if(names, names + 4, [&](const char* n) {
                                  return !strcmp(n, k.start);
                              }) - names];
        ASSERT_TRUE(start->ForceFocus());
        ASSERT_EQ(GetFocus(), w.GetHWND());
        if (k.shift)
            KeyInput(VK_SHIFT, true);
        Tap(k.vk);
        if (k.shift)
            KeyInput(VK_SHIFT, false);
        PumpUntil([&] { return NameOf(Ctrl::FocusCtrl()) == k.end; });
        EXPECT_EQ(NameOf(Ctrl::FocusCtrl()), k.end) << k.start << " " << k.vk << " " << k.shift;
    }
}

TEST_F(KeyDialog, OtherKeysAndWindowsWithAParentAreNotTaken)
{
    EXPECT_FALSE(w.Key(0x10070, 1));
    TopWindow inner;
    Ctrl child;
    inner.AddChild(&child);
    w.AddChild(&inner);
    EXPECT_FALSE(inner.Key(9, 1));
    TopWindow empty;
    EXPECT_FALSE(empty.Key(9, 1));
}

TEST_F(TopWindowTest, OpeningFocusesTheRememberedOrTheFirstInitialControl)
{
    for (bool remembered : {false, true}) {
        TopWindow w;
        Field skipped(log, "skipped"), first(log, "first"), chosen(log, "chosen");
        skipped.InitFocus(false);
        for (Field* f : {&skipped, &first, &chosen}) {
            f->SetRect(5, 5, 50, 18);
            w.AddChild(f);
        }
        w.SetRect(200, 200, 200, 100);
        if (remembered)
            w.SetActiveFocus(&chosen);
        w.OpenMain();
        EXPECT_EQ(Ctrl::FocusCtrl(), remembered ? &chosen : &first);
        ASSERT_TRUE(w.IsForeground());
        w.SetActiveFocus(&skipped);
        EXPECT_EQ(Ctrl::FocusCtrl(), &skipped) << "a window in the foreground focuses it at once";
    }
}

namespace {

class TwoDialogs : public TopWindowTest {
protected:
    TopWindow w1, w2;
    Field a{log, "a"}, b{log, "b"}, c{log, "c"}, d{log, "d"};

    void SetUp() override
    {
        TopWindowTest::SetUp();
        w1.AddChild(&a);
        w1.AddChild(&b);
        w2.AddChild(&c);
        w2.AddChild(&d);
        for (Field* f : {&a, &c})
            f->SetRect(5, 5, 100, 18);
        for (Field* f : {&b, &d})
            f->SetRect(5, 30, 100, 18);
        w1.SetRect(100, 200, 200, 100);
        w2.SetRect(500, 200, 200, 100);
        w1.OpenMain();
        w2.OpenMain();
    }

    int Count(const std::string& entry) const
    {
        return int(std::count(log.begin(), log.end(), entry));
    }
};

}

TEST_F(TwoDialogs, EachWindowGetsItsFocusedChildBackWhenActivated)
{
    ASSERT_TRUE(b.SetFocus());
    ASSERT_TRUE(d.SetFocus());
    for (int i = 0; i < 2; i++) {
        ClickCaption(w1);
        EXPECT_TRUE(PumpUntil([&] { return Ctrl::FocusCtrl() == &b; })) << NameOf(Ctrl::FocusCtrl());
        EXPECT_EQ(Ctrl::GetActiveTopWindow(), &w1);
        ClickCaption(w2);
        EXPECT_TRUE(PumpUntil([&] { return Ctrl::FocusCtrl() == &d; })) << NameOf(Ctrl::FocusCtrl());
        EXPECT_EQ(Ctrl::GetActiveTopWindow(), &w2);
    }
}

// Focusing c activates w2, whose Activate gives its remembered d the focus inside the change; the
// change then goes on to c, and every control is told once.
TEST_F(TwoDialogs, FocusChangeNestedInTheActivationIsNotifiedOnce)
{
    ASSERT_TRUE(d.SetFocus());
    ASSERT_TRUE(a.SetFocus());
    log.clear();
    ASSERT_TRUE(c.SetFocus());
    EXPECT_EQ(Ctrl::FocusCtrl(), &c);
    EXPECT_EQ(Count("a LostFocus"), 1);
    EXPECT_EQ(Count("d GotFocus"), 1);
    EXPECT_EQ(Count("d LostFocus"), 1);
    EXPECT_EQ(Count("c GotFocus"), 1);
}

// A disabled window gives its remembered child no focus when it is activated, and a remembered
// child that died is forgotten.
TEST_F(TwoDialogs, ActivationGivesNoFocusBackInADisabledWindowOrToADeadChild)
{
    for (bool enabled : {true, false}) {
        ASSERT_TRUE(b.SetFocus());
        ASSERT_TRUE(d.SetFocus());
        w1.Enable(enabled);
        log.clear();
        ASSERT_TRUE(a.ForceFocus());
        EXPECT_EQ(Count("b GotFocus"), enabled ? 1 : 0) << enabled;
        EXPECT_EQ(Ctrl::FocusCtrl(), &a);
        w1.Enable();
    }
    {
        Field gone(log, "gone");
        gone.SetRect(5, 55, 100, 18);
        w1.AddChild(&gone);
        ASSERT_TRUE(gone.SetFocus());
        ASSERT_TRUE(d.SetFocus());
    }
    ClickCaption(w1);
    EXPECT_TRUE(PumpUntil([&] { return Ctrl::FocusCtrl() == &w1; })) << NameOf(Ctrl::FocusCtrl());
}
