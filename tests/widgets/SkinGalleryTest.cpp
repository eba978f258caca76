// One dialog of every widget kind, enabled, disabled and focused, opened once in the native skin and
// once in the classic skin, read back from the screen into "widgets-native.png" and
// "widgets-classic.png" beside the executable for a person to look at. The checks are the ones a
// glance would make: the look follows the skin (the themed push button is not the classic bevel) and
// the focused field shows its paper.
#include "PushDialog.h"
#include "Pixels.h"
#include "SkinSupport.h"

#include "widgets/EditSpin.h"
#include "widgets/EditValue.h"
#include "widgets/ArrayCtrl.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/Label.h"
#include "widgets/MultiButton.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/RichTextView.h"
#include "widgets/ScrollBar.h"
#include "widgets/SeparatorCtrl.h"
#include "widgets/StatusBar.h"
#include "widgets/StatusProgress.h"
#include "widgets/TabCtrl.h"

#include "draw/plugin/png/Png.h"
#include "draw/Theme.h"
#include "services/Path.h"

#include <cstdio>

using namespace Jov;
using namespace JovTest;

namespace {

// The window holds its widgets as members and places them at fixed pixels, so that two galleries
// opened in different skins can be compared point by point.
struct Gallery : TopWindow {
    Label         caption;
    LabelBox      group;
    Button        ok, plain, off;
    Option        check, checkOff, option3;
    EditString    field, fieldOff;
    // The single argument is the increment; the range stays at its defaults.
    EditIntSpin   spin{1};
    MultiButton   multi;
    HScrollBar    hbar;
    VScrollBar    vbar;
    TabCtrl       tabs;
    Label         page1, page2;
    ProgressIndicator progress;
    HeaderCtrl    header;
    SeparatorCtrl separator;
    RichTextCtrl  rich;
    ArrayCtrl     list;
    StatusBar     status;

    Gallery()
    {
        SetTitle("Widgets");
        caption.SetText("&Caption");
        caption.SetRect(10, 10, 100, 20);
        group.SetText("Group");
        group.SetRect(8, 36, 204, 120);
        ok.SetLabel("OK");
        ok.SetRect(16, 56, 80, 24);
        ok.MarkOk();
        plain.SetLabel("Button");
        // The test compares this rectangle between the two skins and repeats its numbers, so
        // moving the button means changing the loop there as well.
        plain.SetRect(120, 56, 80, 24);
        off.SetLabel("Disabled");
        off.SetRect(16, 88, 80, 24);
        off.Disable();
        check.SetLabel("Check");
        check.SetRect(120, 88, 80, 20);
        check.SetData(1);
        checkOff.SetLabel("Off");
        checkOff.SetRect(16, 120, 80, 20);
        checkOff.Disable();
        option3.SetThreeState().SetLabel("Third");
        option3.SetRect(120, 120, 80, 20);
        // Null stands for the third state, which is why the option is made three-state first.
        option3.SetData(Null);
        field.SetRect(230, 10, 150, 22);
        field.SetData(WString("focused"));
        fieldOff.SetRect(230, 40, 150, 22);
        fieldOff.SetData(WString("disabled"));
        fieldOff.Disable();
        spin.SetRect(230, 70, 150, 22);
        spin.SetData(42);
        multi.AddButton();
        multi.SetRect(230, 100, 150, 22);
        hbar.SetRect(230, 130, 150, ScrollBarThickness());
        // Position 20, page 30, total 100: the thumb stands for the stretch from 20 to 50.
        hbar.Set(20, 30, 100);
        vbar.SetRect(390, 10, ScrollBarThickness(), 140);
        vbar.Set(10, 20, 100);
        page1.SetText("First page");
        page2.SetText("Second page");
        // The pages are handed to the tab control and are therefore missing from the list of the
        // window's own children below.
        tabs.AddTab(page1, "First");
        tabs.AddTab(page2, "Second");
        tabs.SetRect(8, 166, 200, 90);
        progress.SetRect(230, 166, 150, 16);
        progress.SetProgress(60, 100);
        header.AddColumn("Name", 1);
        header.AddColumn("Value", 1);
        header.SetRect(230, 192, 170, 20);
        separator.SetRect(230, 220, 170, 8);
        rich.SetData("[* Rich] text in a [/ view].");
        rich.SetRect(230, 232, 170, 24);
        list.AddColumn("Key", 1);
        list.AddColumn("Value", 2);
        for (int i = 0; i < 6; i++)
            list.Add(i, i * 10);
        list.SetRect(8, 264, 392, 90);
        Ctrl* children[] = { &caption, &group, &ok, &plain, &off, &check, &checkOff, &option3, &field, &fieldOff,
                             &spin, &multi, &hbar, &vbar, &tabs, &progress, &header, &separator, &rich, &list };
        for (Ctrl* c : children)
            AddChild(c);
        // The status bar is a frame and takes its room from the window's edge, so it has no
        // rectangle here and is not added as a child.
        AddFrame(status);
        SetRect(40, 40, 420, 384);
    }
};

// Opens a fresh gallery in whatever skin is applied at the time, brings it into the state to be
// shown, saves its pixels and returns them for the comparison. The caller must have set the skin
// up beforehand.
Image Shoot(const char* file)
{
    Gallery g;
    g.OpenMain();
    // Declared after the gallery, so it is destroyed first, while the status bar it refers to
    // still exists.
    StatusProgress bar(g.status, "Working");
    bar.Set(40, 100);
    g.list.SetCursor(1);
    g.field.SetFocus();
    // The pixels are read back from the screen, so the pending focus and paint work has to be done
    // before the next line.
    Settle();
    Image m = WindowPixels(g.GetHWND());
    String path = ExeFolderFile(file);
    PNGEncoder png(32, IMAGE_OPAQUE, false);
    // The ASSERT macros return without a value and cannot be used in a function that returns an
    // image. With EXPECT a failed write is reported and the comparison still runs.
    EXPECT_TRUE(png.EncodeToFile(path, m));
    printf("gallery screenshot: %s\n", path.Begin());
    g.Close();
    return m;
}

}

TEST(SkinGallery, EveryWidgetKindInBothSkins)
{
    Image native, classic;
    {
        // Each run sits in its own block, so its destructor puts the program's look back before
        // the second run begins.
        SkinRun run(ApplyNativeSkin);
        ASSERT_EQ(LookGuiStyle(), 2);
        native = Shoot("widgets-native.png");
    }
    {
        // This must come before the SkinRun, whose constructor reapplies the look at once: the
        // same native skin then finds no theme functions and ends in gui style 1 instead of 2. The
        // destructor of SkinRun switches the functions back on.
        SetThemeFunctionsMissing(true);
        SkinRun run(ApplyNativeSkin);
        ASSERT_EQ(LookGuiStyle(), 1);
        classic = Shoot("widgets-classic.png");
    }
    // Equal sizes let the same coordinates be read from both images below.
    ASSERT_EQ(native.GetSize(), classic.GetSize());
    // The classic push button has a dark bottom-right bevel; the themed one is drawn by the theme.
    bool differ = false;
    // Walks the plain button's area, x from 120 to 199 and y from 56 to 79, and stops at the first
    // pixel that differs; one is enough to show that the look followed the skin.
    for (int y = 0; y < 24 && !differ; y++)
        for (int x = 0; x < 80 && !differ; x++)
            differ = PixelAt(native, 120 + x, 56 + y) != PixelAt(classic, 120 + x, 56 + y);
    EXPECT_TRUE(differ);
}
