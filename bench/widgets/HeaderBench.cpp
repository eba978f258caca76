// The header and the display pop-up against bare Win32: dragging a border of a 100-column header
// with width limits (every move resizes, then the header's area is invalidated and the window updated)
// against Wine's comctl32 header given the same width by HDM_SETITEMW, invalidated and updated the same
// way; repainting the header's area against a raw window that paints the same cells, separators and
// clipped captions with FillRect and ExtTextOutW, in three fresh processes (the program started again
// for this group alone, each printing its row) and in this one, and against repainting Wine's header;
// and showing 1,000 cell values in turn in a display pop-up against a raw pop-up moved by SetWindowPos
// and painted by ExtTextOutW. Each side counts its paints (the native header's through the custom-draw
// notice it sends its parent before each paint).
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintCounting.h"
#include "PaintedPixels.h"
#include "RawPainted.h"

#include "widgets/DisplayPopup.h"
#include "widgets/HeaderCtrl.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "draw/StdDisplay.h"
#include "foundation/NumberFormat.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

// comctl32 registers its header class once initialised.
bool LoadCommonControls()
{
    static bool loaded = InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
    return loaded;
}

const int columns = 100;
// Under Wine a header of 100 captions, either side's, takes a quarter of a second or more per repaint,
// so both run few operations.
const int ops = 20;
const int colWidth = 10;
const Size area(columns * colWidth, 24);
// A drag step moves the border this far either way of where it was pressed: within the limits, so that
// every step resizes two columns, as HDM_SETITEMW resizes the native one.
const int step = 5;
// Without a margin a caption keeps a few pixels of its cell, so that every cell paints its text.
const int captionMargin = 0;

String Caption(int i)
{
    return String("Col ") + FormatInt(i);
}

RECT HeaderArea(const HeaderCtrl& header)
{
    Rect r = header.GetRect();
    return RECT{r.left, r.top, r.right, r.bottom};
}

struct HeaderDialog {
    TopWindow                 dialog;
    Ctrl                      owner;
    PaintCounting<HeaderCtrl> header;

    HeaderDialog()
    {
        for (int i = 0; i < columns; i++) {
            HeaderCtrl::Column& c = header.AddColumn(Caption(i).Begin(), 1);
            c.minWidth = 2;
            c.maxWidth = 200;
            c.SetMargin(captionMargin);
        }
        header.SetShrinkNextMode();
        owner.SetRect(0, 0, area.cx, 200);
        dialog.AddChild(&owner);
        owner.AddFrame(header);
        dialog.SetRect(0, 0, area.cx, 200);
        dialog.Create(nullptr, WS_POPUP, 0, false, SW_SHOWNOACTIVATE, false);
        Ctrl::ProcessEvents();
    }
};

HWND CreateNativeHeader(HWND parent)
{
    HWND h = CreateWindowExW(0, WC_HEADERW, L"", WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 0, 0, area.cx,
                             area.cy, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < columns; i++) {
        WString text = WString(Caption(i).Begin());
        HDITEMW item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.cxy = colWidth;
        item.pszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(text.Begin()));
        item.fmt = HDF_LEFT | HDF_STRING;
        SendMessageW(h, HDM_INSERTITEMW, WPARAM(i), LPARAM(&item));
    }
    return h;
}

long long nativePaints = 0;

LRESULT CALLBACK NativeParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        const NMCUSTOMDRAW* n = reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
        if (n->hdr.code == UINT(NM_CUSTOMDRAW) && n->dwDrawStage == CDDS_PREPAINT)
            nativePaints++;
        return CDRF_DODEFAULT;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateNativeParent()
{
    HWND parent = CreateBaselineWindow(L"JovBenchHeaderParent", NativeParentProc, WS_POPUP | WS_VISIBLE, 0,
                                       area.cx, 200);
    SetWindowPos(parent, nullptr, 0, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return parent;
}

// The press and the release of a drag come as input comes: the left button marked in the thread's key
// state and the message retrieved by the framework's loop, which reads the key state anew. The moves in
// between are sent.
void PostLeftButton(HWND hwnd, bool down, int x, int y)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_LBUTTON] = down ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageW(hwnd, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, down ? MK_LBUTTON : 0, MAKELPARAM(x, y));
    Ctrl::ProcessEvents();
}

void InvalidateAndUpdate(HWND hwnd, const RECT* area)
{
    InvalidateRect(hwnd, area, FALSE);
    UpdateWindow(hwnd);
}

}

JOV_BENCH(headerdrag)
{
    EnsureWindowLayer();
    if (!LoadCommonControls()) {
        Note("comctl32 header class not available");
        return;
    }
    HeaderDialog d;
    HWND hwnd = d.dialog.GetHWND();
    int border = d.header.ColumnRect(10).right;
    RECT headerArea = HeaderArea(d.header);
    int y = headerArea.top + 5;
    PostLeftButton(hwnd, true, border, y);
    d.header.paints = 0;
    double framework = NsPerOp(ops, [&] {
        for (int i = 0; i < ops; i++) {
            SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(border + step - 2 * step * (i & 1), y));
            InvalidateAndUpdate(hwnd, &headerArea);
        }
    });
    int widths[2];
    for (int i = 0; i < 2; i++) {
        SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(border + step - 2 * step * i, y));
        widths[i] = d.header.ColumnWidth(10);
    }
    PostLeftButton(hwnd, false, border, y);
    RequireWork(widths[0] == colWidth + step && widths[1] == colWidth - step, "the drag moved the border");
    RequireWork(d.header.paints >= 3LL * ops, "the header was painted after every move");

    HWND parent = CreateNativeParent();
    HWND native = CreateNativeHeader(parent);
    nativePaints = 0;
    double bare = NsPerOp(ops, [&] {
        for (int i = 0; i < ops; i++) {
            HDITEMW item = {};
            item.mask = HDI_WIDTH;
            item.cxy = colWidth + step - 2 * step * (i & 1);
            SendMessageW(native, HDM_SETITEMW, 10, LPARAM(&item));
            InvalidateAndUpdate(native, nullptr);
        }
    });
    RequireWork(nativePaints >= 3LL * ops, "the native header was painted after every width");
    Report("border drag move, 100 limited columns", framework, "Wine's header: HDM_SETITEMW + repaint", bare);
    DestroyWindow(parent);
    d.dialog.Close();
}

namespace {

// The header's content in plain GDI: the face, then per column the cell, its separator and its
// caption from the top of the label the header gives it, clipped to the label's width.
class RawHeader : public RawPainted {
public:
    RawHeader()
    {
        for (int i = 0; i < columns; i++)
            captions_.push_back(WString(Caption(i).Begin()));
        Open(area.cx, area.cy, false);
        SetWindowPos(hwnd, nullptr, 0, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Update();
    }

protected:
    void Paint(HDC dc, const RECT&) override
    {
        RawGdi::Fill(dc, 0, 0, area.cx, area.cy, COLOR_BTNFACE);
        for (int i = 0; i < columns; i++) {
            int x = i * colWidth;
            RawGdi::Fill(dc, x, 0, colWidth - 1, area.cy, COLOR_WINDOW);
            RawGdi::Fill(dc, x + colWidth - 1, 0, 1, area.cy, COLOR_BTNSHADOW);
            RECT label = {x + captionMargin + 2, 1, x + colWidth - captionMargin - 2, 1 + textCy};
            const WString& t = captions_[size_t(i)];
            RawGdi::Text(dc, label, t.Begin(), t.GetLength(), COLOR_BTNTEXT, COLOR_WINDOW, textCy, 0);
        }
    }

private:
    std::vector<WString> captions_;
};

// The header's repaints and the raw window's, timed in turns.
Timing RepaintAgainstRaw(HeaderDialog& d)
{
    HWND hwnd = d.dialog.GetHWND();
    RECT headerArea = HeaderArea(d.header);
    RawHeader raw;
    d.header.paints = 0;
    Timing t = NsPerOpPair(ops, [&] {
        for (int i = 0; i < ops; i++)
            InvalidateAndUpdate(hwnd, &headerArea);
    }, [&] {
        for (int i = 0; i < ops; i++)
            InvalidateAndUpdate(raw.hwnd, nullptr);
    });
    RequireWork(d.header.paints >= 3LL * ops, "the header was painted at every repaint");
    RequireWork(raw.paints >= 3LL * ops, "the raw header was painted at every repaint");
    RequireWork(WindowShowsDrawing(raw.hwnd), "the raw header shows its cells");
    return t;
}

}

JOV_BENCH(headerpaint)
{
    EnsureWindowLayer();
    const char* raw = "raw GDI: FillRect + ExtTextOutW";
    if (InFreshProcess()) {
        HeaderDialog d;
        Timing t = RepaintAgainstRaw(d);
        Report("repainting a 100-column header, fresh process", t.ns, raw, t.baselineNs);
        d.dialog.Close();
        return;
    }
    for (int i = 0; i < 3; i++)
        RequireWork(RunInFreshProcess("headerpaint") >= 1, "a fresh process repainted the header and printed its row");
    HeaderDialog d;
    Timing t = RepaintAgainstRaw(d);
    Report("repainting a 100-column header, this process", t.ns, raw, t.baselineNs);
    if (!LoadCommonControls()) {
        Note("comctl32 header class not available");
        d.dialog.Close();
        return;
    }
    HWND parent = CreateNativeParent();
    HWND native = CreateNativeHeader(parent);
    nativePaints = 0;
    double bare = NsPerOp(ops, [&] {
        for (int i = 0; i < ops; i++)
            InvalidateAndUpdate(native, nullptr);
    });
    RequireWork(nativePaints >= 3LL * ops, "the native header was painted at every repaint");
    Report("repainting a 100-column header", t.ns, "Wine's header repainted", bare);
    DestroyWindow(parent);
    d.dialog.Close();
}

namespace {

long long popupPaints = 0;

LRESULT CALLBACK RawPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        popupPaints++;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
        const wchar_t* text = reinterpret_cast<const wchar_t*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (text)
            ExtTextOutW(dc, 2, 1, 0, nullptr, text, UINT(wcslen(text)), nullptr);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateRawPopup()
{
    return CreateBaselineWindow(L"JovBenchRawPopup", RawPopupProc, WS_POPUP | WS_BORDER,
                                WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, 10, 10);
}

}

JOV_BENCH(displaypopup)
{
    EnsureWindowLayer();
    const int n = 1000;
    TopWindow dialog;
    Ctrl      owner;
    owner.SetRect(0, 0, 400, 300);
    dialog.AddChild(&owner);
    dialog.SetRect(50, 50, 400, 300);
    dialog.OpenMain();
    dialog.SetFocus();
    for (int i = 0; i < 20 && !dialog.HasFocusDeep(); i++) {
        Ctrl::ProcessEvents();
        Sleep(5);
    }
    std::vector<String> values;
    std::vector<WString> wvalues;
    for (int i = 0; i < n; i++) {
        values.push_back(String("A cell value wider than its cell, number ") + FormatInt(i));
        wvalues.push_back(WString(values.back().Begin()));
    }
    DisplayPopup popup;
    int opened = 0;
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            Rect cell(10, 10 + i % 15 * 18, 60, 28 + i % 15 * 18);
            popup.Set(&owner, cell, values[size_t(i)], &DefaultDisplay(), Black(), White(), 0, 2);
            opened += popup.IsOpen();
            Ctrl::ProcessEvents();
        }
    });
    const int frameworkRuns = LastRunCount();
    popup.Cancel();
    HWND raw = CreateRawPopup();
    ShowWindow(raw, SW_SHOWNOACTIVATE);
    popupPaints = 0;
    HDC dc = GetDC(raw);
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            const WString& t = wvalues[size_t(i)];
            SIZE sz;
            GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(t.Begin()), t.GetLength(), &sz);
            SetWindowLongPtrW(raw, GWLP_USERDATA, LONG_PTR(t.Begin()));
            SetWindowPos(raw, nullptr, 59, 59 + i % 15 * 18, sz.cx + 6, 20, SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(raw, nullptr, FALSE);
            UpdateWindow(raw);
        }
    });
    ReleaseDC(raw, dc);
    RequireWork(opened == frameworkRuns * n, "the display pop-up opened for every value");
    RequireWork(popupPaints >= 3LL * n, "the raw pop-up was painted for every value");
    Report("showing 1,000 cell values in a display pop-up", framework,
           "raw pop-up, SetWindowPos + ExtTextOutW", bare);
    DestroyWindow(raw);
    dialog.Close();
}
