// The list control against a comctl32 report list view holding the same three columns (int, text,
// double) in the same run, at 10^4 and 10^5 rows: adding rows (LVM_INSERTITEMW and
// LVM_SETITEMTEXTW with redraw off; also against std::vector), sorting by the text and by the int
// column (LVM_SORTITEMS on keys held in the process; also against std::stable_sort), selecting all
// (LVM_SETITEMSTATE on -1), the cursor to the end, 100 page scrolls each painted and a full repaint.
// The growth from 10^4 to 10^5 rows is printed for these and for removing every other row as a
// selection, own heights given from the last row up and a Find that fails: a factor near 100 is a
// quadratic path.
#include "Bench.h"

#include "widgets/ArrayCtrl.h"

#include "draw/ImageDraw.h"
#include "foundation/NumberFormat.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int viewCx = 400, viewCy = 300;

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_LISTVIEW_CLASSES };
    InitCommonControlsEx(&icc);
}

std::wstring TextOf(int i)
{
    return L"item " + std::to_wstring((i * 7919) % 100003);
}

struct Row {
    int          n;
    std::wstring text;
    double       d;
};

HWND CreateListView()
{
    HWND hwnd = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE | LVS_REPORT,
                                0, 0, viewCx, viewCy, nullptr, nullptr, GetModuleHandleW(nullptr),
                                nullptr);
    const wchar_t* names[] = { L"Int", L"Text", L"Double" };
    for (int c = 0; c < 3; c++) {
        LVCOLUMNW col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.cx = viewCx / 3;
        col.pszText = const_cast<wchar_t*>(names[c]);
        SendMessageW(hwnd, LVM_INSERTCOLUMNW, c, LPARAM(&col));
    }
    return hwnd;
}

void FillListView(HWND hwnd, int n)
{
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < n; i++) {
        std::wstring a = std::to_wstring(i), b = TextOf(i), c = std::to_wstring(i * 0.5);
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.lParam = i;
        item.pszText = &a[0];
        SendMessageW(hwnd, LVM_INSERTITEMW, 0, LPARAM(&item));
        item.mask = LVIF_TEXT;
        item.iSubItem = 1;
        item.pszText = &b[0];
        SendMessageW(hwnd, LVM_SETITEMTEXTW, i, LPARAM(&item));
        item.iSubItem = 2;
        item.pszText = &c[0];
        SendMessageW(hwnd, LVM_SETITEMTEXTW, i, LPARAM(&item));
    }
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
}

void FillList(ArrayCtrl& list, int n)
{
    for (int i = 0; i < n; i++)
        list.Add(i, WString(TextOf(i).c_str()), i * 0.5);
}

struct Keys {
    std::vector<Row>* rows;
    bool              byText;
};

int CALLBACK CompareKeys(LPARAM a, LPARAM b, LPARAM keys)
{
    const Keys& k = *reinterpret_cast<Keys*>(keys);
    const Row& x = (*k.rows)[a];
    const Row& y = (*k.rows)[b];
    if (k.byText)
        return x.text.compare(y.text);
    return x.n < y.n ? -1 : x.n > y.n;
}

int ReverseInt(const Value& a, const Value& b) { return -CompareValues(a, b); }

// The list in an open window, so that painting and scrolling behave as on screen.
struct ListWindow {
    TopWindow win;
    ArrayCtrl list;
    ListWindow()
    {
        list.AddColumn("Int", 1);
        list.AddColumn("Text", 1);
        list.AddColumn("Double", 1);
        list.SetRect(0, 0, viewCx, viewCy);
        win.AddChild(&list);
        win.SetRect(0, 0, viewCx, viewCy);
        win.OpenMain();
    }
    void Paint()
    {
        ImageDraw w(list.GetSize());
        list.PaintRows(w, false);
    }
};

struct Times {
    double add, sortText, sortInt, selectAll, toEnd, scrolls, repaint;
    double removeSelection, heights, find;
};

Times MeasureList(int n)
{
    Times t;
    ListWindow lw;
    ArrayCtrl& list = lw.list;
    t.add = NsPerOp(n, [&] { list.Clear(); FillList(list, n); }, 1);
    t.sortText = NsPerOp(1, [&] { list.Sort(1, CompareValues); }, 1);
    t.sortInt = NsPerOp(1, [&] { list.Sort(0, ReverseInt); }, 1);
    list.SetMultiSelect();
    t.selectAll = NsPerOp(1, [&] { list.SelectAll(); }, 1);
    list.ClearSelection();
    list.SetCursor(0);
    t.toEnd = NsPerOp(1, [&] { list.GoEnd(); }, 1);
    list.SetCursor(0);
    t.scrolls = NsPerOp(100, [&] {
        for (int i = 0; i < 100; i++) {
            list.PageMove(1);
            lw.Paint();
        }
    }, 1);
    t.repaint = NsPerOp(1, [&] { lw.Paint(); });
    t.find = NsPerOp(1, [&] { Keep(list.Find("no such value", 1)); }, 1);
    t.heights = NsPerOp(n, [&] {
        for (int i = n - 1; i >= 0; i--)
            list.SetLineCy(i, 20 + i % 3);
    }, 1);
    list.RemoveCursor();
    for (int i = 0; i < n; i += 2)
        list.Select(i);
    t.removeSelection = NsPerOp(1, [&] { list.RemoveSelection(); }, 1);
    return t;
}

Times MeasureListView(int n, std::vector<Row>& rows)
{
    Times t = {};
    HWND hwnd = CreateListView();
    t.add = NsPerOp(n, [&] {
        SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
        FillListView(hwnd, n);
    }, 1);
    Keys text = { &rows, true }, number = { &rows, false };
    t.sortText = NsPerOp(1, [&] { SendMessageW(hwnd, LVM_SORTITEMS, WPARAM(&text), LPARAM(CompareKeys)); }, 1);
    t.sortInt = NsPerOp(1, [&] { SendMessageW(hwnd, LVM_SORTITEMS, WPARAM(&number), LPARAM(CompareKeys)); }, 1);
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    t.selectAll = NsPerOp(1, [&] { SendMessageW(hwnd, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&state)); }, 1);
    state.state = 0;
    SendMessageW(hwnd, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&state));
    t.toEnd = NsPerOp(1, [&] {
        LVITEMW focus = {};
        focus.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        focus.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(hwnd, LVM_SETITEMSTATE, n - 1, LPARAM(&focus));
        SendMessageW(hwnd, LVM_ENSUREVISIBLE, n - 1, FALSE);
        UpdateWindow(hwnd);
    }, 1);
    SendMessageW(hwnd, LVM_ENSUREVISIBLE, 0, FALSE);
    RECT client;
    GetClientRect(hwnd, &client);
    t.scrolls = NsPerOp(100, [&] {
        for (int i = 0; i < 100; i++) {
            SendMessageW(hwnd, LVM_SCROLL, 0, client.bottom);
            UpdateWindow(hwnd);
        }
    }, 1);
    t.repaint = NsPerOp(1, [&] {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    });
    DestroyWindow(hwnd);
    return t;
}

void MeasureStd(int n, std::vector<Row>& rows, double& add, double& sortText, double& sortInt)
{
    add = NsPerOp(n, [&] {
        rows.clear();
        for (int i = 0; i < n; i++)
            rows.push_back(Row{ i, TextOf(i), i * 0.5 });
    }, 1);
    std::vector<Row> copy = rows;
    sortText = NsPerOp(1, [&] {
        std::stable_sort(copy.begin(), copy.end(), [](const Row& a, const Row& b) { return a.text < b.text; });
    }, 1);
    sortInt = NsPerOp(1, [&] {
        std::stable_sort(copy.begin(), copy.end(), [](const Row& a, const Row& b) { return a.n > b.n; });
    }, 1);
}

void Growth(const char* what, double small, double large)
{
    Note("%-40s 10^4 %10.0f ns  10^5 %10.0f ns  growth x%.1f", what, small, large,
         small > 0 ? large / small : 0.0);
}

}

JOV_BENCH(ArrayCtrl)
{
    EnsureWindowLayer();
    Times list[2], view[2];
    double stdAdd[2], stdText[2], stdInt[2];
    const int sizes[2] = { 10000, 100000 };
    for (int k = 0; k < 2; k++) {
        int n = sizes[k];
        std::vector<Row> rows;
        MeasureStd(n, rows, stdAdd[k], stdText[k], stdInt[k]);
        list[k] = MeasureList(n);
        view[k] = MeasureListView(n, rows);
        Note("--- %d rows", n);
        Report("ArrayCtrl add a row", list[k].add, "ListView insert + 2 set texts", view[k].add);
        Report("ArrayCtrl add a row", list[k].add, "std::vector push_back", stdAdd[k]);
        Report("ArrayCtrl sort by text", list[k].sortText, "LVM_SORTITEMS keys in process", view[k].sortText);
        Report("ArrayCtrl sort by text", list[k].sortText, "std::stable_sort", stdText[k]);
        Report("ArrayCtrl sort by int", list[k].sortInt, "LVM_SORTITEMS keys in process", view[k].sortInt);
        Report("ArrayCtrl sort by int", list[k].sortInt, "std::stable_sort", stdInt[k]);
        Report("ArrayCtrl select all", list[k].selectAll, "LVM_SETITEMSTATE -1", view[k].selectAll);
        Report("ArrayCtrl cursor to the end", list[k].toEnd, "ListView focus + ensure visible", view[k].toEnd);
        Report("ArrayCtrl page scroll + paint", list[k].scrolls, "LVM_SCROLL + UpdateWindow", view[k].scrolls);
        Report("ArrayCtrl full repaint", list[k].repaint, "ListView full repaint", view[k].repaint);
    }
    Note("--- growth from 10^4 to 10^5 rows (x10 is linear, x100 quadratic)");
    Growth("ArrayCtrl add (per row)", list[0].add * 10000, list[1].add * 100000);
    Growth("ArrayCtrl sort by text", list[0].sortText, list[1].sortText);
    Growth("ArrayCtrl sort by int", list[0].sortInt, list[1].sortInt);
    Growth("ArrayCtrl select all", list[0].selectAll, list[1].selectAll);
    Growth("ArrayCtrl cursor to the end", list[0].toEnd, list[1].toEnd);
    Growth("ArrayCtrl 100 page scrolls", list[0].scrolls, list[1].scrolls);
    Growth("ArrayCtrl full repaint", list[0].repaint, list[1].repaint);
    Growth("ArrayCtrl RemoveSelection, every other", list[0].removeSelection, list[1].removeSelection);
    Growth("ArrayCtrl SetLineCy from the last row up", list[0].heights * 10000, list[1].heights * 100000);
    Growth("ArrayCtrl failing Find", list[0].find, list[1].find);
    Growth("ListView add (whole)", view[0].add * 10000, view[1].add * 100000);
    Growth("ListView sort by text", view[0].sortText, view[1].sortText);
}
