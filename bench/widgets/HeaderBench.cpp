// The header and the display pop-up against bare Win32: dragging a border of a 100-column header
// with width limits (every move resizes and repaints) against a comctl32 header given the same width
// by HDM_SETITEMW and repainted; repainting that header against the comctl32 one; and showing 1,000
// cell values in turn in a display pop-up against a raw pop-up moved by SetWindowPos and painted by
// ExtTextOutW.
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgets/DisplayPopup.h"
#include "widgets/HeaderCtrl.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "draw/StdDisplay.h"
#include "foundation/NumberFormat.h"

#include <commctrl.h>

#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

// comctl32 registers its header class once initialised.
bool LoadCommonControls()
{
    static bool loaded = InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
    return loaded;
}

const int columns = 100;
// Under Wine a comctl32 header of 100 items takes a quarter of a second per repaint, so its side
// runs fewer operations; the figures are per operation either way.
const int nativeOps = 20;
const int colWidth = 10;
const Size area(columns * colWidth, 24);

struct HeaderDialog {
    TopWindow  dialog;
    Ctrl       owner;
    HeaderCtrl header;

    HeaderDialog()
    {
        for (int i = 0; i < columns; i++) {
            HeaderCtrl::Column& c = header.AddColumn((String("Col ") + FormatInt(i)).Begin(), 1);
            c.minWidth = 10;
            c.maxWidth = 200;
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
        WString text = WString((String("Col ") + FormatInt(i)).Begin());
        HDITEMW item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.cxy = colWidth;
        item.pszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(text.Begin()));
        item.fmt = HDF_LEFT | HDF_STRING;
        SendMessageW(h, HDM_INSERTITEMW, WPARAM(i), LPARAM(&item));
    }
    return h;
}

HWND CreateNativeParent()
{
    return CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 300, area.cx, 200, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

}

JOV_BENCH(headerdrag)
{
    EnsureWindowLayer();
    if (!LoadCommonControls()) {
        Note("comctl32 header class not available");
        return;
    }
    const int n = 10000;
    HeaderDialog d;
    HWND hwnd = d.dialog.GetHWND();
    int border = d.header.ColumnRect(10).right;
    int y = d.header.GetRect().top + 5;
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(border, y));
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(border + 20 - 40 * (i & 1), y));
    });
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(border, y));

    HWND parent = CreateNativeParent();
    HWND native = CreateNativeHeader(parent);
    double bare = NsPerOp(nativeOps, [&] {
        for (int i = 0; i < nativeOps; i++) {
            HDITEMW item = {};
            item.mask = HDI_WIDTH;
            item.cxy = colWidth + 20 - 40 * (i & 1);
            SendMessageW(native, HDM_SETITEMW, 10, LPARAM(&item));
            InvalidateRect(native, nullptr, FALSE);
            UpdateWindow(native);
        }
    });
    Note("column 10 ends %d pixels wide", d.header.ColumnWidth(10));
    Report("border drag move, 100 limited columns", framework, "comctl32 HDM_SETITEMW + repaint", bare);
    DestroyWindow(parent);
    d.dialog.Close();
}

JOV_BENCH(headerpaint)
{
    EnsureWindowLayer();
    if (!LoadCommonControls()) {
        Note("comctl32 header class not available");
        return;
    }
    const int n = 1000;
    HeaderDialog d;
    HWND hwnd = d.dialog.GetHWND();
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            InvalidateRect(hwnd, nullptr, FALSE);
            UpdateWindow(hwnd);
        }
    });
    HWND parent = CreateNativeParent();
    HWND native = CreateNativeHeader(parent);
    double bare = NsPerOp(nativeOps, [&] {
        for (int i = 0; i < nativeOps; i++) {
            InvalidateRect(native, nullptr, FALSE);
            UpdateWindow(native);
        }
    });
    Report("repainting a 100-column header", framework, "comctl32 header repainted", bare);
    DestroyWindow(parent);
    d.dialog.Close();
}

namespace {

LRESULT CALLBACK RawPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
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
    popup.Cancel();
    HWND raw = CreateRawPopup();
    ShowWindow(raw, SW_SHOWNOACTIVATE);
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
    Note("pop-up open for %d of %d values (3 runs of %d)", opened, 3 * n, n);
    Report("showing 1,000 cell values in a display pop-up", framework,
           "raw pop-up, SetWindowPos + ExtTextOutW", bare);
    DestroyWindow(raw);
    dialog.Close();
}
