// Screens and work areas as the display reports them, and the mouse position.
#include "widgetcore/Ctrl.h"
#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/Screens.h"

#include <gtest/gtest.h>

using namespace Jov;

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

TEST(Screens, MousePositionIsOnTheVirtualScreen)
{
    Point p = MouseScreenPos();
    EXPECT_TRUE(GetVirtualScreenRect().Inflated(1).Contains(p));
}
