// The recent-files list in a real menu strip, opened with real keys: the entries show the file names
// as they are, '&' included, with the mark as access key, and pressing a mark hands the full path
// to the application.
#include "MenuSupport.h"

#include "widgets/LRUList.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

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

    void SetUp() override
    {
        SetLookPopUpEffect(0);
        recent.NewEntry("C:\\work\\plain.txt");
        recent.NewEntry("C:\\docs\\R&D.doc");
        strip.Rebuild(Proc([this](Bar& bar) {
            bar.Add("&File", Proc([this](Bar& file) {
                file.Add("&Open", Image(), Callback());
                recent.AddToMenu(file, Callback1<const String&>(new Chooser(&chosen)));
            }));
        }));
        w.AddFrame(strip);
        OpenDialog(320, 160);
        Settle();
    }
    void TearDown() override
    {
        strip.CloseAll();
        ResetLookVars();
    }

    bool OpenFile()
    {
        KeyInput(VK_MENU, true);
        Tap('F');
        KeyInput(VK_MENU, false);
        return PumpUntil([] { return TopMenu() != nullptr; });
    }
};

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

}
