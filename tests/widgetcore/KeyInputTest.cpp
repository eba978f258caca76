// Keys through a real window: typed keys and crafted key messages, the route from the focus control
// up through its enabled parents and down the window as a hot key, the key hooks, the characters of
// the default charset and of a non-Unicode window, and the lines the user log gets.
#include "Input.h"

#include "widgetcore/CtrlGlobals.h"
#include "widgetcore/Keys.h"

#include "foundation/Charset.h"
#include "services/FileSystem.h"
#include "services/Log.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Jov;
using namespace JovTest;

namespace {

// Drives keys through a real window and compares the log that the probes share with the expected
// route: the hooks first, then the focus control and its parents as "K" entries, then from the top
// window down as "H" entries. KeyWindow builds the control tree and clears the log once the focus
// has settled, so a test sees only its own input. Some tests inject real input and pump messages
// until it has arrived; others send crafted messages, which are handled before the call returns.
// The log file of the input is checked through a child process, which writes it and prints its
// name.
Log KeysOnly(const Log& log)
{
    Log out;
    for (const std::string& e : log)
        if (e.find(" K ") != std::string::npos || e.find(" H ") != std::string::npos)
            out.push_back(e);
    return out;
}

// top { edit, box { inner } }, the focus in edit.
class KeyWindow : public testing::Test {
protected:
    // Declared before the probes, which keep writing to it and must be destroyed first.
    Log        log;
    InputProbe top{log, "top"};
    InputProbe edit{log, "edit"};
    InputProbe box{log, "box"};
    InputProbe inner{log, "inner"};
    HWND       hwnd = nullptr;
    int        closes = 0;

    void SetUp() override
    {
        top.AddChild(&edit);
        top.AddChild(&box);
        box.AddChild(&inner);
        edit.SetRect(10, 10, 100, 20);
        box.SetRect(10, 40, 100, 50);
        inner.SetRect(5, 5, 50, 20);
        top.onMessage = [this](UINT message, WPARAM, LPARAM, LRESULT& result) {
            // Closing is only counted and answered with 0, so Alt+F4 can be tested without the
            // window going away; other messages pass on.
            if (message != WM_CLOSE)
                return false;
            closes++;
            result = 0;
            return true;
        };
        hwnd = OpenWindow(top, Rect(100, 100, 400, 300));
        ASSERT_TRUE(hwnd);
        ASSERT_TRUE(edit.SetFocus());
        // The activation that the focus brings (it arms the swallowing of the next key release)
        // is over before a test types.
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == hwnd && GetFocus() == hwnd; }));
        // Must come before the clear: it takes in late answers of the display, which could
        // otherwise release a key that a test has just pressed or add entries to its log.
        TakeInDisplayAnswers();
        log.clear();
    }

    // The low word of lParam is the repeat count of a key message, so the default of 1 is a single
    // press.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 1)
    {
        return SendMessageW(hwnd, message, wParam, lParam);
    }
};

}

TEST_F(KeyWindow, PlainSpaceArrivesOnceAsACharacterAndCtrlSpaceAsAKey)
{
    Tap(VK_SPACE);
    // Waits for the release, 0x100000 + 0x20, which is the last event of the tap; by then a second
    // 20 from the press itself would be in the log too.
    ASSERT_TRUE(PumpUntil([&] { return Count(log, "edit K 100020") == 1; })) << Join(log);
    EXPECT_EQ(Count(log, "edit K 20"), 1) << Join(log);
    log.clear();
    KeyInput(VK_CONTROL, true);
    Tap(VK_SPACE);
    KeyInput(VK_CONTROL, false);
    ASSERT_TRUE(PumpUntil([&] { return Count(log, "edit K 110011") == 1; })) << Join(log);
    // 0x10000 marks a virtual key, 0x20000 Ctrl held and 0x100000 a release. Space carries no
    // 0x10000, so its press with Ctrl is 20020 and its release 120020, while the Ctrl key's own
    // codes leave out the Ctrl flag.
    Log expected = {"edit K 10011", "edit K 20020", "edit K 120020", "edit K 110011"};
    Log keys = KeysOnly(log);
    // Keys that edit does not take travel on to the other probes, so only edit's own entries are
    // compared.
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [](const std::string& e) { return e.compare(0, 6, "edit K") != 0; }),
               keys.end());
    EXPECT_EQ(keys, expected) << Join(log);
}

TEST_F(KeyWindow, AltAloneIsAnsweredAndAltF4ReachesTheSystem)
{
    // Bit 29 says that Alt is held, and the low word is a repeat count of 1.
    const LPARAM altContext = 0x20000001;
    EXPECT_EQ(Send(WM_SYSKEYDOWN, VK_MENU, altContext), 0);
    EXPECT_EQ(Send(WM_SYSKEYUP, VK_MENU, altContext), 0);
    EXPECT_EQ(Send(WM_SYSKEYDOWN, 'X', altContext), 0);
    ASSERT_TRUE(PumpPostedMessages(top)) << "anything the keys made the system post has come";
    EXPECT_FALSE(top.Saw(WM_SYSCOMMAND)) << "no system menu";
    KeyInput(VK_MENU, true);
    Tap(VK_F4);
    KeyInput(VK_MENU, false);
    ASSERT_TRUE(PumpUntil([&] { return closes > 0; })) << Join(log);
    EXPECT_TRUE(top.Saw(WM_SYSCOMMAND));
    // 90073 is 0x80000 for Alt, 0x10000 for a virtual key and 0x73 for F4.
    EXPECT_EQ(Count(log, "edit K 90073"), 1) << "offered to the controls first\n" << Join(log);
}

TEST_F(KeyWindow, ReleaseOfTheActivatingKeyIsSwallowed)
{
    // Arms the swallowing again. The log is not cleared within this test, so the counts of 10000D
    // below add up: 0, then 1, then 2.
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Send(WM_KEYUP, VK_RETURN), 0);
    EXPECT_EQ(Count(log, "edit K 10000D"), 0) << Join(log);
    Send(WM_KEYUP, VK_RETURN);
    EXPECT_EQ(Count(log, "edit K 10000D"), 1) << "only the first release\n" << Join(log);
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    Send(WM_KEYDOWN, VK_RETURN);
    Send(WM_KEYUP, VK_RETURN);
    EXPECT_EQ(Count(log, "edit K 10000D"), 2) << "a press in between ends the swallowing\n" << Join(log);
    EXPECT_EQ(Count(log, "edit K D"), 1) << Join(log);
}

TEST_F(KeyWindow, DisabledControlInTheChainNeverSeesTheKey)
{
    ASSERT_TRUE(inner.SetFocus());
    // Disabled only after inner has the focus, so that the focus stays below a disabled parent.
    // The key then skips box on the way up, and the hot key walk does not enter box, so inner gets
    // no "H" entry.
    box.Disable();
    ASSERT_EQ(Ctrl::FocusCtrl(), &inner) << "inner itself is enabled";
    log.clear();
    Send(WM_KEYDOWN, VK_F5);
    Log expected = {"inner K 10074", "top K 10074", "top H 10074", "edit H 10074"};
    EXPECT_EQ(KeysOnly(log), expected) << Join(log);
    box.Enable();
}

TEST_F(KeyWindow, KeyTakenOnTheWayUpEndsTheRouteAndMarksTheEventControl)
{
    ASSERT_TRUE(inner.SetFocus());
    box.takeKeys = [](dword key) { return key == 0x10074; };
    log.clear();
    EXPECT_EQ(Send(WM_KEYDOWN, VK_F5), 0);
    Log expected = {"inner K 10074", "box K 10074"};
    EXPECT_EQ(KeysOnly(log), expected) << Join(log);
    // The event control is where the key started, not box, which took it.
    EXPECT_EQ(GetCtrlGlobals().eventCtrl, &inner);
}

namespace {

// The hook is a plain function and cannot capture the fixture's log, so it writes through this
// pointer, which must be set before the hook is added.
Log* hookLog;

bool ConsumeF6(Ctrl* focus, dword key, int count)
{
    hookLog->push_back("hook " + InputProbe::NameOf(focus) + " " + InputProbe::Hex(key) + " " +
                       std::to_string(count));
    return key == 0x10075;
}

}

TEST_F(KeyWindow, KeyHookThatConsumesStopsTheRoute)
{
    hookLog = &log;
    Ctrl::AddKeyHook(ConsumeF6);
    // The repeat count of 3 in lParam reaches the hook as its count. F6 is consumed and leaves no
    // "K" entry; F7 is seen by the hook and still goes the full route.
    EXPECT_EQ(Send(WM_KEYDOWN, VK_F6, 3), 0);
    Send(WM_KEYDOWN, VK_F7, 1);
    Ctrl::RemoveKeyHook(ConsumeF6);
    // With the hook removed, the same F6 takes the full route and adds no "hook" line.
    Send(WM_KEYDOWN, VK_F6, 1);
    Log expected = {"hook edit 10075 3", "hook edit 10076 1", "edit K 10076", "top K 10076",
                    "top H 10076", "edit H 10076", "box H 10076", "inner H 10076", "edit K 10075",
                    "top K 10075", "top H 10075", "edit H 10075", "box H 10075", "inner H 10075"};
    Log got;
    for (const std::string& e : log)
        if (e.compare(0, 5, "hook ") == 0 || e.find(" K ") != std::string::npos || e.find(" H ") != std::string::npos)
            got.push_back(e);
    EXPECT_EQ(got, expected) << Join(log);
}

TEST_F(KeyWindow, HotKeyWalksTheOpenVisibleEnabledChildrenUntilOneTakesIt)
{
    InputProbe hidden(log, "hidden");
    InputProbe off(log, "off");
    InputProbe late(log, "late");
    // The order of the children becomes edit, hidden, off, box, late, so the walk has to pass two
    // it must skip before inner takes the key, and late lies behind that point.
    top.AddChildBefore(&hidden, &box);
    top.AddChildBefore(&off, &box);
    top.AddChild(&late);
    hidden.Hide();
    off.Disable();
    inner.takeHotKeys = [](dword key) { return key == 0x90058; };
    log.clear();
    BYTE state[256] = {};
    // A sent message does not change the key state, so Alt is set by hand; without it the code
    // would lack 0x80000 and inner would not take it.
    state[VK_MENU] = 0x80;
    SetKeyboardState(state);
    EXPECT_EQ(Send(WM_SYSKEYDOWN, 'X', 0x20000001), 0);
    state[VK_MENU] = 0;
    SetKeyboardState(state);
    Log expected = {"edit K 90058", "top K 90058", "top H 90058", "edit H 90058", "box H 90058",
                    "inner H 90058"};
    EXPECT_EQ(KeysOnly(log), expected) << "hidden, disabled and later children see nothing\n" << Join(log);
    EXPECT_EQ(GetCtrlGlobals().eventCtrl, &edit);
}

TEST_F(KeyWindow, CharactersReachControlsInTheDefaultCharsetOrAsUnicode)
{
    byte charset = GetDefaultCharset();
    SetDefaultCharset(15);
    // From here edit gets the Unicode code itself, while top still gets it converted: 10D becomes
    // E8 in charset 15, and 4E00, which has no place there, becomes 1F.
    edit.Unicode();
    Send(WM_CHAR, 0x10D);
    Send(WM_CHAR, 0x4E00);
    // Put back before the comparison, since the default charset outlives the test.
    SetDefaultCharset(charset);
    Log expected = {"edit K 10D", "top K E8", "top H 10D", "edit H 10D", "box H 10D", "inner H 10D",
                    "edit K 4E00", "top K 1F", "top H 4E00", "edit H 4E00", "box H 4E00", "inner H 4E00"};
    EXPECT_EQ(KeysOnly(log), expected) << "the hot key walk gets the unconverted code\n" << Join(log);
}

TEST_F(KeyWindow, NonUnicodeWindowTakesCharacterBytesInTheLayoutsCodePage)
{
    char codePage[16] = {};
    // The low word of the layout handle is its language, whose ANSI code page is read here as
    // text. Code page 1252 is required because the byte 0x80 below is expected as the euro sign,
    // 20AC.
    GetLocaleInfoA(MAKELCID(LOWORD(uintptr_t(GetKeyboardLayout(0))), SORT_DEFAULT),
                   LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof(codePage));
    ASSERT_STREQ(codePage, "1252") << "the test display's layout";
    // Setting the procedure through the A function turns the window into a non-Unicode one.
    // Together with SendMessageA, the bytes then arrive without a conversion by the system.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, LONG_PTR(&Ctrl::StaticWindowProc));
    ASSERT_FALSE(IsWindowUnicode(hwnd));
    // Edit takes the keys, so no entries of other controls follow.
    edit.takeKeys = [](dword) { return true; };
    SendMessageA(hwnd, WM_CHAR, 0x80, 1);
    SendMessageA(hwnd, WM_CHAR, 'q', 1);
    Log expected = {"edit K 20AC", "edit K 71"};
    EXPECT_EQ(KeysOnly(log), expected) << Join(log);
}

TEST_F(KeyWindow, UnknownVirtualKeysTravelAsCodes)
{
    edit.takeKeys = [](dword) { return true; };
    for (WPARAM vk : {WPARAM(0xFF), WPARAM(0x07), WPARAM(0xE8)})
        EXPECT_EQ(Send(WM_KEYDOWN, vk), 0);
    Send(WM_KEYUP, 0xFF);
    // Each code is 0x10000 plus the virtual key, whether or not the key has a name; the release of
    // FF adds 0x100000.
    Log expected = {"edit K 100FF", "edit K 10007", "edit K 100E8", "edit K 1100FF"};
    EXPECT_EQ(KeysOnly(log), expected) << Join(log);
}

// A control whose type name shows in the log lines.
class LoggedCtrl : public Ctrl {
public:
    // Takes the press of F5 only; its release comes as 0x110074 and is not taken.
    bool Key(dword key, int) override { return key == 0x10074; }
};

TEST_CHILD(InputLogLines)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    Stream& userLog = EnablePersistentUserLog();
    // The brackets let the parent find the file name in the output.
    printf("[%s]", static_cast<LogStream&>(userLog).GetFileName());
    fflush(stdout);
    Ctrl top;
    LoggedCtrl child;
    top.AddChild(&child);
    child.SetRect(10, 20, 50, 30);
    HWND hwnd = OpenWindow(top, Rect(100, 100, 300, 250));
    child.SetFocus();
    // Window coordinates: the child starts at (10, 20), so (15, 25) is logged as [5, 5]. The
    // double click at (5, 5) misses the child and is logged with the same numbers for the top
    // control.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 25));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(15, 25));
    SendMessageW(hwnd, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(5, 5));
    // Must leave no line; the parent checks that the log holds no "MOVE".
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(16, 25));
    SendMessageW(hwnd, WM_CHAR, 0x10D, 1);
    SendMessageW(hwnd, WM_KEYDOWN, VK_F5, 1);
    SendMessageW(hwnd, WM_KEYUP, VK_F5, 1);
    top.Close();
    CloseUserLog();
    Ctrl::ExitWin32();
}

TEST(InputLog, MouseAndKeyEventsWriteTheirLines)
{
    ChildResult r = RunChild("InputLogLines", 30000);
    ASSERT_EQ(r.exitCode, 0u) << r.output;
    size_t open = r.output.find('[');
    size_t close = r.output.find(']');
    ASSERT_NE(close, std::string::npos) << r.output;
    std::string name = r.output.substr(open + 1, close - open - 1);
    String text = LoadFileText(name.c_str());
    // Removed as soon as it is read, so a failing check below leaves no file behind.
    RemoveFile(name.c_str());
    std::string log = StdString(text);
    // The buttons in the lines are the ones each message's flags hold.
    const char* lines[] = {
        "LEFTDOWN [5, 5] ( LEFT ) ", "LEFTUP [5, 5] ( ) ", "RIGHTDOUBLE [5, 5] ( RIGHT ) ",
        "   CHAR '\xC4\x8D' (269)\r\n", " KEY F5\r\n", "   -> ", "   KEYUP F5\r\n",
    };
    // Each line is looked up on its own, so their order in the log is not checked.
    for (const char* line : lines)
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("MOVE"), std::string::npos) << "moves are not logged\n" << log;
    EXPECT_NE(log.find("LoggedCtrl"), std::string::npos) << log;
}
