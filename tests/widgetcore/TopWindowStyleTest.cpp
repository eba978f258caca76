// The native look of a top-level window read back from its window: the styles of every style bit
// and of the icon, set before and after opening, the caption through the Unicode and the ANSI
// window, icon handles made anew only for new images, and the urgent flashing that activation ends.
#include "TopWindows.h"

#include "draw/ImageDraw.h"
#include "draw/LookVars.h"

#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

// One row of the style table. set brings a window into the state to check, and the four masks
// judge the result: the bits in on and exOn must all be set, those in off and exOff must all be
// clear. A bit named in no mask is not looked at, so a mask of 0 demands nothing.
struct StyleCase {
    const char*                     what;
    std::function<void(TopWindow&)> set;
    DWORD                           on, off, exOn, exOff;
};

// Used as an off mask, so a row fails if even one of the three bits is set.
const DWORD BOXES = WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;

// The rows read what, set, on, off, exOn, exOff. What separates them is the dialog look, WS_POPUP
// with WS_EX_DLGMODALFRAME: an icon, a minimize box or a maximize box takes both away, sizeable
// alone keeps them, and a missing system menu brings them back in spite of the icon. Switching the
// minimize box off again has to lead back to the dialog look.
const StyleCase styleCases[] = {
    {"nothing: a dialog", [](TopWindow&) {},
     WS_POPUP | WS_CAPTION | WS_SYSMENU, BOXES, WS_EX_DLGMODALFRAME, WS_EX_TOOLWINDOW},
    {"an icon: a plain caption", [](TopWindow& w) { w.SetIcon(SolidImage(16, 80)); },
     WS_CAPTION | WS_SYSMENU, WS_POPUP | BOXES, 0, WS_EX_DLGMODALFRAME},
    {"a minimize box", [](TopWindow& w) { w.SetMinimizeBox(); },
     WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_POPUP | WS_MAXIMIZEBOX, 0, WS_EX_DLGMODALFRAME},
    {"a maximize box", [](TopWindow& w) { w.SetMaximizeBox(); },
     WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX, WS_POPUP | WS_MINIMIZEBOX, 0, WS_EX_DLGMODALFRAME},
    {"sizeable", [](TopWindow& w) { w.SetSizeable(); },
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_MINIMIZEBOX, WS_EX_DLGMODALFRAME, 0},
    {"a tool window", [](TopWindow& w) { w.SetToolWindow(); },
     WS_CAPTION | WS_SYSMENU, 0, WS_EX_TOOLWINDOW, 0},
    {"no system menu", [](TopWindow& w) { w.SetIcon(SolidImage(16, 80)).SetNoSystemMenu(); },
     WS_POPUP | WS_CAPTION, WS_SYSMENU, WS_EX_DLGMODALFRAME, 0},
    {"frameless", [](TopWindow& w) { w.SetMinimizeBox().SetFrameless(); },
     WS_POPUP | WS_MINIMIZEBOX, WS_CAPTION, 0, WS_EX_DLGMODALFRAME},
    {"boxes off again", [](TopWindow& w) { w.SetMinimizeBox().SetMinimizeBox(false); },
     WS_POPUP | WS_SYSMENU, WS_MINIMIZEBOX, WS_EX_DLGMODALFRAME, 0},
};

}

TEST_F(TopWindowTest, StylesFollowTheStyleBitsAndTheIcon)
{
    // Each row runs twice on a fresh window: once with the setters called before the native window
    // exists, once with them called on an open one, which then has to be restyled in place.
    for (bool setAfterOpening : {false, true})
        for (const StyleCase& c : styleCases) {
            TopWindow w;
            w.SetRect(200, 200, 200, 100);
            if (!setAfterOpening)
                c.set(w);
            w.OpenMain();
            if (setAfterOpening)
                c.set(w);
            HWND hwnd = w.GetHWND();
            DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
            DWORD exstyle = DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE));
            std::string what = std::string(c.what) + (setAfterOpening ? ", set when open" : "");
            // Compared with the whole mask, because WS_CAPTION is made of two bits (WS_BORDER and
            // WS_DLGFRAME) and a plain truth test would pass with one of them.
            EXPECT_EQ(style & c.on, c.on) << what;
            EXPECT_EQ(style & c.off, 0u) << what;
            EXPECT_EQ(exstyle & c.exOn, c.exOn) << what;
            EXPECT_EQ(exstyle & c.exOff, 0u) << what;
            // The full style word is compared here, so GetStyle must agree with the system on the
            // bits the masks leave out as well.
            EXPECT_EQ(w.GetStyle(), style) << what;
        }
}

TEST_F(TopWindowTest, TopMostGoesToTheExtendedStyle)
{
    TopWindow w;
    w.SetRect(200, 200, 200, 100);
    w.OpenMain();
    w.SetTopMost();
    // Both the object's own answer and the native window are asked, so a flag that was kept but
    // not passed on to the system would be noticed.
    EXPECT_TRUE(w.IsTopMost());
    EXPECT_TRUE(GetWindowLongA(w.GetHWND(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    w.SetTopMost(false, true);
    EXPECT_FALSE(w.IsTopMost());
    EXPECT_FALSE(GetWindowLongA(w.GetHWND(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// A window of the ANSI classes (owned by an ANSI window) gets the title through the system code
// page; both read back the same.
TEST_F(TopWindowTest, CaptionReachesUnicodeAndAnsiWindows)
{
    // A class registered through RegisterClassA gives windows for which IsWindowUnicode is false,
    // and that is what makes this owner an ANSI one.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "JovTestAnsiOwner";
    RegisterClassA(&wc);
    HWND ansiOwner = CreateWindowExA(0, "JovTestAnsiOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, wc.hInstance, nullptr);
    ASSERT_FALSE(IsWindowUnicode(ansiOwner));
    // Without an owner the window has to be a Unicode one, with the ANSI owner an ANSI one; the
    // assertion after Open makes sure that each pass really tests its own path.
    for (HWND owner : {HWND(nullptr), ansiOwner}) {
        TopWindow w;
        w.SetRect(200, 200, 200, 100);
        w.SetTitle(L"Gr\u00fc\u00dfe");
        w.Open(owner);
        ASSERT_EQ(IsWindowUnicode(w.GetHWND()), owner == nullptr);
        wchar_t text[32] = {};
        GetWindowTextW(w.GetHWND(), text, 32);
        EXPECT_STREQ(text, L"Gr\u00fc\u00dfe");
        // A narrow title is read as UTF-8: the two bytes C3 A9 become the single character U+00E9
        // in the window, and GetDescription gives the same two bytes back.
        w.SetTitle("caf\xc3\xa9");
        GetWindowTextW(w.GetHWND(), text, 32);
        EXPECT_STREQ(text, L"caf\u00e9");
        EXPECT_EQ(w.GetDescription(), "caf\xc3\xa9");
    }
    // Done after the loop, since destroying an owner also destroys the windows it owns.
    DestroyWindow(ansiOwner);
}

TEST_F(TopWindowTest, IconHandlesAreMadeAnewOnlyForNewImages)
{
    TopWindow w;
    w.SetRect(200, 200, 200, 100);
    Image icon = SolidImage(16, 80);
    w.SetIcon(icon);
    w.OpenMain();
    HWND hwnd = w.GetHWND();
    // Asks the window anew on each call, so the handle compared is the one in use at that moment.
    auto smallHandle = [&] { return HICON(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0)); };
    HICON first = smallHandle();
    ASSERT_TRUE(first);
    // A window that is its own main window takes its small icon for the large one too.
    EXPECT_TRUE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
    // A copied Image stands for the same image data, so neither setting it alone nor setting it
    // together with the original may replace the handle.
    Image copy = icon;
    w.SetIcon(copy);
    EXPECT_EQ(smallHandle(), first);
    w.SetIcons(icon, copy);
    EXPECT_EQ(smallHandle(), first);
    // Same size and shade as before, but new image data: a new handle is due although the pixels
    // are equal, so it is the identity of the data that counts and not its content.
    w.SetIcon(SolidImage(16, 80));
    EXPECT_NE(smallHandle(), first);
}

// Without icons of its own a window shows its main window's icon.
TEST_F(TopWindowTest, OwnedWindowTakesTheIconOfItsMainWindow)
{
    // Locals go in reverse order, so owned is destroyed before the window that owns it.
    TopWindow main, owned;
    main.SetRect(100, 100, 200, 100);
    owned.SetRect(150, 150, 100, 60);
    Image icon = SolidImage(16, 40);
    main.SetIcon(icon);
    main.OpenMain();
    owned.OpenOwned(&main);
    // Shared data shows that it is the main window's very image and not one that merely looks
    // alike. The two style checks after it show that the borrowed icon counts for the frame too:
    // the window loses the dialog frame just as with an icon of its own.
    EXPECT_TRUE(owned.GetIcon().SharesData(icon));
    EXPECT_TRUE(owned.GetStyle() & WS_SYSMENU);
    EXPECT_FALSE(GetWindowLongA(owned.GetHWND(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

TEST_F(TopWindowTest, ActivationEndsTheUrgentFlashing)
{
    TopWindow a, b;
    a.SetRect(100, 100, 200, 100);
    b.SetRect(400, 100, 200, 100);
    a.OpenMain();
    b.OpenMain();
    // The focus is forced to b instead of relying on the order of opening; a has to be in the
    // background, or SetUrgent would have nothing to flash for.
    ASSERT_TRUE(b.ForceFocus());
    ASSERT_FALSE(a.IsForeground());
    a.SetUrgent();
    EXPECT_TRUE(a.IsUrgent()) << "a window in the background flashes";
    ASSERT_TRUE(a.ForceFocus());
    EXPECT_TRUE(a.IsForeground());
    EXPECT_FALSE(a.IsUrgent());
    a.SetUrgent();
    EXPECT_FALSE(a.IsUrgent()) << "the window in the foreground needs no flashing";
}

TEST(TopWindowPaint, TheViewIsFilledWithTheLooksFaceColour)
{
    // The window is never opened: Paint draws straight into an image of the window's size. The
    // three different components of the colour would also show up swapped channels.
    TopWindow w;
    w.SetRect(0, 0, 6, 4);
    SetLookFace(Color(10, 20, 30));
    ImageDraw d(6, 4);
    w.Paint(d);
    // Reset before the pixels are checked, because a failing ASSERT_EQ leaves the function at once
    // and the changed face colour would stay for later tests.
    ResetLookVars();
    Image img = d;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
            ASSERT_EQ(img[y][x], Color(10, 20, 30).ToPixel()) << x << "," << y;
}

namespace {

// Two access keys of its own; counts the assignments it is asked for.
class KeyedCtrl : public Ctrl {
public:
    int assigned = 0;
    dword GetAccessKeys() const override        { return AccessKeyMask('A') | AccessKeyMask('B'); }
    // Only counts and assigns nothing, so the control reports the same two keys whatever it is
    // asked.
    void  AssignAccessKeys(dword used) override { assigned++; }
};

}

// A sparing look leaves a window whose controls already use two access keys as it is.
TEST_F(TopWindowTest, OpeningAssignsAccessKeysUnlessTheLookIsSparingAndTwoAreUsed)
{
    for (int sparing : {0, 1}) {
        SetLookSparingAccessKeys(sparing);
        TopWindow w;
        KeyedCtrl keyed;
        // Added before the window opens, since the assignment under test happens during opening.
        w.AddChild(&keyed);
        w.SetRect(200, 200, 100, 60);
        w.OpenMain();
        // Read before Close and the reset, so that only the requests made by opening count: one
        // with the ordinary look, none with the sparing one.
        int assigned = keyed.assigned;
        w.Close();
        ResetLookVars();
        EXPECT_EQ(assigned, sparing ? 0 : 1) << sparing;
    }
}
