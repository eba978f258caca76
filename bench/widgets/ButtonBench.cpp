// Push buttons against bare Win32: the road of a click (left press and release sent to a dialog of 50
// buttons, each click running one button's action) against a raw window procedure that only counts the
// same messages, and against a dialog of 50 of Wine's BUTTON controls clicked the same way (the button
// under the point found as the system finds it for real input, the press and release sent to it, its
// BN_CLICKED counted by the dialog); and painting 1,000 buttons (look image and label) into a back
// buffer against DrawFrameControl and ExtTextOutW of the same labels on the buffer's device context.
// Both dialogs stay hidden, so neither side paints a pressed look; a native button also takes the focus
// on its press, as it does on Windows.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintedPixels.h"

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

long long nativeClicks = 0;

LRESULT CALLBACK ButtonDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        nativeClicks++;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A hidden top-level window holding BUTTON controls at the framework dialog's places.
HWND CreateButtonDialog(const std::vector<RECT>& places)
{
    HWND dialog = CreateBaselineWindow(L"JovBenchButtonDialog", ButtonDialogProc, WS_POPUP, 0, 500, 150);
    for (size_t i = 0; i < places.size(); i++) {
        const RECT& r = places[i];
        CreateWindowExW(0, L"BUTTON", L"Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, dialog, reinterpret_cast<HMENU>(100 + i),
                        GetModuleHandleW(nullptr), nullptr);
    }
    return dialog;
}

// What the system does for a press or release at a point of the dialog: the message goes to the child
// under the point, in the child's coordinates.
void SendToChildAt(HWND dialog, UINT message, WPARAM keys, POINT p)
{
    HWND child = ChildWindowFromPoint(dialog, p);
    MapWindowPoints(dialog, child, &p, 1);
    SendMessageW(child, message, keys, MAKELPARAM(p.x, p.y));
}

// Nanoseconds per click of count clicks, each a press and a release at the next button's centre handed
// to send.
template <class F>
double TimeClicks(int count, const std::vector<POINT>& centres, F send)
{
    return NsPerOp(count, [&] {
        for (int i = 0; i < count; i++) {
            POINT p = centres[size_t(i) % centres.size()];
            send(WM_LBUTTONDOWN, MK_LBUTTON, p);
            send(WM_LBUTTONUP, 0, p);
        }
    });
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
    // A click of a native button costs half a millisecond under Wine, so its side runs fewer; the
    // figures are per click either way.
    const int nativeN = 10000;
    const int buttons = 50;

    // 10 x 5 buttons of 48 x 24 pixels.
    TopWindow dialog;
    std::vector<std::unique_ptr<Button>> list;
    std::vector<RECT> places;
    std::vector<POINT> centres;
    long long actions = 0;
    for (int i = 0; i < buttons; i++) {
        RECT r = {i % 10 * 50, i / 10 * 30, i % 10 * 50 + 48, i / 10 * 30 + 24};
        list.emplace_back(new Button);
        Button& b = *list.back();
        b.SetLabel("Push");
        b.SetRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        b.OnAction = MakeCallback(&CountAction, &actions);
        dialog.AddChild(&b);
        places.push_back(r);
        centres.push_back(POINT{r.left + 24, r.top + 12});
    }
    dialog.SetRect(0, 0, 500, 150);
    dialog.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    Ctrl::ProcessEvents();
    HWND hwnd = dialog.GetHWND();
    HWND raw = CreateCountingWindow();
    HWND natives = CreateButtonDialog(places);

    auto sendTo = [](HWND target) {
        return [target](UINT message, WPARAM keys, POINT p) {
            SendMessageW(target, message, keys, MAKELPARAM(p.x, p.y));
        };
    };
    double framework = TimeClicks(n, centres, sendTo(hwnd));
    RequireWork(actions == LastRunCount() * (long long)n, "every click ran a button's action");
    double bare = TimeClicks(n, centres, sendTo(raw));
    RequireWork(rawClicks == LastRunCount() * (long long)n, "the counting procedure saw every release");
    double native = TimeClicks(nativeN, centres, [&](UINT message, WPARAM keys, POINT p) {
        SendToChildAt(natives, message, keys, p);
    });
    RequireWork(nativeClicks == LastRunCount() * (long long)nativeN, "every click of a native button reached its dialog as BN_CLICKED");
    Report("100k clicks on 1 of 50 buttons", framework, "raw window counting the messages", bare);
    Report("100k clicks on 1 of 50 buttons", framework, "Wine's BUTTON, 50 in a dialog", native);
    DestroyWindow(natives);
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
    RequireWork(ShowsDrawing(buffer.GetHandle(), 0, 0, area.cx, area.cy), "the buttons painted the buffer");
    RequireWork(ShowsDrawing(dc, 0, 0, area.cx, area.cy), "DrawFrameControl painted the buffer");
    Report("painting 1,000 buttons with labels", framework, "DrawFrameControl + ExtTextOutW", gdi);
}
