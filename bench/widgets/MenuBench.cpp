// Menus against Wine's menus: opening a 30-entry pop-up to its first completed paint against
// TrackPopupMenu to the owner's first WM_ENTERIDLE; unhandled keys offered to a window whose strip of
// 8 drop-downs scans 200 entries per key against TranslateAcceleratorW with a table of the same keys;
// and rebuilding a 30-entry strip and painting it (invalidated, then the window updated) against
// building the same native menu bar, setting it and updating the window the same way, and against a
// strip laid out and painted by hand with GDI (the entries measured and placed in lines, each text
// painted on the strip's paper). Each side counts its strip's paints.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintCounting.h"
#include "PaintedPixels.h"
#include "RawPainted.h"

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
long long framePaints = 0;

LRESULT CALLBACK MenuOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCPAINT)
        framePaints++;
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

// A shown window whose client area has the given size.
HWND CreateMenuOwner(int cx, int cy)
{
    RECT r = {0, 0, cx, cy};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    return CreateBaselineWindow(L"JovBenchMenuOwner", MenuOwnerProc, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                r.right - r.left, r.bottom - r.top);
}

void AddEntries(Bar& bar, int n)
{
    for (int i = 0; i < n; i++)
        bar.Add(EntryText(i), Image(), MakeCallback(&Nothing));
}

// A menu strip laid out and painted by hand: Rebuild measures the entries and places them in lines
// as wide as the window, then invalidates the strip; Paint fills the strip's paper and paints each
// text, and the client below.
class RawStrip : public RawPainted {
public:
    explicit RawStrip(const std::vector<WString>& texts) : texts_(texts) {}

    void Rebuild()
    {
        RECT client;
        GetClientRect(hwnd, &client);
        HDC dc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(dc, RawGdi::Font());
        int lineCy = textCy + 6;
        int x = 0, y = 0;
        places_.clear();
        for (const WString& t : texts_) {
            SIZE size;
            GetTextExtentPoint32W(dc, t.Begin(), t.GetLength(), &size);
            int cx = size.cx + 16;
            if (x > 0 && x + cx > client.right) {
                x = 0;
                y += lineCy;
            }
            places_.push_back(RECT{ x, y, x + cx, y + lineCy });
            x += cx;
        }
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
        int height = y + lineCy;
        RECT strip = { 0, 0, client.right, std::max(height, stripCy_) };
        stripCy_ = height;
        Invalidate(&strip);
    }

protected:
    void Paint(HDC dc, const RECT& update) override
    {
        RawGdi::Fill(dc, 0, 0, update.right, stripCy_, COLOR_MENU);
        for (size_t i = 0; i < places_.size(); i++)
            RawGdi::Text(dc, places_[i], texts_[i].Begin(), texts_[i].GetLength(), COLOR_MENUTEXT, COLOR_MENU, textCy,
                         8);
        RawGdi::Fill(dc, 0, stripCy_ - 1, update.right, 1, COLOR_BTNSHADOW);
        if (update.bottom > stripCy_)
            RawGdi::Fill(dc, 0, stripCy_, update.right, update.bottom - stripCy_, COLOR_BTNFACE);
    }

private:
    const std::vector<WString>& texts_;
    std::vector<RECT>           places_;
    int                         stripCy_ = 0;
};

}

JOV_BENCH(menuopen)
{
    EnsureWindowLayer();
    // The look is left as it was found: the groups after this one paint with it.
    int popUpEffect = LookPopUpEffect();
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
        RequireWork(menu.painted > 0, "every pop-up was painted");
        framework.push_back((menu.painted - start) * 1e9);
    }
    owner.Close();

    HWND raw = CreateMenuOwner(400, 300);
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
    RequireWork(!native.empty(), "a native menu reached its idle message");
    Report("opening a 30-entry pop-up to its first paint (median of 200)", Median(framework),
           "Wine's TrackPopupMenu to the first WM_ENTERIDLE", Median(native));
    SetLookPopUpEffect(popUpEffect);
}

// A key's figure swings with the machine's load from one timed run to the next; the best of this many
// repeats within a quarter from one benchmark run to another.
const int KEY_RUNS = 7;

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
    RequireWork(IsWindow(w.GetHWND()), "the window of the strip is open");
    RequireWork(Ctrl::DispatchKey(0x20000 + 0x10070, 1), "the strip finds a key bound in a drop-down");
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            Keep(Ctrl::DispatchKey(unhandled, 1));
    }, KEY_RUNS);
    HACCEL accel = CreateAcceleratorTableW(table.data(), int(table.size()));
    RequireWork(CopyAcceleratorTableW(accel, nullptr, 0) == int(table.size()), "the accelerator table holds the keys");
    MSG msg = {w.GetHWND(), WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    double native = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            Keep(TranslateAcceleratorW(w.GetHWND(), accel, &msg));
    }, KEY_RUNS);
    DestroyAcceleratorTable(accel);
    Report("an unhandled key, strip of 8 drop-downs and 200 entries", framework,
           "TranslateAcceleratorW with 200 keys", native);
    w.Close();
}

JOV_BENCH(menurebuild)
{
    EnsureWindowLayer();
    const int n = 500;
    TopWindow w;
    PaintCounting<MenuBar> strip;
    w.AddFrame(strip);
    w.SetRect(0, 0, 600, 200);
    w.OpenMain();
    Ctrl::ProcessEvents();
    HWND hwnd = w.GetHWND();
    Callback1<Bar&> proc = MakeCallback(&AddEntries, 30);
    strip.paints = 0;
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            strip.Rebuild(proc);
            strip.Refresh();
            UpdateWindow(hwnd);
        }
    });
    RequireWork(strip.paints >= 3LL * n, "the strip was painted after every rebuild");
    w.Close();

    HWND raw = CreateMenuOwner(600, 200);
    std::vector<WString> texts;
    for (int i = 0; i < 30; i++)
        texts.push_back(WString(EntryText(i).Begin()));
    framePaints = 0;
    double native = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            HMENU bar = CreateMenu();
            for (int k = 0; k < 30; k++)
                AppendMenuW(bar, MF_STRING, UINT_PTR(k + 1), texts[size_t(k)].Begin());
            HMENU old = GetMenu(raw);
            SetMenu(raw, bar);
            DrawMenuBar(raw);
            UpdateWindow(raw);
            if (old)
                DestroyMenu(old);
        }
    });
    RequireWork(framePaints >= 3LL * n, "the native menu bar was painted after every rebuild");
    DestroyWindow(raw);

    RawStrip rawStrip(texts);
    rawStrip.Open(600, 200);
    rawStrip.paints = 0;
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            rawStrip.Rebuild();
            rawStrip.Update();
        }
    });
    RequireWork(rawStrip.paints >= 3LL * n && WindowShowsDrawing(rawStrip.hwnd),
                "the raw strip was painted after every rebuild");
    Report("rebuilding a 30-entry strip and painting it", framework,
           "Wine's menu bar: CreateMenu + AppendMenuW + SetMenu + DrawMenuBar + UpdateWindow", native);
    Report("rebuilding a 30-entry strip and painting it", framework,
           "raw GDI strip: texts measured, placed, painted", bare);
}
