// The list's keyboard against its baselines in the same run, at 10^5 rows: 1000 Down keys as
// WM_KEYDOWN messages against a comctl32 report list view (Wine's own, under Wine) given the same
// keys (under Wine both repaint per key, which takes milliseconds, so the run is kept short, and the
// list view's, some seconds long, runs once) and against a list painted by hand with GDI (RawList.h)
// that moves its cursor row on the same keys; a key bound only by
// the standard menu (found by scanning the menu) against calling the bound action directly; a
// letter that matches no row against std::find_if over the same formatted texts.
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"
#include "PaintedPixels.h"
#include "RawList.h"

#include "widgets/ArrayCtrl.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int rows = 100000;
// Down keys sent per run: every key moves the cursor and repaints its rows.
const int downKeys = 1000;

void EnsureWindowLayerAndCommonControls()
{
    EnsureWindowLayer();
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_LISTVIEW_CLASSES };
    InitCommonControlsEx(&icc);
}

String TextOf(int i)
{
    String s = "item ";
    s << (i * 7919) % 100003;
    return s;
}

HWND FilledListView()
{
    HWND hwnd = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE | LVS_REPORT,
                                0, 0, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    LVCOLUMNW col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 300;
    col.pszText = const_cast<wchar_t*>(L"Text");
    SendMessageW(hwnd, LVM_INSERTCOLUMNW, 0, LPARAM(&col));
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < rows; i++) {
        std::wstring t = L"item " + std::to_wstring((i * 7919) % 100003);
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = &t[0];
        SendMessageW(hwnd, LVM_INSERTITEMW, 0, LPARAM(&item));
    }
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    LVITEMW state = {};
    state.stateMask = state.state = LVIS_FOCUSED | LVIS_SELECTED;
    SendMessageW(hwnd, LVM_SETITEMSTATE, 0, LPARAM(&state));
    SetFocus(hwnd);
    return hwnd;
}

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The accelerator filter of the searched column, counting the characters the search compares.
int accelCalls;
int CountingIdentity(int c)
{
    accelCalls++;
    return c;
}

int TextOfRow(const void* data, int row, int, wchar_t* out, int size)
{
    const std::string& text = (*static_cast<const std::vector<std::string>*>(data))[size_t(row)];
    int n = std::min(int(text.size()), size);
    for (int i = 0; i < n; i++)
        out[i] = wchar_t(text[size_t(i)]);
    return n;
}

struct CountAction : CallbackAction {
    int& count;
    explicit CountAction(int& count) : count(count) {}
    void Invoke() override { count++; }
};

}

JOV_BENCH(ArrayCtrlKeys)
{
    EnsureWindowLayerAndCommonControls();
    TopWindow win;
    ArrayCtrl list;
    list.AddColumn("Text", 1).Accel(CountingIdentity);
    list.SetRect(0, 0, 400, 300);
    list.SetRowMoving();
    win.AddChild(&list);
    win.SetRect(0, 0, 400, 300);
    std::vector<std::string> texts;
    for (int i = 0; i < rows; i++) {
        String t = TextOf(i);
        list.Add(t);
        texts.push_back(t.Begin());
    }
    win.OpenMain();
    list.SetFocus();
    Pump();
    HWND top = win.GetHWND();

    double down = NsPerOpAfter(downKeys, [&] {
        list.SetCursor(0);
        Pump();
    }, [&] {
        for (int i = 0; i < downKeys; i++)
            SendMessageW(top, WM_KEYDOWN, VK_DOWN, 1);
        Pump();
    });
    RequireWork(list.GetCursor() == downKeys, "the Down keys moved the list's cursor");
    HWND lv = FilledListView();
    Pump();
    double lvDown = NsPerOp(downKeys, [&] {
        for (int i = 0; i < downKeys; i++)
            SendMessageW(lv, WM_KEYDOWN, VK_DOWN, 1);
        Pump();
    }, 1);
    RequireWork(SendMessageW(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED) == downKeys,
                "the Down keys moved the list view's focus");
    DestroyWindow(lv);
    double rawDown;
    {
        RawList raw({ { L"Text", 400 - GetSystemMetrics(SM_CXVSCROLL) } }, rows, list.GetLineCy(), TextOfRow, &texts);
        raw.Open(400, 300);
        long long paints = 0;
        rawDown = NsPerOpAfter(downKeys, [&] {
            raw.SetCursor(0);
            Pump();
            paints = raw.paints;
        }, [&] {
            for (int i = 0; i < downKeys; i++)
                SendMessageW(raw.hwnd, WM_KEYDOWN, VK_DOWN, 1);
            Pump();
        });
        // Every key that scrolls paints what the one before left.
        RequireWork(raw.cursor == downKeys && raw.paints - paints > downKeys - raw.PageRows() &&
                        WindowShowsDrawing(raw.hwnd),
                    "the Down keys moved the raw list's cursor, scrolled it and painted it");
    }
    Report("ArrayCtrl Down key (WM_KEYDOWN)", down, "Wine's ListView Down key (WM_KEYDOWN)", lvDown);
    Report("ArrayCtrl Down key (WM_KEYDOWN)", down, "raw GDI list: cursor row moved, scrolled", rawDown);

    // Ctrl+Down and Ctrl+Up are bound only in the standard menu: each key scans it.
    const int moves = 2000;
    list.SetCursor(rows / 2);
    int cursorMoves = 0;
    list.OnCursorMoved = Callback(new CountAction(cursorMoves));
    double scanned = NsPerOp(moves, [&] {
        for (int i = 0; i < moves; i++)
            list.Key(i & 1 ? 0x30026 : 0x30028, 1);
    });
    RequireWork(cursorMoves >= moves, "the menu keys moved the cursor row");
    cursorMoves = 0;
    double direct = NsPerOp(moves, [&] {
        for (int i = 0; i < moves; i++)
            list.MoveCursorRow(i & 1 ? -1 : 1);
    });
    RequireWork(cursorMoves >= moves, "MoveCursorRow moved the cursor row");
    Report("ArrayCtrl menu key (menu scanned)", scanned, "MoveCursorRow called directly", direct);

    // 'z' starts no text: the search formats every row and wraps around once.
    list.SetCursor(0);
    accelCalls = 0;
    double letter = NsPerOp(rows, [&] { list.Key('z', 1); });
    RequireWork(accelCalls >= rows, "the letter search compared every row");
    bool none = false;
    double findIf = NsPerOp(rows, [&] {
        auto it = std::find_if(texts.begin(), texts.end(), [](const std::string& s) { return !s.empty() && s[0] == 'z'; });
        none = it == texts.end();
    });
    RequireWork(none, "std::find_if went through the texts");
    Report("ArrayCtrl letter search, no match (per row)", letter, "std::find_if over the texts (per row)", findIf);
    win.Close();
}
