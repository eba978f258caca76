// The back buffer: painted off screen and copied whole to a real window under the test display, the
// window's pixels then read back into an image target; and its visibility test against the bitmap
// and the target it will be copied to.
#include "GdiTestSupport.h"

#include "draw/BackDraw.h"

#include <climits>

using namespace Jov;
using namespace JovTest;

TEST(BackDraw, PutCopiesTheWholeBufferToTheWindow)
{
    TestWindow window(100, 80);
    SystemDraw target(window.dc);
    target.FillRect(0, 0, 100, 80, White());
    BackDraw buffer;
    buffer.Create(target, Size(40, 30));
    EXPECT_EQ(buffer.GetVisibleRect(), Rect(0, 0, 40, 30));
    EXPECT_EQ(buffer.GetTargetFlags(), TargetScreen | TargetNativeUnits | TargetBandedData);
    buffer.FillRect(0, 0, 40, 30, Red());
    // The origin moved while painting does not move the copy.
    buffer.MoveOrigin(10, 10);
    buffer.FillRect(0, 0, 5, 5, Blue());
    buffer.Put(target, Point(20, 10));
    Image shown = window.Pixels(100, 80);
    EXPECT_EQ(InkBox(shown, Opaque(White())), Rect(20, 10, 60, 40));
    EXPECT_EQ(At(shown, 20, 10), Opaque(Red()));
    EXPECT_EQ(At(shown, 30, 20), Opaque(Blue()));
    EXPECT_EQ(At(shown, 34, 24), Opaque(Blue()));
    EXPECT_EQ(At(shown, 35, 25), Opaque(Red()));
    EXPECT_EQ(At(shown, 59, 39), Opaque(Red()));

    // Created again at another size, the buffer starts over.
    buffer.Create(target, Size(10, 10));
    EXPECT_EQ(buffer.GetStateDepth(), 0);
    buffer.FillRect(0, 0, 10, 10, Green());
    buffer.Put(target, Point(0, 60));
    EXPECT_EQ(At(window.Pixels(100, 80), 9, 69), Opaque(Green()));
}

TEST(BackDraw, ARectangleIsVisibleInsideTheBitmapAndOnThePaintingCheck)
{
    ImageDraw window(100, 100);
    window.ClipTo(20, 20, 10, 10);
    BackDraw buffer;
    buffer.Create(window, Size(50, 50));
    EXPECT_FALSE(buffer.IsVisible(Rect(50, 0, 60, 10)));
    EXPECT_FALSE(buffer.IsVisible(Rect(-10, -10, 0, 0)));
    EXPECT_TRUE(buffer.IsVisible(Rect(45, 45, 60, 60)));
    // Reaching past the end of the int range, where sides moved by the origin would wrap round.
    buffer.MoveOrigin(0, 5);
    EXPECT_TRUE(buffer.IsVisible(Rect(0, -10, 10, INT_MAX)));
    EXPECT_FALSE(buffer.IsVisible(Rect(0, 2147483600, 10, INT_MAX)));
    buffer.Restore();
    buffer.MoveOrigin(-10, -10);
    EXPECT_TRUE(buffer.IsVisible(Rect(55, 55, 60, 60)));
    EXPECT_FALSE(buffer.IsVisible(Rect(0, 0, 10, 10)));

    // Copied to the window at (10, 10): only what lands in the window's clip is worth painting.
    buffer.SetPaintingCheck(&window, Point(10, 10));
    EXPECT_TRUE(buffer.IsVisible(Rect(25, 25, 26, 26)));
    EXPECT_FALSE(buffer.IsVisible(Rect(40, 40, 45, 45)));
    EXPECT_FALSE(buffer.IsVisible(Rect(11, 11, 15, 15)));
}
