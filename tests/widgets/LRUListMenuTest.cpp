// The recent-files list in a real menu strip, opened with real keys: the entries show the file names
// as they are, '&' included, with the mark as access key, and pressing a mark hands the full path
// to the application. A strip filled before it is added to its window is the same strip: its
// drop-down opens below its entry, and once an entry is chosen nothing opens again by itself.
#include "MenuSupport.h"

#include "widgets/LRUList.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

struct Chooser : Callback1Action<const String&> {
    std::vector<std::string>* chosen;
    explicit Chooser(std::vector<std::string>* c) : chosen(c) {}
    void Invoke(const String& path) override { chosen->push_back(path.Begin()); }
};

class RecentMenu : public PushDialogTest {
protected:
    MenuBar                  strip;
    LRUList                  recent;
    std::vector<std::string> chosen;
    // Whether the strip is filled before it is added to its window; the guide adds it first.
    bool                     fillFirst = false;
    // A point of the window below the strip, away from every entry and from where the drop-down
    // opens.
    Point                    rest;

    void SetUp() override
    {
        SetLookPopUpEffect(0);
        recent.NewEntry("C:\\work\\plain.txt");
        recent.NewEntry("C:\\docs\\R&D.doc");
        if (fillFirst)
            Fill();
        w.AddFrame(strip);
        if (!fillFirst)
            Fill();
        OpenDialog(320, 160);
        // The pointer rests in the window below the strip, wherever an earlier test left it.
        rest = w.GetScreenView().BottomRight() - Point(10, 10);
        EXPECT_TRUE(MouseToTaken(rest.x, rest.y)) << "the move into the window was not taken";
        Settle();
    }
    void TearDown() override
    {
        strip.CloseAll();
        ResetLookVars();
    }

    void Fill()
    {
        strip.Rebuild(Proc([this](Bar& bar) {
            bar.Add("&File", Proc([this](Bar& file) {
                file.Add("&Open", Image(), Callback());
                recent.AddToMenu(file, Callback1<const String&>(new Chooser(&chosen)));
            }));
        }));
    }

    bool OpenFile()
    {
        KeyInput(VK_MENU, true);
        Tap('F');
        KeyInput(VK_MENU, false);
        return PumpUntil([] { return TopMenu() != nullptr; });
    }
};

class RecentMenuFilledFirst : public RecentMenu {
protected:
    RecentMenuFilledFirst() { fillFirst = true; }
};

}

TEST_F(RecentMenu, EntriesShowFileNamesAsTheyAreWithTheMarkAsAccessKey)
{
    ASSERT_TRUE(OpenFile());
    MenuBar* m = TopMenu();
    MenuItemBase* first = EntryOf(m, "1 R&D.doc");
    MenuItemBase* second = EntryOf(m, "2 plain.txt");
    ASSERT_TRUE(first != nullptr);
    ASSERT_TRUE(second != nullptr);
    EXPECT_EQ(first->GetAccessKey(), (1 << 16) | '1');
    EXPECT_EQ(second->GetAccessKey(), (1 << 16) | '2');
}

TEST_F(RecentMenu, PressingAMarkHandsTheFullPathToTheApplication)
{
    ASSERT_TRUE(OpenFile());
    Tap('1');
    ASSERT_TRUE(PumpUntil([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen[0], "C:\\docs\\R&D.doc");
    EXPECT_TRUE(PumpUntil([] { return TopMenu() == nullptr; }));
    ASSERT_TRUE(OpenFile());
    Tap('2');
    ASSERT_TRUE(PumpUntil([&] { return chosen.size() == 2; }));
    EXPECT_EQ(chosen[1], "C:\\work\\plain.txt");
}

// The pointer rests on "File" from before the menu opens until well after the choice: a strip entry
// opens its drop-down by a click or a key, never by the pointer resting on it. The clock of the
// timed callbacks stands still from the hover until the choice has been made, so all of it comes
// within any delay the hover might have started, and then moves past such a delay.
TEST_F(RecentMenuFilledFirst, FileDropsDownBelowItsEntryAndStaysClosedOnceChosen)
{
    MenuItemBase* file = EntryOf(&strip, "File");
    ASSERT_NE(file, nullptr);
    struct Way {
        const char*           name;
        std::function<void()> choose;
        const char*           path;
    };
    const Way ways[] = {
        {"the mark", [] { Tap('1'); }, "C:\\docs\\R&D.doc"},
        {"Down to the entry and Enter", [] { Tap(VK_DOWN); Tap(VK_DOWN); Tap(VK_RETURN); }, "C:\\docs\\R&D.doc"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        chosen.clear();
        {
            HeldTimerClock held;
            Point on = CenterOfEntry(file);
            ASSERT_TRUE(MouseToTaken(on.x, on.y)) << "the move onto the entry was not taken";
            ASSERT_TRUE(PumpUntil([&] { return file->HasMouse(); })) << "the entry did not get the pointer";
            TakeInDisplayAnswers();
            ASSERT_TRUE(OpenFile());
            Rect entry = file->GetScreenRect();
            Rect drop = TopMenu()->GetScreenRect();
            EXPECT_LE(std::abs(drop.top - entry.bottom), 2) << "the drop-down's top, the entry's bottom";
            EXPECT_LE(std::abs(drop.left - entry.left), 2) << "the drop-down's left, the entry's left";
            way.choose();
            ASSERT_TRUE(PumpUntil([&] { return !chosen.empty(); }));
            EXPECT_EQ(chosen[0], way.path);
            held.Advance(450);
            ASSERT_TRUE(PumpPastTimedCallbacks(0));
            EXPECT_TRUE(OpenMenus().empty()) << "a menu opened after the choice";
            EXPECT_EQ(strip.GetOpenSubmenu(), nullptr);
        }
        // What a failing way left open closes, and the pointer leaves the entry, so that the next
        // way starts alike with a hover of its own.
        strip.CloseAll();
        ASSERT_TRUE(MouseToTaken(rest.x, rest.y)) << "the move away was not taken";
    }
}
