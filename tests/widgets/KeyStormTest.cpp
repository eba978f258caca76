// Storms of real keys, 2 ms apart, from a thread of their own (SendInput) to a window with a menu
// strip, a list with an edit column and a text field: among them Alt+F and Alt+E open the drop-downs
// and Ctrl+O a modal dialog (and, confirmed, a prompt after it); Escape, Return, Tab and the arrows
// close, choose and move; Insert begins a row's edit; letters and Space type. However the storm left
// things, Escapes close every menu and dialog, the heap is sound, and the keys still reach the
// control that has the focus.
#include "MenuSupport.h"

#include "widgets/ArrayCtrl.h"
#include "widgets/EditField.h"
#include "widgets/Prompt.h"
#include "widgets/PromptEditText.h"

#include "draw/LookVars.h"
#include "foundation/HeapStatistics.h"

#include <atomic>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

struct StormKey {
    WORD vk;
    WORD modifier;  // 0, VK_MENU or VK_CONTROL
};

const StormKey stormKeys[] = {
    {VK_DOWN, 0},   {VK_UP, 0},    {VK_HOME, 0},    {VK_END, 0},      {VK_INSERT, 0}, {VK_ESCAPE, 0},
    {VK_RETURN, 0}, {VK_TAB, 0},   {'F', VK_MENU},  {'E', VK_MENU},   {VK_LEFT, 0},   {VK_RIGHT, 0},
    {'A', 0},       {'B', 0},      {VK_SPACE, 0},   {'O', VK_CONTROL},
};

// One key with its modifier, pressed and released by one input call. The storm's thread allocates
// nothing: the framework's heap belongs to the window's thread alone.
void Press(const StormKey& k)
{
    PressInOneInput(k.vk, k.modifier);
}

// A storm from a thread of its own, then, once the window's thread has taken every key, Escapes one
// at a time, each after the one before was taken: more of them than the deepest nesting needs (a
// row's edit, a drop-down, the strip's focus, the dialog). The window's thread reports whether key
// messages wait in its queue every 10 ms, from whatever loop it runs.
struct Storm {
    static const int  waits = 6;   // for the storm's keys, then after each of five Escapes
    unsigned          seed;
    int               keys;
    std::atomic<int>  looks{0};
    std::atomic<bool> keysWaiting{true};
    std::atomic<bool> done{false};

    void LookAtQueue()
    {
        MSG msg;
        keysWaiting = PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != FALSE;
        looks++;
    }

    // Until two looks after now found no key waiting, at most the limit.
    void AwaitKeysTaken()
    {
        int from = looks;
        DWORD end = GetTickCount() + WAIT_LIMIT_MS;
        while ((looks < from + 2 || keysWaiting) && int(GetTickCount() - end) < 0)
            Sleep(5);
    }

    static DWORD WINAPI Run(void* p)
    {
        Storm& s = *static_cast<Storm*>(p);
        unsigned r = s.seed;
        for (int i = 0; i < s.keys; i++) {
            r = r * 1103515245 + 12345;
            Press(stormKeys[(r >> 16) % (sizeof(stormKeys) / sizeof(stormKeys[0]))]);
            Sleep(2);
        }
        s.AwaitKeysTaken();
        for (int i = 1; i < waits; i++) {
            Press({VK_ESCAPE, 0});
            s.AwaitKeysTaken();
        }
        s.done = true;
        return 0;
    }
};

class KeyStorm : public PushDialogTest {
protected:
    MenuBar     strip;
    ArrayCtrl   list;
    EditField   cell;
    EditField   field;
    int         dialogs = 0;
    int         prompts = 0;
    std::string stuck;
    Callback1<Bar&> proc;

    void SetUp() override
    {
        SetLookPopUpEffect(0);
        proc = Proc([this](Bar& bar) {
            bar.Add("&File", Proc([this](Bar& b) {
                b.Add("&Open", Image(), Fn([this] { OpenFileDialog(); })).SetKey(0x3004F);
                b.Add("&New", Image(), Fn([this] { list.Add(list.GetCount(), "new"); }));
            }));
            bar.Add("&Edit", Proc([this](Bar& b) { list.StandardMenu(b); }));
        });
        w.AddFrame(strip);
        strip.Rebuild(proc);
        list.AddColumn("No", 40);
        list.AddColumn("Name", 120).SetEditCtrl(cell);
        list.SetInserting().SetAppending();
        for (int i = 0; i < 6; i++)
            list.Add(i, "row");
        list.SetRect(10, 10, 300, 150);
        w.AddChild(&list);
        field.SetRect(10, 170, 300, 22);
        w.AddChild(&field);
        OpenDialog(340, 220);
        list.SetFocus();
        Settle();
    }
    void TearDown() override
    {
        StopTimedCallbacks(this);
        strip.CloseAll();
        ResetLookVars();
    }

    // A file name asked for, and a file that turns out damaged, as a program reading its files meets
    // them: two modal loops, one after the other.
    void OpenFileDialog()
    {
        dialogs++;
        String name = "contacts";
        if (!PromptEditText(name, "Open", "File"))
            return;
        prompts++;
        MessageExclamation("The file is damaged.");
    }

    // What is open besides the window: drop-downs and dialogs.
    std::string OpenOthers() const
    {
        std::string open;
        for (Ctrl* c : Ctrl::GetTopCtrls())
            if (c != &w && c->IsOpen())
                open += dynamic_cast<MenuBar*>(c) ? "menu " : "window ";
        return open;
    }

    // Reports the queue to the storm and, when something is still open a second after the last
    // Escape was taken, notes it and ends it from inside its loop, so that the test fails instead of
    // hanging. The second is a timed callback of its own: timed callbacks run most overdue first, so
    // every timer the Escapes left that is due within it has run before, however late the thread
    // gets to them.
    void WatchQueue(Storm& storm)
    {
        bool armed = false;
        StartTimedCallback(-10, Fn([this, &storm, armed]() mutable {
            storm.LookAtQueue();
            if (!storm.done || armed)
                return;
            armed = true;
            StartTimedCallback(1000, Fn([this] { EndWhatIsStillOpen(); }), this);
        }), this);
    }

    void EndWhatIsStillOpen()
    {
        if (OpenOthers().empty())
            return;
        stuck = OpenOthers();
        strip.CloseAll();
        for (Ctrl* c : Ctrl::GetTopCtrls())
            if (TopWindow* t = dynamic_cast<TopWindow*>(c))
                if (t != &w)
                    t->Break(IDCANCEL);
    }

    void RunStorm(unsigned seed, int keys)
    {
        Storm storm;
        storm.seed = seed;
        storm.keys = keys;
        stuck.clear();
        WatchQueue(storm);
        HANDLE thread = CreateThread(nullptr, 0, Storm::Run, &storm, 0, nullptr);
        ASSERT_TRUE(thread);
        // The storm's waits each end within the limit, and one more limit covers its keys.
        EXPECT_TRUE(PumpUntil([&] { return storm.done.load(); }, (Storm::waits + 1) * WAIT_LIMIT_MS))
            << "the storm did not end, seed " << seed;
        AwaitThread(thread, "the thread of the storm");
        CloseHandle(thread);
        StopTimedCallbacks(this);
    }

    void ClickAt(Point p)
    {
        MouseTo(p);
        Settle();
        MouseButton(1, true);
        MouseButton(1, false);
    }
};

}

TEST_F(KeyStorm, AfterEachStormEscapesCloseEverythingAndKeysReachTheFocusedControl)
{
    const unsigned seeds[] = {58, 2718};
    for (unsigned seed : seeds) {
        RunStorm(seed, 120);
        EXPECT_EQ(stuck, "") << "open after the Escapes, seed " << seed;
        EXPECT_EQ(OpenOthers(), "") << "seed " << seed;
        CheckMainHeap();

        // A click on a row focuses the list; End, Home and Down reach it. The row clicked lies wholly
        // in the view and is not the cursor's, where a click on a focused list begins the row's edit.
        int row = list.GetLineAt(list.GetScrollTop() + list.GetLineCy());
        if (row == list.GetCursor())
            row++;
        ClickAt(list.GetScreenView().TopLeft() +
                Point(20, list.GetLineY(row) - list.GetScrollTop() + list.GetLineCy() / 2));
        ASSERT_TRUE(PumpUntil([&] { return list.HasFocus() && list.GetCursor() == row; })) << "seed " << seed;
        Tap(VK_END);
        ASSERT_TRUE(PumpUntil([&] { return list.GetCursor() == list.GetCount() - 1; })) << "seed " << seed;
        Tap(VK_HOME);
        Tap(VK_DOWN);
        ASSERT_TRUE(PumpUntil([&] { return list.GetCursor() == 1; })) << "seed " << seed;

        // Alt+F opens the File drop-down, Escape closes it, a second gives the list its focus back.
        Press({'F', VK_MENU});
        ASSERT_TRUE(PumpUntil([&] { return !OpenMenus().empty(); })) << "seed " << seed;
        Tap(VK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return OpenMenus().empty(); })) << "seed " << seed;
        Tap(VK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return list.HasFocus(); })) << "seed " << seed;
        Tap(VK_DOWN);
        ASSERT_TRUE(PumpUntil([&] { return list.GetCursor() == 2; })) << "seed " << seed;

        // The text field takes the characters typed into it.
        ClickAt(field.GetScreenView().CenterPos(0, 0));
        ASSERT_TRUE(PumpUntil([&] { return field.HasFocus(); })) << "seed " << seed;
        field.SetText(WString());
        Tap('A');
        Tap(VK_SPACE);
        Tap('B');
        ASSERT_TRUE(PumpUntil([&] { return field.GetText() == WString("a b"); })) << "seed " << seed;
        list.SetFocus();
    }
    EXPECT_GT(dialogs, 0) << "no storm opened the dialog";
    EXPECT_GT(prompts, 0) << "no storm confirmed the dialog";
}
