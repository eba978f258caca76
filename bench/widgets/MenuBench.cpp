// Menus against native Win32 menus: opening a 30-entry pop-up to its first completed paint against
// TrackPopupMenu to the owner's first WM_ENTERIDLE; unhandled keys offered to a window whose strip of
// 8 drop-downs scans 200 entries per key against TranslateAcceleratorW with a table of the same keys;
// and rebuilding a 30-entry strip against building and showing the same native menu bar.
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgets/MenuItem.h"

#include "draw/LookVars.h"
#include "foundation/NumberFormat.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <algorithm>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

String EntryText(int i)
{
    return String("Menu entry ") + FormatInt(i);
}

void Nothing() {}

// A pop-up that notes the end of its first paint and then closes itself.
class TimedMenu : public MenuBar {
public:
    double painted = 0;

    void Paint(Draw& w) override
    {
        MenuBar::Paint(w);
        if (!painted) {
            painted = Seconds();
            QueueCallback(MakeCallback(this, &MenuBar::CloseAll), 20);
        }
    }
};

double idleAt = 0;

LRESULT CALLBACK MenuOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU && !idleAt) {
        idleAt = Seconds();
        EndMenu();
        return 0;
    }
    if (message == WM_TIMER) {
        // Never left waiting when the system sends no idle message.
        EndMenu();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateMenuOwner()
{
    return CreateBaselineWindow(L"JovBenchMenuOwner", MenuOwnerProc, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 400, 300);
}

void AddEntries(Bar& bar, int n)
{
    for (int i = 0; i < n; i++)
        bar.Add(EntryText(i), Image(), MakeCallback(&Nothing));
}

}

JOV_BENCH(menuopen)
{
    EnsureWindowLayer();
    SetLookPopUpEffect(0);
    const int runs = 200;
    TopWindow owner;
    owner.SetRect(0, 0, 400, 300);
    owner.OpenMain();
    Ctrl::ProcessEvents();
    std::vector<double> framework;
    for (int i = 0; i < runs; i++) {
        TimedMenu menu;
        AddEntries(menu, 30);
        double start = Seconds();
        menu.RunAt(&owner, Point(50, 50));
        framework.push_back((menu.painted - start) * 1e9);
    }
    owner.Close();

    HWND raw = CreateMenuOwner();
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < 30; i++)
        AppendMenuW(menu, MF_STRING, UINT_PTR(i + 1), WString(EntryText(i).Begin()).Begin());
    std::vector<double> native;
    for (int i = 0; i < runs; i++) {
        idleAt = 0;
        SetTimer(raw, 1, 1000, nullptr);
        double start = Seconds();
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, 50, 50, 0, raw, nullptr);
        KillTimer(raw, 1);
        if (idleAt)
            native.push_back((idleAt - start) * 1e9);
    }
    DestroyMenu(menu);
    DestroyWindow(raw);
    Note("native menus that reached their idle message: %d of %d", int(native.size()), runs);
    if (native.empty())
        native.push_back(1);
    Report("opening a 30-entry pop-up to its first paint (median of 200)", Median(framework),
           "TrackPopupMenu to the first WM_ENTERIDLE", Median(native));
    ResetLookVars();
}

JOV_BENCH(menukeys)
{
    EnsureWindowLayer();
    const int n = 100000;
    TopWindow w;
    MenuBar strip;
    w.AddFrame(strip);
    std::vector<ACCEL> table;
    struct Proc {
        static void Drop(Bar& bar, int first)
        {
            for (int i = 0; i < 25; i++)
                bar.Add(EntryText(first + i), Image(), MakeCallback(&Nothing)).SetKey(0x20000 + 0x10070 + (first + i) % 12);
        }
    };
    for (int d = 0; d < 8; d++) {
        strip.Add(EntryText(d), MakeCallback(&Proc::Drop, d * 25));
    }
    for (int i = 0; i < 200; i++)
        table.push_back(ACCEL{FVIRTKEY | FCONTROL, WORD(VK_F1 + i % 12), WORD(i + 1)});
    Ctrl focus;
    focus.WantFocus();
    focus.SetRect(0, 40, 50, 20);
    w.AddChild(&focus);
    w.SetRect(0, 0, 400, 200);
    w.OpenMain();
    Ctrl::ProcessEvents();
    focus.SetFocus();
    const dword unhandled = 0x10041;   // A key, bound nowhere
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            Keep(Ctrl::DispatchKey(unhandled, 1));
    }, 1);
    HACCEL accel = CreateAcceleratorTableW(table.data(), int(table.size()));
    MSG msg = {w.GetHWND(), WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    double native = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            Keep(TranslateAcceleratorW(w.GetHWND(), accel, &msg));
    }, 1);
    DestroyAcceleratorTable(accel);
    Report("an unhandled key, strip of 8 drop-downs and 200 entries", framework,
           "TranslateAcceleratorW with 200 keys", native);
    w.Close();
}

JOV_BENCH(menurebuild)
{
    EnsureWindowLayer();
    const int n = 2000;
    TopWindow w;
    MenuBar strip;
    w.AddFrame(strip);
    w.SetRect(0, 0, 600, 200);
    w.OpenMain();
    Ctrl::ProcessEvents();
    Callback1<Bar&> proc = MakeCallback(&AddEntries, 30);
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            strip.Rebuild(proc);
    });
    w.Close();

    HWND raw = CreateMenuOwner();
    std::vector<WString> texts;
    for (int i = 0; i < 30; i++)
        texts.push_back(WString(EntryText(i).Begin()));
    double native = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            HMENU bar = CreateMenu();
            for (int k = 0; k < 30; k++)
                AppendMenuW(bar, MF_STRING, UINT_PTR(k + 1), texts[size_t(k)].Begin());
            HMENU old = GetMenu(raw);
            SetMenu(raw, bar);
            DrawMenuBar(raw);
            if (old)
                DestroyMenu(old);
        }
    });
    DestroyWindow(raw);
    Report("rebuilding a 30-entry strip", framework, "CreateMenu + AppendMenuW + SetMenu + DrawMenuBar", native);
}
