// The list control against a comctl32 report list view (Wine's own, under Wine) holding the same
// three columns (int, text, double) in the same run, at 10^4 and 10^5 rows: adding rows
// (LVM_INSERTITEMW and LVM_SETITEMTEXTW with redraw off; also against std::vector), sorting by the
// text and by the int column (LVM_SORTITEMS on keys held in the process; also against
// std::stable_sort), selecting all (LVM_SETITEMSTATE on -1), the cursor to the end, 100 page scrolls
// and a full repaint. Both lists paint the same way: scrolled or invalidated, then their open window
// is updated, each painting through its WM_PAINT. The painted steps are also timed on a list painted
// by hand with GDI (RawList.h) over the same rows, whose cells are formatted as they are painted.
// Removing every other row as a selection is
// measured against std::vector's erase of std::remove_if. The growth from 10^4 to 10^5 rows is
// printed for these and for own heights given from the last row up and a Find that fails: a factor
// near 100 is a quadratic path.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintCounting.h"
#include "PaintedPixels.h"
#include "RawList.h"

#include "widgets/ArrayCtrl.h"

#include "foundation/NumberFormat.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int viewCx = 400, viewCy = 300;
// Runs of each measurement of the list and of the standard library; Wine's list view takes seconds
// for some operations on 10^5 rows, which then run once.
const int runs = 5;
const int viewRuns = 3;

void EnsureWindowLayerAndCommonControls()
{
    EnsureWindowLayer();
    InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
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

// The list view's paints are counted by a procedure put before its own.
WNDPROC listViewProc;
int     listViewPaints;

LRESULT CALLBACK CountingListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        listViewPaints++;
    return CallWindowProcW(listViewProc, hwnd, message, wParam, lParam);
}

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
    listViewProc = WNDPROC(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, LONG_PTR(CountingListViewProc)));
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

// The orders the list view sorts by, each as the list and the standard library sort.
enum KeyOrder { BY_TEXT, BY_INT_DESCENDING, AS_ADDED };

struct Keys {
    std::vector<Row>* rows;
    KeyOrder          order;
};

int CALLBACK CompareKeys(LPARAM a, LPARAM b, LPARAM keys)
{
    const Keys& k = *reinterpret_cast<Keys*>(keys);
    const Row& x = (*k.rows)[a];
    const Row& y = (*k.rows)[b];
    switch (k.order) {
    case BY_TEXT:           return x.text.compare(y.text);
    case BY_INT_DESCENDING: return x.n > y.n ? -1 : x.n < y.n;
    default:                return x.n < y.n ? -1 : x.n > y.n;
    }
}

LPARAM ItemKey(HWND hwnd, int i)
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    SendMessageW(hwnd, LVM_GETITEMW, 0, LPARAM(&item));
    return item.lParam;
}

int ReverseInt(const Value& a, const Value& b) { return -CompareValues(a, b); }

// Whether the list's rows are in the order of ii by fn.
bool InOrder(const ArrayCtrl& list, int ii, int (*fn)(const Value&, const Value&))
{
    for (int i = 1; i < list.GetCount(); i++)
        if (fn(list.Get(i - 1, ii), list.Get(i, ii)) > 0)
            return false;
    return true;
}

// The list in an open window, painted as on screen: through the window's WM_PAINT.
struct ListWindow {
    TopWindow   win;
    PaintCounting<ArrayCtrl> list;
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
    void Update() { win.FlushPaint(); }
};

struct Times {
    double add, sortText, sortInt, selectAll, toEnd, scrolls, repaint;
    double removeSelection, heights, find;
};

// The list as the removal finds it: filled, sorted by the int column from the last row up, own
// heights given, every other row selected.
void PrepareRemoval(ArrayCtrl& list, int n)
{
    list.Clear();
    FillList(list, n);
    list.Sort(0, ReverseInt);
    for (int i = n - 1; i >= 0; i--)
        list.SetLineCy(i, 20 + i % 3);
    for (int i = 0; i < n; i += 2)
        list.Select(i);
}

Times MeasureList(int n)
{
    Times t;
    ListWindow lw;
    PaintCounting<ArrayCtrl>& list = lw.list;
    t.add = NsPerOp(n, [&] { list.Clear(); FillList(list, n); }, runs);
    RequireWork(list.GetCount() == n, "the list holds its rows");
    // The text sort starts from the rows in the order they were added, the int sort from the text
    // order.
    t.sortText = NsPerOpAfter(1, [&] { list.Sort(0, CompareValues); }, [&] { list.Sort(1, CompareValues); },
                              runs);
    RequireWork(InOrder(list, 1, CompareValues), "the list sorted by the text");
    t.sortInt = NsPerOpAfter(1, [&] { list.Sort(1, CompareValues); }, [&] { list.Sort(0, ReverseInt); }, runs);
    RequireWork(InOrder(list, 0, ReverseInt), "the list sorted by the int column");
    list.SetMultiSelect();
    t.selectAll = NsPerOpAfter(1, [&] { list.ClearSelection(); }, [&] { list.SelectAll(); }, runs);
    RequireWork(list.GetSelectionCount() == n, "select all selected every row");
    list.ClearSelection();
    // Painted through the window as the list view's move is.
    t.toEnd = NsPerOpAfter(1, [&] {
        list.SetCursor(0);
        lw.Update();
    }, [&] {
        list.GoEnd();
        lw.Update();
    }, runs);
    RequireWork(list.GetCursor() == n - 1, "the cursor went to the end");
    list.RemoveCursor();
    long long paints = 0;
    t.scrolls = NsPerOpAfter(100, [&] {
        list.ScrollToY(0);
        lw.Update();
        paints = list.paints;
    }, [&] {
        for (int i = 0; i < 100; i++) {
            list.ScrollToY(list.GetScrollTop() + list.GetSize().cy);
            lw.Update();
        }
    }, runs);
    RequireWork(list.paints - paints >= 100 && list.GetScrollTop() > 0, "the page scrolls painted the list");
    paints = list.paints;
    t.repaint = NsPerOp(1, [&] {
        list.Refresh();
        lw.Update();
    }, runs);
    RequireWork(list.paints - paints >= runs, "the full repaints painted the list");
    int found = 0;
    t.find = NsPerOp(1, [&] { found += list.Find("no such value", 1) >= 0; }, runs);
    RequireWork(found == 0, "the failing Find found nothing");
    t.heights = NsPerOpAfter(n, [&] {
        list.Clear();
        FillList(list, n);
    }, [&] {
        for (int i = n - 1; i >= 0; i--)
            list.SetLineCy(i, 20 + i % 3);
    }, runs);
    RequireWork(list.GetLineCy(1) == 21 && list.GetTotalCy() > n * 20, "the rows took their heights");
    t.removeSelection = NsPerOpAfter(1, [&] { PrepareRemoval(list, n); }, [&] { list.RemoveSelection(); }, runs);
    RequireWork(list.GetCount() == n / 2 && list.GetSelectionCount() == 0, "the selected rows went");
    return t;
}

Times MeasureListView(int n, std::vector<Row>& rows)
{
    Times t = {};
    HWND hwnd = CreateListView();
    auto count = [&] { return int(SendMessageW(hwnd, LVM_GETITEMCOUNT, 0, 0)); };
    // Filling and selecting all take it seconds on 10^5 rows.
    int slowRuns = n > 10000 ? 1 : viewRuns;
    t.add = NsPerOp(n, [&] {
        SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
        FillListView(hwnd, n);
    }, slowRuns);
    RequireWork(count() == n, "the list view holds its rows");
    Keys text = { &rows, BY_TEXT }, number = { &rows, BY_INT_DESCENDING }, added = { &rows, AS_ADDED };
    auto sortBy = [&](Keys& k) { SendMessageW(hwnd, LVM_SORTITEMS, WPARAM(&k), LPARAM(CompareKeys)); };
    t.sortText = NsPerOpAfter(1, [&] { sortBy(added); }, [&] { sortBy(text); }, viewRuns);
    RequireWork(CompareKeys(ItemKey(hwnd, 0), ItemKey(hwnd, 1), LPARAM(&text)) <= 0,
                "the list view sorted by the text");
    t.sortInt = NsPerOpAfter(1, [&] { sortBy(text); }, [&] { sortBy(number); }, viewRuns);
    RequireWork(ItemKey(hwnd, 0) == n - 1 && ItemKey(hwnd, n - 1) == 0, "the list view sorted by the int column");
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED;
    t.selectAll = NsPerOpAfter(1, [&] {
        state.state = 0;
        SendMessageW(hwnd, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&state));
    }, [&] {
        state.state = LVIS_SELECTED;
        SendMessageW(hwnd, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&state));
    }, slowRuns);
    RequireWork(SendMessageW(hwnd, LVM_GETSELECTEDCOUNT, 0, 0) == n, "the list view selected every row");
    state.state = 0;
    SendMessageW(hwnd, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&state));
    LVITEMW focus = {};
    focus.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    t.toEnd = NsPerOpAfter(1, [&] {
        focus.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(hwnd, LVM_SETITEMSTATE, 0, LPARAM(&focus));
        SendMessageW(hwnd, LVM_ENSUREVISIBLE, 0, FALSE);
        UpdateWindow(hwnd);
    }, [&] {
        SendMessageW(hwnd, LVM_SETITEMSTATE, n - 1, LPARAM(&focus));
        SendMessageW(hwnd, LVM_ENSUREVISIBLE, n - 1, FALSE);
        UpdateWindow(hwnd);
    }, viewRuns);
    RequireWork(SendMessageW(hwnd, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED) == n - 1,
                "the list view's focus went to the end");
    RECT client;
    GetClientRect(hwnd, &client);
    long long paints = 0;
    t.scrolls = NsPerOpAfter(100, [&] {
        SendMessageW(hwnd, LVM_ENSUREVISIBLE, 0, FALSE);
        UpdateWindow(hwnd);
        paints = listViewPaints;
    }, [&] {
        for (int i = 0; i < 100; i++) {
            SendMessageW(hwnd, LVM_SCROLL, 0, client.bottom);
            UpdateWindow(hwnd);
        }
    }, viewRuns);
    RequireWork(listViewPaints - paints >= 100 && SendMessageW(hwnd, LVM_GETTOPINDEX, 0, 0) > 0,
                "the list view's page scrolls painted it");
    paints = listViewPaints;
    t.repaint = NsPerOp(1, [&] {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }, viewRuns);
    RequireWork(listViewPaints - paints >= viewRuns, "the list view's full repaints painted it");
    DestroyWindow(hwnd);
    return t;
}

int RowText(const void* data, int row, int column, wchar_t* out, int size)
{
    const Row& r = (*static_cast<const std::vector<Row>*>(data))[size_t(row)];
    if (column == 0)
        return _snwprintf(out, size_t(size), L"%d", r.n);
    if (column == 2)
        return _snwprintf(out, size_t(size), L"%g", r.d);
    int n = std::min(int(r.text.size()), size);
    wmemcpy(out, r.text.data(), size_t(n));
    return n;
}

// The painted steps on the rows painted by hand, in rows of the list's height.
Times MeasureRawList(int n, const std::vector<Row>& rows, int rowCy)
{
    Times t = {};
    int columnCx = (viewCx - GetSystemMetrics(SM_CXVSCROLL)) / 3;
    RawList raw({ { L"Int", columnCx }, { L"Text", columnCx }, { L"Double", columnCx } }, n, rowCy, RowText,
                &rows);
    raw.Open(viewCx, viewCy);
    t.toEnd = NsPerOpAfter(1, [&] {
        raw.SetCursor(0);
        raw.Update();
    }, [&] {
        raw.SetCursor(n - 1);
        raw.Update();
    }, runs);
    RequireWork(raw.cursor == n - 1 && raw.top == n - raw.PageRows() && WindowShowsDrawing(raw.hwnd),
                "the raw list's cursor went to the end and was painted");
    long long paints = 0;
    t.scrolls = NsPerOpAfter(100, [&] {
        raw.ScrollTo(0);
        raw.Update();
        paints = raw.paints;
    }, [&] {
        for (int i = 0; i < 100; i++) {
            raw.ScrollTo(raw.top + raw.PageRows());
            raw.Update();
        }
    }, runs);
    RequireWork(raw.paints - paints >= 100 && raw.top > 0, "the raw list's page scrolls painted it");
    paints = raw.paints;
    t.repaint = NsPerOp(1, [&] {
        raw.Invalidate();
        raw.Update();
    }, runs);
    RequireWork(raw.paints - paints >= runs, "the raw list's full repaints painted it");
    return t;
}

struct StdTimes {
    double add, sortText, sortInt, removeEveryOther;
};

StdTimes MeasureStd(int n, std::vector<Row>& rows)
{
    StdTimes t;
    t.add = NsPerOp(n, [&] {
        rows.clear();
        for (int i = 0; i < n; i++)
            rows.push_back(Row{ i, TextOf(i), i * 0.5 });
    }, runs);
    RequireWork(int(rows.size()) == n, "the vector holds its rows");
    std::vector<Row> copy;
    auto byText = [](const Row& a, const Row& b) { return a.text < b.text; };
    auto byInt = [](const Row& a, const Row& b) { return a.n > b.n; };
    t.sortText = NsPerOpAfter(1, [&] { copy = rows; }, [&] {
        std::stable_sort(copy.begin(), copy.end(), byText);
    }, runs);
    RequireWork(std::is_sorted(copy.begin(), copy.end(), byText), "std::stable_sort sorted by the text");
    t.sortInt = NsPerOpAfter(1, [&] {
        copy = rows;
        std::stable_sort(copy.begin(), copy.end(), byText);
    }, [&] {
        std::stable_sort(copy.begin(), copy.end(), byInt);
    }, runs);
    RequireWork(std::is_sorted(copy.begin(), copy.end(), byInt), "std::stable_sort sorted by the int");
    // The rows as the list's removal finds them, in the order of the int column from the last up:
    // the rows at even places are those whose int has the parity of n - 1.
    t.removeEveryOther = NsPerOpAfter(1, [&] {
        copy = rows;
        std::stable_sort(copy.begin(), copy.end(), byInt);
    }, [&] {
        copy.erase(std::remove_if(copy.begin(), copy.end(), [&](const Row& r) { return (n - 1 - r.n) % 2 == 0; }),
                   copy.end());
    }, runs);
    RequireWork(int(copy.size()) == n / 2, "std::remove_if removed every other row");
    return t;
}

void Growth(const char* what, double small, double large)
{
    Note("%-44s 10^4 %10.0f ns  10^5 %10.0f ns  growth x%.1f", what, small, large,
         small > 0 ? large / small : 0.0);
}

}

JOV_BENCH(ArrayCtrl)
{
    EnsureWindowLayerAndCommonControls();
    Times list[2], view[2], raw[2];
    const int rowCy = ArrayCtrl().GetLineCy();
    StdTimes bare[2];
    const int sizes[2] = { 10000, 100000 };
    for (int k = 0; k < 2; k++) {
        int n = sizes[k];
        std::vector<Row> rows;
        bare[k] = MeasureStd(n, rows);
        list[k] = MeasureList(n);
        view[k] = MeasureListView(n, rows);
        raw[k] = MeasureRawList(n, rows, rowCy);
        Note("--- %d rows", n);
        Report("ArrayCtrl add a row", list[k].add, "Wine's ListView insert + 2 set texts", view[k].add);
        Report("ArrayCtrl add a row", list[k].add, "std::vector push_back", bare[k].add);
        Report("ArrayCtrl sort by text", list[k].sortText, "Wine's ListView LVM_SORTITEMS, keys in process",
               view[k].sortText);
        Report("ArrayCtrl sort by text", list[k].sortText, "std::stable_sort", bare[k].sortText);
        Report("ArrayCtrl sort by int", list[k].sortInt, "Wine's ListView LVM_SORTITEMS, keys in process",
               view[k].sortInt);
        Report("ArrayCtrl sort by int", list[k].sortInt, "std::stable_sort", bare[k].sortInt);
        Report("ArrayCtrl select all", list[k].selectAll, "Wine's ListView LVM_SETITEMSTATE -1", view[k].selectAll);
        Report("ArrayCtrl cursor to the end", list[k].toEnd, "Wine's ListView focus + ensure visible",
               view[k].toEnd);
        Report("ArrayCtrl cursor to the end", list[k].toEnd,
               "raw GDI list, Wine's _snwprintf: cursor moved + UpdateWindow", raw[k].toEnd);
        Report("ArrayCtrl page scroll + window update", list[k].scrolls, "Wine's ListView LVM_SCROLL + UpdateWindow",
               view[k].scrolls);
        Report("ArrayCtrl page scroll + window update", list[k].scrolls,
               "raw GDI list, Wine's _snwprintf: rows invalidated + UpdateWindow", raw[k].scrolls);
        Report("ArrayCtrl invalidate all + window update", list[k].repaint,
               "Wine's ListView InvalidateRect + UpdateWindow", view[k].repaint);
        Report("ArrayCtrl invalidate all + window update", list[k].repaint,
               "raw GDI list, Wine's _snwprintf: InvalidateRect + UpdateWindow", raw[k].repaint);
        Report("ArrayCtrl RemoveSelection, every other", list[k].removeSelection,
               "std::vector erase of std::remove_if", bare[k].removeEveryOther);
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
    Growth("std::vector erase of remove_if, every other", bare[0].removeEveryOther, bare[1].removeEveryOther);
    Growth("ArrayCtrl SetLineCy from the last row up", list[0].heights * 10000, list[1].heights * 100000);
    Growth("ArrayCtrl failing Find", list[0].find, list[1].find);
    Growth("Wine's ListView add (whole)", view[0].add * 10000, view[1].add * 100000);
    Growth("Wine's ListView sort by text", view[0].sortText, view[1].sortText);
}
