// The system look: every look variable it writes holds what Windows answers in the same run.
#include "SkinSupport.h"

#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/ImageListRegistry.h"
#include "draw/LookVars.h"
#include "widgetcore/PlatformHelpers.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Compares the look variables with fresh answers from the Windows API, so no colour or metric is
// written down as a fixed number. Applying a skin fills the variables; the tests then read them
// through the Look functions and ask Windows for the same items through SysColor and SystemFlag.
// Both the look and the system colours are shared state, so the test that changes a system colour
// has to put it back. The last test looks up the hooks and image lists that must already be
// registered.
Color SysColor(int index)
{
    return Color::FromRaw(GetSysColor(index));
}

// A query that fails counts as off, the same as a setting that is switched off.
bool SystemFlag(UINT action)
{
    int v = 0;
    return SystemParametersInfoA(action, 0, &v, 0) && v != 0;
}

}

TEST(SystemLook, LookVariablesHoldTheWindowsColoursMetricsAndSettings)
{
    SkinRun run(ApplyNativeSkin);
    struct Case { const char* what; Color (*get)(); int index; };
    const Case colours[] = {
        { "face", LookFace, COLOR_BTNFACE },
        { "paper", LookPaper, COLOR_WINDOW },
        { "text", LookText, COLOR_WINDOWTEXT },
        { "highlight", LookHighlight, COLOR_HIGHLIGHT },
        { "highlight text", LookHighlightText, COLOR_HIGHLIGHTTEXT },
        { "menu", LookMenu, COLOR_MENU },
        { "menu text", LookMenuText, COLOR_MENUTEXT },
        { "info", LookInfo, COLOR_INFOBK },
        { "info text", LookInfoText, COLOR_INFOTEXT },
        { "light", LookLight, COLOR_BTNHIGHLIGHT },
        { "shadow", LookShadow, COLOR_BTNSHADOW },
        { "disabled text", LookDisabledText, COLOR_GRAYTEXT },
    };
    for (const Case& c : colours)
        EXPECT_EQ(c.get(), SysColor(c.index)) << c.what;

    struct Number { const char* what; int (*get)(); int expected; };
    // Fading counts only while menu animation is on: animation off gives 0 whatever the fade flag
    // says, animation with fade gives 2, and animation without it gives 1.
    int effect = !SystemFlag(SPI_GETMENUANIMATION) ? 0 : SystemFlag(SPI_GETMENUFADE) ? 2 : 1;
    // The keyboard cue flag is inverted, because Windows sets it when access keys are always
    // underlined, and then Alt has nothing to reveal. The two scroll bar numbers come from the
    // horizontal bar: its height is the edge button's width, and the width of its arrow is the
    // arrow length.
    const Number numbers[] = {
        { "drag full window", LookDragFullWindow, SystemFlag(SPI_GETDRAGFULLWINDOWS) },
        { "pop-up effect", LookPopUpEffect, effect },
        { "drop shadows", LookDropShadows, SystemFlag(SPI_GETDROPSHADOW) },
        { "Alt reveals access keys", LookAltRevealsAccessKeys, !SystemFlag(SPI_GETKEYBOARDCUES) },
        { "sparing access keys", LookSparingAccessKeys, 0 },
        { "drag distance", LookDragDistance, GetSystemMetrics(SM_CXDRAG) },
        { "double-click time", LookDoubleClickTime, int(GetDoubleClickTime()) },
        { "edge button width", LookEdgeButtonWidth, GetSystemMetrics(SM_CYHSCROLL) },
        { "scroll arrow length", LookScrollArrowLength, GetSystemMetrics(SM_CXHSCROLL) },
    };
    for (const Number& n : numbers)
        EXPECT_EQ(n.get(), n.expected) << n.what;

    struct Icon { const char* what; int index; int id; };
    const Icon icons[] = {
        { "information", 2, 32516 },
        { "question", 3, 32514 },
        { "exclamation", 1, 32515 },
    };
    for (const Icon& i : icons) {
        Image system = IconImageFromResource(i.id, 0);
        // Two empty images could compare equal, so an icon that failed to load must stop the test
        // here.
        ASSERT_FALSE(system.IsEmpty()) << i.what;
        EXPECT_EQ(CtrlImg::Get(i.index), system) << i.what;
    }
}

TEST(SystemLook, DisabledTextFallsBackToTheShadowWhenGrayTextIsBlack)
{
    int index = COLOR_GRAYTEXT;
    // SetSysColors changes the colour for the whole desktop session, not just this process, so the
    // old value is saved before the change.
    COLORREF old = GetSysColor(index);
    COLORREF black = 0;
    ASSERT_TRUE(SetSysColors(1, &index, &black));
    ApplySystemLook();
    // The result is kept in a local so that the system colour can be restored before anything is
    // checked; a failing check then cannot leave gray text black.
    Color disabled = LookDisabledText();
    SetSysColors(1, &index, &old);
    // Restoring the system colour does not by itself renew the look variables the test filled with
    // black in force, so the look is applied again before the last check.
    Ctrl::ReapplyLook();
    EXPECT_EQ(disabled, SysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(LookDisabledText(), Color::FromRaw(old));
}

// Nothing is registered by the test itself: the hooks and lists have to be in place from the
// library's start.
TEST(WidgetLibraryStart, RegistersTheSkinHooksAndTheWidgetImageLists)
{
    EXPECT_EQ(GetSystemLookRefreshHook(), &ApplyStandardSkin);
    EXPECT_EQ(GetSkinLookRefreshHook(), &ApplyNativeSkin);
    struct List { const char* name; ImageList* list; };
    const List lists[] = {
        { "CtrlImg", &CtrlImg::GetList() },
        { "CtrlsImg", &CtrlsImg::GetList() },
        { "ClassicCtrlsImg", &ClassicCtrlsImg::GetList() },
    };
    for (const List& l : lists) {
        int i = FindImageList(l.name);
        // A name that is not found gives a negative index, which must not reach GetImageListAt.
        ASSERT_GE(i, 0) << l.name;
        EXPECT_EQ(GetImageListAt(i), l.list) << l.name;
    }
}
