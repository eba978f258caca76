// Where pop-ups open: the placement arithmetic as a table, real pop-ups at the corners of the screen
// read back with GetWindowRect, and the sound thread of every opening leaving no handle behind.
#include "MenuSupport.h"

#include "draw/LookVars.h"
#include "widgetcore/Screens.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// A menu of cx x cy pixels that wraps into columns of at most limit pixels.
struct ColumnMenu {
    int cx, cy;
    Size operator()(int limit) const
    {
        int columns = limit > 0 ? (cy + limit - 1) / limit : 1;
        return Size(cx * columns, columns > 1 ? limit : cy);
    }
};

}

TEST(MenuPlacement, StaysInsideTheWorkArea)
{
    struct Case {
        const char* name;
        Point where;
        Size anchor;
        Size menu;
        Rect work;
        int upper;
        Rect rect;
        bool up, left;
    };
    const Rect work(0, 0, 800, 600);
    const Case cases[] = {
        {"fits", Point(100, 100), Size(0, 0), Size(80, 200), work, 100, Rect(100, 100, 180, 300), false, false},
        {"run near the right edge opens left of the point", Point(780, 100), Size(0, 0), Size(80, 200), work,
         100, Rect(700, 100, 780, 300), false, true},
        {"cascade opens left of its entry", Point(760, 100), Size(-150, 0), Size(80, 200), work, 100,
         Rect(530, 100, 610, 300), false, true},
        {"drop-down aligns with its entry's right", Point(750, 30), Size(40, -20), Size(80, 200), work, 10,
         Rect(710, 30, 790, 230), false, true},
        {"more room above opens upwards", Point(100, 550), Size(0, 0), Size(80, 200), work, 550,
         Rect(100, 350, 180, 550), true, false},
        {"more room below wraps into columns", Point(100, 250), Size(0, 0), Size(80, 400), work, 250,
         Rect(100, 250, 260, 600), false, false},
        {"upwards and too tall wraps to the top", Point(100, 500), Size(0, 0), Size(80, 700), work, 500,
         Rect(100, 0, 260, 500), true, false},
        {"never left of the work area", Point(50, 100), Size(0, 0), Size(80, 200), Rect(0, 0, 100, 600), 100,
         Rect(0, 100, 80, 300), false, true},
        {"a work area off the origin", Point(1950, 1150), Size(0, 0), Size(100, 100),
         Rect(1280, 0, 2000, 1200), 1150, Rect(1850, 1050, 1950, 1150), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuPlacement m = MenuBar::PlacePopup(c.where, c.anchor, c.work, c.upper, ColumnMenu{c.menu.cx, c.menu.cy});
        EXPECT_EQ(m.rect, c.rect);
        EXPECT_EQ(m.moved_up, c.up);
        EXPECT_EQ(m.moved_left, c.left);
    }
}

namespace {

class PopupCornerTest : public PushDialogTest {
protected:
    void SetUp() override
    {
        SetLookPopUpEffect(0);
        OpenDialog();
    }
    void TearDown() override { ResetLookVars(); }
};

}

TEST_F(PopupCornerTest, RealPopupsAtTheScreenCornersStayOnTheScreen)
{
    Rect work = GetWorkAreaAt(Point(10, 10));
    const Point corners[] = {
        Point(work.left + 2, work.top + 2), Point(work.right - 2, work.top + 2),
        Point(work.left + 2, work.bottom - 2), Point(work.right - 2, work.bottom - 2),
    };
    for (Point p : corners) {
        SCOPED_TRACE(p.x * 10000 + p.y);
        MenuBar menu;
        for (int i = 0; i < 5; i++)
            menu.Add("An entry of some width", Image(), Callback());
        Rect seen;
        Script script;
        script.When([&] { return menu.IsOpen(); }, [&] {
            RECT r = {};
            GetWindowRect(menu.GetHWND(), &r);
            seen = Rect(r.left, r.top, r.right, r.bottom);
            Tap(VK_ESCAPE);
        });
        script.Start();
        menu.RunAt(&w, p);
        ASSERT_TRUE(script.Done());
        EXPECT_TRUE(work.Contains(seen)) << seen.left << "," << seen.top << "," << seen.right << "," << seen.bottom;
        EXPECT_GT(seen.GetHeight(), 5 * 10);
        Point mid = work.CenterPos(0, 0);
        bool right = p.x > mid.x, bottom = p.y > mid.y;
        EXPECT_EQ(right ? seen.right : seen.left, p.x);
        EXPECT_EQ(bottom ? seen.bottom : seen.top, p.y);
    }
}

namespace {

typedef LONG (WINAPI* QuerySystemInformation)(ULONG, PVOID, ULONG, PULONG);

struct HandleEntry {
    ULONG  pid;
    BYTE   type;
    BYTE   flags;
    USHORT handle;
    PVOID  object;
    ULONG  access;
};

// The handles of this process, counted from the system's handle list (GetProcessHandleCount always
// answers 0 under Wine).
int ProcessHandleCount()
{
    static QuerySystemInformation query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        return -1;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        ULONG needed = 0;
        LONG status = query(16, buffer.data(), ULONG(buffer.size()), &needed);
        if (status == 0)
            break;
        if (status != LONG(0xC0000004) || buffer.size() > (1u << 28))
            return -1;
        buffer.resize(buffer.size() * 2);
    }
    ULONG count = *reinterpret_cast<ULONG*>(buffer.data());
    const HandleEntry* e = reinterpret_cast<const HandleEntry*>(buffer.data() + sizeof(void*));
    int mine = 0;
    for (ULONG i = 0; i < count; i++)
        mine += e[i].pid == GetCurrentProcessId();
    return mine;
}

}

// Each opening starts a short thread that plays the sound, and the framework closes its handle to the
// thread at once: a handle kept per opening would add one to the count for every opening. Under Wine
// the threads queue in the system's sound player (hundreds of them on a busy machine, ending slowly),
// and each holds a registry key for a moment while it looks its sound up: how many hold one when the
// handles are counted depends on the machine's timing, but only the few running at that moment can.
// So the count after many openings must stay below the count before them plus a quarter of the
// openings: a handle left by every opening, or by one in four, goes past that however the threads
// ran, and the passing keys never come near it.
TEST_F(PopupCornerTest, OpeningMenusLeavesNoHandleBehind)
{
    MenuBar menu;
    menu.Add("Entry", Image(), Callback());
    auto openAndClose = [&](int n) {
        for (int i = 0; i < n; i++) {
            menu.ShowPopupAt(&w, Point(200, 200), Size(0, 0));
            menu.CloseAll();
        }
        Settle();
    };
    openAndClose(5);   // the sound system's own first-use handles
    int before = ProcessHandleCount();
    ASSERT_GT(before, 0);
    const int openings = 100;
    openAndClose(openings);
    EXPECT_LT(ProcessHandleCount() - before, openings / 4) << "handles before the openings: " << before;
}

TEST_F(PopupCornerTest, MovingOverEntriesSendsEachHelpLineOncePerChange)
{
    MenuBar menu;
    std::vector<std::string> lines;
    struct Record : Callback1Action<const String&> {
        std::vector<std::string>& lines;
        explicit Record(std::vector<std::string>& l) : lines(l) {}
        void Invoke(const String& s) override { lines.push_back(std::string(s.Begin(), size_t(s.GetLength()))); }
    };
    menu.OnHelp = Callback1<const String&>(new Record(lines));
    menu.Add("One", Image(), Callback()).SetHelpLine("first");
    menu.Add("Two", Image(), Callback()).SetHelpLine("second");
    // The pointer starts away from where the menu opens: an earlier test may have left it where this
    // menu's second entry comes, which would take the focus first.
    Point away = Outside();
    ASSERT_TRUE(MouseToTaken(away.x, away.y)) << "the move away was not taken";
    // Each move once the one before has reached the menu: an entry the mouse enters takes the focus.
    auto focused = [&](const char* entry) { return [&menu, entry] { return EntryOf(&menu, entry)->HasFocus(); }; };
    Script script;
    script.When([&] { return menu.IsOpen(); }, [&] { MouseTo(CenterOfEntry(EntryOf(&menu, "One"))); })
        .When(focused("One"), [&] { MouseTo(CenterOfEntry(EntryOf(&menu, "One")) + Point(3, 0)); })
        .Next([&] { MouseTo(CenterOfEntry(EntryOf(&menu, "Two"))); })
        .When(focused("Two"), [&] { MouseTo(CenterOfEntry(EntryOf(&menu, "One"))); })
        .When(focused("One"), [] { Tap(VK_ESCAPE); });
    script.Start();
    LoopGuard guard;
    menu.RunAt(&w, Point(300, 300));
    EXPECT_FALSE(guard.fired);
    ASSERT_TRUE(script.Done());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"first", "", "second", "", "first"}));
}

// A pop-up closes while the pointer rests on its cascade entry, within the cascade's delay (the
// program closes it here, as a window coming up would), and opens again elsewhere, away from the
// pointer: the delay of the old hover opens nothing. The clock of the timed callbacks stands still
// from the hover until the menu is open again, and then moves past the delay.
TEST_F(PopupCornerTest, AMenuOpenedAgainOpensNoCascadeForAHoverOfBefore)
{
    MenuBar menu;
    menu.Add("Go", Image(), Callback());
    menu.Add("More", Proc([](Bar& b) { b.Add("Inner", Image(), Callback()); }));
    menu.ShowPopupAt(&w, Point(300, 300), Size(0, 0));
    Settle();
    MenuItemBase* more = EntryOf(&menu, "More");
    {
        HeldTimerClock held;
        MouseTo(CenterOfEntry(more));
        ASSERT_TRUE(PumpUntil([&] { return more->HasFocus() && more->HasTimer(1); }))
            << "the hover did not start the cascade's delay";
        menu.CloseAll();
        EXPECT_TRUE(Drain());
        menu.ShowPopupAt(&w, Point(700, 300), Size(0, 0));
        EXPECT_TRUE(Drain());
        held.Advance(450);
        ASSERT_TRUE(PumpPastTimedCallbacks(0));
        EXPECT_EQ(menu.GetOpenSubmenu(), nullptr) << "the cascade opened by itself";
        EXPECT_EQ(OpenMenus().size(), 1u);
    }
    menu.CloseAll();
}
