// The modality of Run and of ModalGuard over a family of real windows: a main window with a chain of
// owned windows, the dialog with a window of its own, and an unrelated window. Which windows are
// disabled, in which order they come back, windows destroyed meanwhile, nested loops on one window
// and a window destroyed inside its own loop.
#include "TopWindows.h"

#include "services/Null.h"

#include <memory>

using namespace Jov;
using namespace JovTest;

namespace {

class Named : public TopWindow {
public:
    explicit Named(const char* name) : name_(name) { SetTitle(name); }
    const char* Name() const { return name_; }

private:
    const char* name_;
};

Log* enableLog;

bool RecordEnable(Ctrl* c, int reason)
{
    if (Named* w = dynamic_cast<Named*>(c))
        if (reason == Ctrl::ENABLE && enableLog)
            enableLog->push_back(std::string(c->IsEnabled() ? "enable " : "disable ") + w->Name());
    return false;
}

std::string Joined(const Log& log)
{
    std::string s;
    for (const std::string& e : log)
        s += (s.empty() ? "" : ", ") + e;
    return s;
}

// main owns o1, o1 owns o2, main owns the dialog, the dialog owns its own window; other has no owner.
class Family : public TopWindowTest {
protected:
    Named main{"main"}, o2{"o2"}, dialog{"dialog"}, own{"own"}, other{"other"};
    std::unique_ptr<Named> o1{new Named("o1")};

    void SetUp() override
    {
        TopWindowTest::SetUp();
        int x = 20;
        for (Named* w : {&main, o1.get(), &o2, &dialog, &own, &other}) {
            w->SetRect(x, 100, 120, 60);
            x += 140;
        }
        main.OpenMain();
        o1->OpenOwned(&main);
        o2.OpenOwned(o1.get());
        dialog.OpenOwned(&main);
        own.OpenOwned(&dialog);
        other.OpenMain();
        enableLog = &log;
        Ctrl::AddStateHook(RecordEnable);
        log.clear();
    }

    void TearDown() override
    {
        Ctrl::RemoveStateHook(RecordEnable);
        enableLog = nullptr;
        TopWindowTest::TearDown();
    }

    std::string Disabled()
    {
        std::string s;
        for (Ctrl* c : Ctrl::GetTopCtrls())
            if (Named* w = dynamic_cast<Named*>(c))
                if (!w->IsEnabled())
                    s += (s.empty() ? "" : " ") + std::string(w->Name());
        return s;
    }
};

}

TEST_F(Family, RunDisablesTheOwnerTreeOrEveryWindowButTheDialogAndItsOwn)
{
    struct {
        bool        appmodal;
        const char* disabled;
        const char* order;
    } cases[] = {
        {false, "main o1 o2",
         "disable main, disable o1, disable o2, enable o2, enable o1, enable main"},
        {true, "main o1 o2 other",
         "disable main, disable o1, disable o2, disable other, "
         "enable other, enable o2, enable o1, enable main"},
    };
    ASSERT_EQ(dialog.GetMainWindow(), &main);
    ASSERT_EQ(own.GetOwner(), &dialog);
    for (const auto& c : cases) {
        log.clear();
        std::string during;
        After(20, [&] {
            during = Disabled();
            PostClose(dialog);
        });
        LoopGuard guard;
        EXPECT_EQ(dialog.Run(c.appmodal), 1);
        EXPECT_EQ(during, c.disabled) << c.appmodal;
        EXPECT_EQ(Joined(log), c.order) << c.appmodal;
        EXPECT_EQ(Disabled(), "");
    }
}

TEST_F(Family, WindowDestroyedDuringTheLoopIsSkippedWhenTheOthersComeBack)
{
    After(20, [&] {
        o1.reset();
        PostClose(dialog);
    });
    LoopGuard guard;
    EXPECT_EQ(dialog.Run(), 1);
    EXPECT_EQ(Joined(log), "disable main, disable o1, disable o2, enable o2, enable main");
    EXPECT_EQ(Disabled(), "");
}

// A window that runs a loop of its own is disabled too, even outside the dialog's owner tree.
TEST_F(Family, WindowsRunningLoopsAreDisabledWhereverTheyAre)
{
    std::string during;
    After(20, [&] {
        After(20, [&] {
            during = Disabled();
            PostClose(dialog);
        });
        dialog.Run();
        PostClose(other);
    });
    LoopGuard guard;
    other.Run(false);
    EXPECT_FALSE(guard.fired);
    EXPECT_EQ(during, "main o1 o2 other");
    EXPECT_EQ(Disabled(), "");
}

TEST_F(Family, ModalGuardDisablesTheOtherWindowsAndGivesTheFocusBack)
{
    Ctrl field;
    field.SetRect(5, 5, 40, 20);
    main.AddChild(&field);
    ASSERT_TRUE(field.SetFocus());
    {
        ModalGuard guard;
        guard.Begin(&dialog);
        EXPECT_EQ(Disabled(), "main o1 o2 other");
        dialog.ForceFocus();
        o1.reset();
        guard.End();
        EXPECT_EQ(Disabled(), "");
        EXPECT_EQ(Ctrl::FocusCtrl(), &field);
        guard.End();
        EXPECT_EQ(Joined(log), "disable main, disable o1, disable o2, disable other, "
                               "enable other, enable o2, enable main");
    }
    log.clear();
    {
        ModalGuard guard;
        guard.Begin(&dialog);
        // Destroying o1's window destroyed the window it owned.
        EXPECT_EQ(Disabled(), "main other");
    }
    EXPECT_EQ(Disabled(), "") << "the destructor ends the guard";
}

// With the flag, the focus comes back only into a window in the foreground: moved within the main
// window it returns, moved to the dialog it stays there.
TEST_F(Family, ModalGuardRestoresTheFocusOnlyIntoTheForegroundWhenAsked)
{
    Ctrl field, other;
    field.SetRect(5, 5, 40, 20);
    other.SetRect(5, 30, 40, 20);
    main.AddChild(&field);
    main.AddChild(&other);
    for (bool foreground : {true, false}) {
        ASSERT_TRUE(field.SetFocus());
        ModalGuard guard;
        guard.Begin(&dialog, true);
        if (foreground)
            other.SetFocus();
        else
            dialog.ForceFocus();
        guard.End();
        EXPECT_EQ(Ctrl::FocusCtrl(), foreground ? &field : static_cast<Ctrl*>(&dialog));
    }
}

// The inner Run ends with its code and gives the window back the outer loop's flag and code.
TEST_F(TopWindowTest, NestedRunOnOneWindowRestoresTheOuterFlagAndCode)
{
    TopWindow w;
    w.SetRect(200, 200, 200, 100);
    int inner = 0;
    bool outerInLoop = false;
    int outerCode = 0;
    After(20, [&] {
        After(20, [&] { w.Break(5); });
        inner = w.Run();
        outerInLoop = w.InLoop();
        outerCode = w.GetExitCode();
        w.Break(7);
    });
    LoopGuard guard;
    EXPECT_EQ(w.Run(), 7);
    EXPECT_EQ(inner, 5);
    EXPECT_TRUE(outerInLoop);
    EXPECT_TRUE(IsNull(outerCode));
    EXPECT_FALSE(w.InLoop());
}

TEST_F(TopWindowTest, LoopEndedWithoutACodeReturnsNull)
{
    TopWindow w;
    w.SetRect(200, 200, 200, 100);
    After(20, [&] { w.EndLoop(); });
    LoopGuard guard;
    EXPECT_TRUE(IsNull(w.Run()));
}

// The window is gone when its loop ends: Run returns 1 and gives the other windows back without
// touching the window.
TEST_F(TopWindowTest, WindowDestroyedDuringItsRunEndsItWithOne)
{
    TopWindow other;
    other.SetRect(50, 50, 100, 60);
    other.OpenMain();
    TopWindow* w = new TopWindow;
    w->SetRect(200, 200, 200, 100);
    bool otherDisabled = false;
    After(20, [&] {
        otherDisabled = !other.IsEnabled();
        delete w;
    });
    LoopGuard guard;
    EXPECT_EQ(w->Run(true), 1);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(otherDisabled);
    EXPECT_TRUE(other.IsEnabled());
}

TEST_F(TopWindowTest, RunAndCloseClosesTheWindowAfterTheLoop)
{
    TopWindow w;
    w.SetRect(200, 200, 200, 100);
    After(20, [&] { w.Break(4); });
    LoopGuard guard;
    EXPECT_EQ(w.RunAndClose(), 4);
    EXPECT_FALSE(w.IsOpen());
}
