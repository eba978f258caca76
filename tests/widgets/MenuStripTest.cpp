// A menu strip in a window's frame, used by mouse and keys: drop-downs opened by a click and switched
// by hovering, the arrows walking the strip, cascades opening after their delay, Alt and F10, access
// keys and accelerators, and a strip rebuilt by its own entry's action.
#include "MenuSupport.h"
#include "Pixels.h"

#include "draw/LookVars.h"
#include "foundation/HeapStatistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

class Focusable : public Ctrl {
public:
    Focusable() { WantFocus(); }
};

class StripTest : public PushDialogTest {
protected:
    MenuBar   strip;
    Focusable field;
    Events    log;
    int       builds = 0;
    Callback1<Bar&> proc;
    // Whether the strip is filled before it is added to its window; the guide adds it first.
    bool      fillFirst = false;

    void SetUp() override
    {
        SetLookPopUpEffect(0);
        proc = Proc([this](Bar& bar) { Build(bar); });
        if (fillFirst)
            strip.Rebuild(proc);
        w.AddFrame(strip);
        field.SetRect(20, 20, 100, 20);
        w.AddChild(&field);
        if (!fillFirst)
            strip.Rebuild(proc);
        OpenDialog(420, 240);
        field.SetFocus();
        Settle();
    }
    void TearDown() override
    {
        strip.CloseAll();
        ResetLookVars();
    }

    Callback Logs(const char* name)
    {
        std::string s = name;
        return Fn([this, s] { log.push_back(s); });
    }

    virtual void Build(Bar& bar)
    {
        builds++;
        bar.Add("&File", Proc([this](Bar& b) {
            b.Add("&New", Image(), Logs("New"));
            b.Add("&Open", Image(), Logs("Open"));
            b.MenuSeparator();
            b.Add("&Recent", Proc([this](Bar& r) {
                r.Add("First", Image(), Logs("First"));
                r.Add("Second", Image(), Logs("Second"));
            }));
            b.Add("&Close", Image(), Logs("Close"));
        }));
        bar.Add(false, "&Edit", Proc([this](Bar& b) {
            b.Add("Undo", Image(), Logs("Undo")).SetKey(0x3005A);
        }));
        bar.Add("&Go", Image(), Logs("Go"));
        bar.Add("&View", Proc([this](Bar& b) { b.Add("&Zoom", Image(), Logs("Zoom")); }));
    }

    MenuItemBase* Top(const char* text) { return EntryOf(&strip, text); }

    void Click(Point p)
    {
        MouseTo(p);
        Settle();
        MouseButton(1, true);
        MouseButton(1, false);
    }
    bool OpenFrom(const char* text)
    {
        return PumpUntil([&] { return strip.GetOpenSubmenu() && strip.GetSubmenuEntry() == Top(text); });
    }
};

}

TEST_F(StripTest, AClickOpensADropDownAndHoveringSwitchesItWithoutAnimation)
{
    EXPECT_TRUE(strip.AnimatesNextPopup());
    Click(CenterOfEntry(Top("File")));
    ASSERT_TRUE(OpenFrom("File"));
    EXPECT_EQ(OpenMenus().size(), 1u);
    EXPECT_NE(EntryOf(TopMenu(), "New"), nullptr);
    EXPECT_EQ(Top("File")->GetVisualState(), 2);
    // The next drop-down of this strip opens without animation.
    EXPECT_FALSE(strip.AnimatesNextPopup());
    KeepScreenshot("widgets6-menu");

    MouseTo(CenterOfEntry(Top("View")));
    ASSERT_TRUE(OpenFrom("View"));
    EXPECT_EQ(OpenMenus().size(), 1u);
    EXPECT_NE(EntryOf(TopMenu(), "Zoom"), nullptr);

    // Escape goes back to the strip entry, a second one gives the focus back.
    Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().empty(); }));
    EXPECT_TRUE(Top("View")->HasFocus());
    Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return field.HasFocus(); }));
    EXPECT_TRUE(log.empty());
}

TEST_F(StripTest, LeftAndRightWrapSkippingDisabledAndPlainEntries)
{
    Click(CenterOfEntry(Top("File")));
    ASSERT_TRUE(OpenFrom("File"));
    Tap(VK_RIGHT);
    ASSERT_TRUE(OpenFrom("View"));
    Tap(VK_RIGHT);
    ASSERT_TRUE(OpenFrom("File"));
    Tap(VK_LEFT);
    ASSERT_TRUE(OpenFrom("View"));
    EXPECT_EQ(OpenMenus().size(), 1u);
    // Down and Enter choose in the drop-down; the chain closes before the action.
    Tap(VK_DOWN);
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (Events{"Zoom"}));
    EXPECT_TRUE(OpenMenus().empty());
    EXPECT_EQ(strip.GetOpenSubmenu(), nullptr);
}

TEST_F(StripTest, ACascadeOpensAfterItsDelayAndGoesBackWithLeftAndEscape)
{
    Click(CenterOfEntry(Top("File")));
    ASSERT_TRUE(OpenFrom("File"));
    MenuBar* drop = TopMenu();
    MenuItemBase* recent = EntryOf(drop, "Recent");
    ASSERT_NE(recent, nullptr);

    // Resting briefly and leaving cancels the opening: the clock stands still until the pointer has
    // left, so the delay cannot end before, and then runs on past the delay.
    {
        HeldTimerClock held;
        MouseTo(CenterOfEntry(recent));
        EXPECT_TRUE(Drain());
        ASSERT_TRUE(recent->HasFocus()) << "the pointer came onto the entry";
        MouseTo(CenterOfEntry(EntryOf(drop, "New")));
        EXPECT_TRUE(Drain());
        EXPECT_EQ(drop->GetOpenSubmenu(), nullptr);
    }
    ASSERT_TRUE(PumpPastTimedCallbacks(700));
    EXPECT_EQ(drop->GetOpenSubmenu(), nullptr);

    // Resting long enough opens it.
    DWORD start = GetTickCount();
    MouseTo(CenterOfEntry(recent));
    ASSERT_TRUE(PumpUntil([&] { return drop->GetOpenSubmenu() != nullptr; }));
    EXPECT_GE(int(GetTickCount() - start), 300);
    EXPECT_EQ(OpenMenus().size(), 2u);
    EXPECT_EQ(recent->GetVisualState() == 2 || recent->HasFocus(), true);

    // Left goes back to the parent entry and closes the cascade.
    Tap(VK_DOWN);
    ASSERT_TRUE(PumpUntil([&] { return EntryOf(drop->GetOpenSubmenu(), "First") &&
                                       EntryOf(drop->GetOpenSubmenu(), "First")->HasFocus(); }));
    Tap(VK_LEFT);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 1; }));
    EXPECT_TRUE(recent->HasFocus());
    // Right opens it again, Escape goes back once more.
    Tap(VK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 2; }));
    Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 1; }));
    EXPECT_TRUE(recent->HasFocus());
    // Enter opens it, Down and Enter choose in it: everything closes first.
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 2; }));
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (Events{"Second"}));
    EXPECT_TRUE(OpenMenus().empty());
}

// Alt+F, the pointer onto "Recent", and within the cascade's delay only keys: the keys end the
// delay the hover started, so the cascade does not open by itself afterwards and what the keys chose
// stands. The clock of the timed callbacks stands still from the hover until the keys have been
// handled, so all of them come within the delay however busy the machine, and then moves past it.
TEST_F(StripTest, KeysWithinACascadesDelayLeaveItClosed)
{
    struct KeysCase {
        const char*                         name;
        std::function<bool(MenuBar* drop)> give;
        const char*                         focused;
        const char*                         enterRuns;
    };
    auto menus = [](size_t n) { return [n] { return OpenMenus().size() == n; }; };
    const KeysCase cases[] = {
        {"Down to the next entry", [](MenuBar* drop) {
             Tap(VK_DOWN);
             return PumpUntil([drop] { return EntryOf(drop, "Close")->HasFocus(); });
         }, "Close", "Close"},
        {"Right, then Escape", [&](MenuBar* drop) {
             Tap(VK_RIGHT);
             if (!PumpUntil(menus(2)))
                 return false;
             Tap(VK_ESCAPE);
             return PumpUntil([&] { return menus(1)() && EntryOf(drop, "Recent")->HasFocus(); });
         }, "Recent", nullptr},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Point away = Outside() + Point(0, 100);
        ASSERT_TRUE(MouseToTaken(away.x, away.y)) << "the move away was not taken";
        TakeInDisplayAnswers();
        KeyInput(VK_MENU, true);
        Tap('F');
        KeyInput(VK_MENU, false);
        ASSERT_TRUE(OpenFrom("File"));
        MenuBar* drop = TopMenu();
        MenuItemBase* recent = EntryOf(drop, "Recent");
        ASSERT_NE(recent, nullptr);
        {
            HeldTimerClock held;
            MouseTo(CenterOfEntry(recent));
            ASSERT_TRUE(PumpUntil([&] { return recent->HasFocus() && recent->HasTimer(1); }))
                << "the hover did not start the cascade's delay";
            TakeInDisplayAnswers();
            ASSERT_TRUE(c.give(drop)) << "the keys were not taken";
            held.Advance(450);
            ASSERT_TRUE(PumpPastTimedCallbacks(0));
            EXPECT_EQ(drop->GetOpenSubmenu(), nullptr) << "the cascade opened by itself";
            EXPECT_EQ(OpenMenus().size(), 1u);
            EXPECT_TRUE(EntryOf(drop, c.focused)->HasFocus());
        }
        if (c.enterRuns && !HasFailure()) {
            Tap(VK_RETURN);
            ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
            EXPECT_EQ(log, (Events{c.enterRuns}));
        }
        strip.CloseAll();
        field.SetFocus();
        Settle();
    }
}

TEST_F(StripTest, FocusLeavingAnOpenCascadesEntryClosesItAfterTheDelay)
{
    Click(CenterOfEntry(Top("File")));
    ASSERT_TRUE(OpenFrom("File"));
    MenuBar* drop = TopMenu();
    MenuItemBase* recent = EntryOf(drop, "Recent");
    recent->ForceFocus();
    Tap(VK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 2; }));
    // The focus moves to another entry of the drop-down: the cascade stays a moment, then closes.
    {
        HeldTimerClock held;
        EntryOf(drop, "Open")->ForceFocus();
        EXPECT_TRUE(Drain());
        EXPECT_EQ(OpenMenus().size(), 2u);
    }
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 1; }));

    // Entering the cascade within the delay keeps it open.
    recent->ForceFocus();
    Tap(VK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 2; }));
    {
        HeldTimerClock held;
        EntryOf(drop, "Open")->ForceFocus();
        EXPECT_TRUE(Drain());
        EntryOf(drop->GetOpenSubmenu(), "First")->ForceFocus();
        EXPECT_TRUE(Drain());
    }
    ASSERT_TRUE(PumpPastTimedCallbacks(700));
    EXPECT_EQ(OpenMenus().size(), 2u);
}

TEST_F(StripTest, AltAloneFocusesTheStripAltLetterOpensAndF10Toggles)
{
    Tap(VK_MENU);
    ASSERT_TRUE(PumpUntil([&] { return Top("File")->HasFocus(); }));
    EXPECT_TRUE(OpenMenus().empty());
    Tap(VK_MENU);
    ASSERT_TRUE(PumpUntil([&] { return field.HasFocus(); }));

    // Alt+letter: the key between clears the flag, so the release does not focus the strip.
    KeyInput(VK_MENU, true);
    Tap('V');
    KeyInput(VK_MENU, false);
    ASSERT_TRUE(OpenFrom("View"));
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return field.HasFocus() && OpenMenus().empty(); }));

    Tap(VK_F10);
    ASSERT_TRUE(PumpUntil([&] { return Top("File")->HasFocus(); }));
    Tap(VK_F10);
    ASSERT_TRUE(PumpUntil([&] { return field.HasFocus(); }));

    // The disabled entry opens neither by its access key nor by Down.
    KeyInput(VK_MENU, true);
    Tap('E');
    KeyInput(VK_MENU, false);
    Settle();
    EXPECT_TRUE(OpenMenus().empty());
}

namespace {

class StripFilledFirstTest : public StripTest {
protected:
    StripFilledFirstTest() { fillFirst = true; }
};

}

// Filled before it was added to its window, the strip is the same strip: its entries took the
// strip's form where it was placed, with their texts, access keys, states, actions and sub-menus.
TEST_F(StripFilledFirstTest, TheEntriesTakeTheStripsFormWithAllTheyWereGiven)
{
    Click(CenterOfEntry(Top("File")));
    ASSERT_TRUE(OpenFrom("File"));
    Rect entry = Top("File")->GetScreenRect();
    Rect drop = TopMenu()->GetScreenRect();
    EXPECT_LE(std::abs(drop.top - entry.bottom), 2) << "the drop-down's top, the entry's bottom";
    EXPECT_LE(std::abs(drop.left - entry.left), 2) << "the drop-down's left, the entry's left";
    EXPECT_NE(EntryOf(TopMenu(), "Recent"), nullptr);
    // Hovering switches to the next drop-down, as on a strip.
    MouseTo(CenterOfEntry(Top("View")));
    ASSERT_TRUE(OpenFrom("View"));
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().empty() && field.HasFocus(); }));

    // The disabled entry stays disabled, and the keys of its sub-menu still run.
    Click(CenterOfEntry(Top("Edit")));
    Settle();
    EXPECT_TRUE(OpenMenus().empty());
    KeyInput(VK_CONTROL, true);
    Tap('Z');
    KeyInput(VK_CONTROL, false);
    ASSERT_TRUE(PumpUntil([&] { return log.size() == 1; }));
    // The access key opens its drop-down; a click on an action entry runs its action.
    KeyInput(VK_MENU, true);
    Tap('V');
    KeyInput(VK_MENU, false);
    ASSERT_TRUE(OpenFrom("View"));
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().empty() && field.HasFocus(); }));
    Click(CenterOfEntry(Top("Go")));
    ASSERT_TRUE(PumpUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, (Events{"Undo", "Go"}));
}

TEST_F(StripTest, ActivatingAWindowClearsTheAltFlag)
{
    MenuAltFlag() = true;
    TopWindow other;
    other.SetRect(500, 150, 100, 80);
    other.OpenMain();
    ASSERT_TRUE(PumpUntil([&] { return !MenuAltFlag(); }));
    other.Close();
}

TEST_F(StripTest, AcceleratorsInsideADisabledDropDownStillRun)
{
    KeyInput(VK_CONTROL, true);
    Tap('Z');
    KeyInput(VK_CONTROL, false);
    ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (Events{"Undo"}));
    // Nor does a click open it.
    Click(CenterOfEntry(Top("Edit")));
    Settle();
    EXPECT_TRUE(OpenMenus().empty());
}

namespace {

// A strip whose "Go" entry rebuilds the strip, deleting itself while its click is handled.
class RebuildingStripTest : public StripTest {
protected:
    bool nested = false;

    void Build(Bar& bar) override
    {
        builds++;
        if (nested)
            strip.Rebuild(proc);
        bar.Add("&Go", Image(), Fn([this] {
            log.push_back("Go");
            strip.Rebuild(proc);
        }));
        bar.Add("&Stay", Image(), Logs("Stay"));
    }
};

}

TEST_F(RebuildingStripTest, AnActionRebuildingItsStripLeavesTheHeapSound)
{
    int before = builds;
    Click(CenterOfEntry(Top("Go")));
    ASSERT_TRUE(PumpUntil([&] { return log.size() == 1; }));
    Settle();
    Click(CenterOfEntry(Top("Go")));
    ASSERT_TRUE(PumpUntil([&] { return log.size() == 2; }));
    Settle();
    EXPECT_EQ(builds, before + 2);
    // The new entries, made where the old ones were, are as their procedure made them.
    EXPECT_NE(Top("Go"), nullptr);
    EXPECT_NE(Top("Stay"), nullptr);
    EXPECT_EQ(strip.GetItemCount(), 2);
    CheckMainHeap();
}

TEST_F(RebuildingStripTest, ARebuildInsideItsOwnProcedureDoesNothingAndALaterOneWaits)
{
    nested = true;
    int before = builds;
    strip.Rebuild(proc);
    EXPECT_EQ(builds, before + 1);
    nested = false;
    strip.RebuildLater(proc);
    EXPECT_EQ(builds, before + 1);
    ASSERT_TRUE(PumpUntil([&] { return builds == before + 2; }));
    EXPECT_EQ(strip.GetItemCount(), 2);
}

TEST_F(StripTest, ADropDownAndItsCascadePaintInBothLooks)
{
    struct LookCase { int gui; const char* shot; };
    const LookCase looks[] = {{1, "widgets6-cascade-classic"}, {2, "widgets6-cascade-themed"}};
    for (const LookCase& look : looks) {
        SCOPED_TRACE(look.gui);
        SetLookGuiStyle(look.gui);
        w.Refresh();
        Click(CenterOfEntry(Top("File")));
        ASSERT_TRUE(OpenFrom("File"));
        MenuBar* drop = TopMenu();
        EntryOf(drop, "Recent")->ForceFocus();
        Tap(VK_RIGHT);
        ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 2; }));
        Tap(VK_DOWN);
        Settle();
        // The pop-ups paint their entries over the menu background, the cascade beside its entry.
        Image screen = GrabScreen();
        MenuBar* cascade = TopMenu();
        Rect entry = EntryOf(drop, "Recent")->GetScreenRect();
        Rect r = cascade->GetScreenRect();
        EXPECT_LE(std::abs(r.left - entry.right), 4);
        EXPECT_EQ(PixelAt(screen, r.right - 4, r.bottom - 4), LookMenu());
        // The frame: the raised rings in the classic look; in the themed one the style's frame look,
        // a ring of the shadow colour all around with the menu colour inside it.
        bool themed = look.gui == 2;
        EXPECT_EQ(PixelAt(screen, r.left, r.top + 5), themed ? LookShadow() : LookFace());
        EXPECT_EQ(PixelAt(screen, r.left + 1, r.top + 5), themed ? LookMenu() : LookLight());
        EXPECT_EQ(PixelAt(screen, r.right - 1, r.top + 5), themed ? LookShadow() : LookText());
        if (themed) {
            int off_ring = 0;
            auto check = [&](int x, int y) { off_ring += PixelAt(screen, x, y) != LookShadow(); };
            for (int x = r.left; x < r.right; x++) {
                check(x, r.top);
                check(x, r.bottom - 1);
            }
            for (int y = r.top + 1; y < r.bottom - 1; y++) {
                check(r.left, y);
                check(r.right - 1, y);
            }
            EXPECT_EQ(off_ring, 0) << "rim pixels of the cascade that are not the shadow colour";
        }
        Rect first = EntryOf(cascade, "First")->GetScreenRect();
        EXPECT_EQ(PixelAt(screen, first.right - 2, first.top + 1), LookHighlight());
        KeepScreenshot(look.shot);
        Tap(VK_ESCAPE);
        Tap(VK_ESCAPE);
        Tap(VK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return OpenMenus().empty() && field.HasFocus(); }));
    }
}

TEST_F(StripTest, VisualStatesFollowTheFocusAndTheOpenMenus)
{
    MouseTo(Outside() + Point(0, 100));
    Settle();
    Top("Go")->ForceFocus();
    Settle();
    EXPECT_EQ(Top("Go")->GetVisualState(), 1);
    EXPECT_EQ(Top("File")->GetVisualState(), 0);
    Top("File")->ForceFocus();
    Settle();
    EXPECT_EQ(Top("File")->GetVisualState(), 1);
    EXPECT_EQ(Top("Go")->GetVisualState(), 0);

    Tap(VK_DOWN);   // opens the drop-down: its entry shows pressed
    ASSERT_TRUE(OpenFrom("File"));
    EXPECT_EQ(Top("File")->GetVisualState(), 2);
    MenuBar* drop = TopMenu();
    MenuItemBase* recent = EntryOf(drop, "Recent");
    EntryOf(drop, "New")->ForceFocus();
    Settle();
    EXPECT_EQ(EntryOf(drop, "New")->GetVisualState(), 1);
    EXPECT_EQ(recent->GetVisualState(), 0);
    recent->ForceFocus();
    Tap(VK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return OpenMenus().size() == 2; }));
    Tap(VK_DOWN);   // the focus enters the cascade: its entry stays pressed
    ASSERT_TRUE(PumpUntil([&] { return drop->GetOpenSubmenu()->HasFocusDeep(); }));
    Settle();
    EXPECT_EQ(recent->GetVisualState(), 2);
    EXPECT_EQ(EntryOf(drop, "New")->GetVisualState(), 0);
}
