// What the pump does to a message before dispatching it: hot keys run from their table and are never
// dispatched, system keys are translated only where Windows must see them.
#include "Input.h"

#include "widgetcore/Keys.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

// Checks the key filter by itself, then posts messages to a probe window and compares what the
// pump ran with what the window saw. Hot key tests register callbacks in a table shared through
// Ctrl, post WM_HOTKEY with the ids they got back, and pump until the posted messages are through.
// The last test posts key messages and looks for the character messages that translation adds.
TEST(PassWindowsKey, AcceptsTheEditingCursorAndPadKeysAndEverythingFrom0x90)
{
    struct KeyCase { int vk; bool passed; };
    // Both sides of the range edges are listed: VK_NUMPAD0 - 1 and VK_NUMPAD9 + 1 fail next to the
    // pad digits, and 0x8F fails just below 0x90.
    const KeyCase cases[] = {
        {VK_CLEAR, true},   {VK_PRIOR, true},   {VK_NEXT, true},    {VK_END, true},
        {VK_HOME, true},    {VK_LEFT, true},    {VK_UP, true},      {VK_RIGHT, true},
        {VK_DOWN, true},    {VK_INSERT, true},  {VK_DELETE, true},  {VK_SPACE, true},
        {VK_NUMPAD0, true}, {VK_NUMPAD9, true}, {0x90, true},       {0xFF, true},
        {'A', false},       {'0', false},       {VK_F4, false},     {VK_MENU, false},
        {VK_RETURN, false}, {VK_TAB, false},    {VK_MULTIPLY, false}, {VK_SELECT, false},
        {VK_NUMPAD0 - 1, false}, {VK_NUMPAD9 + 1, false}, {0x8F, false}, {0, false},
    };
    for (const KeyCase& k : cases)
        EXPECT_EQ(PassWindowsKey(k.vk), k.passed) << k.vk;
}

namespace {

class HotKeys : public testing::Test {
protected:
    Log         log;
    WindowProbe target{log, "target"};
    HWND        hwnd = nullptr;
    std::vector<int> ids;

    void SetUp() override { hwnd = OpenWindow(target, Rect(100, 100, 200, 200)); }
    void TearDown() override
    {
        // The registrations are not tied to the fixture's window, so each test must free its own
        // or later tests would find the keys and ids taken.
        for (int id : ids)
            Ctrl::UnregisterHotKey(id);
    }

    // Keys no other program of the desktop is likely to hold.
    int Register(int n, Callback cb)
    {
        // Each test uses its own values of n, from 0 to 6, which select F13 to F19. The result is
        // recorded even when it is -1.
        int id = Ctrl::RegisterHotKey(0xE0000 | (0x10000 + VK_F13 + n), cb);
        ids.push_back(id);
        return id;
    }
};

}

TEST_F(HotKeys, HotKeyRunsItsCallbackAndIsNeverDispatched)
{
    std::string ran;
    int a = Register(0, Fn([&] { ran += "a "; }));
    int b = Register(1, Fn([&] { ran += "b "; }));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);

    PostMessageW(hwnd, WM_HOTKEY, b, 0);
    PostMessageW(hwnd, WM_HOTKEY, a, 0);
    // A thread message has no window, so its callback can run only if the pump itself handles it.
    PostThreadMessageW(GetCurrentThreadId(), WM_HOTKEY, a, 0);
    // Ids without an entry, one too large and one negative, must run nothing.
    PostMessageW(hwnd, WM_HOTKEY, 9999, 0);
    PostMessageW(hwnd, WM_HOTKEY, WPARAM(-2), 0);
    // An ordinary message that does arrive gives meaning to the absence of WM_HOTKEY.
    PostMessageW(hwnd, WM_USER, 0, 0);
    ASSERT_TRUE(PumpPostedMessages(target));
    EXPECT_EQ(ran, "b a a ");
    EXPECT_FALSE(target.Saw(WM_HOTKEY));
    EXPECT_TRUE(target.Saw(WM_USER));
}

TEST_F(HotKeys, FreedIdIsTakenByTheNextRegistration)
{
    int ran = 0;
    int a = Register(2, Fn([&] { ran += 1; }));
    int b = Register(3, Fn([&] { ran += 10; }));
    Ctrl::UnregisterHotKey(a);
    PostMessageW(hwnd, WM_HOTKEY, a, 0);
    ASSERT_TRUE(PumpPostedMessages(target));
    EXPECT_EQ(ran, 0) << "an unregistered id runs nothing";

    int c = Register(4, Fn([&] { ran += 100; }));
    EXPECT_EQ(c, a);
    PostMessageW(hwnd, WM_HOTKEY, c, 0);
    PostMessageW(hwnd, WM_HOTKEY, b, 0);
    ASSERT_TRUE(PumpPostedMessages(target));
    // The callbacks add 1, 10 and 100, so the sum tells which ran: 110 is b and c once each, and
    // the freed a not at all.
    EXPECT_EQ(ran, 110);

    Ctrl::UnregisterHotKey(-1);
    Ctrl::UnregisterHotKey(100000);
}

TEST_F(HotKeys, RefusedKeyGivesMinusOneAndKeepsItsId)
{
    int ran = 0;
    int a = Register(5, Fn([&] { ran++; }));
    ASSERT_GE(a, 0);
    int refused = Register(5, Fn([&] { ran += 10; }));
    EXPECT_EQ(refused, -1) << "the same key twice";
    int next = Register(6, Fn([&] {}));
    EXPECT_EQ(next, a + 2) << "the refused registration keeps its slot";
    // Register recorded -1 for the refused key, so the slot it still occupies, a + 1, is added by
    // hand for TearDown to free.
    ids.push_back(a + 1);
}

namespace {

// Answers key messages itself, so that the default handling cannot turn them into menu commands.
struct KeyRecorder : WindowProbe {
    KeyRecorder(Log& log) : WindowProbe(log, "keys")
    {
        onMessage = [](UINT message, WPARAM, LPARAM, LRESULT& result) {
            result = 0;
            return message >= WM_KEYFIRST && message <= WM_KEYLAST;
        };
    }
};

// Builds the lParam of a key message: repeat count 1, the scan code from bit 16, bit 29 for Alt
// held, and for a release bits 30 and 31.
LPARAM KeyParam(int vk, bool up)
{
    LPARAM scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    return 1 | (scan << 16) | (1 << 29) | (up ? (3u << 30) : 0);
}

}

TEST(MessagePump, SystemKeysAreTranslatedOnlyWhereWindowsMustSeeThem)
{
    struct SysKeyCase { int vk; bool translated; };
    const SysKeyCase cases[] = {
        {'A', false},
        {'7', false},
        {VK_SPACE, true},
    };
    for (const SysKeyCase& k : cases) {
        Log log;
        KeyRecorder keys(log);
        HWND hwnd = OpenWindow(keys, Rect(100, 100, 200, 200));
        Pump(10);
        // Forgets what opening the window brought, so that only the posted key and its results are
        // examined.
        keys.messages.clear();
        PostMessageW(hwnd, WM_SYSKEYDOWN, k.vk, KeyParam(k.vk, false));
        // A character the translation makes is posted while the key is handled, before the marker.
        EXPECT_TRUE(PumpUntil([&] { return keys.Saw(WM_SYSKEYDOWN); })) << k.vk;
        ASSERT_TRUE(PumpPostedMessages(keys));
        EXPECT_EQ(keys.Saw(WM_SYSCHAR), k.translated) << k.vk;
    }

    Log log;
    KeyRecorder keys(log);
    HWND hwnd = OpenWindow(keys, Rect(100, 100, 200, 200));
    PostMessageW(hwnd, WM_KEYDOWN, 'A', KeyParam('A', false));
    EXPECT_TRUE(PumpUntil([&] { return keys.Saw(WM_CHAR); })) << "plain keys are translated";
}
