// A tab control with pictures, QTF texts and a control in a tab, a tabbed dialog, progress bars in
// each painting and the progress dialog, all open at once under the test display and read back from
// the screen into one picture ("tabs-progress.png" beside the executable) for a person to look at.
// The checks are the ones a glance would make: the selected tab's page shows and the bars fill.
#include "PushDialog.h"
#include "Pixels.h"

#include "widgets/EditValue.h"
#include "widgets/Progress.h"
#include "widgets/TabDlg.h"

#include "widgetcore/ParentCtrl.h"

#include "draw/plugin/png/Png.h"
#include "services/Path.h"

#include <cstdio>

using namespace Jov;
using namespace JovTest;

namespace {

// Opens a gallery window, a tabbed dialog and a progress dialog side by side, fills them with
// sample content and copies their pixels onto one sheet that is saved as a PNG. Gallery lays out
// the tabs and five progress bars, and Fill gives the bars their values once the window is open. A
// tick source under the test's control lets the progress dialog open without real waiting. The
// pixels are read after Settle, so that painting is done by then, and a few checks follow the
// picture.
struct TextPage : ParentCtrl {
    Label      caption;
    EditString field;

    explicit TextPage(const char* text)
    {
        FillParent();
        caption.SetText(text);
        caption.SetRect(8, 8, 200, 20);
        field.SetRect(8, 34, 160, 20);
        AddChild(&caption);
        AddChild(&field);
    }
};

// A small picture for a tab.
Image Swatch()
{
    ImageDraw w(12, 12);
    w.FillRect(0, 0, 12, 12, Color(0, 120, 0));
    w.FillRect(3, 3, 6, 6, Color(250, 200, 0));
    return w;
}

struct Gallery : TopWindow {
    TabCtrl           tabs;
    TextPage          general{"General settings"}, view{"View"}, rich{"Rich"}, off{"Off"};
    Option            pin;
    ProgressIndicator classic, percent, themed, vertical, animated;
    ProgressIndicatorStyle themedStyle;

    Gallery()
    {
        SetTitle("Tabs and progress");
        tabs.SetRect(8, 8, 380, 150);
        tabs.AddTab(general, Swatch(), "General");
        tabs.AddTab(view, "View");
        // The octal escape ends at the bracket, so the text begins with the character of code 1,
        // which marks the rest as QTF.
        tabs.AddTab(rich, "\1[* Bold] [/ tab]");
        tabs.AddTab(off, "Disabled").Enable(false);
        pin.SetRect(0, 0, 13, 13);
        tabs.GetTab(1).SetHeaderCtrl(&pin);
        tabs.Select(0);
        AddChild(&tabs);

        // Works on a copy, so turning classic off reaches just the two bars given this style and
        // not those on the default.
        CopyLookStyle<ProgressIndicatorStyle>(themedStyle, ProgressIndicator::DefaultStyle());
        themedStyle.classic = false;
        classic.SetRect(8, 170, 300, 16);
        percent.SetShowPercent().SetRect(8, 194, 300, 20);
        themed.SetStyle(themedStyle).SetRect(8, 222, 300, 16);
        vertical.SetStyle(themedStyle).SetRect(330, 170, 16, 100);
        animated.SetRect(8, 246, 300, 16);
        for (ProgressIndicator* p : {&classic, &percent, &themed, &vertical, &animated})
            AddChild(p);
    }

    void Fill()
    {
        classic.SetProgress(30, 100);
        percent.SetProgress(55, 100);
        themed.SetProgress(70, 100);
        vertical.SetProgress(40, 100);
        // A total of 0 leaves no fraction to fill, unlike the bars above, which count towards 100.
        animated.SetProgress(0, 0);
    }
};

// The clock stands still until the test adds to it, so the progress dialog's timing does not
// depend on the machine's speed.
dword fakeTick = 5000;
dword FakeTick() { return fakeTick; }

TEST(TabsProgressGallery, EverythingOpenAtOnce)
{
    SetProgressTickSource(FakeTick);
    Gallery g;
    g.SetRect(40, 40, 400, 280);
    g.OpenMain();
    g.Fill();

    TabDlg dlg;
    TextPage a("First page"), b("Second, larger page");
    // The pages are built to fill their parent; these sizes give the dialog something to measure,
    // 260 x 110 being the larger in both directions.
    a.SetRect(0, 0, 240, 80);
    b.SetRect(0, 0, 260, 110);
    dlg.SetTitle("Options");
    dlg.AddPage(a, "First");
    dlg.AddPage(b, "Second");
    dlg.AddButton(dlg.okButton);
    dlg.AddButton(dlg.cancelButton);
    dlg.AddButton(dlg.applyButton);
    // Keeps the size the dialog worked out from its pages and changes only its place, right of the
    // gallery, which ends at 440.
    Rect r = dlg.GetRect();
    dlg.SetRect(470, 40, r.GetWidth(), r.GetHeight());
    dlg.OpenMain();

    Progress p(&g, "Copying file %d", 100);
    // Without centring, the position set below holds when the window opens.
    p.SetCenterMode(TopWindow::CENTER_NONE);
    Size ps = p.GetRect().GetSize();
    p.SetRect(470, 340, ps.cx, ps.cy);
    fakeTick += 50;
    p.UpdateCancelable(41, 100);
    ASSERT_TRUE(p.IsOpen());
    fakeTick += 50;
    p.UpdateCancelable(42, 100);
    Settle();

    Image shots[] = {WindowPixels(g.GetHWND()), WindowPixels(dlg.GetHWND()), WindowPixels(p.GetHWND())};
    Point places[] = {Point(0, 0), Point(420, 0), Point(420, 300)};
    Size total(0, 0);
    for (int i = 0; i < 3; i++)
        total = ComponentMax(total, Size(places[i].x + shots[i].GetWidth(), places[i].y + shots[i].GetHeight()));
    ImageDraw sheet(total);
    sheet.FillRect(0, 0, total.cx, total.cy, Color(64, 64, 64));
    for (int i = 0; i < 3; i++)
        sheet.PutImage(places[i].x, places[i].y, shots[i]);
    String path = ExeFolderFile("tabs-progress.png");
    PNGEncoder png(32, IMAGE_OPAQUE, false);
    EXPECT_TRUE(png.EncodeToFile(path, Image(sheet)));
    printf("tabs and progress screenshot: %s\n", path.Begin());

    EXPECT_TRUE(g.general.IsShown());
    EXPECT_FALSE(g.view.IsShown());
    EXPECT_EQ(p.info.GetText(), "Copying file 42");
    // 30 of 100 fills about 90 of the bar's 300 pixels, so a point 4 from its left and halfway
    // down its 16 lies well inside the filled part.
    Rect bar = g.classic.GetRect();
    EXPECT_EQ(PixelAt(shots[0], bar.left + 4, bar.top + 8), LookHighlight()) << "the classic bar fills";
    p.Close();
    // Takes the fake clock out again, so later tests do not run on a tick that stands still.
    SetProgressTickSource(nullptr);
}

}
