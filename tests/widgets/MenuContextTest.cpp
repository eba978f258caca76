// Context menus run modally at the mouse: opened by a real right click, walked with the arrows,
// chosen with Enter or a bare letter, left with Escape or a click elsewhere. The action of a chosen
// entry runs once, after every pop-up of the chain has closed and before the run returns.
#include "MenuSupport.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Jov;
using namespace JovTest;

namespace {

// A control that runs its menu procedure at the mouse on a right click and logs the return.
class MenuHost : public Ctrl {
public:
    Events&         log;
    Callback1<Bar&> proc;

    explicit MenuHost(Events& l) : log(l) {}
    void RightDown(Point, dword) override
    {
        MenuBar::RunProcedureAtMouse(proc);
        log.push_back("returned");
    }
};

class ContextMenuTest : public PushDialogTest {
protected:
    Events   log;
    MenuHost host{log};
    Script   script;

    void SetUp() override
    {
        SetLookPopUpEffect(0);
        host.SetRect(10, 10, 200, 100);
        w.AddChild(&host);
        OpenDialog();
    }
    void TearDown() override { ResetLookVars(); }

    // An entry whose action logs its name and whether any menu was still open.
    void Entry(Bar& bar, const char* text, bool enabled = true)
    {
        std::string name = text;
        bar.Add(enabled, text, Image(), Fn([this, name] {
            log.push_back(name + (OpenMenus().empty() ? " closed" : " open"));
        }));
    }

    void RightClickHost()
    {
        MouseTo(CenterOf(host));
        MouseButton(2, true);
        MouseButton(2, false);
    }
    bool Finish() { return PumpUntil([&] { return script.Done() && !log.empty() && log.back() == "returned"; }); }
};

}

TEST_F(ContextMenuTest, DownAndEnterRunTheChosenActionOnceAfterTheMenuClosed)
{
    host.proc = Proc([this](Bar& bar) {
        Entry(bar, "One");
        Entry(bar, "Two");
        Entry(bar, "Three");
    });
    script.When([] { return TopMenu() != nullptr; }, [] { Tap(VK_DOWN); Tap(VK_DOWN); Tap(VK_RETURN); });
    script.Start();
    RightClickHost();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(log, (Events{"Two closed", "returned"}));
    EXPECT_TRUE(OpenMenus().empty());
}

TEST_F(ContextMenuTest, EscapeAndAClickElsewhereCloseWithoutAction)
{
    host.proc = Proc([this](Bar& bar) { Entry(bar, "One"); });
    script.When([] { return TopMenu() != nullptr; }, [] { Tap(VK_DOWN); Tap(VK_ESCAPE); });
    script.Start();
    RightClickHost();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(log, (Events{"returned"}));

    // A click on another window: the main window's own corner.
    log.clear();
    Script outside;
    outside.When([] { return TopMenu() != nullptr; }, [this] {
        MouseTo(Outside());
        MouseButton(1, true);
        MouseButton(1, false);
    });
    outside.Start();
    RightClickHost();
    ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (Events{"returned"}));
    EXPECT_TRUE(OpenMenus().empty());
}

TEST_F(ContextMenuTest, AnEmptyMenuReturnsAtOnce)
{
    host.proc = Proc([](Bar&) {});
    RightClickHost();
    ASSERT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (Events{"returned"}));
}

TEST_F(ContextMenuTest, ABareLetterChoosesItsEntryAndDisabledOnesAreSkipped)
{
    host.proc = Proc([this](Bar& bar) {
        Entry(bar, "&Alpha");
        Entry(bar, "&Beta", false);
        Entry(bar, "&Gamma");
    });
    // B is disabled: nothing; G chooses Gamma.
    script.When([] { return TopMenu() != nullptr; }, [] { Tap('B'); Tap('G'); });
    script.Start();
    RightClickHost();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(log, (Events{"&Gamma closed", "returned"}));
}

TEST_F(ContextMenuTest, AMouseClickOnAnEntryRunsIt)
{
    host.proc = Proc([this](Bar& bar) {
        Entry(bar, "One");
        Entry(bar, "Two");
    });
    // The click once the pointer is on the entry: an entry the mouse enters takes the focus.
    script.When([] { return EntryOf(TopMenu(), "Two") != nullptr; }, [] {
        MouseTo(CenterOfEntry(EntryOf(TopMenu(), "Two")));
    }).When([] { return EntryOf(TopMenu(), "Two")->HasFocus(); }, [] {
        MouseButton(1, true);
        MouseButton(1, false);
    });
    script.Start();
    RightClickHost();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(log, (Events{"Two closed", "returned"}));
}
