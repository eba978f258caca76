// Cell controls against their baseline in the same run, on a list in an open window: an
// edit-field factory column set on 10^3 and on 10^4 rows (every row's control is made and added to
// the open list), the list scrolled page by page to the end (rows leaving are parked, rows arriving
// placed), then GetCellCtrl of every row in order; against creating as many EditFields and adding
// them to a plain parent. The growth of the factory's time from 10^3 to 10^4 rows is printed: x10
// is linear, x100 quadratic.
#include "Bench.h"

#include "widgets/ArrayCtrl.h"
#include "widgets/EditField.h"

#include "widgetcore/ParentCtrl.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

using namespace Jov;
using namespace JovBench;

namespace {

const int runs = 9;

void Drain()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

struct EditFactory : Callback2Action<int, One<Ctrl>&> {
    int& made;
    explicit EditFactory(int& made) : made(made) {}
    void Invoke(int, One<Ctrl>& c) override
    {
        c.CreateNew<EditField>();
        made++;
    }
};

struct CellTimes {
    double factory = 1e300, scroll = 1e300, lookup = 1e300;
    int    pages = 0;
};

// Best of a few lists of n rows, each added to the open window, given the factory, scrolled to its
// end and looked up row by row; nanoseconds per row (per page for the scroll).
CellTimes MeasureCells(TopWindow& win, int n)
{
    CellTimes t;
    for (int run = 0; run < runs; run++) {
        ArrayCtrl list;
        list.AddColumn("Key", 1);
        list.AddColumn("Text", 1);
        list.SetRect(0, 0, 400, 300);
        win.AddChild(&list);
        for (int i = 0; i < n; i++)
            list.Add(i, "text");
        int made = 0;
        double t0 = Seconds();
        list.ColumnAt(1).SetCtrlFactory(Callback2<int, One<Ctrl>&>(new EditFactory(made)));
        double t1 = Seconds();
        int pages = 0;
        for (int y = 0; y < list.GetTotalCy(); y += list.GetSize().cy, pages++)
            list.ScrollToY(y);
        double t2 = Seconds();
        int found = 0;
        for (int i = 0; i < n; i++)
            found += list.GetCellCtrl(i, 1) != nullptr;
        double t3 = Seconds();
        RequireWork(made == n && found == n, "the factory made a control for every row");
        RequireWork(list.GetVisibleFirst() > 0, "the list scrolled");
        t.factory = std::min(t.factory, (t1 - t0) * 1e9 / n);
        t.scroll = std::min(t.scroll, (t2 - t1) * 1e9 / std::max(pages, 1));
        t.lookup = std::min(t.lookup, (t3 - t2) * 1e9 / n);
        t.pages = pages;
        win.RemoveChild(&list);
        Drain();
    }
    return t;
}

// The baseline: n EditFields created, given a value and added to a plain parent; per control.
double MeasureDirect(int n)
{
    int added = 0;
    double ns = NsPerOp(n, [&] {
        ParentCtrl parent;
        OwningVector<EditField> edits;
        for (int i = 0; i < n; i++) {
            EditField& e = edits.AddNew();
            e.SetData("text");
            parent.AddChild(&e);
        }
        added = parent.GetChildCount();
    }, runs);
    RequireWork(added == n, "the EditFields were added");
    return ns;
}

}

JOV_BENCH(ArrayCtrlCellCtrls)
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
    TopWindow win;
    win.SetRect(0, 0, 400, 300);
    win.OpenMain();
    Drain();

    const int sizes[2] = { 1000, 10000 };
    CellTimes cells[2];
    double direct[2];
    for (int k = 0; k < 2; k++) {
        cells[k] = MeasureCells(win, sizes[k]);
        direct[k] = MeasureDirect(sizes[k]);
    }
    for (int k = 0; k < 2; k++) {
        Note("--- %d rows", sizes[k]);
        Report("ArrayCtrl edit-field factory set (per row)", cells[k].factory,
               "EditFields created and added (per control)", direct[k]);
        Note("one page scrolled: %.0f ns over %d pages; GetCellCtrl: %.0f ns per row", cells[k].scroll,
             cells[k].pages, cells[k].lookup);
    }
    Note("growth from 10^3 to 10^4 rows (x10 is linear): factory set x%.1f, EditFields added x%.1f",
         cells[1].factory * sizes[1] / (cells[0].factory * sizes[0]),
         direct[1] * sizes[1] / (direct[0] * sizes[0]));
    win.Close();
}
