// Spin fields in both arrangements and MultiButtons (trivial, with side buttons, as a frame around
// an edit field) side by side in one real window, painted by the window's own paint pass and read
// back from the screen. JOV_GALLERY_HOLD_MS keeps the window up that long afterwards, for a
// screenshot taken from outside.
#include "Pixels.h"
#include "widgetcore/Input.h"

#include "draw/CtrlImg.h"
#include "widgets/EditSpin.h"
#include "widgets/MultiButton.h"
#include "widgets/StaticRect.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Jov;
using namespace JovTest;

namespace {

struct SpinGallery : StaticRect {
    EditIntSpin      stacked{0, 100, 1};
    EditDoubleSpin   sides{0, 10, 0.5};
    MultiButton      trivial, browse, flat;
    EditField        framed;
    MultiButtonFrame frame;
    MultiButtonStyle flatStyle;

    SpinGallery()
    {
        int h = EditField::StandardHeight();
        Ctrl* children[] = { &stacked, &sides, &trivial, &browse, &flat, &framed };
        for (Ctrl* c : children)
            AddChild(c);
        stacked.SetData(42);
        stacked.SetRect(10, 10, 120, h);
        sides.spin.SetSideBySide();
        sides.SetData(2.5);
        sides.SetRect(150, 10, 120, h);
        trivial.AddButton();
        trivial.SetData("Trivial drop-down");
        trivial.SetRect(10, 50, 160, h + 2);
        browse.AddButton().SetLabel("...");
        browse.AddButton().SetMonoImage();
        browse.AddButton().SetImage(CtrlImg::copy()).SetLeft();
        browse.SetData("With side buttons");
        browse.SetRect(190, 50, 200, h + 2);
        CopyLookStyle<MultiButtonStyle>(flatStyle, MultiButton::DefaultStyle());
        for (Value& e : flatStyle.edge)
            e = Value();
        flat.SetStyle(flatStyle);
        flat.AddButton();
        flat.AddButton().SetLabel("Go");
        flat.SetData("No edge");
        flat.SetRect(10, 90, 160, h + 2);
        frame.AddButton().SetLabel("...");
        frame.AddButton().SetMonoImage().SetLeft();
        frame.AddTo(framed);
        framed.SetText(WString("Framed edit field"));
        framed.SetRect(190, 90, 200, h + 2);
    }
};

}

TEST(SpinGalleryWindow, SpinFieldsAndMultiButtonsPaintInARealWindow)
{
    ResetLookVars();
    SpinGallery g;
    g.SetRect(100, 100, 400, 140);
    g.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
    HWND hwnd = g.GetHWND();
    ASSERT_TRUE(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    Image m = WindowPixels(hwnd);
    // The value areas lie on the paper; the spin buttons do not.
    Rect inc = g.stacked.spin.inc.GetScreenRect() - g.GetScreenRect().TopLeft();
    EXPECT_NE(PixelAt(m, inc.left + 2, inc.top + 2), LookPaper());
    Rect v = g.browse.GetScreenView() - g.GetScreenRect().TopLeft();
    EXPECT_EQ(PixelAt(m, v.left + v.GetWidth() / 2, v.top + 3), LookPaper());
    Rect fv = g.framed.GetScreenView() - g.GetScreenRect().TopLeft();
    EXPECT_EQ(PixelAt(m, fv.right - 2, fv.top + 1), LookPaper());
    EXPECT_EQ(g.framed.GetView().GetWidth(),
              [&] { Rect r(0, 0, 200, g.framed.GetRect().GetHeight()); g.frame.ValueRect(r); return r.GetWidth(); }());
    if (const char* hold = getenv("JOV_GALLERY_HOLD_MS"))
        Pump(atoi(hold));
    g.Close();
}
