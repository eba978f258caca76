// Screens and work areas as the display reports them, the display's facts kept between its changes and
// forgotten at each, and the mouse position.
#include "Windows.h"

#include "draw/BackDraw.h"
#include "draw/GdiInternal.h"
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

// A change of the display or of the system settings, heard by the utility window or by a window of the
// framework, makes the kept facts be read again: facts planted that the system does not answer go,
// and so does the bitmap kept for back buffers.
TEST(Screens, ChangesOfTheDisplayOrTheSettingsForgetTheKeptFacts)
{
    Ctrl a;
    OpenWindow(a, Rect(50, 50, 150, 120));
    HDC dc = GetDC(a.GetHWND());
    Size page(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
    ReleaseDC(a.GetHWND(), dc);
    const DeviceCaps planted = {page + Size(7, 5), Size(11, 13), 0};
    struct Case { const char* what; bool utility; UINT message; };
    const Case cases[] = {
        {"the utility window hears the display change", true, WM_DISPLAYCHANGE},
        {"the utility window hears a setting change", true, WM_SETTINGCHANGE},
        {"a window hears the display change", false, WM_DISPLAYCHANGE},
        {"a window hears a setting change", false, WM_SETTINGCHANGE},
    };
    for (const Case& c : cases) {
        HGDIOBJ kept;
        {
            ViewDraw w(&a);
            BackDraw buffer;
            buffer.Create(w, Size(20, 10));
            kept = GetCurrentObject(buffer.GetHandle(), OBJ_BITMAP);
        }
        ASSERT_EQ(GetObjectType(kept), DWORD(OBJ_BITMAP)) << c.what << ": a bitmap is kept";
        KeepWindowDeviceCaps(planted);
        ASSERT_EQ(ViewDraw(&a).GetPageExtent(), planted.page) << c.what << ": the planted facts serve";
        SendMessageW(c.utility ? UtilityWindow() : a.GetHWND(), c.message, 0, 0);
        EXPECT_EQ(ViewDraw(&a).GetPageExtent(), page) << c.what;
        EXPECT_EQ(GetObjectType(kept), DWORD(0)) << c.what << ": the kept bitmap is deleted";
    }
    ForgetDisplayFacts();
}

TEST(Screens, MousePositionIsOnTheVirtualScreen)
{
    Point p = MouseScreenPos();
    EXPECT_TRUE(GetVirtualScreenRect().Inflated(1).Contains(p));
}
