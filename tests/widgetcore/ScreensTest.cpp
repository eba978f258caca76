// Screens and work areas as the display reports them, the display's facts kept between its changes,
// and the mouse position.
#include "Windows.h"

#include "draw/BackDraw.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/Screens.h"
#include "widgetcore/ViewDraw.h"
#include "widgetcore/Win32Layer.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

TEST(Screens, WorkAreasLieOnTheScreens)
{
    Rect primary = GetPrimaryScreenRect();
    EXPECT_EQ(primary.TopLeft(), Point(0, 0));
    EXPECT_EQ(primary.GetSize(), Size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    Rect virtualScreen = GetVirtualScreenRect();
    EXPECT_TRUE(virtualScreen.Contains(primary));

    Rect work = GetPrimaryWorkArea();
    EXPECT_FALSE(work.IsEmpty());
    EXPECT_TRUE(primary.Contains(work));
    EXPECT_TRUE(Ctrl::GetVirtualWorkArea().Contains(work));

    EXPECT_TRUE(MonitorFunctions::Get().IsComplete());
    OwningVector<Rect> areas;
    EnumMonitorWorkAreas(areas);
    ASSERT_GE(areas.GetCount(), 1);
    EXPECT_EQ(GetWorkAreaAt(areas[0].TopLeft()), areas[0]);
    EXPECT_EQ(GetWorkAreaAt(Point(-100000, -100000)), work);

    // A control without a window takes the monitor of the focus window, or the nearest one.
    Ctrl c;
    EXPECT_FALSE(c.GetWorkArea().IsEmpty());
}

// What the window drawings, their back buffers and the virtual screen give is what the system answers, before and after
// the utility window hears that the display changed.
TEST(Screens, KeptDisplayFactsAreWhatTheSystemAnswers)
{
    Ctrl a, b;
    OpenWindow(a, Rect(50, 50, 150, 120));
    OpenWindow(b, Rect(200, 50, 300, 120));
    for (bool announced : {false, true}) {
        if (announced)
            SendMessageW(UtilityWindow(), WM_DISPLAYCHANGE, 32, 0);
        for (Ctrl* c : {&a, &b}) {
            HDC dc = GetDC(c->GetHWND());
            Size page(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
            ReleaseDC(c->GetHWND(), dc);
            ViewDraw w(c);
            EXPECT_EQ(w.GetPageExtent(), page) << announced;
            // A back buffer made for the window answers what its own context answers.
            BackDraw buffer;
            buffer.Create(w, Size(20, 10));
            HDC bdc = buffer.GetHandle();
            EXPECT_EQ(buffer.GetPageExtent(), Size(GetDeviceCaps(bdc, HORZRES), GetDeviceCaps(bdc, VERTRES)))
                << announced;
        }
        int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        Rect screen(x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN));
        EXPECT_EQ(GetVirtualScreenRect(), screen) << announced;
        EXPECT_EQ(GetVirtualScreenRect(), screen) << "asked again " << announced;
    }
}

TEST(Screens, MousePositionIsOnTheVirtualScreen)
{
    Point p = MouseScreenPos();
    EXPECT_TRUE(GetVirtualScreenRect().Inflated(1).Contains(p));
}
