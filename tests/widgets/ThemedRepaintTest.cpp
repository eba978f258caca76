// The widgets that paint a themed part per item (header cells, tabs, tool buttons, scroll-bar arrows
// and tracks, spin buttons, push buttons, check boxes) in a real window under the native skin: once
// painted, a repaint of the whole window asks the theme nothing, and a change of the theme, of the
// settings or of the display drops the part images, so that the next paint draws them anew.
#include "SkinSupport.h"
#include "Waits.h"
#include "draw/ThemeTestSupport.h"

#include "widgets/Button.h"
#include "widgets/EditSpin.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/MultiButton.h"
#include "widgets/Option.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/ScrollBar.h"
#include "widgets/StatusBar.h"
#include "widgets/TabCtrl.h"
#include "widgets/ToolBar.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Windows.h"

#include "draw/CtrlImg.h"
#include "draw/ThemePartImages.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Fills one window with many kinds of themed widget and counts how often painting has to call on
// the theme. Both tests repaint the window to build up the cached part images, then watch the
// number of images and the number of theme draws. The first expects a further repaint to change
// neither; the second sends a system change message and expects the images to be gone and the next
// repaint to draw again. A draw counter is created right before the repaint it measures, so that
// earlier drawing stays out of its count.
struct IconBar : Callback1Action<Bar&> {
    void Invoke(Bar& bar) override
    {
        for (int i = 0; i < 8; i++)
            bar.Add("Tool", CtrlImg::smallcheck(), Callback()).SetCheck(i == 2);
    }
};

struct ThemedWindow : TopWindow {
    ToolBar           tools;
    HeaderCtrl        header;
    TabCtrl           tabs;
    Button            buttons[4];
    Option            checks[3];
    HScrollBar        hbar;
    VScrollBar        vbar;
    EditIntSpin       spin{1};
    MultiButton       multi;
    ProgressIndicator progress;
    StatusBar         status;

    ThemedWindow()
    {
        // The tool bar and the status bar are frames and not children, so they get no SetRect
        // here, unlike the widgets between them.
        AddFrame(tools);
        tools.Rebuild(Callback1<Bar&>(new IconBar));
        for (int i = 0; i < 30; i++)
            header.AddColumn((String("Column ") + FormatInt(i)).Begin(), 1);
        header.SetRect(0, 0, 600, 22);
        for (int i = 0; i < 8; i++)
            tabs.AddTab((String("Tab ") + FormatInt(i)).Begin());
        tabs.SetRect(0, 30, 400, 80);
        for (int i = 0; i < 4; i++) {
            buttons[i].SetLabel("Button");
            buttons[i].SetRect(10 + 90 * i, 120, 80, 24);
        }
        // One button is disabled so that a second button state is painted too.
        buttons[3].Disable();
        for (int i = 0; i < 3; i++) {
            checks[i].SetLabel("Check");
            // Two columns, then a new row: the boxes land at (380, 120), (440, 120) and (380,
            // 142).
            checks[i].SetRect(380 + 60 * (i % 2), 120 + 22 * (i / 2), 60, 20);
            // The boxes get the values 0, 1 and 2, so no two are painted from the same data.
            checks[i].SetData(i);
        }
        hbar.SetRect(10, 160, 300, ScrollBarThickness());
        hbar.Set(100, 50, 400);
        vbar.SetRect(580, 30, ScrollBarThickness(), 200);
        vbar.Set(100, 50, 400);
        spin.SetRect(10, 190, 100, 22);
        multi.AddButton();
        multi.SetRect(120, 190, 150, 22);
        progress.SetRect(280, 190, 150, 16);
        progress.SetProgress(60, 100);
        Ctrl* children[] = { &header, &tabs, &buttons[0], &buttons[1], &buttons[2], &buttons[3], &checks[0],
                             &checks[1], &checks[2], &hbar, &vbar, &spin, &multi, &progress };
        for (Ctrl* c : children)
            AddChild(c);
        AddFrame(status);
        SetRect(40, 40, 600, 260);
    }

    void Repaint()
    {
        // A null rectangle marks the whole client area and FALSE leaves out the background erase.
        // UpdateWindow then paints before it returns, so the counts can be read straight after.
        InvalidateRect(GetHWND(), nullptr, FALSE);
        UpdateWindow(GetHWND());
    }
};

}

TEST(ThemedRepaint, ASecondPaintOfEveryThemedWidgetAsksTheThemeNothing)
{
    SkinRun run(ApplyNativeSkin);
    ASSERT_EQ(LookGuiStyle(), 2);
    ThemedWindow w;
    w.OpenMain();
    Settle();
    // Makes sure the parts are drawn and cached before counting starts; otherwise the draws of a
    // first paint could show up in the count below.
    w.Repaint();
    int painted = ThemePartImageCount();
    EXPECT_GT(painted, 10) << "the themed parts are painted from images";
    ScopedThemeDrawCount draws;
    w.Repaint();
    EXPECT_EQ(draws.count, 0);
    // An unchanged number shows that the repaint added no images to the cache.
    EXPECT_EQ(ThemePartImageCount(), painted);
    w.Close();
}

TEST(ThemedRepaint, ThemeSettingAndDisplayChangesDropThePartImages)
{
    SkinRun run(ApplyNativeSkin);
    ThemedWindow w;
    w.OpenMain();
    Settle();
    for (UINT message : { UINT(WM_THEMECHANGED), UINT(WM_SETTINGCHANGE), UINT(WM_DISPLAYCHANGE) }) {
        // Fills the cache again in each round, since the previous message emptied it and a count
        // of 0 would otherwise prove nothing.
        w.Repaint();
        ASSERT_GT(ThemePartImageCount(), 0) << message;
        // SendMessageW returns after the window has handled the message, so the cache can be
        // checked without pumping.
        SendMessageW(w.GetHWND(), message, 0, 0);
        EXPECT_EQ(ThemePartImageCount(), 0) << message;
        ScopedThemeDrawCount draws;
        w.Repaint();
        // The repaint has to go back to the theme, which shows that the images were really dropped
        // and are not served from elsewhere.
        EXPECT_GT(draws.count, 0) << message;
    }
    w.Close();
}
