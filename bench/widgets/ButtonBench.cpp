// Push buttons against bare Win32: the road of a click (left press and release sent to a dialog of 50
// buttons, each click running one button's action) against a raw window procedure that counts the
// same messages; and painting 1,000 buttons (look image and label) into a back buffer against
// DrawFrameControl and ExtTextOutW of the same labels on the buffer's device context.
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgets/Button.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"
#include "foundation/NumberFormat.h"

#include <memory>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

long long rawClicks = 0;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        rawClicks += message == WM_LBUTTONUP;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateCountingWindow()
{
    return CreateBaselineWindow(L"JovBenchClickCount", CountingProc, WS_POPUP, 0, 500, 300);
}

// Action of a button, counted as a plain function callback.
void CountAction(long long* count)
{
    ++*count;
}

}

JOV_BENCH(clicks)
{
    EnsureWindowLayer();
    const int n = 100000;
    const int buttons = 50;

    // 10 x 5 buttons of 50 x 24 pixels.
    TopWindow dialog;
    std::vector<std::unique_ptr<Button>> list;
    std::vector<LPARAM> centres;
    long long actions = 0;
    for (int i = 0; i < buttons; i++) {
        list.emplace_back(new Button);
        Button& b = *list.back();
        b.SetLabel("Push");
        b.SetRect(i % 10 * 50, i / 10 * 30, 48, 24);
        b.OnAction = MakeCallback(&CountAction, &actions);
        dialog.AddChild(&b);
        centres.push_back(MAKELPARAM(i % 10 * 50 + 24, i / 10 * 30 + 12));
    }
    dialog.SetRect(0, 0, 500, 150);
    dialog.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    Ctrl::ProcessEvents();
    HWND hwnd = dialog.GetHWND();
    HWND raw = CreateCountingWindow();

    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            LPARAM p = centres[size_t(i % buttons)];
            SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, p);
            SendMessageW(hwnd, WM_LBUTTONUP, 0, p);
        }
    });
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            LPARAM p = centres[size_t(i % buttons)];
            SendMessageW(raw, WM_LBUTTONDOWN, MK_LBUTTON, p);
            SendMessageW(raw, WM_LBUTTONUP, 0, p);
        }
    });
    Note("actions run %lld (3 runs of 100k clicks), raw window releases %lld", actions, rawClicks);
    Report("100k clicks on 1 of 50 buttons", framework, "raw window counting the messages", bare);
    DestroyWindow(raw);
    dialog.Close();
}

JOV_BENCH(buttonpaint)
{
    EnsureWindowLayer();
    const int n = 1000;
    const Size cell(80, 24);
    const Size area(cell.cx * 10, cell.cy * 10);

    std::vector<std::unique_ptr<Button>> list;
    std::vector<WString> labels;
    for (int i = 0; i < n; i++) {
        list.emplace_back(new Button);
        String label = String("Button ") + FormatInt(i);
        list.back()->SetLabel(label.Begin());
        list.back()->SetRect(0, 0, cell.cx, cell.cy);
        labels.push_back(WString(label.Begin()));
    }
    ImageDraw buffer(area);
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            buffer.MoveOrigin(i % 10 * cell.cx, i / 10 % 10 * cell.cy);
            list[size_t(i)]->Paint(buffer);
            buffer.Restore();
        }
    });
    ImageDraw bare(area);
    HDC dc = bare.GetHandle();
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    double gdi = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            RECT r = {i % 10 * cell.cx, i / 10 % 10 * cell.cy, 0, 0};
            r.right = r.left + cell.cx;
            r.bottom = r.top + cell.cy;
            DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
            const WString& t = labels[size_t(i)];
            ExtTextOutW(dc, r.left + 10, r.top + 5, 0, nullptr, t.Begin(), UINT(t.GetLength()), nullptr);
        }
    });
    SelectObject(dc, font);
    Report("painting 1,000 buttons with labels", framework, "DrawFrameControl + ExtTextOutW", gdi);
}
