// Tool bars and tips against Wine's comctl32: rebuilding a 30-button bar with a few check states
// changing (against TB_CHECKBUTTON and TB_ENABLEBUTTON on a TOOLBARCLASSNAMEW bar, then repainted),
// repainting the bar (InvalidateRect and UpdateWindow on both, the same 16 x 16 image on every button),
// and showing and closing the tip over two controls in tip mode (against a tracking TOOLTIPS_CLASSW tip
// moved with TTM_TRACKPOSITION and shown with TTM_TRACKACTIVATE).
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/ToolBar.h"
#include "widgets/ToolTip.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "draw/PixelBuffer.h"

#include <commctrl.h>

using namespace Jov;
using namespace JovBench;

namespace {

// Button ids run from 100 to 100 + buttons - 1 on the native side; the report texts spell out 30
// on their own and must be changed along with this.
const int buttons = 30;

void EnsureWindowLayerAndCommonControls()
{
    EnsureWindowLayer();
    // The static runs the registration once per process, at the first call. ICC_BAR_CLASSES covers
    // both the tool bar and the tool tip class, so the one call serves both benchmarks.
    static bool common = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    Keep(common);
}

// A gradient at 8 a pixel: the last row and column reach 8 * 15 = 120, within a channel's range.
Image Icon()
{
    PixelBuffer b(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            b[y][x] = Color(30, 8 * x, 8 * y).ToPixel();
    return Image(b);
}

// Fills the bar anew on each Rebuild, with states that depend only on round. In round 7 the
// checked buttons are those with i % 5 == 2 (2, 7, ... 27). Buttons 3, 10, 17 and 24 are disabled
// in even rounds and enabled in odd ones. So one round to the next unchecks six buttons, checks
// six others and flips the enabling of four.
struct BarProc : Callback1Action<Bar&> {
    // Made once with the procedure, so that the timed rebuilds do not pay for drawing the pixels.
    Image image = Icon();
    int   round = 0;
    void Invoke(Bar& bar) override
    {
        for (int i = 0; i < buttons; i++) {
            // Separators come before buttons 9, 19 and 29.
            if (i % 10 == 9)
                bar.AddSeparator();
            bar.Add(i % 7 != 3 || round % 2, "B", image, Callback()).SetCheck(i % 5 == round % 5);
        }
    }
};

// A comctl32 tool bar of 30 buttons with one 16 x 16 image, in a window of its own.
struct NativeBar {
    HWND       window;
    HWND       bar;
    HIMAGELIST images;

    NativeBar()
    {
        window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 300, 800, 40, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        // Created with no size; TB_AUTOSIZE below sets it once the image size and the buttons are
        // known.
        bar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, 0, 0, 0, 0,
                              window, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The control has to know the size of TBBUTTON before the first button is added.
        SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
        HDC screen = GetDC(nullptr);
        // Made from the screen's DC for its colour depth; a fresh memory DC would give a
        // monochrome bitmap.
        HBITMAP bmp = CreateCompatibleBitmap(screen, 16, 16);
        ReleaseDC(nullptr, screen);
        ImageList_Add(images, bmp, nullptr);
        // ImageList_Add copies the bits, so the bitmap is no longer needed.
        DeleteObject(bmp);
        SendMessageW(bar, TB_SETIMAGELIST, 0, LPARAM(images));
        for (int i = 0; i < buttons; i++) {
            TBBUTTON b = {};
            b.iBitmap = 0;
            b.idCommand = 100 + i;
            b.fsState = TBSTATE_ENABLED;
            // A check button, so that TB_CHECKBUTTON gives it a lasting pressed state.
            b.fsStyle = BTNS_CHECK;
            SendMessageW(bar, TB_ADDBUTTONSW, 1, LPARAM(&b));
        }
        SendMessageW(bar, TB_AUTOSIZE, 0, 0);
        UpdateWindow(window);
    }
    ~NativeBar()
    {
        // Takes the child bar with it. The image list goes after, because the bar refers to it
        // without owning it.
        DestroyWindow(window);
        ImageList_Destroy(images);
    }

    // Must keep the same two conditions as BarProc::Invoke, so that both bars go through the same
    // states in the same round.
    void SetStates(int round)
    {
        for (int i = 0; i < buttons; i++) {
            SendMessageW(bar, TB_CHECKBUTTON, WPARAM(100 + i), MAKELPARAM(i % 5 == round % 5, 0));
            SendMessageW(bar, TB_ENABLEBUTTON, WPARAM(100 + i), MAKELPARAM(i % 7 != 3 || round % 2, 0));
        }
        // Paints what the messages invalidated now; otherwise the changes of several rounds could
        // merge into one paint.
        UpdateWindow(bar);
    }
};

// A window holding a tool bar of the same procedure.
struct FrameworkBar {
    TopWindow window;
    ToolBar   bar;
    // Kept beside the callback so that the benchmark can set round. It must stay declared before
    // procedure, whose initializer reads it.
    BarProc*  proc = new BarProc;
    Callback1<Bar&> procedure = Callback1<Bar&>(proc);

    FrameworkBar()
    {
        window.AddFrame(bar);
        window.SetRect(0, 200, 800, 40);
        window.OpenMain();
        // The first build and its events happen here, outside the timed runs.
        bar.Rebuild(procedure);
        Ctrl::ProcessEvents();
    }
};

}

JOV_BENCH(toolbar)
{
    EnsureWindowLayerAndCommonControls();
    const int n = 1000;
    FrameworkBar ours;
    NativeBar native;

    double rebuild = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            ours.proc->round = i;
            ours.bar.Rebuild(ours.procedure);
            ours.window.WndUpdate();
        }
    });
    RequireWork(WindowShowsDrawing(ours.window.GetHWND()), "the tool bar painted its buttons");
    double nativeStates = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            native.SetStates(i);
    });
    // The last round is 999, and 999 % 5 = 4, so button 4, id 104, must be checked.
    RequireWork(SendMessageW(native.bar, TB_BUTTONCOUNT, 0, 0) == buttons &&
                    SendMessageW(native.bar, TB_ISBUTTONCHECKED, WPARAM(100 + (n - 1) % 5), 0) &&
                    WindowShowsDrawing(native.bar),
                "the native tool bar took the last round's states and painted its buttons");
    Report("rebuilding a 30-button tool bar, a few states changed", rebuild,
           "Wine's tool bar: TB_CHECKBUTTON/TB_ENABLEBUTTON + UpdateWindow", nativeStates);

    HWND ourWindow = ours.window.GetHWND();
    double repaint = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            InvalidateRect(ourWindow, nullptr, FALSE);
            UpdateWindow(ourWindow);
        }
    });
    double nativeRepaint = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            InvalidateRect(native.window, nullptr, FALSE);
            // The bar is a window of its own inside the parent, so it is invalidated too.
            InvalidateRect(native.bar, nullptr, FALSE);
            UpdateWindow(native.window);
        }
    });
    Report("repainting the 30-button tool bar", repaint, "Wine's tool bar, InvalidateRect + UpdateWindow",
           nativeRepaint);
    ours.window.Close();
}

JOV_BENCH(tooltip)
{
    EnsureWindowLayerAndCommonControls();
    const int n = 1000;
    TopWindow window;
    Ctrl a, b;
    a.SetRect(0, 0, 100, 30).SetTip("Open a file (Ctrl+O)");
    b.SetRect(100, 0, 100, 30).SetTip("Save the file (Ctrl+S)");
    window.AddChild(&a);
    window.AddChild(&b);
    window.SetRect(100, 400, 300, 60);
    window.OpenMain();
    Ctrl::ProcessEvents();
    // Tip mode on: every track shows at once and unanimated.
    ToolTipTrackControl(&a);
    // Brings the first tip up before timing starts. It belongs to a, and round 0 tracks b, so the
    // first timed track already changes the control.
    ToolTipShowPending();
    double ours = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            ToolTipTrackControl(i % 2 ? &a : &b);
            ToolTipInstance().WndUpdate();
        }
    });
    RequireWork(ToolTipMode() && ToolTipInstance().IsOpen() && WindowShowsDrawing(ToolTipInstance().GetHWND()),
                "the tip is shown with its text in tip mode");
    // Ends the framework's tip, which is shared through ToolTipInstance(), before the native one
    // is made and timed.
    ToolTipClose();
    ToolTipResetMode();

    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                               window.GetHWND(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // Writable arrays, as lpszText is not a pointer to const; the texts match the tips of a and b.
    wchar_t texts[2][32] = {L"Open a file (Ctrl+O)", L"Save the file (Ctrl+S)"};
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    // With TTF_TRACK the tip shows and moves only by message, and TTF_ABSOLUTE puts it exactly at
    // the point given.
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = window.GetHWND();
    ti.lpszText = texts[0];
    SendMessageW(tip, TTM_ADDTOOLW, 0, LPARAM(&ti));
    double native = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            // Hidden first, then given its text and place, then shown, so that the tip never
            // appears with the old text or at the old spot. Even rounds put it at x = 150, odd
            // ones at 250: the window's 100 plus the middle of each 100-wide control.
            SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, LPARAM(&ti));
            ti.lpszText = texts[i % 2];
            SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, LPARAM(&ti));
            SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(150 + i % 2 * 100, 450));
            SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, LPARAM(&ti));
            UpdateWindow(tip);
        }
    });
    RequireWork(IsWindowVisible(tip) && WindowShowsDrawing(tip), "the native tip is shown with its text");
    // Destroyed while window, its owner, still exists.
    DestroyWindow(tip);
    Report("closing and showing the tip over two controls in tip mode", ours,
           "Wine's tracking tool tip, TTM_TRACKPOSITION + TTM_TRACKACTIVATE", native);
    window.Close();
}
