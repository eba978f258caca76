// Key codes, key names, access keys and the keyboard timing as tables: pure functions, with the
// modifier keys set through the thread's keyboard state; and every key query against the state set
// just before it, between messages and inside the handling of one.
#include "Input.h"

#include "widgetcore/AccessKeys.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/Keys.h"
#include "widgetcore/Mouse.h"
#include "widgetcore/WndProc.h"

#include "draw/LookVars.h"

#include "foundation/Charset.h"
#include "services/Language.h"
#include "services/Translate.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

using namespace Jov;
using JovTest::Log;
using JovTest::StdString;

namespace {

// Compares key codes, names, access keys and repeat timing with tables of expected results. Where
// held modifiers matter, the tests write the thread's keyboard state themselves, through Modifiers
// or SetHeldState, and the queries read it back. In the codes, 0x10000 marks a virtual key,
// 0x20000 Ctrl, 0x40000 Shift, 0x80000 Alt and 0x100000 a release. Keyboard state, translation
// language and look settings outlast a test, so each test that changes one sets it back to a
// neutral value before it ends.
enum { CTRL = 1, ALT = 2, SHIFT = 4 };

// Holds the modifiers in the thread's keyboard state for its lifetime.
class Modifiers {
public:
    // Replaces the state of all 256 keys, so a key that is not named in held counts as up. The
    // high bit, 0x80, means down.
    explicit Modifiers(int held)
    {
        BYTE state[256] = {};
        if (held & CTRL)
            state[VK_CONTROL] = 0x80;
        if (held & ALT)
            state[VK_MENU] = 0x80;
        if (held & SHIFT)
            state[VK_SHIFT] = 0x80;
        SetKeyboardState(state);
    }
    // Leaves every key up instead of restoring the earlier state, so these must not be nested: the
    // end of the inner one would release the outer one's keys.
    ~Modifiers()
    {
        BYTE state[256] = {};
        SetKeyboardState(state);
    }
};

struct VirtualCase {
    dword vk;
    int   held;
    dword code;
};

// Ctrl+N is 0x10000 + 0x20000 + 0x4E = 0x3004E. Tab, Return and Space carry no 0x10000, so
// Shift+Tab is 0x40009. A modifier key pressed itself gets no modifier flags: Ctrl with Alt held
// is still 0x10011 or 0x10012, depending on the key.
const VirtualCase virtualCases[] = {
    {VK_TAB, 0, 9},             {VK_RETURN, 0, 13},          {VK_SPACE, 0, 32},
    {VK_SPACE, CTRL, 0x20020},  {'A', 0, 0x10041},           {'N', CTRL, 0x3004E},
    {VK_TAB, SHIFT, 0x40009},   {VK_F4, ALT, 0x90073},       {VK_DELETE, CTRL, 0x3002E},
    {VK_ESCAPE, CTRL | ALT | SHIFT, 0xF001B},
    {VK_SHIFT, SHIFT, 0x10010}, {VK_CONTROL, CTRL, 0x10011}, {VK_MENU, ALT | CTRL, 0x10012},
    {0xFF, 0, 0x100FF},         {0x07, SHIFT, 0x50007},      // keys no system defines
};

}

TEST(KeyCodes, FromVirtualKeysWithTheModifiersHeld)
{
    for (const VirtualCase& c : virtualCases) {
        // Lives for one pass of the loop, so its modifiers are gone before the next case.
        Modifiers m(c.held);
        EXPECT_EQ(KeyCodeFromVirtual(c.vk), c.code) << std::hex << c.vk << " held " << c.held;
    }
}

namespace {

struct HeldCase {
    std::vector<int> held;     // virtual keys; VK_CAPITAL toggles Caps Lock on
    const char*      answers;  // what KeyAnswers gives then
};

// Each case changes the state of the one before, so an answer kept from an earlier question shows.
const HeldCase heldCases[] = {
    {{}, "flags 0 ctrl 0 shift 0 alt 0 caps 0 left 0 right 0 middle 0 | Return D Tab 9 Esc 1001B A 10041"},
    {{VK_CONTROL},
     "flags 20000 ctrl 1 shift 0 alt 0 caps 0 left 0 right 0 middle 0 | Return 2000D Tab 20009 Esc 3001B A 30041"},
    {{VK_SHIFT},
     "flags 40000 ctrl 0 shift 1 alt 0 caps 0 left 0 right 0 middle 0 | Return 4000D Tab 40009 Esc 5001B A 50041"},
    {{VK_MENU, VK_SHIFT},
     "flags C0000 ctrl 0 shift 1 alt 1 caps 0 left 0 right 0 middle 0 | Return C000D Tab C0009 Esc D001B A D0041"},
    {{}, "flags 0 ctrl 0 shift 0 alt 0 caps 0 left 0 right 0 middle 0 | Return D Tab 9 Esc 1001B A 10041"},
    {{VK_MENU},
     "flags 80000 ctrl 0 shift 0 alt 1 caps 0 left 0 right 0 middle 0 | Return 8000D Tab 80009 Esc 9001B A 90041"},
    {{VK_CAPITAL}, "flags 0 ctrl 0 shift 0 alt 0 caps 1 left 0 right 0 middle 0 | Return D Tab 9 Esc 1001B A 10041"},
    {{VK_LBUTTON},
     "flags 800000 ctrl 0 shift 0 alt 0 caps 0 left 1 right 0 middle 0 | Return D Tab 9 Esc 1001B A 10041"},
    {{VK_RBUTTON, VK_CONTROL},
     "flags 420000 ctrl 1 shift 0 alt 0 caps 0 left 0 right 1 middle 0 | Return 2000D Tab 20009 Esc 3001B A 30041"},
    {{VK_MBUTTON},
     "flags 200000 ctrl 0 shift 0 alt 0 caps 0 left 0 right 0 middle 1 | Return D Tab 9 Esc 1001B A 10041"},
    {{VK_CONTROL, VK_MENU, VK_SHIFT},
     "flags E0000 ctrl 1 shift 1 alt 1 caps 0 left 0 right 0 middle 0 | Return E000D Tab E0009 Esc F001B A F0041"},
    {{}, "flags 0 ctrl 0 shift 0 alt 0 caps 0 left 0 right 0 middle 0 | Return D Tab 9 Esc 1001B A 10041"},
};

void SetHeldState(const std::vector<int>& held)
{
    BYTE state[256] = {};
    // Caps Lock is a toggle, kept in the low bit; for the other keys the high bit says that they
    // are down.
    for (int vk : held)
        state[vk] = vk == VK_CAPITAL ? 0x01 : 0x80;
    SetKeyboardState(state);
}

// Every key query's answer, in one line.
std::string KeyAnswers()
{
    char s[200];
    // Mouse buttons show in the flags only: with the right button and Ctrl held the flags are
    // 0x400000 + 0x20000 = 420000, but Return is 2000D, without the button.
    snprintf(s, sizeof(s),
             "flags %X ctrl %d shift %d alt %d caps %d left %d right %d middle %d | Return %X Tab %X Esc %X A %X",
             unsigned(CurrentMouseFlags()), IsCtrlDown(), IsShiftDown(), IsAltDown(), IsCapsLockOn(),
             IsLeftMouseDown(), IsRightMouseDown(), IsMiddleMouseDown(), unsigned(KeyCodeFromVirtual(VK_RETURN)),
             unsigned(KeyCodeFromVirtual(VK_TAB)), unsigned(KeyCodeFromVirtual(VK_ESCAPE)),
             unsigned(KeyCodeFromVirtual('A')));
    return s;
}

}

// A program that sets the key state and asks at once gets the state it set, between messages as
// well as inside the handling of one (which has asked before the change).
TEST(KeyState, EveryQueryAnswersTheStateSetJustBeforeIt)
{
    for (const HeldCase& c : heldCases) {
        SetHeldState(c.held);
        EXPECT_EQ(KeyAnswers(), c.answers) << "outside a handler";
    }
    Log log;
    JovTest::WindowProbe window(log, "window");
    HWND hwnd = JovTest::OpenWindow(window, Rect(100, 100, 200, 200));
    ASSERT_TRUE(hwnd);
    const HeldCase* current = nullptr;
    std::string inside;
    // Only WM_APP is answered, so the messages of opening and closing the window do not touch
    // current, which is still null while the window opens.
    window.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_APP)
            return false;
        KeyAnswers();
        SetHeldState(current->held);
        inside = KeyAnswers();
        result = 0;
        return true;
    };
    for (const HeldCase& c : heldCases) {
        current = &c;
        // The window belongs to this thread, so the handler has run and inside is filled when the
        // call returns.
        SendMessageW(hwnd, WM_APP, 0, 0);
        EXPECT_EQ(inside, c.answers) << "inside a handler";
    }
    // The last case may change, so the keys are released here rather than by relying on it.
    SetHeldState({});
    window.Close();
}

namespace {

// A code of 0 means that the message gives no key. The charset matters for a character byte of a
// non-Unicode window, where unicode is false.
struct MessageCase {
    UINT    message;
    WPARAM  wParam;
    int     held;
    bool    unicode;
    byte    charset;
    dword   code;
};

// The release of Alt+X adds up to 0x100000 + 0x80000 + 0x10000 + 0x58 = 0x190058. For a
// non-Unicode window the byte is converted by its charset: E8 becomes 10D in charset 15, and 80
// becomes 20AC in charset 17, but with charset 0 it stays 80.
const MessageCase messageCases[] = {
    {WM_KEYDOWN, VK_SPACE, 0, true, 0, 0},          // arrives again as its character
    {WM_KEYDOWN, VK_SPACE, CTRL, true, 0, 0x20020},
    {WM_KEYDOWN, VK_F5, 0, true, 0, 0x10074},
    {WM_KEYDOWN, 0xFF, 0, true, 0, 0x100FF},
    {WM_SYSKEYDOWN, VK_MENU, ALT, true, 0, 0x10012},
    {WM_KEYUP, VK_F5, 0, true, 0, 0x110074},
    {WM_SYSKEYUP, 'X', ALT, true, 0, 0x190058},
    {WM_CHAR, 'a', 0, true, 0, 'a'},
    {WM_CHAR, ' ', 0, true, 0, ' '},
    {WM_CHAR, ' ', CTRL, true, 0, 0},               // Ctrl+Space is a key, not a character
    {WM_CHAR, ' ', SHIFT, true, 0, 0},
    {WM_CHAR, 0x09, 0, true, 0, 0},                 // control characters come as keys
    {WM_CHAR, 0x0D, 0, true, 0, 0},
    {WM_CHAR, 0x1B, 0, true, 0, 0},
    {WM_CHAR, 0x7F, 0, true, 0, 0},
    {WM_CHAR, 0xD83D, 0, true, 0, 0xD83D},          // surrogate units pass one by one
    {WM_CHAR, 0xDE00, 0, true, 0, 0xDE00},
    {WM_CHAR, 0x10D, 0, true, 0, 0x10D},
    {WM_CHAR, 0x80, 0, false, 17, 0x20AC},          // a byte of a non-Unicode window
    {WM_CHAR, 0xE8, 0, false, 15, 0x10D},
    {WM_CHAR, 0x80, 0, false, 0, 0x80},
    {WM_CHAR, 0x7F, 0, false, 17, 0},
    {WM_DEADCHAR, 'a', 0, true, 0, 0},
};

}

TEST(KeyCodes, KeyMessagesBecomeCodesOrNothing)
{
    for (const MessageCase& c : messageCases) {
        Modifiers m(c.held);
        EXPECT_EQ(KeyMessageCode(c.message, c.wParam, c.unicode, c.charset), c.code)
            << std::hex << c.message << " " << c.wParam << " held " << c.held;
    }
}

TEST(KeyCodes, LayoutCodePageChoosesTheCharsetOfCharacterBytes)
{
    // Code pages 1250 to 1258 map to the page number less 1235, so 1252 gives 17 and 1258 gives
    // 23. The neighbours 1249 and 1259, other pages, text that is no number and null give 0; a
    // trailing blank does no harm.
    struct Case { const char* codePage; byte charset; } cases[] = {
        {"1250", 15}, {"1252", 17}, {"1258", 23}, {"1249", 0}, {"1259", 0}, {"437", 0},
        {"65001", 0}, {"", 0}, {"none", 0}, {"1251 ", 16}, {"-1250", 0}, {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharsetOfLayoutCodePage(c.codePage), c.charset) << (c.codePage ? c.codePage : "null");
    EXPECT_EQ(KeyCharFromByte(0xE8, 15), 0x10D);
    EXPECT_EQ(KeyCharFromByte(0xE8, 0), 0xE8);
}

TEST(KeyCodes, CharactersInTheDefaultCharset)
{
    // Only the character part is converted, so Ctrl with 10D becomes 200E8. A character that the
    // charset lacks becomes 1F, and a code with 0x10000 is a virtual key and stays as it is, even
    // when its low part looks like a character.
    struct Case { dword key; byte charset; dword code; } cases[] = {
        {0x10D, 15, 0xE8},     {0x10D, CHARSET_UTF8, 0x10D}, {0x2010D, 15, 0x200E8},
        {0x20AC, 15, 0x80},    {0x4E00, 15, 0x1F},           {0xD800, 15, 0x1F},
        {'A', 15, 'A'},        {0x7F, 15, 0x7F},             {0x1F, 15, 0x1F},
        {0x1000D, 15, 0x1000D}, {0x1010D, 15, 0x1010D},      // virtual keys stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeInCharset(c.key, c.charset), c.code) << std::hex << c.key;
}

namespace {

struct NameCase {
    dword       key;
    const char* english;
    const char* german;
};

// The modifiers are named in the order Ctrl, Alt, Shift, whatever the language. Punctuation keys
// show their character in brackets, and a virtual key without a name, such as the one after F12,
// shows its code in lowercase hex.
const NameCase nameCases[] = {
    {0, "", ""},
    {0x2004E, "Ctrl+N", "Strg+N"},
    {0x40009, "Shift+Tab", "Umschalt+Tab"},
    {0xE0030 | 0x10000, "Ctrl+Alt+Shift+0", "Strg+Alt+Umschalt+0"},
    {0x10070, "F1", "F1"},
    {0x10074, "F5", "F5"},
    {0x1007B, "F12", "F12"},
    {0x1001B, "Esc", "Esc"},
    {0x1002E, "Delete", "Entf"},
    {0x20, "Space", "Leertaste"},
    {0x10063, "Num 3", "Num 3"},
    {0x1005A, "Z", "Z"},
    {0x100BA, "[;]", "[;]"},
    {0x100DC, "[\\]", "[\\]"},
    {0x41, "A", "A"},
    {0x10D, "\xC4\x8D", "\xC4\x8D"},
    {0x10099, "10099", "10099"},
    {0x1007C, "1007c", "1007c"},
};

}

TEST(KeyNames, DescriptionsWithAndWithoutALanguage)
{
    for (const NameCase& c : nameCases)
        EXPECT_EQ(StdString(KeyDescription(c.key)), c.english) << std::hex << c.key;
    SetTranslationLanguage(MakeLanguageCode('D', 'E', 'D', 'E'));
    for (const NameCase& c : nameCases)
        EXPECT_EQ(StdString(KeyDescription(c.key)), c.german) << std::hex << c.key;
    // The language holds for the whole program, so it is set back for later tests; the check after
    // it shows that no German name is kept.
    SetTranslationLanguage(0);
    EXPECT_EQ(StdString(KeyDescription(0x1002E)), "Delete");
}

TEST(AccessKeys, ParseTakesTheLastMarker)
{
    // The low word of the key is the letter in upper case and the high word its place in the
    // label, counted from 1: "Sa&ve" gives "Save" and 0x30056, V in third place. A marker with
    // nothing after it stays as text. After a leading \1 an ampersand is plain text and only \b
    // marks, and the \1 itself counts as a place.
    struct Case { const char* text; const char* label; int key; } cases[] = {
        {"&Save", "Save", 0x10053},    {"&&x", "&x", 0x20058},       {"a&", "a&", 0},
        {"", "", 0},                   {"Sa&ve", "Save", 0x30056},    {"\bOpen", "Open", 0x1004F},
        {"&a&b", "ab", 0x20042},       {"&1", "1", 0x10031},          {"&&", "&&", 0},
        {"\1&Save", "\1&Save", 0},     {"\1\bSave", "\1Save", 0x20053}, {"x\b", "x\b", 0},
    };
    for (const Case& c : cases) {
        // Starts with other text, so a case without a marker shows that the label is still
        // written.
        String label = "old";
        EXPECT_EQ(ParseAccessKey(c.text, label), c.key) << c.text;
        EXPECT_EQ(StdString(label), c.label) << c.text;
    }
}

TEST(AccessKeys, PickPrefersCapitalsThenLettersOtherThanIAndL)
{
    dword o = Ctrl::AccessKeyMask('O');
    dword l = Ctrl::AccessKeyMask('L');
    struct Case { const char* text; dword used; int key; } cases[] = {
        {"Open", 0, 0x1004F},   {"Open", o, 'P'},   {"lil", 0, 'L'},       {"Il", 0, 0x10049},
        {"lil", l, 'I'},        {"", 0, 0},          {"1 2 3", 0, 0},       {"ab", 0x6, 0},
        {"save As", 0, 0x60041},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickAccessKey(c.text, c.used), c.key) << c.text << " " << c.used;
}

TEST(AccessKeys, MatchAndMask)
{
    // The pressed key must hold Alt and no Ctrl: 0x90053 matches S, while 0x10053 and 0xB0053 do
    // not. The place in the high word of the access key is ignored, a lowercase letter matches
    // too, and an access key of 0 matches nothing.
    struct MatchCase { int accesskey; dword key; bool match; } matches[] = {
        {0, 0x90000, false},    {0x10053, 0x90053, true}, {'s', 0x90053, true},
        {0x10053, 0x90054, false}, {0x10053, 0x10053, false}, {0x10053, 0xB0053, false},
    };
    for (const MatchCase& c : matches)
        EXPECT_EQ(MatchAccessKey(c.accesskey, c.key), c.match) << std::hex << c.accesskey << " " << c.key;
    // A capital letter has the bit of its distance from 'A' plus 1, so S is bit 19 and Z bit 26.
    // Other characters share bit 0, and a code whose letter part is 0 has no bit, even with a
    // place in the high word.
    struct MaskCase { dword key; dword mask; } masks[] = {
        {'A', 2}, {'Z', dword(1) << 26}, {0x10053, dword(1) << 19}, {'1', 1}, {'a', 1}, {0, 0},
        {0x50000, 0},
    };
    for (const MaskCase& c : masks)
        EXPECT_EQ(Ctrl::AccessKeyMask(c.key), c.mask) << std::hex << c.key;
}

// The look decides whether underlines wait for Alt; no Alt is held here.
TEST(AccessKeys, UnderlinesWaitForAltOnlyWhileTheLookSaysSo)
{
    Ctrl c;
    EXPECT_FALSE(c.AccessKeysVisible());
    SetLookAltRevealsAccessKeys(0);
    EXPECT_TRUE(c.AccessKeysVisible());
    // The look setting is shared, so the default returns here, and the last check shows that the
    // control asks for it anew.
    ResetLookVars();
    EXPECT_FALSE(c.AccessKeysVisible());
}

TEST(KeyboardTiming, DelayAndPeriodFromTheSettingsClampedToTheirRanges)
{
    // The delay is 250 ms plus 187.5 ms for each step from 0 to 3, cut to whole numbers: 1 gives
    // 437. The period is 1000 / (setting + 2) for 0 to 31: 15 gives 1000 / 17 = 58. Settings
    // outside are moved to the nearest end first, so INT_MAX cannot overflow the sum.
    struct Case { int setting; int delay; int period; } cases[] = {
        {0, 250, 500}, {1, 437, 333}, {2, 625, 250}, {3, 812, 200}, {15, 812, 58}, {31, 812, 30},
        {-1, 250, 500}, {-2, 250, 500}, {32, 812, 30}, {INT_MIN, 250, 500}, {INT_MAX, 812, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyboardDelayOf(c.setting), c.delay) << c.setting;
        EXPECT_EQ(KeyboardRepeatPeriodOf(c.setting), c.period) << c.setting;
    }
    // The user's real settings are not known here, so only the ends of the ranges are checked.
    EXPECT_GE(GetKeyboardDelay(), 250);
    EXPECT_LE(GetKeyboardDelay(), 812);
    EXPECT_GE(GetKeyboardRepeatPeriod(), 30);
    EXPECT_LE(GetKeyboardRepeatPeriod(), 500);
}
