// Every control and frame of the library's first part in one real window, painted through the
// window's own paint pass and read back from the screen: the controls meet each other as a dialog
// shows them (frames around views, captions over group boxes, strips at the edges).
#include "Pixels.h"
#include "widgetcore/Input.h"

#include "draw/DrawingDraw.h"
#include "widgets/BorderFrame.h"
#include "widgets/DisplayCtrl.h"
#include "widgets/FieldFrames.h"
#include "widgets/FrameCtrls.h"
#include "widgets/ImageCtrl.h"
#include "widgets/Label.h"
#include "widgets/SeparatorCtrl.h"
#include "widgets/SeparatorFrames.h"
#include "widgets/StaticRect.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// The test's dialog, itself a StaticRect, holds its controls as members and lays them out at fixed
// places in its constructor. The probes in the test below are worked out from these rectangles, so
// moving a control here means moving its probe there too.
struct Dialog : StaticRect {
    Label                 caption, result;
    StaticText            note;
    LabelBox              group;
    SeparatorCtrl         hsep, vsep;
    StaticRect            swatch, sunken, xpfield, thin, left_info, right_info, separated;
    ImageCtrl             icon;
    Picture               picture;
    DisplayCtrl           display;
    FrameRight<StaticRect> strip;

    Dialog()
    {
        // The strip is missing from this list on purpose: it joins the separated control as a
        // frame further down, not as a child of the dialog.
        Ctrl* children[] = { &caption, &result, &note, &group, &hsep, &vsep, &swatch, &sunken, &xpfield, &thin,
                             &left_info, &right_info, &separated, &icon, &picture, &display };
        for (Ctrl* c : children)
            AddChild(c);
        caption.SetTextWithKey("&Name").SetRect(10, 10, 60, 20);
        result.SetText("R163");
        result.SetInk(Blue());
        result.SetFrame(DefaultFieldFrame()).SetRect(80, 10, 100, 22);
        note.SetText("\1[* Bold] and [/ italic]");
        note.SetRect(10, 40, 200, 20);
        group.SetText("Group");
        group.SetRect(220, 10, 160, 90);
        hsep.SetRect(10, 70, 200, 8);
        vsep.SetRect(200, 110, 8, 80);
        swatch.SetBackground(Red());
        swatch.SetRect(10, 110, 30, 30);
        sunken.SetFrame(SunkenFrame()).SetRect(50, 110, 40, 30);
        xpfield.SetFrame(XPFieldFrame()).SetRect(100, 110, 40, 30);
        thin.SetFrame(ThinSunkenFrame()).SetRect(150, 110, 40, 30);
        left_info.SetFrame(LeftInfoFrame()).SetRect(10, 150, 80, 20);
        right_info.SetFrame(RightInfoFrame()).SetRect(100, 150, 80, 20);
        // Frames take their space in the order they are added. The separators take the top and
        // bottom edges of the rectangle 10..180 by 180..200 first, then the 12 pixel strip takes
        // the right side of what is left, x 168 to 179, where the probe at (175, 190) looks for
        // green.
        separated.SetFrame(TopSeparatorFrame()).AddFrame(BottomSeparatorFrame()).SetRect(10, 180, 170, 20);
        strip.SetBackground(Green());
        strip.SetWidth(12);
        separated.AddFrame(strip);
        // A 16 x 16 image in a 40 x 40 control at (220, 110) covers 232..247 by 122..137 when
        // centred, so the probe at (240, 130) falls inside it.
        ImageDraw m(16, 16);
        m.FillRect(0, 0, 16, 16, Blue());
        icon.SetImage(m);
        icon.SetRect(220, 110, 40, 40);
        // The drawing is twice as wide as high and its control is square. The probes want yellow
        // at the control's centre and white two pixels below its top, so a drawing stretched over
        // the full height would fail.
        DrawingDraw d(20, 10);
        d.FillRect(0, 0, 20, 10, Yellow());
        picture.drawing = d.GetResult();
        picture.SetRect(270, 110, 60, 60);
        display.SetDisplay(display_);
        display.SetData(1);
        display.SetRect(220, 160, 40, 30);
    }

    // Fills its whole rectangle with the ink it is given and ignores the value, so one pixel tells
    // which ink the control passed.
    struct BoxDisplay : Display {
        void PaintValue(Draw& w, const Rect& r, const Value&, Color ink, Color, dword) const override
        {
            w.FillRect(r, ink);
        }
    } display_;
};

}

TEST(Gallery, EveryControlPaintsInARealWindow)
{
    // Comes before the dialog is built, so that the frames and the expected colours start from the
    // same look.
    ResetLookVars();
    Dialog dialog;
    dialog.SetRect(100, 100, 400, 220);
    dialog.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
    HWND hwnd = dialog.GetHWND();
    ASSERT_TRUE(hwnd);
    dialog.AssignAccessKeysTree();
    // UpdateWindow paints at once instead of waiting for the message loop, but only if some area
    // is invalid. Marking the whole client area first makes the pixels read next those of a full
    // paint.
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    Image m = WindowPixels(hwnd);
    struct Probe { const char* what; int x, y; Color color; };
    // Points count from the dialog's top left corner. Those on frames sit on an exact ring: the
    // thin sunken control starts at 150 and is 40 wide, so its last column of pixels is 189.
    const Probe probes[] = {
        { "dialog face", 395, 215, LookFace() },
        { "swatch", 25, 125, Red() },
        { "sunken outer ring", 50, 125, LookShadow() },
        { "sunken inner ring", 51, 125, LookText() },
        { "XP field outline", 100, 125, LookFieldFrame() },
        { "XP field paper ring", 101, 125, LookPaper() },
        { "thin sunken, light side", 189, 125, LookLight() },
        { "left info face strip", 89, 160, LookFace() },
        { "right info face strip", 100, 160, LookFace() },
        { "top separator", 50, 180, LookShadow() },
        { "bottom separator light", 50, 199, LookLight() },
        { "strip at the right", 175, 190, Green() },
        { "horizontal separator", 100, 73, LookShadow() },
        { "vertical separator", 203, 150, LookShadow() },
        { "icon centred", 240, 130, Blue() },
        { "picture drawing", 300, 140, Yellow() },
        { "picture background", 300, 112, White() },
        { "display in the text colour", 240, 175, LookText() },
        { "group box groove", 221, 60, LookLight() },
    };
    for (const Probe& p : probes)
        EXPECT_EQ(PixelAt(m, p.x, p.y), p.color) << p.what;
    EXPECT_EQ(dialog.caption.GetLabelPainter().accesskey, (1 << 16) | 'N');
    dialog.Close();
}
