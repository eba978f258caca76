// The skins against bare Win32: Ctrl::ReapplyLook with the native skin on the running theme and
// without uxtheme (the classic skin), each against the Windows reads the system look makes and the
// DrawThemeBackground calls into DIBs that the native skin's renderings amount to; and one full
// repaint of a dialog of widgets into a back buffer in each skin against a dialog of Wine's common
// controls of the same kinds and count, each painted at its place into a memory DC with WM_PRINT.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/Button.h"
#include "widgets/EditSpin.h"
#include "widgets/EditValue.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/Label.h"
#include "widgets/MultiButton.h"
#include "widgets/Option.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/ScrollBar.h"
#include "widgets/Skins.h"
#include "widgets/TabCtrl.h"

#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"
#include "draw/Theme.h"
#include "draw/ThemeFunctions.h"
#include "services/ProcessHooks.h"

#include <commctrl.h>

using namespace Jov;
using namespace JovBench;

namespace {

// The static makes the registration run once in the process, at the first call. It has to come
// before a CommonDialog is built: the up-down, tab, progress and header classes belong to this
// set, and CreateWindowExW returns null for a class that is not registered.
void EnsureCommonControls()
{
    static bool done = InitCommonControlClasses(ICC_WIN95_CLASSES);
    Keep(done);
}

// The Windows reads of the system look.
void SystemReads()
{
    static const int colours[] = { COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT,
                                   COLOR_HIGHLIGHTTEXT, COLOR_MENU, COLOR_MENUTEXT, COLOR_INFOBK, COLOR_INFOTEXT,
                                   COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_GRAYTEXT };
    static const UINT flags[] = { SPI_GETFLATMENU, SPI_GETDRAGFULLWINDOWS, SPI_GETMENUANIMATION,
                                  SPI_GETMENUFADE, SPI_GETDROPSHADOW, SPI_GETKEYBOARDCUES };
    // Volatile, so the compiler has to carry out each addition although the sum is never used.
    volatile dword sink = 0;
    for (int c : colours)
        sink = sink + GetSysColor(c);
    for (UINT f : flags) {
        // Starts at zero, so a query that fails adds nothing instead of an indeterminate value.
        int v = 0;
        SystemParametersInfoA(f, 0, &v, 0);
        sink = sink + dword(v);
    }
    sink = sink + GetSystemMetrics(SM_CXDRAG) + GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CXHSCROLL);
    sink = sink + GetDoubleClickTime();
    // With a null instance LoadIconA takes the system's predefined icons by number. They are
    // shared, so none is destroyed here; the handle is cut to a dword merely to join the sum.
    for (int id : { 32516, 32514, 32515 })
        sink = sink + dword(intptr_t(LoadIconA(nullptr, MAKEINTRESOURCEA(id))));
}

// The elements the native skin renders, each drawn twice (on white and on black) into a DIB.
struct Rendered {
    // widget is the key for ThemeHandle, part and state go unchanged to DrawThemeBackground, and
    // cx and cy are the pixel size of the rectangle drawn.
    int widget, part, state, cx, cy;
};

// The table has 46 entries, so one BareThemeRenders makes 92 fills and as many theme draws. No
// entry is larger than 40 by 40, which has to stay within the 64 by 64 DIB of reapplylook. That
// benchmark also tests the first entry's widget to learn whether a theme is open.
const Rendered rendered[] = {
    { 5, 1, 1, 20, 20 }, { 6, 0, 1, 20, 20 }, { 7, 3, 0, 16, 16 }, { 8, 1, 1, 20, 10 },
    { 0, 2, 1, 13, 13 }, { 0, 2, 2, 13, 13 }, { 0, 2, 3, 13, 13 }, { 0, 2, 4, 13, 13 },
    { 0, 2, 5, 13, 13 }, { 0, 2, 6, 13, 13 }, { 0, 2, 7, 13, 13 }, { 0, 2, 8, 13, 13 },
    { 0, 3, 1, 13, 13 }, { 0, 3, 2, 13, 13 }, { 0, 3, 3, 13, 13 }, { 0, 3, 4, 13, 13 },
    { 0, 3, 5, 13, 13 }, { 0, 3, 6, 13, 13 }, { 0, 3, 7, 13, 13 }, { 0, 3, 8, 13, 13 },
    { 0, 3, 9, 13, 13 }, { 0, 3, 10, 13, 13 }, { 0, 3, 11, 13, 13 }, { 0, 3, 12, 13, 13 },
    { 14, 3, 1, 10, 20 }, { 14, 3, 3, 10, 20 }, { 14, 6, 1, 20, 10 }, { 14, 6, 3, 20, 10 },
    { 3, 8, 1, 8, 8 }, { 3, 9, 1, 8, 8 },
    { 2, 1, 1, 32, 32 }, { 2, 1, 2, 32, 32 }, { 2, 1, 3, 32, 32 }, { 2, 1, 4, 32, 32 },
    { 2, 1, 1, 40, 40 }, { 2, 1, 2, 40, 40 }, { 2, 1, 3, 40, 40 }, { 2, 1, 4, 40, 40 },
    { 3, 1, 1, 40, 40 }, { 3, 1, 2, 40, 40 }, { 3, 1, 3, 40, 40 }, { 3, 1, 4, 40, 40 },
    { 3, 1, 5, 40, 40 }, { 3, 1, 6, 40, 40 }, { 3, 1, 7, 40, 40 }, { 3, 1, 8, 40, 40 },
};

// Two renderings are what it takes to recover transparency from a draw that gives only blended
// colour: a channel that ends as 155 on white and 55 on black differs by 100, so its alpha is 255
// - 100 = 155. Only the fills and draws are made here, not that arithmetic.
void BareThemeRenders(HDC dc)
{
    ThemeFunctions& f = GetThemeFunctions();
    for (const Rendered& r : rendered) {
        // The lookup is made for each element, so its cost is part of the figure. With a null
        // handle the fills still run and the draws are skipped, which would make the baseline too
        // cheap; reapplylook therefore requires a handle before it measures.
        HTHEME theme = ThemeHandle(r.widget);
        RECT rect = { 0, 0, r.cx, r.cy };
        for (int pass = 0; pass < 2; pass++) {
            FillRect(dc, &rect, HBRUSH(GetStockObject(pass ? BLACK_BRUSH : WHITE_BRUSH)));
            if (theme)
                f.DrawThemeBackground(theme, dc, r.part, r.state, &rect, nullptr);
        }
    }
}

// Fifteen widgets as direct children, at fixed places. It is given no window of its own:
// gallerypaint draws it straight into an image with DrawCtrl.
struct Gallery : Ctrl {
    Label       caption;
    Button      ok, plain, off;
    Option      check, option;
    EditString  field, fieldOff;
    EditIntSpin spin{1};
    MultiButton multi;
    HScrollBar  hbar;
    VScrollBar  vbar;
    TabCtrl     tabs;
    Label       page;
    ProgressIndicator progress;
    HeaderCtrl  header;

    Gallery()
    {
        caption.SetText("Caption").SetRect(10, 10, 100, 20);
        ok.SetLabel("OK");
        ok.SetRect(16, 40, 80, 24);
        plain.SetLabel("Button");
        plain.SetRect(120, 40, 80, 24);
        off.SetLabel("Disabled");
        off.SetRect(16, 70, 80, 24);
        off.Disable();
        check.SetLabel("Check");
        check.SetRect(120, 70, 80, 20);
        check.SetData(1);
        option.SetLabel("Option");
        option.SetRect(16, 100, 80, 20);
        field.SetRect(230, 10, 150, 22);
        field.SetData(WString("text"));
        fieldOff.SetRect(230, 40, 150, 22);
        fieldOff.Disable();
        spin.SetRect(230, 70, 150, 22);
        spin.SetData(42);
        multi.AddButton();
        multi.SetRect(230, 100, 150, 22);
        hbar.SetRect(230, 130, 150, 17);
        // Position 20 and page 30 of a total of 100, so the thumb covers part of the track and
        // stands clear of both ends.
        hbar.Set(20, 30, 100);
        vbar.SetRect(390, 10, 17, 140);
        vbar.Set(10, 20, 100);
        page.SetText("Page");
        // The label is handed to the first tab as its page, so it is left out of the children
        // added below.
        tabs.AddTab(page, "First");
        tabs.AddTab("Second");
        tabs.SetRect(8, 130, 200, 90);
        progress.SetRect(230, 166, 150, 16);
        progress.SetProgress(60, 100);
        header.AddColumn("Name", 1);
        header.AddColumn("Value", 1);
        header.SetRect(230, 192, 170, 20);
        Ctrl* children[] = { &caption, &ok, &plain, &off, &check, &option, &field, &fieldOff, &spin, &multi,
                             &hbar, &vbar, &tabs, &progress, &header };
        for (Ctrl* c : children)
            AddChild(c);
        // The same 420 by 230 is written out in CommonDialog's parent and Print and in
        // gallerypaint's buffer, fill and checks; a change of size has to be made in all of them,
        // or the two sides no longer paint equal areas.
        SetRect(0, 0, 420, 230);
    }
};

// The same kinds and count as common controls in a dialog-like parent.
struct CommonDialog {
    // children and places run in parallel: places[i] is the position of children[i] in the parent.
    // A control that could not be created still takes an entry in both, so the indexes stay
    // matched.
    HWND         parent;
    Vector<HWND> children;
    Vector<Point> places;

    CommonDialog()
    {
        HINSTANCE inst = GetModuleHandleW(nullptr);
        // Created without WS_VISIBLE, so neither it nor its children appear on the screen; Print
        // does not need them to.
        parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 420, 230, nullptr, nullptr, inst, nullptr);
        struct Child { const wchar_t* cls; const wchar_t* text; DWORD style; int x, y, cx, cy; };
        // Sixteen controls stand for the gallery's fifteen, because the spin field takes two: an
        // EDIT from 230 to 360 and an up-down from 360 to 380, together the 150 pixels of the
        // gallery's spin. The combo box's height of 100 includes its drop-down list, not just the
        // closed field.
        const Child children[] = {
            { L"STATIC", L"Caption", 0, 10, 10, 100, 20 },
            { L"BUTTON", L"OK", BS_DEFPUSHBUTTON, 16, 40, 80, 24 },
            { L"BUTTON", L"Button", BS_PUSHBUTTON, 120, 40, 80, 24 },
            { L"BUTTON", L"Disabled", BS_PUSHBUTTON | WS_DISABLED, 16, 70, 80, 24 },
            { L"BUTTON", L"Check", BS_AUTOCHECKBOX, 120, 70, 80, 20 },
            { L"BUTTON", L"Option", BS_AUTORADIOBUTTON, 16, 100, 80, 20 },
            { L"EDIT", L"text", WS_BORDER, 230, 10, 150, 22 },
            { L"EDIT", L"", WS_BORDER | WS_DISABLED, 230, 40, 150, 22 },
            { L"EDIT", L"42", WS_BORDER, 230, 70, 130, 22 },
            { UPDOWN_CLASSW, L"", 0, 360, 70, 20, 22 },
            { L"COMBOBOX", L"", CBS_DROPDOWNLIST, 230, 100, 150, 100 },
            { L"SCROLLBAR", L"", SBS_HORZ, 230, 130, 150, 17 },
            { L"SCROLLBAR", L"", SBS_VERT, 390, 10, 17, 140 },
            { WC_TABCONTROLW, L"", 0, 8, 130, 200, 90 },
            { PROGRESS_CLASSW, L"", 0, 230, 166, 150, 16 },
            { WC_HEADERW, L"", 0, 230, 192, 170, 20 },
        };
        for (const Child& c : children) {
            // The local array hides the member of the same name, hence this->. A null handle is
            // stored as it is, for gallerypaint to find.
            this->children.Add(CreateWindowExW(0, c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, c.x, c.y, c.cx,
                                               c.cy, parent, nullptr, inst, nullptr));
            places.Add(Point(c.x, c.y));
        }
    }

    // Each control at its place, as the dialog's paint would leave it.
    void Print(HDC dc)
    {
        RECT all = { 0, 0, 420, 230 };
        // WM_PRINT goes to the controls alone, so the parent's face has to be filled here.
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        for (int i = 0; i < children.GetCount(); i++) {
            POINT old;
            // A control prints from its own (0, 0), so the origin is moved to its place: the
            // header's corner lands on pixel (230, 192). The old origin has to come back
            // afterwards, or the next Print would start its background fill at the last control's
            // place.
            SetViewportOrgEx(dc, places[i].x, places[i].y, &old);
            // PRF_CHECKVISIBLE is not among the flags, so the controls draw although their parent
            // is hidden. SendMessageW returns only when the control has drawn, so the origin can
            // then be restored.
            SendMessageW(children[i], WM_PRINT, WPARAM(dc), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
            SetViewportOrgEx(dc, old.x, old.y, nullptr);
        }
    }
    // Destroying the parent destroys its child windows too, so the handles in children need no
    // release of their own.
    ~CommonDialog() { DestroyWindow(parent); }
};

}

JOV_BENCH(reapplylook)
{
    EnsureWindowLayer();
    const int n = 20;
    SetLookRefreshHooks(ApplyStandardSkin, ApplyNativeSkin);
    double native = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            Ctrl::ReapplyLook();
    });
    ImageDraw dib(64, 64);
    HDC dc = dib.GetHandle();
    RequireWork(ThemeHandle(rendered[0].widget) != nullptr, "the running theme is open for the native skin");
    double bareNative = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            // Two rounds of reads are set against one ReapplyLook. The classic baseline below
            // makes the same two, so the baselines differ by the theme renders alone.
            SystemReads();
            SystemReads();
            BareThemeRenders(dc);
        }
    });
    RequireWork(ShowsDrawing(dc, 0, 0, 64, 64), "DrawThemeBackground painted the DIB");
    // This switch outlasts the benchmark unless it is turned back, so each true needs its false.
    SetThemeFunctionsMissing(true);
    double classic = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            Ctrl::ReapplyLook();
    });
    SetThemeFunctionsMissing(false);
    double bareClassic = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            SystemReads();
            SystemReads();
        }
    });
    // Turning the switch back does not change the look already applied. This untimed call replaces
    // the classic look left by the last measurement, so later benchmarks start with the theme in
    // use.
    Ctrl::ReapplyLook();
    // The figures are nanoseconds per call; 3,500,000 prints as 3.50 ms.
    Note("Ctrl::ReapplyLook at start-up: %.2f ms with the theme, %.2f ms without", native / 1e6, classic / 1e6);
    Report("ReapplyLook, native skin on the theme", native, "the Windows reads + DrawThemeBackground into a DIB",
           bareNative);
    Report("ReapplyLook, classic skin (no uxtheme)", classic, "the Windows reads", bareClassic);
}

JOV_BENCH(gallerypaint)
{
    EnsureWindowLayer();
    EnsureCommonControls();
    const int n = 200;
    // One gallery is painted under both skins, so the two figures compare the same widgets in the
    // same states.
    Gallery g;
    ImageDraw buffer(420, 230);
    HDC dc = buffer.GetHandle();
    // Each measurement starts from a black buffer, so that its check sees its own paint.
    auto paint = [&] {
        RECT all = {0, 0, 420, 230};
        FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
        double ns = NsPerOp(n, [&] {
            for (int i = 0; i < n; i++)
                g.DrawCtrl(buffer);
        });
        RequireWork(ShowsDrawing(dc, 0, 0, 420, 230), "the gallery painted the buffer");
        return ns;
    };
    SetLookRefreshHooks(ApplyStandardSkin, ApplyNativeSkin);
    Ctrl::ReapplyLook();
    double native = paint();
    SetThemeFunctionsMissing(true);
    // The switch alone is not enough: the look has to be applied again before the paint, or the
    // gallery would be timed in the previous skin.
    Ctrl::ReapplyLook();
    double classic = paint();
    SetThemeFunctionsMissing(false);
    Ctrl::ReapplyLook();

    CommonDialog common;
    // A message sent to a null handle draws nothing and returns at once, so a single missing
    // control would flatter the Win32 figure. One null is enough to fail the check.
    bool made = true;
    for (HWND child : common.children)
        made = made && child;
    RequireWork(made, "every common control of the dialog was created");
    double win32 = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            common.Print(dc);
    });
    RequireWork(ShowsDrawing(dc, 0, 0, 420, 230), "the common controls printed themselves");
    Report("gallery repaint, native skin", native, "Wine's common controls + WM_PRINT", win32);
    Report("gallery repaint, classic skin", classic, "Wine's common controls + WM_PRINT", win32);
}
