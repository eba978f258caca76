// Cell controls against their baseline in the same run, on a 10^4-row list in an open window: an
// edit-field factory column set (every row's control is made), the list scrolled page by page to
// the end (rows leaving are parked, rows arriving placed), then GetCellCtrl of every row in order;
// against creating as many EditFields and adding them to a plain parent.
#include "Bench.h"

#include "widgets/ArrayCtrl.h"
#include "widgets/EditField.h"

#include "widgetcore/ParentCtrl.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

using namespace Jov;
using namespace JovBench;

namespace {

const int cellRows = 10000;

void Drain()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

struct EditFactory : Callback2Action<int, One<Ctrl>&> {
    void Invoke(int, One<Ctrl>& c) override { c.CreateNew<EditField>(); }
};

}

JOV_BENCH(ArrayCtrlCellCtrls)
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
    TopWindow win;
    win.SetRect(0, 0, 400, 300);
    win.OpenMain();
    Drain();

    double factory = 0, scroll = 0, lookup = 0;
    int pages = 0;
    double all = NsPerOp(cellRows, [&] {
        ArrayCtrl list;
        list.AddColumn("Key", 1);
        list.AddColumn("Text", 1);
        list.SetRect(0, 0, 400, 300);
        win.AddChild(&list);
        for (int i = 0; i < cellRows; i++)
            list.Add(i, "text");
        double t0 = Seconds();
        list.ColumnAt(1).SetCtrlFactory(Callback2<int, One<Ctrl>&>(new EditFactory));
        double t1 = Seconds();
        pages = 0;
        for (int y = 0; y < list.GetTotalCy(); y += list.GetSize().cy, pages++)
            list.ScrollToY(y);
        double t2 = Seconds();
        for (int i = 0; i < cellRows; i++)
            Keep(list.GetCellCtrl(i, 1));
        double t3 = Seconds();
        factory = (t1 - t0) * 1e9 / cellRows;
        scroll = (t2 - t1) * 1e9 / std::max(pages, 1);
        lookup = (t3 - t2) * 1e9 / cellRows;
        win.RemoveChild(&list);
    }, 1);
    double direct = NsPerOp(cellRows, [&] {
        ParentCtrl parent;
        OwningVector<EditField> edits;
        for (int i = 0; i < cellRows; i++) {
            EditField& e = edits.AddNew();
            e.SetData("text");
            parent.AddChild(&e);
        }
    }, 1);
    Report("ArrayCtrl factory, scroll to end, GetCellCtrl (per row)", all,
           "EditFields created and added (per control)", direct);
    Note("factory set: %.0f ns per row; one page scrolled: %.0f ns over %d pages; GetCellCtrl: %.0f ns "
         "per row", factory, scroll, pages, lookup);
    win.Close();
}
